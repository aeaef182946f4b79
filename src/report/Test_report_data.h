#pragma once
#include <string>

#include "foundation/Test_type_units.h"
#include "report/Test_report_source.h"

class PlasticTensionSpecimenStrParams;
class PlasticBendingSpecimenStrParams;

// The report data text of one test: Windows-1251 lines "|0:" + key + ":" + value + CR LF.
class TestReportData {
public:
    explicit TestReportData(const TestReportSource& source) : Source(source) {}

    // A key set: the whole data text of the test types it serves.
    using KeySet = void (TestReportData::*)(std::string& text) const;

    // The key set of a test type; ids without one leave the text empty.
    void WriteReportResultKeys(int testTypeId, std::string& text) const;
    static KeySet KeySetOf(int testTypeId);
    // Empties the text and writes the common keys.
    void WriteReportCommonKeys(std::string& text) const;
    void WriteReportParamsKeys(std::string& text) const;

    // Specimen dimensions: the writer of the shown test type's specimen kind, and the writers that
    // key sets call directly.
    void WriteReportSpecimenKeys(std::string& text) const;
    void WriteReportTensionSpecimenKeys(std::string& text) const;
    // The 14 shape keys of a tension record, each key followed by the suffix when one is given.
    void WriteReportTensionShapeKeys(std::string& text, const PlasticTensionSpecimenStrParams& record,
                                     const char* suffix) const;
    void WriteReportCompressionShapeKeys(std::string& text) const;
    void WriteReportSheetWidthKeys(std::string& text) const;
    // " мм" and the token of "²", whatever UnitsInReport says.
    static std::string ReportAreaUnit();
    static std::string GetPlasticBendingDescription(const PlasticBendingSpecimenStrParams& record);
    void WriteReportPlasticBendingSpecimenKeys(std::string& text) const;
    void WriteReportAdhesiveShearSpecimenKeys(std::string& text) const;
    void WriteReportAdhesiveTensionSpecimenKeys(std::string& text) const;
    void WriteReportPlasticCutSpecimenKeys(std::string& text) const;
    void WriteReportBendingSpecimenKeys(std::string& text) const;
    void WriteReportTensionGostR53226SpecimenKeys(std::string& text) const;
    void WriteReportWidthSpecimenKeys(std::string& text) const;
    void WriteReportNumOfFibersSpecimenKeys(std::string& text) const;
    void WriteReportWLenSpecimenKeys(std::string& text) const;
    void WriteReportSheetSpecimenKeys(std::string& text) const;
    void WriteReportBeltTension10Gost20_85SpecimenKeys(std::string& text) const;
    void WriteReportNerithBendingSpecimenKeys(std::string& text) const;
    void WriteReportIso1924SpecimenKeys(std::string& text) const;
    void WriteReportMetalsCutOst1_90148SpecimenKeys(std::string& text) const;
    void WriteReportPlasticMethod24prSpecimenKeys(std::string& text) const;
    void WriteReportThicknessSpecimenKeys(std::string& text) const;
    void WriteReportWoodShearSpecimenKeys(std::string& text) const;
    void WriteReportEn205SpecimenKeys(std::string& text) const;
    void WriteReportFiberTensionSpecimenKeys(std::string& text) const;
    void WriteReportDiameterSpecimenKeys(std::string& text) const;
    void WriteReportWidthLengthSpecimenKeys(std::string& text) const;
    void WriteReportNailWithdrawalGost10637SpecimenKeys(std::string& text) const;
    void WriteReportLwhSpecimenKeys(std::string& text) const;
    void WriteReportLaminatedWoodBendingSpecimenKeys(std::string& text) const;
    void WriteReportLaminatedWoodShearSpecimenKeys(std::string& text) const;
    void WriteReportWtSpecimenKeys(std::string& text) const;
    void WriteReportSpringsGost16118SpecimenKeys(std::string& text) const;
    void WriteReportShearResistanceGost32316_1SpecimenKeys(std::string& text) const;
    void WriteReportAdhesionToBaseGost26589SpecimenKeys(std::string& text) const;
    void WriteReportAdhesionAreaSpecimenKeys(std::string& text) const;
    void WriteReportWlSpecimenKeys(std::string& text) const;
    void WriteReportWtlSpecimenKeys(std::string& text) const;
    void WriteReportLenSpecimenKeys(std::string& text) const;
    void WriteReportAdhesivesShearIso10123SpecimenKeys(std::string& text) const;

    // Names of the units the values of a descriptor are written in.
    // The six lines of the common descriptor; the series report writes the same lines.
    static void WriteReportUnitKeys(std::string& text, const TestTypeUnits& units);
    void WriteReportRubberTensionUnitKeys(std::string& text, const RubberTensionTestUnits& units) const;
    void WriteReportFiberTensionUnitKeys(std::string& text, const FiberTensionTestUnits& units) const;
    void WriteReportIso1924UnitKeys(std::string& text, const Iso1924_1TestUnits& units) const;
    void WriteReportNonwovenTensionUnitKeys(std::string& text) const;
    void WriteReportDelaminationUnitKeys(std::string& text, const DelaminationTestUnits& units) const;
    void WriteReportFiberFixingUnitKeys(std::string& text) const;

    // Key sets of the tension record.
    void WriteReportTensionKeys(std::string& text) const;
    void WriteReportMetalsComprGost25_503Keys(std::string& text) const;
    void WriteReportSealantTensionKeys(std::string& text) const;
    void WriteReportMasticShearGost26589Keys(std::string& text) const;
    void WriteReportNonwovenTearKeys(std::string& text) const;
    void WriteReportGasketStripKeys(std::string& text) const;
    void WriteReportBreakingElongationKeys(std::string& text) const;
    void WriteReportTensileStrengthKeys(std::string& text) const;
    void WriteReportBreakingLoadKeys(std::string& text) const;

    // The generic evaluation and the plastics sets that follow the descriptor.
    void WriteReportPlasticTensionKeys(std::string& text) const;
    void WriteReportPlasticTensionElongationKeys(std::string& text) const;
    void WriteReportMetalsCutOst1_90148Keys(std::string& text) const;
    void WriteReportPlasticComprGost4651Keys(std::string& text) const;
    void WriteReportPlasticBendingGost4648Keys(std::string& text) const;
    void WriteReportPlasticMethod24prKeys(std::string& text) const;

    // Compression, creep, bending, cracked beams, shock absorbers and springs.
    void WriteReportCompressionKeys(std::string& text) const;
    void WriteReportCompressionStrengthKeys(std::string& text) const;
    void WriteReportCompressionConstantLoadKeys(std::string& text) const;
    void WriteReportCompressionGostR53226Keys(std::string& text) const;
    void WriteReportCompression10Keys(std::string& text) const;
    void WriteReportCreepTensionKeys(std::string& text) const;
    void WriteReportBendingKeys(std::string& text) const;
    void WriteReportBendingGost19592Keys(std::string& text) const;
    void WriteReportNerithBendingKeys(std::string& text) const;
    void WriteReportComprGost17053_1Keys(std::string& text) const;
    void WriteReportCreepComprGost17053_1Keys(std::string& text) const;
    void WriteReportSpringsGost16118Keys(std::string& text) const;
    void WriteReportSpringsTensionGost16118Keys(std::string& text) const;

    // Plastics in fixed units; 5 and 7 choose their variant by the specimen's scheme.
    void WriteReportPlasticCompressionKeys(std::string& text) const;
    void WriteReportPlasticBendingKeys(std::string& text) const;
    void WriteReportPlasticShearKeys(std::string& text) const;
    void WriteReportPlasticShearAKeys(std::string& text) const;
    void WriteReportPlasticShearBKeys(std::string& text) const;
    void WriteReportPlasticCutKeys(std::string& text) const;
    void WriteReportPlasticBearingKeys(std::string& text) const;
    void WriteReportPlasticBearingAKeys(std::string& text) const;
    void WriteReportPlasticBearingBKeys(std::string& text) const;
    void WriteReportPlasticComprGost23206Keys(std::string& text) const;

    // Adhesives, nonwovens, fibres, rubber, belts and fasteners.
    void WriteReportAdhesiveShearKeys(std::string& text) const;
    void WriteReportAdhesiveTensionKeys(std::string& text) const;
    void WriteReportAxialShearGost30732Keys(std::string& text) const;
    void WriteReportTensionGostR53226Keys(std::string& text) const;
    void WriteReportDelaminationGostR53226Keys(std::string& text) const;
    void WriteReportFiberFixingGostR53226Keys(std::string& text) const;
    void WriteReportRubberTensionGost270Keys(std::string& text) const;
    void WriteReportForce10PctKeys(std::string& text) const;
    void WriteReportAdhesiveShearGost14759Keys(std::string& text) const;
    void WriteReportAdhesiveTensionGost14760Keys(std::string& text) const;
    void WriteReportRubberSeparationGost6768Keys(std::string& text) const;
    void WriteReportFiberTensionKeys(std::string& text) const;
    void WriteReportNailWithdrawalGost10637Keys(std::string& text) const;

    // Label peel and paper tension.
    void WriteReportFinat10Keys(std::string& text) const;
    void WriteReportIso1924_1Keys(std::string& text) const;
    void WriteReportIso1924_1Gost13525Keys(std::string& text) const;
    void WriteReportIso1924_2Keys(std::string& text) const;
    void WriteReportIso1924_3Keys(std::string& text) const;

    // Laminated wood and particle board bending, peel.
    void WriteReportLaminatedWoodBendingGost9625Keys(std::string& text) const;
    void WriteReportParticleBoardsBendingGost10635Keys(std::string& text) const;
    void WriteReportPeelResistanceGost32315_1Keys(std::string& text) const;

    // One line from a UTF-8 value, converted as every report value is (ReportValueText).
    static void AddLine(std::string& text, const std::string& key, const std::string& value);
    // The picture field of the report picture named emfFile (UTF-8, without extension) whose
    // size is width x height pixels at 96 dots per inch.
    static std::string PictureField(const std::string& emfFile, int width, int height);
    static std::string EmfFileOf(const std::string& dataFileName);

    // Size in pixels of the report picture that the result window draws, and that the picture
    // field states: 159 x 111 mm at 96 dots per inch, the text width of a portrait A4 page.
    static constexpr int ReportPictureWidth = 600;
    static constexpr int ReportPictureHeight = 420;

private:
    std::string Field(const char* control) const;
    std::string WithUnit(const std::string& value, const char* unit) const;

    const TestReportSource& Source;
};
