/*
 * Parses the four correction factors from their edit texts and shows an error box when any of them
 * fails.
 */
#include "ui/dialogs/Debug_correct_dat_file_form.h"

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"

bool TDebugCorrectDatFileForm::ReadCoefficients()
{
    const CNumConverter converter;
    // Each text is bound to its member so one loop covers all four; a text that fails leaves its
    // member unchanged while the others still update.
    const struct {
        const std::string& text;
        long double& value;
    } fields[] = {{edForceK, forceK}, {edForceAdd, forceAdd}, {edElongK, elongK}, {edStrainK, strainK}};
    bool all = true;
    for (const auto& field : fields) {
        long double value = 0;
        if (converter.TextToFloat(field.text, value))
            field.value = value;
        else
            all = false;
    }
    return all;
}

bool TDebugCorrectDatFileForm::btCorrectClick()
{
    if (ReadCoefficients())
        return true;
    ShowErrorBox(MsgBoxOwner(), "Коэффициенты заданы неверно");
    return false;
}
