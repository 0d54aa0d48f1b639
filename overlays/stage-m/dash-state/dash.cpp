// State 2 of stage M's machine actor, the dash: it takes the side of its axis on which the reference point lies,
// launches along a pitch aimed at that point, turns to face along the side while it flies and brakes, and then
// dashes again, goes back to state 0 or on to state 4. A contact with the main actor while it aims, turns or decides
// breaks it off.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-m/dash_steps.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/stage_objects.h"
#include "game/state_driver.h"

namespace stage_m::dash {
namespace {

using namespace dash_steps;

enum SubState : u8 { aim, turn, flight, braking, decision };
constexpr Table<u32> sub_state_table{0x801090C8};
constexpr u32 sub_state_count = 5;

/// The launch effect of each area from area 10 on.
constexpr Table<u32> launch_effects{0x8011A55C};
constexpr u8 area_10 = 10;

constexpr s16 launch_speed = 0x3000, braking_step = 512, flight_frames = 40;
constexpr s32 pitch_limit = 128, turn_step = 128, heading_step_turn = 64;
constexpr u16 bit_0x8000 = 0x8000;  // of the status halfword: sub-state 1 runs until it is set
constexpr int aim_a1 = 7, aim_a2 = 2, launch_a1 = 8, launch_a2 = 5, state_0_a1 = 0, state_0_a2 = 5;
using state_driver::contact_a2, state_driver::contact_a1;
constexpr int value_130 = 130;
/// An action kind of 4 makes one more dash; the second decision then sees kind 3 and leaves for state 0 or 4.
constexpr s16 dash_again = 4, action_kind_3 = 3;
constexpr u32 pick_state_bit = 0x40;  // of resident_rand's answer: back to state 0, else on to state 4
constexpr u8 contact_sub_state = 1, contact_status = 2;

constexpr Ref<MachineActor> self{s4};

/// a0 to a2 of the call that gives the angle from the actor toward the reference position.
void look_at_reference() {
    a0 = word(self) + 0x2C;
    a1 = ref_position->x();
    a2 = ref_position->z();
}

/// The launch speed, and the pitch towards the reference point seen along the heading, held within pitch_limit
/// either way. It begins in the caller's block, which the cosine's call ends.
Answer aim_pitch() {
    constexpr Int dx{s0}, dy{s1}, dz{s2}, cosine{s3}, pitch{v1}, magnitude{v0};

    SECTION(0x8010D9CC) {
        self->speed() = launch_speed;
        ++self->sub_state();
        {
            const s32 ref_x = ref_position->x();
            dx = ref_x - self->x();
        }
        {
            const s32 ref_y = ref_position->y();
            dy = ref_y - self->y();
        }
        {
            const s32 ref_z = ref_position->z();
            dz = ref_z - self->z();
        }
        CALL(resident_cos(-self->heading()), 0x8010D9CC, 4);
        cosine = v0;
        CALL(resident_sin(-self->heading()), 0x8010D9DC, 10);
        {
            const s32 along_x = mul(cosine, dx);
            a1 = (along_x + mul(v0, dz)) >> 12;
        }
        CALL(resident_atan2(dy, a1), 0x8010DA04, 5);
        pitch = s16(v0);
        self->dash_pitch() = pitch;
        magnitude = pitch;
        if (s32(pitch) < 0) {
            BLOCK(0x8010DA18, 1);
            magnitude = -pitch;
        }
        JOIN(0x8010DA1C, 6);
        if (s16(magnitude) >= pitch_limit + 1) {
            BLOCK(0x8010DA34, 1);
            magnitude = pitch_limit;
        }
        JOIN(0x8010DA38, 2);
        if (s32(pitch) < 0) {
            BLOCK(0x8010DA40, 2);
            magnitude = -magnitude;
        }
        BLOCK(0x8010DA48, 2);
        self->dash_pitch() = magnitude;
        return done();
    }
}

/// One step along the aimed pitch at the current speed, towards the side it faces, then the direction probes unless a
/// direction contact is marked already. The cosine's call is made in the caller's block.
Answer motion_step() {
    constexpr Int horizontal{s0}, vertical{s1};

    SECTION(0x8010DB2C) {
        CALL(resident_cos(self->dash_pitch()), 0x8010DB2C, 7);
        horizontal = mul(self->speed(), v0) >> 12;
        CALL(resident_sin(self->dash_pitch()), 0x8010DB48, 7);
        vertical = mul(self->speed(), v0) >> 12;
        if (self->side_flag() != 0) {
            BLOCK(0x8010DB64, 1);
            horizontal = -horizontal;
        }
        JOIN(0x8010DB68, 20);
        self->fine_x() += mul(horizontal, self->x_step_factor());
        self->fine_y() += vertical << 8;
        self->fine_z() += mul(horizontal, self->z_step_factor());
        if (self->direction_contact_byte() != 0) return done();
        RUN(0x8010DBB8, 0x8010DC58, direction_probes(self));
        return done();
    }
}

/// The heading step: while the status halfword is nonzero the heading loses |speed >> 4|;
/// false when it is 0, and the heading is to approach the facing target instead. RUN(first, first + 0x28, ...).
Answer heading_step() {
    constexpr Int loss{v1};

    SECTION(0x00) {
        JOIN(0x00, 5);
        if (self->status_record()->status_halfword() == 0) return done(false);
        BLOCK(0x14, 4);
        loss = self->speed() >> 4;
        if (s32(loss) < 0) {
            BLOCK(0x24, 1);
            loss = -loss;
        }
        JOIN(0x28, 4);
        self->heading() = u16(self->heading()) - loss;
        return done(true);
    }
}

/// a0: the machine actor. No result.
Answer dash_state() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int held{v0}, sub_state{v1}, facing{s0}, heading{v0}, speed_left{s0};

    ROUTINE(0x8010D884, 11) {
        held = hold_flag_byte;
        frame.open();
        self = a0;
        if (held != 0) goto finish;
        BLOCK(0x8010D8B0, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010D8C4, 7);
        JUMP(sub_state_table[sub_state])

        // Take the side on which the reference point lies and aim at it, unless a direction contact blocks that side.
        CASE(0x8010D8E0, 2) {
            CALL(proximity_test(self), 0x8010D8E8, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010D8F0, 6);
            look_at_reference();
            CALL(resident_800782B0(a0, a1, a2), 0x8010D908, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_heading()), 0), 0x8010D91C, 2);
            if (v0 != 0) {
                BLOCK(0x8010D924, 2);
                self->side_flag() = 1;
            } else {
                BLOCK(0x8010D92C, 1);
                self->side_flag() = 0;
            }
            JOIN(0x8010D930, 4);
            if (self->direction_contact_byte() == 0) goto aimed;
            BLOCK(0x8010D940, 4);
            v1 = self->direction_contact_byte() & 1;
            if (v1 != self->side_flag()) goto aimed;
            // Blocked on the side it would take: the contact's way out, with resident_80041768 called before the store.
            BLOCK(0x8010D950, 3);
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010D95C, 4);
            self->status_byte() = contact_status;
            goto choose;
        aimed:
            BLOCK(0x8010D96C, 4);
            CALL(resident_80041768(self, aim_a1, aim_a2), 0x8010D97C, 20);
            RUN(0x8010D9CC, 0x8010DA48, aim_pitch());
            goto finish;
        }

        // Turn to face along the side, and launch once bit 0x8000 of the status halfword is set.
        CASE(0x8010DA50, 2) {
            CALL(proximity_test(self), 0x8010DA58, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010DA60, 4);
            RUN(0x8010DA70, 0x8010DA7C, facing_target(self, facing, true));
            JOIN(0x8010DA8C, 3);
            CALL(resident_angle_approach(facing, self->heading(), turn_step), 0x8010DA98, 6);
            self->heading() = heading;
            if ((self->status_record()->status_halfword() & bit_0x8000) == 0) goto finish;
            BLOCK(0x8010DAB0, 4);
            CALL(resident_80041768(self, launch_a1, launch_a2), 0x8010DAC0, 18);
            self->timer() = flight_frames;
            ++self->sub_state();
            {
                const u32 area = area_number;
                a0 = launch_effects[area - area_10];
            }
            scratch_1F800250 = 1;
            CALL(resident_800310F4(a0, 0), 0x8010DB08, 4);
            CALL(resident_80074590(value_130, 0, 0), 0x8010DB18, 2);
            goto finish;
        }

        // Fly until the timer runs out, resident_80041AC0 answers negative or a direction contact stands on the facing
        // side.
        CASE(0x8010DB20, 3) {
            RUN(0x8010DB2C, 0x8010DC58, motion_step());
            JOIN(0x8010DC68, 2);
            CALL(resident_80041AC0(self), 0x8010DC70, 2);
            if (s32(v0) < 0) {
                BLOCK(0x8010DC78, 1);
                self->timer() = 1;
            }
            JOIN(0x8010DC7C, 4);
            if (self->span_contact_byte() == 0) {
                RUN(0x8010DC8C, 0x8010DCFC, span_probe(self));
            }
            JOIN(0x8010DD04, 6);
            if (--self->timer() == 0) goto next_step;
            BLOCK(0x8010DD1C, 4);
            if (self->direction_contact_byte() == 0) goto heading_step_in_flight;
            BLOCK(0x8010DD2C, 4);
            v1 = self->direction_contact_byte() & 1;
            if (v1 != self->side_flag()) goto heading_step_in_flight;
        next_step:
            BLOCK(0x8010DD3C, 3);
            ++self->sub_state();
        heading_step_in_flight:
            RUN(0x8010DD48, 0x8010DD70, heading_step());
            if (!passed()) goto face_side;
            goto finish;
        }

        // Brake to a stand, still moving along the pitch.
        CASE(0x8010DD80, 3) {
            RUN(0x8010DD8C, 0x8010DEB8, motion_step());
            JOIN(0x8010DEC8, 2);
            CALL(resident_80041AC0(self), 0x8010DED0, 4);
            if (self->span_contact_byte() == 0) {
                RUN(0x8010DEE0, 0x8010DF50, span_probe(self));
            }
            JOIN(0x8010DF58, 4);
            speed_left = self->speed();
            if (s16(speed_left) < 0) {
                BLOCK(0x8010DF68, 1);
                speed_left = -speed_left;
            }
            JOIN(0x8010DF6C, 4);
            speed_left = speed_left - braking_step;
            if (s16(speed_left) >= 0) goto store_speed;
            BLOCK(0x8010DF7C, 6);
            speed_left = 0;
            ++self->sub_state();
            scratch_1F800250 = 0;
        store_speed:
            JOIN(0x8010DF94, 4);
            if (self->speed() < 0) {
                BLOCK(0x8010DFA4, 3);
                self->speed() = -speed_left;
                goto heading_step_in_braking;
            }
            BLOCK(0x8010DFB0, 1);
            self->speed() = speed_left;
        heading_step_in_braking:
            RUN(0x8010DFB4, 0x8010DFDC, heading_step());
            if (!passed()) goto face_side;
            goto finish;

            // Both turn to face the side through one call.
        face_side:
            BLOCK(0x8010DFEC, 4);
            RUN(0x8010DFFC, 0x8010E008, facing_target(self, facing, true));
            JOIN(0x8010E018, 5);
            CALL(resident_angle_approach(facing, self->heading(), heading_step_turn), 0x8010E02C, 2);
            self->heading() = heading;
            goto finish;
        }

        // Dash once more for an action kind of 4; else back to state 0 or on to state 4.
        CASE(0x8010E034, 2) {
            CALL(proximity_test(self), 0x8010E03C, 2);
            if (v0 == 0) goto decide_next;
        contact:
            BLOCK(0x8010E044, 5);
            self->status_byte() = contact_status;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010E058);
        choose:
            BLOCK(0x8010E058, 3);
            CALL(choose_state(self), 0x8010E064, 5);
            self->state() = MachineState::state_1;
            self->sub_state() = contact_sub_state;
            self->work_byte() = 0;
            goto finish;
        decide_next:
            BLOCK(0x8010E078, 3);
            if (self->action_kind() != dash_again) goto pick_state;
            BLOCK(0x8010E084, 4);
            self->action_kind() = action_kind_3;
            self->sub_state() = aim;
            goto finish;
        pick_state:
            BLOCK(0x8010E094, 2);
            CALL(resident_rand(), 0x8010E09C, 3);
            if ((v0 & pick_state_bit) == 0) goto to_state_4;
            BLOCK(0x8010E0A8, 3);
            CALL(resident_80041768(self, state_0_a1, state_0_a2), 0x8010E0B4, 2);
            self->state() = MachineState::state_0;
            goto clear_action;
        }
        END_JUMP
    finish:
        BLOCK(0x8010E0BC, 5);
        return frame.ret();

        // The end of the decision lies past the return.
    to_state_4:
        BLOCK(0x8010E0D0, 2);
        self->state() = MachineState::state_4;
    clear_action:
        JOIN(0x8010E0D8, 3);
        self->sub_state() = aim;
        self->action_kind() = 0;
        goto finish;
    }
}

}  // namespace
}  // namespace stage_m::dash

BODY(stage_m, func_8010D884, stage_m::dash::dash_state());
