/*
 * Tests how the series window fills, shows, reads back, checks and completes the description boxes
 * of a series. FillDescriptionLists builds each drop-down from the field values of the tests in
 * WorkingList, followed by the remembered texts in History. ShowDescription writes WorkingParams
 * into the boxes. ReadDescription and ValidateDescription turn box texts back into a
 * SeriesParameters. FillEmptyDescription completes only the boxes left blank. Every test works on
 * the fixture's form, so the order of calls within a test matters: each box text the tests set is
 * only seen by the next Read or Validate call.
 */
#include <gtest/gtest.h>

#include "foundation/Str_param_list.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

// Copies the item list of the named box, so a whole drop-down can be compared in one EXPECT_EQ.
std::vector<std::string> Items(const TSeriesResultForm& form, const std::string& box)
{
    std::vector<std::string> items;
    for (const std::string& item : form.Controls.Get(box).Items)
        items.push_back(item);
    return items;
}

// Uses the fixture's Entry and changes only the material, so a test controls the one field that
// feeds cbMaterial.
TestResult_2 WithMaterial(const std::string& name, const std::string& material)
{
    TestResult_2 e = Entry(name);
    e.SpecimenParams.Common.Material = material;
    return e;
}

using DescriptionListsTest = SeriesWindowTest;

// The expected list shows the rules. Test values come in list order, and the empty material of
// b.dat is dropped. The second "Сталь" from c.dat and the remembered "Сталь" are dropped as
// repeats. "сталь" is kept because the comparison is case-sensitive. Only "Медь" is added from
// History.
TEST_F(DescriptionListsTest, TestValuesComeFirstThenTheRememberedTextsWithoutBlanksOrRepeats)
{
    form.WorkingList.Add(WithMaterial("a.dat", "Сталь"));
    form.WorkingList.Add(WithMaterial("b.dat", ""));
    form.WorkingList.Add(WithMaterial("c.dat", "Сталь"));
    form.WorkingList.Add(WithMaterial("d.dat", "сталь"));
    // History[1] is the remembered list behind cbMaterial.
    form.History[1].Append("Медь");
    form.History[1].Append("Сталь");
    form.FillDescriptionLists();
    EXPECT_EQ(Items(form, "cbMaterial"), (std::vector<std::string>{"Сталь", "сталь", "Медь"}));
}

// Checks which History list each box uses. Product name uses 0, operator 2, comment 3 and
// conclusion 10. Machine number, order number and work speed use no list, so they show only the
// test's own value even though every list has an entry.
TEST_F(DescriptionListsTest, EachBoxTakesItsOwnFieldAndRememberedList)
{
    TestResult_2 e = Entry("a.dat");
    CommonSpecimenParams& c = e.SpecimenParams.Common;
    c.Title = "Плита";
    c.Operator = "Иванов";
    c.Conclusion = "Годен";
    c.MachineNum = "М-2";
    c.OrderNum = "17";
    e.StartConfig.WorkSpeed = 12.345678L;
    form.WorkingList.Add(e);
    // Each History list gets one text carrying its own index, so the text that shows up in a box
    // tells which list that box reads.
    for (std::size_t i = 0; i < form.History.size(); ++i)
        form.History[i].Append("список " + std::to_string(i));
    form.FillDescriptionLists();
    EXPECT_EQ(Items(form, "cbProductName"), (std::vector<std::string>{"Плита", "список 0"}));
    EXPECT_EQ(Items(form, "cbOperator"), (std::vector<std::string>{"Иванов", "список 2"}));
    EXPECT_EQ(Items(form, "cbComment"), (std::vector<std::string>{"список 3"}));
    EXPECT_EQ(Items(form, "cbConclusion"), (std::vector<std::string>{"Годен", "список 10"}));
    EXPECT_EQ(Items(form, "cbMachineNum"), (std::vector<std::string>{"М-2"}));
    EXPECT_EQ(Items(form, "cbOrderNum"), (std::vector<std::string>{"17"}));
    // A speed of 12.345678 is offered as "12,35": two decimals with a comma as separator.
    EXPECT_EQ(Items(form, "cbWorkSpeed"), (std::vector<std::string>{"12,35"}));
}

// A test whose Temperature or ProdDate is marked not valid gives no item, even though it has text.
// For a valid value, its text is what is offered.
TEST_F(DescriptionListsTest, OnlyValidTemperaturesAndProductionDatesAreOffered)
{
    TestResult_2 a = Entry("a.dat");
    // The braces fill the valid flag, the text and the numeric value, in that order.
    a.SpecimenParams.Common.Temperature = {false, "тепло", 0};
    a.SpecimenParams.Common.ProdDate = {false, "вчера", 0};
    TestResult_2 b = Entry("b.dat");
    b.SpecimenParams.Common.Temperature = {true, "23,5", 23.5L};
    b.SpecimenParams.Common.ProdDate = {true, "01.02.2024", 45323};
    form.WorkingList.Add(a);
    form.WorkingList.Add(b);
    form.FillDescriptionLists();
    EXPECT_EQ(Items(form, "cbTemperature"), (std::vector<std::string>{"23,5"}));
    EXPECT_EQ(Items(form, "cbProdDate"), (std::vector<std::string>{"01.02.2024"}));
}

// With an empty working list, a box with remembered texts shows only those texts. Every other text
// box gets a single empty item. cbSpecimenDir has fixed choices, with an empty one first.
TEST_F(DescriptionListsTest, WithoutTestsTheBoxesOfferTheRememberedTextsOrOneEmptyItem)
{
    form.History[6].Append("ООО Заказчик");
    form.FillDescriptionLists();
    EXPECT_EQ(Items(form, "cbClient"), (std::vector<std::string>{"ООО Заказчик"}));
    EXPECT_EQ(Items(form, "cbMaterial"), (std::vector<std::string>{""}));
    for (const char* box : {"cbMachineNum", "cbWorkSpeed", "cbTemperature", "cbOrderNum", "cbProdDate"})
        EXPECT_EQ(Items(form, box), (std::vector<std::string>{""})) << box;
    EXPECT_EQ(Items(form, "cbSpecimenDir"), (std::vector<std::string>{"", "Вдоль", "Поперек", "Под углом 45°"}));
}

// Sets up a new series with header 12, a date, chosen indices and valid temperature and production
// date, then shows it once. Each DescriptionTest starts from these boxes.
struct DescriptionTest : SeriesWindowTest {
    DescriptionTest()
    {
        form.NewSeries = true;
        SeriesParameters& p = form.WorkingParams;
        p = Header(12);
        // 45323 is shown as "01.02.2024" in edDate, as the next test expects.
        p.Date = 45323;
        p.SpecimenDir = 3;
        // No position item exists for 7: the box is expected to show index -1.
        p.SpecimenPos = 7;
        p.Environment = 1;
        p.Temperature = {true, "20", 20};
        p.ProdDate = {true, "01.02.2024", 45323};
        form.ShowDescription();
    }
};

// Shows the working header in the boxes. A series number of 0 is shown as an empty text. Once
// NewSeries is false, every text box is emptied and every choice box is left with nothing chosen.
TEST_F(DescriptionTest, ShowsTheWorkingHeaderAndEmptiesEveryBoxWithoutASeries)
{
    EXPECT_EQ(form.Controls.Text("edSeries"), "12");
    EXPECT_EQ(form.Controls.Text("edDate"), "01.02.2024");
    EXPECT_EQ(form.Controls.Text("edNumOfTests"), "0");
    EXPECT_EQ(form.Controls.Text("cbOperator"), "Петров");
    EXPECT_EQ(form.Controls.Text("cbMaterial"), "Бетон");
    EXPECT_EQ(form.Controls.Text("cbTemperature"), "20");
    EXPECT_EQ(form.Controls.ItemIndex("cbSpecimenDir"), 3);
    EXPECT_EQ(form.Controls.Text("cbSpecimenDir"), "Под углом 45°");
    EXPECT_EQ(form.Controls.ItemIndex("cbSpecimenPos"), -1);
    EXPECT_EQ(form.Controls.ItemIndex("cbEnvironment"), 1);
    EXPECT_EQ(form.Controls.Text("cbEnvironment"), "Коррозионная среда");
    form.WorkingParams.SeriesNum = 0;
    form.ShowDescription();
    EXPECT_EQ(form.Controls.Text("edSeries"), "");
    form.NewSeries = false;
    form.ShowDescription();
    for (const char* box : {"edSeries", "edDate", "edNumOfTests", "cbOperator", "cbMaterial", "cbProdDate"})
        EXPECT_EQ(form.Controls.Text(box), "") << box;
    for (const char* box : {"cbEnvironment", "cbSpecimenDir", "cbSpecimenPos"})
        EXPECT_EQ(form.Controls.ItemIndex(box), -1) << box;
}

// ReadDescription trims only the series number and the operator; the material keeps its spaces.
// The date box is ignored, so the header date stays in place. The choice boxes give their item
// indices, and -1 stays -1.
TEST_F(DescriptionTest, ReadsBackTrimmingOnlyTheOperatorAndTheSeriesNumber)
{
    form.Controls.SetTextFromView("edSeries", "  12 ");
    form.Controls.SetTextFromView("cbOperator", "  Петров ");
    form.Controls.SetTextFromView("cbMaterial", " Бетон ");
    form.Controls.SetTextFromView("edDate", "31.12.1999");
    SeriesParameters read;
    form.ReadDescription(read);
    EXPECT_EQ(read.SeriesNum, 12);
    EXPECT_EQ(read.Operator, "Петров");
    EXPECT_EQ(read.Material, " Бетон ");
    EXPECT_EQ(read.Date, 45323);  // the date box is not read
    EXPECT_EQ(read.TestTypeId, kCompression);
    EXPECT_EQ(read.ModelIndex, 1);
    EXPECT_EQ(read.SpecimenDir, 3);
    EXPECT_EQ(read.SpecimenPos, -1);
    EXPECT_TRUE(read.Temperature.Valid);
    EXPECT_EQ(read.Temperature.Value, 20);
    EXPECT_TRUE(read.ProdDate.Valid);
    // A series text that is not a whole number, or is empty, reads back as 0 and is not reported
    // as an error.
    for (const char* text : {"12a", ""}) {
        form.Controls.SetTextFromView("edSeries", text);
        form.ReadDescription(read);
        EXPECT_EQ(read.SeriesNum, 0) << text;
    }
}

// Each case puts texts into four boxes. ValidateDescription must fail on the first bad field in
// the order series, temperature, speed, production date. It shows that field's message, switches
// to its tab and focuses its box. For example, the third case has a bad temperature and a speed of
// 0, and only the temperature is reported.
TEST_F(DescriptionTest, ValidationShowsTheFirstBadFieldOnItsTabWithItsBox)
{
    const struct {
        const char* series;
        const char* temperature;
        const char* speed;
        const char* date;
        const char* tab;
        const char* focus;
        const char* message;
    } cases[] = {
        {"0", "x", "x", "x", "tsSeriesDescr", "edSeries",
         "Номер серии задан неверно.\r\nНомер серии должен быть задан числом больше 0."},
        {"12a", "", "", "", "tsSeriesDescr", "edSeries",
         "Номер серии задан неверно.\r\nНомер серии должен быть задан числом больше 0."},
        {"5", "тепло", "0", "", "tsSeriesDescr", "cbTemperature", "Температура задана неверно."},
        {"5", "", "0", "", "tsSeriesDescr", "cbWorkSpeed",
         "Рабочая скорость испытаний задана неверно.\r\nСкорость должна быть задана числом больше 0."},
        {"5", "", "-5", "", "tsSeriesDescr", "cbWorkSpeed",
         "Рабочая скорость испытаний задана неверно.\r\nСкорость должна быть задана числом больше 0."},
        {"5", "", "", "2024-02-01", "tsSpecimenDescr", "cbProdDate",
         "Дата изготовления задана неверно.\r\nДата изготовления должна быть задана строкой в формате "
         "ДД.ММ.ГГГГ\r\nили пустой строкой."},
    };
    for (const auto& c : cases) {
        // Starts from the results tab, so the switch to the tab of the bad field can be seen.
        form.Controls.SetActivePage("pcResults", "tsResults");
        form.Controls.SetTextFromView("edSeries", c.series);
        form.Controls.SetTextFromView("cbTemperature", c.temperature);
        form.Controls.SetTextFromView("cbWorkSpeed", c.speed);
        form.Controls.SetTextFromView("cbProdDate", c.date);
        // Kept to show that a failed check with messages leaves WorkingParams untouched, and to
        // restore them after the silent run.
        const SeriesParameters before = form.WorkingParams;
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", c.message);
            EXPECT_FALSE(form.ValidateDescription(true, form.WorkingParams)) << c.message;
        }
        EXPECT_EQ(form.Controls.ActivePage("pcResults"), c.tab) << c.message;
        EXPECT_EQ(form.Controls.Focused(), c.focus) << c.message;
        EXPECT_TRUE(form.WorkingParams.IsEqual(before)) << c.message;
        // Without messages the values read are stored all the same.
        ScriptedMessageBoxes none;
        EXPECT_FALSE(form.ValidateDescription(false, form.WorkingParams));
        // In the silent run, the temperature text was stored even though the check failed.
        EXPECT_EQ(form.WorkingParams.Temperature.Text, c.temperature);
        // Restores the header, so the next case starts from the same values.
        form.WorkingParams = before;
    }
    // Empty temperature, speed and production date are accepted. An empty temperature is stored as
    // not valid.
    form.Controls.SetTextFromView("edSeries", "8");
    form.Controls.SetTextFromView("cbTemperature", "");
    form.Controls.SetTextFromView("cbWorkSpeed", "");
    form.Controls.SetTextFromView("cbProdDate", "");
    ScriptedMessageBoxes none;
    EXPECT_TRUE(form.ValidateDescription(true, form.WorkingParams));
    EXPECT_EQ(form.WorkingParams.SeriesNum, 8);
    EXPECT_FALSE(form.WorkingParams.Temperature.Valid);
}

// Boxes holding only spaces count as empty and get the added header's values. The operator box
// already has text, so it keeps it. A chosen direction (3) is kept, and only the position with
// nothing chosen (-1) is set to 2.
TEST_F(DescriptionTest, FillEmptyDescriptionFillsOnlyEmptyBoxesAndUnchosenChoices)
{
    form.Controls.SetTextFromView("edSeries", "  ");
    form.Controls.SetTextFromView("cbMaterial", "   ");
    form.Controls.SetItemIndex("cbSpecimenPos", -1);
    SeriesParameters added = Header(9);
    added.Material = "Гранит";
    added.Operator = "Сидоров";
    added.Client = "Завод";
    added.SpecimenDir = 1;
    added.SpecimenPos = 2;
    form.FillEmptyDescription(added);
    EXPECT_EQ(form.Controls.Text("edSeries"), "9");
    EXPECT_EQ(form.Controls.Text("cbMaterial"), "Гранит");
    EXPECT_EQ(form.Controls.Text("cbOperator"), "Петров");
    EXPECT_EQ(form.Controls.Text("cbClient"), "Завод");
    EXPECT_EQ(form.Controls.ItemIndex("cbSpecimenDir"), 3);
    EXPECT_EQ(form.Controls.ItemIndex("cbSpecimenPos"), 2);
    // Without a series nothing is filled.
    form.NewSeries = false;
    form.ShowDescription();
    // With NewSeries false the boxes were emptied. FillEmptyDescription then leaves them empty.
    form.FillEmptyDescription(added);
    EXPECT_EQ(form.Controls.Text("cbMaterial"), "");
}

}  // namespace
