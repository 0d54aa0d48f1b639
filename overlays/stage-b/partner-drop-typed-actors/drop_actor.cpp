// The drop actor: from a fixed point it falls with a vertical speed that grows on every run while it moves in x and z,
// until a resident stop test answers; then it waits and idles.
#include "game/game.h"
#include "game/stage_objects.h"

namespace {

// Steps the actor's state byte through set-up, two falling stages, a wait and an idle state, one
// handler per run. The handlers share the record in `self`, so the entry routine loads that
// register before calling them. One timer field serves both the timed fall and the wait, and each
// is reloaded by the stage before it. Whatever the state, a run ends in the same two resident
// calls.
struct DropActor : Actor {
    FIELD(s16, sideways_speed, 0x44)
    FIELD(s16, direction_x, 0x48)  // the sideways direction factors
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, acceleration, 0x50)
};

// Bounds the index into the jump table: states 0 to 3 have handlers, and state 4 goes straight to
// the common tail.
constexpr int state_count = 5;
constexpr s16 start_x = 4032, start_y = -10120, start_z = 11600;
constexpr s16 start_sideways_speed = 0x1600, start_acceleration = 0x200, timed_fall_cap = 0x3000;
constexpr s16 timed_fall_timer = 8, wait_timer = 30;

constexpr Table<u32> state_table{0x80109DB0};

constexpr Ref<DropActor> self{s0};

/// Each product reads its direction before the speed.
void move_sideways() {
    // The product is subtracted, so a positive factor lowers the coordinate. Set-up stores neither
    // factor, so both must already be in the record.
    const s16 along_x = self->direction_x();
    self->fine_x() -= mul(along_x, self->sideways_speed());
    const s16 along_z = self->direction_z();
    self->fine_z() -= mul(along_z, self->sideways_speed());
}

/// The timed fall: its first runs, in which it makes no stop test and its vertical speed is capped.
Answer timed_fall() {
    constexpr Int old_speed{a1}, new_speed{v1};

    SECTION(0x80119224) {
        // Testing for -1 makes a start value of 8 last nine runs; the ninth advances the state but
        // still moves the actor.
        if (--self->timer() == -1) {
            BLOCK(0x80119224, 4);
            ++self->state();
        }
        JOIN(0x80119234, 2);
        CALL(resident_8004766C(self), 0x8011923C, 2);
        CALL(resident_80049760(self), 0x80119244, 27);
        old_speed = self->vertical_speed();
        new_speed = self->vertical_speed() = old_speed + self->acceleration();
        // The move uses the speed from before the acceleration, so the first run, starting at 0,
        // adds nothing to y and the second adds 0x200 << 8.
        self->fine_y() += old_speed << 8;
        move_sideways();
        // The cap comes after the move and so affects the next run. From the start values, nine
        // runs reach only 0x1200.
        if (new_speed > timed_fall_cap) {
            BLOCK(0x801192B0, 2);
            self->vertical_speed() = timed_fall_cap;
        }
        JOIN(0x801192B8, 2);
        CALL(resident_8006CBA8(self->position()), 0x801192C0, 2);
        return done();
    }
}

Answer fall_until_stopped() {
    constexpr Int stopped{v0};

    SECTION(0x801192D0) {
        CALL(resident_8004766C(self), 0x801192D0, 8);
        CALL(resident_80049250(self, 0, s16(self->half_86() - self->half_84())), 0x801192F0, 2);
        // The test precedes the move, so a stopping run leaves the position as the previous run
        // left it.
        if (stopped) {
            BLOCK(0x801192F8, 5);
            self->timer() = wait_timer;
            ++self->state();
            return done();
        }
        BLOCK(0x8011930C, 25);
        self->fine_y() += self->vertical_speed() << 8;
        // No cap applies in this stage.
        self->vertical_speed() += self->acceleration();
        move_sideways();
        CALL(resident_8006CBA8(self->position()), 0x80119370, 2);
        return done();
    }
}

Answer drop_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x80119170, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state < state_count) {
            BLOCK(0x80119194, 7);
            JUMP(state_table[state])
            CASE(0x801191B0, 19) {
                self->x() = start_x;
                self->y() = start_y;
                self->z() = start_z;
                self->sideways_speed() = start_sideways_speed;
                self->acceleration() = start_acceleration;
                self->vertical_speed() = 0;
                self->timer() = timed_fall_timer;
                ++self->state();
                CALL(resident_8004B354(self, 0), 0x801191FC, 2);
            }
            CASE(0x80119204, 8) RUN(0x80119224, 0x801192C0, timed_fall());
            CASE(0x801192C8, 2) RUN(0x801192D0, 0x80119370, fall_until_stopped());
            CASE(0x80119378, 7) {
                // Unlike the timed fall, this ends at 0, so 30 lasts exactly thirty runs.
                if (--self->timer() == 0) {
                    BLOCK(0x80119394, 5);
                    self->kind_active_byte() = ActorFlag::bit_0x01;
                    ++self->state();
                    CALL(resident_8006E1E4(), 0x801193A8, 2);
                    // Clears the gate byte that the partner sequence sets to `object_gate_2`.
                    object_gate_byte = 0;
                }
            }
            ALSO(0x801193B0);
            END_JUMP_WITH_WORD
        }
        // States of 5 or more join here too, skipping the table.
        JOIN(0x801193B0, 2);
        CALL(resident_8007778C(self), 0x801193B8, 3);
        CALL(resident_8004B374(self, 0), 0x801193C4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80119170, drop_actor());
