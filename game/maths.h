// Angles, fixed point and small arithmetic. The arguments are signed words, so guest views convert by themselves.
#pragma once

#include "runtime/arithmetic.h"
#include "runtime/values.h"

using namespace psx;

inline constexpr s32 full_turn = 4096, half_turn = 2048, quarter_turn = 1024, eighth_turn = 512;
inline constexpr s32 angle_mask = full_turn - 1;

/// 1.0 in sines, cosines, matrices and scale factors.
inline constexpr s32 fixed_one = 4096;

constexpr s32 min(s32 a, s32 b) { return b < a ? b : a; }
constexpr s32 max(s32 a, s32 b) { return a < b ? b : a; }
constexpr s32 clamp(s32 value, s32 low, s32 high) { return min(max(value, low), high); }

/// The quotient of a signed division by a constant, from the high word of the product by its reciprocal, as the
/// compiled code finishes it: the sum of the two shifted right by `shift`, rounded toward zero.
constexpr s32 finish_division(s32 dividend, s32 high, int shift) {
    return (s32(u32(dividend) + u32(high)) >> (shift & 31)) - (dividend >> 31);
}

/// A template, so that it can stand beside the C library's.
template <class V>
constexpr s32 abs(const V& value) {
    const u32 bits = word(value);
    return s32(s32(bits) < 0 ? 0 - bits : bits);
}

/// How far a position lies from a home point along one axis.
constexpr s32 distance_from_home(s16 home, s16 position) {
    const s32 d = s32(home) - s32(position);
    return d < 0 ? -d : d;
}

/// The end of a range about a home point on the position's side of it, in the 16-bit arithmetic of the halves.
constexpr u16 home_range_edge(s16 home, s16 position, u16 range) {
    return home < position ? u16(u16(home) + range) : u16(u16(home) - range);
}

/// low <= value <= high, as the one unsigned comparison that the game makes of it.
constexpr bool is_between(s32 value, s32 low, s32 high) { return u32(value) - u32(low) <= u32(high) - u32(low); }

/// The mean of two words, rounded toward zero, as the game halves a sum.
constexpr s32 midway(s32 p, s32 q) {
    const s32 sum = s32(u32(p) + u32(q));
    return (sum + s32(u32(sum) >> 31)) >> 1;
}

/// The short way round from `from` to `to`: -2048 to 2047.
constexpr s32 angle_difference(s32 to, s32 from) { return s32((u32(to) - u32(from)) << 20) >> 20; }

/// The same times 16: the difference shifted left by 20 and then right by 16.
constexpr s32 fine_angle_difference(s32 to, s32 from) { return angle_difference(to, from) * 16; }

/// A byte angle has 256 steps to the turn.
constexpr u8 to_byte_angle(s32 angle) { return u8(angle >> 4); }
constexpr s32 from_byte_angle(s32 steps) { return steps << 4; }

/// A length times a sine, a cosine or another 4.12 factor, rounded down. One timed multiply.
inline s32 fixed_mul(s32 a, s32 b) { return mul(a, b) >> 12; }

/// a x a + b x b. Two timed multiplies, in this order.
inline s32 sum_of_squares(s32 a, s32 b) {
    const s32 first = mul(a, a);
    return first + mul(b, b);
}

inline s32 sum_of_squares(s32 a, s32 b, s32 c) {
    const s32 first_two = sum_of_squares(a, b);
    return first_two + mul(c, c);
}
