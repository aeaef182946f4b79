#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

// Settings of the external analysis program for one standard test type: the program (one, or one
// per material chosen in a dialog), its force ranges in newtons ("500;1000"), the code written into
// the point file's header and the displacement and deformation per code unit of its point records.
struct ExtAnalyzerList {
    bool SelectByMaterial = false;
    std::string ProgramDir;   // sub-folder of the program folder
    std::string ProgramFile;  // empty: no program
    std::string ForceRanges;
    std::string MetalsProgramDir;
    std::string MetalsProgramFile;
    std::string PlasticsProgramDir;
    std::string PlasticsProgramFile;
    std::string RubberProgramDir;
    std::string RubberProgramFile;
    IntParam AnalyzerCode;
    FloatParam DisplacementStep;  // mm per code unit
    FloatParam StrainStep;        // mm per code unit

    void SetDefaults() { *this = ExtAnalyzerList(); }
    // Every value set: the code not negative, both steps within 0.0001..0.001 (0.001 when not given).
    void Normalize();
};
