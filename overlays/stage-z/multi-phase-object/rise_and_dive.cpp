// The phase in which the multi-phase object rises, moving in y only, then dives at the main actor or away from it until
// the contact test finds contact.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Lifts the object with a decelerating y speed, then dives until the contact test sets contact
// bits, with sub_state choosing the step. Set-up aims the object and derives the speeds and
// accelerations from one frame count. The rise changes y alone and, at its top, triples the y
// acceleration and resets the dive's cycle and speed mode. The dive builds up horizontal speed
// through step_and_probe while its y speed grows, shrinks and is then held; contact hands over to
// the recovery wait.
enum Step : u8 { set_up_step, rising, diving };

/// The dive's y speed mode +0xBF: the speed grows by +0x50, shrinks by 256, or is held.
enum DiveSpeedMode : u8 { growing, shrinking, holding_speed };

constexpr int entry_3 = 3, entry_5 = 5;
/// The frame count: this less 3 × level + 1 (at most 19) and less the game-wide word.
constexpr int rise_frames = 32, level_frames_cap = 19;
constexpr int y_speed_dividend = 0x44400, acceleration_dividend = 12800, speed_limit_factor = 16;
constexpr int grow_limit = 6145, shrink_floor = 4096, shrink_step = 256;

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};

Answer rise_and_dive() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    // step and one are in s1 and s2, which the frame saves, because the dive still needs both
    // after its calls. Several of the other names share a register, so assigning one ends the use
    // of another.
    constexpr Int step{s1}, one{s2}, n{a1}, d{a1}, y_or_dividend{a0}, y_speed{a2}, horizontal_acceleration{a3},
        dividend_or_sum{v1}, limit{v1};
    constexpr Int dive_cycle{v0}, new_speed{a0}, speed_mode{v1}, new_y_speed{a1};

    STORES(0x80123884, 0x8012388C, 0x80123890, 0x80123894, 0x801238DC, 0x80123948, 0x80123964, 0x801239D0, 0x80123A3C,
           0x80123A40, 0x80123A4C, 0x80123A50, 0x80123A54, 0x80123A9C, 0x80123AA8, 0x80123AC8, 0x80123AD8, 0x80123ADC,
           0x80123AE4, 0x80123B18, 0x80123B2C, 0x80123B4C, 0x80123B5C, 0x80123B74, 0x80123B88, 0x80123BA4, 0x80123BBC,
           0x80123BD4, 0x80123C0C, 0x80123C54, 0x80123C68, 0x80123C6C, 0x80123C74, 0x80123C94, 0x80123C9C);
    ROUTINE(0x80123880, 10) {
        frame.open();
        self = a0, step = self->sub_state(), one = 1;
        if (step != rising) {
            RUN(0x801238A8, 0x801238C8, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(set_up_step) {
                BLOCK(0x801238D0, 4);
                self->sub_state() = rising;
                RUN(0x801238E0, 0x8012394C, aim_and_turn(self, entry_3));
                BLOCK(0x80123968, 8);
                if ((n = 3 * self->level() + 1) >= level_frames_cap + 1) {
                    BLOCK(0x80123988, 1);
                    n = level_frames_cap;
                }
                JOIN(0x8012398C, 9);
                // At level 0 with frame_shortening 0, d = 32 - 0 - 1 = 31, which gives y speed
                // 9017, horizontal acceleration 412 and y acceleration 290. From level 6 on n is
                // 19, so d is 13 less frame_shortening; it has to stay above 0 for the divisions.
                d = rise_frames - frame_shortening - n;
                y_or_dividend = y_speed_dividend;
                RUN(0x801239B0, 0x801239C8, checked_divide(y_or_dividend, d));
                JOIN(0x801239CC, 7);
                y_speed = quotient();
                self->frame_count() = d;
                dividend_or_sum = acceleration_dividend;
                a1 = self->frame_count();
                RUN(0x801239E8, 0x80123A00, checked_divide(dividend_or_sum, a1));
                JOIN(0x80123A04, 6);
                horizontal_acceleration = quotient();
                RUN(0x80123A1C, 0x80123A34, checked_divide(y_speed, d));
                JOIN(0x80123A38, 13);
                self->speed() = horizontal_acceleration;
                self->horizontal_acceleration() = horizontal_acceleration;
                self->y_speed() = -y_speed;
                // Horizontal speed starts from 0 and builds up only in the dive, which adds +0x4E
                // each frame.
                self->speed() = 0;
                self->y_acceleration() = quotient();
                if (in_main_actors_zone(self)) {
                    BLOCK(0x80123A6C, 3);
                    CALL(resident_80074590(launch_call, 0, value_minus_20), 0x80123A78, 2);
                }
            }
            WHEN(diving) {
                BLOCK(0x80123AE8, 5);
                // Runs on every fourth value of the game's frame counter, not on a count of the
                // dive's own, so the first change can come one to four frames in. The rise's end
                // has already used entry 5; from there the cycle gives 6, 7, 8 and 5 again.
                if ((frame_counter & 3) == 0) {
                    BLOCK(0x80123AFC, 8);
                    dive_cycle = (self->dive_cycle() + 1) & 3;
                    self->dive_cycle() = dive_cycle;
                    CALL(resident_80077C40(self, table_80142108, entry_5 + dive_cycle), 0x80123B1C);
                }
                BLOCK(0x80123B1C, 12);
                new_speed = self->speed();
                limit = self->horizontal_acceleration();
                new_speed = new_speed + limit;
                self->speed() = new_speed;
                // limit is reused: first the acceleration, now 16 times it. With 412 the cap is
                // 6592, which the speed reaches in its 16th dive frame and keeps.
                limit = speed_limit_factor * limit;
                if (limit < s16(new_speed)) {
                    BLOCK(0x80123B4C, 1);
                    self->speed() = limit;
                }
                JOIN(0x80123B50, 2);
                CALL(step_and_probe(self, 1), 0x80123B58, 8);
                self->probe_answer() = answer;
                y_speed = self->y_speed();
                y_or_dividend = self->fine_y();
                speed_mode = self->dive_speed_mode();
                // Moves y by the speed from before this frame's change; the modes below affect the
                // next frame.
                self->fine_y() = y_or_dividend + y_speed * 256;
                if (speed_mode == growing) {
                    BLOCK(0x80123B78, 10);
                    new_y_speed = self->y_speed();
                    new_y_speed = new_y_speed + self->y_acceleration();
                    self->y_speed() = new_y_speed;
                    // At level 0 the dive starts at 263 and grows by 870 a frame: 5483 after six
                    // frames stays below the limit, 6353 after seven ends the growth.
                    if (s16(new_y_speed) >= grow_limit) {
                        BLOCK(0x80123BA0, 2);
                        // 1 is the value of shrinking. speed_mode was read earlier, so the
                        // shrinking starts in the next frame.
                        self->dive_speed_mode() = one;
                    }
                } else {
                    BLOCK(0x80123BA8, 2);
                    if (speed_mode == shrinking) {
                        BLOCK(0x80123BB0, 9);
                        // The subtraction is stored first and then tested, so the held speed ends
                        // just below the floor: from 6353, eight steps give 4305 and the ninth
                        // 4049, which is kept until contact.
                        if (s16(self->y_speed() -= shrink_step) < shrink_floor) {
                            // The dive's own sub-state, which is holding_speed's value.
                            JOIN(0x80123BD4, 1);
                            self->dive_speed_mode() = step;
                        }
                    }
                }
                JOIN(0x80123BD8, 2);
                RUN(0x80123BE0, 0x80123C78, contact_test(self));
                BLOCK(0x80123C80, 4);
                // Contact is tested only while diving, so the rise cannot end the phase. Clearing
                // sub_state makes the next state begin at step 0, and this phase at its set-up
                // when it is chosen again.
                if (self->contact()) {
                    BLOCK(0x80123C90, 8);
                    self->state() = recovery_wait;
                    self->sub_state() = 0;
                    RUN(0x80123CB0, 0x80123CC4, contact_ending(self));
                }
            }
            // The rising step's code follows directly, so without this jump a set-up or dive frame
            // would also run a rising frame.
            goto epilogue;
        }
        BLOCK(0x80123A80, 11);
        y_speed = self->y_speed();
        y_or_dividend = self->fine_y();
        dividend_or_sum = y_speed + self->y_acceleration();
        self->y_speed() = dividend_or_sum;
        self->fine_y() = y_or_dividend + y_speed * 256;
        // The rise lasts while the new speed is negative. From -9017 with 290 a frame, 31 frames
        // give -27 and the 32nd gives 263, which starts the dive already moving down.
        if (s16(dividend_or_sum) < 0) goto epilogue;
        BLOCK(0x80123AAC, 12);
        ++self->sub_state();
        // The dive gains y speed three times as fast as the rise lost it: 290 becomes 870.
        self->y_acceleration() = 3 * self->y_acceleration();
        CALL(resident_80077C40(self, table_80142108, entry_5), 0x80123ADC, 3);
        self->dive_cycle() = 0;
        self->dive_speed_mode() = growing;

    epilogue:
        BLOCK(0x80123CD0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80123880, stage_z::phase_object::rise_and_dive());
