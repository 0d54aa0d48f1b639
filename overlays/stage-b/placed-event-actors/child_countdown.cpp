// The child-record routine with countdown of an event actor: it makes a child record, counts down until the count
// runs out or the child reaches state 3, and then answers a progress bit.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::placed_event_actors {
namespace {

struct CountdownActor : PlacedEventActor {
    FIELD(s16, countdown_72, 0x72)
    FIELD(u8, phase, 0x78)
};

enum Phase { make_child, count_down, answer_progress_bit };

constexpr int child_kind = 3, request_115 = 115, main_actor_value_207 = 207, main_actor_value_2 = 2;
constexpr int countdown_start = 200, main_actor_call_at = 190;
constexpr u8 child_ended = 3;  // the child's state byte +4

constexpr Ref<CountdownActor> self{s0};

bool child_has_ended() {
    const Ptr<Actor> child = self->child_record();
    return !child || child->main_state() == child_ended;
}

/// The count running out and the child ending each count a phase, also in the same call.
Answer run_countdown() {
    SECTION(0x80130808) {
        BLOCK(0x80130808, 12);
        SELECT(--self->countdown_72())
        WHEN(0) ++self->phase();
        WHEN(main_actor_call_at) CALL(resident_800440E4(main_actor, main_actor_value_207, 4), 0x80130850);
        BLOCK(0x80130850, 8);
        if (!child_has_ended()) return done();
        BLOCK(0x80130870, 5);
        CALL(first_call_14(self), 0x80130884, 4);
        CALL(resident_80041718(self, self->rest_value(), 4), 0x80130894, 5);
        CALL(resident_800440E4(main_actor, main_actor_value_2, 4), 0x801308A8, 5);
        ++self->phase();
        return done();
    }
}

/// Answers 1 in phase 2 while bit 0 of 0x800BF822 is clear, else 0.
Answer child_countdown() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013076C, 14) {
        frame.open();
        self = a0;
        SELECT(self->phase())
        WHEN(make_child) {
            CALL(spawn_item_actor(0, child_kind, self), 0x801307C4, 8);
            self->child_record() = v0;
            if (v0 != 0) {
                self->countdown_72() = countdown_start;
                CALL(first_call_minus_1(self), 0x801307E4, 4);
                CALL(resident_80041718(self, request_115, 4), 0x801307F4, 5);
                ++self->phase();
            }
        }
        WHEN(count_down) RUN(0x80130808, 0x801308A8, run_countdown());
        WHEN(answer_progress_bit) {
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
}  // namespace stage_b::placed_event_actors

BODY(stage_b, func_8013076C, placed_event_actors::child_countdown());
