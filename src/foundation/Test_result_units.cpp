/*
 * Builds a table from test type to units record. Listed types use their own record, a few share
 * another type's record, and the rest fall back to the common units. Per-type overrides are
 * applied through that table after it is filled. ApplyUnits later writes the operator's force and
 * stress units into the user-unit types and into the separate rubber-tension and nonwoven records.
 */
#include "foundation/Test_result_units.h"

#include <initializer_list>

namespace {

// Test types whose force and stress follow the operator's units.
constexpr int UserUnitTestTypes[] = {8, 9, 40, 45, 49, 63, 96, 97};

} // namespace

TestResultUnits::TestResultUnits()
{
    // -1 marks a type without its own record; ForTestType then returns the common units.
    descriptorOf_.fill(-1);
    auto ownRange = [this](int first, int last) {
        for (int id = first; id <= last; ++id)
            descriptorOf_[id] = id;
    };
    // Types with a record of their own; ownRange below adds the contiguous runs.
    for (int id : {0, 8, 9, 10, 21, 26, 28, 30, 33, 34, 53})
        descriptorOf_[id] = id;
    ownRange(39, 46);
    ownRange(49, 51);
    ownRange(55, 64);
    ownRange(71, 73);
    ownRange(76, 79);
    ownRange(81, 114);
    // These four lines replace the identity mapping set just above, so 49 and 50 share the records
    // of 45 and 46, and 56 and 57 share the record of 55.
    descriptorOf_[49] = 45;
    descriptorOf_[50] = 46;
    descriptorOf_[56] = 55;
    descriptorOf_[57] = 55;

    // Changes go through descriptorOf_, so they must follow the sharing above; a change made for
    // 45 also reaches 49.
    auto each = [this](std::initializer_list<int> ids, auto change) {
        for (int id : ids)
            change(own_[descriptorOf_[id]]);
    };
    each({34}, [](TestTypeUnits& u) { u.LinearForce = {2, {3, 4, 0}}; });
    each({40, 44}, [](TestTypeUnits& u) { u.Area = {3, 4, 2}; });
    each({42, 43}, [](TestTypeUnits& u) { u.Area = {3, 4, 4}; });
    each({45, 46}, [](TestTypeUnits& u) { u.Area = {3, 4, 7}; });
    each({55}, [](TestTypeUnits& u) { u.Time = {3, 6, 1}; });
    each({64}, [](TestTypeUnits& u) { u.Strength = {6, {1, 4, 1}}; });
    each({71}, [](TestTypeUnits& u) { u.Strength.Format = {3, 4, 6}; });
    each({72}, [](TestTypeUnits& u) {
        u.LinearForce.Unit = 2;
        u.Time = {3, 6, 1};
    });
    each({81, 82}, [](TestTypeUnits& u) {
        u.Strength.Format = {3, 3, 4};
        u.Percent = {3, 2, 3};
    });
    each({83, 84}, [](TestTypeUnits& u) {
        u.Strength.Format = {3, 3, 4};
        u.Percent = {3, 3, 3};
    });
    each({85}, [](TestTypeUnits& u) { u.LinearForce.Format = {3, 3, 4}; });
    each({86, 90, 113}, [](TestTypeUnits& u) {
        u.Strength.Format = {3, 3, 1};
        u.Length2.Format = {1, 5, 2};
        u.Strength2.Format = {3, 3, 0};
    });
    each({87, 88, 91}, [](TestTypeUnits& u) { u.Length2.Format = {3, 5, 2}; });
    each({89}, [](TestTypeUnits& u) { u.Strength.Format = {3, 3, 1}; });
    each({92}, [](TestTypeUnits& u) {
        u.Strength = {6, {3, 3, 1}};
        u.Area = {3, 4, 4};
    });
    each({93}, [](TestTypeUnits& u) { u.LinearForce = {2, {3, 3, 0}}; });
    each({94}, [](TestTypeUnits& u) { u.Strength.Unit = 6; });
    each({96, 97}, [](TestTypeUnits& u) { u.Force.Format = {4, 6, 6}; });
    each({98, 100}, [](TestTypeUnits& u) { u.Percent = {1, 3, 1}; });
    each({103}, [](TestTypeUnits& u) {
        u.Strength.Format = {3, 4, 2};
        u.Percent = {1, 3, 1};
    });
    each({104, 105}, [](TestTypeUnits& u) { u.Strength.Format = {3, 4, 2}; });
    each({106, 107}, [](TestTypeUnits& u) { u.LinearForce = {2, {3, 4, 0}}; });
    each({108, 110}, [](TestTypeUnits& u) { u.Strength.Format = {3, 4, 3}; });
    each({109}, [](TestTypeUnits& u) {
        u.Strength.Format = {3, 4, 3};
        u.Percent = {1, 3, 0};
    });
    each({111}, [](TestTypeUnits& u) { u.LinearForce = {1, {3, 3, 4}}; });
    each({112}, [](TestTypeUnits& u) { u.Percent = {1, 3, 0}; });

    // Only the copies returned for types 32 and 80 change here; the other kind-specific records
    // keep their defaults.
    delamination32_.LinearForce = {0, {3, 3, 2}};
    iso1924_1_80_.BreakingLength = {2, {3, 4, -1}};
}

const TestTypeUnits& TestResultUnits::ForTestType(int testTypeId) const
{
    // Example: type 50 maps to 46 and gets that record with the Area set for the 45 and 46 group.
    // Type 1, or any id outside 0..TestTypeCount-1, gets common_.
    if (testTypeId < 0 || testTypeId >= TestTypeCount || descriptorOf_[testTypeId] < 0)
        return common_;
    return own_[descriptorOf_[testTypeId]];
}

const DelaminationTestUnits& TestResultUnits::DelaminationUnits(int testTypeId) const
{
    return testTypeId == 32 ? delamination32_ : delamination_;
}

const FiberTensionTestUnits& TestResultUnits::FiberTensionUnits(int testTypeId) const
{
    return testTypeId == 75 ? fiberTension75_ : fiberTension_;
}

const Iso1924_1TestUnits& TestResultUnits::Iso1924_1Units(int testTypeId) const
{
    return testTypeId == 80 ? iso1924_1_80_ : iso1924_1_;
}

void TestResultUnits::ApplyUnits(const UnitsConfig& units)
{
    // Because 49 maps to 45, the record written for 45 is written again for 49. Only Unit changes;
    // each Format set in the constructor stays.
    for (int id : UserUnitTestTypes) {
        TestTypeUnits& u = own_[descriptorOf_[id]];
        u.Force.Unit = units.ForceUnit;
        u.Strength.Unit = units.StrengthUnit;
    }
    rubberTension_.Force.Unit = units.ForceUnit;
    rubberTension_.Strength.Unit = units.StrengthUnit;
    nonwoven_.ForceUnit = units.ForceUnit;
    nonwoven_.StrengthUnit = units.StrengthUnit;
    forceUnit_ = units.ForceUnit;
    strengthUnit_ = units.StrengthUnit;
}
