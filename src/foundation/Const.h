#pragma once
#include <string>

class StringList;

// Test-type registry: pure lookups that every per-kind choice of the program dispatches on.
// A test type is a TestTypeId 0..114; anything else names no test type (-1 means unset).
// Name functions return UTF-8 texts that live for the whole run, "" where a value has no name.

// Kinds of a test type; -1 for none (ids 18..20 and every id outside 0..114).
int TestTypeToCalcKind(int testTypeId);
int TestTypeToSpecimenParamsKind(int testTypeId);
int TestTypeToCalcParamsKind(int testTypeId);

bool IsTestTypeSupported(int testTypeId);
bool IsTestTypeAvailable(int testTypeId);
// The crosshead loads the specimen by moving toward it (compression and bending set-ups).
bool IsCompressionTestType(int testTypeId);
bool IsTensionTestType(int testTypeId);
// The proposed data-file-name suffix; empty for ids without one.
std::string TestTypeDatFileNameSuffix(int testTypeId);
// This build's list is indexed by the model index; the id does not choose the name.
const char* StandardTestTypeName(int testTypeId, int modelIndex);

// Enumerations of the test set-up.
bool IsStrainMeasModeValid(int mode);
const char* StrainMeasModeName(int mode);
bool IsStrainMeasured(int mode);
bool IsStrainSensorTypeValid(int type);
const char* StrainSensorTypeName(int type);
bool IsTestSchemeValid(int testTypeId, int scheme);
const char* TestSchemeName(int scheme);
const char* ZoneName(int zone);
const char* AdcNumberText(int adcNum);
bool IsCycleQuantityValid(int quantity);
bool IsMovingDirection(int direction);
bool IsSpecimenShapeValid(int shape);
const char* SpecimenShapeName(int shape);
bool IsElongDetValid(int elongDet);
bool IsBreakWorkDetValid(int breakWorkDet);
bool IsCreepQuantityValid(int creepQuantity);
bool IsEnvironmentValid(int environment);
const char* EnvironmentName(int environment);
bool IsSpecimenDirectionValid(int direction);
const char* SpecimenDirectionName(int direction);
bool IsSpecimenPositionValid(int position);
const char* SpecimenPositionName(int position);
bool IsParamsActionValid(int action);
bool IsTestRunState(int runState);
bool ChartViewHasTimeAxis(int view);
bool ChartViewUsesDeformation(int view);

// Clears the list and adds the names of directions 0..3 (the first one empty); null does nothing.
void FillSpecimenDirectionNames(StringList* list);
// Parameter actions of a user test type: 0 leave unchanged, 1 set the last value, 2 set a constant.
bool ParamsActionUsesStoredValues(int action);
bool ParamsActionSavesValues(int action, bool saveConstants);

const char* TestEndReasonName(int reason);

const char* SoftwareVersionText();
const char* SoftwareVersionMaskText();
// The designation of the machine series, after the title of "О программе".
const char* MachineSeriesText();

// Makes a text usable as a file name: a leading '.' and every \ / : * ? " < > | become '_'.
void SanitizeFileName(std::string& text);

// Build switches: the fixed choices of this product build.
constexpr int BuildConfiguration() { return 2; }
constexpr bool BuildHasHotKeys() { return true; }
constexpr bool BuildForUpdatePeriodController() { return false; }
constexpr bool BuildForDrivePowerController() { return false; }
constexpr bool BuildDiscreteInputsWithDrivePower() { return false; }
constexpr bool IsDiscreteInputControlOn()
{
    return BuildDiscreteInputsWithDrivePower() || !BuildForDrivePowerController();
}
constexpr int DisplacementDecimals() { return 3; }
constexpr int DeformationDecimals() { return 3; }
constexpr int DisplacementAxisDecimals() { return 3; }
constexpr int DeformationAxisDecimals() { return 3; }
constexpr int ChartViews7And8AxisDecimals() { return 3; }
constexpr int ChartViews9And11AxisDecimals() { return 4; }
constexpr bool BuildHasSeriesFiles() { return true; }
constexpr bool BuildUsesRangeMethodSko() { return false; }
constexpr bool BuildHasIdentificationAboutForms() { return true; }
constexpr bool BuildAboutDeviceCaptionAlt() { return false; }
constexpr bool BuildHasWorkShifts() { return false; }
constexpr bool BuildHasSelectableUnits() { return false; }
constexpr bool BuildHidesDebugMenu() { return true; }
// No upper limit on the test speeds in this build: false, and the limit is left as it is.
constexpr bool BuildMaxWorkSpeed(int& /*limit*/) { return false; }
