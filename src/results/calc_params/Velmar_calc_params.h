#pragma once
#include <array>
#include <string>

#include "results/calc_params/Calc_params_base.h"
#include "results/calc_params/Elastic_region_calc_str_params.h"
#include "results/calc_params/Laminated_wood_bending_gost9625_calc_str_params.h"
#include "results/calc_params/Metals_tension_gost11701_calc_str_params.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Plastic_bending_gost4648_calc_str_params.h"
#include "results/calc_params/Plastic_compr_calc_str_params.h"
#include "results/calc_params/Plastic_tension_gost11262_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/calc_params/Simple_calc_str_params.h"
#include "results/calc_params/Tension_calc_str_params.h"

class IniFile;

// This build's calculation parameters: one block for every standard test type of the build's
// list, addressed by its model index 0..103 (a few pairs of model indexes naming the same test
// share one block; 10, 11, 12 and 40..45 have none). A getter answers the block of the current
// user test type's model index when that block is of the getter's kind, else null. Only some
// model indexes are read from and written to the INI file.
class VelmarCalcParams : public CalcParamsBase {
public:
    // Model indexes 0..ModelCount-1; metals compression by GOST 25.503 is answered by kind 20 with
    // a tension block of its own under 84, and by kind 0 under 52.
    static constexpr int ModelCount = 104;
    // Per user test type: the section prefix followed by the type's name; the dialog edits its
    // working copies under the copy prefix.
    static constexpr const char* SectionPrefix = "CalcParams ";
    static constexpr const char* CopySectionPrefix = "CalcParamsCopy ";

    VelmarCalcParams() = default;

    using CalcParamsBase::GetAdhesiveShearCalcParams;
    using CalcParamsBase::GetAdhesiveTensionCalcParams;
    using CalcParamsBase::GetElasticRegionCalcParams;
    using CalcParamsBase::GetLaminatedWoodBendingGost9625CalcParams;
    using CalcParamsBase::GetMetalsComprGost25_503CalcParams;
    using CalcParamsBase::GetMetalsTensionGost11701CalcParams;
    using CalcParamsBase::GetParticleBoardsBendingGost10635CalcParams;
    using CalcParamsBase::GetPeelResistanceGost32315_1CalcParams;
    using CalcParamsBase::GetPlasticBendingGost4648CalcParams;
    using CalcParamsBase::GetPlasticComprCalcParams;
    using CalcParamsBase::GetPlasticTensionGost11262CalcParams;
    using CalcParamsBase::GetRubberSeparationGost6768CalcParams;
    using CalcParamsBase::GetSimpleCalcParams;
    using CalcParamsBase::GetTensionCalcParams;

    SimpleCalcStrParams* GetSimpleCalcParams(UserTestTypeList* list) override;
    SimpleCalcStrParams* GetAdhesiveShearCalcParams(UserTestTypeList* list) override;
    SimpleCalcStrParams* GetAdhesiveTensionCalcParams(UserTestTypeList* list) override;
    TensionCalcStrParams* GetTensionCalcParams(UserTestTypeList* list) override;
    PlasticComprCalcStrParams* GetPlasticComprCalcParams(UserTestTypeList* list) override;
    PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(UserTestTypeList* list) override;
    ElasticRegionCalcStrParams* GetElasticRegionCalcParams(UserTestTypeList* list) override;
    RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(UserTestTypeList* list) override;
    PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(UserTestTypeList* list) override;
    MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(UserTestTypeList* list) override;
    LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList* list) override;
    TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(UserTestTypeList* list) override;
    PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(UserTestTypeList* list) override;
    ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList* list) override;

    // Every block reset.
    void Reset();
    // Every block parsed, all of them always; true only when all parsed.
    bool Parse();
    // Every block reset, then the current user test type's block read from "CalcParams " + its
    // name (nothing more without a file, a current type or a name).
    void Load(const IniFile* ini, const UserTestTypeList* list);
    // The current type's block written to "CalcParams " + its name, unless its calculation
    // parameters are constant (action 2) and the save is not forced.
    void Save(IniFile* ini, const UserTestTypeList* list, bool force);
    // The block of the model index read from (written to) the section; nothing for a model index
    // the INI file does not serve.
    void LoadSection(const IniFile* ini, const std::string& section, int modelIndex);
    void SaveSection(IniFile* ini, const std::string& section, int modelIndex);
    // For every named user test type in list order (unless forced, those with constant
    // calculation parameters are left out): its block read from fromPrefix + name and written to
    // toPrefix + name. The blocks keep the last values copied.
    void CopySections(IniFile* ini, const UserTestTypeList* list, bool force, const std::string& fromPrefix,
                      const std::string& toPrefix);

    // True for the model indexes whose block Load, Save and the section operations serve.
    static bool IsIniModelIndex(int modelIndex);

private:
    template <class F>
    void ForEachBlock(F&& f);
    // Calls f with the block of the model index when the INI file serves it.
    template <class F>
    void VisitStoredBlock(int modelIndex, F&& f);

    std::array<TensionCalcStrParams, 9> tension_;
    std::array<SimpleCalcStrParams, 60> simple_;
    std::array<PlasticComprCalcStrParams, 2> plasticCompr_;
    std::array<PlasticBendingGost4648CalcStrParams, 1> plasticBendingGost4648_;
    std::array<ElasticRegionCalcStrParams, 1> elasticRegion_;
    std::array<RubberSeparationGost6768CalcStrParams, 6> rubberSeparation_;
    std::array<PlasticTensionGost11262CalcStrParams, 3> plasticTensionGost11262_;
    std::array<MetalsTensionGost11701CalcStrParams, 1> metalsTensionGost11701_;
    std::array<LaminatedWoodBendingGost9625CalcStrParams, 2> laminatedWoodBending_;
    std::array<PeelResistanceGost32315_1CalcStrParams, 3> peelResistance_;
    std::array<ParticleBoardsBendingGost10635CalcStrParams, 1> particleBoardsBending_;
};
