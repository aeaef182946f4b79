#pragma once
#include <type_traits>
#include <utility>

// Specimen-parameter kinds 0..39: every kind but 11 (no specimen sizes) has a block of its own.
inline constexpr int kSpecimenParamsKindCount = 40;
inline constexpr int kNoSpecimenParamsKind = 11;

constexpr bool HasSpecimenBlock(int kind)
{
    return kind >= 0 && kind < kSpecimenParamsKindCount && kind != kNoSpecimenParamsKind;
}

// Calls f(std::integral_constant<int, K>{}) for K == kind, so that f reaches the block of that
// kind by its type; false (f not called) for a kind without a block.
template <class F>
bool VisitSpecimenKind(int kind, F&& f)
{
    if (!HasSpecimenBlock(kind))
        return false;
    return [&]<int... K>(std::integer_sequence<int, K...>) {
        return (... || [&] {
            if constexpr (HasSpecimenBlock(K)) {
                if (K == kind) {
                    f(std::integral_constant<int, K>{});
                    return true;
                }
            }
            return false;
        }());
    }(std::make_integer_sequence<int, kSpecimenParamsKindCount>{});
}

// The one code space of specimen validation: 1..4 the common part's codes, then every kind's
// block codes 1..n in kind order (kind 0 from 5, kind 39 up to 137).
constexpr int SpecimenCodeCount(int kind)
{
    constexpr int counts[kSpecimenParamsKindCount] = {13, 12, 4, 3, 1, 5, 2, 5, 2, 3, 7, 0, 1, 1, 1, 2, 8, 5, 4, 2,
                                                      4,  1,  2, 3, 2, 1, 2, 4, 3, 6, 3, 2, 2, 2, 4, 2, 2, 3, 1, 3};
    return kind >= 0 && kind < kSpecimenParamsKindCount ? counts[kind] : 0;
}

constexpr int SpecimenFirstCode(int kind)
{
    int first = 5;
    for (int k = 0; k < kind; ++k)
        first += SpecimenCodeCount(k);
    return first;
}

// A block's own code c (0 or 1..n) in the common code space: 0 stays 0, else first + c - 1.
constexpr int ToSpecimenCode(int kind, int blockCode)
{
    return blockCode == 0 ? 0 : SpecimenFirstCode(kind) + blockCode - 1;
}

static_assert(SpecimenFirstCode(0) == 5 && SpecimenFirstCode(1) == 18 && SpecimenFirstCode(12) == 62);
static_assert(SpecimenFirstCode(39) + SpecimenCodeCount(39) - 1 == 137);
