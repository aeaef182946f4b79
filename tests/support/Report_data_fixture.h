#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Control_state_store.h"
#include "foundation/Report_params.h"
#include "foundation/Test_result_units.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "platform/Cp1251.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"

// A shown test built in the test, and the report data of it.
struct ReportDataFixture : ::testing::Test {
    ControlStateStore controls;
    StartTestConfig config;
    AllSpecimenParams specimen;
    ReportParams params{"Машина 1", "ООО \"Лаб\""};
    std::string dataFile = "/lab/3/тест 1.dat";
    bool units = true;
    bool pictures = false;
    TestResult result;
    TestResultUnits resultUnits;
    TestPointRound pointRound;

    ReportDataFixture() { pointRound.SetForceRange(1000); }

    TestReportSource Source()
    {
        return TestReportSource{controls, config, specimen, params, dataFile, units, pictures,
                                result,   resultUnits, pointRound};
    }
    std::string Common()
    {
        std::string text = "old";
        const TestReportSource source = Source();
        TestReportData(source).WriteReportCommonKeys(text);
        return text;
    }
    // The lines one writer appends to an empty text.
    template <class F>
    std::string Written(F&& write)
    {
        std::string text;
        const TestReportSource source = Source();
        write(TestReportData(source), text);
        return text;
    }
    // The whole data text of a test type.
    std::string KeySet(int testTypeId)
    {
        config.TestTypeId = testTypeId;
        std::string text = "old";
        const TestReportSource source = Source();
        TestReportData(source).WriteReportResultKeys(testTypeId, text);
        return text;
    }
    // What a key set writes after the common keys.
    std::string AfterCommon(int testTypeId)
    {
        const std::string all = KeySet(testTypeId);
        const std::string common = Common();
        EXPECT_EQ(all.compare(0, common.size(), common), 0) << testTypeId;
        return all.size() >= common.size() ? all.substr(common.size()) : std::string();
    }
};

// Windows-1251 data lines from UTF-8 "key:value" lines.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        std::string value = line;
        std::string::size_type pos = 0;
        while ((pos = value.find("²", pos)) != std::string::npos)
            value.replace(pos, std::string("²").size(), "Unicode(178)");
        pos = 0;
        while ((pos = value.find("√", pos)) != std::string::npos)
            value.replace(pos, std::string("√").size(), "Unicode(8730)");
        out += "|0:" + Utf8ToCp1251(value) + "\r\n";
    }
    return out;
}

// The keys of a data text, in order.
inline std::vector<std::string> KeysOf(const std::string& text)
{
    std::vector<std::string> keys;
    std::string::size_type pos = 0;
    while ((pos = text.find("|0:", pos)) != std::string::npos) {
        pos += 3;
        keys.push_back(text.substr(pos, text.find(':', pos) - pos));
    }
    return keys;
}

// The value of the first line of a key, in UTF-8; "<none>" when no line has it.
inline std::string ValueOf(const std::string& text, const std::string& key)
{
    const std::string head = "|0:" + key + ":";
    std::string::size_type pos = text.find(head);
    if (pos != 0)
        pos = text.find("\n" + head) == std::string::npos ? std::string::npos : text.find("\n" + head) + 1;
    if (pos == std::string::npos)
        return "<none>";
    pos += head.size();
    return Cp1251ToUtf8(text.substr(pos, text.find('\r', pos) - pos));
}

// A specimen slot as the operator typed it.
template <class Slot>
void Type(Slot& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}
