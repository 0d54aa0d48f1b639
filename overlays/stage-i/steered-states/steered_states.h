// What the steered actor's states share in stage I: the overlay's services that they call (the walk control, the step
// effects and the action check) and the action check on a button press.
#pragma once

#include "game/actor_set.h"
#include "game/input.h"
#include "game/stage-i/routines.h"

namespace stage_i_steered {

/// Stage I's own services of the actor that only its states call, (actor) each: the walk control, the step effects
/// and the action check, stage I's copies of stage F's steering step, contact effect timer and hand-over check. The
/// input reading, the ground probe and the move (with a second argument 0) are in game/stage-i/routines.h.
inline constexpr Routine steer_with_turnaround{0x8010B760}, time_contact_effect{0x8010BD54},
    check_hand_over{0x8010BEF8};

constexpr int object_state_2 = 2, object_state_11 = 0x11;
/// The value of the kind byte +0x46 at which the standing state's idle reaction first changes the object state to 2.
constexpr u8 kind_0x11 = 0x11;

}  // namespace stage_i_steered

namespace section {

/// The action check on a press of a button of the mask at 0x1F800174: check_hand_over runs, and when it answers that
/// an object was taken the actor takes the state that follows. RUN(first, first + 0x54, ...), where first is the block
/// of the check's call and the caller's block before it holds the mask test. The verdict: the check acted, and the
/// state's own control steps are skipped.
inline Answer check_action(Ref<ActorSetActor> self) {
    using namespace stage_i_steered;
    constexpr Int answer{v0};
    SECTION(0) {
        answer = 0;
        if ((pad_buttons & action_button_mask) == 0) goto at_0x54;
        BLOCK(0x00, 2);
        CALL(check_hand_over(self), 0x08, 3);
        if (answer == HandOver::nothing) goto nothing_done;
        BLOCK(0x14, 2);
        if (answer != HandOver::object_taken) {
            answer = 1;  // the check has put the actor into its own state
            goto at_0x54;
        }
        BLOCK(0x1C, 13);
        switch_on_object_taken(self);
        answer = 1;
        goto at_0x54;
    nothing_done:
        BLOCK(0x50, 1);
        answer = 0;
        JOIN(0x54, 2);
        return done(answer != 0);
    }
}

}  // namespace section
