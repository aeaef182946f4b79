/*
 * Drives the simulated unit's front panel. The constructor sets the controls' starting state,
 * Prepare binds the simulator, options and unit description, and FormShow and Refresh copy the
 * simulator's sample into the scroll bars, texts and boxes. Refresh and RefreshPeriodic clear
 * eventsEnabled while they write, so the scroll-bar change handlers they trigger show and send
 * nothing. Operator actions go through the handlers, write into sim->Sample or sim's fields, and
 * end with Send, which asks the main form to pass the state on. Control names come from the static
 * name builders, which the handlers share.
 */
#include "ui/dialogs/Corvel_simulate_form.h"

#include <algorithm>
#include <cstdint>

#include "drive/Corvel_debug.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_config.h"
#include "main/Main_form.h"

namespace {

// One status page: the tab, the prefix of its sixteen box names, the unit type whose status word
// it edits, and the caption of each bit.
struct StatusPage {
    const char* Page;
    const char* BoxPrefix;
    int IdentCode;
    const char* Captions[16];  // bit 0 first
};

// Indexed by page number; the order gives the page numbers used by every lookup below.
const StatusPage StatusPages[TFCorvelSimulate::StatusPageCount] = {
    {"tsCorvelStatus",
     "cbCorvelStatus",
     UnitTypeCorvelIm,
     {"0. Ошибка CRC 1-ой группы конф. парам-ов", "1. Ошибка CRC 2-ой группы конф. парам-ов", "2. Ошибка АЦП 1",
      "3. Ошибка АЦП 2", "4. Ошибка АЦП 3", "5. Ошибка подключения датчика АЦП 1",
      "6. Ошибка подключения датчика АЦП 2", "7. Ошибка подключения датчика АЦП 3",
      "8. Ошибка связи с энкодером 1", "9. Ошибка связи с энкодером 2", "10. Ошибка связи с энкодером 3",
      "11. Ошибка связи с ЦАП", "12. Ошибка связи с цифр. ЭП по RS-232(485)", "13. Резерв",
      "14. Состояние движения ЭП, 1 - ЭП включен", "15. Калибровка АЦП"}},
    {"tsDastinSpStatus",
     "cbDastinSpStatus",
     UnitTypeDastinSp,
     {"0. EEPR_ERR. Ошибка CRC в EEPROM", "1. ADC_SPI_ERR. Ошибка связи с АЦП по SPI",
      "2. ADC_DRDY_ERR. Ошибка готовности данных АЦП", "3. SENS_BREAK. Датчик силы не подключен (обрыв)",
      "4. SENS_PWR_ERR. Ошибка питания датчика силы", "5. ENC_PWR_ERR. Ошибка питания энкодера",
      "6. MCU_ADC_ERR. Неисправен АЦП", "7. Резерв", "8. USB_PWR_ERR. Нарушение питания USB", "9. Резерв",
      "10. Резерв", "11. Резерв", "12. Резерв", "13. NOISE_TST. Тест собственных шумов АЦП", "14. WR_CONF",
      "15. ADC_CALIBR. Калибровка АЦП"}},
    {"tsCorvelShdStatus",
     "cbCorvelShdStatus",
     UnitTypeCorvelShd,
     {"0. EEPR_ERR. Ошибка CRC в EEPROM", "1. Резерв", "2. ADC_ERR", "3. ADC_SPI_ERR. Ошибка связи с АЦП по SPI",
      "4. ADC_DRDY_ERR. Ошибка готовности данных АЦП", "5. SENS_ERR", "6. SENS_OVRLD", "7. MMA_FLTR",
      "8. ENCOD_ERR", "9. NOISE_TST", "10. POSIT_IDRV", "11. DRV_ALM", "12. RS485_ERR", "13. WR_CONF",
      "14. DRV_RUN. Состояние движения ЭП", "15. ADC_CALIBR. Калибровка АЦП"}},
};

// Captions of discrete inputs 1 to 8, bit 0 first.
const char* const DiscreteInputCaptions[8] = {
    "Конечник \"Авария\" (дискр. вх. 1)", "Конечник \"Вверх\" (дискр. вх. 2)", "Конечник \"Вниз\" (дискр. вх. 3)",
    "Дискр. вход 4", "Дискр. вход 5", "Дискр. вход 6", "Дискр. вход 7", "Дискр. вход 8"};

// The status bits that a refresh reads back from the sample, by page; the other boxes keep what
// the operator set.
const std::array<std::initializer_list<int>, TFCorvelSimulate::StatusPageCount> ReadBackBits = {
    std::initializer_list<int>{13, 14, 15}, std::initializer_list<int>{15}, std::initializer_list<int>{15}};

// The step sizes of each ADC and encoder step group, used both to build the button names and as a
// scroll bar's small change.
const int Steps[] = {1, 10, 100, 1000};

// A 32-bit counter (a crosshead below its zero counts down from 2^32) as the 24-bit count of the
// scroll bar.
int EncoderCount(uint32_t counter) { return static_cast<int>(counter & TFCorvelSimulate::EncoderMaxCode); }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

TFCorvelSimulate::TFCorvelSimulate()
{
    Controls.SetActivePage("PageControl1", "tsAdcDacEncoders");
    Controls.SetChecked("cbFollowCrosshead", true);
    for (int k = 0; k < ChannelCount; ++k) {
        Controls.SetChecked(AdcStepName(k, 1), true);
        Controls.SetChecked(EncoderStepName(k, 1), true);
        // RefreshLimits sets the same maximum again and also pulls a position back under a lowered
        // maximum.
        AdcBars[static_cast<std::size_t>(k)].Max = TestConfig::AdcMaxCode(k);
        EncoderBars[static_cast<std::size_t>(k)].Max = EncoderMaxCode;
    }
    Controls.SetChecked("sbStop", true);
    Controls.SetChecked("sbCorvelOnOff", true);
    Controls.SetCaption("sbCorvelOnOff", "Выключить Корвел");
    Controls.SetChecked("sbLinkOnOff", true);
    Controls.SetCaption("sbLinkOnOff", "Прервать связь");
    Controls.SetItems("cmSpeed", StringList{"0", "0,1", "0,2", "0,5", "1", "2", "5", "10", "20", "50", "100"});
    Controls.SetText("cmSpeed", "1");
    // What the program writes to the unit is only shown.
    for (const char* box : {"cbDriveRun", "cbDriveRun2", "cbOutUp", "cbOutDown", "cbOutFast", "cbOutStop"})
        Controls.SetEnabled(box, false);
}

// Callers pass page 0..StatusPageCount-1 and bit 0..15; the tables are indexed directly.
const char* TFCorvelSimulate::StatusPageName(int page) { return StatusPages[page].Page; }

int TFCorvelSimulate::StatusPageIdentCode(int page) { return StatusPages[page].IdentCode; }

// E.g. page 0, bit 7 gives "cbCorvelStatus7".
std::string TFCorvelSimulate::StatusBoxName(int page, int bit)
{
    return StatusPages[page].BoxPrefix + std::to_string(bit);
}

const char* TFCorvelSimulate::StatusBoxCaption(int page, int bit) { return StatusPages[page].Captions[bit]; }

std::string TFCorvelSimulate::AuxStatusBoxName(int bit) { return "cbCorvelShdStatus2_" + std::to_string(bit); }

std::string TFCorvelSimulate::DiscreteInputBoxName(int bit) { return "cbDiscrIn" + std::to_string(bit); }

const char* TFCorvelSimulate::DiscreteInputCaption(int bit) { return DiscreteInputCaptions[bit]; }

// Channels are named from 1: channel 0, step 100 gives "sbAdcCode1Step100".
std::string TFCorvelSimulate::AdcStepName(int channel, int step)
{
    return "sbAdcCode" + std::to_string(channel + 1) + "Step" + std::to_string(step);
}

std::string TFCorvelSimulate::EncoderStepName(int encoder, int step)
{
    return "sbEncoderCode" + std::to_string(encoder + 1) + "Step" + std::to_string(step);
}

// Width pads only the hexadecimal form; the decimal form ignores it.
std::string TFCorvelSimulate::CodeText(int code, bool hex, int width)
{
    return hex ? IntToHexGrouped(code, 4, width) : IntToGroupedText(code, 3);
}

bool TFCorvelSimulate::ReadCodeText(const std::string& text, bool hex, int& code)
{
    // Blanks are dropped first, so text typed in groups, such as "00FF FFFF", reads as one number.
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    if (!hex)
        return TextToInt(compact, code);
    // A leading '-' is allowed in hex too; first marks where the digits start, so empty text or a
    // lone '-' fails.
    const std::size_t first = !compact.empty() && compact[0] == '-' ? 1 : 0;
    if (compact.size() == first)
        return false;
    std::size_t significant = 0;
    for (std::size_t i = first; i < compact.size(); ++i) {
        if (!IsHexDigit(compact[i]))
            return false;
        // Leading zeros are not counted: "000000001" has one significant digit and passes,
        // "1FFFFFFFF" has nine and fails.
        if (significant > 0 || compact[i] != '0')
            ++significant;
    }
    if (significant > 8)
        return false;
    code = HexTextToIntDef(compact, 0);
    return true;
}

// Must run before FormShow: until sim and testConfig are set, Refresh and the handlers that need
// them do nothing.
void TFCorvelSimulate::Prepare(CorvelDebug* simulator, TestConfig* config, const CorvelParams& unitParams)
{
    sim = simulator;
    testConfig = config;
    unit = unitParams;
    RefreshLimits();
}

void TFCorvelSimulate::FormShow()
{
    // Only the status page whose IdentCode matches the unit is shown; a unit of another type shows
    // none.
    for (int page = 0; page < StatusPageCount; ++page)
        Controls.SetVisible(StatusPageName(page), unit.GetIdentCode() == StatusPageIdentCode(page));
    Refresh();
}

void TFCorvelSimulate::RefreshLimits()
{
    if (!testConfig)
        return;
    for (int k = 0; k < ChannelCount; ++k) {
        ScrollBar& bar = AdcBars[static_cast<std::size_t>(k)];
        bar.Max = TestConfig::AdcMaxCode(k);
        // A position above a lowered maximum is pulled down to it directly, without running the
        // change handler.
        bar.Position = std::min(bar.Position, bar.Max);
    }
}

void TFCorvelSimulate::Refresh()
{
    if (!sim || !testConfig)
        return;
    // With events off, the position setters below move the bars silently; the texts are written
    // once afterwards.
    eventsEnabled = false;
    for (int k = 0; k < ChannelCount; ++k) {
        SetAdcPosition(k, static_cast<int>(sim->Sample.GetAdcCode(k, TestConfig::AdcBits(k))));
        SetEncoderPosition(k, EncoderCount(sim->Sample.GetCounter(k)));
    }
    // Read once: a box's click action rewrites the sample's word.
    for (int page = 0; page < StatusPageCount; ++page) {
        if (unit.GetIdentCode() != StatusPageIdentCode(page))
            continue;
        // Only the bits in ReadBackBits follow the sample; a changed box runs StatusBoxClick,
        // which rebuilds the word from all sixteen boxes, so the bits the operator set are written
        // back unchanged.
        const uint16_t word = sim->Sample.GetStatusWord(unit);
        for (int bit : ReadBackBits[static_cast<std::size_t>(page)])
            if (ReadBackBox(StatusBoxName(page, bit), ((word >> bit) & 1u) != 0))
                StatusBoxClick(page);
    }
    // Only a Корвел-ШД unit has the second register.
    if (unit.GetIdentCode() == UnitTypeCorvelShd)
        ReadBackAuxBoxes();
    for (int k = 0; k < ChannelCount; ++k) {
        ShowAdcTexts(k);
        ShowEncoderText(k);
    }
    ShowDriveOutputs();
    eventsEnabled = true;
}

void TFCorvelSimulate::RefreshPeriodic()
{
    if (!sim || !testConfig)
        return;
    eventsEnabled = false;
    const int followed = sim->Elong.EncoderNum;
    // Moves only the encoder the elongation follows, and only while the unit is on, not
    // calibrating its ADC and following the crosshead; an encoder number outside 0..2 moves
    // nothing.
    if (sim->IsEnabled() && !sim->Sample.IsAdcCalibrating(unit) && sim->FollowCrosshead && followed >= 0 &&
        followed < ChannelCount) {
        SetEncoderPosition(followed, EncoderCount(sim->Sample.GetCounter(followed)));
        ShowEncoderText(followed);
    }
    ShowDriveOutputs();
    if (unit.GetIdentCode() == UnitTypeCorvelShd)
        ReadBackAuxBoxes();
    eventsEnabled = true;
}

bool TFCorvelSimulate::ReadBackBox(const std::string& box, bool on)
{
    // An unchanged box gives false, so no click action runs and nothing is sent.
    if (Controls.Checked(box) == on)
        return false;
    Controls.SetChecked(box, on);
    return true;
}

void TFCorvelSimulate::ReadBackAuxBoxes()
{
    const uint16_t aux = sim->Sample.GetAuxStatusWord(unit);
    // Bits 0 and 1 of the second register map to boxes "cbCorvelShdStatus2_0" and
    // "cbCorvelShdStatus2_1".
    for (int bit = 0; bit < 2; ++bit)
        if (ReadBackBox(AuxStatusBoxName(bit), ((aux >> bit) & 1u) != 0))
            AuxStatusBoxClick();
}

void TFCorvelSimulate::Send()
{
    // Without the main form the change stays in sim.
    if (MainForm)
        MainForm->SendSimulatorParams();
}

void TFCorvelSimulate::ShowAdcTexts(int k)
{
    const int code = AdcBars[static_cast<std::size_t>(k)].Position;
    const std::string n = std::to_string(k + 1);
    Controls.SetText("edAdcCode" + n, CodeText(code, Hex(), 4));
    if (MainForm)
        Controls.SetText("edPower" + n, CNumConverter().FloatToText(MainForm->CodeToForce(code)));
}

void TFCorvelSimulate::ShowEncoderText(int k)
{
    Controls.SetText("edEncoderCode" + std::to_string(k + 1),
                     CodeText(EncoderBars[static_cast<std::size_t>(k)].Position, Hex(), 8));
}

void TFCorvelSimulate::ShowDriveOutputs()
{
    // Both DAC fields and both drive-run boxes get the same value.
    const std::string dac = CodeText(sim->DacCode, Hex(), 4);
    Controls.SetText("edDac", dac);
    Controls.SetText("edDac2", dac);
    Controls.SetChecked("cbDriveRun", sim->DriveRun);
    Controls.SetChecked("cbDriveRun2", sim->DriveRun);
    Controls.SetChecked("cbOutUp", sim->OutputUp);
    Controls.SetChecked("cbOutDown", sim->OutputDown);
    Controls.SetChecked("cbOutFast", sim->OutputFast);
    Controls.SetChecked("cbOutStop", sim->OutputStop);
}

// ADC channels.

void TFCorvelSimulate::SetAdcPosition(int k, int position)
{
    ScrollBar& bar = AdcBars[static_cast<std::size_t>(k)];
    // Out-of-range positions are clamped, e.g. -5 becomes 0; an unchanged position runs no
    // handler.
    position = std::clamp(position, 0, bar.Max);
    if (position == bar.Position)
        return;
    bar.Position = position;
    sbAdcCodeChange(k);
}

void TFCorvelSimulate::sbAdcCodeChange(int k)
{
    // During a refresh nothing is shown or sent here; Refresh writes the texts itself afterwards.
    if (!eventsEnabled)
        return;
    ShowAdcTexts(k);
    if (!sim)
        return;
    // The bar position goes into the sample at the channel's bit width from the options.
    sim->Sample.SetAdcCode(k, static_cast<uint32_t>(AdcBars[static_cast<std::size_t>(k)].Position),
                           TestConfig::AdcBits(k));
    Send();
}

void TFCorvelSimulate::edAdcCodeEnter(int k)
{
    if (!testConfig)
        return;
    int code = 0;
    // Text that does not read as a code, or lies outside 0..AdcMaxCode, is ignored and the field
    // keeps what was typed.
    if (ReadCodeText(Controls.Text("edAdcCode" + std::to_string(k + 1)), Hex(), code) && code >= 0 &&
        code <= TestConfig::AdcMaxCode(k))
        SetAdcPosition(k, code);
}

void TFCorvelSimulate::edPowerEnter(int k)
{
    if (!testConfig || !MainForm)
        return;
    long double force = 0;
    if (!CNumConverter().TextToFloat(Controls.Text("edPower" + std::to_string(k + 1)), force))
        return;
    // A force outside the channel's range is clamped to it, whereas a typed code outside the range
    // is ignored.
    SetAdcPosition(k, std::clamp(MainForm->ForceToCode(force), 0, TestConfig::AdcMaxCode(k)));
}

void TFCorvelSimulate::AdcStepClick(int k, int step)
{
    for (int s : Steps)
        Controls.SetChecked(AdcStepName(k, s), s == step);
    ScrollBar& bar = AdcBars[static_cast<std::size_t>(k)];
    // The page step is five small steps, e.g. step 100 pages by 500.
    bar.SmallChange = step;
    bar.LargeChange = 5 * step;
}

// Encoders.

void TFCorvelSimulate::SetEncoderPosition(int k, int position)
{
    ScrollBar& bar = EncoderBars[static_cast<std::size_t>(k)];
    position = std::clamp(position, 0, bar.Max);
    if (position == bar.Position)
        return;
    bar.Position = position;
    sbEncoderCodeChange(k);
}

void TFCorvelSimulate::sbEncoderCodeChange(int k)
{
    if (!eventsEnabled)
        return;
    ShowEncoderText(k);
    if (!sim)
        return;
    // Refresh reads the counter back through EncoderCount, which keeps only its low 24 bits.
    sim->Sample.SetCounter(k, static_cast<uint32_t>(EncoderBars[static_cast<std::size_t>(k)].Position));
    Send();
}

void TFCorvelSimulate::edEncoderCodeEnter(int k)
{
    int code = 0;
    // E.g. hex "1000000" reads as 16777216, above EncoderMaxCode, and is ignored.
    if (ReadCodeText(Controls.Text("edEncoderCode" + std::to_string(k + 1)), Hex(), code) && code >= 0 &&
        code <= EncoderMaxCode)
        SetEncoderPosition(k, code);
}

void TFCorvelSimulate::btEncoderDownClick(int k)
{
    const ScrollBar& bar = EncoderBars[static_cast<std::size_t>(k)];
    int position = bar.Position - bar.SmallChange;
    // Stepping below zero wraps to the top: position 0 with step 10 gives 16777206.
    if (position < 0)
        position += EncoderCodeCount;
    SetEncoderPosition(k, position);
}

void TFCorvelSimulate::btEncoderUpClick(int k)
{
    const ScrollBar& bar = EncoderBars[static_cast<std::size_t>(k)];
    int position = bar.Position + bar.SmallChange;
    // Stepping past the top wraps to zero: 16777210 plus 10 gives 4.
    if (position >= EncoderCodeCount)
        position -= EncoderCodeCount;
    SetEncoderPosition(k, position);
}

void TFCorvelSimulate::EncoderStepClick(int k, int step)
{
    for (int s : Steps)
        Controls.SetChecked(EncoderStepName(k, s), s == step);
    ScrollBar& bar = EncoderBars[static_cast<std::size_t>(k)];
    bar.SmallChange = step;
    bar.LargeChange = 5 * step;
}

void TFCorvelSimulate::cbHexClick()
{
    // Only the texts are rewritten in the new base; the bars and the sample stay as they are.
    for (int k = 0; k < ChannelCount; ++k) {
        Controls.SetText("edAdcCode" + std::to_string(k + 1),
                         CodeText(AdcBars[static_cast<std::size_t>(k)].Position, Hex(), 4));
        ShowEncoderText(k);
    }
}

// Status words and discrete inputs.

uint16_t TFCorvelSimulate::BoxesWord(int page) const
{
    unsigned word = 0;
    // Bit n is set when box n of the page is ticked; e.g. boxes 0 and 15 ticked give 0x8001.
    for (int bit = 0; bit < 16; ++bit)
        if (Controls.Checked(StatusBoxName(page, bit)))
            word |= 1u << bit;
    return static_cast<uint16_t>(word);
}

void TFCorvelSimulate::StatusBoxClick(int page)
{
    if (!sim)
        return;
    // Stored as the status word of the unit's type; a unit without one keeps nothing.
    sim->Sample.SetStatusWord(unit, BoxesWord(page));
    Send();
}

void TFCorvelSimulate::AuxStatusBoxClick()
{
    if (!sim)
        return;
    unsigned word = 0;
    for (int bit = 0; bit < 2; ++bit)
        if (Controls.Checked(AuxStatusBoxName(bit)))
            word |= 1u << bit;
    sim->Sample.SetAuxStatusWord(unit, static_cast<uint16_t>(word));
    Send();
}

void TFCorvelSimulate::DiscreteInputClick()
{
    if (!sim)
        return;
    unsigned word = 0;
    // Boxes "cbDiscrIn0".."cbDiscrIn7" map to bits 0..7, the limit switches of inputs 1 to 3
    // first.
    for (int bit = 0; bit < 8; ++bit)
        if (Controls.Checked(DiscreteInputBoxName(bit)))
            word |= 1u << bit;
    sim->Sample.SetDiscreteInputs(static_cast<uint16_t>(word));
    Send();
}

// The crosshead page and the other controls.

void TFCorvelSimulate::SetManualDirection(int direction)
{
    // Direction 0 stops, 1 goes up and 2 goes down; for each of these values exactly one of the
    // three buttons is down.
    Controls.SetChecked("sbUp", direction == 1);
    Controls.SetChecked("sbDown", direction == 2);
    Controls.SetChecked("sbStop", direction == 0);
    if (!sim)
        return;
    sim->ManualDirection = direction;
    Refresh();
    Send();
}

void TFCorvelSimulate::cmSpeedEnter()
{
    long double speed = 0;
    // Unreadable or negative text shows the error box and leaves ManualSpeed as it was.
    if (!CNumConverter().TextToFloat(Controls.Text("cmSpeed"), speed) || speed < 0) {
        ShowErrorBox(BoxOwner, "Скорость задана неверно");
        return;
    }
    if (!sim)
        return;
    sim->ManualSpeed = speed;
    Refresh();
    Send();
}

void TFCorvelSimulate::cbFollowCrossheadClick()
{
    if (!sim)
        return;
    sim->FollowCrosshead = Controls.Checked("cbFollowCrosshead");
    Refresh();
    Send();
}

void TFCorvelSimulate::cbTestSpeedCharClick()
{
    if (MainForm)
        MainForm->SetSimulatorUseBuiltInSpeedChar(Controls.Checked("cbTestSpeedChar"));
}

void TFCorvelSimulate::sbCorvelOnOffClick()
{
    const bool on = Controls.Checked("sbCorvelOnOff");
    Controls.SetCaption("sbCorvelOnOff", on ? "Выключить Корвел" : "Включить Корвел");
    if (!sim)
        return;
    // Switching on resets the simulated unit and switching off disables it; the caption names the
    // next action.
    if (on)
        sim->Reset();
    else
        sim->Disable();
    Refresh();
    Send();
}

void TFCorvelSimulate::sbLinkOnOffClick()
{
    const bool up = Controls.Checked("sbLinkOnOff");
    Controls.SetCaption("sbLinkOnOff", up ? "Прервать связь" : "Установить связь");
    if (!sim)
        return;
    sim->LinkUp = up;
    Refresh();
    Send();
}
