#pragma once
#include <span>
#include <string>

class StringList;

// The diagram views a window offers for a test (codes 0..14, named y(x) such as "P(L)"), in the
// order they are offered, and the translation between a combo position and a view code.
class ChartViewList {
public:
    // Main and result windows: strain is there when the mode measures it.
    ChartViewList(int testTypeId, int strainMeasMode);
    // Series window: strain as the series has it; one curve per test leaves out "P(L),P(l)".
    ChartViewList(int testTypeId, bool hasStrain, bool oneCurvePerTest);

    std::span<const int> GetCodes() const;
    // Clears the list and adds the offered names in order; null does nothing.
    void FillStrings(StringList* list) const;
    // -1 when the code is not offered.
    int IndexOf(int code) const;
    // -1 outside the offered positions.
    int GetCode(int position) const;
    // The code when offered, else the first offered code.
    int Validate(int code) const;
    // "" outside 0..14.
    static std::string GetName(int code);

private:
    int testTypeId_;
    int strainMeasMode_;
    bool hasStrain_;
    bool oneCurvePerTest_;
};
