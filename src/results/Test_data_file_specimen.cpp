/*
 * Writes and reads the specimen section of a test data file, with the layout chosen by the file's
 * Version. WriteCommonSpecimen and ReadCommonSpecimen handle the description that every test type
 * shares. WriteSpecimenTexts and ReadSpecimenTexts handle the long texts. Each method chains its
 * puts or reads with &&, so the first one that fails stops the rest and the method returns false.
 * The comment moves between the two parts: up to version 18 it is a short field of the common
 * description, and from version 19 it is the last long text.
 */
#include "foundation/Num_converter.h"
#include "results/Common_specimen_params.h"
#include "results/Test_data_file.h"

// The specimen section: the description every test type shares, the block of the test type's
// specimen kind, and the long texts (in the text section of a test data file from version 6).

namespace {

// The size limit passed with each short text to PutText and ReadShortString; kLongText plays the
// same part for the long texts.
constexpr int kShortText = 51;
constexpr int kLongText = 201;

}  // namespace

bool TestDataFile::WriteCommonSpecimen(const CommonSpecimenParams& c)
{
    const int v = Version;
    // Before version 14 the temperature goes out as a bare 32-bit float with no flag. From version
    // 14 WriteOptReal takes the whole optional value, the counterpart of ReadOptReal.
    const bool temperature = v < 14 ? PutF32(c.Temperature.Value) : WriteOptReal(c.Temperature);
    // Fields join by version: environment from 5, specimen direction from 9, and position with
    // production date (flag, then value) from 17. For example, version 12 writes the environment
    // and the direction but no position. The description is percent-decoded before it is written.
    return PutI32(c.SpecimenNum.Value) && PutI32(c.SeriesNum.Value) && PutText(c.Title, kShortText)
           && PutText(c.Material, kShortText) && PutText(c.Operator, kShortText) && temperature
           && (v >= 19 || PutText(c.Comment, kShortText)) && (v <= 4 || WriteCodeByte(c.Environment))
           && (v <= 8 || WriteCodeByte(c.SpecimenDir))
           && (v <= 16 || (WriteCodeByte(c.SpecimenPos) && PutBool(c.ProdDate.Valid) && PutF64(c.ProdDate.Value)))
           && PutText(PercentDecode(c.Description), kLongText);
}

// The long description lands in the separate description string; c.Description is not touched
// here.
bool TestDataFile::ReadCommonSpecimen(CommonSpecimenParams& c, std::string& description)
{
    const int v = Version;
    if (!(ReadI32(c.SpecimenNum.Value, true) && ReadI32(c.SeriesNum.Value, true)
          && ReadShortString(c.Title, kShortText) && ReadShortString(c.Material, kShortText)
          && ReadShortString(c.Operator, kShortText)))
        return false;
    // Before version 14 the temperature had no flag: it counts as given.
    if (v < 14) {
        if (!ReadF32AsExtended(*this, c.Temperature.Value))
            return false;
        c.Temperature.Valid = true;
    } else if (!ReadOptReal(c.Temperature)) {
        return false;
    }
    // Each gate mirrors the writer's, so a version 12 file reads the comment, environment and
    // direction but no position or production date.
    if (!((v >= 19 || ReadShortString(c.Comment, kShortText)) && (v <= 4 || ReadCodeByte(c.Environment, true))
          && (v <= 8 || ReadCodeByte(c.SpecimenDir, true))
          && (v <= 16
              || (ReadCodeByte(c.SpecimenPos, true) && ReadBool(c.ProdDate.Valid) && ReadF64(c.ProdDate.Value)))
          && ReadShortString(description, kLongText)))
        return false;
    // The two numbers are flagged valid only once the whole section has been read; on any failure
    // their flags keep what they held.
    c.SpecimenNum.Valid = true;
    c.SeriesNum.Valid = true;
    return true;
}

// Texts that are not marks or numbers take the long limit; the comment joins only from version 19,
// when the common description no longer carries it.
bool TestDataFile::WriteSpecimenTexts(const CommonSpecimenParams& c)
{
    return PutText(c.MachineNum, kShortText) && PutText(c.SpecimenMark, kShortText)
           && PutText(c.MaterialMark, kShortText) && PutText(c.EnvDescr, kLongText) && PutText(c.Client, kLongText)
           && PutText(c.OrderNum, kShortText) && PutText(c.SpecimenTypeDescr, kLongText)
           && PutText(c.TestName, kLongText) && PutText(c.NormDoc, kLongText) && PutText(c.Conclusion, kLongText)
           && (Version <= 18 || PutText(c.Comment, kLongText));
}

bool TestDataFile::ReadSpecimenTexts(CommonSpecimenParams& c)
{
    return ReadShortString(c.MachineNum, kShortText) && ReadShortString(c.SpecimenMark, kShortText)
           && ReadShortString(c.MaterialMark, kShortText) && ReadShortString(c.EnvDescr, kLongText)
           && ReadShortString(c.Client, kLongText) && ReadShortString(c.OrderNum, kShortText)
           && ReadShortString(c.SpecimenTypeDescr, kLongText) && ReadShortString(c.TestName, kLongText)
           && ReadShortString(c.NormDoc, kLongText) && ReadShortString(c.Conclusion, kLongText)
           && (Version <= 18 || ReadShortString(c.Comment, kLongText));
}
