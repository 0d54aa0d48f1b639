// A step of a talker's script: it brings out an item and hands it to the main actor.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/talkers/talker.h"

namespace stage_b::talkers {
namespace {

struct Giver : Talker {
    FIELD(s16, time_left, 0x72)
};

enum Step { bringing_out, handing_over, awaiting_notice };

constexpr int handed_item = 3, giving_motion = 115, receiving_motion = 207, standing_motion = 2;
constexpr int longest_wait = 200, receives_at = 190;

constexpr Ref<Giver> self{s0};

bool item_is_gone() {
    const Ptr<Actor> item = self->companion();
    return !item || item->main_state() == Life::released;
}

/// The time running out and the item going each count a step, also on the same frame.
Answer hand_over() {
    SECTION(0x80130808) {
        BLOCK(0x80130808, 12);
        SELECT(--self->time_left())
        WHEN(0) ++self->script_step();
        WHEN(receives_at) CALL(resident_800440E4(main_actor, receiving_motion, 4), 0x80130850);
        BLOCK(0x80130850, 8);
        if (!item_is_gone()) return done();
        BLOCK(0x80130870, 5);
        CALL(use_own_motions(self), 0x80130884, 4);
        CALL(set_actor_motion(self, self->rest_value(), 4), 0x80130894, 5);
        CALL(resident_800440E4(main_actor, standing_motion, 4), 0x801308A8, 5);
        ++self->script_step();
        return done();
    }
}

/// Answers whether the script may go on.
Answer give_item() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013076C, 14) {
        frame.open();
        self = a0;
        SELECT(self->script_step())
        WHEN(bringing_out) {
            CALL(spawn_item_actor(0, handed_item, self), 0x801307C4, 8);
            self->companion() = v0;
            if (v0 != 0) {
                self->time_left() = longest_wait;
                CALL(use_common_motions(self), 0x801307E4, 4);
                CALL(set_actor_motion(self, giving_motion, 4), 0x801307F4, 5);
                ++self->script_step();
            }
        }
        WHEN(handing_over) RUN(0x80130808, 0x801308A8, hand_over());
        WHEN(awaiting_notice) {
            v0 = !(progress_800BF822 & 1);
            goto finish;
        }
        BLOCK(0x801308D4, 1);
        v0 = false;
    finish:
        JOIN(0x801308D8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::talkers

BODY(stage_b, func_8013076C, talkers::give_item());
