/*
 * Checks the ADC code accessors of the raw sample against fixed expected values. For each of three
 * channels and each width from 14 to 18 bits, the get test reads codes from a sample whose channel
 * words and extra-bits word are preset. The set test writes codes and inspects those words.
 * RunTests loops over the channels, adds a heading per channel and a final summary to the report,
 * and combines the results.
 */
#include "measure/Adc_code_self_tests.h"

#include <cstdint>
#include <string>

#include "link/Test_point.h"
#include "foundation/String_list.h"

static void Write(StringList* lines, const std::string& text)
{
    // With a null list the checks still run; only the report is skipped.
    if (lines != nullptr)
        lines->Add(text);
}

static bool Check(StringList* lines, bool ok, const std::string& call, const std::string& obtained)
{
    // On failure the value obtained follows on its own line.
    Write(lines, (ok ? "ok:   " : "fail: ") + call);
    if (!ok)
        Write(lines, obtained);
    return ok;
}

static std::string Call(const char* function, int channel, int bits)
{
    return std::string("TestPoint::") + function + "(" + std::to_string(channel) + ", " + std::to_string(bits) + ")";
}

static const int kBits[5] = {14, 15, 16, 17, 18};
static const int kChannelWordIndex = 4;  // channel n sits in word 4 + n
// One word holds the extra bits of all channels, a nibble position apart, as the set test's
// expected values shift them.
static const int kExtraBitsWordIndex = 15;

bool TestGetAdcCodeChannel(int channel, StringList* lines)
{
    // Rows are channels and columns follow kBits, so channel must lie in 0..2.
    static const uint32_t expected[3][5] = {
        {1165, 2330, 4660, 9321, 18643},
        {5534, 11068, 22136, 44273, 88546},
        {9903, 19806, 39612, 79224, 158449},
    };
    TestPoint sample;
    sample.SetWord(kChannelWordIndex + 0, 0x1234);
    sample.SetWord(kChannelWordIndex + 1, 0x5678);
    sample.SetWord(kChannelWordIndex + 2, 0x9ABC);
    sample.SetWord(kExtraBitsWordIndex, 0x048C);
    bool all = true;
    // The result is combined after Check runs, so every width is checked even after a failure.
    for (int i = 0; i < 5; ++i) {
        const uint32_t code = sample.GetAdcCode(channel, kBits[i]);
        all &= Check(lines, code == expected[channel][i], Call("GetAdcCode", channel, kBits[i]), std::to_string(code));
    }
    return all;
}

bool TestSetAdcCodeChannel(int channel, StringList* lines)
{
    static const uint32_t codes[5] = {1165, 2331, 4663, 9327, 18655};
    static const uint16_t words[5] = {4660, 4662, 4663, 4663, 4663};
    static const uint16_t extraNibbles[5] = {0, 0, 0, 8, 12};  // channel 0; shifted by 4 per channel
    // One sample serves all five writes, so each check also sees what the earlier writes left.
    TestPoint sample;
    bool all = true;
    for (int i = 0; i < 5; ++i) {
        sample.SetAdcCode(channel, codes[i], kBits[i]);
        const uint16_t word = sample.GetWord(kChannelWordIndex + channel);
        const uint16_t extra = sample.GetWord(kExtraBitsWordIndex);
        const std::string call = Call("SetAdcCode", channel, kBits[i]);
        // Widths up to 16 are checked on the channel word alone; the extra word counts only at 17
        // and 18 bits.
        if (kBits[i] <= 16) {
            all &= Check(lines, word == words[i], call, std::to_string(word));
        } else {
            // Example: channel 1 at 18 bits expects 12 << 4 = 192.
            const uint16_t expectedExtra = static_cast<uint16_t>(extraNibbles[i] << (4 * channel));
            all &= Check(lines, word == words[i] && extra == expectedExtra, call,
                         std::to_string(word) + ", " + std::to_string(extra));
        }
    }
    return all;
}

static bool RunTests(StringList* lines, const char* action, bool (*channelTest)(int, StringList*))
{
    static const char* const ordinals[3] = {"1-го", "2-го", "3-го"};
    bool all = true;
    for (int channel = 0; channel < 3; ++channel) {
        Write(lines, "Тест функции:");
        Write(lines, std::string(action) + " значение кода АЦП для " + ordinals[channel] + " канала измерения.");
        all &= channelTest(channel, lines);
    }
    // A line of 40 dashes separates the channel reports from the summary.
    Write(lines, std::string(40, '-'));
    Write(lines, "Итог:");
    Write(lines, all ? "ok:   Тест пройден полностью." : "fail: При прохождении теста обнаружены ошибки.");
    return all;
}

bool RunGetAdcCodeTests(StringList* lines)
{
    return RunTests(lines, "Вернуть", TestGetAdcCodeChannel);
}

bool RunSetAdcCodeTests(StringList* lines)
{
    return RunTests(lines, "Установить", TestSetAdcCodeChannel);
}
