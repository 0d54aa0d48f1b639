// An actor that watches another record: when the watched record's class nibble is 1 or 2, it lets effects go
// off at the actor's x and z and holds a state for a number of calls.
#include "game/game.h"
#include "game/maths.h"

namespace stage_d::contact_effects {
namespace {

struct Watcher : Actor {
    FIELD(u8, slow_flag, 0x06)  // the slow flag: 1 when the watched speed's magnitude was 0x800 or less at the trigger
    FIELD(u16, hold_timer, 0x0E)
    FIELD(u8, latch, 0x5F)  // a copy of the watched record's +0x181, as last tested
};

/// The record watched: its speed, two flag bytes and a class nibble.
struct Watched : Actor {
    FIELD(u16, class_bits, 0x6A)            // bits 8-11: the class nibble
    FIELD(u8, flags_145, 0x145)             // class 1: nonzero selects the full burst; nonzero ends a slow hold
    FIELD(u8, trigger_latch_source, 0x181)  // the trigger step runs while it is 0, or once when it becomes nonzero
};

/// Values of the watcher's `state`: 0 runs the trigger step, 1 to 4 are the hold states. The trigger test answers
/// state_1 for the quiet effect and state_2 for the full burst of class 1, and for class 2 state_4 when h is h_limit
/// or less, else state_3.
enum State : u8 { trigger_step, state_1, state_2, state_3, state_4, step_count };

/// The watched record's class nibble, bits 8-11 of its +0x6A.
enum WatchedClass : u32 { class_1 = 1, class_2 = 2 };

constexpr Table<u32> step_table{0x80109000};
constexpr Table<u8> speed_table{0x80146ED0};  // the hold-timer values by the speed class, magnitude >> 11
constexpr int state_2_hold = 10, magnitude_cap = 0x3800, slow_speed = 0x800, speed_limit_0x1000 = 0x1000;
constexpr int h_limit = 20, burst_y_offset = 80;
constexpr int effect_269 = 269, effect_263 = 263, effect_8 = 8, value_minus_10 = -10, value_minus_80 = -80;
constexpr int value_7 = 7;

/// The trigger test, which the trigger step calls.
constexpr Routine test_trigger_routine{0x8010C40C};

constexpr s32 magnitude(s16 value) { return value >= 0 ? value : 0 - s32(value); }

Answer watch() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Watcher> self{s0};
    constexpr Ref<Watched> watched{s1};
    constexpr Int speed{v1};
    constexpr Var<u8> current{v1};  // the state, read once for the bound and the table

    ROUTINE(0x8010C5A8, 9) {
        frame.open();
        self = a0;
        watched = a1;
        current = self->state();
        if (current >= step_count) goto finish;
        BLOCK(0x8010C5CC, 9);
        JUMP_OUT(step_table[u32(current)])
        CASE(0x8010C5F0, 7) {
            // Latched already: the routine answers the latch.
            v1 = watched->trigger_latch_source();
            if (v1) {
                v0 = self->latch();
                if (v0) goto finish;
            }
            BLOCK(0x8010C60C, 5);
            self->latch() = v1;
            CALL(test_trigger_routine(self, watched), 0x8010C620, 5);
            {
                const u8 new_state = v0;
                v0 = 2;
                if (!new_state) goto finish;
                self->state() = new_state;
                if (new_state != state_2) goto by_speed;
            }
            BLOCK(0x8010C634, 4);
            self->hold_timer() = state_2_hold;
            v0 = state_2_hold;
            goto finish;
        by_speed:
            BLOCK(0x8010C644, 14);
            speed = min(s16(magnitude(watched->speed())), magnitude_cap);
            v0 = speed_table[s16(speed) >> 11];
            self->hold_timer() = v0;
            JOIN(0x8010C67C, 5);
            if (s16(speed) <= slow_speed) {
                BLOCK(0x8010C690, 3);
                self->slow_flag() = 1;
                v0 = 1;
            } else {
                BLOCK(0x8010C69C, 3);
                self->slow_flag() = 0;
            }
            goto finish;
        }
        CASE(0x8010C6A8, 9) {
            if (--self->hold_timer() == 0) goto end_hold;
            if (!self->slow_flag()) goto finish;
            BLOCK(0x8010C6CC, 6);
            speed = watched->speed();
            if (speed < 0) {
                BLOCK(0x8010C6E4, 4);
                speed = -speed;
            }
            if (speed > slow_speed) goto end_hold;
            BLOCK(0x8010C6F4, 4);
            if (!watched->flags_145()) goto finish;
        end_hold:
            BLOCK(0x8010C704, 2);
            self->state() = trigger_step;
            goto finish;
        }
        CASE(0x8010C70C, 6) {
            if (--self->hold_timer() == 0) self->state() = trigger_step;
        }
        END_JUMP
    finish:
        BLOCK(0x8010C724, 5);
        return frame.ret();
    }
}

/// The trigger test: answers the new state by the watched record's class, 0 for none.
Answer test_trigger() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<Position> vector{16};
    constexpr Ref<Watcher> self{s0};
    constexpr Ref<Watched> watched{s1};
    constexpr Int watched_class{s2}, speed{v1};

    ROUTINE(0x8010C40C, 13) {
        frame.open();
        self = a0;
        watched = a1;
        watched_class = (u16(watched->class_bits()) >> 8) & 15;
        if (watched_class == class_1) {
            BLOCK(0x8010C44C, 17);
            vector->x() = self->x();
            vector->y() = u16(surface_level);
            vector->z() = self->z();
            if (watched->flags_145()) {
                CALL(resident_8003116C(effect_269, word(vector), value_minus_10), 0x8010C490, 7);
                vector->y() += burst_y_offset;
                CALL(resident_8003116C(effect_263, word(vector), value_minus_10), 0x8010C4AC, 4);
                CALL(resident_80074590(value_7, 0, 0), 0x8010C4BC, 2);
                v0 = state_2;
                goto finish;
            }
            BLOCK(0x8010C4C4, 4);
            CALL(resident_8003116C(effect_8, word(vector), value_minus_80), 0x8010C4D4, 2);
            v0 = state_1;
            goto finish;
        }
        BLOCK(0x8010C440, 3);
        v0 = 0;
        if (watched_class != class_2) goto finish;
        BLOCK(0x8010C4DC, 3);
        CALL(resident_800489E4(self, self->y()), 0x8010C4E8, 20);
        if (!v0) goto finish;
        if (watched->y() + watched->height_84() - scratchpad_level <= h_limit) {
            v0 = state_4;
            goto finish;
        }
        vector->x() = self->x();
        vector->y() = u16(scratchpad_level);
        vector->z() = self->z();
        CALL(resident_8003116C(effect_269, word(vector), value_minus_10), 0x8010C538, 4);
        speed = watched->speed();
        if (speed < 0) {
            BLOCK(0x8010C548, 2);
            speed = -speed;
        }
        JOIN(0x8010C550, 13);
        if (s16(speed) > speed_limit_0x1000) {
            vector->x() = self->x();
            vector->y() = u16(scratchpad_level);
            vector->z() = self->z();
            CALL(resident_8003116C(effect_8, word(vector), value_minus_80), 0x8010C584);
        }
        BLOCK(0x8010C584, 2);
        v0 = state_3;
    finish:
        JOIN(0x8010C58C, 6);
        return frame.ret();
    }
}

/// The effect burst: the class-1 burst, at the scratchpad level at 0x1F8001A4.
Answer burst() {
    constexpr Frame frame{40, 32, ra};
    constexpr LocalRecord<Position> vector{16};
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x8010CAEC, 14) {
        frame.open();
        vector->x() = self->x();
        vector->y() = u16(scratchpad_level);
        vector->z() = self->z();
        CALL(resident_8003116C(effect_269, word(vector), value_minus_10), 0x8010CB24, 7);
        vector->y() += burst_y_offset;
        CALL(resident_8003116C(effect_263, word(vector), value_minus_10), 0x8010CB40, 4);
        CALL(resident_80074590(value_7, 0, 0), 0x8010CB50, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::contact_effects

BODY(stage_d, func_8010C5A8, stage_d::contact_effects::watch());
BODY(stage_d, func_8010C40C, stage_d::contact_effects::test_trigger());
BODY(stage_d, func_8010CAEC, stage_d::contact_effects::burst());
