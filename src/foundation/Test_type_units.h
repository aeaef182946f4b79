#pragma once
#include "foundation/Num_converter.h"

// Display descriptors of result values: for each kind of value the unit index of its quantity
// (Units_of_measurement.h) and the NumFormat it is shown with.

struct UnitFormat {
    int Unit = 0;
    NumFormat Format;
};

// A value shown with a fixed unit text instead of a unit index.
struct TextUnitFormat {
    const char* Unit = "";
    NumFormat Format;
};

// The common descriptor of a test type's result values.
struct TestTypeUnits {
    UnitFormat Force{0, {2, 6, 0}};        // Н, decimals from the force sensor's resolution
    UnitFormat Strength{2, {3, 4, 4}};     // МПа
    UnitFormat Length{0, {1, 6, 3}};       // мм
    NumFormat Percent{3, 4, 3};
    UnitFormat Length2{0, {3, 7, 3}};      // мм
    NumFormat Area{3, 5, 6};               // мм²
    UnitFormat LinearForce{0, {3, 4, 2}};  // Н/мм
    UnitFormat LinearForce2{0, {3, 4, 4}}; // Н/мм
    UnitFormat Strength2{2, {3, 4, 4}};    // МПа
    NumFormat Time{3, 6, 0};               // s
};

struct DelaminationTestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat LinearForce{4, {3, 4, 3}}; // сН/см
};

struct FiberTensionTestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat LinearDensity{2, {3, 4, 4}}; // мН/текс
    UnitFormat Length{0, {1, 6, 3}};
    NumFormat Percent{3, 4, 3};
    UnitFormat Length2{0, {3, 7, 3}};
};

struct Iso1924_1TestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat Length{0, {3, 7, 3}};
    NumFormat Percent{3, 4, 1};
    UnitFormat LinearForce{3, {3, 3, 3}};    // кН/м
    UnitFormat Strength{2, {3, 6, 0}};       // МПа
    int BreakingLengthStoredUnit = 3;        // км
    UnitFormat BreakingLength{3, {3, 3, 3}}; // shown in км
    TextUnitFormat TensileIndex{"Н·м/г", {3, 3, 3}};
};

struct Iso1924_2TestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat Length{0, {3, 7, 3}};
    NumFormat Percent{3, 3, 1};
    UnitFormat LinearForce{3, {3, 3, 3}}; // кН/м
    TextUnitFormat TensileIndex{"Н·м/г", {3, 3, 3}};
    UnitFormat Work{5, {3, 3, 3}}; // мДж
    TextUnitFormat EnergyAbsorption{"Дж/м²", {3, 3, 3}};
    TextUnitFormat EnergyAbsorptionIndex{"мДж/г", {3, 3, 3}};
    UnitFormat Slope{0, {3, 3, 3}};   // Н/мм
    UnitFormat Modulus{2, {3, 3, 3}}; // МПа
};

struct Iso1924_3TestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat Length{0, {3, 7, 3}};
    NumFormat Percent{3, 3, 2};
    UnitFormat LinearForce{3, {3, 3, 3}}; // кН/м
    TextUnitFormat TensileIndex{"кН·м/кг", {3, 3, 3}};
    UnitFormat Work{5, {3, 3, 3}}; // мДж
    TextUnitFormat EnergyAbsorption{"Дж/м²", {3, 3, 3}};
    TextUnitFormat EnergyAbsorptionIndex{"Дж/кг", {3, 3, 3}};
    UnitFormat Slope{0, {3, 3, 3}};     // Н/мм
    UnitFormat Stiffness{3, {3, 3, 3}}; // кН/м
    TextUnitFormat StiffnessIndex{"МН·м/кг", {3, 3, 3}};
    UnitFormat Modulus{2, {3, 3, 3}}; // МПа
};

// Bending of a specimen with a crack: the common slots, then the values of its result block.
struct CrackedBeamTestUnits {
    TestTypeUnits Common;
    UnitFormat Moment{2, {3, 4, 4}}; // Н·м
    TextUnitFormat StressIntensityFactor{"МПа·√м", {3, 4, 4}};
    UnitFormat FractureWork{4, {3, 4, 4}}; // Дж
    UnitFormat CurveArea{0, {3, 4, 4}};    // Н·мм
};

struct RubberTensionTestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    UnitFormat Strength{2, {3, 4, 3}};
    UnitFormat Length{0, {1, 6, 3}};
    NumFormat Percent{3, 4, 0};
    UnitFormat Dimension{0, {3, 7, 3}};
};

// Nonwovens tension: fixed entries, not looked up by test type.
struct NonwovenTestUnits {
    int ForceUnit = 0;                           // Н, follows the operator's force unit
    int DeformationLengthUnit = 0;               // мм
    int StrengthUnit = 2;                        // МПа, follows the operator's stress unit
    UnitFormat BreakLoadPerWidth{3, {3, 4, 1}};  // кН/м
};

// Belt elongation at a tenth of the nominal strength.
struct BeltElongationTestUnits {
    UnitFormat Force{0, {2, 6, 0}};
    NumFormat Percent{3, 4, 2};
    UnitFormat Length{0, {1, 6, 3}};
};

// Values of single report fields that carry a fixed unit text.
struct ReportFieldUnits {
    TextUnitFormat SpecificWork{"Н·м/г", {3, 4, 3}};
    TextUnitFormat Grammage{"г/м²", {3, 4, 4}};
    TextUnitFormat LinearDensity{"текс", {3, 4, 4}};
};
