// The run handlers of behaviour set G's dispatcher as routines of their own, which tables in overlay data lead to. They
// end by returning: the dispatcher's run tail is not part of them.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

constexpr Routine y_step_with_spawn{0x8012464C}, swing_worker_80124A38{0x80124A38}, swing_worker_80124CF8{0x80124CF8};

// The three steps that the two run handlers 80125D5C share.

/// The group match test: the main actor's and the actor's group bytes match and the main actor's +5 is 0, and then
/// the actor's +5 is group_matched and object_gate_byte 2. RUN(first, first + 0x24, ...); the last block's count is
/// the handler's own.
Answer group_match_test(Ref<SetGActor> self, u32 last_count) {
    SECTION(0x00) {
        BLOCK(0x00, 5);
        if (main_actor->group_byte() != self->group_byte()) return done(false);
        BLOCK(0x14, 4);
        if (main_actor->byte_05() != 0) return done(false);
        BLOCK(0x24, last_count);
        self->sub_state_05() = group_matched;
        object_gate_byte = object_gate_2;
        return done(true);
    }
}

/// The writes of the group_matched sub-state: +5 is resident_answer_wait, +0x29 is 1, and progress_800BF81F is
/// (1 - +0x5F) << 4.
void enter_resident_answer_wait(Ref<SetGActor> self) {
    self->sub_state_05() = resident_answer_wait;
    self->flag_29() = 1;
    progress_800BF81F = u8((1 - self->byte_5F()) << 4);
}

/// The wait for resident_80073328: a nonzero answer advances +5. RUN(first, first + 0x10, ...).
Answer wait_for_resident_80073328(Ref<SetGActor> self) {
    SECTION(0x00) {
        JOIN(0x00, 2);
        CALL(resident_80073328(self), 0x08, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x10, 5);
        ++self->sub_state_05();
        return done(true);
    }
}

/// The group differ test: once the group bytes differ, +5 goes back to group_match_wait. RUN(first, first + 0x14,
/// ...).
Answer group_differ_test(Ref<SetGActor> self) {
    SECTION(0x00) {
        BLOCK(0x00, 5);
        if (main_actor->group_byte() == self->group_byte()) return done(false);
        BLOCK(0x14, 1);
        self->sub_state_05() = group_match_wait;
        return done(true);
    }
}

/// Run handler 80125D5C: it waits for the group bytes to match while main_actor's +5 is 0, passes in one frame, waits
/// for resident_80073328 to answer, and waits for the group bytes to differ.
Answer run_handler_80125D5C() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x80126140, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        a1 = main_actor;
        if (sub_state == group_matched) goto sub_state_1;
        RUN(0x80126164, 0x80126194, section::pass_long_tree_of_four(sub_state));
        if (sub_state == group_match_wait) goto group_match_test;
        if (sub_state == resident_answer_wait) goto call_80073328;
        if (sub_state == group_differ_wait) goto group_differ_test;
        goto finish;

    group_match_test:
        RUN(0x8012619C, 0x801261C0, group_match_test(self, 4));
        goto finish;

    sub_state_1:
        BLOCK(0x801261D0, 8);
        enter_resident_answer_wait(self);
    call_80073328:
        RUN(0x801261F0, 0x80126200, wait_for_resident_80073328(self));
        goto finish;

    group_differ_test:
        RUN(0x80126214, 0x80126228, group_differ_test(self));
    finish:
        JOIN(0x8012622C, 4);
        return frame.ret();
    }
}

/// The same, which also calls resident_800735F4 with 72 while the progress_flags byte 0x800BF873 is 0.
Answer run_handler_80125D5C_with_tail() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012623C, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        a1 = main_actor;
        if (sub_state == group_matched) goto sub_state_1;
        RUN(0x80126260, 0x8012628C, section::pass_wide_tree_of_four(sub_state));
        if (sub_state == group_match_wait) goto group_match_test;
        if (sub_state == resident_answer_wait) goto call_80073328;
        if (sub_state == group_differ_wait) goto group_differ_test;
        goto call_800735F4;

    group_match_test:
        RUN(0x80126294, 0x801262B8, group_match_test(self, 5));
        goto finish;

    sub_state_1:
        BLOCK(0x801262CC, 8);
        enter_resident_answer_wait(self);
    call_80073328:
        RUN(0x801262EC, 0x801262FC, wait_for_resident_80073328(self));
        goto finish;

    group_differ_test:
        RUN(0x80126310, 0x80126324, group_differ_test(self));
    finish:
        JOIN(0x80126328, 1);
        v0 = progress_page;
    call_800735F4:
        JOIN(0x8012632C, 4);
        a0 = self;
        if (progress_800BF873) goto done;
        BLOCK(0x8012633C, 2);
        CALL(resident_800735F4(self, value_800735F4_tail), 0x80126344);
    done:
        BLOCK(0x80126344, 4);
        return frame.ret();
    }
}

Answer run_handler_80125E48() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};

    ROUTINE(0x80126354, 5) {
        frame.open();
        self = a0;
        CALL(resident_80073328(self), 0x80126368, 3);
        CALL(resident_800735F4(self, value_800735F4_80125E48), 0x80126374, 4);
        return frame.ret();
    }
}

/// Mode 0 of run handler 80125E64: it moves the mode to 1 once bits 2 and 3 of progress_800BF9FD are set, and calls
/// resident_800735F4 until then.
Answer mode_0_of_80125E64() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetGActor> self{a0};

    ROUTINE(0x80126384, 8) {
        frame.open();
        if (!mode_bits_set()) goto call_800735F4;
        BLOCK(0x801263A4, 6);
        v0 = y_step_running;
        self->mode_byte() = y_step_running;
        self->sub_state_05() = 0;
        self->byte_06() = 0;
        self->byte_07() = 0;
        goto finish;
    call_800735F4:
        BLOCK(0x801263BC, 2);
        CALL(resident_800735F4(self, value_800735F4_80125E64_mode_0), 0x801263C4);
    finish:
        BLOCK(0x801263C4, 4);
        return frame.ret();
    }
}

/// Mode 2 of run handler 80125E64: y comes to its rest value, once.
Answer mode_2_of_80125E64() {
    constexpr Ref<SetGActor> self{a0};

    ROUTINE(0x801263D4, 4) {
        v0 = self->sub_state_05();
        {
            const bool sub_state_set = v0 != 0;
            v0 = 1;
            if (sub_state_set) goto finish;
        }
        BLOCK(0x801263E4, 3);
        v1 = u16(self->rest_y());
        self->sub_state_05() = u8(v0);
        self->y() = s16(v1);
    finish:
        JOIN(0x801263F0, 2);
        return ret();
    }
}

/// Run handler 80125E64, by the mode.
Answer run_handler_80125E64() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetGActor> self{a0};
    constexpr Int mode{v1};

    ROUTINE(0x801263F8, 6) {
        frame.open();
        mode = self->mode_byte();
        if (mode == y_step_running) goto mode_1;
        RUN(0x80126410, 0x80126434, section::pass_tree_of_three(mode));
        if (mode == y_step_before) goto mode_0;
        if (mode == y_step_after) goto mode_2;
        goto finish;

    mode_0:
        BLOCK(0x8012643C, 6);
        if (!mode_bits_set()) goto call_800735F4;
        BLOCK(0x80126454, 5);
        v1 = y_step_running;
        self->mode_byte() = y_step_running;
        self->sub_state_05() = 0;
        self->byte_06() = 0;
        self->byte_07() = 0;
        goto finish;
    call_800735F4:
        BLOCK(0x80126468, 2);
        CALL(resident_800735F4(self, value_800735F4_80125E64_mode_0), 0x80126470, 2);
        goto finish;

    mode_1:
        BLOCK(0x80126478, 2);
        CALL(y_step_with_spawn(self), 0x80126480, 2);
        goto finish;

    mode_2:
        BLOCK(0x80126488, 4);
        if (self->sub_state_05() != 0) goto finish;
        BLOCK(0x80126498, 3);
        v1 = u16(self->rest_y());
        self->sub_state_05() = 1;
        self->y() = s16(v1);
    finish:
        JOIN(0x801264A4, 4);
        return frame.ret();
    }
}

/// Run handler 80125F1C calls resident_80073328 only while bit 0x04 of the main actor's +0x174 is set.
Answer run_handler_80125F1C() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};

    ROUTINE(0x801264B4, 8) {
        frame.open();
        self = a0;
        if (!(main_actor->byte_174() & MainByte174::bit_04)) goto call_800735F4;
        BLOCK(0x801264D4, 2);
        CALL(resident_80073328(self), 0x801264DC);
    call_800735F4:
        BLOCK(0x801264DC, 3);
        CALL(resident_800735F4(self, value_800735F4_80125F1C), 0x801264E8, 4);
        return frame.ret();
    }
}

/// Run handler 80125F50, by the mode: in mode 0 it waits on progress_800BF916, calls resident_80074590 meanwhile and
/// clears its +1; in mode 1 swing worker func_80124A38 runs, in mode 2 func_80124CF8, each followed by
/// resident_800735F4.
Answer run_handler_80125F50() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int mode{v1}, sub_state{v1}, byte_916{v0};

    ROUTINE(0x801264F8, 8) {
        frame.open();
        self = a0;
        mode = self->mode_byte();
        if (mode == swing_80124A38_mode) goto swing_80124A38;
        RUN(0x80126518, 0x8012653C, section::pass_tree_of_three(mode));
        if (mode == progress_wait_mode) goto progress_wait;
        if (mode == swing_80124CF8_mode) goto swing_80124CF8;
        goto finish;

    progress_wait:
        BLOCK(0x80126544, 4);
        sub_state = self->sub_state_05();
        v0 = 1;
        if (sub_state == awaiting_progress_2) goto progress_2_wait;
        BLOCK(0x80126554, 2);
        if (sub_state >= 2) goto tail_flag_cleared;
        BLOCK(0x8012655C, 2);
        if (sub_state != awaiting_progress_1) goto tail_flag_cleared;
        BLOCK(0x80126564, 4);
        byte_916 = progress_800BF916;
        if (byte_916 != progress_for_800313A0) goto tail_flag_cleared;
        BLOCK(0x80126574, 5);
        self->sub_state_05() = u8(byte_916);
        CALL(resident_800313A0(call_800313A0_a0, self->position(), call_800313A0_a2, self + 0x54), 0x80126588, 2);
        goto periodic_call;
    progress_2_wait:
        BLOCK(0x80126590, 5);
        if (progress_800BF916 < progress_for_swing_mode) goto call_if_due;
        BLOCK(0x801265A4, 2);
        self->mode_byte() = swing_80124A38_mode;
        self->sub_state_05() = awaiting_progress_1;
    call_if_due:
        JOIN(0x801265AC, 5);
        if (!periodic_call_is_due()) goto tail_flag_cleared;
    periodic_call:
        BLOCK(0x801265C0, 3);
        CALL(make_periodic_call(), 0x801265CC);
    tail_flag_cleared:
        BLOCK(0x801265CC, 2);
        self->tail_flag() = 0;
        goto finish;

    swing_80124A38:
        BLOCK(0x801265D4, 2);
        CALL(swing_worker_80124A38(self), 0x801265DC, 2);
        a0 = self;
        goto call_800735F4;
    swing_80124CF8:
        BLOCK(0x801265E4, 2);
        CALL(swing_worker_80124CF8(self), 0x801265EC, 1);
        a0 = self;
    call_800735F4:
        JOIN(0x801265F0, 2);
        CALL(resident_800735F4(self, value_800735F4_80125F50), 0x801265F8);
    finish:
        BLOCK(0x801265F8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_80126140, stage_e_set_g::run_handler_80125D5C());
BODY(stage_e, func_8012623C, stage_e_set_g::run_handler_80125D5C_with_tail());
BODY(stage_e, func_80126354, stage_e_set_g::run_handler_80125E48());
BODY(stage_e, func_80126384, stage_e_set_g::mode_0_of_80125E64());
BODY(stage_e, func_801263D4, stage_e_set_g::mode_2_of_80125E64());
BODY(stage_e, func_801263F8, stage_e_set_g::run_handler_80125E64());
BODY(stage_e, func_801264B4, stage_e_set_g::run_handler_80125F1C());
BODY(stage_e, func_801264F8, stage_e_set_g::run_handler_80125F50());
