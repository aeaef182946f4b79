/*
 * Builds the force sensors page with the shared sensor page builder. It passes one table of object
 * names, captions and logic handlers, and all layout and binding come from BuildSensorConfigPage.
 */
#include "qt/Force_config_page.h"

#include "main/Main_form.h"
#include "qt/Sensor_config_page.h"

QWidget* BuildForceConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                              const std::function<void(const std::function<void()>&)>& run)
{
    using F = TFMainKestrovaleMorvane;
    // Initialised once, on the first call. Entries fill SensorConfigPageParts by position, so
    // their order must match its members. A string one slot off becomes a wrong name or caption.
    static const SensorConfigPageParts parts = {
        "tsForceConfig", "btSaveForceConfig", "btCancelForceConfig", "btZeroForceConfig", "P=0",
        "Нуль силоизмерителя", "gbForceAdcCode", "edForceAdcCode", "cbHexForceAdcCode", "gbForceSensorConfig",
        "Тарировка датчика силы", "cbConfigForceSensor", "sgForcePoints", "gbFixForcePoint", "lblFixForceAdcCode",
        "btFixForcePoint", "edPointForceAdcCode", "edPointForce", "Сила, H:", "btAddForcePoint", "btChangeForcePoint",
        "btDeleteForcePoint", "btShowForceChar", "btForceSensorStiffness",
        "Знак силы: растяжение - ПЛЮС, сжатие - МИНУС", "gbForceSensorListConfig", "Датчики силы",
        "lbForceSensorList", "edForceSensorName", "edForceSensorNominalValue", "Ном. сила, H:", "cbForceSensorAdc",
        "edForceSensorOverloadPlus", "Перегрузка +, Н:", "edForceSensorOverloadMinus", "Перегрузка -, Н:",
        "btAddForceSensor", "btChangeForceSensor", "btDeleteForceSensor", "btForceSensorAvg",
        &F::btSaveForceConfigClick, &F::btCancelForceConfigClick, &F::btZeroForceConfigClick,
        &F::cbHexForceAdcCodeClick, &F::cbConfigForceSensorChange, &F::sgForcePointsSelectCell,
        &F::btFixForcePointClick, &F::btAddForcePointClick, &F::btChangeForcePointClick, &F::btDeleteForcePointClick,
        &F::lbForceSensorListClick, &F::btAddForceSensorClick, &F::btChangeForceSensorClick,
        &F::btDeleteForceSensorClick, &F::btShowForceCharClick, &F::btForceSensorStiffnessClick,
        &F::btForceSensorAvgClick,
    };
    // The binder and run pass through unchanged, so the force page is bound and dispatched like
    // every other sensor page.
    return BuildSensorConfigPage(logic, binder, run, parts);
}
