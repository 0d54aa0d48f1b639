// The opponent actor's spin-hop step: it turns to its base axis angle or to the opposite direction, as
// resident_turn_direction chooses from the angle to the reference point, spins up in place, makes six spinning hops
// sideways while it emits two streams of kind 0xD2 objects, then spins down, waits and goes back to the idle step, or
// runs once more for attack kind 2. Contact with the main actor while it turns switches it to step 1.
#include "game/maths.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-j/routines.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/routines.h"
#include "game/stage_objects.h"
#include "game/state_driver.h"

namespace stage_l::opponent_spin_hop {
namespace {

enum SubState : u8 { choose_side, turn, spin_up, take_off, rising, falling, count_hop, spin_down, end_wait };
constexpr Table<u32> sub_states{0x80109198};
constexpr u32 sub_state_count = 9;

constexpr s32 turn_step = 256;
constexpr s32 spin_up_step = 16, spin_down_step = 32, top_spin = 0x300;
constexpr s16 timer_a_frames = 30, timer_b_frames = 32, end_wait_time = 60;
constexpr s16 hop_speed = 0x1400, take_off_speed = -0x4000, fall_limit = 0x4000;
constexpr s32 vertical_speed_step = 0x360;
constexpr u8 hop_count = 6;
/// The ground probe height is +0x86 minus +0x84 plus this; the landing effect's y is raised by that height.
constexpr s32 ground_probe_extra = 80;
/// The ground probe's answers: 0 keep falling; 2 a landing with sound and effect; any other a plain landing. Once
/// nonzero, the ground contact gets bit 0x80.
constexpr u8 still_falling = 0, landing_kind_2 = 2, bit_0x80 = 0x80;
constexpr int landing_effect = 0xF04, landing_effect_value = -30;

using state_driver::contact_a2, state_driver::contact_a1;
constexpr int turned_a1 = 13, turned_a2 = 5, spun_down_a1 = 10, spun_down_a2 = 6;
/// What the kind/active byte +0x00 is written on contact.
constexpr u8 kind_active_on_contact = 2;
/// Where a contact sends the actor: step 1, sub-state 1.
constexpr u8 contact_step = 1, contact_sub_state = 1;
constexpr u8 idle_step = 0;
/// The attack kind that runs the whole step a second time.
constexpr s16 repeat_kind = 2;

/// The arguments of a resident_80074590 call.
struct Sound {
    int a0, a1, a2;
};
constexpr Sound take_off_sound{15, 12, -20}, top_sound{9, 5, -15}, landing_sound{7, -3, 0};

/// The landing effect's position on the stack: three 16.16 words of which only the integer halves are written.
constexpr Local<u32> landing_point{16};
constexpr Local<u16> landing_x{18}, landing_y{22}, landing_z{26};

/// The spin: the spin speed added to the heading.
inline void spin(Ref<OpponentActor> self) {
    const u32 heading = u16(self->heading());
    const u32 speed = u16(self->spin_speed());
    self->heading() = heading + speed;
}

/// The vertical speed, 8.8, added to the 16.16 y.
inline void move_vertically(Ref<OpponentActor> self) {
    const s32 vertical = self->vertical_speed();
    const u32 y = self->fine_y();
    self->fine_y() = y + (u32(vertical) << 8);
}

/// One of the two emitters: its timer counts down, and at 0 it emits a kind 0xD2 object with its number and starts
/// again. The count runs in the caller's block; RUN(first, first + 0x0C, ...), where first is the call's block.
inline Answer emitter(Ref<OpponentActor> self, bool timer_b) {
    SECTION(0x00) {
        {
            u32 left;
            if (timer_b) {
                left = u16(self->emitter_timer_b()) - 1;
                self->emitter_timer_b() = left;
            } else {
                left = u16(self->emitter_timer_a()) - 1;
                self->emitter_timer_a() = left;
            }
            if (u16(left) != 0) return done();
        }
        BLOCK(0x00, 3);
        CALL(spawn_type_210_actor(self, timer_b ? 1 : 0), 0x0C, 2);  // emits a kind 0xD2 object
        if (timer_b) {
            self->emitter_timer_b() = timer_b_frames;
        } else {
            self->emitter_timer_a() = timer_a_frames;
        }
        return done();
    }
}

/// a0: the opponent actor. No result.
Answer spin_hop() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Ref<OpponentActor> self{s1};
    // The same record, the opponent actor, typed for the wall probe that stage J's state machine shares.
    constexpr Ref<stage_j::state_machine::StateMachineActor> opponent{s1};
    constexpr Int target{s0}, lower{s2}, facing{s3}, progress_byte{v0}, sub_state{v1}, hops{v1}, speed{v0}, left{v0},
        answer{v0};

    ROUTINE(0x8010F1EC, 11) {
        progress_byte = progress_800BF809;
        frame.open();
        self = a0;
        if (progress_byte != 0) goto finish;
        BLOCK(0x8010F218, 4);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010F228, 7);
        JUMP(sub_states[sub_state])

        // Choose the side from the angle to the reference point, then turn to the side's angle; the table enters the
        // turn at its contact test, which the choice runs into in the same frame.
        CASE(0x8010F244, 6) {
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010F25C, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_axis_angle()), 0), 0x8010F270, 12);
            self->side_flag() = v0 != 0 ? 1 : 0;
            self->hop_counter() = 0;
            self->spin_flag() = 0;
            ++self->sub_state();
            LANDING(0x8010F298, 2);
            CALL(proximity_test(self), 0x8010F2A0, 2);  // the contact test against the main actor
            if (v0 == 0) goto turning;
            BLOCK(0x8010F2A8, 5);
            self->kind_active_byte() = kind_active_on_contact;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010F2BC, 2);
            CALL(choose_state(self), 0x8010F2C4, 5);  // the step chooser
            self->step_selector() = contact_step;
            self->sub_state() = contact_sub_state;
            self->hop_counter() = 0;
            goto finish;
        turning:
            BLOCK(0x8010F2D8, 4);
            target = u16(self->base_axis_angle());
            if (self->side_flag() == 0) goto masked;
            BLOCK(0x8010F2E8, 1);
            target = target + half_turn;
        masked:
            JOIN(0x8010F2EC, 10);
            target = target & angle_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010F314, 5);
            self->heading() = v0;
            if (s16(v0) != target) goto finish;
            BLOCK(0x8010F328, 3);
            CALL(resident_80041768(self, turned_a1, turned_a2), 0x8010F334, 3);
            self->spin_speed() = 0;
            ++self->sub_state();
            goto finish;
        }
        ALSO(0x8010F298);

        // Spin up to the top speed; the emitter timers start afresh on every frame of it.
        CASE(0x8010F340, 8) {
            speed = u16(self->spin_speed()) + spin_up_step;
            self->spin_speed() = speed;
            if (s16(speed) <= top_spin) goto spun_up;
            BLOCK(0x8010F360, 8);
            self->spin_speed() = top_spin;
            self->spin_flag() = 1;
            ++self->sub_state();
        spun_up:
            JOIN(0x8010F380, 8);
            self->emitter_timer_a() = timer_a_frames;
            self->emitter_timer_b() = timer_b_frames;
            spin(self);
            goto finish;
        }

        // Take off sideways, the sign of the speed following the direction of the reference point.
        CASE(0x8010F3A0, 6) {
            RUN(0x8010F3B8, 0x8010F3C4, emitter(self, false));
            JOIN(0x8010F3CC, 7);
            RUN(0x8010F3E8, 0x8010F3F4, emitter(self, true));
            JOIN(0x8010F3FC, 10);
            spin(self);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010F424, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_axis_angle()), 0), 0x8010F438, 2);
            if (v0 == 0) goto along_axis;
            BLOCK(0x8010F440, 3);
            self->side_flag() = 1;
            self->sideways_speed() = -hop_speed;
            goto take_off;
        along_axis:
            BLOCK(0x8010F44C, 2);
            self->side_flag() = 0;
            self->sideways_speed() = hop_speed;
        take_off:
            JOIN(0x8010F454, 8);
            self->vertical_speed() = take_off_speed;
            ++self->sub_state();
            CALL(resident_80041AC0(self), 0x8010F474, 4);
            CALL(resident_80074590(take_off_sound.a0, take_off_sound.a1, take_off_sound.a2), 0x8010F484, 2);
            goto finish;
        }

        // Rise, probing for walls in the facing direction, until the vertical speed is above 0.
        CASE(0x8010F48C, 6) {
            RUN(0x8010F4A4, 0x8010F4B0, emitter(self, false));
            JOIN(0x8010F4B8, 6);
            RUN(0x8010F4D0, 0x8010F4DC, emitter(self, true));
            JOIN(0x8010F4E4, 7);
            spin(self);
            CALL(resident_80041A1C(self, 1), 0x8010F500, 4);
            if (self->wall_marker() != 0) goto rising_walls_probed;
            RUN(0x8010F510, 0x8010F5B0,
                stage_j::state_machine::probe_walls_at_two_heights(opponent, lower, facing, a1, false));
        rising_walls_probed:
            JOIN(0x8010F5C0, 2);
            CALL(resident_80041AC0(self), 0x8010F5C8, 7);
            speed = u16(self->vertical_speed()) + vertical_speed_step;
            self->vertical_speed() = speed;
            if (s16(speed) <= 0) goto rise;
            BLOCK(0x8010F5E4, 6);
            ++self->sub_state();
            CALL(resident_80074590(top_sound.a0, top_sound.a1, top_sound.a2), 0x8010F5FC);
        rise:
            BLOCK(0x8010F5FC, 6);
            move_vertically(self);
            goto finish;
        }

        // Fall at most at the limit until the ground probe reports contact; a landing of kind 2 brings its sound and
        // effect.
        CASE(0x8010F614, 6) {
            RUN(0x8010F62C, 0x8010F638, emitter(self, false));
            JOIN(0x8010F640, 6);
            RUN(0x8010F658, 0x8010F664, emitter(self, true));
            JOIN(0x8010F66C, 7);
            spin(self);
            CALL(resident_80041A1C(self, 1), 0x8010F688, 4);
            if (self->wall_marker() != 0) goto falling_walls_probed;
            RUN(0x8010F698, 0x8010F738,
                stage_j::state_machine::probe_walls_at_two_heights(opponent, lower, facing, a1, false));
        falling_walls_probed:
            JOIN(0x8010F748, 2);
            CALL(resident_80041AC0(self), 0x8010F750, 8);
            speed = u16(self->vertical_speed()) + vertical_speed_step;
            self->vertical_speed() = speed;
            if (s16(speed) <= fall_limit) goto fall;
            BLOCK(0x8010F770, 2);
            self->vertical_speed() = fall_limit;
        fall:
            JOIN(0x8010F778, 8);
            move_vertically(self);
            if (self->ground_contact() == 0) goto probe_ground;
            BLOCK(0x8010F798, 4);
            ++self->sub_state();
            goto finish;
        probe_ground:
            BLOCK(0x8010F7A8, 4);
            facing = u16(self->base_axis_angle());
            if (self->side_flag() == 0) goto ground_facing;
            BLOCK(0x8010F7B8, 1);
            facing = facing + half_turn;
        ground_facing:
            JOIN(0x8010F7BC, 10);
            {
                const u32 size_86 = u16(self->upper_bound_term());
                const u32 size_84 = u16(self->vertical_extent());
                a2 = s16(size_86 - size_84 + ground_probe_extra);
            }
            CALL(resident_800455C0(self, 0, a2, s16(facing)), 0x8010F7E4, 4);
            self->ground_contact() = u8(answer);
            if (u8(answer) == still_falling) goto finish;
            BLOCK(0x8010F7F4, 2);
            if (u8(answer) != landing_kind_2) goto hop_ends;
            BLOCK(0x8010F7FC, 13);
            landing_x = u16(self->x());
            {
                const u32 y = u16(self->y());
                const u32 size_86 = u16(self->upper_bound_term());
                const u32 size_84 = u16(self->vertical_extent());
                landing_y = y + (size_86 - size_84 + ground_probe_extra);
            }
            landing_z = u16(self->z());
            CALL(resident_80074590(landing_sound.a0, landing_sound.a1, landing_sound.a2), 0x8010F830, 4);
            CALL(resident_8003116C(landing_effect, landing_point.address(), landing_effect_value), 0x8010F840);
        hop_ends:
            BLOCK(0x8010F840, 11);
            self->ground_contact() = self->ground_contact() | bit_0x80;
            ++self->sub_state();
            goto finish;
        }

        // Count the hop: the next one, or the spin-down after the sixth.
        CASE(0x8010F86C, 6) {
            RUN(0x8010F884, 0x8010F890, emitter(self, false));
            JOIN(0x8010F898, 6);
            RUN(0x8010F8B0, 0x8010F8BC, emitter(self, true));
            JOIN(0x8010F8C4, 11);
            spin(self);
            hops = self->hop_counter() + 1;
            self->hop_counter() = hops;
            if (u8(hops) >= hop_count) goto hops_done;
            BLOCK(0x8010F8F0, 3);
            self->sub_state() = take_off;
            goto finish;
        hops_done:
            BLOCK(0x8010F8FC, 5);
            self->hop_counter() = 0;
            self->spin_flag() = 0;
            ++self->sub_state();
            goto finish;
        }

        // Spin down until the speed would fall below 0, then resident_80041768 (10, 6) and the end wait.
        CASE(0x8010F910, 9) {
            {
                const u32 spun = u16(self->spin_speed());
                const u32 heading = u16(self->heading());
                self->heading() = heading + spun;
                speed = spun - spin_down_step;
            }
            self->spin_speed() = speed;
            if (s16(speed) >= 0) goto finish;
            BLOCK(0x8010F934, 8);
            self->spin_speed() = 0;
            ++self->sub_state();
            CALL(resident_80041768(self, spun_down_a1, spun_down_a2), 0x8010F954, 3);
            self->end_of_step_timer() = end_wait_time;
            goto finish;
        }

        // The end wait: back to the idle step, or to the start of this one for the repeating attack kind.
        CASE(0x8010F960, 7) {
            left = u16(self->end_of_step_timer()) - 1;
            self->end_of_step_timer() = left;
            if (u16(left) != 0) goto finish;
            BLOCK(0x8010F97C, 4);
            if (self->attack_kind() == repeat_kind) goto restart;
            BLOCK(0x8010F98C, 1);
            self->step_selector() = idle_step;
        restart:
            JOIN(0x8010F990, 2);
            self->sub_state() = choose_side;
            self->attack_kind() = 0;
        }
        END_JUMP

    finish:
        JOIN(0x8010F998, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::opponent_spin_hop

BODY(stage_l, func_8010F1EC, stage_l::opponent_spin_hop::spin_hop());
