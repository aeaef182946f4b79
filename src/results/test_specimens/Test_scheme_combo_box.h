#pragma once
#include <string>

class AllSpecimenParams;
class ControlStateStore;
class SpecimenParams;
class UserTestTypeList;

// The test-scheme combo of the specimen kinds that have two schemes (2, 5, 7, 19), shared by the
// main window (the current user test type's parameters) and the result window (a test's
// snapshot). Other kinds, and test type 62 whose scheme is fixed, get a disabled combo.
class TestSchemeComboBox {
public:
    static void FillFromParams(int testTypeId, ControlStateStore& controls, const std::string& combo,
                               SpecimenParams& params, UserTestTypeList* list);
    static void FillFromAll(int testTypeId, ControlStateStore& controls, const std::string& combo,
                            AllSpecimenParams& params);
    static void StoreToParams(int testTypeId, const ControlStateStore& controls, const std::string& combo,
                              SpecimenParams& params, UserTestTypeList* list);
    static void StoreToAll(int testTypeId, const ControlStateStore& controls, const std::string& combo,
                           AllSpecimenParams& params);

    // Item 0 or 1 to the kind's scheme and back; -1 for anything else.
    static int ItemToScheme(int specimenKind, int item);
    static int SchemeToItem(int specimenKind, int scheme);

private:
    // record: the block of the test type's specimen kind, null when there is none.
    static void Fill(int testTypeId, ControlStateStore& controls, const std::string& combo, void* record);
    static void Store(int testTypeId, const ControlStateStore& controls, const std::string& combo, void* record);
};
