/*
 * Tests two dialogs of an ADC sensor: a chart form that plots its calibration table, and a scale
 * form that edits the code and value limits of its axes. Table builds a two-point sensor whose
 * code axis is either fixed or automatic. For the chart, Series1 holds the table's points, and
 * Series2 and Series3 hold the lines extended below and above the table. For the scale form,
 * FormShow comes first, the check-box clicks set each pair to manual, and btSaveClick reads the
 * edits.
 */
#include <gtest/gtest.h>

#include "measure/Adc_sensor.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Adc_sensor_chart_form.h"
#include "ui/dialogs/Scale_adc_sensor_form.h"

namespace {

// 1000 -> 0 N, 60000 -> 5900 N: 0.1 N per code.
AdcSensor Table(bool fixedCodes)
{
    AdcSensor sensor;
    sensor.AddPoint(1000, 0);
    sensor.AddPoint(60000, 5900);
    sensor.Scale.CodeAuto = fixedCodes ? 0 : 1;
    sensor.Scale.CodeMin = {"0", 0.7L};  // truncated to 0
    sensor.Scale.CodeMax = {"65535", 65535};
    return sensor;
}

}  // namespace

TEST(AdcSensorChartForm, ExtrapolatesToTheFixedCodeLimits)
{
    AdcSensor sensor = Table(true);
    TAdcSensorChartForm form;
    // Kind 1 is force, so the value axis is titled in newtons.
    ASSERT_TRUE(form.ShowSensorChart(&sensor, 1));
    EXPECT_STREQ(form.ValueAxisTitle(), "Сила, Н");
    ASSERT_EQ(form.Series1.size(), 2u);
    // Below: code 0 is 1000 codes under the first point, 100 N less.
    ASSERT_EQ(form.Series2.size(), 2u);
    EXPECT_EQ(form.Series2[0].first, 0);
    EXPECT_NEAR(form.Series2[0].second, -100, 1e-9);
    // Above: 65535 is 5535 codes past the last point, 553.5 N more.
    ASSERT_EQ(form.Series3.size(), 2u);
    EXPECT_EQ(form.Series3[0].first, 65535);
    EXPECT_NEAR(form.Series3[0].second, 6453.5, 1e-9);
}

TEST(AdcSensorChartForm, NoExtrapolationWithAnAutomaticCodeAxisOrOnePoint)
{
    AdcSensor automatic = Table(false);
    TAdcSensorChartForm form;
    // Kind 2 titles the axis as deformation in millimetres.
    form.ShowSensorChart(&automatic, 2);
    EXPECT_STREQ(form.ValueAxisTitle(), "Деформация, мм");
    EXPECT_TRUE(form.Series2.empty());
    EXPECT_TRUE(form.Series3.empty());
    AdcSensor single;
    single.AddPoint(500, 1);
    single.Scale.CodeAuto = 0;
    // A single point gives no slope, so fixed codes still draw no extension.
    form.ShowSensorChart(&single, 1);
    EXPECT_EQ(form.Series1.size(), 1u);
    EXPECT_TRUE(form.Series2.empty());
    // A null sensor is refused.
    EXPECT_FALSE(form.ShowSensorChart(nullptr, 1));
}

TEST(ScaleAdcSensorForm, PairsAreOrderedAndAutoPairsIgnored)
{
    TFScaleAdcSensor form;
    form.scale.CodeMin = {"1", 1};
    form.scale.CodeMax = {"2", 2};
    form.FormShow();
    // Unchecking the value pair makes it manual, so saving sets ValueAuto to 0.
    form.cbValueClick(false);
    form.edValueMin = "100";
    // The maximum is below the minimum, so saving swaps them.
    form.edValueMax = "10";
    form.edCodeMin = "letters";  // the code pair stays Auto: not read
    ASSERT_TRUE(form.btSaveClick());
    EXPECT_EQ(form.scale.ValueAuto, 0);
    EXPECT_EQ(form.scale.ValueMin.Value, 10);
    EXPECT_EQ(form.scale.ValueMax.Value, 100);
    EXPECT_EQ(form.scale.ValueMin.Text, "10");
    EXPECT_EQ(form.scale.CodeMin.Text, "1");
}

TEST(ScaleAdcSensorForm, ABadNumberNamesItsField)
{
    struct Case {
        int kind;
        const char *valueMin, *codeMax, *error, *focus;
    };
    for (const Case& c : {Case{1, "x", "1", "Минимум силы задан неверно.", "edValueMin"},
                          Case{2, "x", "1", "Минимум деформации задан неверно.", "edValueMin"},
                          Case{1, "0", "y", "Максимум кода задан неверно.", "edCodeMax"}}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.error);
        TFScaleAdcSensor form;
        form.sensorKind = c.kind;
        form.FormShow();
        form.cbValueClick(false);
        // Both pairs are manual here, so a bad code is read and reported too.
        form.cbCodeClick(false);
        form.edValueMin = c.valueMin;
        form.edValueMax = "5";
        form.edCodeMin = "0";
        form.edCodeMax = c.codeMax;
        EXPECT_FALSE(form.btSaveClick());
        EXPECT_EQ(form.Focus, c.focus);
        // A failed save leaves the scale as it was.
        EXPECT_EQ(form.scale.ValueAuto, 1);  // nothing taken
    }
}
