/*
 * Tests the replay of a recorded test. Each case writes a small recording into a temporary folder
 * with WriteRecordedTest and loads it into DebugSample, then asks ForceAt for the force at a
 * displacement in a zone and StrainAt for the deformation there. Both answers are interpolated
 * linearly between recorded positions. Values that are no number, positions past the last point,
 * an unknown zone and a failed Load all answer zero. Load must succeed before any answer is
 * meaningful.
 */
#include "results/files/Debug_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "results/files/Test_data_file.h"
#include "support/Dat_file_samples.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

// Each test gets its own temporary folder, a path inside it and a DebugSample that has not loaded
// anything yet.
class DebugSampleTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("debug_sample.rez");
    DebugSample sample;
};

TEST_F(DebugSampleTest, ForceAndDeformationByDisplacement)
{
    // In each point the second value is the force, the third the position and the fourth the
    // deformation, as the queries below read them: forces 0, 100, 300 and 200 at positions 0 to 3.
    WriteRecordedTest(path, {{0, 0, 0, 0}, {1, 100, 1, 0.1f}, {2, 300, 2, 0.3f}, {3, 200, 3, 0.5f}});
    ASSERT_TRUE(sample.Load(path));
    // The test type and both periods come from what WriteRecordedTest stores in the file.
    EXPECT_EQ(sample.Config.TestTypeId, 9);
    EXPECT_EQ(sample.Data.RecordPeriod, 100u);
    EXPECT_EQ(sample.Data.MeasurePeriod, 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(0, 1)), 0);
    // Between position 1 (100 N) and position 2 (300 N), position 1.5 gives 200. Between 2 (300 N)
    // and 3 (200 N), position 2.75 gives 300 - 0.75 x 100 = 225.
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(1.5L, 1)), 200);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(2.75L, 1)), 225);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(3, 1)), 200);
    // The deformation is halfway between 0.1 and 0.3. A negative displacement gives the mirrored
    // value, -0.2.
    EXPECT_NEAR(static_cast<double>(sample.StrainAt(1.5L)), 0.2, 1e-6);
    EXPECT_NEAR(static_cast<double>(sample.StrainAt(-1.5L)), -0.2, 1e-6);
    // Beyond the last recorded position the recording gives nothing.
    EXPECT_EQ(sample.ForceAt(3.5L, 1), 0);
}

TEST_F(DebugSampleTest, ValuesThatAreNoNumbersReplayAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Points 1, 2 and 4 each carry an infinity or no number in the force, the position or the
    // deformation, so the queries cross every such value.
    WriteRecordedTest(path, {{0, 0, 0, 0}, {1, nan, 1, inf}, {2, inf, 2, nan}, {3, 200, 3, 0.5f}, {4, -inf, nan, 1}});
    ASSERT_TRUE(sample.Load(path));
    const long double hugeDisplacement = 1e300L;
    const long double displacements[] = {0.5L, 1, 1.5L, 2, 2.5L, 3, 3.5L, -1.5L, hugeDisplacement,
                                         std::numeric_limits<long double>::quiet_NaN(),
                                         std::numeric_limits<long double>::infinity()};
    for (const long double x : displacements) {
        SCOPED_TRACE(static_cast<double>(x));
        // Zones 0 and 1 are both asked, because each signs the force differently.
        for (int zone : {0, 1})
            EXPECT_TRUE(std::isfinite(sample.ForceAt(x, zone)));
        EXPECT_TRUE(std::isfinite(sample.StrainAt(x)));
    }
    // At position 1 the force is no number and the deformation infinite, and both replay as zero.
    EXPECT_EQ(sample.ForceAt(1, 1), 0);
    EXPECT_EQ(sample.StrainAt(1), 0);
}

TEST_F(DebugSampleTest, TheZoneAndTheDirectionSignTheForce)
{
    WriteRecordedTest(path, {{0, 0, 0, 0}, {1, 100, 1, 0}});
    ASSERT_TRUE(sample.Load(path));
    // Zone 1 keeps the sign of the displacement, zone 0 reverses it, and zone -1 gives zero.
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(0.5L, 1)), 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(-0.5L, 1)), -50);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(0.5L, 0)), -50);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(-0.5L, 0)), 50);
    EXPECT_EQ(sample.ForceAt(0.5L, -1), 0);
}

TEST_F(DebugSampleTest, FirstPositionGivesTheFirstForceAndNearNeighboursAreNotInterpolated)
{
    // Interpolating 2.00002 between 2 (20 N) and 2.00005 (25 N) would give 22. The test expects
    // the 20 N of the nearer lower point instead.
    WriteRecordedTest(path, {{0, 10, 1, 0}, {1, 20, 2, 0}, {2, 25, 2.00005f, 0}, {3, 40, 3, 0}});
    ASSERT_TRUE(sample.Load(path));
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(1, 1)), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(2.00002L, 1)), 20);
}

TEST_F(DebugSampleTest, MissingOrDamagedRecordingsFailAndAnswerNothing)
{
    // After a failed Load the sample answers zero. This holds both for a missing file and for a
    // file whose bytes are not a test data file.
    EXPECT_FALSE(sample.Load(dir.File("missing.dat")));
    EXPECT_EQ(sample.ForceAt(1, 1), 0);
    WriteFileBytes(path, "not a test data file");
    EXPECT_FALSE(sample.Load(path));
    EXPECT_EQ(sample.StrainAt(1), 0);
}

TEST_F(DebugSampleTest, ARecordingThatCannotBeChangedStillReplays)
{
    // Without this skip the superuser could write the file despite 0444, and the case would not
    // test anything.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    WriteRecordedTest(path, {{0, 0, 0, 0}, {1, 100, 1, 0}});
    // With read and no write permission, Load still succeeds and interpolates as usual.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(sample.Load(path));
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(0.5L, 1)), 50);
}

TEST_F(DebugSampleTest, AZeroRecordPeriodOfADamagedFileCountsAsTheUsualOne)
{
    // The third argument writes a record period of zero. Load reads it as 100, and interpolation
    // still works at 0.5.
    WriteRecordedTest(path, {{0, 0, 0, 0}, {1, 100, 1, 0}}, 0);
    ASSERT_TRUE(sample.Load(path));
    EXPECT_EQ(sample.Data.RecordPeriod, 100u);
    EXPECT_DOUBLE_EQ(static_cast<double>(sample.ForceAt(0.5L, 1)), 50);
}

}  // namespace
