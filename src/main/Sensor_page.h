/*
 * Edits a list of calibrated ADC sensors, and the calibration points of its active sensor, through
 * named controls of the main window's configuration store. SensorPageDescr supplies one page's
 * control names and error texts, so the same template serves pages of different sensor types.
 * SensorPage reads the editors through ReadPoint and ReadSensor, changes the SensorListT in place
 * and redraws the list box, combo, editor and grid. The state it shares is the caller's modified
 * flag and the form's ChangedFlags entry for the page; the caller also supplies the grid decimals
 * and the routine that makes a sensor active.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_config.h"
#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"

// The control names and texts of one page of calibrated ADC sensors (force, strain gauge).
struct SensorPageDescr {
    // Control names: the calibration grid, the point editor's code and value edits, the list box
    // of all sensors, the combo choosing the active sensor, the ADC number combo and the sensor
    // editor's edits.
    const char* Grid;
    const char* CodeEdit;
    const char* ValueEdit;
    const char* List;
    const char* Combo;
    const char* AdcCombo;
    const char* NameEdit;
    const char* NominalEdit;
    const char* PlusEdit;
    const char* MinusEdit;
    // ValueTitle heads the grid's value column. Each error text is shown when its edit does not
    // parse, or, for the overloads, when the value has the wrong sign.
    const char* ValueTitle;
    const char* ValueError;
    const char* NominalError;
    const char* PlusError;
    const char* MinusError;
    // Digits of the overload fields in general format.
    int OverloadDigits;
    // The page's entry in form_.ChangedFlags, raised by point edits, sensor changes and averaging
    // edits.
    ChangedArea Changed;
};

// What the force and strain-gauge pages share: the sensor list and editor, the calibration grid
// of the active sensor and the point editor, on the working list itself. Every edit raises the
// page's modified flag; edits of the active sensor also its changed flag, so that the work
// thread converts with the edited table at the next tick.
template <class T>
class SensorPage {
public:
    // decimals: the grid's decimals, asked at each showing since a new active sensor may change
    // the value range they follow. selectActive: makes the sensor at an index active, with what
    // follows from it (the value range of the display, the changed flag).
    SensorPage(TFMainKestrovaleMorvane& form, SensorListT<T>& sensors, bool& modified, const SensorPageDescr& names,
               std::function<int()> decimals, std::function<void(int)> selectActive)
        : form_(form), controls_(form.ConfigControls), sensors_(sensors), modified_(modified), names_(names),
          decimals_(std::move(decimals)), selectActive_(std::move(selectActive))
    {
    }

    // Redraws the whole page. The list box selects the active sensor, and the editor shows that
    // sensor or is cleared when there is none. The grid and the point editor are then drawn from
    // the grid's current row.
    void Show()
    {
        ShowNames(sensors_.GetActiveIndex());
        // The ADC combo is refilled before SensorToEdits sets its index, so the index refers to
        // the current items.
        form_.FillAdcNumCombo(names_.AdcCombo);
        SensorToEdits(sensors_.GetActiveSensor());
        ShowGrid();
        RowToEdits();
    }

    // The calibration grid of a sensor (the active one unless told).
    void ShowGrid() { ShowGrid(sensors_.GetActiveSensor()); }
    void ShowGrid(const T* sensor)
    {
        // decimals_ is called on every redraw, so a grid drawn after a change of active sensor
        // follows the new value range.
        form_.ShowSensorPointsGrid(names_.Grid, sensor, "Код АЦП", names_.ValueTitle, 6, decimals_());
    }

    // Copies the code and value of the grid's current row into the point editor.
    void RowToEdits() { form_.GridRowToEdits(names_.Grid, names_.CodeEdit, names_.ValueEdit); }

    void SensorToEdits(const T* sensor)
    {
        // A null sensor, from an empty list or a selected name that was not found, blanks the four
        // edits and unselects the ADC combo.
        if (!sensor) {
            for (const char* edit : {names_.NameEdit, names_.NominalEdit, names_.PlusEdit, names_.MinusEdit})
                controls_.SetText(edit, "");
            controls_.SetItemIndex(names_.AdcCombo, -1);
            return;
        }
        controls_.SetText(names_.NameEdit, sensor->Name);
        controls_.SetText(names_.NominalEdit, sensor->NominalValueToText());
        // An ADC number that form_.Corvel does not report as a channel is shown as no selection
        // rather than as a wrong item.
        controls_.SetItemIndex(names_.AdcCombo, form_.Corvel.HasAdcChannel(sensor->AdcNum) ? sensor->AdcNum : -1);
        controls_.SetText(names_.PlusEdit, form_.NumConverter.FloatToTextWith(sensor->OverloadPlus, 6, names_.OverloadDigits));
        controls_.SetText(names_.MinusEdit,
                          form_.NumConverter.FloatToTextWith(sensor->OverloadMinus, 6, names_.OverloadDigits));
    }

    // Shows the sensor selected in the list box, which may differ from the active one; an empty
    // selection gives the blank editor.
    void ShowSelected() { SensorToEdits(sensors_.FindByName(SelectedName())); }

    void ActiveChange()
    {
        const int index = controls_.ItemIndex(names_.Combo);
        // Choosing the sensor that is already active returns at once, so selectActive_ is not
        // called and the grid is not rebuilt.
        if (index == sensors_.GetActiveIndex())
            return;
        selectActive_(index);
        ShowGrid();
        RowToEdits();
    }

    void AddPoint()
    {
        int32_t code = 0;
        long double value = 0;
        // ReadPoint has already shown its error and moved the focus.
        if (!ReadPoint(code, value))
            return;
        T* sensor = sensors_.GetActiveSensor();
        if (!sensor) {
            ShowErrorBox(form_.BoxOwner, "Не удалось добавить новую точку в список");
            return;
        }
        // ADC codes identify points within a table, so a second point with the same code is
        // refused.
        if (sensor->FindPoint(code)) {
            Refuse("Точка с таким кодом АЦП уже существует", names_.CodeEdit);
            return;
        }
        // The configuration file reads back at most 100 points: more are refused here.
        if (sensor->IsTableFull()) {
            ShowErrorBox(form_.BoxOwner, "Количество точек не может превышать 100.");
            return;
        }
        if (!sensor->AddPoint(code, value)) {
            ShowErrorBox(form_.BoxOwner, "Не удалось добавить новую точку в список");
            return;
        }
        PointEdited(*sensor, code);
    }

    void ChangePoint()
    {
        int32_t code = 0;
        long double value = 0;
        if (!ReadPoint(code, value))
            return;
        T* sensor = sensors_.GetActiveSensor();
        // The point being changed is found by the code in column 0 of the grid's current row; a
        // row below 1 counts as no point chosen.
        const int row = form_.GridRow(names_.Grid);
        int oldCode = 0;
        if (!sensor || row < 1 || !TextToInt(form_.GridCell(names_.Grid, 0, row), oldCode) ||
            !sensor->FindPoint(oldCode)) {
            ShowErrorBox(form_.BoxOwner, "Не удалось изменить точку в списке");
            return;
        }
        // Keeping the old code is allowed; moving the point onto another existing code is refused.
        if (code != oldCode && sensor->FindPoint(code)) {
            Refuse("Точка с таким кодом АЦП уже существует", names_.CodeEdit);
            return;
        }
        // The point is removed before it is added again, so the point count never grows here and
        // the table-full check is not needed.
        sensor->RemovePoint(oldCode);
        sensor->AddPoint(code, value);
        PointEdited(*sensor, code);
    }

    // Does nothing, with no message, when there is no active sensor, no row is chosen or the row's
    // code does not parse; no confirmation is asked.
    void DeletePoint()
    {
        T* sensor = sensors_.GetActiveSensor();
        const int row = form_.GridRow(names_.Grid);
        int code = 0;
        if (!sensor || row < 1 || !TextToInt(form_.GridCell(names_.Grid, 0, row), code))
            return;
        sensor->RemovePoint(code);
        ShowGrid();
        RowToEdits();
        form_.ChangedFlags[names_.Changed] = true;
        modified_ = true;
    }

    // Writes the given texts into the point editor only; the table is left unchanged.
    void Fix(const std::string& code, const std::string& value)
    {
        controls_.SetText(names_.CodeEdit, code);
        controls_.SetText(names_.ValueEdit, value);
    }

    void AddSensor()
    {
        // The active sensor's name is taken before Insert, because inserting may shift indexes;
        // SelectByName then restores the active sensor by its name.
        const std::string activeName = ActiveName();
        Fields fields;
        if (!ReadSensor(fields))
            return;
        if (sensors_.FindByName(fields.Name)) {
            Refuse("Датчик с таким именем уже существует", names_.NameEdit);
            return;
        }
        // The configuration file reads back at most 100 sensors: more are refused here.
        if (sensors_.IsFull()) {
            ShowErrorBox(form_.BoxOwner, "Количество датчиков не может превышать 100.");
            return;
        }
        if (!sensors_.Insert(T(fields.Name, fields.Nominal, fields.AdcNum, fields.OverloadPlus, fields.OverloadMinus))) {
            ShowErrorBox(form_.BoxOwner, "Не удалось добавить новый датчик в список");
            return;
        }
        // The first sensor of an empty list is not made active: the remembered name is empty.
        sensors_.SelectByName(activeName);
        // The list box selects the new sensor, while the combo keeps showing the active one.
        ShowNames(sensors_.IndexOfName(fields.Name));
        ShowSelected();
        modified_ = true;
    }

    void ChangeSensor()
    {
        // Changes the sensor selected in the list box, not necessarily the active one; without a
        // selection nothing happens.
        const std::string oldName = SelectedName();
        if (oldName.empty())
            return;
        const std::string activeName = ActiveName();
        Fields fields;
        if (!ReadSensor(fields))
            return;
        T* sensor = sensors_.FindByName(oldName);
        if (!sensor)
            return;
        // With the name unchanged, the sensor is edited in place and keeps its points and
        // averaging parameters.
        if (fields.Name == oldName) {
            Assign(*sensor, fields);
        } else if (sensors_.FindByName(fields.Name)) {
            // The edit is given the trimmed name before the focus returns to it.
            controls_.SetText(names_.NameEdit, fields.Name);
            Refuse("Датчик с таким именем уже существует", names_.NameEdit);
            return;
        } else {
            // A rename copies the sensor with its points, removes the old entry and inserts the
            // copy under the new name. A sensor that was active stays active under its new name.
            T renamed = *sensor;
            renamed.Name = fields.Name;
            Assign(renamed, fields);
            sensors_.RemoveByName(oldName);
            sensors_.Insert(renamed);
            sensors_.SelectByName(oldName == activeName ? fields.Name : activeName);
            ShowNames(sensors_.IndexOfName(fields.Name));
            ShowSelected();
        }
        // selectActive_ runs even when the active index has not changed, so whatever depends on
        // the active sensor follows the edited values.
        selectActive_(sensors_.GetActiveIndex());
        form_.ChangedFlags[names_.Changed] = true;
        modified_ = true;
    }

    // The calibration chart of the page's active sensor, the table the page shows.
    void ShowChart(int kind)
    {
        // Without form_.Dialogs or an active sensor, no chart is shown.
        if (T* sensor = sensors_.GetActiveSensor(); sensor && form_.Dialogs)
            form_.Dialogs->ShowSensorChart(*sensor, kind);
    }

    // The averaging dialog for the sensor selected in the list box, which need not be the active one.
    void Averaging(const char* unit)
    {
        T* sensor = sensors_.FindByName(SelectedName());
        if (!sensor || !form_.Dialogs)
            return;
        // The dialog edits a copy, so cancelling it leaves the sensor's parameters and both flags
        // unchanged.
        SensorPointAvgParams params = sensor->AvgParams;
        if (!form_.Dialogs->EditSensorAveraging(params, sensor->Name, sensor->NominalValueToText() + unit))
            return;
        sensor->AvgParams = params;
        form_.ChangedFlags[names_.Changed] = true;
        modified_ = true;
    }

    void DeleteSensor()
    {
        const std::string name = SelectedName();
        if (name.empty())
            return;
        const std::string activeName = ActiveName();
        // The active sensor cannot be deleted, so a deletion never leaves the page without its
        // active sensor.
        if (name == activeName) {
            ShowErrorBox(form_.BoxOwner, "Нельзя удалить активный датчик.");
            return;
        }
        if (!AskWarningYesNo(form_.BoxOwner, "Вы действительно хотите удалить выбранный датчик?"))
            return;
        sensors_.RemoveByName(name);
        // Removing a sensor shifts the indexes, so the active sensor is found again by its name
        // before the page is redrawn.
        sensors_.SelectByName(activeName);
        Show();
        modified_ = true;
    }

private:
    struct Fields {
        std::string Name;
        long double Nominal = 0;
        int AdcNum = -1;
        long double OverloadPlus = 0;
        long double OverloadMinus = 0;
    };

    std::string ActiveName() const
    {
        const T* active = sensors_.GetActiveSensor();
        // An empty name when there is no active sensor; SelectByName is then given an empty name.
        return active ? active->Name : std::string();
    }

    // The name selected in the list box; empty without a selection.
    std::string SelectedName() const
    {
        const int index = controls_.ItemIndex(names_.List);
        const StringList& items = controls_.Get(names_.List).Items;
        // An index of -1, meaning no selection, or one outside the items gives an empty name
        // rather than a bad access.
        return index >= 0 && index < items.Count() ? items[index] : std::string();
    }

    // The list box and the combo refilled; the list box selects an index, the combo the active one.
    void ShowNames(int listIndex)
    {
        StringList names;
        sensors_.NamesToStrings(&names, true);
        controls_.SetItems(names_.List, names);
        controls_.SetItems(names_.Combo, names);
        controls_.SetItemIndex(names_.List, listIndex);
        // The combo always shows the active sensor, whatever index the list box is given.
        controls_.SetItemIndex(names_.Combo, sensors_.GetActiveIndex());
    }

    // Shows the error and then puts the focus on the control to be corrected.
    void Refuse(const char* text, const char* control)
    {
        ShowErrorBox(form_.BoxOwner, text);
        controls_.SetFocus(control);
    }

    bool ReadPoint(int32_t& code, long double& value)
    {
        int parsed = 0;
        if (!TextToInt(controls_.Text(names_.CodeEdit), parsed)) {
            Refuse("Значение кода АЦП задано неверно", names_.CodeEdit);
            return false;
        }
        // Codes are accepted from 0 up to the configuration's maximum code. With a maximum of
        // 1000, both -5 and 1001 are refused, and the message states the range.
        const int maxCode = TestConfig::AdcMaxCode(0);
        if (parsed < 0 || parsed > maxCode) {
            ShowErrorBoxW(form_.BoxOwner, "Значение кода АЦП задано неверно.\r\nКод АЦП должен быть от 0 до " +
                                              std::to_string(maxCode) + ".");
            controls_.SetFocus(names_.CodeEdit);
            return false;
        }
        code = parsed;
        // Any value that CNumConverter parses is accepted; the value has no range check.
        if (!form_.NumConverter.TextToFloat(controls_.Text(names_.ValueEdit), value)) {
            Refuse(names_.ValueError, names_.ValueEdit);
            return false;
        }
        return true;
    }

    // The grid is rebuilt first, so the row holding the new code can be selected and copied back
    // into the editor.
    void PointEdited(const T& sensor, int32_t code)
    {
        ShowGrid();
        form_.SelectGridRowOfCode(names_.Grid, &sensor, code);
        RowToEdits();
        form_.ChangedFlags[names_.Changed] = true;
        modified_ = true;
    }

    bool ReadSensor(Fields& fields)
    {
        // The name is trimmed, so a name of blanks only counts as empty, and padded names compare
        // with existing ones without their blanks.
        fields.Name = TrimText(controls_.Text(names_.NameEdit));
        if (fields.Name.empty()) {
            Refuse("Имя датчика не задано", names_.NameEdit);
            return false;
        }
        if (!form_.NumConverter.TextToFloat(controls_.Text(names_.NominalEdit), fields.Nominal)) {
            Refuse(names_.NominalError, names_.NominalEdit);
            return false;
        }
        // The ADC number is the combo's item index. With no selection it is -1, which
        // HasAdcChannel judges like any other number.
        fields.AdcNum = controls_.ItemIndex(names_.AdcCombo);
        if (!form_.Corvel.HasAdcChannel(fields.AdcNum)) {
            Refuse("Номер АЦП датчика задан неверно", names_.AdcCombo);
            return false;
        }
        // OverloadPlus must be at least 0 and OverloadMinus at most 0; a zero passes both checks.
        if (!form_.NumConverter.TextToFloat(controls_.Text(names_.PlusEdit), fields.OverloadPlus) ||
            fields.OverloadPlus < 0) {
            Refuse(names_.PlusError, names_.PlusEdit);
            return false;
        }
        if (!form_.NumConverter.TextToFloat(controls_.Text(names_.MinusEdit), fields.OverloadMinus) ||
            fields.OverloadMinus > 0) {
            Refuse(names_.MinusError, names_.MinusEdit);
            return false;
        }
        return true;
    }

    // Name is left alone, because renaming goes through ChangeSensor's copy; points and averaging
    // parameters are not touched.
    static void Assign(T& sensor, const Fields& fields)
    {
        sensor.SetNominalValue(fields.Nominal);
        sensor.AdcNum = fields.AdcNum;
        sensor.OverloadPlus = fields.OverloadPlus;
        sensor.OverloadMinus = fields.OverloadMinus;
    }

    TFMainKestrovaleMorvane& form_;
    // References to the caller's objects: the list, the modified flag and the descriptor must
    // outlive the page.
    ControlStateStore& controls_;
    SensorListT<T>& sensors_;
    bool& modified_;
    const SensorPageDescr& names_;
    std::function<int()> decimals_;
    std::function<void(int)> selectActive_;
};
