#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_slot.h"
#include "platform/Date_time.h"
#include "results/test_specimens/Common_specimen_params.h"

struct StartTestConfig_2;

// The header of a series: its number, its test type and the description shown on the series
// window's description tabs and printed in series reports.
class SeriesParameters {
public:
    using DateParam = CommonSpecimenParams::DateParam;

    void Reset() { *this = SeriesParameters(); }
    // Fills every field from the first test of a series: its start configuration and common
    // specimen parameters (SpecimenMark stays empty; temperature and production date as they are).
    void AssignFromTest(const StartTestConfig_2& start, const CommonSpecimenParams& common);
    // Temperature, work speed and gauge distance from their texts, the production date from
    // "dd.mm.yyyy"; true only when temperature, work speed and production date are all valid.
    bool Parse();
    // Texts rebuilt from the values; an invalid value gives an empty text.
    void Format();
    // Values read from a file that the description cannot show and read back become not set: a
    // series number below 1, a test date that is not a number or not after 30.12.1899, a typed value
    // whose text does not parse back (a production date that is not a number or lies outside the
    // years 1..9999). The operator loses the blanks around it, as its box reads it back.
    void ClearUnshowable();
    // 0, or the first bad field: 1 series number, 2 temperature, 3 work speed (a given speed must
    // exceed 0), 4 production date. Blank texts of 2..4 pass.
    int Validate() const;
    static std::string ValidateMessage(int code);
    // The description agrees: everything but the gauge distance, SpecimenMark and the values of the
    // typed fields (their flags and texts do count). Texts compare exactly; two test dates that are
    // not numbers agree.
    bool IsEqual(const SeriesParameters& other) const;
    // The user test type's name, or the standard name of the test type when it has none.
    std::string GetTestName() const;

    int32_t SeriesNum = 0;
    int32_t Configuration = -1;
    int32_t TestTypeId = -1;
    int32_t ModelIndex = -1;
    std::string Name;  // the user test type's name
    std::string Operator;
    TDateTime Date = 0;
    std::string ProductName;
    std::string Material;
    ExtendedParam Temperature;
    ExtendedParam WorkSpeed;
    ExtendedParam GrDist;
    std::string Comment;
    int32_t Environment = -1;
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
    int32_t SpecimenDir = -1;
    int32_t SpecimenPos = -1;
    DateParam ProdDate;
};
