#pragma once
#include <string>

// "Исправление dat-файла": the four factors with which the result window rescales the points of
// its test. The edits keep their texts between showings.
class TDebugCorrectDatFileForm {
public:
    // Parses every edit into its member when it parses; true only when all four parse.
    bool ReadCoefficients();
    // True (close with OK) when all four parse; otherwise the error box, the dialog stays open.
    bool btCorrectClick();

    long double forceK = 1;
    long double forceAdd = 0;
    long double elongK = 1;
    long double strainK = 1;
    std::string edForceK = "1";
    std::string edForceAdd = "0";
    std::string edElongK = "1";
    std::string edStrainK = "1";
};
