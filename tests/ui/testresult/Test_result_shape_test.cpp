/*
 * Checks the specimen-shape and density-type combo boxes of the result window. Choosing an item
 * stores its index as the shape, relabels the two size fields and shows or hides them, and each
 * shape keeps the texts typed into its own fields. ShapeWindow builds a window around a one-point
 * in-memory test of a given type, then drives a combo the way the view would and runs its change
 * handler. kShapeSheets lists the plastic tension and plastic compression sheets, so the same
 * checks run on both.
 */
#include <gtest/gtest.h>

#include "ui/testresult/Test_result_form.h"

namespace {

// A window showing an in-memory test of the type, on its specimen sheet.
struct ShapeWindow {
    TestData data;
    TFTestResult form;

    // The window gets a test before RefreshAll, so it shows the specimen sheet of that test type;
    // without a test the sheets stay hidden.
    explicit ShapeWindow(int testType)
    {
        data.AddPoint(TestPoint_2{1, 1, 1, 1});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        form.RefreshAll();
    }

    // Sets the combo's item index as a user choice would, with an empty item text, and then runs
    // the given change handler on the form.
    void Choose(const char* combo, int index, void (TFTestResult::*handler)())
    {
        form.Controls.SetItemIndexFromView(combo, index, "");
        (form.*handler)();
    }
    void Type(const char* edit, const char* text) { form.Controls.SetTextFromView(edit, text); }
    std::string Text(const std::string& edit) const { return form.Controls.Text(edit); }
    bool Shown(const std::string& control) const { return form.Controls.Visible(control); }
};

// Each row pairs a test type with the sheet it shows, its shape combo, that combo's handler and
// the prefix used in its field and label names, such as ed<prefix>Param1 and lbl<prefix>Param1.
const struct {
    int testType;
    const char* sheet;
    const char* combo;
    void (TFTestResult::*handler)();
    std::string prefix;
} kShapeSheets[] = {
    {0, "tsSpDimPlasticTension", "cbPlasticTensionShape", &TFTestResult::cbPlasticTensionShapeChange, "PlasticTension"},
    {1, "tsSpDimPlasticCompression", "cbPlasticCompressionShape", &TFTestResult::cbPlasticCompressionShapeChange,
     "PlasticCompression"},
};

// Reads the stored shape from the block that belongs to the test type: type 0 uses the tension
// block, and any other type uses the compression block.
int32_t ShapeOf(const TFTestResult& form, int testType)
{
    return testType == 0 ? form.specimenParams.PlasticTensionParams.SpecimenShape
                         : form.specimenParams.PlasticCompressionParams.SpecimenShape;
}

}  // namespace

TEST(TestResultShape, EachShapeKeepsTheTextsTypedForIt)
{
    for (const auto& s : kShapeSheets) {
        ShapeWindow w(s.testType);
        ASSERT_EQ(w.form.Controls.ActivePage("pcSpecimenDim"), s.sheet) << s.combo;
        const std::string edit1 = "ed" + s.prefix + "Param1", edit2 = "ed" + s.prefix + "Param2";
        // Index 0 stores shape 0 and labels the first field for thickness, with the second field
        // in use.
        w.Choose(s.combo, 0, s.handler);
        EXPECT_EQ(ShapeOf(w.form, s.testType), 0);
        EXPECT_EQ(w.form.Controls.Get("lbl" + s.prefix + "Param1").Caption, "Толщина, мм:");
        w.Type(edit1.c_str(), "2");
        w.Type(edit2.c_str(), "10");
        // Index 1 relabels the first field for diameter and hides the second.
        w.Choose(s.combo, 1, s.handler);
        EXPECT_EQ(ShapeOf(w.form, s.testType), 1);
        EXPECT_EQ(w.form.Controls.Get("lbl" + s.prefix + "Param1").Caption, "Диаметр, мм:");
        EXPECT_FALSE(w.Shown(edit2));
        // Typed into the round shape's field; the rectangle's 2 and 10 must come through this
        // unchanged.
        w.Type(edit1.c_str(), "8");
        // Back at index 0 the rectangle's own texts return and its second field is shown again, so
        // each shape has its own store of texts.
        w.Choose(s.combo, 0, s.handler);
        EXPECT_EQ(w.Text(edit1), "2") << s.combo;
        EXPECT_EQ(w.Text(edit2), "10") << s.combo;
        EXPECT_TRUE(w.Shown(edit2));
        // Returning to index 1 shows the 8 typed for the round shape, untouched by the rectangle's
        // texts.
        w.Choose(s.combo, 1, s.handler);
        EXPECT_EQ(w.Text(edit1), "8") << s.combo;
        // Nothing is parsed on the way: the typed texts sit in the blocks as typed.
        const PlasticTensionSpecimenStrParams& tension = w.form.specimenParams.PlasticTensionParams;
        // The tension block is read directly only for test type 0, the type whose combo writes to
        // it.
        if (s.testType == 0) {
            EXPECT_EQ(tension.RectShape.Thickness.Text, "2");
            EXPECT_EQ(tension.RoundShape.Diameter.Text, "8");
            EXPECT_FALSE(tension.RoundShape.Diameter.Valid);
        }
    }
}

TEST(TestResultShape, NoItemChosenStoresNoShapeAndShowsNoField)
{
    for (const auto& s : kShapeSheets) {
        ShapeWindow w(s.testType);
        // Index 2 first sets a real shape, so the -1 that follows must reset the shape to -1 and
        // hide both fields rather than keep the earlier state.
        w.Choose(s.combo, 2, s.handler);
        w.Choose(s.combo, -1, s.handler);
        EXPECT_EQ(ShapeOf(w.form, s.testType), -1) << s.combo;
        EXPECT_FALSE(w.Shown("ed" + s.prefix + "Param1")) << s.combo;
        EXPECT_FALSE(w.Shown("ed" + s.prefix + "Param2")) << s.combo;
    }
}

TEST(TestResultShape, TheDensityTypeShowsNoneOneOrTwoFields)
{
    // Test type 23 shows a sheet whose density-type combo gives two fields for index 2, one field
    // for index 1, and no field with density type 0 for any other index.
    ShapeWindow w(23);
    ASSERT_EQ(w.form.Controls.ActivePage("pcSpecimenDim"), "tsSpDimTensionGostR53226");
    const auto choose = [&w](int index) {
        w.Choose("cbTensionGostR53226DensityType", index, &TFTestResult::cbTensionGostR53226DensityTypeChange);
    };
    const TensionGostR53226SpecimenStrParams& block = w.form.specimenParams.TensionGostR53226Params;
    choose(2);
    EXPECT_EQ(block.DensityType, 2);
    EXPECT_TRUE(w.Shown("edTensionGostR53226Param1"));
    EXPECT_TRUE(w.Shown("edTensionGostR53226Param2"));
    EXPECT_EQ(w.form.Controls.Get("lblTensionGostR53226Param1").Caption, "Число нитей:");
    EXPECT_EQ(w.form.Controls.Get("lblTensionGostR53226Param2").Caption, "Линейная плотность нитей, текс:");
    // This text is stored as NumOfFibers, and the one-field type 1 still shows it in its first
    // field.
    w.Type("edTensionGostR53226Param1", "40");
    choose(1);
    EXPECT_EQ(block.DensityType, 1);
    EXPECT_TRUE(w.Shown("edTensionGostR53226Param1"));
    EXPECT_FALSE(w.Shown("edTensionGostR53226Param2"));
    EXPECT_EQ(w.form.Controls.Get("lblTensionGostR53226Param1").Caption, "Поверхностная плотность полотна, г/м²:");
    EXPECT_EQ(block.NumOfFibers.Text, "40");
    // Indices 0, -1 and 3 (one past the last item checked here) all store 0 and hide both fields.
    for (int index : {0, -1, 3}) {
        choose(index);
        EXPECT_EQ(block.DensityType, 0) << index;
        EXPECT_FALSE(w.Shown("edTensionGostR53226Param1")) << index;
        EXPECT_FALSE(w.Shown("edTensionGostR53226Param2")) << index;
    }
    // The 40 typed earlier is still kept after passing through the no-field types.
    choose(2);
    EXPECT_EQ(w.Text("edTensionGostR53226Param1"), "40");
}

TEST(TestResultShape, TheItemIndexIsTheShapeAndAnyOtherIndexNone)
{
    const struct {
        int index;
        int32_t shape;
        bool secondField;
    } cases[] = {{0, 0, true}, {1, 1, false}, {2, 2, true}, {3, 3, true}, {4, 4, false}, {5, -1, false}, {-1, -1, false}};
    for (const auto& s : kShapeSheets) {
        for (const auto& c : cases) {
            // A fresh window for each case, so no earlier choice carries into the next one.
            ShapeWindow w(s.testType);
            w.Choose(s.combo, c.index, s.handler);
            EXPECT_EQ(ShapeOf(w.form, s.testType), c.shape) << s.combo << " " << c.index;
            EXPECT_EQ(w.Shown("ed" + s.prefix + "Param1"), c.shape >= 0) << s.combo << " " << c.index;
            EXPECT_EQ(w.Shown("ed" + s.prefix + "Param2"), c.secondField) << s.combo << " " << c.index;
        }
    }
}
