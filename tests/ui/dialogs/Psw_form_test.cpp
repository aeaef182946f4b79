/*
 * Checks that the password dialog accepts only an edPsw text exactly equal to accessCode, with no
 * trimming. Any other text raises an error box, and FormShow always empties the field.
 */
#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Psw_form.h"

TEST(PswForm, OnlyTheExactCodeCloses)
{
    struct Case {
        const char* typed;
        bool ok;
    };
    for (const Case& c : {Case{"318", true}, Case{"318 ", false}, Case{" 318", false}, Case{"", false},
                          Case{"319", false}}) {
        ScriptedMessageBoxes boxes;
        if (!c.ok)
            boxes.ExpectText("Ошибка", "Пароль введен неверно.");
        TPswForm form;
        form.accessCode = "318";
        form.FormShow();
        // The text is typed after FormShow, because FormShow clears edPsw.
        form.edPsw = c.typed;
        EXPECT_EQ(form.btEnterClick(), c.ok) << '"' << c.typed << '"';
        // A refused code stays in the field as typed.
        EXPECT_EQ(form.edPsw, c.typed);
    }
}

TEST(PswForm, TheFieldIsEmptiedOnEveryShow)
{
    TPswForm form;
    form.accessCode = "318";
    form.edPsw = "31";
    form.FormShow();
    EXPECT_EQ(form.edPsw, "");
}
