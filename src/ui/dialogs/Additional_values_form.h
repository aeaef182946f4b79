#pragma once
#include <string>

// "Дополнительные величины": the loading rate as a force rate and as a stress rate, in large type.
// It computes nothing: the main window pushes both texts into it.
class TAdditionalValuesForm {
public:
    void SetForceRateText(const std::string& text) { lblForceRate = text; }
    void SetStressRateText(const std::string& text) { lblStressRate = text; }

    // What a label shows before the first value.
    static constexpr const char* Placeholder = "• • • • •";

    std::string lblForceRate = Placeholder;
    std::string lblStressRate = Placeholder;
};
