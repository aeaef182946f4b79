/*
 * Tests the identification displays. TFAbout2 is built with a digital identifier text. It fills
 * its labels with the program's identification only once identified is set and ShowIdentification
 * runs; before that, the labels show only their prefixes and the version is masked.
 * TAboutCorvelForm2 formats its edits from the registers in identParams while identified and
 * empties them all when not. FileCrc16Text gives the Modbus CRC16 of a file's bytes as four
 * upper-case hex digits.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/Const.h"
#include "link/Modbus.h"
#include "support/Temp_dir.h"
#include "ui/dialogs/About2_form.h"
#include "ui/dialogs/About_corvel_form2.h"
#include "ui/dialogs/Program_identifier.h"

namespace {

// Writes type, version and serial as three consecutive registers starting at 0xF100.
IdentParams Ident(uint16_t type, uint16_t version, uint16_t serial)
{
    IdentParams ident;
    const uint16_t words[] = {type, version, serial};
    ident.SetRegisters(0xF100, words, 3);
    return ident;
}

}

TEST(About2FormTest, TheIdentificationIsMaskedUntilTheUnitAnswered)
{
    // "1A2B" is the identifier text that lblId shows once identified.
    TFAbout2 form("1A2B");
    form.FormShow();
    const std::string version = SoftwareVersionText();
    const std::string masked = SoftwareVersionMaskText();
    struct Case {
        const char* label;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"lblIdName", "Идентификационное наименование ПО:", "Идентификационное наименование ПО: corvel-im_v2.5"},
        {"lblVersion", "Номер версии (идентификационный номер) ПО: " + masked,
         "Номер версии (идентификационный номер) ПО: " + version},
        {"lblId", "Цифровой идентификатор ПО:", "Цифровой идентификатор ПО: 1A2B"},
        {"lblAlgo", "Алгоритм вычисления цифрового идентификатора\r\nпрограммного обеспечения:",
         "Алгоритм вычисления цифрового идентификатора\r\nпрограммного обеспечения: CRC16"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form.Controls.Get(c.label).Caption, c.before) << c.label;
    // FormShow alone left the labels in the before state; only identified plus a
    // ShowIdentification call fills them.
    form.identified = true;
    form.ShowIdentification();
    for (const Case& c : cases)
        EXPECT_EQ(form.Controls.Get(c.label).Caption, c.after) << c.label;
    // This label carries no identification and reads the same in both states.
    EXPECT_EQ(form.Controls.Get("lblName").Caption,
              "Машины для испытания\r\nконструкционных материалов серии Kestrovale");
}

TEST(AboutCorvelForm2Test, TheUnitsOwnWordsShowWhileIdentifiedAndEmptyOtherwise)
{
    TAboutCorvelForm2 form;
    form.identParams = Ident(1, 0x1226, 0x8000);
    form.identified = true;
    form.FormShow();
    struct Case {
        const char* edit;
        const char* text;
    };
    const Case cases[] = {
        {"edIdentCode", "1. Корвел-ИМ"}, {"edHwVersion", "1.2"},  {"edSwVersion", "2.6"},
        {"edSerNum", "18?????"},         {"edSerNum2", "18?????"}, {"edSwVersion2", "2.6"},
        {"edSwId", "не сообщается"}, {"edModel", "не сообщается"},
    };
    // Both groups of edits are checked. The second group repeats the serial number and software
    // version, and the production date follows below.
    for (const Case& c : cases)
        EXPECT_EQ(form.Controls.Text(c.edit), c.text) << c.edit;
    EXPECT_EQ(form.Controls.Text("edProductionDate"), form.identParams.ProductionDateText());
    EXPECT_EQ(form.Controls.Text("edProductionDate2"), form.identParams.ProductionDateText());
    // A unit with the model register names its model.
    form.identParams = Ident(3, 0x1226, 0x8000);
    // Setting the model register fills edModel, while the software identifier stays not reported.
    form.identParams.SetRegister(RegModel, 17);
    form.ShowIdentification();
    EXPECT_EQ(form.Controls.Text("edModel"), "Дастин-01С");
    EXPECT_EQ(form.Controls.Text("edSwId"), "не сообщается");
    // The link is lost: everything empties at once.
    form.identified = false;
    form.ShowIdentification();
    for (const char* edit : {"edIdentCode", "edModel", "edHwVersion", "edSwVersion", "edSerNum", "edProductionDate",
                             "edSwId", "edSwVersion2", "edSerNum2", "edProductionDate2"})
        EXPECT_EQ(form.Controls.Text(edit), "") << edit;
}

TEST(ProgramIdentifierTest, TheIdentifierIsTheModbusCrcOfTheFile)
{
    TempDir dir;
    struct Case {
        std::string bytes;
        const char* crc;
    };
    // The Modbus check value of "123456789" is 4B37; an empty file keeps the start value.
    // A file longer than one read piece checks as one run of its bytes.
    const std::string longer = std::string(70000, 'a') + "123456789";
    // Eight bytes hold four hex digits and the terminator. The expected text for the long file
    // comes from CModbus::Crc16 over the whole buffer, so a reader that works in pieces must carry
    // the CRC across them.
    char whole[8];
    std::snprintf(whole, sizeof whole, "%04X",
                  static_cast<unsigned>(CModbus::Crc16(reinterpret_cast<const uint8_t*>(longer.data()), longer.size())));
    const Case cases[] = {{"123456789", "4B37"}, {"", "FFFF"}, {longer, whole}};
    for (const Case& c : cases) {
        const std::string path = dir.File("program");
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(FileCrc16Text(path), c.crc) << c.bytes.size();
    }
    // A file that cannot be opened gives an empty text rather than a CRC.
    EXPECT_EQ(FileCrc16Text(dir.File("missing")), "");
    // The program's own identifier has the same four-digit length as any file CRC text.
    EXPECT_EQ(ProgramDigitalIdentifier().size(), 4u);
}
