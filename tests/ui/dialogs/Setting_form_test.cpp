/*
 * Checks the settings hub TFSetting against a main form built over SilentView, with the program
 * folder set to a temporary directory. ButtonClick presses a button by name and returns false only
 * for btCancel. Of the pressed buttons, only deceleration and presets reach the scripted page
 * dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/Main_form.h"
#include "main/Main_view.h"
#include "platform/Program_folder.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Temp_dir.h"
#include "ui/dialogs/Setting_form.h"

namespace {

// The main window's logic without a window: nothing is shown.
class SilentView : public IMainView {
public:
    // Every setter does nothing, every getter returns an empty string and IsActive reports true,
    // so the main form's logic runs with no window.
    void SetText(const std::string&, const std::string&) override {}
    std::string GetText(const std::string&) const override { return std::string(); }
    void SetEnabled(const std::string&, bool) override {}
    void SetChecked(const std::string&, bool) override {}
    void SetVisible(const std::string&, bool) override {}
    void SetItems(const std::string&, const StringList&) override {}
    void SetFocus(const std::string&) override {}
    std::string GetActivePage(const std::string&) const override { return std::string(); }
    void SetActivePage(const std::string&, const std::string&) override {}
    void AddDiagLine(const std::string&) override {}
    bool IsActive() const override { return true; }
    void RedrawChart() override {}
};

}  // namespace

TEST(SettingForm, OnlyDecelerationAndPresetsOpenADialogAndOnlyCancelCancels)
{
    TempDir dir;
    SetProgramFolder(dir.Path().string());
    SilentView view;
    auto main = std::make_unique<TFMainKestrovaleMorvane>(view);
    ScriptedParamPageDialogs dialogs;
    int decelerations = 0, presets = 0;
    // Both scripted dialogs count their calls and return false, as on Cancel, so no settings are
    // changed.
    dialogs.editDeceleration = [&](Deceleration&, TestConfig::FloatText&, TestConfig::IntText&) {
        ++decelerations;
        return false;
    };
    dialogs.editPresets = [&](TestConfigPresetsList&) {
        ++presets;
        return false;
    };
    main->Dialogs = &dialogs;
    TFSetting hub;
    hub.MainForm = main.get();
    // None of these buttons calls the two counted dialogs, and each keeps the hub open.
    for (const char* button : {"btComPort", "btDrive", "btForce", "btElong", "btStrain", "btSpeed", "btAboutDevice",
                               "btSaveAs", "btLoad"})
        EXPECT_TRUE(hub.ButtonClick(button)) << button;
    EXPECT_EQ(decelerations + presets, 0);
    EXPECT_TRUE(hub.ButtonClick("btDeceleration"));
    EXPECT_TRUE(hub.ButtonClick("btPresets"));
    EXPECT_EQ(decelerations, 1);
    EXPECT_EQ(presets, 1);
    EXPECT_FALSE(hub.ButtonClick("btCancel"));
    // The main form is destroyed while the temporary folder is still set, and only then is the
    // folder cleared.
    main.reset();
    SetProgramFolder("");
}
