// The heading swing actor: its heading swings back and forth about a centre heading, at a rate that a schedule on
// two progress bytes lowers in steps; the variant picks one of three swing routines, identical but for four constants.
#include "game/game.h"

namespace stage_d::heading_swing_actor {
namespace {

struct HeadingSwingActor : Actor {
    FIELD(u8, schedule_step, 0x05)
    FIELD(u8, swing_sub_state, 0x06)
    FIELD(u16, phase, 0x4A)    // on the 4096-unit circle
    FIELD(s16, rate, 0x50)     // phase advance per call of the full swing
    FIELD(u16, half_54, 0x54)  // written once, at set-up, from a table
    FIELD(u16, centre, 0x5A)
};

/// What the swing sub-state byte holds.
enum SwingSubState : u8 { swing_set_up = 0, full_swing = 1, half_swing = 2 };

constexpr Table<s16> set_up_id_by_variant{0x8014A260};
constexpr Table<u16> half_54_by_variant{0x8014A268};
constexpr Table<u32> schedule_jump_table{0x80109D7C};
constexpr u32 schedule_length = 6;
constexpr s32 set_up_argument = 12;

/// Values of progress_800BF9E0 that the schedule compares with; progress_800BF8B8 at 255 starts it at its end.
constexpr u8 high_progress_from = 8, first_slow_down_at = 7, second_slow_down_at = 17;
constexpr s16 low_progress_rate = 256, high_progress_rate = 192, end_rate = 16;
constexpr s16 first_slow_step = 16, second_slow_step = 8;
constexpr u8 low_progress_step = 1, high_progress_step = 3, end_step = 5;

/// What sets one swing routine apart from its siblings.
struct Swing {
    s32 centre_shift;  // from the heading at the start
    u32 full_shift;    // of the cosine, before the shift right by 12
    u32 half_shift;
    bool subtracts;  // the offset is taken from the centre instead of added
};

constexpr Routine swing_variants_0_1{0x8012CF4C}, swing_variant_2{0x8012D05C}, swing_variant_3{0x8012D16C};
constexpr Routine swing_rate_schedule{0x8012D27C};

/// One call of a swing: a rate of 0 holds everything; a phase that comes back to 0 draws the next sub-state.
Answer swing(Swing constants) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HeadingSwingActor> self{s0};
    constexpr Int sub_state{v1}, offset{v0};

    ROUTINE(0x8012CF4C, 9) {
        frame.open();
        self = a0;
        if (self->rate() == 0) goto back;
        BLOCK(0x8012CF70, 3);
        sub_state = self->swing_sub_state();
        if (sub_state == full_swing) goto full;
        BLOCK(0x8012CF7C, 2);
        if (u32(sub_state) >= 2) goto not_below_two;
        BLOCK(0x8012CF84, 2);
        if (sub_state == swing_set_up) goto start;
        BLOCK(0x8012CF8C, 2);
        goto draw_test;
    not_below_two:
        BLOCK(0x8012CF94, 2);
        if (sub_state == half_swing) goto half;
        BLOCK(0x8012CF9C, 2);
        goto draw_test;

    start:
        BLOCK(0x8012CFA4, 5);
        self->swing_sub_state() = full_swing;
        self->phase() = 0;
        self->centre() = u16(self->heading() + constants.centre_shift);
    full:
        JOIN(0x8012CFB8, 3);
        CALL(resident_cos(s16(self->phase())), 0x8012CFC4, 11);
        offset = s32(v0 << constants.full_shift) >> 12;
        self->heading() = u16(constants.subtracts ? self->centre() - offset : self->centre() + offset);
        self->phase() = (self->phase() + self->rate()) & 0xFFF;
        goto draw_test;

    half:
        BLOCK(0x8012CFF0, 3);
        CALL(resident_cos(s16(self->phase())), 0x8012CFFC, 11);
        offset = s32(v0 << constants.half_shift) >> 12;
        self->heading() = u16(constants.subtracts ? self->centre() - offset : self->centre() + offset);
        self->phase() = (self->phase() + 2 * self->rate()) & 0xFFF;

    draw_test:
        JOIN(0x8012D028, 4);
        if (s16(self->phase()) != 0) goto back;
        BLOCK(0x8012D038, 2);
        CALL(resident_rand(), 0x8012D040, 3);
        self->swing_sub_state() = u8((v0 & 1) + 1);
    back:
        JOIN(0x8012D04C, 4);
        return frame.ret();
    }
}

/// The schedule that sets the swing rate from two progress bytes, then the swing of the variant.
Answer swing_rate_schedule_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<HeadingSwingActor> self{a0};
    constexpr Int step{v1}, variant{v1}, rate{v0};

    ROUTINE(0x8012D27C, 7) {
        frame.open();
        step = self->schedule_step();
        if (u32(step) >= schedule_length) goto swing_by_variant;
        BLOCK(0x8012D298, 7);
        JUMP(schedule_jump_table[step])
        CASE(0x8012D2B4, 5) {
            if (progress_800BF8B8 != progress_255) goto progress_test;
            BLOCK(0x8012D2C8, 5);
            self->schedule_step() = end_step;
            self->rate() = end_rate;
            goto swing_by_variant;
        progress_test:
            BLOCK(0x8012D2DC, 5);
            if (progress_800BF9E0 >= high_progress_from) goto high_progress;
            BLOCK(0x8012D2F0, 4);
            self->schedule_step() = low_progress_step;
            self->rate() = low_progress_rate;
            goto swing_by_variant;
        high_progress:
            BLOCK(0x8012D300, 5);
            self->schedule_step() = high_progress_step;
            self->rate() = high_progress_rate;
            goto swing_by_variant;
        }
        CASE(0x8012D314, 6) {  // waits for the first slow-down
            if (progress_800BF9E0 < first_slow_down_at) goto swing_by_variant;
            BLOCK(0x8012D32C, 2);
            goto advance;
        }
        CASE(0x8012D334, 5) {
            rate = self->rate();
            if (s16(rate) < high_progress_rate + 1) goto advance;
            BLOCK(0x8012D348, 2);
            self->rate() = s16(rate - first_slow_step);
            goto swing_by_variant;
        }
        CASE(0x8012D350, 6) {  // waits for the second slow-down
            if (progress_800BF9E0 < second_slow_down_at) goto swing_by_variant;
            BLOCK(0x8012D368, 2);
            goto advance;
        }
        CASE(0x8012D370, 5) {
            rate = self->rate();
            if (s16(rate) < end_rate + 1) goto advance;
            BLOCK(0x8012D384, 2);
            self->rate() = s16(rate - second_slow_step);
            goto swing_by_variant;
        advance:
            BLOCK(0x8012D38C, 4);
            ++self->schedule_step();
        }
        ALSO(0x8012D39C);
        END_JUMP

    swing_by_variant:
        JOIN(0x8012D39C, 4);  // the schedule's end: nothing more to change
        variant = self->variant();
        if (variant == 2) goto variant_2;
        BLOCK(0x8012D3AC, 2);
        if (u32(variant) < 3) goto variant_0_1;
        BLOCK(0x8012D3B4, 2);
        if (variant != 3) goto back;
        BLOCK(0x8012D3BC, 2);
        goto variant_3;
    variant_0_1:
        BLOCK(0x8012D3CC, 2);
        CALL(swing_variants_0_1(self), 0x8012D3D4, 2);
        goto back;
    variant_2:
        BLOCK(0x8012D3DC, 2);
        CALL(swing_variant_2(self), 0x8012D3E4, 2);
        goto back;
    variant_3:
        BLOCK(0x8012D3EC, 2);
        CALL(swing_variant_3(self), 0x8012D3F4);
    back:
        BLOCK(0x8012D3F4, 4);
        return frame.ret();
    }
}

/// The behaviour routine: resident_80051B70 until it answers 0, then swing while resident_8007778C answers nonzero.
Answer behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HeadingSwingActor> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8012D404, 8) {
        frame.open();
        self = a0;
        state = self->lifecycle_byte();
        if (state == 1) goto running;
        BLOCK(0x8012D424, 2);
        if (u32(state) >= 2) goto two_or_more;
        BLOCK(0x8012D42C, 2);
        goto set_up;
    two_or_more:
        BLOCK(0x8012D434, 3);
        if (state == 2) goto back;
        BLOCK(0x8012D440, 2);
        if (state != 3) goto back;
        BLOCK(0x8012D448, 2);
        goto final;

    set_up:
        BLOCK(0x8012D454, 9);
        CALL(resident_80051B70(self, set_up_argument, set_up_id_by_variant[self->variant()]), 0x8012D478, 2);
        if (v0 != 0) goto back;
        BLOCK(0x8012D480, 11);
        ++self->lifecycle_byte();
        self->half_54() = half_54_by_variant[self->variant()];
        goto back;

    running:
        BLOCK(0x8012D4AC, 2);
        CALL(resident_8007778C(self), 0x8012D4B4, 2);
        if (v0 == 0) goto back;
        BLOCK(0x8012D4BC, 2);
        CALL(swing_rate_schedule(self), 0x8012D4C4, 2);
        CALL(resident_800517F8(self), 0x8012D4CC, 2);
        goto back;

    final:
        BLOCK(0x8012D4D4, 2);
        CALL(resident_8007A624(self), 0x8012D4DC);
    back:
        BLOCK(0x8012D4DC, 4);
        return frame.ret();
    }
}

Answer swing_variants_0_1_body() { return swing(Swing{0x700, 9, 8, false}); }
Answer swing_variant_2_body() { return swing(Swing{0x300, 8, 7, false}); }
Answer swing_variant_3_body() { return swing(Swing{-0x300, 8, 7, true}); }

}  // namespace
}  // namespace stage_d::heading_swing_actor

BODY(stage_d, func_8012CF4C, stage_d::heading_swing_actor::swing_variants_0_1_body());
BODY(stage_d, func_8012D05C, stage_d::heading_swing_actor::swing_variant_2_body());
BODY(stage_d, func_8012D16C, stage_d::heading_swing_actor::swing_variant_3_body());
BODY(stage_d, func_8012D27C, stage_d::heading_swing_actor::swing_rate_schedule_body());
BODY(stage_d, func_8012D404, stage_d::heading_swing_actor::behaviour());
