#pragma once
#include <memory>
#include <string>
#include <vector>

#include "results/statistics/Base_stat_data.h"
#include "series/Result_column_slot.h"

// The table filler of one calc kind: its value source over a list, the source's text and
// whole-number getters where the kind has text or count columns, and its value columns in order.
struct ResultKindFiller {
    int CalcKind;
    std::unique_ptr<BaseStatData> (*MakeSource)(TestResultList* list);
    bool (*GetText)(const TestResult_2& test, std::string& text, int index);
    bool (*GetCount)(const TestResult_2& test, int& count, int index);
    std::vector<ResultColumnSlot> Slots;
};

// The filler of the calc kind; null for a kind without a series table.
const ResultKindFiller* ResultKindFillerOf(int calcKind);
