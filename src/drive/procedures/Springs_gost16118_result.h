#pragma once
#include "drive/procedures/Springs_compr_gost16118_test_str_params.h"
#include "drive/procedures/Springs_gost16118_result_base.h"

// The result of a spring compression test, with the procedure settings in force.
class SpringsGost16118Result : public SpringsGost16118ResultBase {
public:
    SpringsComprGost16118TestStrParams TestParams;

    void Reset();
    void ResetParams() { TestParams.Reset(); }
    // Rewrites the settings' texts from their values.
    void FormatParams() { TestParams.Format(); }
};
