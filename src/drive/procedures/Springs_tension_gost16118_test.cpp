/*
 * Binds the shared spring test run to tension wording and a height sign of 1, so the height grows
 * with deformation. It maps the tension record's preload number onto the shared preload modes.
 */
#include "drive/procedures/Springs_tension_gost16118_test.h"

#include "drive/procedures/Springs_tension_gost16118_test_client.h"
#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"

// The unloading line begins with a Latin C.
const SpringsGost16118Test::Variant SpringsTensionGost16118Test::wording = {
    1,
    "Предв. растяжение до усилия ",
    "Предв. растяжение до деформации ",
    "Предв. растяжение до высоты ",
    "Предв. растяжение задано неверно",
    "Удержание предв. растяжения",
    "Cнятие предв. растяжения",
};

SpringsTensionGost16118Test::SpringsTensionGost16118Test() : SpringsGost16118Test(wording) {}

void SpringsTensionGost16118Test::Start(const SpringsTensionGost16118TestParams& block,
                                        ISpringsTensionGost16118TestClient* client, const TestPoint& sample,
                                        const TestPointRound&, int updatePeriodMs)
{
    // Indexed by the tension preload number: 0 none, 1 force, 2 deformation, 3 height. CoilContact
    // has no tension number, and any number outside 0..3 runs as Invalid.
    static constexpr Preload modes[] = {Preload::None, Preload::Force, Preload::Strain, Preload::Height};
    const int mode = block.SpringTensionPreload;
    StartRun(block, mode >= 0 && mode <= 3 ? modes[mode] : Preload::Invalid, client, sample, updatePeriodMs);
}

void SpringsTensionGost16118Test::GetResult(SpringsTensionGost16118Result& result) const
{
    // The reset comes first because WriteResult expects a result that was just reset.
    result.Reset();
    WriteResult(result);
}
