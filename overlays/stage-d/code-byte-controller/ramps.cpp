// Two small leaf routines: a ramp of +0x26 along the halfword +0x160 of the address in v0, and a clamped approach
// of +0x28 to a target.
#include "game/game.h"

namespace stage_d::code_byte_controller {
namespace {

constexpr int ramp_start = 11600, ramp_end = 13900;

/// The record in a0: the two leaves read or write only these.
struct RecordInA0 : Record {
    FIELD(s16, half_26, 0x26)
    FIELD(s32, word_28, 0x28)
};

/// What the caller leaves in v0: an address whose halfword +0x160 the ramp reads.
struct AddressInV0 : Record {
    FIELD(s16, half_160, 0x160)
};

/// +0x26 of a0 from 0 to 120 as the halfword at v0 + 0x160 goes from 11600 to 13900; answers 1 at or below the start.
Answer threshold_ramp() {
    constexpr Ref<RecordInA0> self{a0};
    constexpr Ref<AddressInV0> base{v0};
    constexpr Int d{a1};

    ROUTINE(0x8010DC20, 5) {
        {
            const s16 h = base->half_160();
            v0 = h <= ramp_end;
            d = h - ramp_start;
        }
        if (!v0) goto finish;
        BLOCK(0x8010DC34, 2);
        self->half_26() = 0;
        if (d <= 0) goto finish;
        BLOCK(0x8010DC3C, 12);
        {
            // 120 * d / 2300, by the reciprocal.
            const s32 x = s32(u32(d) * 15 << 11);
            a2 = x;
            mul_high(x, 0x0E3F388B);
            v0 = x >> 31;
            v1 = ((high_word() >> 7) - v0) >> 8;
            self->half_26() = v1;
        }
    finish:
        JOIN(0x8010DC6C, 2);
        return ret();
    }
}

/// Moves +0x28 of a0 by a2 toward a1; answers 1 if it went past and was put on the target.
Answer clamped_approach() {
    constexpr Ref<RecordInA0> self{a0};
    constexpr Int t{a1}, s{a2}, v{v1};

    ROUTINE(0x8010DC74, 4) {
        v = self->word_28();
        v0 = v < t;
        if (v == t) goto finish;
        BLOCK(0x8010DC84, 2);
        if (v0) {
            BLOCK(0x8010DC8C, 3);
            v = v + s;
            self->word_28() = v;
            v0 = t < v;
        } else {
            BLOCK(0x8010DC98, 3);
            v = v - s;
            self->word_28() = v;
            v0 = v < t;
        }
        JOIN(0x8010DCA4, 2);
        if (v0) {
            BLOCK(0x8010DCAC, 1);
            self->word_28() = t;
        }
    finish:
        JOIN(0x8010DCB0, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::code_byte_controller

BODY(stage_d, func_8010DC20, stage_d::code_byte_controller::threshold_ramp());
BODY(stage_d, func_8010DC74, stage_d::code_byte_controller::clamped_approach());
