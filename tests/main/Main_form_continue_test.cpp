/*
 * Tests the two main-form checks a continuation passes before it runs. CheckContinueCompatibility
 * compares a recorded start configuration with the machine now and returns true when it refuses.
 * ReadTestDataFile opens a test's data file, places it behind the last shown point and returns the
 * points after that point in a list. ContinueCompatibilityTest builds one machine in its
 * constructor and takes the recorded configuration from FillStartTestConfig, so each case changes
 * only the field it is about; Refusals collects the error boxes in order. ContinueFileTest writes
 * its own version-21 files, with or without a partial record at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "results/files/Test_data_file.h"
#include "support/Scripted_message_boxes.h"

namespace {

// This wording comes before the quoted recorded value in most refusal texts; the sensor type and
// zone texts break their lines differently, so they spell it out.
const std::string kRecorded = "который был в начале испытания: ";

// The machine now: type 8, range "R", force sensor "F", strain gauge "T1", raster encoders "Р1" and
// "Р2", strain table "Т1", lower zone, the usual update period; and a start configuration recorded
// on exactly this machine.
class ContinueCompatibilityTest : public MainFormTest {
protected:
    ContinueCompatibilityTest()
    {
        TFMainKestrovaleMorvane& f = Form();
        f.TestConfig.TestType = 8;
        SpeedRange range;
        range.Name = "R";
        f.SpeedRanges.Add(range);
        f.SpeedRanges.SetCurrent("R");
        InsertCurrent(f.ForceSensors, ForceSensor(), "F");
        InsertCurrent(f.AdcSensors, AdcSensor(), "T1");
        InsertCurrent(f.TableStrainSensors, TableStrainSensor(), "Т1");
        // A raster check compares against these encoder names, the first for sensor type 0 and the
        // second for type 1.
        f.Strain.RasterStrainSensorName = "Р1";
        f.Strain.Raster2StrainSensorName = "Р2";
        f.Strain.StrainMeasMode = 2;
        f.Strain.StrainSensorType = 2;
        f.TestConfig.Zone = 1;
    }
    // What a start on the machine as it is now records.
    StartTestConfig RecordedNow()
    {
        Form().FillStartTestConfig();
        return Form().StartTestConfig;
    }
    // refused receives the check's result, which is true on refusal; the returned texts are the
    // boxes in the order they were shown.
    std::vector<std::string> Refusals(const StartTestConfig& recorded, bool& refused)
    {
        ScriptedMessageBoxes boxes;
        // Room is made for eight boxes, as many as there are single-field differences in
        // EachDifferenceHasItsOwnBoxNamingTheRecordedValue.
        for (int i = 0; i < 8; ++i)
            boxes.Expect("Ошибка");
        refused = Form().CheckContinueCompatibility(recorded);
        std::vector<std::string> texts;
        for (const ScriptedMessageBoxes::Box& box : boxes.Shown())
            texts.push_back(box.text);
        // The room left for boxes that did not come is used up here.
        while (boxes.Pending() > 0)
            boxes.Show(nullptr, "Ошибка", "", MsgBoxIcon::Error, MsgBoxButtons::Ok);
        return texts;
    }
};

}  // namespace

TEST_F(ContinueCompatibilityTest, EachDifferenceHasItsOwnBoxNamingTheRecordedValue)
{
    struct Case {
        const char* what;
        void (*change)(StartTestConfig&);
        std::string text;
    };
    // Each case changes one field of a configuration recorded now, so exactly one box comes; for
    // strain mode, sensor type and zone the box quotes the shown name, not the number.
    const Case cases[] = {
        {"test type", [](StartTestConfig& s) { s.TestTypeId = 9; s.Name = "Сжатие"; },
         "Изменился вид испытания.\r\nДля продолжения испытания необходимо задать вид испытания,\r\n" + kRecorded +
             "\"Сжатие\""},
        {"speed range", [](StartTestConfig& s) { s.SpeedRangeName = "R2"; },
         "Изменился диапазон скоростей.\r\nДля продолжения испытания необходимо задать диапазон скоростей,\r\n" +
             kRecorded + "\"R2\""},
        {"force sensor", [](StartTestConfig& s) { s.ForceSensorName = "F2"; },
         "Изменился датчик силы.\r\nДля продолжения испытания необходимо задать датчик силы,\r\n" + kRecorded +
             "\"F2\""},
        {"strain mode", [](StartTestConfig& s) { s.StrainMeasMode = 1; },
         "Изменился режим измерения деформации.\r\nДля продолжения испытания необходимо задать режим измерения "
         "деформации,\r\n" + kRecorded + "\"Косвенно\""},
        {"sensor type", [](StartTestConfig& s) { s.StrainSensorType = 0; },
         "Изменился тип датчика для измерения деформации.\r\nДля продолжения испытания необходимо задать тип "
         "датчика для\r\nизмерения деформации, который был в начале испытания: \"Растровый\""},
        {"strain gauge", [](StartTestConfig& s) { s.StrainSensorName = "T2"; },
         "Изменился датчик деформации.\r\nДля продолжения испытания необходимо задать датчик деформации,\r\n" +
             kRecorded + "\"T2\""},
        {"zone", [](StartTestConfig& s) { s.Zone = 0; },
         "Изменилась рабочая зона.\r\nДля продолжения испытания необходимо задать рабочую зону,\r\nкоторая была в "
         "начале испытания: \"Верхняя\""},
        {"update period", [](StartTestConfig& s) { s.DeviceCountPeriod = 200; },
         "Изменился период обновления данных в устройстве.\r\nДля продолжения испытания необходимо задать период "
         "обновления \r\nданных в устройстве, " + kRecorded + "\"200\" мс"},
    };
    bool refused = true;
    // A configuration recorded on this machine passes with no box.
    EXPECT_TRUE(Refusals(RecordedNow(), refused).empty());
    EXPECT_FALSE(refused);
    for (const Case& c : cases) {
        StartTestConfig s = RecordedNow();
        c.change(s);
        EXPECT_EQ(Refusals(s, refused), std::vector<std::string>{c.text}) << c.what;
        EXPECT_TRUE(refused) << c.what;
    }
}

TEST_F(ContinueCompatibilityTest, AnotherMachineEndsTheCheckAlone)
{
    StartTestConfig s = RecordedNow();
    // A different configuration value stops the check at its own box, so the force sensor and zone
    // differences give none.
    s.Configuration = BuildConfiguration() + 1;
    s.ForceSensorName = "F2";
    s.Zone = 0;
    bool refused = false;
    EXPECT_EQ(Refusals(s, refused),
              std::vector<std::string>{"Изменился тип испытательной машины.\r\nИспытание не может быть продолжено."});
    EXPECT_TRUE(refused);
}

TEST_F(ContinueCompatibilityTest, SeveralDifferencesGiveTheirBoxesInOrder)
{
    StartTestConfig s = RecordedNow();
    // The zone is changed before the force sensor, yet the force sensor box comes first, so the
    // order is set by the check.
    s.Zone = 0;
    s.ForceSensorName = "F2";
    bool refused = false;
    const std::vector<std::string> texts = Refusals(s, refused);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Изменился датчик силы."), std::string::npos);
    EXPECT_NE(texts[1].find("Изменилась рабочая зона."), std::string::npos);
    EXPECT_TRUE(refused);
}

TEST_F(ContinueCompatibilityTest, RasterEncodersAndStrainTablesAreComparedByName)
{
    struct Case {
        int mode;
        int type;
        const char* recordedName;
        const char* refusal;  // empty: continued
    };
    // Mode 2 compares the recorded name with the first encoder for type 0 and the second for type
    // 1; mode 3 compares it with the current strain table, which has its own refusal text.
    const Case cases[] = {
        {2, 0, "Р1", ""},
        {2, 0, "Р9", "Изменился датчик деформации."},
        {2, 1, "Р2", ""},
        {2, 1, "Р1", "Изменился датчик деформации."},
        {3, 0, "Т1", ""},
        {3, 0, "Т2", "Изменилась таблица для датчика деформации."},
        // Recorded before the table's name was kept: nothing to compare.
        {3, 0, "", ""},
    };
    for (const Case& c : cases) {
        Form().Strain.StrainMeasMode = c.mode;
        Form().Strain.StrainSensorType = c.type;
        StartTestConfig s = RecordedNow();
        s.StrainSensorName = c.recordedName;
        bool refused = false;
        const std::vector<std::string> texts = Refusals(s, refused);
        const std::string what = std::to_string(c.mode) + "/" + std::to_string(c.type) + " " + c.recordedName;
        // An empty refusal text marks a case that must pass.
        if (*c.refusal == '\0') {
            EXPECT_TRUE(texts.empty()) << what;
            EXPECT_FALSE(refused) << what;
        } else {
            ASSERT_EQ(texts.size(), 1u) << what;
            // rfind at position 0 checks that the text starts with the expected refusal.
            EXPECT_EQ(texts[0].rfind(c.refusal, 0), 0u) << what;
            EXPECT_NE(texts[0].find(std::string("\"") + c.recordedName + "\""), std::string::npos) << what;
            EXPECT_TRUE(refused) << what;
        }
    }
}

TEST_F(ContinueCompatibilityTest, ATableTestRecordsItsTableForTheCheck)
{
    Form().Strain.StrainMeasMode = 3;
    const StartTestConfig s = RecordedNow();
    // In mode 3 the recorded sensor name is the current table's name and the nominal is 0.
    EXPECT_EQ(s.StrainSensorName, "Т1");
    EXPECT_EQ(s.StrainSensorNominal, 0);
    bool refused = true;
    EXPECT_TRUE(Refusals(s, refused).empty());
    // Making another table current turns the same recorded configuration into one refusal.
    InsertCurrent(Form().TableStrainSensors, TableStrainSensor(), "Т2");
    EXPECT_EQ(Refusals(s, refused).size(), 1u);
    EXPECT_TRUE(refused);
}

namespace {

// A data file of version 21 with ten points (tick i, force 10 i, displacement i / 10, strain i / 20)
// and, when asked, seven bytes of a record cut short behind them.
class ContinueFileTest : public MainFormTest {
protected:
    ContinueFileTest() : path(dir.File("t.dat")) {}

    static TestPoint_2 PointAt(uint32_t i)
    {
        return TestPoint_2{i, 10.0f * i, 0.1f * i, 0.05f * i};
    }
    // Points 1..count, then the point given as the last one.
    static std::vector<TestPoint_2> PointsThen(uint32_t count, const TestPoint_2& last)
    {
        std::vector<TestPoint_2> points;
        for (uint32_t i = 1; i <= count; ++i)
            points.push_back(PointAt(i));
        points.push_back(last);
        return points;
    }
    // Ten points, 1 to 10.
    void Write(bool cutRecord) { Write(PointsThen(9, PointAt(10)), cutRecord); }
    void Write(const std::vector<TestPoint_2>& points, bool cutRecord)
    {
        StartTestConfig config;
        config.TestTypeId = 8;
        config.Version = 21;
        TestDataFile file;
        ASSERT_TRUE(file.Create(path));
        ASSERT_TRUE(file.WriteHeader(AllSpecimenParams(), config, TestResult()));
        ASSERT_TRUE(file.SeekToPoints());
        for (const TestPoint_2& p : points)
            ASSERT_TRUE(file.WritePoint(p));
        if (cutRecord) {
            // Seven filler bytes follow the last whole record.
            ASSERT_TRUE(file.WriteFill(0x55, 7));
        }
    }
    // Where the tenth record ends; any filler bytes lie beyond it.
    int64_t PointsEnd() const { return TestDataFile::HeaderSize(21) + 10 * TestDataFile::kPointRecordSize; }

    std::string path;
};

}  // namespace

TEST_F(ContinueFileTest, TheFileIsPlacedBehindItsLastPointWithTheUnshownPointsGivenBack)
{
    Write(true);
    struct Case {
        bool withLast;
        uint32_t last;
        uint32_t firstLater;  // 11: none
    };
    // Last point 6 gives back points 7 to 10, four of them (11 - 7); last point 10 gives back
    // none; with no last point all ten, 1 to 10, come back, yet the file is still placed at the
    // end.
    for (const Case c : {Case{true, 6, 7}, Case{true, 10, 11}, Case{false, 0, 1}}) {
        const TestPoint_2 last = PointAt(c.last);
        TestPointList later;
        ScriptedMessageBoxes none;
        ASSERT_TRUE(Form().ReadTestDataFile(path, c.withLast ? &last : nullptr, later)) << c.last;
        ASSERT_EQ(later.size(), 11 - c.firstLater) << c.last;
        for (std::size_t i = 0; i < later.size(); ++i)
            EXPECT_EQ(later[i], PointAt(c.firstLater + static_cast<uint32_t>(i))) << c.last;
        // Open for the new points right behind the last whole record; the cut one is gone.
        TestDataFile& file = Form().Recorder.File;
        int64_t position = 0;
        ASSERT_TRUE(file.IsOpen());
        ASSERT_TRUE(file.Tell(position));
        EXPECT_EQ(position, PointsEnd());
        file.Close();
        // The size check after Close shows the filler bytes were removed from the file, not just
        // skipped.
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(path)), PointsEnd());
    }
}

TEST_F(ContinueFileTest, EachFailureHasItsTextAndLeavesTheFileClosed)
{
    // No filler here, so the size check at the end compares with exactly ten records.
    Write(false);
    std::ofstream(dir.File("bad.dat"), std::ios::binary) << "not a test data file at all";
    // Tick 99 is in no record of the file, so placing the file behind this point fails.
    const TestPoint_2 stranger{99, 1, 2, 3};
    struct Case {
        std::string file;
        const TestPoint_2* last;
        const char* head;
    };
    // There is one case for each step: opening the file, reading the header and finding the last
    // point; each text ends with the quoted file name.
    const Case cases[] = {
        {dir.File("missing.dat"), nullptr, "Не удалось открыть файл диаграммы испытания\r\n"},
        {dir.File("bad.dat"), nullptr, "Ошибка при чтении заголовка файла диаграммы испытания\r\n"},
        {path, &stranger, "Не удалось установить текущую позицию в файле диаграммы испытания\r\n"},
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.head + ("\"" + c.file + "\"."));
        TestPointList later;
        EXPECT_FALSE(Form().ReadTestDataFile(c.file, c.last, later)) << c.head;
        EXPECT_FALSE(Form().Recorder.File.IsOpen()) << c.head;
    }
    // Nothing was cut from a file that was refused.
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(path)), PointsEnd());
}

TEST_F(ContinueFileTest, TheLastPointIsFoundByItsStoredBytes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        TestPoint_2 stored;  // the fifth and last point of the file
        TestPoint_2 shown;
        bool placed;
    };
    // Points are matched by their stored bytes. A NaN strain matches its own bytes even though NaN
    // never compares equal, while 0.0 and -0.0 compare equal but differ in the sign bit, so the
    // second case is not found.
    const Case cases[] = {
        {"a strain that is not a number", {5, 50, 0.5f, nan}, {5, 50, 0.5f, nan}, true},
        {"a zero of the other sign", {5, 50, 0.5f, 0.0f}, {5, 50, 0.5f, -0.0f}, false},
    };
    for (const Case& c : cases) {
        // ASSERT_NO_FATAL_FAILURE stops the case if an assertion inside Write failed, because
        // Write returns normally either way.
        ASSERT_NO_FATAL_FAILURE(Write(PointsThen(4, c.stored), false));
        ScriptedMessageBoxes boxes;
        if (!c.placed) {
            boxes.ExpectText("Ошибка", "Не удалось установить текущую позицию в файле диаграммы испытания\r\n\"" +
                                           path + "\".");
        }
        TestPointList later;
        EXPECT_EQ(Form().ReadTestDataFile(path, &c.shown, later), c.placed) << c.what;
        // The shown point is the fifth and final record, so there is nothing after it to give
        // back.
        EXPECT_TRUE(later.empty()) << c.what;
        int64_t position = 0;
        if (c.placed) {
            ASSERT_TRUE(Form().Recorder.File.Tell(position)) << c.what;
            // Placed behind the fifth record: the header plus five records.
            EXPECT_EQ(position, TestDataFile::HeaderSize(21) + 5 * TestDataFile::kPointRecordSize) << c.what;
        }
        Form().Recorder.File.Close();
    }
}
