// The two-step object of behaviour set E: it stands at a fixed place; when its flag byte reads 3 it hands
// resident_80040D68 the state table 0x800A3D70, once its status byte reads 255 the entry 0x801367D8, and once that
// byte reads 255 again it waits for the flag byte once more.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::two_step_object {
namespace {

struct TwoStepObject : Actor {
    FIELD(u8, link_number, 0x09)  // from 1: which link word the set-up hands resident_80051B04
};

/// Values of Actor::state.
enum Step : u8 { awaiting_trigger, stepping };
/// Values of Actor::sub_state while stepping.
enum SubState : u8 { sub_state_0, sub_state_1 };

constexpr Address table_801367D8{0x801367D8};  // handed on in sub-state 0, after resident_800A3D70
// Both gates compare the status with this one value, so each gate has to overwrite the status once
// it has acted. Otherwise the same 255 would open the next gate on the following call.
constexpr u8 status_255 = 255;                 // the value of the status byte that lets sub-states 0 and 1 act
constexpr s32 call_80051B04_a1 = 26, call_80051B04_a2 = 3, resident_80041718_a1 = 1;
constexpr u8 byte_2A_value = 16;
constexpr s16 place_x = 13800, place_y = -6147, place_z = 15200;

constexpr Ref<TwoStepObject> self{s0};

// Set-up returns without stepping, so the trigger is first looked at on the next call. One full
// round then runs: state 0 with the flag at 3 gives state 1, sub-state 0; the first 255 gives
// sub-state 1; the second 255 gives state 0 again.
Answer two_step_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int life{s1}, one{s2}, link_number{v0}, state{v1}, sub_state{v1};

    ROUTINE(0x8011EB00, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        // Kept in a saved register, so it still holds 1 after the set-up's three calls, when it is
        // written to +0x7B.
        one = 1;
        if (life == Life::running) goto running;
        BLOCK(0x8011EB28, 2);
        if (life < Life::idle) goto set_up;
        BLOCK(0x8011EB30, 3);
        if (life == Life::ending) goto call_8007A624;
        BLOCK(0x8011EB3C, 2);
        goto leave;

    set_up:
        BLOCK(0x8011EB44, 14);
        link_number = self->link_number();
        // The link number counts from 1 and the index from 0: number 1 takes link word 0. A number
        // of 0 would ask for index -1, so the creator has to supply at least 1.
        CALL(resident_80051B04(self->link_word(link_number - 1), call_80051B04_a1, call_80051B04_a2), 0x8011EB7C, 6);
        CALL(resident_object_set_state_table(self, set_e_set_up_table, resident_800A3D70), 0x8011EB94, 5);
        self->byte_7B() = one;
        CALL(resident_80041718(self, resident_80041718_a1, 0), 0x8011EBA8, 14);
        {
            // The lifecycle byte is read again after the calls, and the new value is built from
            // that reading, not from the copy in `life`.
            const u8 life_now = self->lifecycle_byte();
            self->byte_2A() = byte_2A_value;
            self->x() = place_x;
            self->y() = place_y;
            self->z() = place_z;
            self->heading() = 0;
            self->flag_byte() = 0;
            self->lifecycle_byte() = life_now + 1;
        }
        goto leave;

    running:
        BLOCK(0x8011EBE0, 2);
        CALL(resident_8007778C(self), 0x8011EBE8, 2);
        // On a zero answer the whole state machine is skipped, but the tail still runs and clears
        // the flag byte, so a trigger that arrives on such a call is lost.
        if (v0 == 0) goto tail;
        BLOCK(0x8011EBF0, 3);
        state = self->state();
        if (state == awaiting_trigger) goto wait;
        BLOCK(0x8011EBFC, 2);
        if (state == stepping) goto state_1;
        BLOCK(0x8011EC04, 2);
        goto call_8004190C;

    wait:
        BLOCK(0x8011EC0C, 4);
        if (self->flag_byte() != set_e_triggered) goto call_8004190C;
        BLOCK(0x8011EC1C, 3);
        CALL(resident_80042354(1, 1), 0x8011EC28, 4);
        CALL(resident_80040D68(self, resident_800A3D70), 0x8011EC38, 7);
        {
            const u8 state_now = self->state();
            self->status_byte_70() = sequence_status_2;
            // The previous round ends with the sub-state still at 1. Without this reset a second
            // trigger would skip table_801367D8 and go back to waiting at the first 255.
            self->sub_state() = sub_state_0;
            self->state() = state_now + 1;
        }
        goto call_8004190C;

    state_1:
        BLOCK(0x8011EC54, 4);
        // Until the status reads 255 nothing advances, yet both closing calls are still made.
        // While waiting for the trigger, only resident_8004190C is called.
        if (self->status_byte_70() != status_255) goto call_80041098;
        BLOCK(0x8011EC64, 3);
        sub_state = self->sub_state();
        if (sub_state == sub_state_0) goto hand_on_table_801367D8;
        BLOCK(0x8011EC70, 2);
        if (sub_state == sub_state_1) goto back_to_waiting;
        BLOCK(0x8011EC78, 2);
        goto call_80041098;
    hand_on_table_801367D8:
        BLOCK(0x8011EC80, 4);
        CALL(resident_80040D68(self, table_801367D8), 0x8011EC90, 6);
        {
            const u8 step_now = self->sub_state();
            // Replaces the 255 that was just acted on, so that sub-state 1 waits for a new one.
            self->status_byte_70() = sequence_status_2;
            self->sub_state() = step_now + 1;
        }
        goto call_80041098;
    back_to_waiting:
        BLOCK(0x8011ECA8, 1);
        self->state() = awaiting_trigger;
    call_80041098:
        JOIN(0x8011ECAC, 2);
        CALL(resident_80041098(self), 0x8011ECB4);
    call_8004190C:
        BLOCK(0x8011ECB4, 2);
        CALL(resident_8004190C(self), 0x8011ECBC);
    tail:
        BLOCK(0x8011ECBC, 4);
        // Only the call depends on byte +1; the flag byte is cleared either way. A trigger
        // therefore lasts for one running call, and one that comes while the object is stepping is
        // dropped, not queued.
        if (self->byte_01() == 0) goto at_0x8011ECD4;
        BLOCK(0x8011ECCC, 2);
        CALL(resident_800518FC(self), 0x8011ECD4, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011ECDC, 2);
        CALL(resident_8007A624(self), 0x8011ECE4);
    leave:
        BLOCK(0x8011ECE4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::two_step_object

BODY(stage_e, func_8011EB00, stage_e::two_step_object::two_step_object());
