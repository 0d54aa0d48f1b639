// The state actor's pitched dash: it picks its side by where the reference position lies and turns to face along its
// base direction or against it, launches itself along a pitch towards the reference position, flies, glides while its
// speed decays and it turns towards it, and dashes up to four times.
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"
#include "game/state_driver.h"

namespace stage_h::state_actor {
namespace {

enum DashSubState : u8 { face_decision, turn_and_launch, flight, glide, end_dashes };

constexpr Table<Address> dash_handler_table{0x801091C4};
constexpr int dash_sub_states = 5;

constexpr s32 turn_step = 256, glide_turn_step = 128, flight_turn_step = 64;
constexpr s16 launch_speed = 0x4000, glide_decay = 896, flight_frames = 40, pitch_limit = 128;
constexpr u8 dashes = 4, forced_contact = 6;  // forced_contact in dash_count ends the sequence in the contact path
constexpr u8 contact_value = 2;               // what the contact path writes to +0x00
constexpr s16 restart_pattern = 2;
constexpr u8 sub_state_1 = 1;  // written where the actor is handed to another state
using state_driver::contact_a1;
/// What resident_80041768 is given: a1 at launch and after the fourth dash, a2 with either, and a2 on the contact path.
constexpr s32 launch_a1 = 16, last_dash_a1 = 0, dash_a2 = 5, contact_path_a2 = 4;
constexpr s32 launch_a0 = 0x1004, launch_argument = 139;
constexpr s32 floor_allowance = 80;  // added to +0x86 - +0x84 for the floor probe
constexpr u8 floor_hit = 0x81;

constexpr Ref<StateActor> self{s4};

/// The direction that the chosen side faces: the base direction, half a turn on for side 1. The turning steps take
/// it within a turn, the probes as it stands. The side's test ends the caller's block: RUN(first, first + 0x0C, ...).
Answer face_side(Int direction, bool turning) {
    SECTION(0) {
        if (self->side()) {
            BLOCK(0x00, 3);
            direction = u16(self->base_direction()) + half_turn;
        } else {
            BLOCK(0x0C, 4);
            direction = u16(self->base_direction());
        }
        if (turning) direction = direction & angle_mask;
        return done();
    }
}

/// a0 to a2 of the call that finds the heading from the actor to the reference position.
void look_at_reference() {
    a0 = word(self) + 0x2C;
    a1 = ref_position->x();
    a2 = ref_position->z();
}

/// Sets the side from where the reference position lies about the base direction. The call that finds the heading to
/// it is made in the caller's block.
Answer choose_side_towards_reference() {
    SECTION(0x80111BA8) {
        look_at_reference();
        CALL(resident_800782B0(a0, a1, a2), 0x80111BA8, 5);
        CALL(resident_turn_direction(s16(v0), s16(self->base_direction()), 0), 0x80111BBC, 2);
        if (v0) {
            BLOCK(0x80111BC4, 2);
            self->side() = 1;
        } else {
            BLOCK(0x80111BCC, 1);
            self->side() = 0;
        }
        return done();
    }
}

/// Marks the wall flag when a wall stands on the facing side, at either of its two vertical offsets.
Answer mark_facing_wall() {
    constexpr Int half_gap{s0}, half_first{s1}, reach{s2}, facing{s3};

    SECTION(0x80111E38) {
        BLOCK(0x80111E38, 15);
        half_gap = self->second_vertical_extent();
        half_first = self->first_vertical_extent();
        half_gap = s16((half_gap - half_first) / 2);
        half_first = half_first / 2;
        reach = self->reach();
        RUN(0x80111E74, 0x80111E80, face_side(facing, false));
        JOIN(0x80111E90, 8);
        CALL(resident_80045CAC(self, reach, half_gap, s16(facing)), 0x80111EB0, 2);
        if (v0) goto blocked;
        BLOCK(0x80111EB8, 6);
        CALL(resident_80045CAC(self, reach, s16(-half_first), s16(facing)), 0x80111ED0, 2);
        if (!v0) return done();
    blocked:
        BLOCK(0x80111ED8, 4);
        self->wall_flag() = self->side() + 2;
        return done();
    }
}

/// Marks the floor flags from the floor probe on the facing side.
Answer probe_floor() {
    constexpr Int facing{s3}, found{v0};

    SECTION(0x80111F0C) {
        BLOCK(0x80111F0C, 4);
        RUN(0x80111F1C, 0x80111F28, face_side(facing, false));
        JOIN(0x80111F38, 9);
        a2 = u16(self->second_vertical_extent());
        a3 = u16(self->first_vertical_extent());
        a2 = s16(a2 - a3 + floor_allowance);
        CALL(resident_800455C0(self, 0, a2, s16(facing)), 0x80111F5C, 4);
        self->floor_flag() = u8(found);
        if (!u8(found)) return done();
        BLOCK(0x80111F6C, 4);
        self->floor_flag() = found & 1;
        if ((found & 1) != 1) return done();
        BLOCK(0x80111F7C, 2);
        self->floor_flag() = floor_hit;
        return done();
    }
}

/// One step along the aimed pitch at the current speed, towards the side it faces, then the wall probe. The cosine's
/// call is made in the caller's block.
Answer fly_step() {
    constexpr Int horizontal{s0}, vertical{s1};

    SECTION(0x80111DAC) {
        CALL(resident_cos(self->aimed_pitch()), 0x80111DAC, 7);
        horizontal = mul(self->speed(), v0) >> 12;
        CALL(resident_sin(self->aimed_pitch()), 0x80111DC8, 7);
        vertical = mul(self->speed(), v0) >> 12;
        if (self->side()) {
            BLOCK(0x80111DE4, 1);
            horizontal = -horizontal;
        }
        JOIN(0x80111DE8, 20);
        self->fine_x() += mul(horizontal, self->step_factor_x());
        self->fine_y() += vertical << 8;
        self->fine_z() += mul(horizontal, self->step_factor_z());
        if (self->wall_flag()) return done();
        RUN(0x80111E38, 0x80111ED8, mark_facing_wall());
        return done();
    }
}

/// The launch speed, and the aimed pitch towards the reference position seen along the heading, held within
/// pitch_limit either way. It begins in the caller's block.
Answer aim_pitch() {
    constexpr Int dx{s0}, dy{s1}, dz{s2}, cosine{s3}, pitch{v1}, magnitude{v0};

    SECTION(0x80111CE8) {
        self->speed() = launch_speed;
        dx = ref_position->x();
        dx = dx - self->x();
        dy = ref_position->y();
        dy = dy - self->y();
        dz = ref_position->z();
        dz = dz - self->z();
        CALL(resident_cos(-self->heading()), 0x80111CE8, 4);
        cosine = v0;
        CALL(resident_sin(-self->heading()), 0x80111CF8, 10);
        a1 = mul(cosine, dx);
        a0 = mul(v0, dz);
        a1 = (a1 + a0) >> 12;
        CALL(resident_atan2(dy, a1), 0x80111D20, 5);
        pitch = s16(v0);
        self->aimed_pitch() = pitch;
        magnitude = pitch;
        if (pitch < 0) {
            BLOCK(0x80111D34, 1);
            magnitude = -pitch;
        }
        JOIN(0x80111D38, 6);
        if (s16(magnitude) >= pitch_limit + 1) {
            BLOCK(0x80111D50, 1);
            magnitude = pitch_limit;
        }
        JOIN(0x80111D54, 2);
        if (pitch < 0) {
            BLOCK(0x80111D5C, 2);
            magnitude = -magnitude;
        } else {
            BLOCK(0x80111D64, 1);
        }
        JOIN(0x80111D68, 6);
        self->aimed_pitch() = magnitude;
        return done();
    }
}

Answer pitched_dash() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int facing{s0}, heading{v0}, speed_left{s0};

    ROUTINE(0x80111B34, 11) {
        v0 = progress_800BF809;
        frame.open();
        self = a0;
        if (v0) goto finish;
        BLOCK(0x80111B60, 5);
        if (self->sub_state() >= dash_sub_states) goto finish;
        BLOCK(0x80111B74, 7);
        JUMP(dash_handler_table[self->sub_state()])
        CASE(0x80111B90, 6) {  // face_decision
            RUN(0x80111BA8, 0x80111BCC, choose_side_towards_reference());
            JOIN(0x80111BD0, 4);
            v1 = self->wall_flag();  // read once for both of its tests
            if (v1) {
                BLOCK(0x80111BE0, 4);
                v1 = v1 & 1;
                if (v1 == self->side()) goto contact;
            }
            BLOCK(0x80111BF0, 6);
            self->dash_count() = 0;
            ++self->sub_state();
            RUN(0x80111C08, 0x80111C14, face_side(facing, true));
            JOIN(0x80111C24, 3);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x80111C30, 2);
            self->heading() = heading;
            goto finish;
        }
        CASE(0x80111C38, 2) {  // turn_and_launch
            CALL(proximity_test(self), 0x80111C40, 2);
            if (v0) goto contact;
            BLOCK(0x80111C48, 4);
            RUN(0x80111C58, 0x80111C64, face_side(facing, true));
            JOIN(0x80111C74, 4);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x80111C84, 5);
            self->heading() = heading;
            if (s16(heading) != facing) goto finish;
            BLOCK(0x80111C98, 3);
            CALL(resident_80041768(self, launch_a1, dash_a2), 0x80111CA4, 17);
            RUN(0x80111CE8, 0x80111D68, aim_pitch());
            run_under_way = 1;
            CALL(resident_800310F4(launch_a0, 0), 0x80111D80, 4);
            CALL(resident_80074590(launch_argument, 0, 0), 0x80111D90, 4);
            self->timer() = flight_frames;
            goto next_step;
        }
        CASE(0x80111DA0, 3) {  // flight
            RUN(0x80111DAC, 0x80111ED8, fly_step());
            JOIN(0x80111EE8, 2);
            CALL(resident_80041AC0(self), 0x80111EF0, 2);
            if (s32(v0) < 0) {
                BLOCK(0x80111EF8, 1);
                self->timer() = 1;
            }
            JOIN(0x80111EFC, 4);
            if (!self->floor_flag()) {
                RUN(0x80111F0C, 0x80111F7C, probe_floor());
            }
            JOIN(0x80111F84, 4);
            RUN(0x80111F94, 0x80111FA0, face_side(facing, true));
            JOIN(0x80111FB0, 3);
            CALL(resident_angle_approach(facing, self->heading(), flight_turn_step), 0x80111FBC, 7);
            self->heading() = heading;
            look_at_reference();
            CALL(resident_800782B0(a0, a1, a2), 0x80111FD8, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_direction()), 0), 0x80111FEC, 4);
            if (u32(v0 != 0) != self->side()) {
                BLOCK(0x80111FFC, 1);
                self->timer() = 1;
            }
            JOIN(0x80112000, 7);
            if (--self->timer() == 0) goto next_step;
            BLOCK(0x8011201C, 4);
            v1 = self->wall_flag();
            if (!v1) goto finish;
            BLOCK(0x8011202C, 4);
            v1 = v1 & 1;
            if (v1 != self->side()) goto finish;
            BLOCK(0x8011203C, 1);
        next_step:
            JOIN(0x80112040, 4);
            ++self->sub_state();
            goto finish;
        }
        CASE(0x80112050, 6) {  // glide
            look_at_reference();
            CALL(resident_800782B0(a0, a1, a2), 0x80112068, 5);
            CALL(resident_angle_approach(s16(v0), self->heading(), glide_turn_step), 0x8011207C, 3);
            self->heading() = heading;
            RUN(0x80112088, 0x801121B4, fly_step());
            JOIN(0x801121C4, 2);
            CALL(resident_80041AC0(self), 0x801121CC, 4);
            if (!self->floor_flag()) {
                RUN(0x801121DC, 0x8011224C, probe_floor());
            }
            JOIN(0x80112254, 4);
            speed_left = self->speed();
            if (s16(speed_left) < 0) {
                BLOCK(0x80112264, 1);
                speed_left = -speed_left;
            }
            JOIN(0x80112268, 5);
            speed_left = speed_left - glide_decay;
            if (s16(speed_left) >= 0) goto store_speed;
            BLOCK(0x8011227C, 10);
            run_under_way = 0;
            ++self->dash_count();
            speed_left = 0;
            if (main_actor->zone() == 1) {
                BLOCK(0x801122A4, 4);
                if (self->zone() == 1) goto count_dashes;
                BLOCK(0x801122B4, 2);
            } else {
                BLOCK(0x801122BC, 4);
                if (self->zone() != 1) goto count_dashes;
            }
            BLOCK(0x801122CC, 1);
            self->dash_count() = forced_contact;
        count_dashes:
            JOIN(0x801122D0, 5);
            if (self->dash_count() < dashes) {
                BLOCK(0x80112308, 7);
                self->sub_state() = turn_and_launch;
                RUN(0x80112324, 0x80112348, choose_side_towards_reference());
            } else {
                BLOCK(0x801122E4, 7);
                ++self->sub_state();
                CALL(resident_80041768(self, last_dash_a1, dash_a2), 0x80112300, 2);
            }
        store_speed:
            JOIN(0x8011234C, 4);
            if (self->speed() < 0) {
                BLOCK(0x8011235C, 2);
                self->speed() = -speed_left;
            } else {
                BLOCK(0x80112364, 2);
                self->speed() = speed_left;
            }
            goto finish;
        }
        CASE(0x8011236C, 4) {  // end_dashes
            if (self->dash_count() != forced_contact) goto leave_or_restart;
            BLOCK(0x8011237C, 1);
        contact:
            JOIN(0x80112380, 5);
            self->kind_active_byte() = contact_value;
            CALL(resident_80041768(self, contact_a1, contact_path_a2), 0x80112394, 2);
            CALL(choose_state(self), 0x8011239C, 5);
            self->running_state() = RunningState::state_1;
            self->sub_state() = sub_state_1;
            self->dash_count() = 0;
            goto finish;
        leave_or_restart:
            BLOCK(0x801123B0, 4);
            if (self->pattern_value() != restart_pattern) {
                BLOCK(0x801123C0, 1);
                self->running_state() = RunningState::state_0;
            }
            JOIN(0x801123C4, 3);
            self->sub_state() = face_decision;
            self->dash_count() = 0;
            self->pattern_value() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x801123D0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_80111B34, stage_h::state_actor::pitched_dash());
