// The phase in which the multi-phase object runs toward the main actor or away from it, slowing down, and bounces
// when the movement step answers nonzero or drops when the contact test finds no contact.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Plays out a run that stops by itself, bounces or drops, one step a call, with the current step
// kept in the record's sub_state. The set-up divides a fixed dividend twice to get a speed and a
// matching slow-down, and the running step spends that speed and picks the way out. Bouncing and
// dropping advance the vertical motion alike, and bouncing jumps into the dropping step's tail to
// land. All three ways out lead to the finishing step, which hands over to recovery_wait.
enum Step : u8 { set_up_step, running, bouncing, dropping, finishing, step_count };

constexpr Table<Address> step_cases{0x80109BAC};
constexpr int entry_2 = 2, entry_3 = 3;
/// The starting speed's dividend, over a frame count that the level and the game-wide word shorten.
constexpr int starting_speed_dividend = 0x50000, run_frames = 34, level_frames_cap = 19;
// 384: the drop's y acceleration, and the bounce's from its first frame with a positive y speed.
constexpr int bounce_speed = 1024, bounce_y_speed = -4352, bounce_acceleration = 96, acceleration_384 = 384;
constexpr int drop_speed = 512, drop_y_speed = -2048;
constexpr int run_y_step = 8;

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};

Answer run_bounce_and_drop_body() {
    constexpr Frame frame{24, 16, s0, ra};
    // These names are registers, and several share one: n and d are both a1, step and y_speed are
    // both v1, and new_y_speed, speed and acceleration_to_be share v0 with a call's answer.
    // Setting one destroys the others, so the order of statements matters.
    constexpr Int step{v1}, n{a1}, d{a1}, dividend{a0}, start_speed{a2}, acceleration_to_be{v0}, y_speed{v1},
        new_y_speed{v0}, old_y{a0}, speed{v0};

    STORES(0x8012331C, 0x80123324, 0x80123364, 0x801233DC, 0x801233F8, 0x8012348C, 0x80123498, 0x801234F8, 0x80123510,
           0x80123538, 0x80123540, 0x80123548, 0x80123564, 0x80123594, 0x801235DC, 0x801235F0, 0x801235F4, 0x801235FC,
           0x8012362C, 0x80123634, 0x8012363C, 0x80123644, 0x80123684, 0x801236A0, 0x801236AC, 0x801236BC, 0x801236EC,
           0x80123740, 0x8012375C, 0x80123764, 0x80123794, 0x801237E0, 0x801237F4, 0x801237F8, 0x80123800, 0x8012381C,
           0x80123864, 0x80123868, 0x8012386C);
    ROUTINE(0x80123318, 9) {
        frame.open();
        self = a0;
        // A sub_state of 5 or more has no entry in the jump table, so the call leaves the record
        // as it is.
        if ((step = self->sub_state()) >= step_count) goto epilogue;
        BLOCK(0x8012333C, 7);
        JUMP(step_cases[step])
        CASE(0x80123358, 7) {
            ++self->sub_state();
            RUN(0x80123374, 0x801233E0, aim_and_turn(self, entry_2));
            BLOCK(0x801233FC, 6);
            // Level 0 gives n = 1 and level 18 gives 19; higher levels stay at 19.
            if ((n = self->level() + 1) >= level_frames_cap + 1) {
                BLOCK(0x80123414, 1);
                n = level_frames_cap;
            }
            JOIN(0x80123418, 8);
            // At level 0 with no shortening, d = 34 - 0 - 1 = 33, the speed is 327680 / 33 = 9929
            // and its change is -(9929 / 33) = -300. That leaves 29 after 33 frames and falls
            // below zero on the 34th. A d under 11 would give a speed beyond the signed 16 bits in
            // which the running step tests it.
            d = run_frames - frame_shortening - n;
            dividend = starting_speed_dividend;
            RUN(0x80123438, 0x80123450, checked_divide(dividend, d));
            JOIN(0x80123454, 6);
            // The first quotient must be copied out here, because the second division replaces it.
            start_speed = quotient();
            RUN(0x8012346C, 0x80123484, checked_divide(start_speed, d));
            JOIN(0x80123488, 5);
            self->speed() = start_speed;
            self->speed_change() = -quotient();
        }
        CASE(0x8012349C, 6) {
            if ((frame_counter & 7) == 0) {
                BLOCK(0x801234B4, 5);
                RUN(0x801234C8, 0x801234DC, contact_ending(self));
            }
            BLOCK(0x801234E8, 8);
            speed = self->speed();
            if (s16(self->speed() = speed + self->speed_change()) <= 0) {
                BLOCK(0x80123508, 3);
                self->sub_state() = finishing;
                goto epilogue;
            }
            BLOCK(0x80123514, 2);
            CALL(step_and_probe(self, 0), 0x8012351C, 2);
            if (answer) {
                BLOCK(0x80123524, 6);
                self->sub_state() = bouncing;
                CALL(resident_80077C40(self, table_80142108, entry_3), 0x8012353C, 6);
                self->speed() = bounce_speed;
                self->y_speed() = bounce_y_speed;
                acceleration_to_be = bounce_acceleration;
                goto to_launch_call;
            }
            BLOCK(0x80123554, 5);
            // The y step comes before the contact test, so the test works on the shifted position;
            // contact keeps the run going, and its absence starts the drop.
            self->y() += run_y_step;
            RUN(0x80123568, 0x80123600, contact_test(self));
            BLOCK(0x80123608, 4);
            if (self->contact()) goto epilogue;
            BLOCK(0x80123618, 6);
            self->sub_state() = dropping;
            CALL(resident_80077C40(self, table_80142108, entry_3), 0x80123630, 5);
            self->speed() = drop_speed;
            self->y_speed() = drop_y_speed;
            acceleration_to_be = acceleration_384;
        to_launch_call:
            JOIN(0x80123644, 7);
            self->y_acceleration() = acceleration_to_be;
            if (in_main_actors_zone(self)) {
                BLOCK(0x80123660, 3);
                CALL(resident_80074590(launch_call, 0, value_minus_20), 0x8012366C, 2);
            }
        }
        CASE(0x80123674, 3) {
            CALL(step_and_probe(self, 1), 0x80123680, 12);
            // The probe's answer is in v0, which new_y_speed overwrites below, so it has to be
            // stored first.
            self->probe_answer() = answer;
            y_speed = self->y_speed();
            old_y = self->fine_y();
            new_y_speed = y_speed + self->y_acceleration();
            self->y_speed() = new_y_speed;
            // The position moves by the speed from before this frame's acceleration: the first
            // bounce frame adds -4352 * 256 and leaves a speed of -4256.
            self->fine_y() = old_y + y_speed * 256;
            // No landing is looked for until the y speed is positive. From -4352 at 96 a frame it
            // is -32 after 45 frames and 64 after 46.
            if (s16(new_y_speed) <= 0) goto epilogue;
            BLOCK(0x801236B0, 4);
            self->y_acceleration() = acceleration_384;
            CALL(resident_8004766C(self), 0x801236C0, 8);
            CALL(resident_80049250_over_span(self), 0x801236E0, 7);
            if (!(self->contact() |= answer)) goto call_80049760;
            BLOCK(0x801236FC, 2);
            CALL(resident_80049674(self), 0x80123704, 5);
            if (!angle_and_reversal(self)) goto h_as_read;
            BLOCK(0x80123718, 5);
            turn_h_half_about();
            goto store_h;
        }
        CASE(0x8012372C, 3) {
            CALL(step_and_probe(self, 1), 0x80123738, 12);
            self->probe_answer() = answer;
            y_speed = self->y_speed();
            old_y = self->fine_y();
            new_y_speed = y_speed + self->y_acceleration();
            self->fine_y() = old_y + y_speed * 256;
            self->y_speed() = new_y_speed;
            CALL(resident_8004766C(self), 0x80123768, 8);
            CALL(resident_80049250_over_span(self), 0x80123788, 7);
            if ((self->contact() |= answer) != 0) {
                BLOCK(0x801237A4, 2);
                CALL(resident_80049674(self), 0x801237AC, 5);
                if (angle_and_reversal(self)) {
                    BLOCK(0x801237C0, 5);
                    turn_h_half_about();
                    goto store_h;
                }
            h_as_read:
                BLOCK(0x801237D4, 2);
            store_h:
                BLOCK(0x801237DC, 10);
                store_h_and_angles(self);
            } else {
            call_80049760:
                BLOCK(0x80123804, 2);
                CALL(resident_80049760(self), 0x8012380C);
            }
            BLOCK(0x8012380C, 4);
            // Contact is read again here because both the contact and the no-contact path arrive,
            // from bouncing as well as dropping. While it is zero the step repeats on the next
            // call.
            if (!self->contact()) goto epilogue;
            BLOCK(0x8012381C, 7);
            self->sub_state() = finishing;
            RUN(0x80123838, 0x8012384C, contact_ending(self));
            BLOCK(0x80123858, 2);
        }
        CASE(0x80123860, 4) {
            self->state() = recovery_wait;
            self->sub_state() = 0;
            self->speed() = 0;
        }
        END_JUMP_WITH_WORD

    epilogue:
        JOIN(0x80123870, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80123318, stage_z::phase_object::run_bounce_and_drop_body());
