#pragma once
#include <cstdint>

#include "measure/Data_file.h"

class Sample;
class TestData;
struct StartTestConfig;
struct TestPoint_2;
struct ExtAnalyzerList;

// The point file of the external analysis program (.rez): a 547-byte header describing the
// specimen and the test, then one 9-byte big-endian record per recorded point. Only written.
class RezFile : public DataFile {
public:
    static constexpr int HeaderSize = 547;
    static constexpr int PointSize = 9;

    // The header at offset 0; maxForcePoint is the point of the highest force.
    bool WriteHeader(const Sample& sample, const TestData& data, const StartTestConfig& config,
                     const TestPoint_2& maxForcePoint);
    bool SeekToPoints() { return Seek(HeaderSize); }
    // Every point of the test at the current position; settings must have gone through Normalize.
    bool WritePoints(const TestData& data, const StartTestConfig& config, const ExtAnalyzerList& settings);

    // Force-to-code factor: 1000 up to 60 N, 100 up to 600, 10 up to 6000, 1 up to 60000, else 0.1.
    static long double ForceScale(long double force);
    // A scaled force as a 16-bit code: rounded (halves away from zero), 0 below, 65535 above.
    static uint16_t ClampCode(long double scaled);
    static uint16_t ForceToCode(long double force, long double referenceForce);
    // The range of the analysis program nearest to the force; 255 when no range is known.
    static uint8_t NearestForceRange(long double force);
    // The range at the index; 1 outside the list.
    static long double ForceRangeByIndex(int index);
    // A displacement or deformation in steps, as its 3-byte code: rounded, 0 below, 0xFFFFFF above.
    static uint32_t StepCode(long double value, long double step);
};
