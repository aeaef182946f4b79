/*
 * Checks that btSaveClick copies both report fields into params after cutting blanks and control
 * characters from both ends only. An inner tab stays, and a UTF-8 no-break space counts as
 * ordinary text.
 */
#include <gtest/gtest.h>

#include "ui/dialogs/Report_params_form.h"

TEST(ReportParamsForm, SaveTrimsBlanksAndControlCharactersAtBothEnds)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"  УММ-10\t", "УММ-10"},
        {"\x01\x1F a b \r\n", "a b"},
        {"a\tb", "a\tb"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // a no-break space is no blank here
        {" \t ", ""},
    };
    for (const Case& c : cases) {
        TReportParamsForm form;
        form.params = {"old", "old"};
        // FormShow loads params into the edits, so both show "old" until they are overwritten.
        form.FormShow();
        EXPECT_EQ(form.edMachName, "old");
        form.edMachName = c.typed;
        form.edCompany = c.typed;
        form.btSaveClick();
        EXPECT_EQ(form.params.MachName, c.stored) << c.typed;
        EXPECT_EQ(form.params.Company, c.stored) << c.typed;
    }
}
