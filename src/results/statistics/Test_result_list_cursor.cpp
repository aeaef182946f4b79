/*
 * Gives each caller its own iterator and index over a TestResultList. First records the list
 * length, and Next ends the walk as soon as the length differs or the last test has been returned.
 * For example, with three tests the walk yields indexes 0, 1 and 2, then null.
 */
#include "results/statistics/Test_result_list_cursor.h"

#include "results/statistics/Test_result_list.h"

const TestResult_2* TestResultListCursor::First()
{
    index_ = -1;
    if (list_ == nullptr || list_->GetCount() == 0)
        return nullptr;
    count_ = list_->GetCount();
    position_ = list_->begin();
    index_ = 0;
    return &*position_;
}

const TestResult_2* TestResultListCursor::Next()
{
    // index_ is set to -1 on every stop, so Index reports -1 once the walk has ended.
    if (list_ == nullptr || index_ < 0 || list_->GetCount() != count_ || index_ + 1 >= count_) {
        index_ = -1;
        return nullptr;
    }
    ++position_;
    ++index_;
    return &*position_;
}
