/*
 * Maps a test type's specimen kind to its two-scheme field and first scheme code, then copies that
 * field into a combo box and back. Fill and Read both call SchemeOfKind, so combo index i always
 * stands for scheme code first + i. The record pointer must be the block of the kind the test type
 * maps to, because the field accessor casts it without checking.
 */
#include "results/specimen/Test_scheme_combo.h"

#include "foundation/Const.h"
#include "foundation/Control_state_store.h"
#include "results/specimen/Dim_sheet_table.h"
#include "results/specimen/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/specimen/Plastic_bending_specimen_str_params.h"

namespace {

// Test type 62 keeps its combo empty and disabled, and reading always writes scheme 1.
constexpr int kFixedSchemeTestType = 62;

// The scheme field of a kind that has two schemes, and the first scheme code.
SpecimenCodeField SchemeOfKind(int kind, int& first)
{
    // Kind 2 has codes 0 and 1, kind 5 has 2 and 3, kind 7 has 4 and 5, and kind 19 has 6 and 7;
    // any other kind gets -1 and a null field.
    first = kind == 2 ? 0 : kind == 5 ? 2 : kind == 7 ? 4 : kind == 19 ? 6 : -1;
    if (kind == 5 || kind == 7)
        return SpecimenDimSchemeField(kind);
    if (kind == 2)
        return [](void* r) -> int32_t& { return static_cast<PlasticBendingSpecimenStrParams*>(r)->TestScheme; };
    if (kind == 19)
        return [](void* r) -> int32_t& { return static_cast<MetalsCutOst1_90148SpecimenStrParams*>(r)->TestScheme; };
    return nullptr;
}

}  // namespace

void FillTestSchemeCombo(int testTypeId, ControlStateStore& controls, const std::string& combo, void* record)
{
    int first = -1;
    const SpecimenCodeField scheme = SchemeOfKind(TestTypeToSpecimenParamsKind(testTypeId), first);
    if (scheme && record && testTypeId != kFixedSchemeTestType) {
        controls.SetItems(combo, StringList{TestSchemeName(first), TestSchemeName(first + 1)});
        const int stored = scheme(record);
        // A stored code outside the pair shows no selection; for example, kind 5 with stored code
        // 3 selects index 1.
        controls.SetItemIndex(combo, stored == first || stored == first + 1 ? stored - first : -1);
        controls.SetEnabled(combo, true);
    } else {
        controls.SetItems(combo, StringList());
        controls.SetItemIndex(combo, -1);
        controls.SetEnabled(combo, false);
    }
}

void ReadTestSchemeCombo(int testTypeId, const ControlStateStore& controls, const std::string& combo, void* record)
{
    int first = -1;
    const SpecimenCodeField scheme = SchemeOfKind(TestTypeToSpecimenParamsKind(testTypeId), first);
    if (!scheme || !record)
        return;
    if (testTypeId == kFixedSchemeTestType) {
        scheme(record) = 1;
        return;
    }
    // A disabled combo leaves the stored code unchanged; an enabled combo with no selection writes
    // -1.
    if (controls.Enabled(combo)) {
        const int index = controls.ItemIndex(combo);
        scheme(record) = index >= 0 ? first + index : -1;
    }
}
