#pragma once
#include <array>

#include "measure/Ext_analyzer_list.h"

// This build's external-analysis settings: one record for each of the tension (model indexes 23
// and 38), compression (1) and plastics, adhesive and rubber tests (24..32).
class VelmarExtAnalyzerParams {
public:
    // The record of a model index, or null when the index has none.
    ExtAnalyzerList* GetForModelIndex(int modelIndex);
    const ExtAnalyzerList* GetForModelIndex(int modelIndex) const;

private:
    std::array<ExtAnalyzerList, 12> records_;
};
