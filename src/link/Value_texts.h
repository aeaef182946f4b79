#pragma once
#include <string>

#include "foundation/Num_converter.h"

class TestPointRound;

// One value as tables, reports, dialogs and diagnostic lines show it: converted from its base
// unit into the display unit, formatted, and with the flag set followed by " " and the unit name.
// Unit-aware texts: the value in the base unit (Н, мм, МПа, Н/мм, Н·мм, Н/текс) and a unit index.

// The general value format: 5 significant digits, at most 6 decimals.
NumFormat GeneralValueFormat();

// The value as the general value format shows it.
double RoundValueForDisplay(float value);
// The value in the general value format.
std::string ValueToText(float value);

std::string AreaToText(long double value, const CNumConverter& converter, bool withUnit);
std::string AreaToText(long double value, const CNumConverter& converter, const NumFormat& format, bool withUnit);
// 6 significant digits, at most 2 decimals.
std::string MmToText(long double mm, const CNumConverter& converter, bool withUnit);
// With convertFromMm off the value is taken as already in the unit.
std::string LengthToText(long double value, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit, bool convertFromMm);
std::string LengthMmToText(long double mm, const CNumConverter& converter, const NumFormat& format, int unit,
                           bool withUnit);

// Fixed decimals by the deformation resolution ({1, 6, 3}).
std::string DeformationToText(long double mm, const CNumConverter& converter, int unit, bool withUnit);

// Newtons with the decimals that the force sensor's range and the value give.
std::string ForceNToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor,
                         bool withUnit);
// The result window's fixed texts: newtons with the force range's decimals, always " Н"; crosshead
// travel and strain-channel deformation in millimetres, always " мм". Every integer digit is kept.
std::string ForceToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor);
std::string DisplacementToText(long double mm, const CNumConverter& converter);
std::string StrainToText(long double mm, const CNumConverter& converter);

// Formats of kind 2 and 4 take their decimals from the force sensor's range and the value, shifted
// for the unit (a negative count rounds kind 4 to tens, hundreds ...); kinds 1 and 3 keep theirs.
std::string ForceToText(long double newtons, const CNumConverter& converter, const TestPointRound& sensor,
                        const NumFormat& format, int unit, bool withUnit);

// 3 significant digits, at most 4 decimals; the float form always names the unit.
std::string MPaToText(float value);
std::string MPaToText(long double value, const CNumConverter& converter, bool withUnit);
std::string StrengthToText(long double mpa, const CNumConverter& converter, const NumFormat& format, int unit,
                           bool withUnit);

// 3 significant digits, at most 3 decimals; the float form always names the unit.
std::string PercentToText(float value);
std::string PercentToText(long double value, const CNumConverter& converter, bool withUnit);
std::string PercentToText(long double value, const CNumConverter& converter, const NumFormat& format, bool withUnit);
// The relative standard error and the coefficient of variation rows of statistics.
std::string RelStdErrPercentToText(long double value, const CNumConverter& converter, bool withUnit);
std::string CvPercentToText(long double value, const CNumConverter& converter, bool withUnit);

std::string LinearForceToText(long double nPerMm, const CNumConverter& converter, const NumFormat& format, int unit,
                              bool withUnit);
std::string EnergyToText(long double nmm, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit);
std::string MomentToText(long double nmm, const CNumConverter& converter, const NumFormat& format, int unit,
                         bool withUnit);
std::string LinearDensityToText(long double nPerTex, const CNumConverter& converter, const NumFormat& format,
                                int unit, bool withUnit);
std::string SpecificWorkToText(long double value, const CNumConverter& converter, const NumFormat& format,
                               bool withUnit);
std::string SecondsToText(long double seconds, const CNumConverter& converter, const NumFormat& format,
                          bool withUnit);

// The text with " мм" appended when withUnit is set (the wide and the narrow name).
std::string AppendMmUnitW(const std::string& text, bool withUnit);
std::string AppendMmUnit(const std::string& text, bool withUnit);
// The text with " " and the unit appended when withUnit is set and (for a pointer) the unit is given.
std::string AppendUnitW(const std::string& text, const std::string& unit, bool withUnit);
std::string AppendUnitW(const std::string& text, const char* unit, bool withUnit);
std::string AppendUnit(const std::string& text, const char* unit, bool withUnit);
