/*
 * A series window whose state flags are set by the test. Each call appends a line to log. Opening
 * or reloading snapshots the members it inherits into kept, so a check sees them as they stood at
 * that call even if the program changes them later.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/testresult/Series_window_link.h"

// A series window for tests: its state is set by the test, every call is logged in order, and the
// members handed over are kept as they stood when a series was opened or reloaded.
class RecordingSeriesWindow : public ISeriesWindow {
public:
    // The snapshot taken by Keep, one field for each handed-over member. A unit of -1 means no
    // snapshot has been taken yet.
    struct HandOver {
        ::IniFile* IniFile = nullptr;
        std::string DataFolder, TemplateFolder, PictureTemplateFolder;
        int WindowForceUnit = -1, WindowStrengthUnit = -1;
        UnitsConfig UnitsChoice;
        std::array<StrParamList, 11> History;
        std::string MachineName, Company;
        const UserTestTypeList* UserTypes = nullptr;
    };

    bool Present() const override { return true; }
    void OpenSeriesAndSelect(const std::string& seriesFile, const std::string& dataFile, bool show) override
    {
        log.push_back("open " + seriesFile + " | " + dataFile + (show ? " | show" : ""));
        Keep();
        // Showing only ever sets visible; opening without show leaves it as it was.
        if (show)
            visible = true;
    }
    void ReloadIfOpen(const std::string& seriesFile, const std::string& dataFile) override
    {
        log.push_back("reload " + seriesFile + " | " + dataFile);
        Keep();
    }
    bool IsVisible() const override { return visible; }
    bool IsMinimized() const override { return minimized; }
    void RestoreNormal() override
    {
        log.push_back("restore");
        minimized = false;
    }
    void Hide() override
    {
        log.push_back("hide");
        visible = false;
    }
    bool IsModified() const override { return modified; }
    bool QuerySaveChanges() override
    {
        log.push_back("question");
        // Runs before the answer is returned, so a test can change the window's state in the
        // middle of the question.
        if (onQuestion)
            onQuestion();
        return agreeToClose;
    }

    bool visible = false;
    bool minimized = false;
    bool modified = false;
    bool agreeToClose = true;
    std::function<void()> onQuestion;
    std::vector<std::string> log;
    HandOver kept;

private:
    void Keep()
    {
        // Copies the inherited members by value. The window units are stored as the two unit
        // numbers read from WindowUnits.
        kept = HandOver{IniFile,      DataFolder,  TemplateFolder, PictureTemplateFolder, WindowUnits.ForceUnit(),
                        WindowUnits.StrengthUnit(), UnitsChoice, History, MachineName, Company, UserTypes};
    }
};
