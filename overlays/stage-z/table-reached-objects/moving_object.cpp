// An object placed at its parent that moves by its speed along three direction factors; each report of
// resident_80049250 halves the speed, resets the y factor and counts byte +5 up; from byte +5 = 4 on
// the object no longer moves.
#include "game/game.h"

namespace {

struct MovingObject : Actor {
    FIELD(u8, routine_state_05, 0x05)  // 0 at set-up, then counted up; from `no_move_from` on it no longer moves
    FIELD(s16, x_step_factor, 0x48)    // read only; its y step factor is Actor::y_step_factor
    FIELD(s16, z_step_factor, 0x4C)
    FIELD(s16, half_78, 0x78)  // above 0: the x and z steps are added, else subtracted
};

constexpr u8 set_up_state = 0, state_1 = 1, no_move_from = 4;
constexpr int parent_y_less = 160, start_speed = 4096, start_y_factor = -512, report_y_factor = -256;
constexpr int y_factor_step = 48, y_factor_limit = 4096, report = 1, resident_80049250_a2 = 50;

constexpr Ref<MovingObject> self{s0};

/// The x and z steps, the speed times each step factor, added to the position or subtracted from it.
void add_steps(s32 speed) {
    self->fine_x() += mul(speed, self->x_step_factor());
    self->fine_z() += mul(speed, self->z_step_factor());
}
void subtract_steps(s32 speed) {
    self->fine_x() -= mul(speed, self->x_step_factor());
    self->fine_z() -= mul(speed, self->z_step_factor());
}

Answer make_move() {
    constexpr Int y_step{a3}, speed{a1};

    SECTION(0x80113054) {
        BLOCK(0x80113054, 4);
        speed = self->speed();
        if (self->half_78() > 0) {
            BLOCK(0x80113064, 13);
            add_steps(s16(speed));
        } else {
            BLOCK(0x80113098, 12);
            subtract_steps(s16(speed));
        }
        JOIN(0x801130C8, 13);
        y_step = mul(speed, self->y_step_factor());
        self->fine_y() += y_step;
        CALL(resident_8004766C(self), 0x801130FC, 4);
        CALL(resident_80049250(self, 0, resident_80049250_a2), 0x8011310C, 3);
        if (v0 == report) {
            BLOCK(0x80113118, 8);
            self->y_step_factor() = report_y_factor;
            ++self->routine_state_05();
            self->speed() = self->speed() >> 1;
        } else {
            BLOCK(0x80113138, 8);
            if ((self->y_step_factor() += y_factor_step) > y_factor_limit) {
                BLOCK(0x80113158, 1);
                self->y_step_factor() = y_factor_limit;
            }
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};
    constexpr Ref<Actor> parent{a1};

    ROUTINE(0x80112F88, 8) {
        frame.open();
        self = a0;
        state = self->routine_state_05();
        parent = self->parent();
        if (state == set_up_state) {
            BLOCK(0x80112FC4, 15);
            self->x() = u16(parent->x());
            self->y() = u16(parent->y()) - parent_y_less;
            self->z() = u16(parent->z());
            CALL(resident_8004766C(self), 0x80113000, 2);
            CALL(resident_80049760(self), 0x80113008, 10);
            self->speed() = start_speed;
            self->y_step_factor() = start_y_factor;
            self->flag_29() = 0;
            ++self->routine_state_05();
            goto common_tail;
        }
        BLOCK(0x80112FA8, 3);
        if (state == state_1) {
            BLOCK(0x80113030, 4);
            if (self->y_step_factor() >= 0) {
                BLOCK(0x80113040, 5);
                self->kind_active_byte() = ActorFlag::bit_0x01;
                ++self->routine_state_05();
            }
        } else {
            BLOCK(0x80112FB4, 2);
            if (u32(state) >= no_move_from) {
                BLOCK(0x80112FBC, 2);
                goto common_tail;
            }
        }
        RUN(0x80113054, 0x80113158, make_move());
    common_tail:
        BLOCK(0x8011315C, 4);
        CALL(resident_8007778C(self), 0x8011316C, 2);
        if (v0 != 0) {
            BLOCK(0x80113174, 2);
            CALL(resident_80077B5C(self), 0x8011317C);
        }
        BLOCK(0x8011317C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80112F88, behave());
