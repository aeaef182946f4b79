#pragma once
#include "drive/Limit_condition.h"

// A test-time limit in device ticks (update periods since recording began); a 32-bit tick count
// converts exactly to the limit's value type.
class TimeLimitCondition : public LimitCondition {};
