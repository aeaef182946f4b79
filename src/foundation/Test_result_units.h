#pragma once
#include "foundation/Test_type_units.h"
#include "foundation/Units_config.h"

#include <array>

// For every test type, in which unit and NumFormat each kind of result value is shown.
// Read-only once built, except for the operator's force and stress units (ApplyUnits).
class TestResultUnits {
public:
    TestResultUnits();

    // The units of the series tables' head values, chosen in the larger units dialog.
    int MaxLoadUnit = 0;      // ForceUnit
    int MaxTenacityUnit = 0;  // LinearDensityUnit
    int MaxStressUnit = 2;    // StrengthUnit
    int ModulusUnit = 2;      // StrengthUnit

    // The test type's own descriptor; ids without one share the common descriptor.
    const TestTypeUnits& ForTestType(int testTypeId) const;
    // Id 32 has its own; every other id the common delamination record.
    const DelaminationTestUnits& DelaminationUnits(int testTypeId) const;
    // Id 75 has its own; every other id the common fibre-tension record.
    const FiberTensionTestUnits& FiberTensionUnits(int testTypeId) const;
    // Id 80 has its own; every other id the common ISO 1924-1 record.
    const Iso1924_1TestUnits& Iso1924_1Units(int testTypeId) const;
    const Iso1924_2TestUnits& Iso1924_2Units() const { return iso1924_2_; }
    const Iso1924_3TestUnits& Iso1924_3Units() const { return iso1924_3_; }
    const CrackedBeamTestUnits& CrackedBeamUnits() const { return crackedBeam_; }
    const RubberTensionTestUnits& RubberTensionGost270Units() const { return rubberTension_; }
    const ReportFieldUnits& ReportFields() const { return reportFields_; }
    const NonwovenTestUnits& NonwovenUnits() const { return nonwoven_; }
    const BeltElongationTestUnits& BeltElongationUnits() const { return beltElongation_; }
    // Single members of nonwovens tension and fibre fixing.
    const UnitFormat& WorkOfRupture() const { return workOfRupture_; }
    const UnitFormat& BundleFixingForce() const { return bundleFixingForce_; }
    const UnitFormat& FiberFixingForce() const { return fiberFixingForce_; }

    // The operator's force and stress units go to the descriptors that follow them.
    void ApplyUnits(const UnitsConfig& units);
    int ForceUnit() const { return forceUnit_; }
    int StrengthUnit() const { return strengthUnit_; }

private:
    static constexpr int TestTypeCount = 115;

    TestTypeUnits common_;
    std::array<TestTypeUnits, TestTypeCount> own_;
    // Index into own_ of the descriptor that serves each id; -1 for the common one.
    std::array<int, TestTypeCount> descriptorOf_;

    DelaminationTestUnits delamination_;
    DelaminationTestUnits delamination32_;
    FiberTensionTestUnits fiberTension_;
    FiberTensionTestUnits fiberTension75_;
    Iso1924_1TestUnits iso1924_1_;
    Iso1924_1TestUnits iso1924_1_80_;
    Iso1924_2TestUnits iso1924_2_;
    Iso1924_3TestUnits iso1924_3_;
    CrackedBeamTestUnits crackedBeam_;
    RubberTensionTestUnits rubberTension_;
    ReportFieldUnits reportFields_;
    NonwovenTestUnits nonwoven_;
    BeltElongationTestUnits beltElongation_;
    UnitFormat workOfRupture_{1, {3, 4, 0}};     // Н·см
    UnitFormat bundleFixingForce_{1, {3, 6, 1}}; // сН
    UnitFormat fiberFixingForce_{1, {3, 6, 1}};  // сН

    int forceUnit_ = 0;
    int strengthUnit_ = 2;
};
