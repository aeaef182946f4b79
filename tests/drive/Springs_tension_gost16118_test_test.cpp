/*
 * Drives the tension spring procedure through a test rig: the tests feed samples and check the
 * client's new messages and the motion command after each one. One shared parameter set preloads
 * to a height of 60 mm, then loads to 70 mm in one height stage; the other tests vary it. During
 * loading, the extension counts from the contact point.
 */
#include "drive/procedures/Springs_tension_gost16118_test.h"
#include "drive/procedures/Springs_tension_gost16118_test_client.h"
#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"
#include "support/Springs_test_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using TensionRig =
    SpringsTestRig<SpringsTensionGost16118Test, SpringsTensionGost16118TestParams, ISpringsTensionGost16118TestClient>;

// Tension loads upwards here: the crosshead goes back down.
constexpr SpringsMotion kTensionLoading{20, 1, true};
// Loading and LoadingOn differ only in the last field: the true form is expected on the sample
// where loading is ordered, and the false form while it goes on.
constexpr SpringsMotion kTensionLoadingOn{20, 1, false};
constexpr SpringsMotion kTensionHeld{0, 1, false};
constexpr SpringsMotion kTensionRestoring{1, 1, false};
constexpr SpringsMotion kTensionUnloading{20, 2, true};
constexpr SpringsMotion kTensionStopped{0, 0, false};

// One height stage of 70 mm after a height preload of 60 mm; the spring's free length of 50 mm entered.
SpringsTensionGost16118TestParams SpringsTensionParams()
{
    SpringsTensionGost16118TestParams p;
    p.SpringTensionPreload = 3;
    p.PreloadHeight = 60;
    p.PreloadHoldTime = 0;
    p.SpringLoad = 2;
    p.NumOfStages = 1;
    p.StageHoldTime = 0;
    p.Height1 = 70;
    p.ForceDev = 2;
    p.ForceHoldSpeed = 1;
    p.SpringHeightMeas = 1;
    p.WorkSpeed = 20;
    p.Direction = 1;
    // The loading sample whose force is 2 is taken as the contact, and it gives the load start
    // point.
    p.StartForce = 2;
    p.SpringHeight = 50;
    return p;
}

TEST(SpringsTensionTest, HeightsGrowWithTheExtension)
{
    TensionRig rig;
    rig.Start(SpringsTensionParams());
    EXPECT_EQ(rig.client.lines, Lines{"Предв. растяжение до высоты 60 мм"});
    EXPECT_EQ(rig.Motion(), kTensionLoading);
    // The first sample value is compared with the forces and the third is the extension; an
    // extension of 10 on the 50 mm spring reaches the preload height of 60.
    rig.Run({
        {2, 0, 0, {"Заданная высота пружины = 50 мм"}, kTensionLoadingOn},
        {30, 9.9f, 9.99f, {}, kTensionLoadingOn},
        {31, 10, 10, {"Cнятие предв. растяжения"}, kTensionUnloading},  // 50 + 10 = 60
        {2, 5, 5, {}, kTensionHeld},
    });
    rig.RunQuiet(9, 1, 5, 5, kTensionHeld);
    rig.Run({
        {1, 5, 1, {"Нагружение до высоты 70 мм (1 ступень из 1)"}, kTensionLoading},
        {2, 5.5f, 1.5f, {}, kTensionLoadingOn},                          // the contact
        {40, 25, 21.49f, {}, kTensionLoadingOn},
        {41, 25, 21.5f, {"Достигнута 1-я ступень"}, kTensionStopped},     // 50 + (21.5 - 1.5) = 70
    });
    // The load start point keeps the contact extension of 1.5, and the measured height of 48.5
    // equals 50 − 1.5.
    EXPECT_TRUE(rig.procedure.IsDone());
    SpringsTensionGost16118Result result;
    rig.procedure.GetResult(result);
    EXPECT_TRUE(result.LoadStartPointValid);
    EXPECT_EQ(result.LoadStartPoint.Strain, 1.5f);
    EXPECT_EQ(result.MeasuredHeight.Value, 48.5f);
}

TEST(SpringsTensionTest, ForcePreloadHoldsLikeCompression)
{
    SpringsTensionGost16118TestParams p = SpringsTensionParams();
    p.SpringTensionPreload = 1;
    p.PreloadForce = 0.1f;
    p.PreloadForceUnit = 3;  // кН
    p.PreloadHoldTime = 1;
    TensionRig rig;
    rig.Start(p);
    // 0.1 in unit 3 is compared as 100 N, but the message shows the entered value and unit.
    EXPECT_EQ(rig.client.lines, Lines{"Предв. растяжение до усилия 0,1 кН"});
    // A drop to 98 during the hold orders the restoring motion; at 100 the holding motion returns.
    rig.Run({
        {2, 0, 0, {"Заданная высота пружины = 50 мм"}, kTensionLoading},
        {100, 3, 3, {"Удержание предв. растяжения"}, kTensionHeld},
        {98, 3, 3, {}, kTensionRestoring},
        {100, 3, 3, {}, kTensionHeld},
    });
    rig.RunQuiet(7, 99, 3, 3, kTensionHeld);
    rig.Run({{99, 3, 3, {"Cнятие предв. растяжения"}, kTensionUnloading}});
}

TEST(SpringsTensionTest, PreloadModesAreShiftedFromCompression)
{
    struct Case { int mode; Lines lines; bool active; };
    // Tension mode 2 preloads to a strain. Mode 4 and -1 are rejected with a message, which leaves
    // the procedure inactive and stopped.
    for (const Case& c : {Case{0, {}, true}, Case{2, {"Предв. растяжение до деформации 1,5 мм"}, true},
                          Case{4, {"Предв. растяжение задано неверно"}, false},
                          Case{-1, {"Предв. растяжение задано неверно"}, false}}) {
        SpringsTensionGost16118TestParams p = SpringsTensionParams();
        p.SpringTensionPreload = c.mode;
        p.PreloadStrain = 1.5f;
        TensionRig rig;
        rig.Start(p);
        EXPECT_EQ(rig.client.lines, c.lines) << c.mode;
        EXPECT_EQ(rig.procedure.IsActive(), c.active) << c.mode;
        EXPECT_EQ(rig.Motion(), c.active ? kTensionLoading : kTensionStopped) << c.mode;
    }
}

TEST(SpringsTensionTest, WithoutPreloadLoadingStartsAtTheFirstSample)
{
    SpringsTensionGost16118TestParams p = SpringsTensionParams();
    p.SpringTensionPreload = 0;
    p.SpringLoad = 0;
    p.NumOfStages = 2;
    p.Force1 = 10;
    p.Force2 = 20;
    p.ForceUnit = 0;
    p.StageHoldTime = 1;
    TensionRig rig;
    rig.Start(p);
    // Without a preload the first sample already starts stage 1; reaching the forces 10 and 20
    // starts each stage's hold.
    rig.Run({
        {2, 0, 0, {"Заданная высота пружины = 50 мм", "Нагружение до усилия 10 Н (1 ступень из 2)"}, kTensionLoading},
        {10, 1, 1, {"Достигнута 1-я ступень. Удержание"}, kTensionHeld},
    });
    rig.RunQuiet(9, 10, 1, 1, kTensionHeld);
    rig.Run({
        {10, 1, 1, {"Нагружение до усилия 20 Н (2 ступень из 2)"}, kTensionLoading},
        {20, 2, 2, {"Достигнута 2-я ступень. Удержание"}, kTensionHeld},
    });
    EXPECT_TRUE(rig.procedure.HasResult());
}

} // namespace
