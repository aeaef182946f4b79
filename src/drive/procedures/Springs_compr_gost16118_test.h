#pragma once
#include "drive/procedures/Springs_gost16118_test.h"

class ISpringsComprGost16118TestClient;
class SpringsGost16118Result;
class TestPointRound;
struct SpringsComprGost16118TestParams;

// The spring compression test: the spring's height falls as it is loaded.
class SpringsComprGost16118Test : public SpringsGost16118Test {
public:
    SpringsComprGost16118Test();
    // Begins a run at the switch to recording; the rounding rules are not used by this test.
    void Start(const SpringsComprGost16118TestParams& block, ISpringsComprGost16118TestClient* client,
               const TestPoint& sample, const TestPointRound& rounding, int updatePeriodMs);
    // Resets the result, then the contact point and the grip distance.
    void GetResult(SpringsGost16118Result& result) const;

private:
    static const Variant wording;
};
