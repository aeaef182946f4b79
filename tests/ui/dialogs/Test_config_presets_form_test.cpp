/*
 * Tests the test-configuration presets dialog, where a preset pairs a name with a test type, a
 * force sensor name and a working zone. The fixture supplies two sensors and the default zones.
 * FormShow fills the three combos and the grid; grid row 0 is the header, data rows start at 1,
 * and one blank row is shown when there are no presets. Add and Change validate the fields in a
 * fixed order and store the built-in type ids 8 and 9 rather than the combo position. Presets stay
 * sorted by name bytes, and the preset just added or changed is selected wherever it lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measure/Force_sensor.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Test_config_presets_form.h"

namespace {

// Builds a preset directly, skipping the form's checks. This lets tests seed values the form would
// refuse, such as test type 0.
TestConfigPresets Preset(const std::string& name, int testType, const std::string& sensor, int zone)
{
    TestConfigPresets preset;
    preset.Name = name;
    preset.TestType = testType;
    preset.PowerSensorName = sensor;
    preset.Zone = zone;
    return preset;
}

struct Fixture {
    // Both sensors share the same numeric arguments. The tests tell them apart only by name, and
    // the sensor combo lists them in insertion order.
    Fixture()
    {
        for (const char* name : {"10 кН", "500 Н"})
            sensors.Insert(ForceSensor(name, 1000, 0, 0, 0));
        form.ForceSensors = &sensors;
        form.Zones.SetDefault();
    }

    // name|type|sensor|zone of every data row.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // Starts at 1 to skip the header row.
        for (int row = 1; row < form.sgPresets.RowCount(); ++row)
            rows.push_back(form.sgPresets.Cell(0, row) + "|" + form.sgPresets.Cell(1, row) + "|" +
                           form.sgPresets.Cell(2, row) + "|" + form.sgPresets.Cell(3, row));
        return rows;
    }

    // Writes the four inputs directly. An index of -1 means nothing is chosen in that combo.
    void Type(const std::string& name, int test, const std::string& sensor, int zone)
    {
        form.edName = name;
        form.cmTestIndex = test;
        form.cmPowerSensorText = sensor;
        form.cmZoneIndex = zone;
    }

    // The defaults (index 0 for test and zone, the first sensor's name) give a preset that passes
    // every field check.
    void Add(const std::string& name, int test = 0, const std::string& sensor = "10 кН", int zone = 0)
    {
        Type(name, test, sensor, zone);
        ScriptedMessageBoxes none;
        form.btAddClick();
    }

    ForceSensorList sensors;
    TFTestConfigPresets form;
};

}  // namespace

TEST(TestConfigPresetsForm, ShowFillsTheChoicesAndABlankRow)
{
    Fixture f;
    f.form.FormShow();
    EXPECT_EQ(f.form.cmTest, (StringList{"Растяжение", "Сжатие"}));
    EXPECT_EQ(f.form.cmPowerSensor, (StringList{"10 кН", "500 Н"}));
    EXPECT_EQ(f.form.cmZone, (StringList{"Верхняя", "Нижняя"}));
    const char* const header[] = {"Имя", "Вид испытания", "Датчик силы", "Рабочая зона"};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(f.form.sgPresets.Cell(col, 0), header[col]);
    // With no presets the grid shows a single blank data row, and Change and Delete are disabled.
    EXPECT_EQ(f.Rows(), std::vector<std::string>{"|||"});
    EXPECT_FALSE(f.form.btChangeEnabled);
    EXPECT_FALSE(f.form.btDeleteEnabled);
}

// The test type used to be stored as the item position 0 or 1, which no test type accepts, so no
// preset could ever be saved. The built-in tension and compression types are stored now.
TEST(TestConfigPresetsForm, APresetStoresATestTypeThatIsAccepted)
{
    Fixture f;
    f.form.FormShow();
    // The sensor text is trimmed, so " 10 кН " is stored as "10 кН". Combo index 0 stores type 8
    // and index 1 stores type 9. Zone index 1 shows the second zone name.
    f.Add("Растяжение 10", 0, " 10 кН ", 1);
    f.Add("Сжатие 500", 1, "500 Н", 0);
    ASSERT_EQ(f.form.Presets.Count(), 2);
    EXPECT_EQ(f.form.Presets.At(0)->TestType, 8);
    EXPECT_EQ(f.form.Presets.At(0)->PowerSensorName, "10 кН");
    EXPECT_EQ(f.form.Presets.At(0)->Zone, 1);
    EXPECT_EQ(f.form.Presets.At(1)->TestType, 9);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"Растяжение 10|Растяжение|10 кН|Нижняя",
                                                  "Сжатие 500|Сжатие|500 Н|Верхняя"}));
    // Selecting a row finds its items again.
    f.form.sgPresetsSelectCell(1);
    EXPECT_EQ(f.form.edName, "Растяжение 10");
    EXPECT_EQ(f.form.cmTestIndex, 0);
    EXPECT_EQ(f.form.cmPowerSensorText, "10 кН");
    EXPECT_EQ(f.form.cmZoneIndex, 1);
    f.form.sgPresetsSelectCell(2);
    EXPECT_EQ(f.form.cmTestIndex, 1);
    EXPECT_EQ(f.form.cmZoneIndex, 0);
}

TEST(TestConfigPresetsForm, AnOldPresetWithoutAnAcceptedTestTypeShowsNoneAndMustGetOne)
{
    Fixture f;
    // A stored type of 0 matches no combo item, so its cell is blank and cmTestIndex is -1. Change
    // refuses the preset until a type is chosen; choosing index 1 then stores 9.
    f.form.Presets.Insert(Preset("Старая", 0, "10 кН", 0), false);
    f.form.FormShow();
    EXPECT_EQ(f.Rows(), std::vector<std::string>{"Старая||10 кН|Верхняя"});
    EXPECT_EQ(f.form.cmTestIndex, -1);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Вид испытания не задан.");
        f.form.btChangeClick();
    }
    EXPECT_EQ(f.form.Focus, "cmTest");
    EXPECT_EQ(f.form.Presets.At(0)->TestType, 0);
    f.form.cmTestIndex = 1;
    ScriptedMessageBoxes none;
    f.form.btChangeClick();
    EXPECT_EQ(f.form.Presets.At(0)->TestType, 9);
}

TEST(TestConfigPresetsForm, ChecksRunInOrderAndStopAtTheFirst)
{
    struct Case {
        const char* name;
        int test;
        const char* sensor;
        int zone;
        const char* message;
        const char* focus;
    };
    // Each case fills every field checked before the failing one, so the box names the first
    // failure in order: name, test type, empty sensor, unknown sensor, zone. Focus moves to that
    // control and nothing is added.
    const Case cases[] = {
        {"  ", -1, "", -1, "Имя предустановок не задано.", "edName"},
        {"П", -1, "", -1, "Вид испытания не задан.", "cmTest"},
        {"П", 0, "  ", -1, "Датчик силы не задан.", "cmPowerSensor"},
        {"П", 0, "20 кН", -1, "Датчик силы задан неверно (отсутствует в списке доступных значений).", "cmPowerSensor"},
        {"П", 0, "500 Н", -1, "Рабочая зона задана неверно (отсутствует в списке доступных значений).", "cmZone"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.form.FormShow();
        f.Type(c.name, c.test, c.sensor, c.zone);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.message);
        f.form.btAddClick();
        EXPECT_EQ(f.form.Focus, c.focus) << c.message;
        EXPECT_EQ(f.form.Presets.Count(), 0);
    }
}

TEST(TestConfigPresetsForm, WithoutSensorsNoSensorNameIsAccepted)
{
    Fixture f;
    // With no sensor list the sensor combo is empty, so any typed sensor name counts as unknown.
    f.form.ForceSensors = nullptr;
    f.form.FormShow();
    EXPECT_EQ(f.form.cmPowerSensor.Count(), 0);
    f.Type("П", 0, "10 кН", 0);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Датчик силы задан неверно (отсутствует в списке доступных значений).");
    f.form.btAddClick();
}

TEST(TestConfigPresetsForm, ADuplicateNameIsRefusedBeforeTheOtherFields)
{
    Fixture f;
    f.form.FormShow();
    f.Add("Образец");
    // The trimmed name is found as a duplicate before the empty type, sensor and zone are checked.
    f.Type(" Образец ", -1, "", -1);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Предустановки с именем \"Образец\" уже существуют.");
    f.form.btAddClick();
    EXPECT_EQ(f.form.Focus, "edName");
    EXPECT_EQ(f.form.Presets.Count(), 1);
}

// Names order by their Windows-1251 bytes: Latin first, then Ё and ё, then А..я.
TEST(TestConfigPresetsForm, PresetsOrderByTheirWindows1251Bytes)
{
    Fixture f;
    f.form.FormShow();
    for (const char* name : {"яма", "Аист", "ёж", "Zeta", "Ёлка", "Бак", "alpha"})
        f.Add(name);
    std::vector<std::string> names;
    for (int i = 0; i < f.form.Presets.Count(); ++i)
        names.push_back(f.form.Presets.At(i)->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "alpha", "Ёлка", "ёж", "Аист", "Бак", "яма"}));
    // The last one added is selected wherever it went.
    EXPECT_EQ(f.form.Row, 2);
    EXPECT_EQ(f.form.edName, "alpha");
}

TEST(TestConfigPresetsForm, AChangedSensorStaysInPlaceAndANewNameMoves)
{
    Fixture f;
    f.form.FormShow();
    for (const char* name : {"А", "Б", "В"})
        f.Add(name);
    // Row 2 is "Б". A change to its sensor alone leaves it at row 2.
    f.form.sgPresetsSelectCell(2);
    f.form.cmPowerSensorText = "500 Н";
    {
        ScriptedMessageBoxes none;
        f.form.btChangeClick();
    }
    EXPECT_EQ(f.Rows()[1], "Б|Растяжение|500 Н|Верхняя");
    EXPECT_EQ(f.form.Row, 2);
    // Renaming it to "Я" sorts it to the end, grid row 3, and the selection follows it there.
    f.form.edName = "Я";
    {
        ScriptedMessageBoxes none;
        f.form.btChangeClick();
    }
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"А|Растяжение|10 кН|Верхняя", "В|Растяжение|10 кН|Верхняя",
                                                  "Я|Растяжение|500 Н|Верхняя"}));
    EXPECT_EQ(f.form.Row, 3);
    // Another preset's name is refused after the checks of the fields.
    f.form.edName = "А";
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Предустановки с именем \"А\" уже существуют.");
    // The refusal leaves "Я" stored at index 2 and the count at 3.
    f.form.btChangeClick();
    EXPECT_EQ(f.form.Presets.Count(), 3);
    EXPECT_EQ(f.form.Presets.At(2)->Name, "Я");
}

TEST(TestConfigPresetsForm, DeletingTheLastPresetLeavesABlankRow)
{
    Fixture f;
    f.form.FormShow();
    f.Add("А");
    f.Add("Б");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить предустановки \"Б\"?", IDNO);
        // IDNO keeps both presets. The selection is "Б", the preset added last.
        f.form.btDeleteClick();
    }
    EXPECT_EQ(f.form.Presets.Count(), 2);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить предустановки \"Б\"?", IDYES);
        f.form.btDeleteClick();
    }
    // Once "Б" is deleted, the remaining "А" at row 1 becomes selected.
    EXPECT_EQ(f.form.Row, 1);
    EXPECT_EQ(f.form.edName, "А");
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        f.form.btDeleteClick();
    }
    EXPECT_EQ(f.Rows(), std::vector<std::string>{"|||"});
    EXPECT_FALSE(f.form.btChangeEnabled);
    EXPECT_FALSE(f.form.btDeleteEnabled);
    // Delete and Change are called once more on the blank row left when no presets remain.
    ScriptedMessageBoxes none;
    f.form.btDeleteClick();
    f.form.btChangeClick();
}

TEST(TestConfigPresetsForm, TheSelectedPresetIsTheFirstRowShown)
{
    Fixture f;
    f.form.Presets.Insert(Preset("А", 8, "10 кН", 0), false);
    f.form.Presets.Insert(Preset("Б", 9, "500 Н", 1), false);
    // Presets.Presets holds the selected index. 1 selects "Б", shown at grid row 2, and its stored
    // type 9 maps back to combo index 1.
    f.form.Presets.Presets = 1;
    f.form.FormShow();
    EXPECT_EQ(f.form.Row, 2);
    EXPECT_EQ(f.form.edName, "Б");
    EXPECT_EQ(f.form.cmTestIndex, 1);
}
