/*
 * Tests conversion between UTF-8 and the Windows-1251 code page in both directions, with a
 * question mark for each character or malformed byte that has no code. Also tests IsValidUtf8,
 * which tells UTF-8 input apart from single-byte text.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

TEST(Cp1251, EncodesRussianLettersAndSigns)
{
    struct Case {
        const char* utf8;
        std::string cp1251;
    };
    const Case cases[] = {
        {"Ёё", "\xA8\xB8"},
        {"№", "\xB9"},
        {"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"АЯая", "\xC0\xDF\xE0\xFF"},
        {"a1 ;", "a1 ;"},
        {"°±µ«»", "\xB0\xB1\xB5\xAB\xBB"},
        {"–—€", "\x96\x97\x88"},
        {"Ґґ", "\xA5\xB4"},
    };
    for (const Case& c : cases) {
        // Each case is checked both ways, so every listed character must decode back to exactly
        // the same UTF-8.
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, CharactersWithoutACodeBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1251("мм²"), "\xEC\xEC?");
    EXPECT_EQ(Utf8ToCp1251("√x"), "?x");
    // A four-byte character outside the code page still yields one '?', not one per byte.
    EXPECT_EQ(Utf8ToCp1251("😀"), "?");
    // Malformed UTF-8: each stray byte becomes one '?'.
    EXPECT_EQ(Utf8ToCp1251("a\xFF" "b\xD0"), "a?b?");
}

TEST(Cp1251, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // Bytes 1 to 255 are collected, and each must convert to valid UTF-8 and come back unchanged,
    // so no byte value is lost on the round trip.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1251ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToCp1251(utf8), all);
}

TEST(Cp1251, RecognisesValidUtf8)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xD0\x9F\xD1\x80\xD0\xB8", true},       // "При"
        {"\xE2\x84\x96", true},                   // "№"
        {"\xF0\x9F\x98\x80", true},               // 4-byte form
        {"\xCF\xF0\xE8", false},                  // "При" in Windows-1251
        {"\xC0\xAF", false},                      // overlong '/'
        {"\xE0\x80\xAF", false},                  // overlong '/'
        {"\xED\xA0\x80", false},                  // surrogate
        {"\xF4\x90\x80\x80", false},              // above U+10FFFF
        {"\xD0", false},                          // cut short
        {"\xE2\x84", false},                      // cut short
        {"\x80", false},                          // stray continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}
