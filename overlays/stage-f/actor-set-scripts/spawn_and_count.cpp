// The spawning and countdown state of the actor set: the actor starts a new record at its own place,
// puts itself into state 0x99, marks its parent after the first countdown, and returns to state (2, 6).
#include "game/actor_set.h"

namespace stage_f_actor_set {
namespace {

// Times a short sequence by a countdown kept in the actor, taking one step of it per call. The
// start step fills the record from resident_8007AB20 with the actor's position and heading and
// this behaviour routine, then arms the first countdown. The end of each countdown writes the next
// phase, and the last one also clears the sub-state, so that a later entry begins at start again.
constexpr Routine behaviour{0x8010DC3C};  // the behaviour routine of the record that it starts
constexpr u8 new_record_byte_2 = 7;
constexpr u8 change_state = 0x99, change_mode = 5, return_state = 2, return_mode = 6;
constexpr u16 first_countdown_frames = 13, second_countdown_frames = 3;
constexpr u8 gate_cleared_at = 2;

enum SubState : u8 { start, first_countdown, second_countdown };

Answer spawn_and_count() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Ref<Actor> new_record{v0};
    constexpr Int sub_state{v1};

    ROUTINE(0x80110258, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == first_countdown) goto first_countdown_step;
        BLOCK(0x80110280, 4);
        if (sub_state == second_countdown) goto second_countdown_step;
        BLOCK(0x80110290, 3);
        if (sub_state == start) goto start_step;
        BLOCK(0x8011029C, 2);
        goto leave;

    start_step:
        BLOCK(0x801102A4, 4);
        CALL(resident_8007AB20(a0), 0x801102B4, 3);  // given the actor, which a0 still holds
        // Without a record only the copy is skipped: the state change and both countdowns run all
        // the same.
        if (new_record != 0) {
            BLOCK(0x801102C0, 13);
            new_record->x() = self->x();
            new_record->y() = self->y();
            new_record->z() = self->z();
            new_record->behaviour() = behaviour;
            new_record->byte_02() = new_record_byte_2;
            new_record->heading() = self->heading();
        }
        JOIN(0x801102F4, 11);
        self->phase() = ActionPhase::first_countdown;
        self->sub_state() = self->sub_state() + 1;
        CALL(resident_object_change_state(self, change_state, change_mode), 0x80110320, 3);
        // Set after the state change and first decremented on the next call, so 13 runs out on the
        // 13th call after this one. The 3 set then runs out on the 16th, which is when the actor
        // returns.
        self->countdown() = first_countdown_frames;
        goto leave;

    first_countdown_step:
        BLOCK(0x8011032C, 2);
        CALL(resident_80076D68(self), 0x80110334, 6);
        if (--self->countdown() != 0) goto leave;
        BLOCK(0x8011034C, 11);
        self->phase() = ActionPhase::second_countdown;
        self->countdown() = second_countdown_frames;
        self->sub_state() = self->sub_state() + 1;
        self->parent()->byte_2B() = 1;
        goto leave;

    second_countdown_step:
        BLOCK(0x80110378, 5);
        if (--self->countdown() != 0) goto leave;
        BLOCK(0x8011038C, 5);
        // Only a gate byte of 2 is cleared; any other value is left as it stands.
        if (object_gate_byte == gate_cleared_at) {
            BLOCK(0x801103A0, 1);
            object_gate_byte = 0;
        }
        JOIN(0x801103A4, 7);
        self->phase() = ActionPhase::after;
        self->state() = ActorSetState::state_0;
        self->sub_state() = 0;
        self->state_parameter() = 0;
        CALL(resident_object_change_state(self, return_state, return_mode), 0x801103C0);

    leave:
        BLOCK(0x801103C0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_80110258, stage_f_actor_set::spawn_and_count());
