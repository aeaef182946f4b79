#include "platform/Cp866.h"

#include <gtest/gtest.h>

TEST(Cp866, ConvertsLettersAndSigns)
{
    struct Case {
        std::string dos;
        std::string win;
    };
    const Case cases[] = {
        {"abc 12:|", "abc 12:|"},
        {"\x80\x9F\xA0\xAF\xE0\xEF", "\xC0\xDF\xE0\xEF\xF0\xFF"},  // А Я а п р я
        {"\xF0\xF1\xFC\xF8\xFF", "\xA8\xB8\xB9\xB0\xA0"},          // Ё ё № ° nbsp
        {"\xB0\xC4\xDB\xDF\xFB\xFE", "??????"},                      // boxes, √, ■
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp866ToCp1251(c.dos), c.win);
}
