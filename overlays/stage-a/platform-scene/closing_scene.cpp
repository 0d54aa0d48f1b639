// The scene that follows once an item has been used on the sinking platform.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace {

// The scene advances by adding 1 to sub_state, so the order of these values is the order of the
// steps.
enum Step { awaiting_item, turning, pausing, playing };

constexpr int scripted = 4, standing_for_scene = 33;  // the main actor's main state and state
constexpr int turn_speed = 256, pause_time = 16, scene_seen = 1;
constexpr Address script = 0x80145524;

/// Turns the main actor, pauses, and plays the script. Answers whether that has ended.
Answer object_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    // These names share registers: turned, finished and next_step are all v0, and step is v1,
    // which later holds the pause time and the sequence status. Writing one destroys the others,
    // so step can't be read after the dispatch.
    constexpr Int step{v1}, turned{v0}, finished{v0}, next_step{v0};
    constexpr Ref<MainActor> player{a0};  // set in the first block, on every path

    STORES(0x80121ADC, 0x80121AE8, 0x80121AEC, 0x80121B4C, 0x80121B54, 0x80121B58, 0x80121B80, 0x80121B8C, 0x80121B9C,
           0x80121BCC, 0x80121BE0, 0x80121BE8, 0x80121C08);
    ROUTINE(0x80121AD8, 10) {
        frame.open();
        // Must come before player is set, since player is a0 too and overwrites the argument.
        self = a0, s1 = 1;
        step = self->sub_state();
        player = main_actor;
        RUN(0x80121B00, 0x80121B2C, section::pass_wide_tree_of_four(step));
        SELECT(step)
        WHEN(awaiting_item) {
            BLOCK(0x80121B34, 5);
            // A nonzero value keeps the scene waiting; the main actor is taken over on the first
            // call that finds zero.
            if (progress_800BF80A) goto waiting;
            BLOCK(0x80121B48, 8);
            player->main_state() = scripted;
            player->state() = standing_for_scene;
            player->sub_state() = 0;
            next_step = self->sub_state() + 1;
            // Shares the store at the label inside the turning branch, which expects only
            // next_step to be set.
            goto advance;
        }
        WHEN(turning) {
            BLOCK(0x80121B68, 3);
            // Called again on each frame until it answers nonzero, because sub_state stays on
            // turning until then.
            CALL(turn_actor_toward(player, -quarter_turn, turn_speed), 0x80121B74, 2);
            v1 = pause_time;  // in the test's delay slot, on both paths
            if (turned) {
                BLOCK(0x80121B7C, 3);
                next_step = self->sub_state() + 1;
                self->timer() = v1;
            advance:
                JOIN(0x80121B88, 2);
                self->sub_state() = next_step;
            }
        }
        WHEN(pausing) {
            BLOCK(0x80121B90, 8);
            v1 = -1;
            // The wait ends at -1, not 0: from 16, sixteen calls leave 15 down to 0 and return
            // false, and the seventeenth starts the script.
            if (--self->timer() != -1) goto waiting;
            BLOCK(0x80121BB0, 13);
            ++self->sub_state();
            progress_800BFA30 |= scene_seen;
            CALL(resident_object_set_state_table(self, 0, script), 0x80121BE4, 2);
            // Set before the playing step first reads the status on the next call.
            self->sequence_status() = SequenceStatus::started;
        }
        WHEN(playing) {
            BLOCK(0x80121BEC, 2);
            CALL(resident_80041098(self), 0x80121BF4, 4);
            v1 = self->sequence_status();
            if (v1 != SequenceStatus::finished) goto waiting;
            BLOCK(0x80121C04, 2);
            // Puts the sequence back at its first step, so true is answered on one call only and
            // the next one tests progress_800BF80A afresh.
            self->sub_state() = awaiting_item;
            CALL(resident_80042310(), 0x80121C0C, 2);
            finished = true;
            goto finish;
        }
        else goto waiting;
        BLOCK(0x80121C14, 1);
    waiting:
        finished = false;
    finish:
        JOIN(0x80121C18, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121AD8, object_sequence());
