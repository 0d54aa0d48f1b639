// The reaction state of an actor with the main actor's record layout, as a routine of its own: from state 6 into 50,
// which also clears its event word and sets bit 1 of its byte_149, else into 29; an actor whose flag_181 is set is left
// alone.
#include "game/main_actor.h"

namespace stage_l::main_actor_reaction {
namespace {

constexpr u8 reacting_main_state = 1, contact_enabled = 1;
constexpr int left_alone = 6, reacted = 1;  // the answers

Answer start_reaction() {
    constexpr Ref<MainActor> acting{a0};

    ROUTINE(0x8010A3DC, 4) {
        v0 = acting->flag_181();
        {
            const bool flagged = v0 != 0;
            v0 = left_alone;
            if (flagged) goto finish;
        }
        BLOCK(0x8010A3EC, 4);
        if ((v1 = acting->state()) == ReactionState::state_6) {
            BLOCK(0x8010A3FC, 8);
            v0 = acting->byte_149();
            acting->event_word() = 0;
            acting->state() = ReactionState::state_50;
            acting->byte_149() = (v0 & byte_149_kept_bit) | byte_149_set_bit;
        } else {
            BLOCK(0x8010A41C, 3);
            acting->state() = ReactionState::state_29;
            acting->sub_state() = 0;
        }
        JOIN(0x8010A428, 5);
        v1 = acting->contact_enable();
        v0 = reacted;
        acting->main_state() = reacting_main_state;
        acting->step() = 0;
        if (v1 == contact_enabled) {
            BLOCK(0x8010A43C, 1);
            acting->contact_enable() = 0;
        }
    finish:
        JOIN(0x8010A440, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_l::main_actor_reaction

BODY(stage_l, func_8010A3DC, stage_l::main_actor_reaction::start_reaction());
