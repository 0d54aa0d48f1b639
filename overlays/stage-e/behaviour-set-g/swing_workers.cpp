// The swing workers of behaviour set G, built from the same three pieces: the flag gate, the swing step and the
// completion writes. func_80124A38 swings once progress_800BF916 is 3 or more and at its limit sets main_actor's +4,
// +5 and +6; func_80124CF8 starts when progress_800BF871 is 6 and, past the gate, swings to a limit and makes the
// completion writes.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

enum State80124A38 : u8 { gate_or_swing_80124A38, sub_state_wait_80124A38, completion_80124A38, idle_80124A38 };
/// The sub-state wait of state 1 of func_80124A38, on +6.
enum SubStateWait : u8 { wait_call, wait_flag_clear };
enum State80124CF8 : u8 { start_80124CF8, call_wait_80124CF8, gate_80124CF8, swing_80124CF8 };

constexpr s32 call_8004ED94_a0 = 66;
constexpr u8 compared_800BF871 = 6, set_800BF871 = 1;  // of progress_800BF871
constexpr u8 gate_bit = 4;                             // in flags_0D
constexpr u8 link_byte_3F = 208;                       // of the linked record, once past the gate
constexpr s16 half_40_at_limit = 15;

/// Step 2 of the swing step, for direction 0: the offset less swing_step, clamped to -swing_limit below it. Its
/// store is the first block's, its clamp store the second's: RUN(first, first + 0x24, ...), then `passed()` says
/// whether the clamp came.
Answer decrease_swing(Ref<SetGActor> self) {
    constexpr Int swing{v0}, outside{v1};

    SECTION(0x00) {
        BLOCK(0x00, 9);
        swing = u16(self->swing_offset()) - swing_step;
        self->swing_offset() = swing;
        outside = s16(swing) < -swing_limit;
        if (!outside) return done(false);
        BLOCK(0x24, 2);
        swing = -swing_limit;
        self->swing_offset() = swing;
        return done(true);
    }
}

/// Step 5 of the swing step, the tail: the heading is the base heading plus the offset, and when the low four bits of
/// the scratchpad halfword 0x1F80017C are 0 comes the periodic call. RUN(first, first + 0x2C, ...); the caller's test
/// of the limit flag stands in the last block.
Answer swing_tail(Ref<SetGActor> self) {
    constexpr Int low_bits{v1};

    SECTION(0x00) {
        JOIN(0x00, 7);
        // The sum, the swing and the halfword's low bits stay in v0, a0 and v1.
        v0 = u16(self->base_heading());
        a0 = u16(self->swing_offset());
        low_bits = u16(scratch_1F80017C);
        v0 = v0 + a0;
        low_bits = low_bits & call_timing_bits;
        self->heading() = v0;
        if (low_bits == 0) {
            BLOCK(0x1C, 4);
            CALL(make_periodic_call(), 0x2C);
        }
        BLOCK(0x2C, 2);
        return done();
    }
}

/// Swings once progress_800BF916 is 3 or more: the swing to a limit sets main_actor's +4, +5 and +6, the next call
/// makes the completion writes. Below 3, the flag gate starts the sub-state wait on +6, whose sub-state 0 makes the
/// calls of resident_8004ED94 and resident_80074590.
Answer swing_worker_80124A38() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Ref<SetGActor> self{s0};
    constexpr Ref<MainActor> main{s2};
    constexpr Int state{v1}, limited{s1}, direction{v0}, state_1_direction{v1}, swing{v0}, outside{v1}, completed{v0},
        wait_step{v0};

    STORES(0x80124A3C, 0x80124A48, 0x80124A4C, 0x80124A50, 0x80124AD4, 0x80124AF0, 0x80124B28, 0x80124B30, 0x80124B5C,
           0x80124B78, 0x80124BA0, 0x80124BBC, 0x80124C04, 0x80124C20, 0x80124C30, 0x80124C4C, 0x80124C70, 0x80124C8C,
           0x80124C90, 0x80124C98, 0x80124CA0, 0x80124CA8, 0x80124CB0, 0x80124CB8, 0x80124CBC, 0x80124CC4, 0x80124CD0,
           0x80124CD8, 0x80124CDC);
    ROUTINE(0x80124A38, 11) {
        frame.open();
        self = a0;
        v0 = main_actor_page;
        state = self->state();
        a0 = 1;
        main = main_actor;
        if (state == sub_state_wait_80124A38) goto sub_state_wait;
        RUN(0x80124A64, 0x80124A8C, section::pass_long_tree_of_three(state));
        v0 = 3;
        if (state == gate_or_swing_80124A38) goto state_0;
        if (state == completion_80124A38) goto completion;
        goto finish;

    state_0:
        BLOCK(0x80124A94, 5);
        if (progress_800BF916 < progress_past_gate) goto flag_gate_test;
        BLOCK(0x80124AA8, 4);
        direction = self->swing_direction();
        limited = 0;
        if (direction == 0) goto decrease;
        BLOCK(0x80124AB8, 2);
        if (direction == a0) goto increase;
        BLOCK(0x80124AC0, 2);
        v1 = 0x1F800000;
        goto step_swing;
    decrease:
        RUN(0x80124AC8, 0x80124AEC, decrease_swing(self));
        if (!passed()) goto to_the_tail;
        goto limit_reached;

    flag_gate_test:
        BLOCK(0x80124AF4, 4);
        RUN(0x80124B04, 0x80124B14, flag_gate(self));
        v1 = 0x1F800000;
        if (!passed()) goto finish;
        BLOCK(0x80124B24, 4);
        v0 = object_gate_2;
        self->state() = u8(a0);
        object_gate_byte = object_gate_2;
        goto finish;

    sub_state_wait:
        BLOCK(0x80124B34, 4);
        wait_step = self->sub_state();
        a0 = call_8004ED94_a0;
        if (wait_step == wait_flag_clear) goto wait_for_flag_clear;
        BLOCK(0x80124B44, 2);
        {
            const bool calling = wait_step == wait_call;
            completed = 0;
            if (calling) goto call_once;
        }
        BLOCK(0x80124B4C, 2);
        goto wait_tested;
    call_once:
        BLOCK(0x80124B54, 3);
        a1 = 65;
        self->sub_state() = u8(v1);
        CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x80124B60, 4);
        CALL(resident_80074590(25, 0, 15), 0x80124B70, 3);
        v0 = 0x1F800000;
        object_gate_byte = 0;
        goto not_done;
    wait_for_flag_clear:
        BLOCK(0x80124B7C, 4);
        completed = 0;
        if (self->flag_29()) goto wait_tested;
        BLOCK(0x80124B8C, 5);
        {
            const u8 bit_0 = main->byte_147() & 1;
            v1 = self->byte_5F();
            v0 = bit_0;
        }
        if (v0 != v1) {
            completed = 0;
            goto wait_tested;
        }
        BLOCK(0x80124BA0, 3);
        self->sub_state() = wait_call;
        completed = 1;
        goto wait_tested;
    not_done:
        BLOCK(0x80124BAC, 1);
        completed = 0;
    wait_tested:
        JOIN(0x80124BB0, 2);
        if (completed != 0) {
            BLOCK(0x80124BB8, 2);
            self->state() = gate_or_swing_80124A38;
            goto finish;
        }
        BLOCK(0x80124BC0, 5);
        if (progress_800BF916 < progress_past_gate) goto finish;
        BLOCK(0x80124BD4, 4);
        state_1_direction = self->swing_direction();
        limited = 0;
        if (state_1_direction == 0) goto decrease_in_state_1;
        BLOCK(0x80124BE4, 3);
        v0 = 1;
        if (state_1_direction == v0) goto increase;
        BLOCK(0x80124BF0, 2);
        v1 = 0x1F800000;
        goto step_swing;
    decrease_in_state_1:
        RUN(0x80124BF8, 0x80124C1C, decrease_swing(self));
        if (!passed()) goto to_the_tail;
        goto limit_reached;

    increase:
        BLOCK(0x80124C24, 9);
        swing = u16(self->swing_offset()) + swing_step;
        self->swing_offset() = swing;
        outside = s16(swing) > swing_limit;
        if (!outside) goto to_the_tail;
        BLOCK(0x80124C48, 2);
        swing = swing_limit;
        self->swing_offset() = swing;
    limit_reached:
        JOIN(0x80124C50, 1);
        limited = 1;
    to_the_tail:
        JOIN(0x80124C54, 1);
        v1 = 0x1F800000;
    step_swing:
        RUN(0x80124C58, 0x80124C84, swing_tail(self));
        v0 = completion_80124A38;
        if (limited == 0) goto finish;
        BLOCK(0x80124C8C, 12);
        self->state() = completion_80124A38;
        self->kind_active_byte() = 2;
        v0 = half_40_at_limit;
        self->half_40() = half_40_at_limit;
        main->byte_04() = given_main_state;
        main->byte_05() = given_state;
        v0 = progress_page;
        main->byte_06() = 0;
        progress_800BF81F = 0;
        goto finish;

    completion:
        BLOCK(0x80124CBC, 9);
        self->state() = u8(v0);
        scratch_1F800236 = completion_byte;
        v0 = progress_flags;
        progress_800BF80F = 2;
        v1 = completion_halfword;
        progress_800BF839 = completion_byte;
        progress_800BF83A = completion_halfword;

    finish:
        JOIN(0x80124CE0, 6);
        return frame.ret();
    }
}

/// Starts when progress_800BF871 is 6 (with the offset preset past the limit), waits for resident_80072F14 to answer,
/// passes the flag gate, and swings to a limit, which makes the completion writes.
Answer swing_worker_80124CF8() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int state{v1}, limited{s1}, one{s2}, direction{v0}, swing{v0}, outside{v1}, byte_871{v1};

    STORES(0x80124CFC, 0x80124D08, 0x80124D0C, 0x80124D10, 0x80124D70, 0x80124D78, 0x80124D80, 0x80124D90, 0x80124DA8,
           0x80124DB0, 0x80124DBC, 0x80124DF0, 0x80124DF8, 0x80124E08, 0x80124E14, 0x80124E44, 0x80124E60, 0x80124E70,
           0x80124E88, 0x80124EAC, 0x80124ED4, 0x80124EDC, 0x80124EE8, 0x80124EF0, 0x80124EF8);
    ROUTINE(0x80124CF8, 11) {
        frame.open();
        self = a0;
        v0 = main_actor_page;
        state = self->state();
        one = 1;
        a0 = main_actor;
        if (state == call_wait_80124CF8) goto call_wait;
        RUN(0x80124D24, 0x80124D54, section::pass_long_tree_of_four(state));
        v0 = 3;
        if (state == start_80124CF8) goto start;
        if (state == gate_80124CF8) goto gate;
        if (state == swing_80124CF8) goto swing_step;
        goto finish;

    start:
        BLOCK(0x80124D5C, 4);
        byte_871 = progress_800BF871;
        v0 = gate_80124CF8;
        if (byte_871 != compared_800BF871) {
            BLOCK(0x80124D8C, 2);
            self->state() = gate_80124CF8;
            goto finish;
        }
        BLOCK(0x80124D6C, 6);
        a0 = self;
        self->kind_active_byte() = 2;
        v0 = swing_preset;
        self->state() = u8(one);
        self->swing_offset() = swing_preset;
        CALL(resident_80072EFC(self), 0x80124D84, 2);
        goto finish;

    call_wait:
        BLOCK(0x80124D94, 2);
        CALL(resident_80072F14(self), 0x80124D9C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80124DA4, 7);
        v0 = self->state();
        self->kind_active_byte() = u8(one);
        self->state() = u8(v0 + 1);
        v0 = progress_page;
        progress_800BF871 = set_800BF871;
        goto finish;

    gate:
        BLOCK(0x80124DC0, 4);
        RUN(0x80124DD0, 0x80124DE0, flag_gate(self));
        v0 = swing_80124CF8;
        if (!passed()) goto finish;
        BLOCK(0x80124DF0, 10);
        self->state() = swing_80124CF8;
        v0 = 0x1F800000;
        object_gate_byte = u8(v1);
        {
            const u8 value_0D = self->flags_0D();
            const Ptr<SetGLinkedRecord> linked = self->link();
            self->flags_0D() = value_0D | gate_bit;
            linked->byte_3F() = link_byte_3F;
        }
        v0 = link_byte_3F;
        goto finish;

    swing_step:
        BLOCK(0x80124E18, 4);
        direction = self->swing_direction();
        limited = 0;
        if (direction == 0) goto decrease;
        BLOCK(0x80124E28, 2);
        if (direction == one) goto increase;
        BLOCK(0x80124E30, 2);
        v1 = 0x1F800000;
        goto step_swing;
    decrease:
        RUN(0x80124E38, 0x80124E5C, decrease_swing(self));
        if (!passed()) goto to_the_tail;
        goto limit_reached;
    increase:
        BLOCK(0x80124E64, 9);
        swing = u16(self->swing_offset()) + swing_step;
        self->swing_offset() = swing;
        outside = s16(swing) > swing_limit;
        swing = swing_limit;
        if (!outside) goto to_the_tail;
        BLOCK(0x80124E88, 1);
        self->swing_offset() = swing;
    limit_reached:
        JOIN(0x80124E8C, 1);
        limited = 1;
    to_the_tail:
        JOIN(0x80124E90, 1);
        v1 = 0x1F800000;
    step_swing:
        RUN(0x80124E94, 0x80124EC0, swing_tail(self));
        v1 = 1;
        if (limited == 0) goto finish;
        BLOCK(0x80124EC8, 13);
        ++self->state();
        scratch_1F800236 = completion_byte;
        v0 = progress_flags;
        progress_800BF839 = completion_byte;
        v1 = 2;
        progress_800BF80F = 2;
        v1 = completion_halfword;
        progress_800BF83A = completion_halfword;

    finish:
        JOIN(0x80124EFC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_80124A38, stage_e_set_g::swing_worker_80124A38());
BODY(stage_e, func_80124CF8, stage_e_set_g::swing_worker_80124CF8());
