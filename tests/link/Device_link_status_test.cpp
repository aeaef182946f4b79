/*
 * Checks that DeviceLinkStatus maps a Modbus result code to a link state and returns true only
 * when the state changes.
 */
#include "link/Device_link_status.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLinkStatusTest, StateFromTheModbusResult)
{
    struct Case { int result; int state; };
    const Case cases[] = {
        {0, 1}, {1, 2}, {2, 2}, {6, 2}, {16, 2}, {17, 2}, {256, 3}, {257, 3}, {258, 3}, {511, 3}, {259, 4}, {260, 4},
    };
    for (const auto& c : cases) {
        DeviceLinkStatus status;
        EXPECT_TRUE(status.SetFromResult(c.result)) << c.result;
        EXPECT_EQ(status.Get(), c.state) << c.result;
        EXPECT_FALSE(status.SetFromResult(c.result)) << c.result;
    }
}

TEST(DeviceLinkStatusTest, UnknownResultsChangeNothing)
{
    DeviceLinkStatus status;
    status.SetFromResult(259);
    // Unlisted codes such as 7, 15, 300 and -1 leave state 4 in place; Set bypasses the mapping
    // and also returns true only on a change.
    for (int result : {7, 15, 300, -1}) {
        EXPECT_FALSE(status.SetFromResult(result)) << result;
        EXPECT_EQ(status.Get(), 4);
    }
    EXPECT_TRUE(status.Set(5));
    EXPECT_FALSE(status.Set(5));
    EXPECT_TRUE(status.Set(0));
}

}
