// The small steps of the triggered object's tables.
#include "game/maths.h"
#include "overlays/stage-a/runaway/runaway.h"

using namespace stage_a::triggered_object;

namespace {

/// Waits for the main actor to come to rest, but no more frames than the script says.
Answer await_main_actor() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x8013D4EC, 5) {
        // The argument is itself the countdown, and it drops only while the main actor is not
        // ready. With 3 it answers false three times, then true on the fourth call, leaving -1
        // behind.
        IF (!main_actor_ready, AND(0x8013D500, 6, self->script_argument(0)-- > 0)) {
            BLOCK(0x8013D520, 2);
            return ret(false);
        }
        BLOCK(0x8013D518, 2);
        return ret(true);
    }
}

struct Turner : Actor {
    FIELD(s16, target_heading, 0x64)  // not wrapped
    FIELD(s16, in_haste, 0x72)
};

// Spreads the turn over many calls, with script_step telling the first from the rest. The first
// call sets the target and the motion but does not turn; later ones add the rate until the target
// is met.
Answer turn_about() {
    enum Step { starting, turning };
    constexpr int slow_turn = 44, quick_turn = 102;
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Turner> self{s0};
    constexpr Int rate{a1};
    constexpr Var<s16> heading{v1};

    ROUTINE(0x8013D528, 15) {
        frame.open();
        self = a0;
        // Haste is read again on each call, so a change during the turn alters its speed at once.
        rate = self->in_haste() ? quick_turn : slow_turn;
        SELECT(self->script_step())
        WHEN(starting) {
            BLOCK(0x8013D56C, 4);
            CALL(play_sound(cue_sound, -6, 0), 0x8013D57C, 12);
            self->target_heading() = self->heading() + half_turn;
            CALL(take_up(self, self->in_haste() ? motion_2 : motion_1), 0x8013D5AC, 5);
            ++self->script_step();
        }
        WHEN(turning) {
            BLOCK(0x8013D5C0, 9);
            // The sum is stored unmasked. The target is not wrapped either, and masking here could
            // drop the heading back below it so that the turn would not end.
            heading = self->heading() += rate;
            if (heading >= self->target_heading()) {
                BLOCK(0x8013D5E4, 5);
                // The heading is wrapped but not set back to the target, so it may end up to rate
                // - 1 past it. With 100 to go at 44 a pass, it stops after three passes, 32
                // beyond.
                self->heading() = heading & angle_mask;
                CALL(take_up(self, motion_0), 0x8013D5F8, 2);
                finished = true;
                goto finish;
            }
        }
        BLOCK(0x8013D600, 1);
        finished = false;
    finish:
        JOIN(0x8013D604, 4);
        return frame.ret();
    }
}

/// Has every part drawn in a mode of its own.
Answer mark_parts() {
    constexpr u8 own_draw_modes = 4, marked = 0xF1;
    constexpr Ref<Actor> self{a0};
    constexpr Int index{a1}, result{v0};

    ROUTINE(0x8013D614, 7) {
        result = self->flags_0D() |= own_draw_modes;
        // The loop runs its body before testing the count, so an actor without parts has to be
        // kept out here.
        if (self->second_part_count()) {
            BLOCK(0x8013D630, 1);
            index = 0;
            do {
                JOIN(0x8013D634, 8);
                self->part(index)->byte_3F() = marked;
            } while ((result = ++index < self->second_part_count()));
        }
        BLOCK(0x8013D654, 2);
        return ret();
    }
}

Answer set_roll() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x8013D65C, 5) {
        // The angle is stored as given, without a mask, and the step is done in one call.
        self->rotation_z() = self->script_argument(0);
        return ret(true);
    }
}

}  // namespace

BODY(stage_a, func_8013D4EC, await_main_actor());
BODY(stage_a, func_8013D528, turn_about());
BODY(stage_a, func_8013D614, mark_parts());
BODY(stage_a, func_8013D65C, set_roll());
