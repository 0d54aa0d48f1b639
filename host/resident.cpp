/*
 * Computes a few guest maths routines in floating point and converts the results to guest units.
 */
#include "host/resident.h"

#include <cmath>
#include <numbers>

namespace host::math {

std::optional<s32> compute(Address routine, s32 a0, s32 a1) {
    constexpr s32 turn = 4096, one = 4096;
    constexpr double radians_per_unit = 2 * std::numbers::pi / turn;
    switch (routine) {
        case sin:
            // An angle of 1024 is a quarter turn and gives 4096.
            return s32(std::lround(one * std::sin(a0 % turn * radians_per_unit)));
        case cos:
            return s32(std::lround(one * std::cos(a0 % turn * radians_per_unit)));
        case atan2:
            return s32(std::lround(std::atan2(a0, a1) / radians_per_unit));
        case isqrt:
            // Taken as unsigned: 0xFFFFFFFF gives 65535.
            return s32(std::sqrt(u32(a0)));
        default:
            return std::nullopt;
    }
}

}  // namespace host::math
