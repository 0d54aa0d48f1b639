// The event actor's watch state, and its turn state.
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::event_actor {
namespace {

namespace watch {

/// A limit succeeds against a draw, from 0 to 15, that is not above it.
struct Choice : Record {
    static constexpr u32 size = 3;
    // A limit of 3 succeeds for draws 0 to 3, which is 4 chances in 16. A limit of 0 still
    // succeeds on a draw of 0, and 15 or more succeeds on any draw.
    FIELD(u8, throw_limit, 0)
    FIELD(u8, turn_limit, 1)
};

enum SubState { deciding, waiting };
enum DistanceClass { no_class = -1, class_0, class_1, class_2 };
// The bounds are exclusive and tested from the nearest outwards: 599 gives class_2, 600 to 1099
// class_1, 1100 to 1599 class_0, and 1600 or more no_class.
constexpr int class_2_below = 600, class_1_below = 1100, class_0_below = 1600;
constexpr int wait_base = 16;

constexpr Array<Choice> event_actor_choice_table{0x80141DF8};

constexpr Ref<EventActor> self{s2};
// find_distance_class leaves its result in s1 for watch_state and decide, and s1 keeps its value
// across calls. random is v0, so a draw must be used before the next call replaces it.
constexpr Int distance_class{s1}, random{v0};

/// Variant 1 also tests its +0x2A against the scratchpad byte 0x1F800207.
Answer find_distance_class() {
    constexpr Int d{v0};

    SECTION(0x8013271C) {
        BLOCK(0x8013271C, 20);
        CALL(measure_distance_between(ref_position, self), 0x8013276C, 4);
        if (d < class_2_below) {
            BLOCK(0x8013277C, 2);
            distance_class = class_2;
        } else IF (AT(0x80132784, 3, d < class_1_below)) {
            BLOCK(0x80132790, 2);
            distance_class = class_1;
        } else {
            BLOCK(0x80132798, 2);
            distance_class = d < class_0_below ? class_0 : no_class;
            PASS(0x801327A0, 1, distance_class == class_0);
            JOIN(0x801327A4, 1);
        }
        JOIN(0x801327A8, 4);
        // For variant 1, a mismatch of the two bytes discards the class just found. The actor then
        // skips decide() and waits, as if the distance were 1600 or more.
        IF (self->variant() == 1, AND(0x801327B8, 5, class_value != self->byte_2A())) {
            BLOCK(0x801327CC, 1);
            distance_class = no_class;
        }
        return done();
    }
}

// Needs distance_class to be 0 or more, because it indexes the table; watch_state tests that
// before it comes here. The outcome is left in state(), which watch_state reads afterwards.
Answer decide() {
    constexpr Ref<Choice> entry{s3};
    constexpr Int side_flag{s0}, r{s1}, side{v0};

    SECTION(0x801327D8) {
        BLOCK(0x801327D8, 5);
        entry = event_actor_choice_table[distance_class];
        CALL(resident_rand(), 0x801327EC, 16);
        // This one draw is compared with both limits below. On the matching side, with a throw
        // limit of 3 and a turn limit of 9, draws 0 to 3 throw, 4 to 9 reach the last branch, and
        // 10 to 15 leave the state alone.
        r = random & 15;
        side_flag = self->side_flag();
        CALL(measure_direction_between(self, ref_position), 0x8013282C, 4);
        CALL(measure_side(self, v0 & angle_mask), 0x8013283C, 2);
        // The reference lies on the side the actor's flag does not name, so a throw is not
        // considered here. A finished turn flips side_flag, which makes the two agree again if the
        // reference has stayed on that side.
        if (side != side_flag) {
            BLOCK(0x80132844, 5);
            if (r <= entry->turn_limit()) {
                BLOCK(0x80132858, 2);
                self->state() = turning;
            }
        } else IF (AT(0x80132860, 5, r <= entry->throw_limit())) {
        to_throw_state:
            BLOCK(0x801328AC, 2);
            self->state() = throwing;
        } else IF (AT(0x80132874, 5, r <= entry->turn_limit())) {
            BLOCK(0x80132888, 4);
            // Variant 0 skips the second draw and goes to call_with_8. The other variants throw
            // when that draw is odd, so about half of these cases become throws.
            if (self->variant() != 0) {
                BLOCK(0x80132898, 2);
                CALL(resident_rand(), 0x801328A0, 3);
                if (random & 1) goto to_throw_state;
                BLOCK(0x801328B4, 1);
            }
            JOIN(0x801328B8, 3);
            CALL(call_with_8(self, value_1), 0x801328C4);
        }
        BLOCK(0x801328C4, 2);
        // Both counters are cleared whatever was chosen, so a newly selected state starts at its
        // sub-state 0.
        self->step() = 0;
        self->sub_state() = 0;
        return done();
    }
}

Answer watch_state() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int sub_state{v1}, next_sub_state{v0};

    ROUTINE(0x801326D0, 11) {
        frame.open();
        self = a0;
        // While tail_switch is zero nothing else runs, so the timer stands still as well.
        if (!self->tail_switch()) goto finish;
        BLOCK(0x801326FC, 4);
        sub_state = self->sub_state();
        PASS(0x8013270C, 2, sub_state != deciding);
        SELECT(sub_state)
        WHEN(deciding) {
            RUN(0x8013271C, 0x801327CC, find_distance_class());
            JOIN(0x801327D0, 2);
            if (distance_class >= class_0) RUN(0x801327D8, 0x801328C4, decide());
            JOIN(0x801328CC, 4);
            // If decide() chose another state, this skips the write of sub_state below. Otherwise
            // the next state would begin at its second sub-state.
            if (self->state() != watching) goto finish;
            BLOCK(0x801328DC, 2);
            CALL(resident_rand(), 0x801328E4, 5);
            // The wait is 16 to 47 calls, since the mask leaves 0 to 31.
            self->timer() = wait_base + (random & 31);
            if (self->byte_46() != value_0) {
                BLOCK(0x801328F8, 4);
                CALL(call_with_8(self, value_0), 0x80132908);
            }
            BLOCK(0x80132908, 3);
            next_sub_state = self->sub_state() + 1;
        }
        WHEN(waiting) {
            BLOCK(0x80132914, 7);
            // The timer is decremented before the test, so a timer of 16 ends on the sixteenth
            // waiting call. The sub-state then drops from 1 to 0 and the next call decides again.
            if (--self->timer() > 0) goto finish;
            BLOCK(0x80132930, 3);
            CALL(call_with_8(self, value_0), 0x8013293C, 3);
            next_sub_state = self->sub_state() - 1;
        }
        else {
            BLOCK(0x80132714, 2);
            goto finish;
        }
        JOIN(0x80132948, 1);
        self->sub_state() = next_sub_state;
    finish:
        JOIN(0x8013294C, 7);
        return frame.ret();
    }
}

}  // namespace watch

namespace turn {

enum SubState { start_turn, turning_step };
constexpr int turn_step = 96, y_step = 8;

constexpr Ref<EventActor> self{s0};

Answer start() {
    constexpr Int target{v0};

    SECTION(0x8013299C) {
        BLOCK(0x8013299C, 4);
        self->half_62() = 0;
        self->half_58() = 0;
        // The flag selects one of two headings half a turn apart, so successive turns alternate
        // between base_angle and its opposite.
        if (!self->side_flag()) {
            BLOCK(0x801329AC, 3);
            target = self->base_angle() + half_turn;
        } else {
            BLOCK(0x801329B8, 1);
            target = self->base_angle();
        }
        JOIN(0x801329BC, 9);
        self->turn_target() = target;
        // The sum can pass a whole turn. With 4096 units to a turn, a base of 3072 plus 2048 gives
        // 5120, which the mask brings back to 1024.
        self->turn_target() &= angle_mask;
        CALL(call_with_8(self, value_2), 0x801329E0, 5);
        ++self->sub_state();
        return done();
    }
}

Answer step_toward_target() {
    SECTION(0x801329F4) {
        BLOCK(0x801329F4, 4);
        CALL(resident_angle_approach(self->turn_target(), self->heading(), turn_step), 0x80132A04, 6);
        self->heading() = v0;
        // Until the approached heading equals the target exactly, the sub-state stays and the next
        // call takes another step of at most turn_step. The target is therefore cleared to no_turn
        // only after this test.
        if (s16(v0) != self->turn_target()) return done();
        BLOCK(0x80132A1C, 9);
        self->turn_target() = no_turn;
        // This swaps 0 and 1 and relies on the flag holding one of those. start() reads the new
        // value on the next turn, and decide() compares it with the measured side.
        self->side_flag() = 1 - self->side_flag();
        RUN(0x80132A40, 0x80132ACC, contact_update(self, y_step, 5));
        JOIN(0x80132AE0, 2);
        CALL(resident_8004130C(self, 1), 0x80132AE8, 4);
        CALL(call_with_8(self, value_0), 0x80132AF8, 2);
        // Clearing the sub-state along with the state makes watch_state begin with deciding, not
        // in the middle of a wait.
        self->sub_state() = 0;
        self->state() = watching;
        return done();
    }
}

Answer turn_state() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{s1};

    ROUTINE(0x80132968, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        PASS(0x8013298C, 2, sub_state != start_turn);
        PASS(0x80132994, 2, sub_state > turning_step);
        SELECT(sub_state)
        WHEN(start_turn) RUN(0x8013299C, 0x801329E0, start());
        WHEN(turning_step) RUN(0x801329F4, 0x80132AF8, step_toward_target());
        JOIN(0x80132B00, 5);
        return frame.ret();
    }
}

}  // namespace turn

}  // namespace
}  // namespace stage_b::event_actor

BODY(stage_b, func_801326D0, event_actor::watch::watch_state());
BODY(stage_b, func_80132968, event_actor::turn::turn_state());
