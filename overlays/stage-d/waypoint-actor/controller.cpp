// The spawn controller: keeps at most one waypoint actor alive, chooses its variant from where the main actor is, tells
// it when to go, and keeps a companion record for a while.
#include "overlays/stage-d/waypoint-actor/waypoint_actor.h"

namespace stage_d::waypoint_actor {
namespace {

enum : u8 { initialising, controlling, handing_back, handed_back };
constexpr int cleared_words = 9;
constexpr int companion_life = 70, companion_limit = 100, companion_kind = 102, main_actor_caught = 0x81;
constexpr int respawn_wait = 1350, short_respawn_wait = 30, signal_wait = 30;
constexpr Routine keep_companion{0x8012138C}, watch_condition{0x80126C00}, decide_release{0x8012128C},
    choose_variant{0x801210D8}, spawn_actor{0x801218A0};
constexpr Cell<u8> visit_depth{0x800BF9DD}, slot_flags{0x800BF9F3};
constexpr int alternative_route = 0x02;  // in slot_flags
constexpr Cell<u16> main_actor_states{0x800E7E84};
constexpr u16 main_actor_waiting = 0x1401;

constexpr Ref<SpawnController> self{s0};

Answer run_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, delay{v0}, counted{v1};
    constexpr Var<u16> answer{v0};

    ROUTINE(0x80120F3C, 7) {
        frame.open();
        self = a0;
        state = self->state();
        // The run that initialises does nothing else; control starts with the next run.
        if (state == initialising) {
            JOIN(0x80120F58, 14);
            self->code() = no_code;
            self->start_point() = 0xFFFF;
            for (int i = 0; i < cleared_words; ++i) self->words(i) = 0;
            self->state() = self->state() + 1;
            goto finish;
        }
        BLOCK(0x80120FBC, 3);
        if (state != controlling) {
            JOIN(0x80120FC8, 4);
            // The unsigned test accepts states 2 and 3 only. Any higher state falls through to the
            // end with nothing done.
            if (u32(state - handing_back) < 2) {
                BLOCK(0x801210C0, 2);
                CALL(resident_8007ADD0(self), 0x801210C8);
            }
            goto finish;
        }
        {
            BLOCK(0x80120FD8, 2);
            // Comes before the delay and the gate, so neither of them stops the companion's
            // upkeep.
            CALL(keep_companion(self), 0x80120FE0, 4);
            // answer_counted is the latch that pairs the scene's end with its beginning. It clears
            // only when the count is 0 and the delay has run out, so several answers in a row
            // share one scene. Since this test precedes the watch, an answer later in the same run
            // can open a new scene.
            IF (self->answer_count() == 0, AND(0x80120FF0, 3, self->answer_counted() != 0),
                AND(0x80120FFC, 3, self->answer_delay() == 0)) {
                BLOCK(0x80121008, 4);
                self->answer_counted() = 0;
                CALL(end_scripted_scene(), 0x80121018);
            }
            BLOCK(0x80121018, 3);
            delay = self->answer_delay();
            if (delay) {
                JOIN(0x80121024, 3);
                self->answer_delay() = delay - 1;
                // A delay of 3 skips the watch for two runs and lets it happen in the third, as
                // the delay reaches 0. With a delay of 0 the condition is watched on each run.
                if (delay - 1) goto watch_gate;
            }
            BLOCK(0x80121030, 2);
            CALL(watch_condition(self), 0x80121038, 3);
            if (answer == 0) goto watch_gate;
            BLOCK(0x80121044, 6);
            counted = self->answer_counted();
            self->answer_count() = self->answer_count() + 1;
            // Only the first answer opens the scene; further ones just raise the count while the
            // latch is set.
            if (!counted) {
                JOIN(0x8012105C, 2);
                CALL(begin_scripted_scene(1, 1), 0x80121064);
            }
            BLOCK(0x80121064, 2);
            self->answer_counted() = 1;
        watch_gate:
            BLOCK(0x8012106C, 4);
            // A nonzero gate holds back both the release and the spawning, but the scene handling
            // above has already run.
            if (object_gate_byte) goto finish;
            BLOCK(0x8012107C, 4);
            // The link is what limits the controller to one actor: while it is nonzero, the run
            // ends after decide_release and never reaches the spawning below.
            if (self->linked_actor()) {
                JOIN(0x80121090, 2);
                CALL(decide_release(self), 0x80121098, 2);
                goto finish;
            }
            BLOCK(0x801210A0, 2);
            CALL(choose_variant(self), 0x801210A8, 2);
            // An answer of 0 means no spawn in this run, and the choice is made afresh in the next
            // one.
            if (v0) {
                JOIN(0x801210B0, 2);
                CALL(spawn_actor(self), 0x801210B8, 2);
            }
            goto finish;
        }
    finish:
        BLOCK(0x801210C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::waypoint_actor

BODY(stage_d, func_80120F3C, waypoint_actor::run_controller());
