/*
 * Checks TestResultUnits, which hands out per-test-type descriptors of units and number formats
 * for result values. The file keeps its own expected table. Defaults gives every slot of the
 * common descriptor, and Differences lists the slots where a type's own descriptor departs from
 * it. ExpectSlots rebuilds the expected descriptor of any id by laying the matching differences
 * over the defaults. Further tests check which ids share a descriptor object, the special
 * descriptor records, and how ApplyUnits changes the force and strength units of only some
 * descriptors.
 */
#include "foundation/Test_result_units.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Indices into Defaults and SlotNames; SlotCount sizes those arrays and bounds the loop in
// ExpectSlots, so a new slot needs an entry in both arrays and a case in Read.
enum Slot { Force, Strength, Length, Percent, Length2, Area, LinearForce, LinearForce2, Strength2, Time, SlotCount };

// Names in Slot order, printed in failure messages.
const char* const SlotNames[] = {"Force",  "Strength",    "Length",       "Percent",   "Length2",
                                 "Area",   "LinearForce", "LinearForce2", "Strength2", "Time"};

// A slot as (unit, format); -1 as the unit of slots without units.
struct SlotValue {
    // Unit index as stored in the descriptor, or -1 for slots whose descriptor member is a bare
    // NumFormat.
    int Unit;
    NumFormat Format;
    // The defaulted comparison lets EXPECT_EQ compare a whole slot, unit and all three format
    // fields together.
    bool operator==(const SlotValue&) const = default;
};

// Projects one slot of a descriptor onto a SlotValue. Percent, Area and Time are bare formats, so
// they get unit -1; the default branch serves Time.
SlotValue Read(const TestTypeUnits& u, Slot slot)
{
    switch (slot) {
    case Force: return {u.Force.Unit, u.Force.Format};
    case Strength: return {u.Strength.Unit, u.Strength.Format};
    case Length: return {u.Length.Unit, u.Length.Format};
    case Percent: return {-1, u.Percent};
    case Length2: return {u.Length2.Unit, u.Length2.Format};
    case Area: return {-1, u.Area};
    case LinearForce: return {u.LinearForce.Unit, u.LinearForce.Format};
    case LinearForce2: return {u.LinearForce2.Unit, u.LinearForce2.Format};
    case Strength2: return {u.Strength2.Unit, u.Strength2.Format};
    default: return {-1, u.Time};
    }
}

// Renders a slot as its unit followed by the kind, precision and digits of its format, for
// readable failure output.
std::string Text(const SlotValue& v)
{
    return "unit " + std::to_string(v.Unit) + " {" + std::to_string(v.Format.kind) + ", "
        + std::to_string(v.Format.precision) + ", " + std::to_string(v.Format.digits) + "}";
}

// The common slots and their defaults.
const SlotValue Defaults[SlotCount] = {
    {0, {2, 6, 0}},  // force, Н
    {2, {3, 4, 4}},  // stress, МПа
    {0, {1, 6, 3}},  // length, мм
    {-1, {3, 4, 3}}, // percent
    {0, {3, 7, 3}},  // second length, мм
    {-1, {3, 5, 6}}, // area
    {0, {3, 4, 2}},  // force per length, Н/мм
    {0, {3, 4, 4}},  // second force per length, Н/мм
    {2, {3, 4, 4}},  // second stress, МПа
    {-1, {3, 6, 0}}, // time
};

// Where a test type's own descriptor differs from the defaults.
struct Difference {
    int Id;
    Slot Which;
    SlotValue Value;
};
// Entries are per id and slot, so one id may appear several times for different slots. Ids that
// share a descriptor (45/49, 46/50, 55/56/57) repeat the same values.
const Difference Differences[] = {
    {34, LinearForce, {2, {3, 4, 0}}},
    {40, Area, {-1, {3, 4, 2}}},
    {44, Area, {-1, {3, 4, 2}}},
    {42, Area, {-1, {3, 4, 4}}},
    {43, Area, {-1, {3, 4, 4}}},
    {45, Area, {-1, {3, 4, 7}}},
    {49, Area, {-1, {3, 4, 7}}},
    {46, Area, {-1, {3, 4, 7}}},
    {50, Area, {-1, {3, 4, 7}}},
    {55, Time, {-1, {3, 6, 1}}},
    {56, Time, {-1, {3, 6, 1}}},
    {57, Time, {-1, {3, 6, 1}}},
    {64, Strength, {6, {1, 4, 1}}},
    {71, Strength, {2, {3, 4, 6}}},
    {72, LinearForce, {2, {3, 4, 2}}},
    {72, Time, {-1, {3, 6, 1}}},
    {81, Strength, {2, {3, 3, 4}}},
    {81, Percent, {-1, {3, 2, 3}}},
    {82, Strength, {2, {3, 3, 4}}},
    {82, Percent, {-1, {3, 2, 3}}},
    {83, Strength, {2, {3, 3, 4}}},
    {83, Percent, {-1, {3, 3, 3}}},
    {84, Strength, {2, {3, 3, 4}}},
    {84, Percent, {-1, {3, 3, 3}}},
    {85, LinearForce, {0, {3, 3, 4}}},
    {86, Strength, {2, {3, 3, 1}}},
    {86, Length2, {0, {1, 5, 2}}},
    {86, Strength2, {2, {3, 3, 0}}},
    {90, Strength, {2, {3, 3, 1}}},
    {90, Length2, {0, {1, 5, 2}}},
    {90, Strength2, {2, {3, 3, 0}}},
    {113, Strength, {2, {3, 3, 1}}},
    {113, Length2, {0, {1, 5, 2}}},
    {113, Strength2, {2, {3, 3, 0}}},
    {87, Length2, {0, {3, 5, 2}}},
    {88, Length2, {0, {3, 5, 2}}},
    {91, Length2, {0, {3, 5, 2}}},
    {89, Strength, {2, {3, 3, 1}}},
    {92, Strength, {6, {3, 3, 1}}},
    {92, Area, {-1, {3, 4, 4}}},
    {93, LinearForce, {2, {3, 3, 0}}},
    {94, Strength, {6, {3, 4, 4}}},
    {96, Force, {0, {4, 6, 6}}},
    {97, Force, {0, {4, 6, 6}}},
    {98, Percent, {-1, {1, 3, 1}}},
    {100, Percent, {-1, {1, 3, 1}}},
    {103, Strength, {2, {3, 4, 2}}},
    {103, Percent, {-1, {1, 3, 1}}},
    {104, Strength, {2, {3, 4, 2}}},
    {105, Strength, {2, {3, 4, 2}}},
    {106, LinearForce, {2, {3, 4, 0}}},
    {107, LinearForce, {2, {3, 4, 0}}},
    {108, Strength, {2, {3, 4, 3}}},
    {110, Strength, {2, {3, 4, 3}}},
    {109, Strength, {2, {3, 4, 3}}},
    {109, Percent, {-1, {1, 3, 0}}},
    {111, LinearForce, {1, {3, 3, 4}}},
    {112, Percent, {-1, {1, 3, 0}}},
};

// The ids with a descriptor of their own (shared only within 45/49, 46/50 and 55/56/57).
const std::set<int> OwnIds = {0,  8,  9,  10, 21, 26, 28, 30, 33, 34, 39, 40, 41, 42, 43, 44, 45,
                              46, 49, 50, 51, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 71, 72,
                              73, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92,
                              93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107,
                              108, 109, 110, 111, 112, 113, 114};

// For each slot, starts from Defaults and lets any Difference for this id replace it. For example,
// id 81 expects Strength {2, {3, 3, 4}} and Percent {-1, {3, 2, 3}}, and the defaults for the
// other eight slots.
void ExpectSlots(const TestTypeUnits& u, int id)
{
    for (int s = 0; s < SlotCount; ++s) {
        SlotValue expected = Defaults[s];
        for (const Difference& d : Differences)
            if (d.Id == id && d.Which == s)
                expected = d.Value;
        const SlotValue actual = Read(u, static_cast<Slot>(s));
        EXPECT_EQ(actual, expected) << "id " << id << " " << SlotNames[s] << ": " << Text(actual) << ", expected "
                                    << Text(expected);
    }
}

// True when a descriptor member has exactly this unit and this format.
bool SameFormat(const UnitFormat& a, int unit, const NumFormat& format)
{
    return a.Unit == unit && a.Format == format;
}

} // namespace

// Covers ids -1 and 115 as well as 0 to 114, so out-of-range ids must also yield the common
// defaults.
TEST(TestResultUnits, EveryTestTypeShowsItsValuesAsTheTableSays)
{
    const TestResultUnits units;
    for (int id = -1; id <= 115; ++id)
        ExpectSlots(units.ForTestType(id), id);
}

// Sharing is checked by address. Id 1, which has no descriptor of its own, stands for the common
// one, and ids -1 and 115 must return the same object.
TEST(TestResultUnits, TestTypesWithoutTheirOwnDescriptorShareTheCommonOne)
{
    const TestResultUnits units;
    const TestTypeUnits* common = &units.ForTestType(1);
    EXPECT_EQ(&units.ForTestType(-1), common);
    EXPECT_EQ(&units.ForTestType(115), common);
    std::set<const TestTypeUnits*> seen;
    for (int id = 0; id <= 114; ++id) {
        const TestTypeUnits* u = &units.ForTestType(id);
        if (OwnIds.count(id)) {
            EXPECT_NE(u, common) << id;
            seen.insert(u);
        } else {
            EXPECT_EQ(u, common) << id;
        }
    }
    EXPECT_EQ(&units.ForTestType(45), &units.ForTestType(49));
    EXPECT_EQ(&units.ForTestType(46), &units.ForTestType(50));
    EXPECT_EQ(&units.ForTestType(55), &units.ForTestType(56));
    EXPECT_EQ(&units.ForTestType(55), &units.ForTestType(57));
    EXPECT_NE(&units.ForTestType(45), &units.ForTestType(46));
    // Each own id gets a distinct object except in the shared groups, where seven ids fold into
    // three objects; that makes four fewer addresses than ids.
    EXPECT_EQ(seen.size(), OwnIds.size() - 4);
}

// Ids 25, 0, -1 and 115 all get the single descriptor returned for 25; id 32 has its own, with a
// different LinearForce unit and format.
TEST(TestResultUnits, DelaminationDescriptors)
{
    const TestResultUnits units;
    for (int id : {25, 0, -1, 115}) {
        const DelaminationTestUnits& d = units.DelaminationUnits(id);
        EXPECT_TRUE(SameFormat(d.Force, 0, {2, 6, 0})) << id;
        EXPECT_TRUE(SameFormat(d.LinearForce, 4, {3, 4, 3})) << id;
        EXPECT_EQ(&d, &units.DelaminationUnits(25));
    }
    const DelaminationTestUnits& own = units.DelaminationUnits(32);
    EXPECT_TRUE(SameFormat(own.Force, 0, {2, 6, 0}));
    EXPECT_TRUE(SameFormat(own.LinearForce, 0, {3, 3, 2}));
}

// Id 75 has its own descriptor and 74 shares the one used for -1, yet the two hold the same
// values.
TEST(TestResultUnits, FiberTensionDescriptors)
{
    const TestResultUnits units;
    EXPECT_NE(&units.FiberTensionUnits(75), &units.FiberTensionUnits(74));
    EXPECT_EQ(&units.FiberTensionUnits(74), &units.FiberTensionUnits(-1));
    for (int id : {74, 75}) {
        const FiberTensionTestUnits& f = units.FiberTensionUnits(id);
        EXPECT_TRUE(SameFormat(f.Force, 0, {2, 6, 0})) << id;
        EXPECT_TRUE(SameFormat(f.LinearDensity, 2, {3, 4, 4})) << id;
        EXPECT_TRUE(SameFormat(f.Length, 0, {1, 6, 3})) << id;
        EXPECT_EQ(f.Percent, (NumFormat{3, 4, 3})) << id;
        EXPECT_TRUE(SameFormat(f.Length2, 0, {3, 7, 3})) << id;
    }
}

// Id 35 shares the descriptor of id 0 while 80 has its own; of the members checked, the two differ
// only in BreakingLength.
TEST(TestResultUnits, Iso1924_1Descriptors)
{
    const TestResultUnits units;
    EXPECT_EQ(&units.Iso1924_1Units(35), &units.Iso1924_1Units(0));
    for (int id : {35, 80}) {
        const Iso1924_1TestUnits& d = units.Iso1924_1Units(id);
        EXPECT_TRUE(SameFormat(d.Force, 0, {2, 6, 0})) << id;
        EXPECT_TRUE(SameFormat(d.Length, 0, {3, 7, 3})) << id;
        EXPECT_EQ(d.Percent, (NumFormat{3, 4, 1})) << id;
        EXPECT_TRUE(SameFormat(d.LinearForce, 3, {3, 3, 3})) << id;
        EXPECT_TRUE(SameFormat(d.Strength, 2, {3, 6, 0})) << id;
        EXPECT_STREQ(d.TensileIndex.Unit, "Н·м/г");
        EXPECT_EQ(d.TensileIndex.Format, (NumFormat{3, 3, 3}));
    }
    EXPECT_TRUE(SameFormat(units.Iso1924_1Units(35).BreakingLength, 3, {3, 3, 3}));
    EXPECT_TRUE(SameFormat(units.Iso1924_1Units(80).BreakingLength, 2, {3, 4, -1}));
}

// These descriptors serve kinds with a single result record. TextUnitFormat members carry their
// unit as text rather than an index. The cracked-beam descriptor embeds a Common block that must
// equal the defaults, as for id 1.
TEST(TestResultUnits, RecordsOfSingleResultKindsCarryTheirUnitTexts)
{
    const TestResultUnits units;
    const NumFormat f333{3, 3, 3};
    const Iso1924_2TestUnits& iso2 = units.Iso1924_2Units();
    EXPECT_TRUE(SameFormat(iso2.Force, 0, {2, 6, 0}));
    for (const TextUnitFormat* t : {&iso2.TensileIndex, &iso2.EnergyAbsorption, &iso2.EnergyAbsorptionIndex})
        EXPECT_EQ(t->Format, f333) << t->Unit;
    EXPECT_STREQ(iso2.TensileIndex.Unit, "Н·м/г");
    EXPECT_STREQ(iso2.EnergyAbsorption.Unit, "Дж/м²");
    EXPECT_STREQ(iso2.EnergyAbsorptionIndex.Unit, "мДж/г");

    const Iso1924_3TestUnits& iso3 = units.Iso1924_3Units();
    EXPECT_TRUE(SameFormat(iso3.Force, 0, {2, 6, 0}));
    for (const TextUnitFormat* t :
         {&iso3.TensileIndex, &iso3.EnergyAbsorption, &iso3.EnergyAbsorptionIndex, &iso3.StiffnessIndex})
        EXPECT_EQ(t->Format, f333) << t->Unit;
    EXPECT_STREQ(iso3.TensileIndex.Unit, "кН·м/кг");
    EXPECT_STREQ(iso3.EnergyAbsorption.Unit, "Дж/м²");
    EXPECT_STREQ(iso3.EnergyAbsorptionIndex.Unit, "Дж/кг");
    EXPECT_STREQ(iso3.StiffnessIndex.Unit, "МН·м/кг");

    const CrackedBeamTestUnits& beam = units.CrackedBeamUnits();
    ExpectSlots(beam.Common, 1);
    EXPECT_TRUE(SameFormat(beam.Moment, 2, {3, 4, 4}));
    EXPECT_STREQ(beam.StressIntensityFactor.Unit, "МПа·√м");
    EXPECT_EQ(beam.StressIntensityFactor.Format, (NumFormat{3, 4, 4}));
    EXPECT_EQ(beam.FractureWork.Format, (NumFormat{3, 4, 4}));
    EXPECT_EQ(beam.CurveArea.Format, (NumFormat{3, 4, 4}));

    const ReportFieldUnits& fields = units.ReportFields();
    EXPECT_STREQ(fields.SpecificWork.Unit, "Н·м/г");
    EXPECT_EQ(fields.SpecificWork.Format, (NumFormat{3, 4, 3}));
    EXPECT_STREQ(fields.Grammage.Unit, "г/м²");
    EXPECT_EQ(fields.Grammage.Format, (NumFormat{3, 4, 4}));
    EXPECT_STREQ(fields.LinearDensity.Unit, "текс");
    EXPECT_EQ(fields.LinearDensity.Format, (NumFormat{3, 4, 4}));
}

// ApplyUnits sets the force and strength units reported by ForceUnit and StrengthUnit. It sets
// them only on the descriptors of ids 8, 9, 40, 45, 49, 63, 96 and 97, and on the rubber tension
// and nonwoven descriptors. Every other descriptor, the common one included, keeps its table
// units, and Strength2 stays 2 for every id.
TEST(TestResultUnits, ApplyUnitsReachesOnlyTheDescriptorsThatFollowTheOperator)
{
    TestResultUnits units;
    EXPECT_EQ(units.ForceUnit(), 0);
    EXPECT_EQ(units.StrengthUnit(), 2);
    units.ApplyUnits(UnitsConfig{3, 5});
    EXPECT_EQ(units.ForceUnit(), 3);
    EXPECT_EQ(units.StrengthUnit(), 5);

    const std::set<int> following = {8, 9, 40, 45, 49, 63, 96, 97};
    for (int id = -1; id <= 115; ++id) {
        const TestTypeUnits& u = units.ForTestType(id);
        if (following.count(id)) {
            EXPECT_EQ(u.Force.Unit, 3) << id;
            EXPECT_EQ(u.Strength.Unit, 5) << id;
        } else {
            EXPECT_EQ(u.Force.Unit, 0) << id;
            // Ids 64, 92 and 94 keep the strength unit 6 listed for them in Differences.
            EXPECT_EQ(u.Strength.Unit, id == 64 || id == 92 || id == 94 ? 6 : 2) << id;
        }
        EXPECT_EQ(u.Strength2.Unit, 2) << id;
    }
    EXPECT_EQ(units.RubberTensionGost270Units().Force.Unit, 3);
    EXPECT_EQ(units.RubberTensionGost270Units().Strength.Unit, 5);
    EXPECT_EQ(units.NonwovenUnits().ForceUnit, 3);
    EXPECT_EQ(units.NonwovenUnits().StrengthUnit, 5);
    EXPECT_EQ(units.DelaminationUnits(25).Force.Unit, 0);
    EXPECT_EQ(units.Iso1924_1Units(80).Force.Unit, 0);
    EXPECT_EQ(units.CrackedBeamUnits().Common.Force.Unit, 0);

    // Applying a default-constructed UnitsConfig brings every descriptor back to the table values,
    // force unit 0 and strength unit 2.
    units.ApplyUnits(UnitsConfig{});
    for (int id = -1; id <= 115; ++id)
        ExpectSlots(units.ForTestType(id), id);
}

// Rubber tension differs from the common defaults in its strength and percent formats; its
// Dimension matches the common Length2 slot.
TEST(TestResultUnits, RubberTensionDescriptorDefaults)
{
    const TestResultUnits units;
    const RubberTensionTestUnits& r = units.RubberTensionGost270Units();
    EXPECT_TRUE(SameFormat(r.Force, 0, {2, 6, 0}));
    EXPECT_TRUE(SameFormat(r.Strength, 2, {3, 4, 3}));
    EXPECT_TRUE(SameFormat(r.Length, 0, {1, 6, 3}));
    EXPECT_EQ(r.Percent, (NumFormat{3, 4, 0}));
    EXPECT_TRUE(SameFormat(r.Dimension, 0, {3, 7, 3}));
}
