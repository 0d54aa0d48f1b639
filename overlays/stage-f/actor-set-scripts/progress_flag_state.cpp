// The progress-driven state of the actor set: by the byte progress_800BF80A, the actor runs two state changes
// (0x72, then 0x73) one after the other, each until resident_80076D68 answers 1, and then returns to state (2, 5) or
// holds, as that byte says. When it ends it clears that byte and sets action_done.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_f_actor_set {
namespace {

// Steps the actor through sub-states kept in the actor itself, so each call does one stage and
// returns. A gate ahead of the dispatch reads progress_800BF80A: from 3 up, an actor that has left
// start gets only resident_8005FB54. Otherwise start makes the first change, the two waits poll
// resident_80076D68, and the end of the second wait either resets the actor or moves it to hold.
// The progress byte is read again at each decision, not carried over from one call to the next.
enum SubState : u8 { start, first_wait, second_wait, hold };

/// Values of progress_800BF80A.
constexpr u8 value_2 = 2, value_3 = 3;
constexpr int object_state_0x72 = 0x72, object_state_0x72_mode = 0, object_state_0x73 = 0x73,
              object_state_0x73_mode = 2;
constexpr int return_state = 2, return_mode = 5;
constexpr int resident_8004ED0C_a1 = 1;
constexpr u32 wait_over = 1;
constexpr u8 bit_1 = 2, bit_0 = 1;

Answer progress_flag_state() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s1};
    // progress_byte and answer are the same register, v0, so each is good only until the next call
    // or load overwrites it.
    constexpr Int sub_state{v1}, progress_byte{v0}, answer{v0};

    ROUTINE(0x80110850, 14) {
        frame.open();
        self = a0;
        scratch_1F80027A = 1;
        self->byte_17B() = 1;
        if (progress_800BF80A < value_3) goto dispatch;
        BLOCK(0x80110888, 6);
        if (self->sub_state() == start) goto dispatch;
        BLOCK(0x801108A0, 2);
        CALL(resident_8005FB54(self), 0x801108A8, 2);
        goto leave;

    dispatch:
        BLOCK(0x801108B0, 4);
        sub_state = self->sub_state();
        RUN(0x801108C0, 0x801108E8, section::pass_short_tree_of_four(sub_state));
        if (sub_state == first_wait) goto wait_for_first_change;
        if (sub_state == second_wait) goto wait_for_second_change;
        if (sub_state == hold) goto hold_state;
        if (sub_state != start) goto leave;

        BLOCK(0x801108F0, 6);
        action_done = 0;
        CALL(resident_8004ED0C(progress_800BF80B, resident_8004ED0C_a1), 0x80110908, 5);
        progress_byte = progress_800BF80A;  // as resident_8004ED0C has left it
        // With 3 the sub-state is not advanced, so the next call comes through start again while
        // the byte keeps that value.
        if (progress_byte != value_3) goto not_value_3;
        BLOCK(0x8011091C, 3);
        CALL(resident_80054198(self), 0x80110928, 2);
        CALL(resident_8005FA84(self), 0x80110930, 2);
        goto leave;

    not_value_3:
        BLOCK(0x80110938, 3);
        if (progress_byte != value_2) goto take_first_change;
        BLOCK(0x80110944, 3);
        self->flags() |= bit_1;
    take_first_change:
        JOIN(0x80110950, 2);
        CALL(resident_object_change_state(self, object_state_0x72, object_state_0x72_mode), 0x80110958, 4);
        // There is no leave here: control falls into the first wait, so resident_80076D68 is asked
        // in the same call that made the change.
        self->sub_state() = self->sub_state() + 1;

    wait_for_first_change:
        JOIN(0x80110968, 2);
        CALL(resident_80076D68(self), 0x80110970, 3);
        if (answer != wait_over) goto leave;
        BLOCK(0x8011097C, 6);
        self->sub_state() = self->sub_state() + 1;
        CALL(resident_object_change_state(self, object_state_0x73, object_state_0x73_mode), 0x80110994, 2);
        goto leave;

    wait_for_second_change:
        BLOCK(0x8011099C, 2);
        CALL(resident_80076D68(self), 0x801109A4, 3);
        if (answer != wait_over) goto leave;
        BLOCK(0x801109B0, 4);
        // Has to be read before done clears the byte. Only 2 resets the actor; any other value
        // moves it on to hold.
        if (progress_800BF80A != value_2) goto to_hold;
        BLOCK(0x801109C0, 8);
        self->state() = ActorSetState::state_0;
        self->sub_state() = 0;
        self->state_parameter() = 0;
        // Keeps bit 0 alone, which also drops the bit_1 set at the start: flags of 0x07 become
        // 0x01.
        self->flags() &= bit_0;
        CALL(resident_object_change_state(self, return_state, return_mode), 0x801109E0, 2);
        goto done;
    to_hold:
        BLOCK(0x801109E8, 3);
        self->sub_state() = self->sub_state() + 1;
    done:
        JOIN(0x801109F4, 7);
        progress_800BF80A = 0;
        action_done = 1;
        goto leave;

    hold_state:
        BLOCK(0x80110A10, 2);
        CALL(resident_80076D68(self), 0x80110A18);

    leave:
        BLOCK(0x80110A18, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_80110850, stage_f_actor_set::progress_flag_state());
BODY(stage_g, func_8010EBA8, stage_f_actor_set::progress_flag_state());
BODY(stage_i, func_8010E60C, stage_f_actor_set::progress_flag_state());
