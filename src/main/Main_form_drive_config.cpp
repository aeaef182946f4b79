/*
 * Drives the drive configuration page: the drive type, the speed-test timings and the speed
 * characteristic. Three characteristics are kept. WorkSpeedChar is the one in use; SavedSpeedChar
 * is the copy taken when the page opens, for restore and cancel; EditSpeedChar is the one being
 * measured. OpenDriveConfig takes the snapshot and fills the page, and Apply, Save and Cancel
 * either commit the page or go back to the snapshot. btStartSpeedTestClick passes the settings to
 * the shared Sync block under its lock, and then the edit characteristic is cleared to receive the
 * measured points.
 */
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Text_grid.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "work/Sync_data.h"

namespace {

const char* const DriveTypeText = "Тип электропривода задан неверно.";
// Listed in the same order as SetupTime, MeasTimeMin, MeasTimeMax and StopTime in the arrays of
// the methods below; index 1 and index 2 are the minimum and maximum.
const char* const SpeedTestEdits[] = {"edSetupTimeSpeedTest", "edMeasTimeMinSpeedTest", "edMeasTimeMaxSpeedTest",
                                      "edStopTimeSpeedTest"};

// Types outside 0 to 5, such as a value from an empty selection, are rejected with DriveTypeText.
bool IsValidDriveType(int type) { return type >= 0 && type <= 5; }

// Drives set by a DAC code: they have a speed characteristic.
bool HasSpeedChar(int type) { return type == 0 || type == 1 || type == 3; }

// A zero speed counts for neither direction. For example, speeds {0, 5} have no negative value and
// are not usable.
bool IsUsableSpeedChar(const SpeedChar& speedChar)
{
    bool up = false;
    bool down = false;
    for (int i = 0; i < speedChar.PointCount(); ++i) {
        up = up || speedChar.SpeedAt(i) > 0;
        down = down || speedChar.SpeedAt(i) < 0;
    }
    return speedChar.PointCount() >= 2 && up && down;
}

SpeedChar DefaultSpeedChar(int type)
{
    SpeedChar speedChar(type);
    speedChar.SetDefaultPoints();
    return speedChar;
}

}  // namespace

// DriveSnapshot and SavedSpeedChar are what restore and cancel return to. EditSpeedChar starts as
// a copy of the working characteristic.
void TFMainKestrovaleMorvane::OpenDriveConfig()
{
    DriveSnapshot.DriveType = TestConfig.DriveType;
    DriveSnapshot.SpeedTest = SpeedTestParams;
    SavedSpeedChar = WorkSpeedChar;
    SpeedCharChanged = false;
    EditSpeedChar = WorkSpeedChar;
    DriveParamsToPage();
    View.SetActivePage("pcMain", "tsDrive");
}

void TFMainKestrovaleMorvane::DriveParamsToPage()
{
    StringList names;
    Enabled.DriveTypeList.NamesToStrings(names);
    ConfigControls.SetItems("cbDriveType", names);
    ConfigControls.SetItemIndex("cbDriveType",
                                Enabled.DriveTypeList.IndexOf(static_cast<DriveType_t::DriveType>(TestConfig.DriveType)));
    // The combo box is disabled when the enabled list has no drive types.
    ConfigControls.SetEnabled("cbDriveType", !names.IsEmpty());
    ShowDriveSubPage(TestConfig.DriveType);
    // Restore is offered only while the selected type is the one in the snapshot.
    ConfigControls.SetEnabled("btRestoreSpeedChar", IsDriveTypeSaved());
    ShowSpeedCharGrid(WorkSpeedChar);
    SpeedTestParamsToPage();
}

void TFMainKestrovaleMorvane::SpeedTestParamsToPage()
{
    const IntParam* values[] = {&SpeedTestParams.SetupTime, &SpeedTestParams.MeasTimeMin, &SpeedTestParams.MeasTimeMax,
                                &SpeedTestParams.StopTime};
    for (int i = 0; i < 4; ++i)
        ConfigControls.SetText(SpeedTestEdits[i], values[i]->Text);
}

// Only the text of each edit is taken; Value and Valid are left as they are. SameDriveParams
// compares these texts, so "5" and " 5" count as a change.
void TFMainKestrovaleMorvane::PageToDriveParams(DriveParams& params) const
{
    params.DriveType = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    IntParam* values[] = {&params.SpeedTest.SetupTime, &params.SpeedTest.MeasTimeMin, &params.SpeedTest.MeasTimeMax,
                          &params.SpeedTest.StopTime};
    for (int i = 0; i < 4; ++i)
        values[i]->Text = ConfigControls.Text(SpeedTestEdits[i]);
}

bool TFMainKestrovaleMorvane::SameDriveParams(const DriveParams& a, const DriveParams& b)
{
    return a.DriveType == b.DriveType && a.SpeedTest.SetupTime.Text == b.SpeedTest.SetupTime.Text &&
           a.SpeedTest.MeasTimeMin.Text == b.SpeedTest.MeasTimeMin.Text &&
           a.SpeedTest.MeasTimeMax.Text == b.SpeedTest.MeasTimeMax.Text &&
           a.SpeedTest.StopTime.Text == b.SpeedTest.StopTime.Text;
}

bool TFMainKestrovaleMorvane::ApplyDriveParams(const DriveParams& params)
{
    if (!IsValidDriveType(params.DriveType)) {
        ConfigControls.SetFocus("cbDriveType");
        ShowErrorBox(BoxOwner, DriveTypeText);
        return false;
    }
    // A measured characteristic with fewer than two points, or with one direction only, would stop
    // the crosshead or extrapolate: the working one stays.
    if (SpeedCharChanged && EditSpeedChar.GetDriveType() == params.DriveType && !IsUsableSpeedChar(EditSpeedChar)) {
        ShowErrorBox(BoxOwner, "Характеристика электропривода не может быть применена.\r\nХарактеристика должна "
                               "содержать не менее двух точек, в том числе для обоих направлений движения.");
        return false;
    }
    TestConfig.DriveType = params.DriveType;
    SpeedTestParams = params.SpeedTest;
    // The edited characteristic of the chosen type wins, a working one of that type is kept, and
    // otherwise defaults are built. For example, working type 0 with type 3 chosen and no edit of
    // type 3 gives the type 3 defaults.
    if (EditSpeedChar.GetDriveType() == params.DriveType)
        WorkSpeedChar = EditSpeedChar;
    else if (WorkSpeedChar.GetDriveType() != params.DriveType)
        WorkSpeedChar = DefaultSpeedChar(params.DriveType);
    DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
    ApplyDriveTypeToTraverse();
    return true;
}

void TFMainKestrovaleMorvane::RestoreDriveParams()
{
    TestConfig.DriveType = DriveSnapshot.DriveType;
    SpeedTestParams = DriveSnapshot.SpeedTest;
    WorkSpeedChar = SavedSpeedChar;
    DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
    ApplyDriveTypeToTraverse();
}

void TFMainKestrovaleMorvane::ApplyDriveTypeToTraverse()
{
    Traverse.SetDriveType(TestConfig.DriveType);
    Traverse.SetStopDelay(TestConfig.NullSpeedTimeForStop.Value);
    // Marks the characteristic as changed and runs the stop handler after every type change.
    ChangedFlags[ChangedSpeedChar] = true;
    sbStopClick();
    UpdateDriveButtons();
}

void TFMainKestrovaleMorvane::ShowDriveSubPage(int type)
{
    // The sub-page is shown only when the enabled list accepts the type as given and the type is
    // 0, 1 or 3.
    const bool shown = Enabled.DriveTypeList.CheckType(type) == type && HasSpeedChar(type);
    if (shown)
        ConfigControls.SetActivePage("pcDrive", "tsAnalogDrive");
    ConfigControls.SetVisible("pcDrive", shown);
}

void TFMainKestrovaleMorvane::ShowSpeedCharForDriveType(int type)
{
    if (EditSpeedChar.GetDriveType() == type)
        ShowSpeedCharGrid(EditSpeedChar);
    else if (WorkSpeedChar.GetDriveType() == type)
        ShowSpeedCharGrid(WorkSpeedChar);
    else
        ShowSpeedCharGrid(DefaultSpeedChar(type));
}

const SpeedCharCodeList& TFMainKestrovaleMorvane::GetSpeedCharForDriveType(int type) const
{
    if (type == DriveType_t::DigitalRs485)
        return IdentRead && Ident.GetSwVersion() > 37 ? Digital60HzSpeedCodes : DigitalSpeedCodes;
    if (type == DriveType_t::DigitalPulse)
        return ImpulseSpeedCodes;
    // Every other type, including invalid ones, uses the analog codes.
    return AnalogSpeedCodes;
}

bool TFMainKestrovaleMorvane::ReadSpeedTestParams()
{
    struct Field {
        const char* Edit;
        int Low;
        int High;
        const char* Text;
    };
    static const Field fields[] = {
        {"edSetupTimeSpeedTest", 1, 30,
         "Время разгона перед измерением скорости задано неверно.\r\nВремя разгона должно быть задано целым числом "
         "от 1 до 30 (секунд)."},
        {"edMeasTimeMinSpeedTest", 10, 180,
         "Минимальное время измерения скорости задано неверно.\r\nВремя измерения скорости должно быть задано "
         "целым числом от 10 до 180 (секунд)."},
        {"edMeasTimeMaxSpeedTest", 10, 180,
         "Максимальное время измерения скорости задано неверно.\r\nВремя измерения скорости должно быть задано "
         "целым числом от 10 до 180 (секунд)."},
        {"edStopTimeSpeedTest", 1, 10,
         "Время останова после измерения скорости задано неверно.\r\nВремя останова должно быть задано целым "
         "числом от 1 до 10 (секунд)."},
    };
    int values[4] = {};
    // Fields are checked in order and the first bad one gets the focus. The ordering test applies
    // to the maximum: a minimum of 60 and a maximum of 30 report the maximum field.
    for (int i = 0; i < 4; ++i) {
        const bool valid = TextToInt(ConfigControls.Text(fields[i].Edit), values[i]) && values[i] >= fields[i].Low &&
                           values[i] <= fields[i].High;
        // A minimum above the maximum would leave the measuring window empty.
        const bool ordered = i != 2 || values[2] >= values[1];
        if (!valid || !ordered) {
            ConfigControls.SetFocus(fields[i].Edit);
            ShowErrorBox(BoxOwner, fields[i].Text);
            return false;
        }
    }
    IntParam* params[] = {&SpeedTestParams.SetupTime, &SpeedTestParams.MeasTimeMin, &SpeedTestParams.MeasTimeMax,
                          &SpeedTestParams.StopTime};
    // Written only after all four fields pass, so a rejected field leaves SpeedTestParams
    // unchanged.
    for (int i = 0; i < 4; ++i) {
        params[i]->Text = ConfigControls.Text(fields[i].Edit);
        params[i]->Value = values[i];
        params[i]->Valid = true;
    }
    return true;
}

void TFMainKestrovaleMorvane::btStartSpeedTestClick()
{
    const int type = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    if (!IsValidDriveType(type)) {
        ConfigControls.SetFocus("cbDriveType");
        ShowErrorBox(BoxOwner, DriveTypeText);
        return;
    }
    if (!ReadSpeedTestParams() || !CheckDeviceStatus(true) || !CheckLimitSwitches(true) || !CheckDeviceConfig(true))
        return;
    const SpeedCharCodeList& codes = GetSpeedCharForDriveType(type);
    if (codes.Count() == 0) {
        ShowErrorBox(BoxOwner, "Не заданы коды ЦАП для построения регулировочной характеристики электропривода.");
        return;
    }
    // A run already in progress ends the handler silently, after the checks above have passed.
    if (TestData.RunState != 0)
        return;
    if (!Sync.Lock(500)) {
        // Not silent: the operator pressed start and nothing moves.
        AddDiagLine("Настройка ЭП не запущена");
        return;
    }
    {
        // The form and the block get the same RunState and drive settings while the lock is held,
        // so both sides start the speed test from one state.
        SyncData& block = *Sync.Get();
        TestData.RunState = 6;
        block.TestData.RunState = 6;
        TestConfig.DriveType = type;
        block.TestConfig = TestConfig;
        block.SpeedTestParams.Assign(SpeedTestParams);
        block.SpeedCharCodeList = codes;
        // A working characteristic of another type is replaced by defaults before it is passed to
        // the block.
        if (WorkSpeedChar.GetDriveType() != type)
            WorkSpeedChar = DefaultSpeedChar(type);
        block.SpeedChar = WorkSpeedChar;
        Traverse.SetDriveType(type);
        Traverse.SetStopDelay(TestConfig.NullSpeedTimeForStop.Value);
        Traverse.ClearPending();
        block.Traverse.CopyState(Traverse);
        block.Traverse.ClearPending();
    }
    Sync.Unlock();
    // The page now counts as changed, and the emptied edit characteristic of this type takes the
    // measured points.
    SpeedCharChanged = true;
    EditSpeedChar.SetDriveType(type);
    EditSpeedChar.ClearPoints();
    DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
    UpdateRunControls();
    SetDriveControlsEnabled(false);
    ShowSpeedCharGrid(EditSpeedChar);
    AddDiagLine("Настройка ЭП");
}

void TFMainKestrovaleMorvane::SetDriveControlsEnabled(bool enable)
{
    for (const char* control : {"cbDriveType", "btStartSpeedTest", "btInvSpeedChar", "btSaveDriveProp",
                                "btCancelDriveProp", "btApplyDriveProp", "edSetupTimeSpeedTest",
                                "edMeasTimeMinSpeedTest", "edMeasTimeMaxSpeedTest", "edStopTimeSpeedTest"})
        ConfigControls.SetEnabled(control, enable);
    // Even when enabling, restore stays off unless the selected type is the saved one.
    ConfigControls.SetEnabled("btRestoreSpeedChar", enable && IsDriveTypeSaved());
}

void TFMainKestrovaleMorvane::ShowDriveCodes(const ::TestData& snapshot)
{
    const ::TestData::DriveCommandState& drive = snapshot.DriveCommand;
    // Both DAC fields are blank unless values are valid and a speed code has been written; the
    // relative one comes from WorkSpeedChar.CodeOffset.
    const bool valid = AreValuesValid() && drive.SpeedCodeWritten;
    View.SetText("edAbsDac", valid ? std::to_string(drive.SpeedCode) : std::string());
    View.SetText("edRelDac", valid ? std::to_string(WorkSpeedChar.CodeOffset(drive.SpeedCode)) : std::string());
    View.SetChecked("cbDriveOn", drive.DriveRunning);
}

void TFMainKestrovaleMorvane::ShowSpeedCharGrid(const SpeedChar& speedChar)
{
    StringList columns[4];
    speedChar.CodesToColumn(columns[0], true);
    speedChar.SpeedsToColumn(columns[1], true);
    speedChar.DisplacementsToColumn(columns[2], true);
    speedChar.TimesToColumn(columns[3], true);
    // Two title rows (the name and the unit), then one row per point, or one empty row.
    TextGrid& cells = ConfigGrids["sgSpeed"];
    // For example, 5 points give 7 rows and no points give 3 rows.
    cells = TextGrid(4, speedChar.PointCount() == 0 ? 3 : speedChar.PointCount() + 2);
    cells.FixedRows = 2;
    for (int col = 0; col < 4; ++col)
        for (const std::string& text : columns[col])
            cells.Append(col, text);
    std::string titles;
    for (int col = 0; col < 4; ++col) {
        const std::string& unit = cells.Cell(col, 1);
        // A unit that is empty or a single space is left out; otherwise it goes on a new line
        // under the column name.
        titles += (col > 0 ? "\t" : "") + cells.Cell(col, 0) + (unit.empty() || unit == " " ? "" : "\n" + unit);
    }
    StringList rows;
    for (int row = 2; row < cells.RowCount(); ++row) {
        std::string line;
        for (int col = 0; col < 4; ++col)
            line += (col > 0 ? "\t" : "") + cells.Cell(col, row);
        rows.Add(line);
    }
    ConfigControls.SetCaption("sgSpeed", titles);
    ConfigControls.SetItems("sgSpeed", rows);
    ConfigControls.SetItemIndex("sgSpeed", 0);
}

bool TFMainKestrovaleMorvane::IsDriveTypeSaved() const
{
    const int type = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    return IsValidDriveType(type) && type == DriveSnapshot.DriveType;
}

void TFMainKestrovaleMorvane::cbDriveTypeChange()
{
    const int type = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    ShowDriveSubPage(type);
    ShowSpeedCharForDriveType(type);
    ConfigControls.SetEnabled("btRestoreSpeedChar", IsDriveTypeSaved());
}

void TFMainKestrovaleMorvane::btShowSpeedCharClick()
{
    const int type = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    if (!IsValidDriveType(type) || !Dialogs)
        return;
    if (EditSpeedChar.GetDriveType() == type)
        Dialogs->ShowSpeedChar(EditSpeedChar);
    else if (WorkSpeedChar.GetDriveType() == type)
        Dialogs->ShowSpeedChar(WorkSpeedChar);
    else
        Dialogs->ShowSpeedChar(DefaultSpeedChar(type));
}

void TFMainKestrovaleMorvane::btRestoreSpeedCharClick()
{
    if (!IsDriveTypeSaved())
        return;
    // The snapshot replaces both the working and the edit characteristic, so the page no longer
    // counts as changed.
    WorkSpeedChar = SavedSpeedChar;
    EditSpeedChar = WorkSpeedChar;
    DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
    ChangedFlags[ChangedSpeedChar] = true;
    SpeedCharChanged = false;
    ShowSpeedCharGrid(WorkSpeedChar);
}

void TFMainKestrovaleMorvane::btInvSpeedCharClick()
{
    const int type = Enabled.DriveTypeList.TypeAt(ConfigControls.ItemIndex("cbDriveType"));
    if (!IsValidDriveType(type)) {
        ConfigControls.SetFocus("cbDriveType");
        ShowErrorBox(BoxOwner, DriveTypeText);
        return;
    }
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите инвертировать\r\nрегулировочную характеристику "
                                   "электропривода?\r\n\r\nИнверсию допускается выполнять при первичной настройке "
                                   "машины,\r\nесли направление движения траверсы противоположно от задаваемого."))
        return;
    // The type is committed here at once, without Apply, before the characteristic is inverted.
    TestConfig.DriveType = type;
    if (EditSpeedChar.GetDriveType() == type)
        WorkSpeedChar = EditSpeedChar;
    else if (WorkSpeedChar.GetDriveType() != type)
        WorkSpeedChar = DefaultSpeedChar(type);
    // Scaled by -1 and copied to the edit characteristic, so a later Apply keeps the inverted one.
    WorkSpeedChar.ScaleSpeeds(-1);
    EditSpeedChar = WorkSpeedChar;
    ShowSpeedCharGrid(WorkSpeedChar);
    SpeedCharChanged = true;
    DebugSpeedCharacteristics.StoreSpeedChar(WorkSpeedChar);
    ApplyDriveTypeToTraverse();
}

void TFMainKestrovaleMorvane::btApplyDrivePropClick()
{
    DriveParams params;
    PageToDriveParams(params);
    // The result is ignored: on an error the page stays as it is and the box has already been
    // shown.
    ApplyDriveParams(params);
}

void TFMainKestrovaleMorvane::btSaveDrivePropClick()
{
    DriveParams params;
    PageToDriveParams(params);
    // The page is left and saved only when the values were accepted.
    if (!ApplyDriveParams(params))
        return;
    View.SetActivePage("pcMain", "tsProp");
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::btCancelDrivePropClick()
{
    // Cancel always returns to the snapshot, including a characteristic measured since the page
    // was opened.
    RestoreDriveParams();
    View.SetActivePage("pcMain", "tsProp");
}
