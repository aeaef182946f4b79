#pragma once
#include <string>

#include "drive/procedures/Springs_gost16118_test_str_params_base.h"
#include "foundation/Control_state_store.h"
#include "foundation/Num_converter.h"

// One spring test sheet of the main window (compression or its tension twin) over its record:
// one preload edit and five stage edits show the fields of the chosen modes, each field keeping its
// own text; the force units convert the typed numbers. The two sheets differ by their control
// names, by the preload codes (tension has no coil-contact preload) and by the validation codes.
class SpringsGost16118Sheet {
public:
    // preload is the record's own preload mode field.
    SpringsGost16118Sheet(ControlStateStore& controls, const CNumConverter& converter, bool compression,
                          SpringsGost16118TestStrParamsBase& record, int& preload);

    void ParamsToControls();
    void ControlsToParams();
    void StorePreloadValue();
    void ShowPreloadValue();
    void StoreStageValues();
    void ShowStageValues();
    void ShowStageCount();

    void PreloadChange();
    void SpringLoadChange();
    void NumOfStagesChange();
    void PreloadValUnitChange();
    void ValUnitChange();

    // The control a validation code points at ("" when it points at none visible).
    std::string ControlOfCode(int code) const;

    // A control name of this sheet: "cbSpringLoad" becomes "cbSpringsComprGost16118SpringLoad".
    std::string Name(const char* part) const;
    std::string PreloadCombo() const;

    // The unit combo's items: "Н", "кгс", "кг" stand for the force units 0, 4 and 5.
    static int UnitComboIndexToForceUnit(int index);
    static int ForceUnitToUnitComboIndex(int unit);

private:
    enum class Target { None, Force, Strain, Height };
    Target PreloadTarget() const;
    FloatParam* Stage(int load, int k);
    // A force edit's number from one unit into another, written back with 4 significant digits.
    void ConvertEdit(const std::string& edit, int from, int to);
    void FillItems();

    ControlStateStore& controls_;
    const CNumConverter& converter_;
    bool compression_;
    SpringsGost16118TestStrParamsBase& record_;
    int& preload_;
};
