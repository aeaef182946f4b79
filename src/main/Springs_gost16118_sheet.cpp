/*
 * Maps one spring-test record onto named controls of the configuration store, for either the
 * compression sheet or the tension sheet. Name builds each control name by inserting the sheet's
 * prefix after the lowercase type letters. PreloadTarget and Stage choose which record fields the
 * single preload edit and the five stage edits currently stand for. ParamsToControls fills the
 * combos and shows the record, and ControlsToParams reads everything back. The change handlers
 * store the edits into the old mode's fields before switching, so each field keeps its own text.
 * Force edits convert their numbers when their unit combo changes.
 */
#include "main/Springs_gost16118_sheet.h"

#include <cctype>

#include "foundation/Trim_blanks.h"
#include "foundation/Units_of_measurement.h"

namespace {

// Left positions of the five stage edits; ShowStageCount places the unit label and combo just
// right of the last visible edit.
const int StageEditLeft[SpringsGost16118TestStrParamsBase::MaxStages] = {230, 316, 402, 488, 574};
const int StageEditWidth = 80;

// The item order must match UnitComboIndexToForceUnit.
StringList UnitItems() { return StringList{"Н", "кгс", "кг"}; }

}

SpringsGost16118Sheet::SpringsGost16118Sheet(ControlStateStore& controls, const CNumConverter& converter,
                                             bool compression, SpringsGost16118TestStrParamsBase& record, int& preload)
    : controls_(controls), converter_(converter), compression_(compression), record_(record), preload_(preload)
{
}

// Splits the part after its leading lowercase letters. For example, "edVal" on the tension sheet
// becomes "edSpringsTensionGost16118Val", and a part with no uppercase letter ends in "Gost16118".
std::string SpringsGost16118Sheet::Name(const char* part) const
{
    const std::string name(part);
    std::size_t kind = 0;
    while (kind < name.size() && std::islower(static_cast<unsigned char>(name[kind])))
        ++kind;
    const std::string prefix = compression_ ? "SpringsCompr" : "SpringsTension";
    return name.substr(0, kind) + prefix + "Gost16118" + name.substr(kind);
}

std::string SpringsGost16118Sheet::PreloadCombo() const
{
    // Each sheet has its own preload combo part, which Name then prefixes; compression gives
    // "cbSpringsComprGost16118SpringComprPreload".
    return Name(compression_ ? "cbSpringComprPreload" : "cbSpringTensionPreload");
}

int SpringsGost16118Sheet::UnitComboIndexToForceUnit(int index)
{
    // Combo items 0, 1 and 2 map to force units 0, 4 and 5, and the reverse function maps them
    // back; anything else gives -1.
    switch (index) {
    case 0: return 0;
    case 1: return 4;
    case 2: return 5;
    default: return -1;
    }
}

int SpringsGost16118Sheet::ForceUnitToUnitComboIndex(int unit)
{
    switch (unit) {
    case 0: return 0;
    case 4: return 1;
    case 5: return 2;
    default: return -1;
    }
}

SpringsGost16118Sheet::Target SpringsGost16118Sheet::PreloadTarget() const
{
    // Tension has no coil-contact preload: its codes run one below from the force on.
    const int mode = compression_ ? preload_ : (preload_ >= 1 ? preload_ + 1 : preload_);
    // On compression, index 1 (coil contact) gives None because it has no value to edit. On
    // tension, index 1 is the force, so it becomes mode 2, which is Force.
    switch (mode) {
    case 2: return Target::Force;
    case 3: return Target::Strain;
    case 4: return Target::Height;
    default: return Target::None;
    }
}

// load follows the order of cbSpringLoad (force, strain, height) and k counts stages from 0. Any
// other load gives nullptr, which callers test with k = 0.
FloatParam* SpringsGost16118Sheet::Stage(int load, int k)
{
    SpringsGost16118TestStrParamsBase& r = record_;
    FloatParam* forces[] = {&r.Force1, &r.Force2, &r.Force3, &r.Force4, &r.Force5};
    FloatParam* strains[] = {&r.Strain1, &r.Strain2, &r.Strain3, &r.Strain4, &r.Strain5};
    FloatParam* heights[] = {&r.Height1, &r.Height2, &r.Height3, &r.Height4, &r.Height5};
    switch (load) {
    case 0: return forces[k];
    case 1: return strains[k];
    case 2: return heights[k];
    default: return nullptr;
    }
}

// Only empty combos are filled, so showing the sheet again keeps items and selections. Compression
// alone inserts the coil-contact item at index 1, which shifts the later preload indexes by one
// between the sheets.
void SpringsGost16118Sheet::FillItems()
{
    const auto fill = [this](const std::string& combo, const StringList& items) {
        if (controls_.Get(combo).Items.Count() == 0)
            controls_.SetItems(combo, items);
    };
    StringList preloads{"Нет"};
    if (compression_)
        preloads.Add("До соприкосновения витков");
    for (const char* item : {"До усилия", "До деформации", "До высоты"})
        preloads.Add(item);
    fill(PreloadCombo(), preloads);
    fill(Name("cbPreloadValUnit"), UnitItems());
    fill(Name("cbValUnit"), UnitItems());
    fill(Name("cbSpringLoad"), StringList{"До усилия", "До деформации", "До высоты"});
    fill(Name("cbNumOfStages"), StringList{"1", "2", "3", "4", "5"});
    fill(Name("cbSpringHeightMeas"),
         StringList{"Измеряется по расстоянию между зажимами", "Вводится в параметрах образца"});
}

void SpringsGost16118Sheet::ParamsToControls()
{
    FillItems();
    // preload_ is stored as the preload combo's item index.
    controls_.SetItemIndex(PreloadCombo(), preload_);
    controls_.SetText(Name("edPreloadHoldTime"), record_.PreloadHoldTime.Text);
    controls_.SetItemIndex(Name("cbSpringLoad"), record_.SpringLoad);
    const std::string stages = Name("cbNumOfStages");
    const StringList& items = controls_.Get(stages).Items;
    // The stage count is kept as text, so the matching item is searched for; a text that matches
    // no item leaves no selection.
    int stageIndex = -1;
    for (int i = 0; i < items.Count(); ++i)
        if (items[i] == record_.NumOfStages.Text)
            stageIndex = i;
    controls_.SetItemIndex(stages, stageIndex);
    controls_.SetText(Name("edStageHoldTime"), record_.StageHoldTime.Text);
    controls_.SetItemIndex(Name("cbSpringHeightMeas"), record_.SpringHeightMeas);
    controls_.SetText(Name("edForceDev"), record_.ForceDev.Text);
    controls_.SetText(Name("cbForceHoldSpeed"), record_.ForceHoldSpeed.Text);
    // The value edits are shown after the combos are set, and ShowStageCount comes last, so it
    // positions the unit label and combo that ShowStageValues made visible.
    ShowPreloadValue();
    ShowStageValues();
    ShowStageCount();
}

void SpringsGost16118Sheet::ControlsToParams()
{
    preload_ = controls_.ItemIndex(PreloadCombo());
    record_.PreloadHoldTime.Text = controls_.Text(Name("edPreloadHoldTime"));
    record_.SpringLoad = controls_.ItemIndex(Name("cbSpringLoad"));
    record_.NumOfStages.Text = controls_.Text(Name("cbNumOfStages"));
    record_.StageHoldTime.Text = controls_.Text(Name("edStageHoldTime"));
    record_.SpringHeightMeas = controls_.ItemIndex(Name("cbSpringHeightMeas"));
    record_.ForceDev.Text = controls_.Text(Name("edForceDev"));
    record_.ForceHoldSpeed.Text = controls_.Text(Name("cbForceHoldSpeed"));
    StorePreloadValue();
    StoreStageValues();
}

void SpringsGost16118Sheet::StorePreloadValue()
{
    const std::string text = controls_.Text(Name("edPreloadVal"));
    // The edit's text goes to the field of the current target; None stores nothing, and only the
    // force also stores its unit.
    switch (PreloadTarget()) {
    case Target::Force:
        record_.PreloadForce.Text = text;
        record_.PreloadForceUnit = UnitComboIndexToForceUnit(controls_.ItemIndex(Name("cbPreloadValUnit")));
        break;
    case Target::Strain: record_.PreloadStrain.Text = text; break;
    case Target::Height: record_.PreloadHeight.Text = text; break;
    case Target::None: break;
    }
}

void SpringsGost16118Sheet::ShowPreloadValue()
{
    const std::string edit = Name("edPreloadVal");
    const std::string label = Name("lblPreloadValUnit");
    const std::string unit = Name("cbPreloadValUnit");
    const Target target = PreloadTarget();
    switch (target) {
    case Target::Force:
        controls_.SetText(edit, record_.PreloadForce.Text);
        controls_.SetCaption(label, "Н");
        controls_.SetItemIndex(unit, ForceUnitToUnitComboIndex(record_.PreloadForceUnit));
        break;
    case Target::Strain:
        controls_.SetText(edit, record_.PreloadStrain.Text);
        controls_.SetCaption(label, "мм");
        break;
    case Target::Height:
        controls_.SetText(edit, record_.PreloadHeight.Text);
        controls_.SetCaption(label, "мм");
        break;
    case Target::None: break;
    }
    // The unit combo takes the label's place: for force the combo is shown and the label hidden,
    // for strain and height the label "мм" is shown, and with None all three are hidden.
    controls_.SetLeft(unit, controls_.Get(label).Left);
    controls_.SetVisible(edit, target != Target::None);
    controls_.SetVisible(label, target == Target::Strain || target == Target::Height);
    controls_.SetVisible(unit, target == Target::Force);
}

void SpringsGost16118Sheet::StoreStageValues()
{
    const int load = record_.SpringLoad;
    // An unknown load stores nothing. Otherwise all five edits are stored, hidden ones included,
    // so their texts survive a change of stage count.
    if (!Stage(load, 0))
        return;
    for (int k = 0; k < SpringsGost16118TestStrParamsBase::MaxStages; ++k)
        Stage(load, k)->Text = controls_.Text(Name("edVal") + std::to_string(k + 1));
    // Only force values carry a unit; strain and height are always shown in mm.
    if (load == 0)
        record_.ForceUnit = UnitComboIndexToForceUnit(controls_.ItemIndex(Name("cbValUnit")));
}

void SpringsGost16118Sheet::ShowStageValues()
{
    const int load = record_.SpringLoad;
    const std::string label = Name("lblValUnit");
    const std::string unit = Name("cbValUnit");
    if (Stage(load, 0)) {
        for (int k = 0; k < SpringsGost16118TestStrParamsBase::MaxStages; ++k)
            controls_.SetText(Name("edVal") + std::to_string(k + 1), Stage(load, k)->Text);
        controls_.SetCaption(label, load == 0 ? "Н" : "мм");
        if (load == 0)
            controls_.SetItemIndex(unit, ForceUnitToUnitComboIndex(record_.ForceUnit));
    }
    // The combo is moved and the visibilities set even when the load is unknown, in which case the
    // label and the combo are both hidden.
    controls_.SetLeft(unit, controls_.Get(label).Left);
    controls_.SetVisible(label, load == 1 || load == 2);
    controls_.SetVisible(unit, load == 0);
}

void SpringsGost16118Sheet::ShowStageCount()
{
    // Edit 1 is never hidden, because the loop starts at the second edit. With the text "3", edits
    // 2 and 3 are shown and edits 4 and 5 hidden, so last = 2 and the unit goes to 402 + 80 + 6 =
    // 488. Unparsable text gives only the first edit, with the unit at 316.
    int n = 0;
    if (!TextToInt(record_.NumOfStages.Text, n))
        n = 0;
    int last = 0;
    for (int k = 1; k < SpringsGost16118TestStrParamsBase::MaxStages; ++k) {
        const bool shown = n >= k + 1;
        controls_.SetVisible(Name("edVal") + std::to_string(k + 1), shown);
        if (shown)
            last = k;
    }
    const int left = StageEditLeft[last] + StageEditWidth + 6;
    controls_.SetLeft(Name("lblValUnit"), left);
    controls_.SetLeft(Name("cbValUnit"), left);
}

void SpringsGost16118Sheet::PreloadChange()
{
    // The edit is stored under the old mode before the new index is read, so switching modes does
    // not write one mode's text into another mode's field.
    StorePreloadValue();
    preload_ = controls_.ItemIndex(PreloadCombo());
    ShowPreloadValue();
}

void SpringsGost16118Sheet::SpringLoadChange()
{
    // The old load's values are stored first; then the edits are refilled from the new load's
    // fields.
    StoreStageValues();
    record_.SpringLoad = controls_.ItemIndex(Name("cbSpringLoad"));
    ShowStageValues();
}

void SpringsGost16118Sheet::NumOfStagesChange()
{
    record_.NumOfStages.Text = controls_.Text(Name("cbNumOfStages"));
    ShowStageCount();
}

void SpringsGost16118Sheet::ConvertEdit(const std::string& edit, int from, int to)
{
    float value = 0;
    // Text that does not parse leaves the edit as it is. The number passes through float, so it
    // keeps float precision.
    if (!converter_.TextToFloat32(TrimText(controls_.Text(edit)), value))
        return;
    const float converted = static_cast<float>(ConvertForce(value, from, to));
    controls_.SetText(edit, converter_.FormatValue(converted, MakeNumFormat(3, 4, 6)));
}

void SpringsGost16118Sheet::PreloadValUnitChange()
{
    // The record still holds the previous unit, while the combo already shows the new one. When
    // either unit is invalid, for example on a first choice from no unit, the unit is only
    // recorded and the number is not converted.
    if (PreloadTarget() != Target::Force)
        return;
    const int old = record_.PreloadForceUnit;
    record_.PreloadForceUnit = UnitComboIndexToForceUnit(controls_.ItemIndex(Name("cbPreloadValUnit")));
    if (!IsForceUnitValid(old) || !IsForceUnitValid(record_.PreloadForceUnit) || old == record_.PreloadForceUnit)
        return;
    ConvertEdit(Name("edPreloadVal"), old, record_.PreloadForceUnit);
}

void SpringsGost16118Sheet::ValUnitChange()
{
    // Only force stages have units. All five edits are converted, the hidden ones too, so they
    // stay consistent with ForceUnit.
    if (record_.SpringLoad != 0)
        return;
    const int old = record_.ForceUnit;
    record_.ForceUnit = UnitComboIndexToForceUnit(controls_.ItemIndex(Name("cbValUnit")));
    if (!IsForceUnitValid(old) || !IsForceUnitValid(record_.ForceUnit) || old == record_.ForceUnit)
        return;
    for (int k = 1; k <= SpringsGost16118TestStrParamsBase::MaxStages; ++k)
        ConvertEdit(Name("edVal") + std::to_string(k), old, record_.ForceUnit);
}

std::string SpringsGost16118Sheet::ControlOfCode(int code) const
{
    // Tension codes are the compression codes less one from the force preload on.
    const int c = compression_ || code < 2 ? code : code + 1;
    if (c == 1 || c == 2)
        return PreloadCombo();
    if (c >= 3 && c <= 5)
        return Name("edPreloadVal");
    if (c >= 10 && c <= 24)
        return Name("edVal") + std::to_string((c - 10) % 5 + 1);
    // The unit combos may be hidden by the current mode; a hidden combo gives "" so no focus is
    // put on it.
    const auto visible = [this](const std::string& control) {
        return controls_.Visible(control) ? control : std::string();
    };
    switch (c) {
    case 6: return Name("edPreloadHoldTime");
    case 7: return Name("cbSpringLoad");
    case 8: return Name("cbNumOfStages");
    case 9: return Name("edStageHoldTime");
    case 25: return Name("edForceDev");
    case 26: return Name("cbForceHoldSpeed");
    case 27: return Name("cbSpringHeightMeas");
    case 28: return visible(Name("cbPreloadValUnit"));
    case 29: return visible(Name("cbValUnit"));
    default: return std::string();
    }
}
