/*
 * Builds the strain-gauge sensors page by filling one table of object names, captions and member
 * handlers, then passing it to the shared sensor page builder together with the logic, binder and
 * run wrapper. That builder does all of the layout and wiring, so this page differs from its
 * sibling pages only in the table. The table is aggregate-initialized by position, so each entry
 * must stay in the order of SensorConfigPageParts' fields. A name shifted by one slot would land
 * on the wrong widget or caption. Two entries are nullptr: one among the strings and one among the
 * handlers.
 */
#include "qt/Tenso_strain_config_page.h"

#include "main/Main_form.h"
#include "qt/Sensor_config_page.h"

QWidget* BuildTensoStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                    const std::function<void(const std::function<void()>&)>& run)
{
    using F = TFMainKestrovaleMorvane;
    // A function-local static is built once, on the first call, and every later call reuses it.
    // C++ makes that first initialization thread-safe. The entries hold only string literals and
    // member pointers, so the table needs no cleanup.
    static const SensorConfigPageParts parts = {
        "tsTensoStrainConfig", "btSaveTensoStrainConfig", "btCancelTensoStrainConfig", "btZeroTensoStrainConfig",
        " l=0", "Нуль деформации", "gbTensoStrainAdcCode", "edTensoStrainAdcCode", "cbHexTensoStrainAdcCode",
        "gbTensoStrainSensorConfig", "Тарировка датчика деформации", "cbConfigTensoStrainSensor",
        "sgTensoStrainPoints", "gbFixTensoStrainPoint", "lblFixTensoStrainAdcCode", "btFixTensoStrainPoint",
        "edPointTensoStrainAdcCode", "edPointTensoStrain", "Деформ., мм", "btAddTensoStrainPoint",
        "btChangeTensoStrainPoint", "btDeleteTensoStrainPoint", "btShowTensoStrainChar", nullptr,
        "Знак деформации: растяжение - ПЛЮС, \rсжатие - МИНУС", "gbTensoStrainSensorListConfig",
        "Датчики деформации", "lbTensoStrainSensorList", "edTensoStrainSensorName",
        "edTensoStrainSensorNominalValue", "Ном. деформ., мм:", "cbTensoStrainSensorAdc",
        "edTensoStrainSensorOverloadPlus", "Перегрузка +, мм:", "edTensoStrainSensorOverloadMinus",
        "Перегрузка -, мм:", "btAddTensoStrainSensor", "btChangeTensoStrainSensor", "btDeleteTensoStrainSensor",
        "btTensoStrainSensorAvg",
        &F::btSaveTensoStrainConfigClick, &F::btCancelTensoStrainConfigClick, &F::btZeroTensoStrainConfigClick,
        &F::cbHexTensoStrainAdcCodeClick, &F::cbConfigTensoStrainSensorChange, &F::sgTensoStrainPointsSelectCell,
        &F::btFixTensoStrainPointClick, &F::btAddTensoStrainPointClick, &F::btChangeTensoStrainPointClick,
        &F::btDeleteTensoStrainPointClick, &F::lbTensoStrainSensorListClick, &F::btAddTensoStrainSensorClick,
        &F::btChangeTensoStrainSensorClick, &F::btDeleteTensoStrainSensorClick, &F::btShowTensoStrainCharClick,
        nullptr, &F::btTensoStrainSensorAvgClick,
    };
    // The shared builder receives the same logic, binder and run that were passed in, plus this
    // page's table.
    return BuildSensorConfigPage(logic, binder, run, parts);
}
