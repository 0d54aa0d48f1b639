// A drifting object in the reaction state flies off until resident_800495DC answers that the flight ends.
#include "overlays/stage-a/drifters/drifting_object.h"

namespace {

using namespace drifting_objects;

// Drives an object whose reaction is not the hold: launch() fixes the direction and speeds without
// moving it, and fly() then carries it along an arc, pass by pass, until test_flight_end() answers
// true. The phase shares its byte with the hold's one-time call mark, so it must be 0 when the
// flight begins or the launch is skipped. The end only sets the main state to release, and the
// driver frees the object on a later pass.
enum Phase { launching, flying };

// The object first rises. With 48 added after each pass, the vertical speed is -32 after 10 passes
// and 16 after 11, when the fall begins; it reaches the limit after 96.
constexpr int flight_speed = 4096, launch_vertical_speed = -512, vertical_speed_step = 48, vertical_speed_limit = 4096,
              spin_step = 384;
constexpr int countdown_start = 20;  // passes before resident_800495DC is first asked
constexpr int stop_answer = -1, flags_mask = 0x0F00, flags_0x0700 = 0x0700;

constexpr Ref<DriftingObject> self{s1};

Answer launch() {
    constexpr Var<s16> launch_angle{s0};
    constexpr Int turn_answer{v0}, cosine{v0}, sine{v0};

    SECTION(0x8012F624) {
        BLOCK(0x8012F624, 4);
        CALL(call_80051B04(self), 0x8012F634, 4);
        if (!self->byte_BE()) {
            BLOCK(0x8012F644, 3);
            launch_angle = self->slope_direction_copy();
        } else {
            BLOCK(0x8012F650, 4);
            launch_angle = self->slope_direction_copy() + half_turn;
        }
        JOIN(0x8012F660, 6);
        CALL(resident_turn_direction(from_byte_angle(self->angle_in_16ths()), launch_angle, 0), 0x8012F678, 2);
        if (turn_answer) {
            BLOCK(0x8012F680, 2);
            CALL(resident_cos(launch_angle), 0x8012F688, 5);
            // The two branches give opposite directions. A nonzero answer negates the cosine and
            // keeps the sine, the other does the reverse, so a cosine of 4096 becomes -256 or 256.
            self->direction_x() = -cosine >> 4;
            CALL(resident_sin(launch_angle), 0x8012F69C, 2);
        } else {
            BLOCK(0x8012F6A4, 2);
            CALL(resident_cos(launch_angle), 0x8012F6AC, 4);
            self->direction_x() = cosine >> 4;
            CALL(resident_sin(launch_angle), 0x8012F6BC, 2);
            sine = -sine;
        }
        JOIN(0x8012F6C4, 13);
        self->direction_z() = sine >> 4;
        self->vertical_speed() = launch_vertical_speed;
        self->speed() = flight_speed;
        self->countdown() = countdown_start;
        self->kind_active_byte() = kind_value_2;
        ++self->flight_phase();
        return done();
    }
}

/// Answers whether the flight ends. The two calls at its end follow, unless the stop answer is -1 and the surface
/// flags at 0x1F8001A6 AND 0x0F00 are 0x0700.
Answer test_flight_end() {
    constexpr Var<s16> answer{v0};

    SECTION(0x8012F778) {
        BLOCK(0x8012F778, 4);
        CALL(resident_800495DC(self, 90, 90), 0x8012F788, 4);
        if (answer == 0) return done(false);
        // Only bits 8 to 11 of the flags count: 0x1734 matches, since the mask leaves 0x0700,
        // while 0x0F34 does not.
        IF (AT(0x8012F798, 2, answer == stop_answer),
            AND(0x8012F7A0, 5, (chosen_surface_flags & flags_mask) == flags_0x0700))
            return done(true);
        BLOCK(0x8012F7B4, 4);
        // A closed run gate leaves out the two calls, but the flight ends all the same.
        if (self->run_gate()) {
            BLOCK(0x8012F7C4, 3);
            CALL(resident_80074590(27, 0, 0), 0x8012F7D0, 2);
            CALL(resident_800315D4(self->position()), 0x8012F7D8, 1);
        }
        return done(true);
    }
}

/// The three steps are formed before the spin and before any is added.
Answer fly() {
    constexpr Int countdown{v0};
    constexpr Int step_x{a1}, step_z{a2};  // still there at resident_8004766C

    SECTION(0x8012F6F8) {
        BLOCK(0x8012F6F8, 26);
        {
            const s32 along_x = self->direction_x();
            step_x = mul(along_x, self->speed());
            const s32 along_z = self->direction_z();
            step_z = mul(along_z, self->speed());
            const s32 along_y = self->vertical_speed();
            const s32 step_y = mul(along_y, self->speed());
            self->spin_angle() += spin_step;
            self->fine_x() += step_x;
            self->fine_z() += step_z;
            self->fine_y() += step_y;
        }
        CALL(resident_8004766C(self), 0x8012F760, 4);
        // Starting from 20, the countdown is 0 after the 20th flying pass, so the 21st is the
        // first to test for the end. It is not refilled, so every later pass tests too.
        if ((countdown = self->countdown())) {
            BLOCK(0x8012F770, 2);
            self->countdown() = countdown - 1;
        } else {
            RUN(0x8012F778, 0x8012F7D8, test_flight_end());
            if (passed()) {
                JOIN(0x8012F7DC, 2);
                self->main_state() = Life::release;
                return done();
            }
        }
        BLOCK(0x8012F7E4, 9);
        if ((self->vertical_speed() += vertical_speed_step) > vertical_speed_limit) {
            BLOCK(0x8012F808, 1);
            self->vertical_speed() = vertical_speed_limit;
        }
        return done();
    }
}

Answer fly_off() {
    // The driver keeps its object in s0, and launch() uses s0 for the angle, so the frame must
    // save and restore it for the driver's work after the call.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int phase{v1};

    ROUTINE(0x8012F5F0, 9) {
        frame.open();
        self = a0;
        phase = self->flight_phase();
        PASS(0x8012F614, 2, phase != launching);
        PASS(0x8012F61C, 2, phase > flying);
        SELECT(phase)
        WHEN(launching) RUN(0x8012F624, 0x8012F6C4, launch());
        WHEN(flying) RUN(0x8012F6F8, 0x8012F808, fly());
        JOIN(0x8012F80C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012F5F0, fly_off());
