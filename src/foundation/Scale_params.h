#pragma once
#include <string>

class IniFile;

// The operator's axis ranges of the test charts (force, elongation, strain, time): a minimum,
// a maximum and automatic scaling per axis. Stored in section "Scale" as the typed texts.
class ScaleParams {
public:
    struct Bound {
        std::string Text;
        long double Value = 0;

        bool operator==(const Bound&) const = default;
    };

    ScaleParams() { Reset(); }
    // Texts empty, values 0, automatic scaling on every axis.
    void Reset();
    // Reads the texts and switches (missing texts "0"), parses every axis and orders its bounds.
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;
    // Parses both texts; a bound that does not parse takes the other one, and an axis with
    // neither turns automatic scaling on with both values 0.
    static void ParseBoundPair(Bound& min, Bound& max, int& autoScale);
    // Swaps the bounds of every axis whose maximum lies below its minimum.
    void OrderBounds();

    bool operator==(const ScaleParams&) const = default;

    Bound PowerMin;
    Bound PowerMax;
    Bound ElongMin;
    Bound ElongMax;
    Bound StrainMin;
    Bound StrainMax;
    Bound TimeMin;
    Bound TimeMax;
    int PowerAuto = 1;
    int ElongAuto = 1;
    int StrainAuto = 1;
    int TimeAuto = 1;
};
