/*
 * Checks how AvList turns the link state, limit-switch inputs, the unit's status word and overload
 * reports into a set of alarm ids, where a flag in AvListFlags can switch each alarm off. Each
 * case builds a fresh list, feeds it through one Add method and compares Ids() with the expected
 * set. DeviceAlarms routes the status word through CorvelParams and TestPoint, so unit type and
 * firmware decide which bits count. The later tests check three things. Rebuilding the same list
 * compares equal. Alarm ids map to their texts. The flags round-trip through an INI section.
 */
#include "link/Av_list.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/Corvel_params.h"
#include "link/Test_point.h"
#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

AvListFlags AllOff()
{
    // Default-constructed flags are all on, as the EnableAll check below shows, so every flag must
    // be switched off here by name; a field left out would stay enabled.
    AvListFlags f;
    f.Av = f.AvUp = f.AvDown = f.EndUp = f.EndDown = f.Arreter = false;
    f.Overload = f.OverloadUp = f.OverloadDown = f.ForceOverload = f.TensoStrainOverload = false;
    f.DacErr = f.Encod1Err = f.Encod2Err = f.Encod3Err = false;
    f.Sens1Err = f.Sens2Err = f.Sens3Err = f.Adc1Err = f.Adc2Err = f.Adc3Err = false;
    f.EEPR1Err = f.EEPR2Err = false;
    return f;
}

// SetStatusWord and AddDeviceAlarms both receive the unit, so the same status bits give different
// ids per unit type and firmware, as the device cases show; model is fixed at 0.
std::set<int> DeviceAlarms(int unitType, int firmware, uint16_t status, const AvListFlags& flags)
{
    CorvelParams unit;
    unit.Set(unitType, 0, firmware);
    TestPoint point;
    point.SetStatusWord(unit, status);
    AvList list;
    list.AddDeviceAlarms(point, unit, flags);
    return list.Ids();
}

uint16_t Bits(std::initializer_list<int> bits)
{
    // Builds the status word from bit positions, e.g. {12, 1} gives 0x1002.
    uint16_t word = 0;
    for (int b : bits)
        word = static_cast<uint16_t>(word | 1u << b);
    return word;
}

}

TEST(AvList, LinkAlarms)
{
    struct Case {
        int state;
        std::set<int> ids;
    };
    // Only states 3, 4 and 5 raise an alarm, ids 25, 26 and 27 in that order; 0-2, 6 and the
    // out-of-range -1 add nothing.
    const Case cases[] = {{0, {}}, {1, {}}, {2, {}}, {3, {25}}, {4, {26}}, {5, {27}}, {6, {}}, {-1, {}}};
    for (const Case& c : cases) {
        AvList list;
        list.AddLinkAlarms(c.state);
        EXPECT_EQ(list.Ids(), c.ids) << c.state;
    }
}

TEST(AvList, LimitAlarms)
{
    // Each variant switches off one flag of the all-on default, so a case can show which alarm
    // that flag gates.
    AvListFlags upOff;
    upOff.AvUp = false;
    AvListFlags endsOff;
    endsOff.EndUp = endsOff.EndDown = false;
    AvListFlags arresterOff;
    arresterOff.Arreter = false;
    const AvListFlags on;
    struct Case {
        uint16_t inputs;
        bool arrester;
        AvListFlags flags;
        std::set<int> ids;
    };
    // Bit 0 alone gives 0. With bit 0 set, bits 1 and 2 give 1 and 2; AvUp gates 1, and switching
    // it off does not fall back to 0. Without bit 0 they give 3 and 4, gated by EndUp and EndDown
    // together. The arrester argument adds 5 unless Arreter is off. Bits 3 and 4 raise nothing.
    const Case cases[] = {
        {0b011, false, on, {1}},
        {0b011, false, upOff, {}},
        {0b101, false, upOff, {2}},
        {0b111, false, on, {1, 2}},
        {0b001, false, on, {0}},
        {0b001, false, upOff, {0}},
        {0b110, false, on, {3, 4}},
        {0b110, false, endsOff, {}},
        {0b010, true, on, {3, 5}},
        {0b001, true, arresterOff, {0}},
        {0b000, true, on, {5}},
        {0b11000, false, on, {}},
        {0b111, true, AllOff(), {}},
    };
    for (const Case& c : cases) {
        AvList list;
        list.AddLimitAlarms(c.inputs, c.arrester, c.flags);
        EXPECT_EQ(list.Ids(), c.ids) << c.inputs << " " << c.arrester;
    }
}

TEST(AvList, DeviceAlarmsOfEachUnitType)
{
    const AvListFlags on;
    AvListFlags dacOff;
    dacOff.DacErr = false;
    AvListFlags encoder2Off;
    encoder2Off.Encod2Err = false;
    struct Case {
        int unitType;
        int firmware;
        uint16_t status;
        AvListFlags flags;
        std::set<int> ids;
    };
    // At firmware 31, type 1 maps bit 11 to 13 under DacErr. From 32, bit 11 maps to 12 and bit 1
    // takes over 13. Some ids ignore the flags: with AllOff, type 1 still gives 11 and 12, type 3
    // gives 30-38, and type 4 gives 39-44, 47 and 48. Type 4 reads bit 2 together with bits 4 and
    // 3: 4+2 gives 45, 3+2 gives 46, 2 alone gives 47. Types 2 and 0 give nothing even for 0xFFFF.
    const Case cases[] = {
        {1, 31, Bits({11}), on, {13}},
        {1, 31, Bits({11}), dacOff, {}},
        {1, 31, Bits({12, 1}), on, {}},
        {1, 32, Bits({11}), on, {12}},
        {1, 32, Bits({1}), on, {13}},
        {1, 32, Bits({1}), dacOff, {}},
        {1, 32, Bits({12, 11}), AllOff(), {11, 12}},
        {1, 30, Bits({10, 9, 8}), encoder2Off, {14, 16}},
        {1, 30, Bits({7, 6, 5, 4, 3, 2, 0}), on, {17, 18, 19, 20, 21, 22, 23}},
        {1, 30, Bits({7, 6, 5, 4, 3, 2, 0, 1}), AllOff(), {}},
        {3, 0, Bits({13, 8, 6, 5, 4, 3, 2, 1, 0}), AllOff(), {30, 31, 32, 33, 34, 35, 36, 37, 38}},
        {3, 0, Bits({15, 14, 12, 11, 10, 9, 7}), on, {}},
        {4, 0, Bits({4, 2}), on, {45}},
        {4, 0, Bits({3, 2}), on, {46}},
        {4, 0, Bits({2}), AllOff(), {47}},
        {4, 0, Bits({12, 11, 9, 8, 6, 5, 0}), AllOff(), {39, 40, 41, 42, 43, 44, 48}},
        {4, 0, Bits({15, 14, 13, 10, 7, 1}), on, {}},
        {2, 40, 0xFFFF, on, {}},
        {0, 40, 0xFFFF, on, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceAlarms(c.unitType, c.firmware, c.status, c.flags), c.ids)
            << "type " << c.unitType << " firmware " << c.firmware << " status " << c.status;
}

TEST(AvList, OverloadAlarms)
{
    AvListFlags forceOff;
    forceOff.ForceOverload = false;
    const AvListFlags on;
    struct Case {
        int state;
        int kind;
        AvListFlags flags;
        std::set<int> ids;
    };
    // Only state 1 raises an alarm. Kind 1 gives 9, gated by ForceOverload. Kind 2 gives 10 and
    // ignores that flag. Kind 3 adds nothing.
    const Case cases[] = {
        {1, 1, on, {9}}, {1, 2, on, {10}}, {1, 1, forceOff, {}}, {1, 2, forceOff, {10}},
        {0, 1, on, {}},  {2, 2, on, {}},   {1, 3, on, {}},
    };
    for (const Case& c : cases) {
        AvList list;
        list.AddOverloadAlarms(c.state, c.kind, c.flags);
        EXPECT_EQ(list.Ids(), c.ids) << c.state << " " << c.kind;
    }
}

TEST(AvList, RebuildsCompareEqualAndTextsFollowTheIds)
{
    const AvListFlags flags;
    const auto build = [&flags] {
        AvList list;
        list.AddLinkAlarms(3);
        list.AddLimitAlarms(0b010, false, flags);
        list.AddOverloadAlarms(1, 1, flags);
        // The repeated overload call must not add a second entry; the three texts below come from
        // four Add calls.
        list.AddOverloadAlarms(1, 1, flags);
        return list;
    };
    const AvList first = build();
    EXPECT_EQ(build(), first);
    AvList other = build();
    // AvForceOverload is id 9, so removing it breaks equality with the untouched build.
    other.Remove(AvList::AvForceOverload);
    EXPECT_NE(other, first);
    EXPECT_FALSE(other.Contains(9));

    StringList texts{"old"};
    // The stale "old" entry is gone afterwards, so FillAlarmTexts replaces the list's contents
    // rather than appending; a null target must not fail.
    first.FillAlarmTexts(&texts);
    EXPECT_EQ(texts.Items(), (std::vector<std::string>{"Верхний конечник", "Перегрузка датчика силы", "Нет связи"}));
    first.FillAlarmTexts(nullptr);

    struct Case {
        int id;
        const char* text;
    };
    // Ids without a text of their own share the unknown-error text. This covers 28, which lies
    // between ids raised elsewhere in these tests, and also 49 and -1.
    const Case cases[] = {
        {0, "Стоп, Авария"},
        {11, "В ДЕРСКА неисправен интерфейс RS-485"},
        {23, "Работа невозможна, обратитесь к производителю"},
        {24, "Ошибка CRC 2"},
        {26, "COM-порт недоступен"},
        {28, "Неизвестная ошибка"},
        {35, "Датчик силы не подключен (обрыв)"},
        {42, "Нет связи с энкодером"},
        {48, "Ошибка CRC в EEPROM"},
        {49, "Неизвестная ошибка"},
        {-1, "Неизвестная ошибка"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(AvList::AlarmText(c.id), c.text) << c.id;
}

TEST(AvList, FlagsLoadAndSave)
{
    TempDir dir;
    const std::string path = dir.File("kestrovale.ini");
    WriteFileBytes(path, "[AvList]\nAvUp=0\nEEPR2Err=0\nDacErr=1\nEncod3Err=x\n");
    IniFile ini(path);
    // Starting from all off, Load still sets every flag. Missing keys and the unreadable
    // Encod3Err=x come back on, and only an explicit 0, here AvUp and EEPR2Err, turns a flag off.
    AvListFlags flags = AllOff();
    AvList::Load(flags, ini);
    AvListFlags expected;
    expected.AvUp = false;
    expected.EEPR2Err = false;
    EXPECT_EQ(flags, expected);

    // EnableAll returns every flag to the default-constructed all-on state.
    AvList::EnableAll(flags);
    EXPECT_EQ(flags, AvListFlags());

    IniFile out(dir.File("out.ini"));
    AvListFlags saved = AllOff();
    saved.Av = saved.Adc3Err = true;
    // Save writes all 23 flags as key=0 or key=1 in the fixed order below, not only the ones that
    // are on.
    AvList::Save(saved, out);
    EXPECT_EQ(out.ReadSectionValues("AvList"),
              (std::vector<std::string>{"Av=1", "AvUp=0", "AvDown=0", "EndUp=0", "EndDown=0", "Arreter=0",
                                        "Overload=0", "OverloadUp=0", "OverloadDown=0", "ForceOverload=0",
                                        "TensoStrainOverload=0", "DacErr=0", "Encod1Err=0", "Encod2Err=0",
                                        "Encod3Err=0", "Sens1Err=0", "Sens2Err=0", "Sens3Err=0", "Adc1Err=0",
                                        "Adc2Err=0", "Adc3Err=1", "EEPR1Err=0", "EEPR2Err=0"}));
    AvListFlags loaded;
    // Reading the written file back must restore the same flags.
    AvList::Load(loaded, out);
    EXPECT_EQ(loaded, saved);
}
