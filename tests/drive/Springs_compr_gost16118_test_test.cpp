/*
 * Runs SpringsComprGost16118Test, a spring compression procedure, through SpringsTestRig. The rig
 * feeds samples of force, position and deformation, collects the client's message lines and
 * reports the traverse motion after each step. A run may preload the spring to a force,
 * deformation or height, hold it, unload to the start force and pause. It then takes the contact
 * as the first sample at or above the start force and loads through its stages, each a force,
 * deformation or height target with an optional hold. Stage deformations count from the contact,
 * and heights are the spring height minus that deformation.
 */
#include "drive/procedures/Springs_compr_gost16118_test.h"
#include "drive/procedures/Springs_compr_gost16118_test_client.h"
#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "drive/procedures/Springs_gost16118_result.h"
#include "support/Springs_test_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Rig = SpringsTestRig<SpringsComprGost16118Test, SpringsComprGost16118TestParams, ISpringsComprGost16118TestClient>;

// The first field matches WorkSpeed 10 or ForceHoldSpeed 0.5, and the second matches Direction 2,
// or 1 when unloading. kLoading and kLoadingOn differ only in the last field, which is set on the
// sample where a motion starts and clear while it goes on.
constexpr SpringsMotion kLoading{10, 2, true};
constexpr SpringsMotion kLoadingOn{10, 2, false};
constexpr SpringsMotion kHeld{0, 2, false};
constexpr SpringsMotion kRestoring{0.5L, 2, false};
constexpr SpringsMotion kUnloading{10, 1, true};
constexpr SpringsMotion kUnloadingOn{10, 1, false};
constexpr SpringsMotion kStopped{0, 0, false};

// Force stages 100 and 200 N without holds and without a preload; the spring height of 50 mm entered.
SpringsComprGost16118TestParams Params()
{
    SpringsComprGost16118TestParams p;
    p.SpringComprPreload = 0;
    p.PreloadForceUnit = 0;
    p.PreloadHoldTime = 0;
    p.SpringLoad = 0;
    p.NumOfStages = 2;
    p.StageHoldTime = 0;
    p.Force1 = 100;
    p.Force2 = 200;
    p.ForceUnit = 0;
    p.ForceDev = 2;
    p.ForceHoldSpeed = 0.5f;
    p.SpringHeightMeas = 1;
    p.WorkSpeed = 10;
    p.Direction = 2;
    // The start force of 5 marks the contact, and unloading returns to it.
    p.StartForce = 5;
    p.SpringHeight = 50;
    return p;
}

TEST(SpringsComprTest, WithoutPreloadTheFirstSampleIsTheContactAndStagesFollow)
{
    Rig rig;
    rig.Start(Params());
    EXPECT_TRUE(rig.procedure.IsActive());
    EXPECT_TRUE(rig.client.lines.empty());
    EXPECT_EQ(rig.Motion(), kLoading);

    // Each entry is a force, position and deformation, followed by the lines and motion expected
    // after it. The first sample is already at 5 N, so it becomes the contact and loading to stage
    // 1 starts at once.
    rig.Run({
        {5, 0, 0, {"Заданная высота пружины = 50 мм", "Нагружение до усилия 100 Н (1 ступень из 2)"}, kLoading},
        {99.9f, 1, 3, {}, kLoadingOn},
        {150, 2, 4, {"Достигнута 1-я ступень", "Нагружение до усилия 200 Н (2 ступень из 2)"}, kLoadingOn},
    });
    // HasResult becomes true with the contact, long before IsDone.
    EXPECT_TRUE(rig.procedure.HasResult());
    EXPECT_FALSE(rig.procedure.IsDone());
    // With no stage hold, reaching the last stage stops the traverse and finishes the run.
    rig.Run({{200, 3, 5, {"Достигнута 2-я ступень"}, kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());
    EXPECT_FALSE(rig.procedure.IsActive());

    SpringsGost16118Result result;
    result.MaxPointValid = true;
    result.StageForces[0] = {true, 1};
    result.TestParams.SpringLoad = 2;
    // GetResult rewrites the whole result: fields set before the call are reset or taken from this
    // run, not merged.
    rig.procedure.GetResult(result);
    EXPECT_FALSE(result.MaxPointValid);
    EXPECT_FALSE(result.StageForces[0].Valid);
    EXPECT_EQ(result.TestParams.SpringLoad, 0);
    EXPECT_TRUE(result.LoadStartPointValid);
    EXPECT_EQ(result.LoadStartPoint, (TestPoint_2{0, 5, 0, 0}));
    EXPECT_FALSE(result.AuxPointValid);
    EXPECT_EQ(result.AuxPoint, TestPoint_2{});
    EXPECT_TRUE(result.MeasuredHeight.Valid);
    EXPECT_EQ(result.MeasuredHeight.Value, 48.5f);

    // A finished procedure ignores further samples.
    EXPECT_EQ(rig.Feed(300, 4, 6), Lines());
}

TEST(SpringsComprTest, ContactFoundLaterWhenTheFirstSampleIsBelowTheStartForce)
{
    Rig rig;
    rig.Start(Params());
    // 4 and 4.99 N are below the start force of 5, so no contact is taken yet; 5 is enough.
    rig.Run({
        {4, 0, 0, {"Заданная высота пружины = 50 мм", "Нагружение до усилия 100 Н (1 ступень из 2)"}, kLoading},
        {4.99f, 1, 0.5f, {}, kLoadingOn},
    });
    SpringsGost16118Result result;
    rig.procedure.GetResult(result);
    EXPECT_FALSE(rig.procedure.HasResult());
    EXPECT_FALSE(result.LoadStartPointValid);
    EXPECT_TRUE(result.MeasuredHeight.Valid);  // the grip distance is there from the first step

    rig.Run({{5, 2, 1, {}, kLoadingOn}});
    EXPECT_TRUE(rig.procedure.HasResult());
    rig.procedure.GetResult(result);
    EXPECT_EQ(result.LoadStartPoint, (TestPoint_2{2, 5, 2, 1}));
}

TEST(SpringsComprTest, ForcePreloadHoldsInTheBandUnloadsPausesAndFindsTheContact)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringComprPreload = 2;
    p.PreloadForce = 100;
    p.PreloadHoldTime = 1;
    p.NumOfStages = 1;
    p.Force1 = 300;
    Rig rig;
    rig.Start(p);
    // The preload message comes at Start, and the height message only with the first sample.
    EXPECT_EQ(rig.client.lines, Lines{"Предв. обжатие до усилия 100 Н"});
    EXPECT_EQ(rig.Motion(), kLoading);

    // The preload hold begins on the sample reaching 100 N. While it lasts, the traverse stands
    // while the force stays above 98 N. From 98 N down it restores at 0.5 until the full 100 N is
    // back.
    rig.Run({
        {5, 0, 0, {"Заданная высота пружины = 50 мм"}, kLoadingOn},
        {99.99f, 1, 1, {}, kLoadingOn},
        {100, 2, 2, {"Удержание предв. обжатия"}, kHeld},           // hold 1 s = 10 samples from here
        {98.01f, 2, 2, {}, kHeld},                                    // 2 % below 100 N is 98 N
        {98, 2, 2, {}, kRestoring},
        {99.99f, 2.1f, 2.1f, {}, kRestoring},
        {100, 2.2f, 2.2f, {}, kHeld},
        {97, 2.2f, 2.2f, {}, kRestoring},
    });
    // The nine samples after the hold began still restore. The tenth ends the hold and starts
    // unloading, even below the band.
    rig.RunQuiet(4, 97.5f, 2.3f, 2.3f, kRestoring);
    rig.Run({
        {97.6f, 2.3f, 2.3f, {"Cнятие предв. обжатия"}, kUnloading},
        {50, 1, 1, {}, kUnloadingOn},
        {5, 0.5f, 0.5f, {}, kHeld},                                   // the force is back at the start force
    });
    rig.RunQuiet(9, 4, 0.5f, 0.5f, kHeld);                           // a pause of 1 s
    EXPECT_FALSE(rig.procedure.HasResult());
    // Loading restarts on the tenth sample after the unloading ended, at 4 N, so the contact waits
    // for the 6 N sample.
    rig.Run({
        {4, 0.5f, 0.5f, {"Нагружение до усилия 300 Н (1 ступень из 1)"}, kLoading},
        {6, 0.6f, 0.6f, {}, kLoadingOn},
    });
    EXPECT_TRUE(rig.procedure.HasResult());
    SpringsGost16118Result result;
    rig.procedure.GetResult(result);
    EXPECT_EQ(result.LoadStartPoint.Force, 6);
}

TEST(SpringsComprTest, ShownForcesKeepTheirUnitsWhileTargetsAreInNewtons)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringComprPreload = 2;
    p.PreloadForce = 10;
    p.PreloadForceUnit = 4;  // кгс: 98 N
    p.NumOfStages = 1;
    p.Force1 = 0.5f;
    p.ForceUnit = 3;         // кН
    Rig rig;
    rig.Start(p);
    // Shown values keep their entered units, 10 кгс here and later 0,5 кН with a comma decimal,
    // while the targets compared are 98 N and 500 N.
    EXPECT_EQ(rig.client.lines, Lines{"Предв. обжатие до усилия 10 кгс"});
    // With no preload hold, unloading starts on the very sample reaching 98 N; 97.9 falls short.
    rig.Run({
        {5, 0, 0, {"Заданная высота пружины = 50 мм"}, kLoading},
        {97.9f, 1, 1, {}, kLoadingOn},
        {98, 1, 1, {"Cнятие предв. обжатия"}, kUnloading},
        {5, 0, 0, {}, kHeld},
    });
    rig.RunQuiet(9, 5, 0, 0, kHeld);
    rig.Run({
        {5, 0, 0, {"Нагружение до усилия 0,5 кН (1 ступень из 1)"}, kLoading},
        {499, 1, 1, {}, kLoadingOn},
        {500, 1, 1, {"Достигнута 1-я ступень"}, kStopped},
    });
}

TEST(SpringsComprTest, UnloadingEndsAtTheStartForceOrTwoMillimetresBack)
{
    struct Case { float force; float position; bool ends; };
    // Unloading ends at or below the start force of 5 N, or at 2 mm or more behind the contact
    // position 0. 6 N at -1.99 and 5.01 N at -1.5 both keep unloading.
    for (const Case& c : {Case{5, 10, true}, Case{6, -2, true}, Case{6, -1.99f, false}, Case{4, 0, true},
                          Case{5.01f, -1.5f, false}}) {
        SpringsComprGost16118TestParams p = Params();
        p.SpringComprPreload = 3;
        p.PreloadStrain = 2;
        Rig rig;
        rig.Start(p);
        EXPECT_EQ(rig.client.lines, Lines{"Предв. обжатие до деформации 2 мм"});
        // The 2 mm deformation preload is reached at 2, not at 1.99.
        rig.Run({
            {5, 0, 0, {"Заданная высота пружины = 50 мм"}, kLoading},
            {20, 1, 1.99f, {}, kLoadingOn},
            {30, 2, 2, {"Cнятие предв. обжатия"}, kUnloading},
        });
        rig.Feed(c.force, c.position, 1);
        EXPECT_EQ(rig.Motion(), c.ends ? kHeld : kUnloadingOn) << c.force << " " << c.position;
    }
}

TEST(SpringsComprTest, HeightsFallWithTheDeformationCountedFromTheContact)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringComprPreload = 4;
    p.PreloadHeight = 45;
    p.SpringLoad = 2;
    p.Height1 = 40;
    p.Height2 = 30.5f;
    p.StageHoldTime = 1;
    Rig rig;
    rig.Start(p);
    EXPECT_EQ(rig.client.lines, Lines{"Предв. обжатие до высоты 45 мм"});
    // The contact sample has deformation 0, so the preload height 45 is 50 - 5: reached at
    // deformation 5, not at 4.99.
    rig.Run({
        {5, 0, 0, {"Заданная высота пружины = 50 мм"}, kLoading},
        {40, 4.9f, 4.99f, {}, kLoadingOn},
        {41, 5, 5, {"Cнятие предв. обжатия"}, kUnloading},           // 50 - 5 = 45
        {5, 3, 3, {}, kHeld},
    });
    rig.RunQuiet(9, 4, 3, 3, kHeld);
    // Loading again takes a new contact, here at deformation 1.5, and the stage heights count from
    // it.
    rig.Run({
        {4, 3, 3, {"Нагружение до высоты 40 мм (1 ступень из 2)"}, kLoading},
        {5, 3.5f, 1.5f, {}, kLoadingOn},                              // contact at a deformation of 1.5
        {60, 13, 11.49f, {}, kLoadingOn},
        {61, 13, 11.5f, {"Достигнута 1-я ступень. Удержание"}, kHeld},  // 50 - (11.5 - 1.5) = 40
    });
    rig.RunQuiet(9, 61, 13, 11.5f, kHeld);  // height stages are plain stops, whatever the force
    // Stage 2 loads even though the force has fallen to 30; 30.5 is reached at 50 - (21 - 1.5).
    rig.Run({
        {30, 13, 11.5f, {"Нагружение до высоты 30,5 мм (2 ступень из 2)"}, kLoading},
        {90, 23, 21, {"Достигнута 2-я ступень. Удержание"}, kHeld},
    });
    rig.RunQuiet(9, 90, 23, 21, kHeld);
    // When the hold of the last stage ends, the traverse stops and the run is done.
    rig.Run({{90, 23, 21, {}, kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());
}

TEST(SpringsComprTest, DeformationStagesCountFromTheContactSample)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringLoad = 1;
    p.NumOfStages = 1;
    p.Strain1 = 5;
    Rig rig;
    rig.Start(p);
    // The contact is the 5 N sample at deformation 2, so the 5 mm stage is reached at 7 rather
    // than at 6.99.
    rig.Run({
        {4, 0, 0, {"Заданная высота пружины = 50 мм", "Нагружение до деформации 5 мм (1 ступень из 1)"}, kLoading},
        {5, 1, 2, {}, kLoadingOn},
        {50, 6, 6.99f, {}, kLoadingOn},
        {51, 6, 7, {"Достигнута 1-я ступень"}, kStopped},
    });
}

TEST(SpringsComprTest, TargetsPassedInOneSampleAreAnnouncedTogether)
{
    SpringsComprGost16118TestParams p = Params();
    p.NumOfStages = 3;
    p.Force2 = 150;
    p.Force3 = 300;
    Rig rig;
    rig.Start(p);
    rig.Feed(5, 0, 0);
    rig.Motion();
    // Force 160 passes both 100 and 150 in one sample. Both stages are announced with their next
    // loadings, and loading goes on toward 300.
    rig.Run({{160, 2, 2,
              {"Достигнута 1-я ступень", "Нагружение до усилия 150 Н (2 ступень из 3)", "Достигнута 2-я ступень",
               "Нагружение до усилия 300 Н (3 ступень из 3)"},
              kLoadingOn}});
}

TEST(SpringsComprTest, StageHoldKeepsTheForceInTheBandAndSkipsStagesPassedMeanwhile)
{
    SpringsComprGost16118TestParams p = Params();
    p.NumOfStages = 3;
    p.StageHoldTime = 1;
    p.Force2 = 100.5f;
    p.Force3 = 300;
    p.ForceDev = 0;  // the threshold is the held force itself
    Rig rig;
    rig.Start(p);
    rig.Run({
        {5, 0, 0, {"Заданная высота пружины = 50 мм", "Нагружение до усилия 100 Н (1 ступень из 3)"}, kLoading},
        {100, 2, 2, {"Достигнута 1-я ступень. Удержание"}, kRestoring},  // not above the threshold
        {100.2f, 2, 2, {}, kHeld},
        {100.1f, 2, 2, {}, kHeld},
        {99.9f, 2, 2, {}, kRestoring},
    });
    // The hold lasts ten samples counted from the one that reached stage 1. By its end the 101 N
    // already exceeds 100.5, so stage 2 is reached on the spot and loading goes straight on to
    // 300.
    rig.RunQuiet(5, 99.9f, 2, 2, kRestoring);
    rig.Run({
        {101, 2.1f, 2.1f, {}, kHeld},
        {101, 2.1f, 2.1f,
         {"Нагружение до усилия 100,5 Н (2 ступень из 3)", "Достигнута 2-я ступень",
          "Нагружение до усилия 300 Н (3 ступень из 3)"},
         kLoading},
        {300, 5, 5, {"Достигнута 3-я ступень. Удержание"}, kRestoring},
        {301, 5, 5, {}, kHeld},
    });
    // Stage 3 is the last one, so the end of its hold stops the traverse.
    rig.RunQuiet(8, 301, 5, 5, kHeld);
    rig.Run({{301, 5, 5, {}, kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());
}

TEST(SpringsComprTest, MeasuredHeightComesFromTheGripDistance)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringHeightMeas = 0;
    p.SpringLoad = 2;
    p.NumOfStages = 1;
    p.Height1 = 40;
    Rig rig;
    // With SpringHeightMeas 0 the height comes from the gauge displacement of 47.25 instead of the
    // entered 50. The stage at 40 is reached at 47.25 - 7.25.
    rig.readings.GaugeDisplacement = 47.25f;
    rig.Start(p);
    rig.Run({
        {5, 0, 0, {"Измеренная высота пружины = 47,25 мм", "Нагружение до высоты 40 мм (1 ступень из 1)"}, kLoading},
        {50, 7, 7.24f, {}, kLoadingOn},
        {50, 7, 7.25f, {"Достигнута 1-я ступень"}, kStopped},
    });
    SpringsGost16118Result result;
    rig.procedure.GetResult(result);
    EXPECT_EQ(result.MeasuredHeight.Value, 47.25f);
}

TEST(SpringsComprTest, EnteredHeightOfZeroMakesHeightsNegativeDeformations)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringHeight = 0;
    p.SpringLoad = 2;
    p.NumOfStages = 1;
    p.Height1 = 40;
    Rig rig;
    rig.Start(p);
    rig.Run({{5, 0, 0,
              {"Заданная высота пружины = 0 мм", "Нагружение до высоты 40 мм (1 ступень из 1)",
               "Достигнута 1-я ступень"},
              kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());  // 0 - 0 is below 40 at once
}

TEST(SpringsComprTest, SampleWithTheStartTickIsSkippedAfterTheFirstStep)
{
    SpringsComprGost16118TestParams p = Params();
    p.NumOfStages = 1;
    Rig rig;
    rig.Start(p);
    rig.Feed(5, 0, 0);
    // This sample carries the start tick again and is ignored after the first step; the next one,
    // with a new tick, reaches the stage.
    rig.tick = Rig::startTick;
    EXPECT_EQ(rig.Feed(150, 1, 1), Lines());
    EXPECT_TRUE(rig.procedure.IsActive());
    EXPECT_EQ(rig.Feed(150, 1, 1), Lines{"Достигнута 1-я ступень"});
}

TEST(SpringsComprTest, RunsThatNeverStart)
{
    struct Case {
        const char* what;
        int preload;
        int springLoad;
        int direction;
        Lines lines;
        bool stopped;
    };
    // Directions 0 and 3 refuse silently and leave the traverse moving as it was set before Start.
    // Bad or unsupported preload and loading modes show a message and stop it. In no case does the
    // procedure become active or done, and later samples bring no lines.
    for (const Case& c : {
             Case{"loading direction 0", 0, 0, 0, {}, false},
             Case{"loading direction 3", 2, 0, 3, {}, false},
             Case{"coil contact",
                  1, 0, 2,
                  {"Предв. обжатие до соприкосновения витков", "Заданное предв. обжатие не поддерживается"},
                  true},
             Case{"preload mode 5", 5, 0, 2, {"Предв. обжатие задано неверно"}, true},
             Case{"preload mode -1", -1, 0, 2, {"Предв. обжатие задано неверно"}, true},
             Case{"loading mode -1", 2, -1, 2, {"Способ нагружения пружины задан неверно"}, true},
         }) {
        SpringsComprGost16118TestParams p = Params();
        p.SpringComprPreload = c.preload;
        p.SpringLoad = c.springLoad;
        p.Direction = c.direction;
        Rig rig;
        ASSERT_TRUE(rig.traverse.GetDrive().SetSpeed(5, 1));
        rig.Motion();
        rig.Start(p);
        EXPECT_EQ(rig.client.lines, c.lines) << c.what;
        EXPECT_FALSE(rig.procedure.IsActive()) << c.what;
        EXPECT_FALSE(rig.procedure.IsDone()) << c.what;
        EXPECT_EQ(rig.traverse.GetDirection(), c.stopped ? 0 : 1) << c.what;
        EXPECT_EQ(rig.Feed(500, 1, 1), Lines()) << c.what;
    }

    Rig rig;
    TestPoint sample;
    // A null client also leaves the procedure neither active nor done.
    rig.procedure.Start(Params(), nullptr, sample, TestPointRound(), 100);
    EXPECT_FALSE(rig.procedure.IsActive());
    EXPECT_FALSE(rig.procedure.IsDone());
}

TEST(SpringsComprTest, SpeedThatCannotBeSetFinishesTheRun)
{
    struct Case { const char* what; int driveType; bool withRange; bool withTraverse; };
    // A drive type of 2, a missing speed range or a missing traverse each make setting the speed
    // fail at Start, which marks the run done.
    for (const Case& c : {Case{"drive that is not analog", 2, true, true}, Case{"drive refuses", 0, false, true},
                          Case{"no traverse", 0, true, false}}) {
        Rig rig;
        rig.traverse.SetDriveType(c.driveType);
        rig.context.hasSpeedRange = c.withRange;
        if (!c.withTraverse)
            rig.client.traverse = nullptr;
        rig.Start(Params());
        EXPECT_EQ(rig.client.lines, Lines{"Ошибка при установке скорости"}) << c.what;
        EXPECT_TRUE(rig.procedure.IsDone()) << c.what;
        EXPECT_FALSE(rig.procedure.IsActive()) << c.what;
    }

    // Refused later, when the preload is reached.
    SpringsComprGost16118TestParams p = Params();
    p.SpringComprPreload = 3;
    p.PreloadStrain = 1;
    Rig rig;
    rig.Start(p);
    rig.Feed(5, 0, 0);
    // The speed range disappears after the first sample. Setting the speed therefore fails once
    // the 1 mm preload is reached and unloading should begin, and the traverse ends up stopped.
    rig.context.hasSpeedRange = false;
    EXPECT_EQ(rig.Feed(30, 1, 1), (Lines{"Cнятие предв. обжатия", "Ошибка при установке скорости"}));
    EXPECT_TRUE(rig.procedure.IsDone());
    EXPECT_EQ(rig.traverse.GetDirection(), 0);
}

TEST(SpringsComprTest, MissingGripDistanceFinishesAtTheFirstStep)
{
    SpringsComprGost16118TestParams p = Params();
    p.SpringHeightMeas = 0;
    Rig rig;
    // The grip distance is flagged invalid, so its 47 is ignored and the result keeps an invalid
    // height of 0.
    rig.readings.GaugeDisplacementValid = false;
    rig.readings.GaugeDisplacement = 47;
    rig.Start(p);
    rig.Run({{5, 0, 0, {"Не задана зажимная длина"}, kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());
    SpringsGost16118Result result;
    rig.procedure.GetResult(result);
    EXPECT_FALSE(result.MeasuredHeight.Valid);
    EXPECT_EQ(result.MeasuredHeight.Value, 0);
    EXPECT_FALSE(result.LoadStartPointValid);
}

TEST(SpringsComprTest, ExceptionInAStepFinishesTheRun)
{
    Rig rig;
    // The client throws on the first loading message; the run shows the interruption and stops
    // instead of passing the exception on.
    rig.client.throwOn = "Нагружение до усилия 100 Н (1 ступень из 2)";
    rig.Start(Params());
    rig.Run({{5, 0, 0, {"Заданная высота пружины = 50 мм", "Испытание прервано из-за исключения"}, kStopped}});
    EXPECT_TRUE(rig.procedure.IsDone());
}

TEST(SpringsComprTest, NextStartBeginsAfresh)
{
    Rig rig;
    rig.Start(Params());
    rig.Feed(5, 0, 0);
    rig.Feed(500, 1, 1);
    ASSERT_TRUE(rig.procedure.IsDone());

    SpringsComprGost16118TestParams p = Params();
    p.SpringHeightMeas = 0;
    rig.readings.GaugeDisplacementValid = false;
    // Start clears the done and result state, so the new run fails on its own first sample for
    // want of a grip distance.
    rig.Start(p);
    EXPECT_TRUE(rig.procedure.IsActive());
    EXPECT_FALSE(rig.procedure.IsDone());
    EXPECT_FALSE(rig.procedure.HasResult());
    rig.client.lines.clear();
    EXPECT_EQ(rig.Feed(5, 0, 0), Lines{"Не задана зажимная длина"});
}

} // namespace
