/*
 * Checks that FoldCase lowers only Latin and Cyrillic capitals, leaving other characters and
 * invalid bytes as they are, and that SameText compares whole strings after such folding.
 */
#include "foundation/Text_case.h"

#include <gtest/gtest.h>

TEST(TextCase, FoldsLatinAndCyrillicLetters)
{
    EXPECT_EQ(FoldCase("AbC xyZ"), "abc xyz");
    EXPECT_EQ(FoldCase("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), "абвгдежзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(FoldCase("ЁЂЃЄЅІЇЈЉЊЋЌЎЏҐ"), "ёђѓєѕіїјљњћќўџґ");
    // Other characters and malformed bytes are kept.
    EXPECT_EQ(FoldCase("№ 5 мм² ÄÖ"), "№ 5 мм² ÄÖ");
    EXPECT_EQ(FoldCase("A\xFF" "B"), "a\xFF" "b");
}

TEST(TextCase, SameText)
{
    EXPECT_TRUE(SameText("Сила, кН", "СИЛА, кн"));
    EXPECT_TRUE(SameText("Ёж", "ёЖ"));
    // Ё and Е are separate letters, so folding must not merge them.
    EXPECT_FALSE(SameText("Ёж", "Еж"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    EXPECT_TRUE(SameText("", ""));
}
