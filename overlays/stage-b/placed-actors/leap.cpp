// Placed actor 1's leap from its first place to its second: wait and launch, flight, spin-down and turn.
#include "overlays/stage-b/placed-actors/placed_actors_1_2.h"

namespace stage_b::placed {
namespace {

// Steps the actor through four phases by step_06, one phase per call. launch holds it until
// second_place_bit is set and then gives it a negative speed and vertical speed. flight and
// spin_down share turn_and_slow, which turns the heading and brings the speed towards 0, and turn
// brings the heading up to second_place_heading. The speed left over at landing decides how long
// spin_down lasts, and sub_state_05 marks the arrival.
enum LeapStep { waiting, in_flight, spinning_down, turning };

// By these constants alone, -8192 + 86 * 96 = 64, so the speed runs out on the 86th slowing call.
// The vertical speed reaches 0 on the eighth flight call and 320 on the ninth; the 28th would give
// 6400 and is cut to 6144.
constexpr int launch_vertical_speed = -2560, launch_speed = -8192, speed_step = 96, vertical_speed_step = 320,
              vertical_speed_limit = 6144;
constexpr int flight_turn = 224, spin_down_turn = 192, turn_rate = 128;
constexpr int value_8 = 8;

constexpr Ref<PlacedActor1Or2> self{s0};

/// Answers whether the speed, which is negative, has run out.
bool turn_and_slow(int spin) {
    // Masked before it is stored, so the heading wraps round instead of growing with each call.
    const s32 heading = (self->heading() + spin) & angle_mask;
    const s16 speed = self->speed() += speed_step;
    self->heading() = heading;
    return speed >= 0;
}

Answer launch() {
    SECTION(0x80130FD4) {
        BLOCK(0x80130FD4, 5);
        // Until the bit is set the step stays at waiting, and the next call tests again.
        if (!(progress_800BF929 & second_place_bit)) return done();
        BLOCK(0x80130FE8, 6);
        record_800E8008->byte_64() = value_8;  // the byte 0x800E806C, +0x1EC of main_actor
        self->kind_active_byte() = ActorFlag::flag_0x02;
        CALL(resident_80041AC0(self), 0x80131000, 6);
        self->vertical_speed() = launch_vertical_speed;
        self->speed() = launch_speed;
        CALL(resident_80041AC0(self), 0x80131018, 4);
        if (self->motion_id() != leap_motion) {
            BLOCK(0x80131028, 3);
            CALL(resident_800416A8(self, -1, 0), 0x80131034, 4);
            CALL(resident_80041718(self, leap_motion, 0), 0x80131044);
        }
        BLOCK(0x80131044, 5);
        ++self->step_06();
        return done();
    }
}

Answer flight() {
    constexpr Int vertical_speed_now{v0};

    SECTION(0x80131058) {
        BLOCK(0x80131058, 2);
        CALL(resident_8006CBA8(self->position()), 0x80131060, 9);
        if (turn_and_slow(flight_turn)) {
            BLOCK(0x80131084, 1);
            // Takes away the overshoot. Later flight calls add 96 to 0 and come back here, so the
            // speed stays at 0 until landing.
            self->speed() = 0;
        }
        JOIN(0x80131088, 3);
        // The movement by resident_80041A1C and resident_80041AC0.
        CALL(resident_80041A1C(self, 1), 0x80131094, 2);
        CALL(resident_80041AC0(self), 0x8013109C, 9);
        if ((self->vertical_speed() += vertical_speed_step) > vertical_speed_limit) {
            BLOCK(0x801310C0, 1);
            self->vertical_speed() = vertical_speed_limit;
        }
        JOIN(0x801310C4, 7);
        vertical_speed_now = self->vertical_speed();  // read once, for the move and the test
        add_speed_to_y(self, vertical_speed_now);
        // No contact is looked for until the vertical speed is positive, so one during the first
        // part of the leap cannot end it.
        if (vertical_speed_now <= 0) return done();
        BLOCK(0x801310E0, 4);
        CALL(resident_80041938(self, 0, 96), 0x801310F0, 4);
        if (!self->contact()) return done();

        BLOCK(0x80131100, 5);
        if (!progress_800BFE56_bit_0x10()) {
            BLOCK(0x80131114, 4);
            choose_landing_call_bit_clear();
        } else {
            BLOCK(0x80131124, 2);
            choose_landing_call_bit_set();
        }
        JOIN(0x8013112C, 2);
        CALL(play_chosen_sound(), 0x80131134, 8);
        raise_flags_0B_bit_6(self);
        // The speed is not cleared on landing; spin_down goes on from what is left, and finishes
        // on its first call if that is 0.
        ++self->step_06();
        return done();
    }
}

/// Spins down until the speed runs out, and leaves the heading below the one that it then turns up to.
Answer spin_down() {
    constexpr Int heading{v1};

    SECTION(0x80131154) {
        BLOCK(0x80131154, 2);
        CALL(resident_8006CBA8(self->position()), 0x8013115C, 9);
        if (turn_and_slow(spin_down_turn)) {
            BLOCK(0x80131180, 5);
            // turn only counts upwards, so the heading must start below its target. Subtracting a
            // full turn keeps the direction and meets that condition.
            if ((heading = self->heading()) >= second_place_heading) {
                BLOCK(0x80131194, 1);
                self->heading() = heading - full_turn;  // as it was read for the test
            }
            JOIN(0x80131198, 4);
            self->speed() = 0;
            ++self->step_06();
        }
        // Runs on the final call as well, then with the speed already set to 0.
        JOIN(0x801311A8, 3);
        CALL(resident_80041A1C(self, 1), 0x801311B4, 2);
        CALL(resident_80041AC0(self), 0x801311BC, 2);
        return done();
    }
}

Answer turn() {
    SECTION(0x801311C4) {
        BLOCK(0x801311C4, 9);
        // Each call adds 128 and returns while the sum is still below the target.
        if ((self->heading() += turn_rate) < second_place_heading) return done();
        BLOCK(0x801311E8, 4);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        if (self->motion_id() != motion_226) {
            BLOCK(0x801311F8, 4);
            CALL(resident_800416A8(self, -1, 0), 0x80131208, 4);
            CALL(resident_80041718(self, motion_226, 0), 0x80131218);
        }
        BLOCK(0x80131218, 2);
        CALL(resident_8006E1E4(), 0x80131220, 2);
        CALL(resident_80042310(), 0x80131228, 3);
        // The last step of 128 can pass the target by up to 127; the exact value is stored here.
        self->heading() = second_place_heading;
        self->sub_state_05() = at_second_place;
        return done();
    }
}

// The step is read once at the start, so a phase that raises step_06 hands over to the next phase
// on the following call.
Answer leap() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int step{v1};

    ROUTINE(0x80130F7C, 9) {
        frame.open();
        self = a0;
        step = self->step_06();
        s1 = 1;
        RUN(0x80130FA0, 0x80130FCC, section::choose_tree<section::tree_of_four>(step, in_flight));
        SELECT(verdict())
        WHEN(waiting) RUN(0x80130FD4, 0x80131044, launch());
        WHEN(in_flight) RUN(0x80131058, 0x80131134, flight());
        WHEN(spinning_down) RUN(0x80131154, 0x801311BC, spin_down());
        WHEN(turning) RUN(0x801311C4, 0x80131228, turn());
        JOIN(0x80131234, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80130F7C, placed::leap());
