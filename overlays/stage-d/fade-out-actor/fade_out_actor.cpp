// The progress-gated fade-out actor: once the scratchpad gate byte has passed its gate it runs one of five behaviours
// by its variant. Two wait for a progress bit, move along y and count their level down from 127, then record a
// progress bit (4 for variant 0, 8 for the others) and end; three only decide from progress bytes whether to set the
// flag byte +1.
#include "game/game.h"

namespace stage_d::fade_out_actor {
namespace {

struct FadeOutActor : Actor {
    FIELD(u8, kind_active_byte, 0x00)  // set to 1 when the set-up succeeds
    FIELD(u8, flag, 0x01)              // set on many paths, never cleared here
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, sequence_step, 0x05)
    FIELD(u8, move_sub_state, 0x06)
    FIELD(u8, level_18, 0x18)  // the three level bytes, always written together, +0x1A first
    FIELD(u8, level_19, 0x19)
    FIELD(u8, level_1A, 0x1A)
};

enum MoveSubState : u8 { moving = 0, counting_down = 1 };

constexpr Table<u32> jump_table{0x80109D94};
constexpr u32 table_words = 6;  // the body holds five behaviours
constexpr s32 set_up_a1 = 12, set_up_a2_base = 72;
constexpr u8 gate_value = 22;
constexpr s16 gate_z = 10800;
constexpr s16 count_down_y = -1614, y_step = 4;
constexpr u8 full_level = 127, level_step = 3;
constexpr u8 start_bit = 2, variant_0_end_bit = 4, other_end_bit = 8;
constexpr s16 threshold_1F8000DE = 16268;
constexpr u8 a_threshold = 23, b_threshold = 28, c_threshold = 31, d_threshold = 32;

/// The three level bytes, in the order that the game stores them.
void set_level(Ref<FadeOutActor> self, u8 level) {
    self->level_1A() = level;
    self->level_19() = level;
    self->level_18() = level;
}

/// The level at full, and the count-down under way.
void start_count_down(Ref<FadeOutActor> self) {
    set_level(self, full_level);
    self->byte_0D() = 2;
    ++self->move_sub_state();
}

/// The end of the count-down: 4 (variant 0) or 8 ORed into the progress byte (the byte is read first), the level
/// cleared, the actor final.
void end_count_down(Ref<FadeOutActor> self) {
    const u8 bits = progress_800BF9DF;
    progress_800BF9DF = u8(bits | (self->variant() == 0 ? variant_0_end_bit : other_end_bit));
    set_level(self, 0);
    self->lifecycle() = 3;
}

/// The behaviour routine.
Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FadeOutActor> self{s0};
    constexpr Int one{s1}, state{v1}, gate_byte{v1}, variant{v1}, step{v1}, sub{v1}, value{v0};
    constexpr Ref<MainActor> main{a1};

    ROUTINE(0x8012D4EC, 10) {
        frame.open();
        one = 1;
        self = a0;
        state = self->lifecycle();
        main = main_actor;
        if (state == one) goto running;
        BLOCK(0x8012D514, 3);
        if (u32(state) >= 2) goto two_or_more;
        BLOCK(0x8012D520, 2);
        goto set_up;
    two_or_more:
        BLOCK(0x8012D528, 3);
        if (state == 2) goto back;
        BLOCK(0x8012D534, 2);
        if (state != 3) goto back;
        BLOCK(0x8012D53C, 2);
        goto final;

    set_up:
        BLOCK(0x8012D548, 5);
        CALL(resident_80051B70(self, set_up_a1, self->variant() + set_up_a2_base), 0x8012D55C, 2);
        if (v0 != 0) goto back;
        BLOCK(0x8012D564, 7);
        self->kind_active_byte() = one;
        ++self->lifecycle();
        if (self->variant() >= 2) goto byte_0B_two;
        BLOCK(0x8012D580, 5);
        if (progress_800BF9DF != 0) goto final_at_once;
        BLOCK(0x8012D594, 2);
        self->byte_0B() = 0;
        goto call_800517F8;
    final_at_once:
        BLOCK(0x8012D59C, 3);
        self->lifecycle() = 3;
        goto back;
    byte_0B_two:
        BLOCK(0x8012D5A8, 3);
        self->byte_0B() = 2;
        goto call_800517F8;

    running:
        BLOCK(0x8012D5B4, 6);
        gate_byte = actor_gate;
        if (u32(gate_byte) < gate_value) goto back;
        BLOCK(0x8012D5CC, 2);
        if (gate_byte != gate_value) goto gate_passed;
        BLOCK(0x8012D5D4, 4);
        if (main->z() < gate_z) goto back;
    gate_passed:
        BLOCK(0x8012D5E4, 5);
        if (progress_800BF80D == 0) goto by_variant;
        BLOCK(0x8012D5F8, 2);
        goto set_flag;
    by_variant:
        BLOCK(0x8012D600, 4);
        variant = self->variant();
        if (u32(variant) >= table_words) goto back;
        BLOCK(0x8012D610, 7);
        JUMP(jump_table[variant])
        CASE(0x8012D62C, 4) {  // sequenced behaviour A: +1 when the scratchpad byte is 23 or more
            step = self->sequence_step();
            if (step == 0) goto a_step_0;
            BLOCK(0x8012D63C, 2);
            if (step != one) goto back;
            BLOCK(0x8012D644, 2);
            goto move_and_count_down;
        a_step_0:
            BLOCK(0x8012D64C, 6);
            if ((progress_800BF9DF & start_bit) == 0) goto a_flag_test;
            BLOCK(0x8012D664, 4);
            self->move_sub_state() = moving;
            ++self->sequence_step();
        a_flag_test:
            JOIN(0x8012D674, 6);
            if (actor_gate < a_threshold) goto back;
            BLOCK(0x8012D68C, 2);
            goto set_flag;
        }
        CASE(0x8012D6F0,
             4) {  // sequenced behaviour B: +1 when the scratchpad byte is 28 or more and 0x1F8000DE 16268 or more
            step = self->sequence_step();
            if (step == 0) goto b_step_0;
            BLOCK(0x8012D700, 2);
            if (step == one) goto move_and_count_down;
            BLOCK(0x8012D708, 2);
            goto back;
        b_step_0:
            BLOCK(0x8012D710, 6);
            if ((progress_800BF9DF & start_bit) == 0) goto b_flag_test;
            BLOCK(0x8012D728, 4);
            self->move_sub_state() = moving;
            ++self->sequence_step();
        b_flag_test:
            JOIN(0x8012D738, 6);
            if (actor_gate < b_threshold) goto back;
            BLOCK(0x8012D750, 5);
            if (scratch_1F8000DC->x() < threshold_1F8000DE) goto back;  // the scratchpad s16 at 0x1F8000DE
            BLOCK(0x8012D764, 2);
            goto set_flag;

        move_and_count_down:
            BLOCK(0x8012D76C, 4);
            sub = self->move_sub_state();
            if (sub == moving) goto move;
            BLOCK(0x8012D77C, 2);
            if (sub == one) goto count_down;
            BLOCK(0x8012D784, 2);
            goto set_flag_and_call_800517F8;
        move:
            BLOCK(0x8012D78C, 9);
            value = u16(self->y() + y_step);
            self->y() = value;
            if (s16(value) < count_down_y) goto set_flag_and_call_800517F8;
            BLOCK(0x8012D7B0, 10);
            start_count_down(self);
            goto set_flag_and_call_800517F8;
        count_down:
            BLOCK(0x8012D7D8, 10);
            value = u8(self->level_18() - level_step);
            set_level(self, value);
            if (s8(value) > 0) goto set_flag_and_call_800517F8;
            BLOCK(0x8012D800, 17);
            end_count_down(self);
            goto set_flag_and_call_800517F8;
        }
        CASE(0x8012D85C, 4) {
            if (progress_800BF9DF != 0) goto set_flag;
            BLOCK(0x8012D86C, 2);
            if (actor_gate >= c_threshold) goto set_flag;
            BLOCK(0x8012D874, 2);
            goto back;
        }
        CASE(0x8012D87C, 4) {
            if (progress_800BF9DF != 0) goto set_flag;
            BLOCK(0x8012D88C, 2);
            if (actor_gate >= d_threshold) goto set_flag;
            BLOCK(0x8012D894, 2);
            goto back;
        }
        CASE(0x8012D89C, 5) {
            if (progress_800BF9B5 == 3) goto set_flag;
            BLOCK(0x8012D8B0, 4);
            if (progress_800BF9DF != 0) goto set_flag;
            BLOCK(0x8012D8C0, 5);
            gate_byte = u32(actor_gate) - 30;
            if (u32(gate_byte) >= 2) goto set_flag;
            BLOCK(0x8012D8D4, 2);
            goto back;
        }
        END_JUMP

    set_flag_and_call_800517F8:
        JOIN(0x8012D844, 1);
        self->flag() = one;
    call_800517F8:
        JOIN(0x8012D848, 3);
        CALL(resident_800517F8(self), 0x8012D854, 2);
        goto back;

    set_flag:
        BLOCK(0x8012D8E4, 2);
        self->flag() = one;
        goto back;

    final:
        BLOCK(0x8012D8EC, 2);
        CALL(resident_8007A624(self), 0x8012D8F4);
    back:
        BLOCK(0x8012D8F4, 5);
        return frame.ret();
    }
}

/// The move and count-down of the sequenced behaviours as a routine of its own.
Answer move_and_count_down() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<FadeOutActor> self{a0};
    constexpr Int sub{v1}, value{v0};

    ROUTINE(0x8012D908, 7) {
        frame.open();
        sub = self->move_sub_state();
        if (sub == moving) goto move;
        BLOCK(0x8012D924, 3);
        if (sub == counting_down) goto count_down;
        BLOCK(0x8012D930, 2);
        goto tail;
    move:
        BLOCK(0x8012D938, 7);
        value = u16(self->y() + y_step);
        self->y() = value;
        if (s16(value) < count_down_y) goto tail;
        BLOCK(0x8012D954, 10);
        start_count_down(self);
        goto tail;
    count_down:
        BLOCK(0x8012D97C, 10);
        value = u8(self->level_18() - level_step);
        set_level(self, value);
        if (s8(value) > 0) goto tail;
        BLOCK(0x8012D9A4, 17);
        end_count_down(self);
    tail:
        JOIN(0x8012D9E8, 3);
        self->flag() = 1;
        CALL(resident_800517F8(self), 0x8012D9F4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::fade_out_actor

BODY(stage_d, func_8012D4EC, stage_d::fade_out_actor::behaviour());
BODY(stage_d, func_8012D908, stage_d::fade_out_actor::move_and_count_down());
