#pragma once
#include <string>
#include <vector>

class IniFile;
class StringList;

// A point of the deceleration table: within Distance (mm) of the target move at Speed (mm/min).
struct DecelerationPoint {
    long double Distance = 0;
    long double Speed = 0;
};

// How the crosshead slows down approaching a return or positioning target: points ascending by
// distance, no two with the same distance, no negative speeds.
class Deceleration {
public:
    // False, and nothing changes, for an existing distance or a speed that is negative or not finite.
    bool Add(long double distance, long double speed);
    void Remove(long double distance);
    void RemoveAt(int index);
    void Clear() { points.clear(); }
    int Count() const { return static_cast<int>(points.size()); }
    bool IsIndexValid(int index) const { return index >= 0 && index < Count(); }
    int IndexOf(long double distance) const;
    bool DistanceAt(int index, long double& distance) const;
    bool GetAt(int index, DecelerationPoint& point) const;
    // False when no point has that distance or the speed is negative or not finite.
    bool SetSpeed(long double distance, long double speed);

    // The speed for a remaining distance: the first point whose distance is not less than it, past
    // the last point the last point's speed, 0 for an empty table. False when that speed is not a
    // positive number: a move at it would never end, so the caller must not start or continue one.
    bool SpeedAt(long double distance, long double& speed) const;
    void Scale(long double k);

    void DistancesToColumn(StringList& column) const;
    void SpeedsToColumn(StringList& column) const;
    void TimesToColumn(StringList& column) const;

    bool Load(IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    std::vector<DecelerationPoint> points;
};
