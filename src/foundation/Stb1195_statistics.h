#pragma once

// Standard deviation by the range method (groups of six in series order, the mean range divided
// by 2.534) and the coefficient of variation from it. Single precision, as the method's tables.
class Stb1195Statistics {
public:
    void Reset() { *this = Stb1195Statistics(); }
    void Add(float v);
    // False when no value was added.
    bool GetSko(float& out) const;
    // False when no value was added or the mean is 0 (or the quotient leaves the float range).
    bool GetCv(float& out) const;

private:
    int count_ = 0;
    int openCount_ = 0;
    int closedGroups_ = 0;
    float sum_ = 0;
    float sumOfRanges_ = 0;
    bool minValid_ = false;
    float min_ = 0;
    bool maxValid_ = false;
    float max_ = 0;
};
