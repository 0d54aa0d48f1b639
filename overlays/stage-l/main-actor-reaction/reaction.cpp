// The reaction state of a record with the main actor's extended layout, as a routine of its own: from state 6 into 50,
// which also clears its event word and sets bit 1 of its byte +0x149, else into 29; a record whose byte +0x181 is
// nonzero is left unchanged.
#include "game/main_actor.h"

namespace stage_l::main_actor_reaction {
namespace {

constexpr u8 main_state_1 = 1, contact_enabled = 1;
constexpr int left_alone = 6, reacted = 1;  // the answers

Answer start_reaction() {
    constexpr Ref<MainActor> record{
        a0};  // an actor record with the main actor's extended layout, which MainActor declares

    ROUTINE(0x8010A3DC, 4) {
        v0 = record->byte_181();
        {
            const bool byte_181_nonzero = v0 != 0;
            v0 = left_alone;
            if (byte_181_nonzero) goto finish;
        }
        BLOCK(0x8010A3EC, 4);
        if ((v1 = record->state()) == ReactionState::state_6) {
            BLOCK(0x8010A3FC, 8);
            v0 = record->byte_149();
            record->event_word() = 0;
            record->state() = ReactionState::state_50;
            record->byte_149() = (v0 & byte_149_kept_bit) | byte_149_set_bit;
        } else {
            BLOCK(0x8010A41C, 3);
            record->state() = ReactionState::state_29;
            record->sub_state() = 0;
        }
        JOIN(0x8010A428, 5);
        v1 = record->contact_enable();
        v0 = reacted;
        record->main_state() = main_state_1;
        record->byte_07() = 0;
        if (v1 == contact_enabled) {
            BLOCK(0x8010A43C, 1);
            record->contact_enable() = 0;
        }
    finish:
        JOIN(0x8010A440, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_l::main_actor_reaction

BODY(stage_l, func_8010A3DC, stage_l::main_actor_reaction::start_reaction());
