// The phase in which the multi-phase object hops toward the main actor or away from it, three times at most.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Hops in a cycle of launch, rise and descent, with sub_state choosing the step and hop_counter
// counting landings. Set-up aims once and goes on into the launch in the same call; the launch
// derives the speeds and the acceleration from one frame count, and the rise and descent integrate
// them. A landing goes back to the launch until the third hop, or until the step's probe answers
// nonzero, and then hands over to the recovery wait.
enum Step : u8 { set_up_step, launching, rising, descending };

constexpr int entry_3 = 3, most_hops = 3;
/// The frame count of a launch: this less 3 × level + 1 (at most 19) and less the game-wide word.
constexpr int hop_frames = 32, level_frames_cap = 19;
constexpr int y_speed_dividend = 0x34800, speed_dividend = 0x15400, descent_speed_cap = 0x7FFF;

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};

Answer repeated_hop_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, n{a1}, d{a1}, y_or_dividend{a0}, y_speed{a2}, horizontal_speed{a3}, dividend{v1}, speed{v1};

    STORES(0x80123CEC, 0x80123CF4, 0x80123D44, 0x80123DB0, 0x80123DCC, 0x80123DD0, 0x80123DF8, 0x80123E4C, 0x80123EBC,
           0x80123EC4, 0x80123EC8, 0x80123F08, 0x80123F20, 0x80123F28, 0x80123F50, 0x80123F58, 0x80123F68, 0x80123F84,
           0x80123F90, 0x80123F98, 0x80123FD0, 0x80124018, 0x8012402C, 0x80124030, 0x80124038, 0x80124060, 0x80124088,
           0x80124090, 0x80124098);
    ROUTINE(0x80123CE8, 8) {
        frame.open();
        self = a0;
        if ((step = self->sub_state()) != launching) {
            RUN(0x80123D08, 0x80123D30, section::pass_short_tree_of_four(step));
            SELECT(step)
            WHEN(set_up_step) {
                BLOCK(0x80123D38, 4);
                // Stored before the shared launch code, which increments sub_state: from launching
                // that gives rising, from set_up_step it would give launching again.
                self->sub_state() = launching;
                RUN(0x80123D48, 0x80123DB4, aim_and_turn(self, entry_3));
                JOIN(0x80123DD0, 1);
                self->hop_counter() = 0;
                goto launch;
            }
            WHEN(rising) {
                BLOCK(0x80123EF4, 3);
                CALL(step_and_probe(self, 1), 0x80123F00, 16);
                self->probe_answer() = answer;
                y_speed = self->y_speed();
                y_or_dividend = self->fine_y();
                self->y_speed() = speed = y_speed + self->y_acceleration();
                self->fine_y() = y_or_dividend + y_speed * 256;
                // The rise ends once the new speed exceeds the acceleration, a little after it
                // turns positive. From -6936 with 223 a frame, 32 frames give 200, which is not
                // enough, and the 33rd gives 423. The doubled acceleration, 446, then makes the
                // descent steeper than the rise.
                if (self->y_acceleration() < s16(speed)) {
                    BLOCK(0x80123F40, 7);
                    ++self->sub_state();
                    self->y_acceleration() = 2 * self->y_acceleration();
                }
            }
            WHEN(descending) {
                BLOCK(0x80123F5C, 2);
                CALL(step_and_probe(self, 1), 0x80123F64, 12);
                self->probe_answer() = answer;
                y_speed = self->y_speed();
                y_or_dividend = self->fine_y();
                self->y_speed() = speed = y_speed + self->y_acceleration();
                self->fine_y() = y_or_dividend + y_speed * 256;
                // A sum of 0 or less as s16 is held at 0x7FFF instead.
                if (s16(speed) <= 0) {
                    BLOCK(0x80123F94, 2);
                    // The descent starts with a positive speed and adds a positive acceleration,
                    // so a sum of 0 or less means that it passed 32767: 32700 + 446 reads as
                    // -32390. Without the hold the object would shoot upward.
                    self->y_speed() = descent_speed_cap;
                }
                JOIN(0x80123F9C, 2);
                RUN(0x80123FA4, 0x8012403C, contact_test(self));
                BLOCK(0x80124044, 4);
                if (!self->contact()) goto epilogue;
                BLOCK(0x80124054, 9);
                // Counts the landing just made, so counts 1 and 2 may hop again and 3 may not. The
                // probe answer tested next comes from this same frame's step.
                if (s16(++self->hop_counter()) < most_hops) {
                    BLOCK(0x80124078, 4);
                    if (self->probe_answer() == 0) {
                        BLOCK(0x80124094, 2);
                        // Back to launching, not to set_up_step, which would clear hop_counter and
                        // aim anew. The new launch starts in the next call.
                        self->sub_state() = launching;
                        goto to_contact_ending;
                    }
                }
                BLOCK(0x80124088, 3);
                self->state() = recovery_wait;
                self->sub_state() = 0;
            to_contact_ending:
                BLOCK(0x8012409C, 6);
                // Both outcomes of a landing make these calls. The helper resumes at its first
                // address + 0x20, 0x801240D4, which is the epilogue.
                RUN(0x801240B4, 0x801240C8, contact_ending(self));
            }
            goto epilogue;
        }
    launch:
        BLOCK(0x80123DD4, 10);
        n = 3 * self->level() + 1;
        ++self->sub_state();
        // Level 6 gives 19 and is the last to shorten the hop; level 7 would give 22 and is held
        // at 19.
        if (n >= level_frames_cap + 1) {
            BLOCK(0x80123DFC, 1);
            n = level_frames_cap;
        }
        JOIN(0x80123E00, 10);
        // n and d are both register a1, so n is used up here. At level 0 with frame_shortening 0,
        // d = 32 - 0 - 1 = 31, and the divisions give y speed 6936, speed 2807 and y acceleration
        // 6936 / 31 = 223. At level 6 or above d is 13 less frame_shortening, and d has to stay
        // above 0.
        d = hop_frames - frame_shortening - n;
        y_or_dividend = y_speed_dividend;
        RUN(0x80123E28, 0x80123E40, checked_divide(y_or_dividend, d));
        JOIN(0x80123E44, 8);
        y_speed = quotient();
        self->frame_count() = d;
        dividend = speed_dividend;
        a1 = self->frame_count();
        RUN(0x80123E64, 0x80123E7C, checked_divide(dividend, a1));
        JOIN(0x80123E80, 6);
        horizontal_speed = quotient();
        RUN(0x80123E98, 0x80123EB0, checked_divide(y_speed, d));
        JOIN(0x80123EB4, 11);
        // Negative y speed is upward; the acceleration is stored positive and so works against it.
        self->y_speed() = -y_speed;
        self->speed() = horizontal_speed;
        self->y_acceleration() = quotient();
        if (in_main_actors_zone(self)) {
            BLOCK(0x80123EE0, 3);
            CALL(resident_80074590(launch_call, 0, value_minus_20), 0x80123EEC, 2);
        }

    epilogue:
        BLOCK(0x801240D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80123CE8, stage_z::phase_object::repeated_hop_body());
