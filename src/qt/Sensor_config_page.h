#pragma once
#include <functional>

class ControlStoreBinder;
class QWidget;
class TFMainKestrovaleMorvane;

// The names, captions and handlers of one calibrated-sensor page (force, strain gauge).
struct SensorConfigPageParts {
    using Handler = void (TFMainKestrovaleMorvane::*)();
    const char* Page;
    const char* Save;
    const char* Cancel;
    const char* Zero;
    const char* ZeroCaption;
    const char* ZeroHint;
    const char* CodesGroup;
    const char* CodeEditPrefix;  // the three live code edits: prefix and 1..3
    const char* Hex;
    const char* SensorGroup;
    const char* SensorGroupCaption;
    const char* Combo;
    const char* Grid;
    const char* FixGroup;
    const char* FixLabel;
    const char* Fix;
    const char* CodeEdit;
    const char* ValueEdit;
    const char* ValueLabel;
    const char* AddPoint;
    const char* ChangePoint;
    const char* DeletePoint;
    const char* Chart;
    const char* Stiffness;  // nullptr: the page has none
    const char* SignText;
    const char* ListGroup;
    const char* ListGroupCaption;
    const char* List;
    const char* NameEdit;
    const char* NominalEdit;
    const char* NominalLabel;
    const char* AdcCombo;
    const char* PlusEdit;
    const char* PlusLabel;
    const char* MinusEdit;
    const char* MinusLabel;
    const char* AddSensor;
    const char* ChangeSensor;
    const char* DeleteSensor;
    const char* Avg;
    Handler OnSave;
    Handler OnCancel;
    Handler OnZero;
    Handler OnHex;
    Handler OnCombo;
    Handler OnGridCell;
    Handler OnFix;
    Handler OnAddPoint;
    Handler OnChangePoint;
    Handler OnDeletePoint;
    Handler OnList;
    Handler OnAddSensor;
    Handler OnChangeSensor;
    Handler OnDeleteSensor;
    Handler OnChart;
    Handler OnStiffness;  // with Stiffness only
    Handler OnAvg;
};

// A sensor page: the sensor list and editor, the active sensor's calibration table beside the
// point editor, the live ADC codes. Its controls mirror the logic's configuration page store
// through the binder; run: how the window runs a handler of the logic.
QWidget* BuildSensorConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                               const std::function<void(const std::function<void()>&)>& run,
                               const SensorConfigPageParts& parts);
