#pragma once
#include "measure/Velmar_ext_analyzer_params.h"

class IniFile;

// The external-analysis settings of every standard test type, owned by the main form for the whole run.
class ExtAnalyzerParams {
public:
    // The record of a model index, or null.
    ExtAnalyzerList* GetForTestType(int modelIndex) { return params_.GetForModelIndex(modelIndex); }
    const ExtAnalyzerList* GetForTestType(int modelIndex) const { return params_.GetForModelIndex(modelIndex); }
    // This build keeps the records as constructed: neither reads nor writes the INI file.
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

private:
    VelmarExtAnalyzerParams params_;
};
