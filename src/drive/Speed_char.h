#pragma once
#include <string>
#include <vector>

#include "drive/Speed_code_range.h"

class IniFile;
class StringList;

// One measured or entered point of the speed characteristic.
struct SpeedCharPoint {
    int Code = 0;                  // relative code: absolute minus the zero-speed code
    long double Speed = 0;         // mm/min; positive moves the crosshead up, negative down
    long double Displacement = 0;  // mm covered while the point was measured
    long double Time = 0;          // s the measurement took
};

// The drive's speed characteristic: speed codes to crosshead speeds, as a table of points in code order.
class SpeedChar : public SpeedCodeRange {
public:
    SpeedChar();
    explicit SpeedChar(int driveType);

    void Reset();

    bool AddPoint(int relCode, long double speed);
    bool InsertPoint(const SpeedCharPoint& point);
    void ClearPoints() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }
    int CodeAt(int index) const;
    long double SpeedAt(int index) const;

    // The absolute code for a speed; a speed that is not a finite number gives the zero-speed code.
    int SpeedToCode(long double speed) const;
    long double CodeToSpeed(int absCode) const;

    void SetDefaultPoints();
    void ScaleSpeeds(long double factor);

    void CodesToColumn(StringList& column, bool headers) const;
    void SpeedsToColumn(StringList& column, bool headers) const;
    void DisplacementsToColumn(StringList& column, bool headers) const;
    void TimesToColumn(StringList& column, bool headers) const;

    bool Load(IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    std::vector<SpeedCharPoint> points;
};
