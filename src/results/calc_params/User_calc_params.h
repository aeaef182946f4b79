#pragma once
#include <string>

#include "results/calc_params/Velmar_calc_params.h"

class CalcParams;
class IniFile;
class UserTestTypeList;

// The calculation settings of every user test type, kept in the build's container, seen through
// the current user test type of a list: its block is validated into the one code space 1..90 of
// calculation parameters, copied into a test's snapshot and loaded and saved in its INI section.
class UserCalcParams {
public:
    UserCalcParams() = default;

    void Reset() { params_.Reset(); }
    // Every block parsed; true only when all parsed.
    bool Parse() { return params_.Parse(); }
    // 0 when the current type's block passes, when it has none or when the type has no
    // calculation-parameter kind; otherwise the block's code in the common code space.
    int Validate(const UserTestTypeList* list) const;
    // The current type's block, whole, into the snapshot's block of the same kind; the other
    // blocks of the snapshot stay as they are. Nothing when the type has no block.
    void CopyTo(CalcParams& snapshot, const UserTestTypeList* list) const;
    // Points dropped at the end of a test that ended on a force drop: the current block's count
    // when it is valid, else 0.
    int GetBrDiscPntsNum(const UserTestTypeList* list) const;

    void Load(const IniFile* ini, const UserTestTypeList* list) { params_.Load(ini, list); }
    void Save(IniFile* ini, const UserTestTypeList* list, bool force) { params_.Save(ini, list, force); }
    void LoadSection(const IniFile* ini, const std::string& section, int modelIndex)
    {
        params_.LoadSection(ini, section, modelIndex);
    }
    void SaveSection(IniFile* ini, const std::string& section, int modelIndex)
    {
        params_.SaveSection(ini, section, modelIndex);
    }
    void CopySections(IniFile* ini, const UserTestTypeList* list, bool force, const std::string& fromPrefix,
                      const std::string& toPrefix)
    {
        params_.CopySections(ini, list, force, fromPrefix, toPrefix);
    }

    // The block of each kind 0..22 for the current user test type, or null (kinds 1, 2, 3, 6..10
    // and 12 have no block in this build). The changeable forms serve the pages that edit them.
    const SimpleCalcStrParams* GetSimpleCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetSimpleCalcParams(UserTestTypeList* list);
    const PlasticTensionCalcStrParams* GetPlasticTensionCalcParams(const UserTestTypeList* list) const;
    PlasticTensionCalcStrParams* GetPlasticTensionCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticCompressionCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticCompressionCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticBendingCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticBendingCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetAdhesiveShearCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetAdhesiveShearCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetAdhesiveTensionCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetAdhesiveTensionCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticShearCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticShearCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticCutCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticCutCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticBearingCalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticBearingCalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetPlasticComprGost23206CalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetPlasticComprGost23206CalcParams(UserTestTypeList* list);
    const SimpleCalcStrParams* GetAxialShearGost30732CalcParams(const UserTestTypeList* list) const;
    SimpleCalcStrParams* GetAxialShearGost30732CalcParams(UserTestTypeList* list);
    const TensionCalcStrParams* GetTensionCalcParams(const UserTestTypeList* list) const;
    TensionCalcStrParams* GetTensionCalcParams(UserTestTypeList* list);
    const Iso1924CalcStrParams* GetIso1924CalcParams(const UserTestTypeList* list) const;
    Iso1924CalcStrParams* GetIso1924CalcParams(UserTestTypeList* list);
    const PlasticComprCalcStrParams* GetPlasticComprCalcParams(const UserTestTypeList* list) const;
    PlasticComprCalcStrParams* GetPlasticComprCalcParams(UserTestTypeList* list);
    const PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(const UserTestTypeList* list) const;
    PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(UserTestTypeList* list);
    const ElasticRegionCalcStrParams* GetElasticRegionCalcParams(const UserTestTypeList* list) const;
    ElasticRegionCalcStrParams* GetElasticRegionCalcParams(UserTestTypeList* list);
    const RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(const UserTestTypeList* list) const;
    RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(UserTestTypeList* list);
    const PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(const UserTestTypeList* list) const;
    PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(UserTestTypeList* list);
    const MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(const UserTestTypeList* list) const;
    MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(UserTestTypeList* list);
    const LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(const UserTestTypeList* list) const;
    LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList* list);
    const TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(const UserTestTypeList* list) const;
    TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(UserTestTypeList* list);
    const PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(const UserTestTypeList* list) const;
    PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(UserTestTypeList* list);
    const ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(const UserTestTypeList* list) const;
    ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList* list);

private:
    const CalcParamsBase& base() const { return params_; }

    VelmarCalcParams params_;
};

// The code space of calculation parameters: the first code of each kind 0..22; a block's field
// code c of kind k becomes FirstCode(k) + c - 1, so that codes 1..90 name every field of every
// kind. 0 for a kind outside 0..22.
int CalcParamsFirstCode(int kind);

// Validate of the current user test type's block of its kind, through any holder of blocks, as
// a code of the common code space; 0 when it passes or there is no block.
int ValidateCalcParams(const CalcParamsBase& blocks, const UserTestTypeList* list);
