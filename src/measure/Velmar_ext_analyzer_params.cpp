/*
 * Maps model indexes to positions in the twelve stored records and hands out pointers into that
 * array, mutable or const.
 */
#include "measure/Velmar_ext_analyzer_params.h"

namespace {

// Position of a model index's record, -1 for none.
int RecordIndex(int modelIndex)
{
    if (modelIndex == 23)
        return 0;
    if (modelIndex == 1)
        return 1;
    // Indexes 24..32 take positions 2..10 (24 to 2, 32 to 10), between 1's position 1 and 38's
    // position 11.
    if (modelIndex >= 24 && modelIndex <= 32)
        return modelIndex - 22;
    if (modelIndex == 38)
        return 11;
    return -1;
}

}  // namespace

ExtAnalyzerList* VelmarExtAnalyzerParams::GetForModelIndex(int modelIndex)
{
    const int i = RecordIndex(modelIndex);
    return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)];
}

const ExtAnalyzerList* VelmarExtAnalyzerParams::GetForModelIndex(int modelIndex) const
{
    const int i = RecordIndex(modelIndex);
    return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)];
}
