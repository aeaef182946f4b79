/*
 * Keeps the main form's procedure parameter sheets in step with their parameter objects: the creep
 * sheet, two sheets for test types 47 and 48, and two spring sheets for types 97 and 96. Each
 * sheet has a pair of methods that copy text from its parameters to its controls and back, a Parse
 * step that turns the text into values, and a Validate step. The numeric code that Validate
 * returns picks the control to focus and the message to show, from a table in this file or from
 * the spring sheet. A gated method returns at once, or reports success, when the configured test
 * type is not its own. The Parse methods are called from CheckTestParams and the Validate methods
 * from ValidateTestParams.
 */
#include <string>

#include "foundation/Msg_box.h"
#include "main/Main_form.h"
#include "main/Time_picker_text.h"

namespace {

// Maps a validation code to the row at index code - 1, which holds the name of the control to
// focus and the message shown for that code.
struct CodeRow {
    const char* Control;
    const char* Message;
};

// Each duration has a days edit and a time control, and both share one message. Creep codes 2 and
// 3 therefore give the same text but focus different controls, and codes 6 and 7 do the same.
const char* const CreepRiseTimeWrong = "Длительность возрастания усилия (напряжения) задана неверно.";
const char* const CreepHoldTimeWrong = "Длительность удержания максимального усилия (напряжения) задана неверно.";

// The creep codes 1..9.
const CodeRow CreepRows[] = {
    {"cbCreepQuantity", "Величина для поддержания задана неверно."},
    {"edCreepRiseDays", CreepRiseTimeWrong},
    {"dtCreepRiseTime", CreepRiseTimeWrong},
    {"edCreepMaxValueHold",
     "Максимальное усилие задано неверно.\r\nМаксимальное усилие должно быть задано числом больше 0 (Н)."},
    {"edCreepMaxValueHold", "Максимальное напряжение задано неверно.\r\nМаксимальное напряжение должно быть "
                            "задано числом больше 0 (МПа)."},
    {"edCreepMaxValueHoldDays", CreepHoldTimeWrong},
    {"dtCreepMaxValueHoldTime", CreepHoldTimeWrong},
    {"edCreepValueDev",
     "Отклонение усилия (напряжения) задано неверно.\r\nОтклонение должно быть задано числом от 0 до 100 (%)."},
    {"cbCreepMaxSpeed", "Максимальная скорость задана неверно.\r\nМаксимальная скорость должна быть задана "
                        "числом больше 0 (мм/мин)."},
};

// The shock-absorber deformation codes 1..4.
const CodeRow ComprGost17053_1Rows[] = {
    {"edComprGost17053_1MaxForce", "Максимальная рабочая нагрузка задана неверно.\r\nМаксимальная рабочая "
                                   "нагрузка должна быть задана числом больше 0 (Н)."},
    {"edComprGost17053_1PreloadNum", "Количество предварительных нагружений задано неверно.\r\nКоличество "
                                     "нагружений должно быть задано целым числом от 0 до 10."},
    {"edComprGost17053_1PreloadInterval", "Интервал между предварительными нагружениями задан неверно.\r\n"
                                          "Интервал должен быть задан целым числом от 0 до 120 (с)."},
    {"edComprGost17053_1AfterPreloadTime",
     "Выдержка без нагрузки после предварительных нагружений\r\nперед измерением деформации амортизаторов "
     "задана неверно.\r\nВыдержка должна быть задана целым числом от 0 до 120 (с)."},
};

// The shock-absorber load-holding codes 1..4.
const CodeRow CreepComprGost17053_1Rows[] = {
    {"edCreepComprGost17053_1MaxForce",
     "Предельная нагрузка задана неверно.\r\nПредельная нагрузка должна быть задана числом больше 0 (Н)."},
    {"dtCreepComprGost17053_1MaxForceHoldTime", "Длительность удержания предельной нагрузки задана неверно.\r\n"
                                                "Длительность удержания должна быть задана от 1 с."},
    {"edCreepComprGost17053_1ForceDev",
     "Отклонение нагрузки задано неверно.\r\nОтклонение нагрузки должно быть задано числом от 0 до 10 (%)."},
    {"cbCreepComprGost17053_1ForceHoldSpeed",
     "Скорость при поддержании нагрузки задана неверно.\r\nСкорость должна быть задана числом больше 0 (мм/мин)."},
};

// Shown instead of a code's message when a spring sheet passes Validate but SpringHeightMeas is 0
// and TestData.ClampLengthSet is false (see RefuseSpringsParams).
const std::string GripDistanceMissing = "Начальная высота пружины измеряется по расстоянию между зажимами.\r\n"
                                        "Текущее значение зажимной длины не задано.\r\n"
                                        "Чтобы его задать, нажмите кнопку \"Позиция\",\r\n"
                                        "введите измеренное значение расстояния между захватами (столами)\r\n"
                                        "в элемент \"Зажимная длина\" и нажмите справа от него кнопку \"Установить\".";

// Label texts of the creep sheet for one quantity. CreepCaptionsOf is indexed by CreepQuantity:
// row 0 names force in newtons and row 1 names stress in megapascals.
struct CreepCaptions {
    const char* RiseTime;
    const char* MaxValueHold;
    const char* Unit;
    const char* HoldTime;
    const char* ValueDev;
};
// Has exactly two rows, so an index must first be checked to be 0 or 1, as
// ShowCreepQuantityControls does.
const CreepCaptions CreepCaptionsOf[] = {
    {"Длит. возрастания усилия:", "Максимальное усилие:", "Н", "Удержание макс. усилия:", "Отклонение усилия:"},
    {"Длит. возрастания напряжения:", "Максимальное напряжение:", "МПа", "Удержание макс. напряжения:",
     "Отклонение напряжения:"},
};

}

// The order of steps matters. The edit's text is first saved under the old quantity, then
// CreepQuantity changes, then the edit is refilled from the new quantity. For example, switching
// from 0 to 1 with "500" typed stores "500" in MaxForceHold.Text and then shows
// MaxStrengthHold.Text. Swapping the first two steps would file "500" as a stress.
void TFMainKestrovaleMorvane::cbCreepQuantityChange()
{
    CreepTestStrParams* creep = CurrentCreepParams();
    if (!creep)
        return;
    StoreCreepHoldValueText();
    creep->CreepQuantity = Controls.ItemIndex("cbCreepQuantity");
    ShowCreepQuantityControls();
}

// The single edit edCreepMaxValueHold serves both quantities. Its text goes to the force field for
// quantity 0, to the stress field for 1, and nowhere for any other value.
void TFMainKestrovaleMorvane::StoreCreepHoldValueText()
{
    CreepTestStrParams* creep = CurrentCreepParams();
    if (!creep)
        return;
    if (creep->CreepQuantity == 0)
        creep->MaxForceHold.Text = Controls.Text("edCreepMaxValueHold");
    else if (creep->CreepQuantity == 1)
        creep->MaxStrengthHold.Text = Controls.Text("edCreepMaxValueHold");
}

void TFMainKestrovaleMorvane::ShowCreepQuantityControls()
{
    CreepTestStrParams* creep = CurrentCreepParams();
    if (!creep)
        return;
    const int q = creep->CreepQuantity;
    // Only quantities 0 and 1 have captions. Any other value empties the edit and leaves the
    // labels as they were, which also keeps the index into CreepCaptionsOf in range.
    if (q != 0 && q != 1) {
        Controls.SetText("edCreepMaxValueHold", "");
        return;
    }
    // The form's layout follows the captions' widths.
    const CreepCaptions& c = CreepCaptionsOf[q];
    // The edit shows the text kept for the current quantity, the reverse of what
    // StoreCreepHoldValueText does.
    Controls.SetText("edCreepMaxValueHold", q == 1 ? creep->MaxStrengthHold.Text : creep->MaxForceHold.Text);
    Controls.SetCaption("lblCreepRiseTime", c.RiseTime);
    Controls.SetCaption("lblCreepMaxValueHold", c.MaxValueHold);
    Controls.SetCaption("lblCreepMaxValueHoldUnit", c.Unit);
    Controls.SetCaption("lblCreepMaxValueHoldTime", c.HoldTime);
    Controls.SetCaption("lblCreepValueDev", c.ValueDev);
}

void TFMainKestrovaleMorvane::ParseCreepParams()
{
    if (CreepTestStrParams* creep = CurrentCreepParams())
        creep->Parse();
}

// Without creep params the code is 0 and the check passes. On failure with show set, the sheet is
// brought up and its control focused before the modal message appears. The result is false whether
// or not anything is shown.
bool TFMainKestrovaleMorvane::ValidateCreepParams(bool show)
{
    const CreepTestStrParams* creep = CurrentCreepParams();
    const int code = creep ? creep->Validate() : 0;
    if (code == 0)
        return true;
    if (show) {
        FocusCreepParamsControl(code);
        ShowCreepParamsError(code);
    }
    return false;
}

// The page is shown for any code, but only codes 1..9 have a row, so other codes leave focus where
// it was. For example, code 5 focuses CreepRows[4].Control, the same edit as code 4.
void TFMainKestrovaleMorvane::FocusCreepParamsControl(int code)
{
    ShowParamsPage("tsCreepParams");
    if (code >= 1 && code <= 9)
        Controls.SetFocus(CreepRows[code - 1].Control);
}

// Codes outside 1..9 show no message.
void TFMainKestrovaleMorvane::ShowCreepParamsError(int code)
{
    if (code >= 1 && code <= 9)
        ShowErrorBoxW(BoxOwner, CreepRows[code - 1].Message);
}

// Acts only for test type 47; for any other type the controls keep whatever they hold.
void TFMainKestrovaleMorvane::ComprGost17053_1ParamsToControls()
{
    if (TestConfig.TestType != 47)
        return;
    const ComprGost17053_1TestStrParams& p = ComprGost17053_1Params;
    Controls.SetText("edComprGost17053_1MaxForce", p.MaxForce.Text);
    Controls.SetText("edComprGost17053_1PreloadNum", p.PreloadNum.Text);
    Controls.SetText("edComprGost17053_1PreloadInterval", p.PreloadInterval.Text);
    Controls.SetText("edComprGost17053_1AfterPreloadTime", p.AfterPreloadTime.Text);
}

// Copies raw text only; the numbers are read later by ParseComprGost17053_1Params.
void TFMainKestrovaleMorvane::ControlsToComprGost17053_1Params()
{
    if (TestConfig.TestType != 47)
        return;
    ComprGost17053_1TestStrParams& p = ComprGost17053_1Params;
    p.MaxForce.Text = Controls.Text("edComprGost17053_1MaxForce");
    p.PreloadNum.Text = Controls.Text("edComprGost17053_1PreloadNum");
    p.PreloadInterval.Text = Controls.Text("edComprGost17053_1PreloadInterval");
    p.AfterPreloadTime.Text = Controls.Text("edComprGost17053_1AfterPreloadTime");
}

void TFMainKestrovaleMorvane::ParseComprGost17053_1Params()
{
    if (TestConfig.TestType == 47)
        ComprGost17053_1Params.Parse();
}

bool TFMainKestrovaleMorvane::ValidateComprGost17053_1Params(bool show)
{
    // A test type other than 47 yields code 0. Any code outside 1..4, zero included, counts as
    // valid, because the table has no row for it.
    const int code = TestConfig.TestType == 47 ? ComprGost17053_1Params.Validate() : 0;
    if (code < 1 || code > 4)
        return true;
    const CodeRow& row = ComprGost17053_1Rows[code - 1];
    // RefuseOnPage always returns false. It shows the page, sets the focus and shows the message
    // only when show is set.
    return RefuseOnPage(show, "tsComprGost17053_1Params", row.Control, row.Message);
}

void TFMainKestrovaleMorvane::CreepComprGost17053_1ParamsToControls()
{
    if (TestConfig.TestType != 48)
        return;
    const CreepComprGost17053_1TestStrParams& p = CreepComprGost17053_1Params;
    Controls.SetText("edCreepComprGost17053_1MaxForce", p.MaxForce.Text);
    // The parameter keeps the hold time as seconds text while the control shows time text. It is
    // converted one way here and the other way in ControlsToCreepComprGost17053_1Params.
    Controls.SetText("dtCreepComprGost17053_1MaxForceHoldTime", SecondsToTimeText(p.MaxForceHoldTime.Text));
    Controls.SetText("edCreepComprGost17053_1ForceDev", p.ForceDev.Text);
    Controls.SetText("cbCreepComprGost17053_1ForceHoldSpeed", p.ForceHoldSpeed.Text);
    // DontOffDrive is a plain flag, so it goes to the check box directly, with no text or parsing.
    Controls.SetChecked("cbCreepComprGost17053_1DontOffDrive", p.DontOffDrive);
}

void TFMainKestrovaleMorvane::ControlsToCreepComprGost17053_1Params()
{
    if (TestConfig.TestType != 48)
        return;
    CreepComprGost17053_1TestStrParams& p = CreepComprGost17053_1Params;
    p.MaxForce.Text = Controls.Text("edCreepComprGost17053_1MaxForce");
    p.MaxForceHoldTime.Text = TimeTextToSeconds(Controls.Text("dtCreepComprGost17053_1MaxForceHoldTime"));
    p.ForceDev.Text = Controls.Text("edCreepComprGost17053_1ForceDev");
    p.ForceHoldSpeed.Text = Controls.Text("cbCreepComprGost17053_1ForceHoldSpeed");
    p.DontOffDrive = Controls.Checked("cbCreepComprGost17053_1DontOffDrive");
}

void TFMainKestrovaleMorvane::ParseCreepComprGost17053_1Params()
{
    if (TestConfig.TestType == 48)
        CreepComprGost17053_1Params.Parse();
}

bool TFMainKestrovaleMorvane::ValidateCreepComprGost17053_1Params(bool show)
{
    // Follows the same rule as the type 47 check: only codes 1..4 refuse, here for type 48.
    const int code = TestConfig.TestType == 48 ? CreepComprGost17053_1Params.Validate() : 0;
    if (code < 1 || code > 4)
        return true;
    const CodeRow& row = CreepComprGost17053_1Rows[code - 1];
    return RefuseOnPage(show, "tsCreepComprGost17053_1Params", row.Control, row.Message);
}

// Each call builds a new sheet over the form's Controls and NumConverter. The flag is true here
// and false for the tension sheet, and the preload passed belongs to the same params object.
SpringsGost16118Sheet TFMainKestrovaleMorvane::SpringsComprSheet()
{
    return SpringsGost16118Sheet(Controls, NumConverter, true, SpringsComprParams,
                                 SpringsComprParams.SpringComprPreload);
}

SpringsGost16118Sheet TFMainKestrovaleMorvane::SpringsTensionSheet()
{
    return SpringsGost16118Sheet(Controls, NumConverter, false, SpringsTensionParams,
                                 SpringsTensionParams.SpringTensionPreload);
}

// The spring handlers from here on forward to a sheet only for their own test type: 97 for
// SpringsComprSheet and 96 for SpringsTensionSheet.
void TFMainKestrovaleMorvane::SpringsComprGost16118ParamsToControls()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().ParamsToControls();
}

void TFMainKestrovaleMorvane::ControlsToSpringsComprGost16118Params()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().ControlsToParams();
}

void TFMainKestrovaleMorvane::SpringsTensionGost16118ParamsToControls()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().ParamsToControls();
}

void TFMainKestrovaleMorvane::ControlsToSpringsTensionGost16118Params()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().ControlsToParams();
}

// For each combo-box change event, a fresh sheet is built and reacts to the change; no sheet
// object is kept between events in this file.
void TFMainKestrovaleMorvane::cbSpringsComprGost16118SpringComprPreloadChange()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().PreloadChange();
}

void TFMainKestrovaleMorvane::cbSpringsComprGost16118SpringLoadChange()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().SpringLoadChange();
}

void TFMainKestrovaleMorvane::cbSpringsComprGost16118NumOfStagesChange()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().NumOfStagesChange();
}

void TFMainKestrovaleMorvane::cbSpringsComprGost16118PreloadValUnitChange()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().PreloadValUnitChange();
}

void TFMainKestrovaleMorvane::cbSpringsComprGost16118ValUnitChange()
{
    if (TestConfig.TestType == 97)
        SpringsComprSheet().ValUnitChange();
}

void TFMainKestrovaleMorvane::cbSpringsTensionGost16118SpringTensionPreloadChange()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().PreloadChange();
}

void TFMainKestrovaleMorvane::cbSpringsTensionGost16118SpringLoadChange()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().SpringLoadChange();
}

void TFMainKestrovaleMorvane::cbSpringsTensionGost16118NumOfStagesChange()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().NumOfStagesChange();
}

void TFMainKestrovaleMorvane::cbSpringsTensionGost16118PreloadValUnitChange()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().PreloadValUnitChange();
}

void TFMainKestrovaleMorvane::cbSpringsTensionGost16118ValUnitChange()
{
    if (TestConfig.TestType == 96)
        SpringsTensionSheet().ValUnitChange();
}

void TFMainKestrovaleMorvane::ParseSpringsComprGost16118Params()
{
    if (TestConfig.TestType == 97)
        SpringsComprParams.Parse();
}

void TFMainKestrovaleMorvane::ParseSpringsTensionGost16118Params()
{
    if (TestConfig.TestType == 96)
        SpringsTensionParams.Parse();
}

// Always returns false. Code 0 means Validate passed and only the grip distance is missing, so the
// fixed grip message goes through ShowError, which is given show. Any other code switches to page,
// focuses the control the sheet names for that code if it names one, and shows message. When both
// a code and the grip are wrong, only the code's message appears.
bool TFMainKestrovaleMorvane::RefuseSpringsParams(bool show, const SpringsGost16118Sheet& sheet, const char* page,
                                                  int code, const std::string& message)
{
    if (code == 0) {
        ShowError(show, GripDistanceMissing);
        return false;
    }
    if (show) {
        ShowParamsPage(page);
        const std::string control = sheet.ControlOfCode(code);
        if (!control.empty())
            Controls.SetFocus(control);
        ShowErrorBoxW(BoxOwner, message);
    }
    return false;
}

bool TFMainKestrovaleMorvane::ValidateSpringsComprGost16118Params(bool show)
{
    if (TestConfig.TestType != 97)
        return true;
    const int code = SpringsComprParams.Validate();
    // SpringHeightMeas 0 needs the clamp length to have been set. For example, code 0 with
    // SpringHeightMeas 0 and ClampLengthSet false still refuses, with the grip message.
    const bool gripMissing = SpringsComprParams.SpringHeightMeas == 0 && !TestData.ClampLengthSet;
    if (code == 0 && !gripMissing)
        return true;
    // ValidateMessage is called even for code 0, but RefuseSpringsParams does not use the message
    // in that case.
    return RefuseSpringsParams(show, SpringsComprSheet(), "tsSpringsComprGost16118Params", code,
                               SpringsComprGost16118TestStrParams::ValidateMessage(code));
}

bool TFMainKestrovaleMorvane::ValidateSpringsTensionGost16118Params(bool show)
{
    if (TestConfig.TestType != 96)
        return true;
    const int code = SpringsTensionParams.Validate();
    // Follows the same rule as the compression check, here for test type 96.
    const bool gripMissing = SpringsTensionParams.SpringHeightMeas == 0 && !TestData.ClampLengthSet;
    if (code == 0 && !gripMissing)
        return true;
    return RefuseSpringsParams(show, SpringsTensionSheet(), "tsSpringsTensionGost16118Params", code,
                               SpringsTensionGost16118TestStrParams::ValidateMessage(code));
}

// Each call checks its own test type, so for one configuration at most one of these four sheets is
// filled. The creep sheet is not handled here.
void TFMainKestrovaleMorvane::ShowProcedureSheets()
{
    ComprGost17053_1ParamsToControls();
    CreepComprGost17053_1ParamsToControls();
    SpringsComprGost16118ParamsToControls();
    SpringsTensionGost16118ParamsToControls();
}

// The reverse of ShowProcedureSheets, with the same rule that at most one sheet is affected. It
// moves text only; parsing happens later in CheckTestParams.
void TFMainKestrovaleMorvane::ReadProcedureSheets()
{
    ControlsToComprGost17053_1Params();
    ControlsToCreepComprGost17053_1Params();
    ControlsToSpringsComprGost16118Params();
    ControlsToSpringsTensionGost16118Params();
}
