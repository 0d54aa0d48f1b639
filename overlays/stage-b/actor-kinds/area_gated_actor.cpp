// The area-gated actor: gated at its set-up by its area's progress bit, it finishes by setting a progress flag, making
// the two end calls and spawning a follow-up actor that takes its position's halves.
#include "overlays/stage-b/actor-kinds/gated_and_held.h"

namespace stage_b::gated_and_held {
namespace {

constexpr int finish_bit = 0x02;                   // in progress_800BF9B4
constexpr int value_55 = 55, value_0x504 = 0x504;  // the first of the end_calls
constexpr Routine driven_record_actor{0x80121A58};

/// Values of Actor::main_state.
enum State { set_up_state, active, finish_pending, finished };

struct AreaGatedActor : Actor {
    FIELD(u8, finish_gate, 0x06)  // the finish runs only while it is 0
};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<AreaGatedActor> self{s1};

/// The state is reloaded before the other stores, for the increment at their end.
void set_up() {
    const u8 state = self->main_state();
    self->size_value_80() = 110;
    self->size_value_82() = 220;
    self->size_value_84() = 80;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->size_value_86() = 128;
    self->flag_29() = 0;
    self->flag_byte() = 0;
    clear_rotation(self);
    self->main_state() = u8(state + 1);
}

/// Does nothing while the finish gate is not 0. RUN(first, first + 0x58, ...).
Answer run_finish() {
    constexpr Ref<Position> position{s0};
    constexpr Ref<Actor> follow_up{v0};

    SECTION(0) {
        if (self->finish_gate() != 0) return done();
        BLOCK(0x00, 11);
        progress_800BF9B4 |= finish_bit;
        self->main_state() = finished;
        position = self->position();
        RUN(0x2C, 0x3C, end_calls(position, 5));
        CALL(resident_actor_alloc(0, 0, 4, value_55), 0x50, 2);
        if (!follow_up) return done();
        BLOCK(0x58, 12);
        follow_up->behaviour() = driven_record_actor;
        copy_position(follow_up, self);
        return done();
    }
}

Answer run_area_gated_actor() {
    ROUTINE(0x801391E4, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(set_up_state) {
            BLOCK(0x8013923C, 10);
            if (area_bit_set()) {
                self->main_state() = finished;
                goto finish;
            }
            BLOCK(0x80139264, 5);
            CALL(set_up_with_80141AB7(self), 0x80139278, 2);
            if (v0) goto finish;
            BLOCK(0x80139280, 18);
            set_up();
            CALL(resident_800517F8(self), 0x801392C8, 2);
        }
        WHEN(active) {
            BLOCK(0x801392D0, 2);
            CALL(resident_8007778C(self), 0x801392D8, 2);
        }
        WHEN(finish_pending) {
            BLOCK(0x801392E0, 2);
            CALL(resident_8007778C(self), 0x801392E8, 4);
            RUN(0x801392F8, 0x80139350, run_finish());
        }
        WHEN(finished) {
            BLOCK(0x80139380, 2);
            CALL(resident_8007A624(self), 0x80139388);
        }
    finish:
        BLOCK(0x80139388, 5);
        return frame.ret();
    }
}

Answer finish_step() {
    ROUTINE(0x8013939C, 9) {
        frame.open();
        self = a0;
        a0 = value_0x504;  // set before the gate is read, so a call that finds the gate nonzero returns with it
        RUN(0x801393C0, 0x80139418, run_finish());
        JOIN(0x80139448, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::gated_and_held

BODY(stage_b, func_801391E4, gated_and_held::run_area_gated_actor());
BODY(stage_b, func_8013939C, gated_and_held::finish_step());
