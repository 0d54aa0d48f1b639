// Arithmetic that the host times. Each operation sets hi and lo, which outlive a marker.
#pragma once

#include "runtime/run.h"

namespace psx {

// The low and the high word of a product.
s32 mul(s32, s32);
s32 mul_high(s32, s32);
u32 mul_unsigned(u32, u32);
u32 mul_unsigned_high(u32, u32);

// Both are defined for a zero divisor and for overflow, as on the console.
s32 divide(s32 dividend, s32 divisor);
s32 modulo(s32 dividend, s32 divisor);

// What the last multiply or divide left. The high word of a divide is its remainder.
inline s32 low_word() { return s32(g_run->ctx->lo); }
inline s32 high_word() { return s32(g_run->ctx->hi); }
inline s32 quotient() { return low_word(); }

/// The multiplier by which a compiler divides numbers of `bits` bits by a constant.
constexpr u32 reciprocal(u32 divisor, int bits) {
    for (int shift = 32;; ++shift) {
        const u64 multiplier = (u64{1} << shift) / divisor + 1;
        if (multiplier * divisor - (u64{1} << shift) <= u64{1} << (shift - bits)) return u32(multiplier);
    }
}

/// Divides by a constant, rounding toward zero, with the multiply that the compiled code uses for it.
/// A power of two takes no multiply: write `/`.
template <s32 divisor>
s32 divide_by(s32 dividend) {
    static_assert(divisor > 2 && (divisor & (divisor - 1)) != 0);
    constexpr s32 multiplier = s32(reciprocal(divisor, 31));
    mul_high(dividend, multiplier);
    return dividend / divisor;
}

template <u32 divisor>
u32 divide_unsigned_by(u32 dividend) {
    static_assert(divisor > 2 && (divisor & (divisor - 1)) != 0);
    constexpr u32 multiplier = reciprocal(divisor, 32);
    mul_unsigned_high(dividend, multiplier);
    return dividend / divisor;
}

template <s32 divisor>
s32 modulo_by(s32 dividend) {
    return dividend - divide_by<divisor>(dividend) * divisor;
}

}  // namespace psx
