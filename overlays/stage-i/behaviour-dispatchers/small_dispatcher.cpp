// The small behaviour dispatcher of stage I's steered actor: it sets the button flag +0x165 when a button of
// button_mask_170 or bits 0x30 of byte +0x174 are set, then runs the state routine that its table gives for the actor's
// state. Where object_gate_byte is set after some of the targets, the actor is finished and the substitute button
// words are cleared.
#include "overlays/stage-i/behaviour-dispatchers/behaviour_dispatchers.h"

namespace stage_i_dispatch {
namespace {

constexpr Table<u32> dispatch_table{0x801090B0};
constexpr u8 kind_active_finished = 3;  // in the kind/active byte, as the actor is finished
constexpr int finished_main_state = 4;  // main state of a finished actor

Answer dispatch_small() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> parent{a0};
    constexpr Int button_flag{v0}, state{v1}, sub_state{v1};

    STORES(0x8010EDB0, 0x8010EDB4);  // the button flag, set in the jump's delay slot or cleared on its own
    ROUTINE(0x8010ED6C, 4) {
        v0 = u16(button_word);
        v1 = u16(button_mask_170);
        JOIN(0x8010ED7C, 6);
        frame.open();
        self = a0;
        if ((button_flag = v0 & v1) != 0) goto flag_set;
        BLOCK(0x8010ED94, 5);
        if ((button_flag = self->byte_174() & ActorSetByte174::bits_30) == 0) goto flag_clear;
    flag_set:
        BLOCK(0x8010EDA8, 3);
        button_flag = 1;
        self->button_flag() = button_flag;
        goto dispatch;
    flag_clear:
        BLOCK(0x8010EDB4, 1);
        self->button_flag() = 0;
    dispatch:
        JOIN(0x8010EDB8, 5);
        state = self->state();
        v0 = 0x80110000;
        if (u32(state) >= state_count) goto leave;
        BLOCK(0x8010EDCC, 7);
        v1 = dispatch_table[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8010EDE8, 2) {
            // After func_8010E0F4, with object_gate_byte set and the state still 0, the actor is finished and the
            // progress byte 0x800BF80E is set.
            CALL(stand(self), 0x8010EDF0, 5);
            if ((v0 = object_gate_byte) == 0) goto leave;
            BLOCK(0x8010EE04, 4);
            v0 = kind_active_finished;
            if (self->state() != ActorSetState::state_0) goto leave;
            BLOCK(0x8010EE14, 5);
            self->kind_active_byte() = v0;
            completion_flag_80E = 1;
            goto finish_sequence_step_2;
        }
        CASE(0x8010EE28, 2) {
            CALL(walk(self), 0x8010EE30, 2);
            goto leave;
        }
        CASE(0x8010EE38, 2) {
            CALL(steered_move(self), 0x8010EE40, 2);
            goto leave;
        }
        CASE(0x8010EE48, 4) {
            sub_state = self->sub_state();
            parent = self->parent();
            v0 = 1;
            if (sub_state == sub_state_0) goto start_parent_sequence;
            BLOCK(0x8010EE58, 2);
            v0 = 0x1F800000;
            if (sub_state == sub_state_1) goto call_80076D68;
            BLOCK(0x8010EE60, 2);
            goto gate_check;
        start_parent_sequence:
            BLOCK(0x8010EE68, 6);
            set_2B_and_advance(self, parent);
        call_80076D68:
            JOIN(0x8010EE80, 2);
            CALL(resident_80076D68(self), 0x8010EE88, 5);
            v0 = kind_active_finished;
            if (object_gate_byte) goto finish_sequence;
            BLOCK(0x8010EE9C, 11);
            reset_to_state_0(self);
            CALL(resident_object_change_state(self, change_state_2, change_state_2_a2), 0x8010EEC8, 2);
            v0 = 0x1F800000;
            goto gate_check;
        }
        CASE(0x8010EED0, 2) {
            CALL(resident_8005F2F0(self), 0x8010EED8, 2);
            goto leave;
        }
        CASE(0x8010EEE0, 2) {
            CALL(progress_flag_state(self), 0x8010EEE8, 2);
            v0 = 0x1F800000;
            goto gate_check;
        }
        CASE(0x8010EEF0, 2) {
            CALL(ground_wait_and_hold(self), 0x8010EEF8, 2);
            goto leave;
        }
        CASE(0x8010EF00, 2) {
            CALL(run_timed_sequence(self), 0x8010EF08, 2);
            goto leave;
        }
        CASE(0x8010EF10, 2) {
            CALL(resident_800624B4(self), 0x8010EF18, 2);
            goto leave;
        }
        CASE(0x8010EF20, 2) {
            CALL(resident_80061A7C(self), 0x8010EF28, 2);
            goto leave;
        }
        CASE(0x8010EF30, 2) {
            CALL(partner_approach(self), 0x8010EF38, 2);
            goto leave;
        }
        CASE(0x8010EF40, 1) v0 = 0x1F800000;
        ALSO(0x8010EF70);
        END_JUMP

    gate_check:
        // The gate check: with object_gate_byte set, the actor is finished.
        JOIN(0x8010EF44, 4);
        v0 = kind_active_finished;
        if (!object_gate_byte) goto leave;
    finish_sequence:
        BLOCK(0x8010EF54, 1);
        self->kind_active_byte() = v0;
    finish_sequence_step_2:
        JOIN(0x8010EF58, 6);
        v0 = finished_main_state;
        self->main_state() = v0;
        substitute_pad_buttons = 0;
        substitute_button_word = 0;
    leave:
        JOIN(0x8010EF70, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_dispatch

BODY(stage_i, func_8010ED6C, stage_i_dispatch::dispatch_small());
