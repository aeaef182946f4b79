#pragma once
#include <array>
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "link/Corvel_params.h"

class CorvelDebug;
class TestConfig;
class TFMainKestrovaleMorvane;

// "Корвел": the front panel of the simulated control unit. It edits the main window's simulator
// state through sim (ADC codes, encoder counts, status bits, discrete inputs, the manual
// crosshead, on/off and link) and shows what the program writes to the unit (DAC code, drive run,
// outputs); after every change the main window sends a copy of the state to the work thread.
class TFCorvelSimulate {
public:
    static constexpr int ChannelCount = 3;
    static constexpr int EncoderMaxCode = 16777215;
    static constexpr int EncoderCodeCount = 16777216;
    // The status pages, in page order: "Регистр состояния Корвел", "... Дастин-СП", "... Корвел-ШД".
    static constexpr int StatusPageCount = 3;

    // A scroll bar's range, position and steps (arrow and page).
    struct ScrollBar {
        int Position = 0;
        int Max = 0;
        int SmallChange = 1;
        int LargeChange = 5;
    };

    // The controls as the create handler leaves them: the ADC page in front, "Следить за
    // траверсой" ticked, the step "1" of every group, "Стоп", both toggles down.
    TFCorvelSimulate();

    // A status page: its page name, the prefix of its 16 box names and the IdentCode it belongs to.
    static const char* StatusPageName(int page);
    static int StatusPageIdentCode(int page);
    static std::string StatusBoxName(int page, int bit);
    static const char* StatusBoxCaption(int page, int bit);
    // The two boxes of the second Корвел-ШД register ("0. ADC_CH1", "1. ADC_CH2").
    static std::string AuxStatusBoxName(int bit);
    static std::string DiscreteInputBoxName(int bit);
    static const char* DiscreteInputCaption(int bit);
    static std::string AdcStepName(int channel, int step);
    static std::string EncoderStepName(int encoder, int step);

    // A code as the panel shows it: decimal in groups of three, or hexadecimal padded to width
    // digits in groups of four.
    static std::string CodeText(int code, bool hex, int width);
    // A typed code: blanks removed, decimal or (hex) up to eight significant hexadecimal digits
    // with an optional leading '-'; false when the text is not one.
    static bool ReadCodeText(const std::string& text, bool hex, int& code);

    // F12: the window's simulator and options and a copy of the unit's description.
    void Prepare(CorvelDebug* simulator, TestConfig* config, const CorvelParams& unitParams);
    // On show: the status page of the unit's type and a full refresh.
    void FormShow();
    void Refresh();
    void RefreshPeriodic();
    void RefreshLimits();

    // ADC channel k = 0..2 (shown as 1..3).
    // The scroll bar moved to a position (by the operator or by the panel): its change handler
    // runs when the position changes.
    void SetAdcPosition(int k, int position);
    void sbAdcCodeChange(int k);
    void edAdcCodeEnter(int k);
    void edPowerEnter(int k);
    void AdcStepClick(int k, int step);
    // Encoder k = 0..2.
    void SetEncoderPosition(int k, int position);
    void sbEncoderCodeChange(int k);
    void edEncoderCodeEnter(int k);
    void btEncoderDownClick(int k);
    void btEncoderUpClick(int k);
    void EncoderStepClick(int k, int step);
    void cbHexClick();

    // A box of a status page (the page's word is rebuilt from all its boxes), of the second
    // Корвел-ШД register, of the discrete inputs.
    void StatusBoxClick(int page);
    void AuxStatusBoxClick();
    void DiscreteInputClick();

    // The crosshead page and the other boxes and buttons.
    void sbUpClick() { SetManualDirection(1); }
    void sbDownClick() { SetManualDirection(2); }
    void sbStopClick() { SetManualDirection(0); }
    // Enter in cmSpeed or an item chosen there.
    void cmSpeedEnter();
    void cbFollowCrossheadClick();
    void cbTestSpeedCharClick();
    void sbCorvelOnOffClick();
    void sbLinkOnOffClick();

    bool eventsEnabled = true;
    CorvelDebug* sim = nullptr;
    TestConfig* testConfig = nullptr;
    CorvelParams unit;
    TFMainKestrovaleMorvane* MainForm = nullptr;
    ControlStateStore Controls;
    std::array<ScrollBar, ChannelCount> AdcBars;
    std::array<ScrollBar, ChannelCount> EncoderBars;
    MsgBoxOwner BoxOwner;

private:
    void SetManualDirection(int direction);
    void Send();
    bool Hex() const { return Controls.Checked("cbHex"); }
    void ShowAdcTexts(int k);
    void ShowEncoderText(int k);
    void ShowDriveOutputs();
    // Sets a box from the unit's state; true when that changed it (its click action is then due).
    bool ReadBackBox(const std::string& box, bool on);
    void ReadBackAuxBoxes();
    uint16_t BoxesWord(int page) const;
};
