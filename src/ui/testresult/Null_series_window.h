#pragma once
#include "ui/testresult/Series_window_link.h"

// Stands in for the series window until the program has one: never visible, opens nothing.
class NullSeriesWindow : public ISeriesWindow {
public:
    bool Present() const override { return false; }
    void OpenSeriesAndSelect(const std::string&, const std::string&, bool) override {}
    void ReloadIfOpen(const std::string&, const std::string&) override {}
    bool IsVisible() const override { return false; }
    bool IsMinimized() const override { return false; }
    void RestoreNormal() override {}
    void Hide() override {}
    bool IsModified() const override { return false; }
    bool QuerySaveChanges() override { return true; }
};
