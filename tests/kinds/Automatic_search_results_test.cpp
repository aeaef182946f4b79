// The kinds that find their elastic-region line by the automatic search store the same values as
// when the operator fixes the line on the window that the direct search (every window fitted and
// rated afresh, point by point) chooses: the fast search changes no stored result.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/File_bytes.h"
#include "support/Kind_runs.h"
#include "support/Reference_modulus_search.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"
#include "support/Test_curves.h"

namespace {

// Three search options as the operator types them, with a comma as the decimal separator;
// TakeSetting writes them into a kind's parameters.
struct SearchSetting {
    const char* Sko;
    const char* Decrease;
    const char* Positions;
};

// Fills the texts that every kind's search parameters share, keeping BrDiscPntsNum at "0" and
// IntervalWidth at "10". It ends with Parse so the values follow the texts, which means a caller
// setting other texts of the same object must do so before this call.
template <class P>
void TakeSetting(P& p, const SearchSetting& s)
{
    p.BrDiscPntsNum.Text = "0";
    p.SkoToMax.Text = s.Sko;
    p.TangentDec.Text = s.Decrease;
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = s.Positions;
    p.Parse();
}

// A kind whose calculation runs the search: its test type, a specimen, where its record keeps the
// search settings and the line.
struct SearchKind {
    // The name only appears in the trace of each case.
    const char* Name;
    int32_t TestType;
    void (*Specimen)(AllSpecimenParams&);
    void (*Settings)(TestResult&, const SearchSetting&);
    // Search reads back the parsed search options that the kind's calculation uses. Line picks the
    // stored line inside a record, so one loop can set and check it for any kind.
    ModulusCalcParams (*Search)(const TestResult&);
    TangentLine& (*Line)(TestResult&);
};

// Four kinds, each with its specimen sizes given as texts and parsed, and with its own place in
// the record for the search settings and the line.
const SearchKind kSearchKinds[] = {
    {"metals tension", 8, [](AllSpecimenParams& s) { FillRect(s.PlasticTensionParams, "2", "10", "50", "60"); },
     [](TestResult& r, const SearchSetting& s) { TakeSetting(r.Tension.TensionParams, s); },
     [](const TestResult& r) {
         ModulusCalcParams p;
         r.Tension.TensionParams.GetModulusCalcParams(p);
         return p;
     },
     [](TestResult& r) -> TangentLine& { return r.Tension.Tangent; }},
    {"plastics compression", 46,
     [](AllSpecimenParams& s) {
         PlasticCompressionSpecimenStrParams& p = s.PlasticCompressionParams;
         p.SpecimenShape = 0;
         p.RectShape.Thickness.Text = "10";
         p.RectShape.Width.Text = "10";
         p.H0.Text = "20";
         p.Parse();
     },
     [](TestResult& r, const SearchSetting& s) {
         // Compression needs further texts besides the search settings; they are set first because
         // TakeSetting ends with the Parse call on this same object.
         PlasticComprCalcStrParams& p = r.PlasticComprGost4651.CalcStrParams;
         p.ElongDet = 2;
         p.YieldPlasticOffset.Text = "0,2";
         p.Ed.Text = "25";
         TakeSetting(p, s);
     },
     [](const TestResult& r) {
         ModulusCalcParams p;
         r.PlasticComprGost4651.CalcStrParams.GetModulusCalcParams(p);
         return p;
     },
     [](TestResult& r) -> TangentLine& { return r.PlasticComprGost4651.ElasticLine; }},
    {"plastics bending", 51,
     [](AllSpecimenParams& s) {
         PlasticBendingSpecimenStrParams& p = s.PlasticBendingParams;
         p.TestScheme = 0;
         p.Width.Text = "10";
         p.Thickness.Text = "4";
         p.Distance.Text = "64";
         p.Parse();
     },
     [](TestResult& r, const SearchSetting& s) {
         r.PlasticBendingGost4648.Params.ed.Text = "1";
         TakeSetting(r.PlasticBendingGost4648.Params, s);
     },
     [](const TestResult& r) {
         ModulusCalcParams p;
         r.PlasticBendingGost4648.Params.GetModulusCalcParams(p);
         return p;
     },
     [](TestResult& r) -> TangentLine& { return r.PlasticBendingGost4648.Tangent; }},
    {"plastics method 24pr", 52,
     [](AllSpecimenParams& s) {
         PlasticMethod24prSpecimenStrParams& p = s.PlasticMethod24prParams;
         p.Width.Text = "10";
         p.Thickness.Text = "4";
         p.Distance.Text = "64";
         p.ForceDist.Text = "20";
         p.Parse();
     },
     [](TestResult& r, const SearchSetting& s) { TakeSetting(r.PlasticMethod24pr.Params, s); },
     [](const TestResult& r) {
         ModulusCalcParams p;
         r.PlasticMethod24pr.Params.GetModulusCalcParams(p);
         return p;
     },
     [](TestResult& r) -> TangentLine& { return r.PlasticMethod24pr.Tangent; }},
};

// The record as the data file stores it.
std::string StoredBytes(const std::string& path, const AllSpecimenParams& specimen, const StartTestConfig& config,
                        const TestResult& result)
{
    {
        // The inner block destroys the file object before ReadFileBytes reads the path back.
        TestDataFile file;
        EXPECT_TRUE(file.Create(path));
        EXPECT_TRUE(file.WriteHeader(specimen, config, result));
    }
    return ReadFileBytes(path);
}

}  // namespace

TEST(AutomaticSearchResults, EveryStoredValueAsWithTheDirectSearchsWindow)
{
    // Each curve is run with every setting and every kind: 8 curves × 3 settings × 4 kinds = 96
    // cases.
    std::vector<std::pair<std::string, TestData>> curves;
    curves.emplace_back("metals", MetalsCurve().Data());
    curves.emplace_back("noisy metals", NoisyMetalsCurve().Data());
    curves.emplace_back("plastics", PlasticsCurve().Data());
    TensionCurveBuilder bending;
    bending.To(4, 400, 40).To(8, 500, 40).To(10, 450, 20);
    curves.emplace_back("bending", bending.Data());
    TensionCurveBuilder hardening;
    hardening.Noisy(5, 11).To(0.3, 3000, 3000).To(3, 5000, 20000).To(3.5, 4000, 2000);
    curves.emplace_back("long noisy hardening", hardening.Data());
    curves.emplace_back("10^5, noise 20", StraightKneeCurve(20, false, 0, 0, 1));
    curves.emplace_back("10^5, noise 2 far from zero", StraightKneeCurve(2, false, 40, 25000, 2));
    curves.emplace_back("10^5, exactly straight stretch far from zero", StraightKneeCurve(5, true, 12, 3000, 4));
    const SearchSetting settings[] = {{"0,5", "50", "100"}, {"1", "10", "1000"}, {"0,2", "2", "37"}};

    TempDir dir;
    // Of the 96 cases at least 60 must yield a line; otherwise the byte comparison below would
    // seldom run.
    int withLine = 0;  // the cases must reach stored values computed from a line
    for (const auto& [name, curve] : curves) {
        // The last point of each curve becomes the break point of every record made from it.
        const TestPoint_2 brk = *curve.GetLastPoint();
        const uint32_t maxTick = curve.FindMaxForcePoint().Tick;  // where the kinds end their search
        // The direct search fits every window afresh, so its outcome is kept per curve under the
        // settings' key and computed once, by the first kind that meets that setting. The other
        // kinds reuse it, which relies on their search options matching for equal settings.
        std::map<std::string, ReferenceSearchOutcome> references;  // by the search settings
        for (const SearchSetting& setting : settings)
            for (const SearchKind& kind : kSearchKinds) {
                SCOPED_TRACE(std::string(kind.Name) + ", " + name + ", " + setting.Sko + "/" + setting.Decrease + "/" +
                             setting.Positions);
                AllSpecimenParams specimen;
                kind.Specimen(specimen);
                StartTestConfig config;
                config.TestTypeId = kind.TestType;
                // Recording options shared by every case, so the two records compared below differ
                // only in how the line was chosen.
                config.StrainMeasMode = 1;
                config.DeviceCountPeriod = 100;
                config.SavePeriod = 100;
                TestResult atEnd;
                atEnd.SetBreakPoint(&brk);
                kind.Settings(atEnd, setting);
                const ModulusCalcParams search = kind.Search(atEnd);
                // Every setting must parse into a complete set of search options before any search
                // runs.
                ASSERT_TRUE(search.IsComplete());
                const std::string key = std::string(setting.Sko) + "/" + setting.Decrease + "/" + setting.Positions;
                auto reference = references.find(key);
                if (reference == references.end())
                    reference = references.emplace(key,
                                                   ReferenceModulusSearch(curve, search, true, &maxTick)).first;
                const ReferenceSearchOutcome& expected = reference->second;

                // The automatic record comes from recalculating the curve through its data file,
                // with the kind's line marked automatic so the calculation looks for the line
                // itself.
                const TestResult automatic = RecalcFromDatFile(specimen, config, atEnd, curve, [&](TestResult& t) {
                    kind.Line(t).Automatic = true;
                });
                TestResult stored = automatic;
                const TangentLine& found = kind.Line(stored);
                // Both searches must agree on whether a line exists; when neither finds one there
                // is nothing further to compare.
                ASSERT_EQ(found.Valid, expected.Found);
                if (!expected.Found)
                    continue;
                ++withLine;
                // The fast search must choose the same window as the direct one, index for index.
                EXPECT_EQ(found.FirstIndex, expected.Result.FirstIndex);
                EXPECT_EQ(found.LastIndex, expected.Result.LastIndex);
                EXPECT_TRUE(found.Automatic);

                // The operator's window on the reference's choice, read back as the automatic one.
                TestResult fixed = RecalcFromDatFile(specimen, config, atEnd, curve, [&](TestResult& t) {
                    // The second record has its line set by hand on the reference's window: Reset
                    // clears what the line held, then the indices and a false flag are set, so
                    // every value is derived from that window.
                    TangentLine& line = kind.Line(t);
                    line.Reset();
                    line.FirstIndex = expected.Result.FirstIndex;
                    line.LastIndex = expected.Result.LastIndex;
                    line.Automatic = false;
                });
                // The flag stays false through the recalculation. Setting it to true afterwards
                // makes it equal in both records, so any byte that still differs comes from a
                // computed value.
                ASSERT_FALSE(kind.Line(fixed).Automatic);
                kind.Line(fixed).Automatic = true;
                const std::string got = StoredBytes(dir.File("automatic.dat"), specimen, config, automatic);
                const std::string want = StoredBytes(dir.File("fixed.dat"), specimen, config, fixed);
                // Comparing sizes first separates a missing or extra field from a changed value;
                // the message reports the offset of the first differing byte.
                EXPECT_EQ(got.size(), want.size());
                EXPECT_TRUE(got == want) << "first difference at byte "
                                         << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first -
                                                got.begin();
            }
    }
    EXPECT_GE(withLine, 60);
}
