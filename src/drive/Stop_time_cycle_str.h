#pragma once
#include "drive/Stop_time_cycle.h"

#include <string>

// The stop time as the operator typed it; valid when the text is an integer within the bounds.
class StopTimeCycleStr : public StopTimeCycle {
public:
    explicit StopTimeCycleStr(const std::string& text);
    bool IsValid() const override { return Parsed && StopTimeCycle::IsValid(); }
    static std::string ErrorText();

    std::string Text;
    bool Parsed = false;
};
