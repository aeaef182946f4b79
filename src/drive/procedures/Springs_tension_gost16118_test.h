#pragma once
#include "drive/procedures/Springs_gost16118_test.h"

class ISpringsTensionGost16118TestClient;
class SpringsTensionGost16118Result;
class TestPointRound;
struct SpringsTensionGost16118TestParams;

// The spring tension test: the spring grows as it is loaded.
class SpringsTensionGost16118Test : public SpringsGost16118Test {
public:
    SpringsTensionGost16118Test();
    // Begins a run at the switch to recording; the rounding rules are not used by this test.
    void Start(const SpringsTensionGost16118TestParams& block, ISpringsTensionGost16118TestClient* client,
               const TestPoint& sample, const TestPointRound& rounding, int updatePeriodMs);
    // Resets the result, then the contact point and the grip distance.
    void GetResult(SpringsTensionGost16118Result& result) const;

private:
    static const Variant wording;
};
