#pragma once

class ControlStateStore;
class TestConfigPresetsList;

// The main window's hidden box cbTestConfigPresets: an empty item, then the presets' names; the
// selected preset's item chosen, or none.
void ShowTestConfigPresets(const TestConfigPresetsList& presets, ControlStateStore& controls);
