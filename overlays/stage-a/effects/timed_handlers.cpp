// Two timed handlers that hand their record to resident_8002B278 while a counter at +0x50 grows by its step, until it
// is beyond its limit.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

/// The halves from +0x50 of the handlers' record.
struct Counter50 : Record {
    FIELD(s16, counter, 0)
    FIELD(s16, step, 2)
    FIELD(s16, limit, 4)  // they end once the counter is beyond it
};

/// The routine's own record.
struct TimedRecord : EffectActor {
    NESTED(Counter50, values_50, 0x50)
};

constexpr int start_counter = 20, start_step = 10, fixed_limit = 200;

namespace behaviour {

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<TimedRecord> self{s1};
constexpr Ref<Counter50> values_50{s0};
constexpr Int state{v1};

void enter() {
    frame.open();
    self = a0, values_50 = self->values_50();
    state = self->main_state();
}

void start_counting() {
    self->main_state() = Life::running;
    values_50->step() = start_step;
}

s32 grow() { return values_50->counter() += values_50->step(); }

Answer fixed_start_handler() {
    ROUTINE(0x8011B9D0, 9) {
        enter();
        RUN(0x8011B9F4, 0x8011BA1C, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011BA24, 6);
                values_50->counter() = start_counter;
                start_counting();
                values_50->limit() = fixed_limit;
            }
            JOIN(0x8011BA3C, 2);
            CALL(resident_8002B278(self), 0x8011BA44, 10);
            if (grow() > fixed_limit) {
                BLOCK(0x8011BA6C, 2);
                self->main_state() = Life::end;
            }
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8011BA74, 2);
            CALL(resident_8007A624(self), 0x8011BA7C);
        }
        BLOCK(0x8011BA7C, 5);
        return frame.ret();
    }
}

/// The same counter, from a start value and a limit that other code left in the record.
Answer given_start_handler() {
    ROUTINE(0x8011BA90, 9) {
        enter();
        PASS(0x8011BAB4, 3, state != Life::running);
        PASS(0x8011BAC0, 2, state < Life::running);
        PASS(0x8011BAC8, 2, state < Life::set_up);
        PASS(0x8011BAD0, 2, state > Life::running);
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011BAE0, 2);
                start_counting();
            }
            JOIN(0x8011BAE8, 2);
            CALL(resident_8002B278(self), 0x8011BAF0, 11);
            v0 = grow();
            if (v0 > values_50->limit()) {
                BLOCK(0x8011BB1C, 2);
                self->main_state() = Life::end;
            }
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8011BAD8, 2);
            BLOCK(0x8011BB24, 2);
            CALL(resident_8007A624(self), 0x8011BB2C);
        }
        BLOCK(0x8011BB2C, 5);
        return frame.ret();
    }
}

}  // namespace behaviour

}  // namespace

BODY(stage_a, func_8011B9D0, behaviour::fixed_start_handler());
BODY(stage_a, func_8011BA90, behaviour::given_start_handler());
