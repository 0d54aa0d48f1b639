// A ball that plugs the receiver while the stage lies in fog. Once it is struck, the receiver takes its place.
#include "overlays/stage-b/field-objects/ball.h"

namespace stage_b::ball {
namespace {

constexpr int plug_removed = 0x02;                       // in progress_800BF9B4
constexpr int receiver_kind = 55, first_effect = 0x504;  // the first of the burst
constexpr Routine receiver_behaviour{0x80121A58};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<Actor> self{s1};

/// The state is reloaded before the other stores, for the increment at their end.
void start_running() {
    const u8 life = self->main_state();
    self->reach() = 110;
    self->half_82() = 220;
    self->vertical_offset() = 80;
    self->flags() = ActorFlag::active;
    self->height() = 128;
    self->contact() = 0;
    self->event() = 0;
    clear_rotation(self);
    self->main_state() = u8(life + 1);
}

/// Waits while the sub-state is not 0. RUN(first, first + 0x58, ...).
Answer give_way() {
    constexpr Ref<Position> position{s0};
    constexpr Ref<Actor> receiver{v0};

    SECTION(0) {
        if (self->sub_state() != 0) return done();
        BLOCK(0x00, 11);
        progress_800BF9B4 |= plug_removed;
        self->main_state() = Life::released;
        position = self->position();
        RUN(0x2C, 0x3C, burst(position, 5));
        CALL(resident_actor_alloc(0, 0, 4, receiver_kind), 0x50, 2);
        if (!receiver) return done();
        BLOCK(0x58, 12);
        receiver->behaviour() = receiver_behaviour;
        copy_position(receiver, self);
        return done();
    }
}

Answer plug() {
    ROUTINE(0x801391E4, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x8013923C, 10);
            if (area_bit_set()) {
                self->main_state() = Life::released;
                goto finish;
            }
            BLOCK(0x80139264, 5);
            CALL(attach_ball_model(self), 0x80139278, 2);
            if (v0) goto finish;
            BLOCK(0x80139280, 18);
            start_running();
            CALL(resident_800517F8(self), 0x801392C8, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801392D0, 2);
            CALL(test_visibility(self), 0x801392D8, 2);
        }
        WHEN(Life::state_2) {
            BLOCK(0x801392E0, 2);
            CALL(test_visibility(self), 0x801392E8, 4);
            RUN(0x801392F8, 0x80139350, give_way());
        }
        WHEN(Life::released) {
            BLOCK(0x80139380, 2);
            CALL(release_actor(self), 0x80139388);
        }
    finish:
        BLOCK(0x80139388, 5);
        return frame.ret();
    }
}

Answer give_way_step() {
    ROUTINE(0x8013939C, 9) {
        frame.open();
        self = a0;
        a0 = first_effect;  // set before the gate is read, so a plug that still waits returns with it
        RUN(0x801393C0, 0x80139418, give_way());
        JOIN(0x80139448, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::ball

BODY(stage_b, func_801391E4, ball::plug());
BODY(stage_b, func_8013939C, ball::give_way_step());
