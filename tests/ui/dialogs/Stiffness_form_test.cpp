/*
 * Tests the stiffness dialog against a fixture that hands the form one force sensor, an
 * eleven-point test and a test-type id, all by pointer. Each test calls FormShow first. FormShow
 * fills the sensor and test edits, sets the point range of the up-downs and computes the fit that
 * later handlers read. Save and delete are checked in two places: the Result they return, and the
 * tension and compression polynomial slots of the sensor. Scripted message boxes answer every
 * question the form asks.
 */
#include <gtest/gtest.h>

#include "measure/Force_sensor.h"
#include "measure/Test_data.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Stiffness_form.h"

namespace {

const int TensionType = 8;
const int CompressionType = 9;
const int OtherType = 0;

// A rigid-specimen test: displacement 0.01 + 0.001 * force over 0..1000 N in 11 points.
struct StiffnessFixture {
    // The form keeps raw pointers into this object, so a fixture must stay where it was built.
    // type is a member so that testTypeId points at storage that lives exactly as long as the
    // form.
    StiffnessFixture(int type) : type(type)
    {
        sensor.Name = "10 кН";
        sensor.SetNominalValue(10000);
        for (int i = 0; i <= 10; ++i) {
            const float force = 100.0f * i;
            // Points 0..10 carry forces 0, 100, ..., 1000 N. For example, i = 5 gives force 500
            // and displacement 0.01 + 0.001 * 500 = 0.51, the value checked on the curve at x =
            // 500.
            test.AddPoint(TestPoint_2{static_cast<uint32_t>(i), force, 0.01f + 0.001f * force, 0});
        }
        form.forceSensor = &sensor;
        form.testData = &test;
        form.testTypeId = &this->type;
    }
    int type;
    ForceSensor sensor;
    TestData test;
    TFStiffness form;
};

}  // namespace

TEST(StiffnessForm, ShowFitsTheWholeTest)
{
    StiffnessFixture f(TensionType);
    f.form.FormShow();
    EXPECT_EQ(f.form.edSensorName, "10 кН");
    EXPECT_EQ(f.form.udLeft.Position, 0);
    EXPECT_EQ(f.form.udRight.Position, 10);
    EXPECT_EQ(f.form.udRight.Max, 10);
    EXPECT_EQ(f.form.edTest, "Растяжение");
    EXPECT_TRUE(f.form.Fit.IsValid());
    EXPECT_EQ(f.form.edSKO.empty(), false);
    // The fitted curve runs from 0 to the nominal force, clamped beyond the fitted 1000 N.
    const auto curve = f.form.FitCurvePoints();
    // 1001 samples from 0 to the nominal 10000 N give a step of 10 N, so index 50 is x = 500 and
    // index 500 is x = 5000.
    ASSERT_EQ(curve.size(), 1001u);
    EXPECT_NEAR(curve[50].second, 0.51, 1e-5);   // x = 500
    // Past b = 1000 the curve keeps its value at 1000, which is 0.01 + 0.001 * 1000 = 1.01.
    EXPECT_NEAR(curve[500].second, 1.01, 1e-5);  // x = 5000 held to b = 1000
}

TEST(StiffnessForm, EnterInAnEditClampsToTheUpDown)
{
    struct Case {
        const char* typed;
        int position;
    };
    // Typed text is clamped to the up-down's range, which is 1..8 for udDegree here: 12 becomes 8
    // and 0 becomes 1. Text that is not a number falls to the minimum, 1.
    for (const Case& c : {Case{"12", 8}, Case{"0", 1}, Case{"abc", 1}, Case{"3", 3}}) {
        StiffnessFixture f(TensionType);
        f.form.FormShow();
        f.form.udDegree.Text = c.typed;
        // Enter both moves Position and rewrites Text to the clamped number, as the next check
        // shows.
        f.form.edKeyEnter(f.form.udDegree);
        EXPECT_EQ(f.form.udDegree.Position, c.position) << c.typed;
        EXPECT_EQ(f.form.udDegree.Text, std::to_string(c.position));
    }
    StiffnessFixture f(TensionType);
    f.form.FormShow();
    f.form.udRight.Text = "99999";  // beyond a 16-bit range as well: the last point
    f.form.edKeyEnter(f.form.udRight);
    EXPECT_EQ(f.form.udRight.Position, 10);
}

TEST(StiffnessForm, SaveStoresTheCurveThroughZero)
{
    StiffnessFixture f(CompressionType);
    f.form.FormShow();
    // A compression test writes only CompressionPolynom, so the tension slot stays empty.
    ASSERT_EQ(f.form.btSaveClick(), TFStiffness::Result::Ok);
    EXPECT_TRUE(f.sensor.TensionPolynom.Coefficients.IsEmpty());
    ASSERT_FALSE(f.sensor.CompressionPolynom.Coefficients.IsEmpty());
    // The fit gives P(0) = 0.01; the stored c1 is 0.01 smaller, a and b unchanged.
    EXPECT_NEAR(f.sensor.CompressionPolynom.Value(0), 0, 1e-6);
    EXPECT_NEAR(f.sensor.CompressionPolynom.Coefficients.Get(1, 1), f.form.Fit.Polynom.Coefficients.Get(1, 1) - 0.01,
                1e-6);
    // 1000 is the largest force among the fitted points.
    EXPECT_EQ(f.sensor.CompressionPolynom.b, 1000);
}

TEST(StiffnessForm, SaveOverAStoredCurveAsksFirst)
{
    ScriptedMessageBoxes boxes;
    // Answering IDNO to the overwrite question keeps the form open and leaves the stored curve,
    // marked by a = 5, as it was.
    boxes.ExpectTextContaining("Внимание", "сохранить новую кривую жесткости для растяжения?", IDNO);
    StiffnessFixture f(TensionType);
    f.sensor.TensionPolynom.a = 5;
    // A non-empty coefficient table is what marks a stored curve here.
    f.sensor.TensionPolynom.Coefficients.SetSize(1, 1);
    f.form.FormShow();
    EXPECT_EQ(f.form.btSaveClick(), TFStiffness::Result::Open);
    EXPECT_EQ(f.sensor.TensionPolynom.a, 5);
}

TEST(StiffnessForm, SaveWithoutAFitIsRefused)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Кривая жесткости не рассчитана.");
    StiffnessFixture f(TensionType);
    f.sensor.TensionPolynom.Coefficients.SetSize(1, 1);
    f.form.FormShow();
    f.form.udLeft.Text = "10";
    // Left becomes 10, equal to right, which leaves no range to fit. Fit is then invalid and the
    // SKO edit is blank.
    f.form.edKeyEnter(f.form.udLeft);  // left = right: no fit
    EXPECT_FALSE(f.form.Fit.IsValid());
    EXPECT_EQ(f.form.edSKO, "");
    EXPECT_EQ(f.form.btSaveClick(), TFStiffness::Result::Open);
    EXPECT_FALSE(f.sensor.TensionPolynom.Coefficients.IsEmpty());  // the stored curve stays
}

TEST(StiffnessForm, AnotherTestTypeClosesWithCancel)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectTextContaining("Ошибка", "Нельзя сохранить кривую жесткости для текущего вида испытания.");
    // Type 0 is neither tension nor compression. The test edit stays empty, and Save shows the
    // error and returns Cancel without touching either slot.
    StiffnessFixture f(OtherType);
    f.form.FormShow();
    EXPECT_EQ(f.form.edTest, "");
    EXPECT_EQ(f.form.btSaveClick(), TFStiffness::Result::Cancel);
    EXPECT_TRUE(f.sensor.TensionPolynom.Coefficients.IsEmpty());
    EXPECT_TRUE(f.sensor.CompressionPolynom.Coefficients.IsEmpty());
}

TEST(StiffnessForm, DeleteAsksAndEmptiesTheSlot)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить кривую жесткости для сжатия?", IDYES);
    StiffnessFixture f(TensionType);
    f.sensor.CompressionPolynom.Coefficients.SetSize(2, 1);
    f.form.FormShow();
    // Each delete button is enabled only when its slot holds coefficients. The disabled tension
    // delete returns Open with no question asked.
    EXPECT_FALSE(f.form.btDelTensEnabled);
    EXPECT_TRUE(f.form.btDelCompressEnabled);
    EXPECT_EQ(f.form.btDelTensStiffnessClick(), TFStiffness::Result::Open);
    EXPECT_EQ(f.form.btDelCompressStiffnessClick(), TFStiffness::Result::Ok);
    EXPECT_TRUE(f.sensor.CompressionPolynom.Coefficients.IsEmpty());
}
