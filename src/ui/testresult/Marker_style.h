#pragma once
#include <cstdint>

#include "foundation/Test_point_2.h"

// Marker colours as the chart keeps them (0x00BBGGRR) and its pen styles.
inline constexpr uint32_t clFuchsia = 0xFF00FF;
inline constexpr uint32_t clMaroon = 0x000080;
inline constexpr uint32_t clPurple = 0x800080;
inline constexpr uint32_t clNavy = 0x800000;
inline constexpr uint32_t clGreen = 0x008000;
inline constexpr uint32_t clRed = 0x0000FF;
inline constexpr uint32_t clAqua = 0xFFFF00;
inline constexpr uint32_t clBlack = 0x000000;
inline constexpr int psSolid = 0;
inline constexpr int psDot = 2;

// The chart draws every marker at a four-value point.
inline TestPoint_4 Wide(const TestPoint_2& point)
{
    TestPoint_4 wide;
    wide.Assign(point);
    return wide;
}
