/*
 * Checks each writer of unit key lines twice: once with the default units, and once with units
 * chosen by ApplyUnits with {4, 4}. Each case wraps one writer in a lambda that takes the report
 * data, the result units and the output text, so a single loop runs every writer. Every
 * combination is checked with the units flag on and off, and the expected lines are the same both
 * times.
 */
#include <functional>

#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

using UnitKeys = ReportDataFixture;

TEST_F(UnitKeys, EveryWriterWithTheDefaultAndTheChosenUnits)
{
    struct Case {
        const char* name;
        // Takes the units for this writer from the result units, or ignores them when the writer
        // needs no units argument.
        std::function<void(const TestReportData&, const TestResultUnits&, std::string&)> write;
        std::vector<std::string> defaults;
        std::vector<std::string> chosen;  // after кгс and кгс/мм² were chosen
    };
    // Types 73, 111 and 64 and the fibre, ISO 1924 and delamination writers keep their units after
    // the choice. General type 9 and rubber take both the chosen force unit and the chosen
    // strength unit, while nonwoven and fibre fixing take only the force unit.
    const Case cases[] = {
        {"general, type 9",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) { d.WriteReportUnitKeys(t, u.ForTestType(9)); },
         {"Fu:Н", "su:МПа", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"},
         {"Fu:кгс", "su:кгс/мм²", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"}},
        {"general, type 73 keeps its units",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) { d.WriteReportUnitKeys(t, u.ForTestType(73)); },
         {"Fu:Н", "su:МПа", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"},
         {"Fu:Н", "su:МПа", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"}},
        {"general, type 111",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) { d.WriteReportUnitKeys(t, u.ForTestType(111)); },
         {"Fu:Н", "su:МПа", "dlu:мм", "au:Н/см", "Eu:МПа", "mm2:мм²"},
         {"Fu:Н", "su:МПа", "dlu:мм", "au:Н/см", "Eu:МПа", "mm2:мм²"}},
        {"general, type 64",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) { d.WriteReportUnitKeys(t, u.ForTestType(64)); },
         {"Fu:Н", "su:Н/мм²", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"},
         {"Fu:Н", "su:Н/мм²", "dlu:мм", "au:Н/мм", "Eu:МПа", "mm2:мм²"}},
        {"rubber tension",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) {
             d.WriteReportRubberTensionUnitKeys(t, u.RubberTensionGost270Units());
         },
         {"Fu:Н", "su:МПа", "dlu:мм", "mm2:мм²"}, {"Fu:кгс", "su:кгс/мм²", "dlu:мм", "mm2:мм²"}},
        {"fibre tension",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) {
             d.WriteReportFiberTensionUnitKeys(t, u.FiberTensionUnits(75));
         },
         {"Fu:Н", "Fuu:мН/текс", "dlu:мм"}, {"Fu:Н", "Fuu:мН/текс", "dlu:мм"}},
        {"ISO 1924 of 80",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) {
             d.WriteReportIso1924UnitKeys(t, u.Iso1924_1Units(80));
         },
         {"Fu:Н", "dlu:мм", "Fudu:кН/м", "su:МПа", "Lu:м", "Iu:Н·м/г"},
         {"Fu:Н", "dlu:мм", "Fudu:кН/м", "su:МПа", "Lu:м", "Iu:Н·м/г"}},
        {"nonwoven tension follows the chosen force unit",
         [](const TestReportData& d, const TestResultUnits&, std::string& t) { d.WriteReportNonwovenTensionUnitKeys(t); },
         {"Fu:Н", "au:кН/м", "Ru:Н·см", "sFu:Н·м/г", "Mu:г/м²", "Tu:текс"},
         {"Fu:кгс", "au:кН/м", "Ru:Н·см", "sFu:Н·м/г", "Mu:г/м²", "Tu:текс"}},
        {"delamination of 25",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) {
             d.WriteReportDelaminationUnitKeys(t, u.DelaminationUnits(25));
         },
         {"Fu:Н", "au:сН/см"}, {"Fu:Н", "au:сН/см"}},
        {"delamination of 32",
         [](const TestReportData& d, const TestResultUnits& u, std::string& t) {
             d.WriteReportDelaminationUnitKeys(t, u.DelaminationUnits(32));
         },
         {"Fu:Н", "au:Н/мм"}, {"Fu:Н", "au:Н/мм"}},
        {"fibre fixing",
         [](const TestReportData& d, const TestResultUnits&, std::string& t) { d.WriteReportFiberFixingUnitKeys(t); },
         {"Fu:Н", "Fyu:сН", "Ffu:сН"}, {"Fu:кгс", "Fyu:сН", "Ffu:сН"}},
    };
    for (const Case& c : cases) {
        for (bool chosen : {false, true}) {
            // Fresh result units on each pass keep a choice applied in an earlier pass from
            // leaking into the default run.
            resultUnits = TestResultUnits();
            if (chosen)
                resultUnits.ApplyUnits(UnitsConfig{4, 4});
            for (bool on : {true, false}) {
                // The expected lines do not depend on this flag, so unit key lines are written
                // whether units are on or off.
                units = on;
                const std::string text =
                    Written([&](const TestReportData& d, std::string& t) { c.write(d, resultUnits, t); });
                EXPECT_EQ(text, Lines(chosen ? c.chosen : c.defaults)) << c.name << chosen << on;
            }
        }
    }
}

TEST_F(UnitKeys, AnIndexOutOfRangeGivesAnEmptyName)
{
    // Force 17 and Strength2 -1 give empty names on the Fu and Eu lines. The other four lines keep
    // their defaults.
    TestTypeUnits odd;
    odd.Force.Unit = 17;
    odd.Strength2.Unit = -1;
    const std::string text = Written([&](const TestReportData& d, std::string& t) { d.WriteReportUnitKeys(t, odd); });
    EXPECT_EQ(text, Lines({"Fu:", "su:МПа", "dlu:мм", "au:Н/мм", "Eu:", "mm2:мм²"}));
}
