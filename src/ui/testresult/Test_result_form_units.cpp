/*
 * Applies a units choice to this window, to the main window through mainForm and, when allowed, to
 * the visible series window, then recalculates the results.
 */
#include "foundation/Const.h"
#include "main/Main_form_interface.h"
#include "main/Param_page_dialogs.h"
#include "ui/testresult/Test_result_form.h"

// "Единицы измерения...": the window, the main window and a visible series window take the units.

void TFTestResult::miUnitsClick()
{
    // The dialog edits a copy, so a cancel, or no dialogs at all, leaves units unchanged. Only the
    // force and strength units are taken.
    UnitsConfig chosen = units;
    if (Dialogs == nullptr || !Dialogs->EditUnits(chosen))
        return;
    units.ForceUnit = chosen.ForceUnit;
    units.StrengthUnit = chosen.StrengthUnit;
    resultUnits.ApplyUnits(units);
    if (mainForm != nullptr)
        mainForm->SetUnitsOfMeasurement(units);
    miCalcTestResultClick();
    if (!BuildHasSeriesFiles())
        return;
    const std::string seriesFile = GetSeriesFileName();
    // The series window reloads only when it is visible and may be replaced.
    if (!seriesWindow->IsVisible() || !SeriesWindowMayReplace())
        return;
    HandOverFoldersToSeriesWindow();
    HandOverUnitsToSeriesWindow();
    seriesWindow->ReloadIfOpen(seriesFile, dataFileName);
}
