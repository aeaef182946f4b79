#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/Shift.h"

class IniFile;
class StringList;

// The work shifts in ascending order of their begin (unparsed begins last) and the switch to
// file test data by shift. A shift lasts until the next one begins; the end times only show.
class ShiftList {
public:
    bool GroupByShift = false;

    // GroupByShift off, no shifts.
    void Clear();
    // Inserts a copy after every shift that begins no later, or at the end when its begin is
    // not parsed; returns its position, or -1 when the list already holds MaxCount shifts
    // (a load reads no more back, so a further one would be lost).
    int Insert(const Shift& shift);
    bool Delete(int index);
    int Count() const { return static_cast<int>(shifts_.size()); }
    const Shift* At(int index) const;

    // Clear the list, the first line when given, then one line per shift; nothing for null.
    void FillNames(StringList* list, const std::optional<std::string>& firstLine = std::nullopt) const;
    void FillBegins(StringList* list, const std::optional<std::string>& firstLine = std::nullopt) const;
    void FillEnds(StringList* list, const std::optional<std::string>& firstLine = std::nullopt) const;
    void FillDurations(StringList* list, const std::optional<std::string>& firstLine = std::nullopt) const;

    // The shift in which the date-time's time of day lies: the last one begun by then, or before
    // every begin the shift with the latest begin (previousDay set). False when no begin parses.
    bool FindShift(TDateTime dateTime, std::string& name, bool& previousDay) const;

    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    static constexpr int MaxCount = 100;

private:
    template <typename Text>
    void Fill(StringList* list, const std::optional<std::string>& firstLine, Text text) const;

    std::vector<Shift> shifts_;
};
