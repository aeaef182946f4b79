#pragma once
#include <cstdint>
#include <string>

#include "platform/Date_time.h"
#include "foundation/Str_param_slot.h"

class IniFile;

// The description of a specimen and its test that every test type shares: numbers, product,
// material, operator, temperature, free texts, customer and order, production date and a few
// choices. Four fields are typed (text as typed, parsed value, valid flag); the rest are plain.
class CommonSpecimenParams {
public:
    // The production date typed as "dd.mm.yyyy"; the value is a date-time day count, 0 when not set.
    struct DateParam {
        bool Valid = false;
        std::string Text;
        TDateTime Value = 0;
    };

    CommonSpecimenParams() = default;
    // Every field to its value below.
    void Reset() { *this = CommonSpecimenParams(); }
    // Recomputes the four typed fields from their texts; true only when all four parse.
    bool Parse();
    // Rewrites the texts of the four typed fields from their values (empty when invalid).
    void Format();
    // 0, or the first bad field: 1 specimen number, 2 series number (each an integer from 1),
    // 3 temperature, 4 production date (an empty temperature or date is accepted).
    // Looks at the flags the last Parse left.
    int Validate() const;
    // Reset, then every key of the section (defaults when absent), then Parse.
    void Load(const IniFile& ini, const std::string& section);
    // Every key, typed fields as their texts.
    void Save(IniFile& ini, const std::string& section) const;

    // The message for a code of Validate; with production-date grouping on, the date message
    // does not offer the empty date.
    static std::string ValidateMessage(int code, bool groupByProdDate);
    // Refusal of a missing production date while tests are grouped by it.
    static std::string ProdDateRequiredMessage();

    IntParam SpecimenNum;
    IntParam SeriesNum;
    // Raise the specimen number for the next test once a test has started.
    bool SpecimenNumInc = true;
    // Compute the end sizes at the end of a test.
    bool AutoCalcEndSize = false;
    std::string Title;
    std::string Material;
    std::string Operator;
    ExtendedParam Temperature;
    std::string Comment;
    std::string Description;
    int32_t Environment = -1;  // 0 air, 1 corrosive medium, -1 none
    std::string MachineNum;
    std::string SpecimenMark;
    std::string MaterialMark;
    std::string EnvDescr;
    std::string Client;
    std::string OrderNum;
    std::string SpecimenTypeDescr;
    std::string TestName;
    std::string NormDoc;
    std::string Conclusion;
    int32_t SpecimenDir = -1;  // 1..3 a cutting direction, anything else none
    int32_t SpecimenPos = -1;  // 1..2 a position, anything else none
    DateParam ProdDate;
};
