/*
 * Tests two unit dialogs. TUnitsOfMeasurementForm2 has force and stress combos. Its FormShow maps
 * stored codes to combo items, and the static ForceUnitOfItem and StrengthUnitOfItem map items
 * back. Its btSaveClick checks force first, then stress, and on a refusal shows an error, sets
 * Focus to that combo and leaves Units unchanged. TUnitsOfMeasurementForm has four combos whose
 * item index is the stored code itself, and it stores them before it reports the first missing
 * choice. ScriptedMessageBoxes supplies the message boxes each save is expected to raise.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Units_of_measurement_form.h"
#include "ui/dialogs/Units_of_measurement_form2.h"

TEST(UnitsOfMeasurementForm2, ItemsAndCodesMapBothWays)
{
    TUnitsOfMeasurementForm2 form;
    EXPECT_EQ(form.cbForceUnit, (StringList{"Н", "кгс"}));
    EXPECT_EQ(form.cbStrengthUnit, (StringList{"МПа", "Н/мм²", "кгс/мм²"}));
    struct Case {
        int code;
        int forceItem;
        int strengthItem;
    };
    // Codes without an item of their combo show no selection.
    const Case cases[] = {{-1, -1, -1}, {0, 0, -1}, {1, -1, -1}, {2, -1, 0}, {3, -1, -1},
                          {4, 1, 2},    {5, -1, -1}, {6, -1, 1}, {7, -1, -1}};
    for (const Case& c : cases) {
        // The same code goes to both units; the pair lists the force first, as the later
        // Units.ForceUnit checks show.
        form.Units = {c.code, c.code};
        form.FormShow();
        EXPECT_EQ(form.cbForceUnitIndex, c.forceItem) << c.code;
        EXPECT_EQ(form.cbStrengthUnitIndex, c.strengthItem) << c.code;
    }
    // Items back to codes: force item 0 is code 0 and item 1 is code 4; strength items 0, 1 and 2
    // are codes 2, 6 and 4; an index past the list, or -1, gives -1.
    const int forceCodes[] = {0, 4, -1};
    const int strengthCodes[] = {2, 6, 4, -1};
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(TUnitsOfMeasurementForm2::ForceUnitOfItem(item), forceCodes[item]) << item;
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(TUnitsOfMeasurementForm2::StrengthUnitOfItem(item), strengthCodes[item]) << item;
    EXPECT_EQ(TUnitsOfMeasurementForm2::ForceUnitOfItem(-1), -1);
}

TEST(UnitsOfMeasurementForm2, AForceCodeWithoutItemIsRefusedUntilOneIsChosen)
{
    // None of these force codes has an item, so FormShow leaves the force combo at -1, while
    // strength code 2 selects its item 0.
    for (int stored : {1, 2, 3, 5}) {
        TUnitsOfMeasurementForm2 form;
        form.Units = {stored, 2};
        form.FormShow();
        {
            // The inner scope ends this script before the second, successful save.
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", "Единица измерения усилия задана неверно");
            EXPECT_FALSE(form.btSaveClick());
        }
        EXPECT_EQ(form.Focus, "cbForceUnit");
        // A refused save keeps the stored code.
        EXPECT_EQ(form.Units.ForceUnit, stored);
        form.cbForceUnitIndex = 1;
        form.cbStrengthUnitIndex = 1;
        ScriptedMessageBoxes none;
        EXPECT_TRUE(form.btSaveClick());
        // Items 1 and 1 become codes 4 and 6 through the item-to-code maps checked above.
        EXPECT_EQ(form.Units.ForceUnit, 4);
        EXPECT_EQ(form.Units.StrengthUnit, 6);
    }
}

TEST(UnitsOfMeasurementForm2, NoStressChoiceIsRefusedAfterTheForce)
{
    TUnitsOfMeasurementForm2 form;
    // Force code 0 has item 0 and passes, so the stress check, which runs second, is the one that
    // refuses strength code 5.
    form.Units = {0, 5};
    form.FormShow();
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Единица измерения напряжения задана неверно");
    EXPECT_FALSE(form.btSaveClick());
    EXPECT_EQ(form.Focus, "cbStrengthUnit");
    EXPECT_EQ(form.Units.StrengthUnit, 5);
}

TEST(UnitsOfMeasurementForm, ShowSelectsTheStoredCodeWhereItHasAnItem)
{
    TUnitsOfMeasurementForm form;
    EXPECT_EQ(form.cbMaxLoadUnit.Count(), 5);
    EXPECT_EQ(form.cbMaxTenacityUnit.Count(), 3);
    // ASSERT, since the next check reads item 6.
    ASSERT_EQ(form.cbModulusUnit.Count(), 7);
    EXPECT_EQ(form.cbModulusUnit[6], "");
    EXPECT_EQ(form.cbMaxStressUnit.Count(), 6);
    EXPECT_EQ(form.cbMaxStressUnit[5], "кгс/см²");
    EXPECT_EQ(form.cbMaxLoadUnit[2], "мН (милиньютон)");

    struct Case {
        int load, tenacity, modulus, stress;    // stored codes
        int loadItem, tenacityItem, modulusItem, stressItem;
    };
    // Here a stored code selects the item of the same index: stress code 6 fails against six items
    // (0..5), modulus 7 against seven, load 5 against five and tenacity 3 against three.
    const Case cases[] = {
        {0, 0, 2, 2, 0, 0, 2, 2},        // the defaults
        {4, 2, 6, 6, 4, 2, 6, -1},       // Н/мм² only as the empty seventh modulus item
        {5, 3, 7, -1, -1, -1, -1, -1},   // кг has no item; the others are no unit at all
    };
    for (const Case& c : cases) {
        form.Units.MaxLoadUnit = c.load;
        form.Units.MaxTenacityUnit = c.tenacity;
        form.Units.ModulusUnit = c.modulus;
        form.Units.MaxStressUnit = c.stress;
        form.FormShow();
        EXPECT_EQ(form.cbMaxLoadUnitIndex, c.loadItem) << c.load;
        EXPECT_EQ(form.cbMaxTenacityUnitIndex, c.tenacityItem) << c.tenacity;
        EXPECT_EQ(form.cbModulusUnitIndex, c.modulusItem) << c.modulus;
        EXPECT_EQ(form.cbMaxStressUnitIndex, c.stressItem) << c.stress;
    }
}

TEST(UnitsOfMeasurementForm, SaveStoresFirstThenReportsTheFirstMissingChoice)
{
    struct Case {
        int load, tenacity, modulus, stress;  // selected items
        const char* message;                  // nullptr: closes with OK
        const char* focus;
    };
    // Each row fills one more combo; the message names the first -1 in the order load, tenacity,
    // modulus, stress, so the third row reports the modulus although a stress item is chosen.
    const Case cases[] = {
        {-1, -1, -1, -1, "Единица измерения разрывной нагрузки задана неверно.", "cbMaxLoadUnit"},
        {3, -1, -1, -1, "Единица измерения удельной разрывной нагрузки задана неверно.", "cbMaxTenacityUnit"},
        {3, 1, -1, 0, "Единица измерения модуля упругости задана неверно.", "cbModulusUnit"},
        {3, 1, 6, -1, "Единица измерения максимального разрушающего напряжения при разрыве задана неверно.",
         "cbMaxStressUnit"},
        {3, 1, 6, 5, nullptr, ""},
    };
    for (const Case& c : cases) {
        TUnitsOfMeasurementForm form;
        form.cbMaxLoadUnitIndex = c.load;
        form.cbMaxTenacityUnitIndex = c.tenacity;
        form.cbModulusUnitIndex = c.modulus;
        form.cbMaxStressUnitIndex = c.stress;
        ScriptedMessageBoxes boxes;
        if (c.message) {
            boxes.ExpectText("Ошибка", c.message);
        }
        EXPECT_EQ(form.btSaveClick(), c.message == nullptr);
        EXPECT_EQ(form.Focus, c.focus);
        // The selected indices reach Units even when the save is refused, because they are stored
        // before the check.
        EXPECT_EQ(form.Units.MaxLoadUnit, c.load);
        EXPECT_EQ(form.Units.MaxTenacityUnit, c.tenacity);
        EXPECT_EQ(form.Units.ModulusUnit, c.modulus);
        EXPECT_EQ(form.Units.MaxStressUnit, c.stress);
    }
}

TEST(UnitsOfMeasurementForm, TheRestOfTheTablePassesThrough)
{
    TUnitsOfMeasurementForm form;
    // ApplyUnits sets the force and strength codes, which this dialog has no combo for; saving a
    // new load unit must leave them as they are, and ForTestType(8) must still report force code
    // 4.
    form.Units.ApplyUnits({4, 6});
    form.FormShow();
    form.cbMaxLoadUnitIndex = 1;
    ScriptedMessageBoxes none;
    ASSERT_TRUE(form.btSaveClick());
    EXPECT_EQ(form.Units.MaxLoadUnit, 1);
    EXPECT_EQ(form.Units.ForceUnit(), 4);
    EXPECT_EQ(form.Units.StrengthUnit(), 6);
    EXPECT_EQ(form.Units.ForTestType(8).Force.Unit, 4);
}
