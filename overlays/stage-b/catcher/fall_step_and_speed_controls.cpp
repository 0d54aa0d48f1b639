// The catcher's fall step and its two speed controls: the slope value, the scratchpad's input halfwords and the
// direction.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

// ---- the ground ----

/// The ground result half has bit 15 set and kind 7.
bool ground_is_bit_15_and_kind_7() {
    constexpr u16 bit_15_and_kind_7 = 0x8700, bit_15_and_kind_bits = 0x8F00;
    return (ground_result_half & bit_15_and_kind_bits) == bit_15_and_kind_7;
}

/// Lands the catcher or lets it fall. Answers its landing latch.
Answer fall_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr u8 landed_bit = 1, ground_value_read_bit = 0x80;  // in the landing latch
    constexpr int y_step = 16, speed_step = 768, vertical_speed_cap = 12288;
    constexpr Ref<Catcher> self{s0};
    constexpr Var<u8> probe_answer{v0}, landed{v0};
    constexpr Int height_offset{a2};

    ROUTINE(0x8012A480, 8) {
        frame.open();
        self = a0;
        a1 = 0;  // set for the probe, and left there when the landing latch is set already
        if (self->landing_latch()) goto rest;
        BLOCK(0x8012A4A0, 9);
        {
            const u16 y = self->y();
            height_offset = height_difference(self);
            self->y() = y + y_step;
        }
        // stage B: "the ground probe"
        CALL(heading_probe(self, 0, height_offset), 0x8012A4C4, 3);
        self->landing_latch() = probe_answer;
        if (probe_answer) {
            BLOCK(0x8012A4D0, 17);
            self->landing_latch() = probe_answer & landed_bit;
            if (ground_is_bit_15_and_kind_7()) self->outcome() = Outcome::marked_ground;
            landed = self->landing_latch();
            if (!landed) goto fall;
            BLOCK(0x8012A514, 3);
            self->landing_latch() = landed | ground_value_read_bit;
            CALL(resident_80049674(self), 0x8012A520, 4);
            self->slope_value() = scratch_ground_value;
        }
        JOIN(0x8012A530, 4);
        if (self->landing_latch()) {
        rest:
            BLOCK(0x8012A540, 2);
            self->fall_speed() = 0;
        } else {
        fall:
            BLOCK(0x8012A548, 15);
            if ((self->fall_speed() += speed_step) > vertical_speed_cap) self->fall_speed() = vertical_speed_cap;
            self->fine_y() += self->fall_speed() * 256;
        }
        JOIN(0x8012A584, 5);
        return frame.ret(self->landing_latch());
    }
}

// ---- speed ----

constexpr Ref<Catcher> self{a0};

struct SpeedRange {
    s32 slowest, fastest;
    s32 creep;  // per frame, until `slowest` is first reached
};

/// 1 for the first input halfword, -1 for the second, 0 for neither.
int input_sign() {
    const u16 m = input_halfword_mask;
    return first_input_halfword & m ? 1 : second_input_halfword & m ? -1 : 0;
}

/// `sense` is the sign of the speeds in the range.
void change_speed(s32 change, int sense, SpeedRange range) {
    const s16 speed = self->speed() += change;
    if (sense * speed < range.slowest) {
        self->speed() = self->speed_latch() ? sense * range.slowest : speed + sense * range.creep;
    } else if (sense * speed > range.fastest) {
        self->speed() = sense * range.fastest;
    }
}

void note_speed(SpeedRange range) {
    if (abs(self->speed()) >= range.slowest) self->speed_latch() = true;
}

/// The slope value and the input halfwords only add to the speed in its direction.
Answer speed_control_first_kind() {
    constexpr SpeedRange range{4096, 6144, 256};
    constexpr int input_step = 128;
    constexpr Var<s16> slope_term{a1};

    ROUTINE(0x8012A598, 26) {
        {
            const int sense = self->direction() ? -1 : 1;
            const s16 slope = self->slope_value();
            slope_term = sense * (slope + input_step * input_sign());
            if (slope_term < 0) slope_term = 0;
        }
        BLOCK(0x8012A630, 20);
        if (self->direction()) {
            change_speed(-slope_term, -1, range);
        } else {
            change_speed(slope_term, 1, range);
        }
        BLOCK(0x8012A6E8, 11);
        note_speed(range);
        return ret(true);
    }
}

/// It keeps the speed in a negative range. a1 holds the two mode bits.
Answer speed_control_second_kind() {
    constexpr SpeedRange range{8192, 13312, 32};
    constexpr int bit_0 = 1, bit_1 = 2, minus_32 = -32;
    constexpr Int mode{a1}, slope_term{a2};

    ROUTINE(0x8012A714, 10) {
        if (const s16 slope = self->slope_value()) {
            slope_term = slope >> 1;
        } else {
            slope_term = mode & bit_0 ? 0 : minus_32;
        }
        if (mode & bit_1) {
            BLOCK(0x8012A744, 20);
            const int input = input_sign(), input_step = mode & bit_0 ? 64 : 128;
            slope_term += input ? input * input_step : minus_32;
        }
        JOIN(0x8012A794, 14);
        change_speed(slope_term, -1, range);
        BLOCK(0x8012A7E0, 11);
        note_speed(range);
        return ret(true);
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012A480, catcher::fall_step());
BODY(stage_b, func_8012A598, catcher::speed_control_first_kind());
BODY(stage_b, func_8012A714, catcher::speed_control_second_kind());
