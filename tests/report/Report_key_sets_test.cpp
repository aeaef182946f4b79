/*
 * Runs every test-type id from -1 to 115 under four specimen setups and checks two rules of the
 * written key text. First, no key repeats within one id's text. Second, exactly the ids without a
 * key set of their own write nothing but the common keys. Each setup starts from reset records, so
 * earlier variants leave no selections behind.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

using ReportKeySets = ReportDataFixture;

// Every test-type id under every specimen variant that changes which lines are written: no key
// appears twice in one data file, and the ids without a key set write the common keys alone.
TEST_F(ReportKeySets, NoDataFileHoldsAKeyTwice)
{
    struct Variant {
        const char* name;
        // Sets the fields that pick a scheme, fastener, method, density type, strength type or
        // shape, which decide which keys some types write.
        std::function<void(AllSpecimenParams&, TestResult&)> set;
    };
    const Variant variants[] = {
        {"nothing entered", [](AllSpecimenParams&, TestResult&) {}},
        {"first schemes, nail, method A, surface density",
         [](AllSpecimenParams& s, TestResult&) {
             s.PlasticShearParams.TestScheme = 2;
             s.PlasticBearingParams.TestScheme = 4;
             s.NailWithdrawalGost10637Params.Fastener = 0;
             s.AdhesionToBaseGost26589Params.Method = 0;
             s.TensionGostR53226Params.DensityType = 1;
             s.BeltTension10Gost20_85Params.StrengthType = 0;
         }},
        {"second schemes, screw, method B, linear density",
         [](AllSpecimenParams& s, TestResult&) {
             s.PlasticShearParams.TestScheme = 3;
             s.PlasticBearingParams.TestScheme = 5;
             s.NailWithdrawalGost10637Params.Fastener = 1;
             s.AdhesionToBaseGost26589Params.Method = 1;
             s.TensionGostR53226Params.DensityType = 2;
             s.BeltTension10Gost20_85Params.StrengthType = 2;
         }},
        {"every shape selected", [](AllSpecimenParams& s, TestResult& r) {
             s.PlasticTensionParams.SpecimenShape = 4;
             s.PlasticCompressionParams.SpecimenShape = 0;
             r.Tension.EndSpecimenParams.SpecimenShape = 1;
             r.PlasticTension.EndSpecimenParams.SpecimenShape = 2;
         }},
    };
    for (const Variant& v : variants) {
        // Without this reset, a variant would inherit the previous variant's selections and the
        // "nothing entered" meaning would be lost.
        specimen.Reset();
        result.Reset();
        v.set(specimen, result);
        for (int id = -1; id <= 115; ++id) {
            const std::vector<std::string> keys = KeysOf(KeySet(id));
            const std::set<std::string> unique(keys.begin(), keys.end());
            EXPECT_EQ(unique.size(), keys.size()) << v.name << " " << id;
            // Only ids below 0, above 114, 18 to 20 and 65 to 70 may equal the common keys. Every
            // other id must write something beyond them.
            const bool none = id < 0 || id > 114 || (id >= 18 && id <= 20) || (id >= 65 && id <= 70);
            EXPECT_EQ(keys == KeysOf(Common()), none) << v.name << " " << id;
        }
    }
}
