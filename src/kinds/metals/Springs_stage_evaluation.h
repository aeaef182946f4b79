#pragma once
#include <cstdint>

class SpringsGost16118ResultBase;
class SpringsGost16118TestStrParamsBase;
class TestData;
struct SpringsGost16118TestParamsBase;

// How the spring's length follows its deformation channel: a compression spring gets shorter
// (height = free height − deformation), a tension spring longer (length = free length + it).
enum class SpringLength { Shortens = -1, Grows = 1 };

// Finds each loading stage's control point on the curve, from the start of the loading on, and
// writes its force, deflection and height into the result. typed gives the validity of each
// setting; plain its value with the forces in newtons. A stage whose setting or force unit is not
// valid, or that the curve never reaches, gets no point and no values; nothing else is cleared.
void EvaluateSpringStages(SpringsGost16118ResultBase& result, const SpringsGost16118TestStrParamsBase& typed,
                          const SpringsGost16118TestParamsBase& plain, const TestData& curve, uint32_t viewPeriod,
                          bool heightValid, float height, SpringLength length);
