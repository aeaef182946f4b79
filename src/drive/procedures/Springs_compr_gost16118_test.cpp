/*
 * Specialises the shared spring procedure for compression: it supplies the compression texts and
 * turns the stored preload mode into a Preload value before starting the run.
 */
#include "drive/procedures/Springs_compr_gost16118_test.h"

#include "drive/procedures/Springs_compr_gost16118_test_client.h"
#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "drive/procedures/Springs_gost16118_result.h"

// The unloading line begins with a Latin C.
const SpringsGost16118Test::Variant SpringsComprGost16118Test::wording = {
    -1,
    "Предв. обжатие до усилия ",
    "Предв. обжатие до деформации ",
    "Предв. обжатие до высоты ",
    "Предв. обжатие задано неверно",
    "Удержание предв. обжатия",
    "Cнятие предв. обжатия",
};

SpringsComprGost16118Test::SpringsComprGost16118Test() : SpringsGost16118Test(wording) {}

void SpringsComprGost16118Test::Start(const SpringsComprGost16118TestParams& block,
                                      ISpringsComprGost16118TestClient* client, const TestPoint& sample,
                                      const TestPointRound&, int updatePeriodMs)
{
    // Modes 0..4 map in order. Any other number becomes Invalid, which StartRun reports before
    // stopping the crosshead.
    static constexpr Preload modes[] = {Preload::None, Preload::CoilContact, Preload::Force, Preload::Strain,
                                        Preload::Height};
    const int mode = block.SpringComprPreload;
    StartRun(block, mode >= 0 && mode <= 4 ? modes[mode] : Preload::Invalid, client, sample, updatePeriodMs);
}

void SpringsComprGost16118Test::GetResult(SpringsGost16118Result& result) const
{
    // Reset also restores the result's settings to their defaults. Only the contact point and the
    // grip distance are then filled in.
    result.Reset();
    WriteResult(result);
}
