// The post object carried by the main actor: held while a short sequence hands its parts over, then launched toward a
// fixed point; it bounces on the floor, and once its x falls below 11934 it spawns a follow-up object and ends.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-z/post-object/post.h"

namespace stage_z::post_object {
namespace {

// Runs a carried object through four steps, chosen in be_carried_body by the carry step. The first
// three end in hold, which shifts the object by the main actor's heading; the third first runs
// play_sequence, where the shared sequence byte picks a handler. The launch handler stores a
// direction and speeds and switches to flight, whose step applies them, bounces the object and at
// last spawns its successor. The carry step is read once per call, so a handler's change picks the
// branch on the next call.
enum Carry : u8 { start, held, scripted_sequence, flight };
/// Values of the sequence byte: this routine stores 1 (end of step 1), 3, 5, 6 and 8 (arrival); 2, 4 and 7 come from
/// elsewhere. 2 to 7 select the handlers of sub-states 2 to 7.
enum Sequence : u8 {
    end_of_step_1 = 1,
    sub_state_2 = 2,
    sub_state_3 = 3,
    sub_state_4 = 4,
    part_hand_over = 5,
    sub_state_6 = 6,
    launch = 7,
    arrival = 8
};
constexpr u8 first_sequence_case = sub_state_2, sequence_case_count = 6;
constexpr Table<u32> sequence_cases{0x80109A9C};

constexpr int start_heading = 2690, start_a1 = 115, start_a2 = 4;
constexpr int held_y_step = 32;  // taken from y on every held frame
enum Resident80041718A1 { sub_state_2_a1 = 2, sub_state_4_a1 = 3 };
constexpr int call_22 = 22, call_22_a1 = -8, call_800312D4_a0 = 1558, call_800312D4_a2 = -10;
constexpr int part_a1 = 29, part_frames = 16, first_part_index = 4;

constexpr int fixed_point_x = 11933, fixed_point_z = 18685, flight_speed_factor = 5120, launch_vertical_speed = -6144;
// Vertical speeds count 1/256 of a unit per call, and y grows downward: the launch value -6144 is
// 24 units up, 896 adds 3.5 units of downward speed per call, and the cap of 6144 holds the fall
// to 24.
constexpr int flight_acceleration = 896, vertical_speed_cap = 6144, floor_height = -12174,
              bounce_vertical_speed = -14336, bounce_spread = 0x1FFF;
constexpr int launch_a0 = 138, launch_a2 = -20, follow_up_a1_base = 52;

constexpr Ref<PostObject> self{s1};

/// The held move: resident_8004BD64 with two of the main actor's records, then, with c and s the cosine and the sine of
/// the main actor's heading, x += c >> 5, z += (0 - s) >> 5 and y -= 32.
Answer hold() {
    constexpr Ref<MainActor> main{s0};

    SECTION(0x8011F644) {
        JOIN(0x8011F644, 1);
        main = main_actor;
        JOIN(0x8011F648, 7);
        CALL(resident_8004BD64(self, 0, main->record_DC(), main->record_D0(), 0), 0x8011F664, 3);
        CALL(resident_cos(main->heading()), 0x8011F670, 7);
        // A cosine of 4096 shifted by 5 is 128, so the shift is at most 128 units, added to the
        // position that resident_8004BD64 left.
        self->x() = self->x() + (s32(v0) >> 5);
        CALL(resident_sin(main->heading()), 0x8011F68C, 9);
        self->z() = self->z() + ((0 - s32(v0)) >> 5);
        self->y() = self->y() - held_y_step;
        return done();
    }
}

Answer launch_toward_fixed_point() {
    SECTION(0x8011F5EC) {
        {
            const s16 dz = s16(fixed_point_z - u16(self->z())), dx = s16(fixed_point_x - u16(self->x()));
            // z is negated here and the sine is negated again below, so the direction still points
            // at the target: with dx 0 and dz 100 the sine is -4096 and direction_z becomes 256.
            a0 = -dz;
            a1 = dx;
        }
        CALL(resident_atan2(a0, a1), 0x8011F5EC, 4);
        self->heading() = v0;
        CALL(resident_cos(s16(v0)), 0x8011F5FC, 4);
        self->direction_x() = s32(v0) >> 4;
        CALL(resident_sin(self->heading()), 0x8011F60C, 11);
        self->direction_z() = (0 - s32(v0)) >> 4;
        self->vertical_speed() = launch_vertical_speed;
        self->speed() = flight_speed_factor;
        CALL(resident_80074590(launch_a0, 0, launch_a2), 0x8011F638, 2);
        self->sub_state() = 0;
        JOIN(0x8011F640, 1);
        // Seen on the next call; in this one hold still runs after the launch.
        self->carry_step() = flight;
        return done();
    }
}

Answer hand_over_parts() {
    constexpr Int count{v0}, k{a2};

    SECTION(0x8011F540) {
        // Counts calls and acts on the sixteenth. With the index starting at 4, parts 4 to 0 go on
        // calls 16, 32, 48, 64 and 80, and call 96 finds the index at -1 and moves the sequence
        // on.
        if ((count = ++self->hand_over_counter()) < part_frames) return done();
        BLOCK(0x8011F540, 4);
        if (s8(self->part_index()) < 0) {
            BLOCK(0x8011F550, 3);
            post_sequence_byte = sub_state_6;
            return done();
        }
        BLOCK(0x8011F55C, 7);
        k = self->part_index();
        CALL(resident_80051B04(self->part(k), part_a1, k), 0x8011F578, 4);
        self->hand_over_counter() = 0;
        --self->part_index();
        return done();
    }
}

Answer play_sequence() {
    constexpr Int i{v1}, scratch{s0};

    SECTION(0x8011F430) {
        BLOCK(0x8011F430, 7);
        // Taking 2 away and comparing without sign rejects both ends: byte 1 becomes -1, a huge
        // unsigned number, and byte 8 becomes 6. Bytes 2 to 7 give the table indices 0 to 5.
        if (u32(i = post_sequence_byte - first_sequence_case) >= sequence_case_count) return done();
        BLOCK(0x8011F44C, 7);
        JUMP(sequence_cases[i])
        CASE(0x8011F468, 4) {
            CALL(resident_80041718(self, sub_state_2_a1, 0), 0x8011F478, 9);
            // Moves the byte on so that the opening call is made once; later calls with byte 3
            // enter just below and run the repeated part alone.
            post_sequence_byte = sub_state_3;
            ENTRY(0x8011F484, 6);
            scratch = scratchpad;
            // The low three bits are 0 on values such as 0, 8 and 16, so the call is made on one
            // value in eight; the masks 0x1F and 0xF below pick one in 32 and one in 16.
            if ((scratch_1F80017C & 7) == 0) {
                BLOCK(0x8011F49C, 3);
                CALL(resident_80074590(call_22, call_22_a1, 0), 0x8011F4A8);
            }
            BLOCK(0x8011F4A8, 5);
            if ((scratch_1F80017C & 0x1F) == 0) {
                BLOCK(0x8011F4BC, 3);
                CALL(resident_800312D4(call_800312D4_a0, self->position(), call_800312D4_a2), 0x8011F4C8);
            }
            BLOCK(0x8011F4C8, 2);
        }
        ALSO(0x8011F484);
        CASE(0x8011F4D0, 4) {
            CALL(resident_80041718(self, sub_state_4_a1, 0), 0x8011F4E0, 12);
            post_sequence_byte = part_hand_over;
            self->hand_over_counter() = 0;
            self->part_index() = first_part_index;
            ENTRY(0x8011F4F8, 6);
            scratch = scratchpad;
            if ((scratch_1F80017C & 7) == 0) {
                BLOCK(0x8011F510, 3);
                CALL(resident_80074590(call_22, call_22_a1, 0), 0x8011F51C);
            }
            BLOCK(0x8011F51C, 9);
            RUN(0x8011F540, 0x8011F578, hand_over_parts());
            // Shares the tail of sub-state 6 but enters below that case's load of scratch, having
            // loaded it already.
            goto sub_state_6_call;
        }
        ALSO(0x8011F4F8);
        CASE(0x8011F588, 1) {
            scratch = scratchpad;
        sub_state_6_call:
            JOIN(0x8011F58C, 5);
            if ((scratch_1F80017C & 0xF) == 0) {
                BLOCK(0x8011F5A0, 3);
                CALL(resident_800312D4(call_800312D4_a0, self->position(), call_800312D4_a2), 0x8011F5AC);
            }
            BLOCK(0x8011F5AC, 2);
            CALL(resident_80076D68(self), 0x8011F5B4, 2);
        }
        CASE(0x8011F5BC, 12) RUN(0x8011F5EC, 0x8011F640, launch_toward_fixed_point());
        END_JUMP
        return done();
    }
}

Answer flight_step() {
    constexpr Int px{a0}, pz{a1}, py{a2}, n{v0};

    SECTION(0x8011F6B0) {
        BLOCK(0x8011F6B0, 26);
        {
            const s16 dir_x = self->direction_x(), speed_x = self->speed();
            // A direction factor of 256 times the speed 5120 is 1310720, or 20 units above 16
            // fraction bits.
            px = mul(dir_x, speed_x);
            const s16 dir_z = self->direction_z(), speed_z = self->speed();
            pz = mul(dir_z, speed_z);
        }
        // Taken before the acceleration is added, so this call moves by the old speed and the new
        // one counts from the next call.
        py = self->vertical_speed() << 8;
        n = self->vertical_speed() = u16(self->vertical_speed()) + flight_acceleration;
        self->fine_y() += py;
        self->fine_x() += px;
        self->fine_z() += pz;
        if (s16(n) > vertical_speed_cap) {
            BLOCK(0x8011F718, 2);
            self->vertical_speed() = vertical_speed_cap;
        }
        JOIN(0x8011F720, 5);
        if (self->y() >= floor_height) {
            BLOCK(0x8011F734, 2);
            self->y() = floor_height;
            CALL(resident_rand(), 0x8011F73C, 7);
            // The random part is 0 to 8191, so the rebound speed lies between -14336 and -6145,
            // which is 56 down to about 24 units upward per call.
            self->vertical_speed() = (v0 & bounce_spread) + bounce_vertical_speed;
            CALL(resident_80074590(launch_a0, 0, launch_a2), 0x8011F758);
        }
        BLOCK(0x8011F758, 5);
        if (self->x() < fixed_point_x + 1) {
            BLOCK(0x8011F76C, 3);
            // the follow-up object
            CALL(spawn_patrolling_object(self, self->post_number() + follow_up_a1_base), 0x8011F778, 4);
            post_sequence_byte = arrival;
            // s0 still holds the carry step, which is flight here, so the life state becomes 3.
            // Reusing s0 earlier in this branch would change what is stored.
            self->life_state() = s0;
        }
        return done();
    }
}

Answer be_carried_body() {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr Int carry{s0};

    ROUTINE(0x8011F374, 8) {
        frame.open();
        self = a0;
        self->flag() = 1;
        CALL(resident_80077E7C(self), 0x8011F394, 2);
        CALL(resident_80076D68(self), 0x8011F39C, 4);
        carry = self->carry_step();
        RUN(0x8011F3AC, 0x8011F3D4, section::pass_short_tree_of_four(carry));
        if (carry == flight) {
            RUN(0x8011F6B0, 0x8011F778, flight_step());
        } else if (carry <= scripted_sequence) {
            if (carry == scripted_sequence) {
                RUN(0x8011F430, 0x8011F640, play_sequence());
            } else {
                if (carry == start) {
                    BLOCK(0x8011F3DC, 7);
                    self->heading() = start_heading;
                    self->angle_58() = 0;
                    CALL(resident_800440E4(main_actor, start_a1, start_a2), 0x8011F3F8, 4);
                    // The signal test below also runs in this call, so with carry_signal already
                    // set the step goes from 0 straight to 2.
                    ++self->carry_step();
                }
                JOIN(0x8011F408, 5);
                if (carry_signal) {
                    BLOCK(0x8011F41C, 5);
                    post_sequence_byte = end_of_step_1;
                    ++self->carry_step();
                }
            }
            RUN(0x8011F644, 0x8011F68C, hold());
        }
        BLOCK(0x8011F788, 2);
        CALL(resident_800518FC(self), 0x8011F790, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::post_object

BODY(stage_z, func_8011F374, stage_z::post_object::be_carried_body());
