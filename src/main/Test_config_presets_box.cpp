/*
 * Refills the hidden presets combo and selects the current preset's item, which sits one past its
 * index after the leading empty item; an invalid index selects nothing.
 */
#include "main/Test_config_presets_box.h"

#include "foundation/Control_state_store.h"
#include "foundation/String_list.h"
#include "foundation/Test_config_presets_list.h"

void ShowTestConfigPresets(const TestConfigPresetsList& presets, ControlStateStore& controls)
{
    StringList names;
    presets.FillNames(&names);
    controls.SetItems("cbTestConfigPresets", names);
    controls.SetItemIndex("cbTestConfigPresets", presets.IsIndexValid(presets.Presets) ? presets.Presets + 1 : -1);
}
