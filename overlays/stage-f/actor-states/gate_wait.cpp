// An actor that marks its parent and waits until object_gate_byte reads 0; then it puts itself in main state 1.
#include "game/actor.h"
#include "game/actor_set.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_f_actor_states {
namespace {

enum SubState : u8 { set_up, waiting };

constexpr u8 parent_marked = 1;
constexpr u8 hand_over_pause_after_wait = 20;
constexpr u8 main_state_after_wait = 1;
constexpr int state_number_after_wait = 2, change_a2_after_wait = 6;

Answer wait_for_gate() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int sub_state{v1};
    constexpr Ref<Actor> parent{a1};

    ROUTINE(0x8011237C, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // The parent is held in a1, which a call may overwrite, so it has to be used before the
        // first call below.
        parent = self->parent();
        v0 = 1;
        if (sub_state == waiting) goto wait;
        BLOCK(0x8011239C, 2);
        // Sub-states above 1 do nothing and return at once.
        if (sub_state != set_up) goto finish;
        BLOCK(0x801123A4, 9);
        parent->byte_2B() = parent_marked;
        ++self->sub_state();
        // action_done stays 1 for as long as the wait lasts. The set-up runs on into the wait, so
        // if the gate byte is already 0, the flag goes to 1 and back to 0 within one call.
        action_done = 1;
    wait:
        JOIN(0x801123C8, 3);
        CALL(resident_80076D68(self), 0x801123D4, 4);
        if ((v0 = object_gate_byte) != 0) goto finish;
        BLOCK(0x801123E4, 13);
        action_done = 0;
        self->hand_over_pause() = hand_over_pause_after_wait;
        self->main_state() = main_state_after_wait;
        self->state() = 0;
        // Clearing the sub-state lets the state selected here begin at its first step.
        self->sub_state() = 0;
        self->state_parameter() = 0;
        CALL(resident_object_change_state(self, state_number_after_wait, change_a2_after_wait), 0x80112418);
    finish:
        BLOCK(0x80112418, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_states

BODY(stage_f, func_8011237C, stage_f_actor_states::wait_for_gate());
