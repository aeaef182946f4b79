#include "foundation/Test_result_strings.h"

StringList* TestResultStrings::GetColumn(int i)
{
    return i >= 0 && i < ColumnCount() ? &columns_[static_cast<std::size_t>(i)] : nullptr;
}
