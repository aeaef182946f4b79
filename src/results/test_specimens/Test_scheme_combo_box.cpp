/*
 * Maps the two test schemes of a specimen kind onto combo items 0 and 1, and moves the choice
 * between the combo and the scheme field of a specimen block. Each public entry turns the test
 * type into its specimen kind, finds the block in the user test type's parameters or in a test's
 * all-kinds snapshot, and hands it to Fill or Store. SchemeOfKind reaches the scheme field inside
 * that untyped block by casting, so the block passed must be the one of that same kind.
 */
#include "results/test_specimens/Test_scheme_combo_box.h"

#include "foundation/Const.h"
#include "foundation/Control_state_store.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "results/test_specimens/Edited_specimen_params.h"
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Record_of_specimen_kind.h"

namespace {

// The test type whose combo stays disabled and whose stored scheme is always forced to
// kFixedScheme.
constexpr int kFixedSchemeTestType = 62;
constexpr int kFixedScheme = 1;

// The first of the kind's two schemes; -1 for a kind without a scheme choice.
int FirstScheme(int kind)
{
    // Example: kind 7 starts at 4, so its items stand for schemes 4 and 5; kind 3 gives -1.
    return kind == 2 ? 0 : kind == 5 ? 2 : kind == 7 ? 4 : kind == 19 ? 6 : -1;
}

SpecimenCodeField SchemeOfKind(int kind)
{
    // Kinds 5 and 7 keep their scheme in the field SpecimenDimSchemeField returns; kinds 2 and 19
    // keep it in TestScheme, reached by casting the block to its class.
    if (kind == 5 || kind == 7)
        return SpecimenDimSchemeField(kind);
    if (kind == 2)
        return [](void* r) -> int32_t& { return static_cast<PlasticBendingSpecimenStrParams*>(r)->TestScheme; };
    if (kind == 19)
        return [](void* r) -> int32_t& { return static_cast<MetalsCutOst1_90148SpecimenStrParams*>(r)->TestScheme; };
    // Null for every other kind; Store tests for it before calling the accessor.
    return nullptr;
}

void* SnapshotBlock(AllSpecimenParams& params, int kind)
{
    // Only the four kinds with a scheme choice are fetched; any other kind gives null, which Fill
    // and Store both handle.
    switch (kind) {
    case 2: return &params.Block<2>();
    case 5: return &params.Block<5>();
    case 7: return &params.Block<7>();
    case 19: return &params.Block<19>();
    default: return nullptr;
    }
}

}  // namespace

int TestSchemeComboBox::ItemToScheme(int specimenKind, int item)
{
    const int first = FirstScheme(specimenKind);
    // Example: kind 19 with item 1 gives 7; item 2, or kind 0 with any item, gives -1.
    return first >= 0 && (item == 0 || item == 1) ? first + item : -1;
}

int TestSchemeComboBox::SchemeToItem(int specimenKind, int scheme)
{
    const int first = FirstScheme(specimenKind);
    // Example: kind 5 with scheme 3 gives item 1; scheme 4 belongs to kind 7, so kind 5 answers -1
    // for it.
    return first >= 0 && (scheme == first || scheme == first + 1) ? scheme - first : -1;
}

void TestSchemeComboBox::Fill(int testTypeId, ControlStateStore& controls, const std::string& combo, void* record)
{
    const int kind = TestTypeToSpecimenParamsKind(testTypeId);
    const int first = FirstScheme(kind);
    // Test type 62 is disabled even when its kind has two schemes.
    if (first < 0 || testTypeId == kFixedSchemeTestType) {
        // The selection is cleared before disabling, so the disabled combo shows no stale choice.
        controls.SetItemIndex(combo, -1);
        controls.SetEnabled(combo, false);
        return;
    }
    // Items are replaced on every call and before the index is set, so the index always points
    // into this kind's two names.
    controls.SetItems(combo, StringList{TestSchemeName(first), TestSchemeName(first + 1)});
    // Reached only for kinds 2, 5, 7 and 19, where SchemeOfKind is non-null; a stored scheme
    // outside the kind's pair leaves no item selected.
    controls.SetItemIndex(combo, record != nullptr ? SchemeToItem(kind, SchemeOfKind(kind)(record)) : -1);
    controls.SetEnabled(combo, true);
}

void TestSchemeComboBox::Store(int testTypeId, const ControlStateStore& controls, const std::string& combo,
                               void* record)
{
    const int kind = TestTypeToSpecimenParamsKind(testTypeId);
    const SpecimenCodeField scheme = SchemeOfKind(kind);
    // Nothing is written for kinds without a scheme field or when no block was found.
    if (!scheme || record == nullptr)
        return;
    // Any item other than 0 or 1 stores -1; test type 62 stores 1 whatever the combo shows.
    scheme(record) = testTypeId == kFixedSchemeTestType ? kFixedScheme : ItemToScheme(kind, controls.ItemIndex(combo));
}

void TestSchemeComboBox::FillFromParams(int testTypeId, ControlStateStore& controls, const std::string& combo,
                                        SpecimenParams& params, UserTestTypeList* list)
{
    // Main-window path: the block comes from SpecimenRecordOfKind for these parameters and this
    // list.
    Fill(testTypeId, controls, combo, SpecimenRecordOfKind(params, list, TestTypeToSpecimenParamsKind(testTypeId)));
}

void TestSchemeComboBox::FillFromAll(int testTypeId, ControlStateStore& controls, const std::string& combo,
                                     AllSpecimenParams& params)
{
    // Result-window path: the block is taken from the test's snapshot of all kinds.
    Fill(testTypeId, controls, combo, SnapshotBlock(params, TestTypeToSpecimenParamsKind(testTypeId)));
}

void TestSchemeComboBox::StoreToParams(int testTypeId, const ControlStateStore& controls, const std::string& combo,
                                       SpecimenParams& params, UserTestTypeList* list)
{
    Store(testTypeId, controls, combo, SpecimenRecordOfKind(params, list, TestTypeToSpecimenParamsKind(testTypeId)));
}

void TestSchemeComboBox::StoreToAll(int testTypeId, const ControlStateStore& controls, const std::string& combo,
                                    AllSpecimenParams& params)
{
    Store(testTypeId, controls, combo, SnapshotBlock(params, TestTypeToSpecimenParamsKind(testTypeId)));
}
