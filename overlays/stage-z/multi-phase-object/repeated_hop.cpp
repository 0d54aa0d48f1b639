// The phase in which the multi-phase object hops at the main actor or away from it, three times at most.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

enum Step : u8 { setting_off, hop_set_up, rising, falling };

struct Hopper : PhaseObject {};

constexpr int hop_motion_entry = 3, most_hops = 3;
/// A hop rises for about this many frames, less 3 × level + 1 (at most 19) and less the game-wide word.
constexpr int hop_frames = 32, level_frames_cap = 19;
constexpr int hop_height = 0x34800, hop_distance = 0x15400, fall_cap = 0x7FFF;

constexpr Ref<Hopper> self{s0};
constexpr Int answer{v0};

Call call_80049250() { return resident_80049250(self, 0, ground_test_height(self)); }

Answer repeated_hop_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, frames{a1}, height{a0}, rise{a2}, across{a3}, distance{v1}, speed{v1};

    STORES(0x80123CEC, 0x80123CF4, 0x80123D44, 0x80123DB0, 0x80123DCC, 0x80123DD0, 0x80123DF8, 0x80123E4C, 0x80123EBC,
           0x80123EC4, 0x80123EC8, 0x80123F08, 0x80123F20, 0x80123F28, 0x80123F50, 0x80123F58, 0x80123F68, 0x80123F84,
           0x80123F90, 0x80123F98, 0x80123FD0, 0x80124018, 0x8012402C, 0x80124030, 0x80124038, 0x80124060, 0x80124088,
           0x80124090, 0x80124098);
    ROUTINE(0x80123CE8, 8) {
        frame.open();
        self = a0;
        if ((step = self->sub_state()) != hop_set_up) {
            RUN(0x80123D08, 0x80123D30, section::pass_short_tree_of_four(step));
            SELECT(step)
            WHEN(setting_off) {
                BLOCK(0x80123D38, 4);
                self->sub_state() = hop_set_up;
                RUN(0x80123D48, 0x80123DB4, aim_and_turn(self, hop_motion_entry));
                JOIN(0x80123DD0, 1);
                self->hops() = 0;
                goto launch;
            }
            WHEN(rising) {
                BLOCK(0x80123EF4, 3);
                CALL(step_and_probe(self, 1), 0x80123F00, 16);
                self->probe_answer() = answer;
                rise = self->vertical_speed();
                height = self->fine_y();
                self->vertical_speed() = speed = rise + self->y_acceleration();
                self->fine_y() = height + rise * 256;
                if (self->y_acceleration() < s16(speed)) {
                    BLOCK(0x80123F40, 7);
                    ++self->sub_state();
                    self->y_acceleration() = 2 * self->y_acceleration();
                }
            }
            WHEN(falling) {
                BLOCK(0x80123F5C, 2);
                CALL(step_and_probe(self, 1), 0x80123F64, 12);
                self->probe_answer() = answer;
                rise = self->vertical_speed();
                height = self->fine_y();
                self->vertical_speed() = speed = rise + self->y_acceleration();
                self->fine_y() = height + rise * 256;
                // Where the sum would wrap, the fall goes on at its cap.
                if (s16(speed) <= 0) {
                    BLOCK(0x80123F94, 2);
                    self->vertical_speed() = fall_cap;
                }
                JOIN(0x80123F9C, 2);
                CALL(resident_8004766C(self), 0x80123FA4, 8);
                CALL(call_80049250(), 0x80123FC4, 7);
                if ((self->contact() |= answer) != 0) {
                    BLOCK(0x80123FE0, 2);
                    CALL(resident_80049674(self), 0x80123FE8, 5);
                    if (angle_and_reversal(self)) {
                        BLOCK(0x80123FFC, 5);
                        turn_found_heading_about();
                    } else {
                        BLOCK(0x80124010, 1);
                    }
                    JOIN(0x80124014, 10);
                    face_found_heading(self);
                } else {
                    BLOCK(0x8012403C, 2);
                    CALL(resident_80049760(self), 0x80124044);
                }
                BLOCK(0x80124044, 4);
                if (!self->contact()) goto epilogue;
                BLOCK(0x80124054, 9);
                if (s16(++self->hops()) < most_hops) {
                    BLOCK(0x80124078, 4);
                    if (self->probe_answer() == 0) {
                        BLOCK(0x80124094, 2);
                        self->sub_state() = hop_set_up;
                        goto landed;
                    }
                }
                BLOCK(0x80124088, 3);
                self->state() = recovery_wait;
                self->sub_state() = 0;
            landed:
                BLOCK(0x8012409C, 6);
                RUN(0x801240B4, 0x801240C8, contact_ending(self));
            }
            goto epilogue;
        }
    launch:
        BLOCK(0x80123DD4, 10);
        frames = 3 * self->level() + 1;
        ++self->sub_state();
        if (frames >= level_frames_cap + 1) {
            BLOCK(0x80123DFC, 1);
            frames = level_frames_cap;
        }
        JOIN(0x80123E00, 10);
        frames = hop_frames - frame_shortening - frames;
        height = hop_height;
        RUN(0x80123E28, 0x80123E40, checked_divide(height, frames));
        JOIN(0x80123E44, 8);
        rise = quotient();
        self->arc_frames() = frames;
        distance = hop_distance;
        a1 = self->arc_frames();
        RUN(0x80123E64, 0x80123E7C, checked_divide(distance, a1));
        JOIN(0x80123E80, 6);
        across = quotient();
        RUN(0x80123E98, 0x80123EB0, checked_divide(rise, frames));
        JOIN(0x80123EB4, 11);
        self->vertical_speed() = -rise;
        self->speed() = across;
        self->y_acceleration() = quotient();
        if (in_main_actors_zone(self)) {
            BLOCK(0x80123EE0, 3);
            CALL(resident_80074590(launch_call, 0, phase_call_third), 0x80123EEC, 2);
        }

    epilogue:
        BLOCK(0x801240D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80123CE8, stage_z::phase_object::repeated_hop_body());
