// The swinging object's motion, one state a frame: the bob that settles and idles, the catch and the carry while
// +0x29 is set, and the pendulum swing of the parts back to rest after release.
#include "overlays/stage-h/swinging-object/swinging_object.h"

namespace stage_h::swinging_object {
namespace {

// Code addresses, one for each swing_state from 0 to 8. The addresses given to CASE have to agree
// with these entries.
constexpr Table<u32> swing_state_table{0x80109248};
// Angles count 4096 to a turn, so the decaying bob takes about 30 steps a turn and the idle bob
// about 80.
constexpr s16 decay_phase_step = 136, idle_phase_step = 51, idle_angle_step = 34;
// The catch phase is an eighth of a turn. The settled idle angle is a quarter turn, where the
// cosine is 0, so idling begins from the zero amplitude that settling ends with and y does not
// jump.
constexpr s16 catch_phase = 512, catch_amplitude = 50, settled_idle_angle = 1024, push_speed = 512;
constexpr u8 least_carry_level = 3;  // from this carry level of the main actor on, the catch writes state 4
constexpr s32 level_offset = 2, carry_factor = 6;
// The two limits are one rule for both directions: a speed of up to 149 after friction, toward
// rest, still gains 30, so the pull itself never takes it past 179.
constexpr s16 swing_friction = 10, swing_step = 30, limit_minus_149 = -149, limit_150 = 150;
constexpr s16 limit_90 = 90;  // a crossing below this speed brings the swing to rest

// The helpers below take no object and read these registers, so they work only after
// swing_motion_body has loaded them.
constexpr Ref<SwingingObject> self{s2};
constexpr Ref<MainActor> main{s1};
constexpr Int bob_fields{s0};
constexpr Ref<SwingBounds> bounds{s3};
// State and angle share v1, so the state is gone once an angle is loaded.
constexpr Int state{v1}, speed{a0}, angle{v1}, next_angle{a1};

/// The counter-angle of records 2 and 3: -(3 * a) >> 1.
s16 counter_angle(s16 a) { return (-3 * s32(a)) >> 1; }

// Sets all four linked records, so each must exist. An angle of 100 gives records 0 and 1 100 and
// records 2 and 3 -150; the shift rounds down, so 101 gives -152.
void turn_parts(s16 a) {
    self->linked_model_record(0)->rotation_angle() = a;
    self->linked_model_record(1)->rotation_angle() = a;
    const s16 counter = counter_angle(a);
    self->linked_model_record(2)->rotation_angle() = counter;
    self->linked_model_record(3)->rotation_angle() = counter;
}

/// With the sine of the bob's phase back in v0: the height on the bob's base.
void bob_height() {
    // The sine is scaled by 4096. With amplitude 49 and phase 648 it is about 0.84, which puts y
    // about 41 above the base value.
    const s32 bob_term = mul(v0, self->bob_amplitude()) >> 12;
    self->y() = self->bob_base_y() + bob_term;
}

/// One unit of the carry along the heading: the sine or cosine in v0, times the main actor's carry level less 2,
/// times 6.
s32 carry_step() {
    // At full cosine, level 3 gives a step of 6 and level 4 a step of 12. Level 2 gives 0, and a
    // lower level turns the step backward.
    const s32 level = s32(main->carry_level()) - level_offset;
    return s32(u32(mul(v0, level)) * carry_factor) >> 12;
}

// Runs one case a call, and the cases share tails by goto: settling and idling jump into the catch
// at catch_with_phase with the phase in v0, and idling ends at the carry's bob label. A change to
// either tail therefore affects several states.
Answer swing_motion_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};

    ROUTINE(0x80116E5C, 15) {
        frame.open();
        self = a0;
        main = main_actor;
        bob_fields = self + 0x60;
        state = self->swing_state();
        // The unsigned test also turns away negative values, so the table is read only for 0 to 8
        // and other states leave the object as it is.
        if (!(u32(state) < 9)) goto end;
        BLOCK(0x80116E98, 6);
        JUMP(swing_state_table[state])

        // Settling: the bob decays; once its amplitude is 0, swing_state becomes 1.
        CASE(0x80116EB0, 5) {
            // From here on main no longer points at the main actor. The catch can be reached from
            // this path, which is why it reads main_actor directly.
            main = bob_fields;  // this path keeps the bob's fields in s1 as well
            // Loaded before the test because catch_with_phase stores v0 as the new phase.
            v0 = catch_phase;
            if (self->carry_flag() != 0) goto catch_with_phase;
            BLOCK(0x80116EC4, 4);
            if (self->bob_amplitude() <= 0) goto settle_flat;
            BLOCK(0x80116ED4, 8);
            self->bob_phase() = self->bob_phase() + decay_phase_step;
            v0 = self->bob_amplitude() - 1;
            self->bob_amplitude() = v0;
            if (s16(v0) > 0) goto settle_bob;
        settle_flat:
            BLOCK(0x80116EF4, 1);
            self->bob_amplitude() = 0;
        settle_bob:
            JOIN(0x80116EF8, 4);
            CALL(resident_sin(self->bob_phase()), 0x80116F08, 11);
            bob_height();
            // At amplitude 0 the bob term is 0, so y already equals the base when idling takes
            // over.
            if (self->bob_amplitude() != 0) goto end;
            BLOCK(0x80116F34, 6);
            self->swing_state() = state_1;
            self->sub_state() = 0;
            self->idle_angle() = settled_idle_angle;
            goto end;
        }

        // Idling: a push starts the swing; else the amplitude follows a cosine whose angle creeps on at random.
        CASE(0x80116F4C, 4) {
            v0 = catch_phase;
            if (self->carry_flag() != 0) goto catch_with_phase;
            BLOCK(0x80116F5C, 4);
            if (self->pushed() == 0) goto idle_bob;
            BLOCK(0x80116F6C, 6);
            v0 = push_speed;
            {
                // A ref_position x below the object's gives -512; an equal or greater x keeps
                // +512.
                const s16 ref_x = ref_position->x();
                if (!(ref_x < self->x())) goto push;
            }
            BLOCK(0x80116F84, 1);
            v0 = -push_speed;
        push:
            JOIN(0x80116F88, 6);
            self->swing_speed() = v0;
            self->swing_state() = state_8;
            self->carry_flag() = 0;
            // Only y is refreshed on this frame; the parts begin to turn when state 8 runs.
            goto bob;
        idle_bob:
            BLOCK(0x80116FA0, 6);
            self->bob_phase() = self->bob_phase() + idle_phase_step;
            CALL(resident_cos(self->idle_angle()), 0x80116FB8, 3);
            // A cosine of 4096 gives 32. For -4096 the unsigned shift leaves 0xFFE0 in the low 16
            // bits, which is -32 as a signed half, so the amplitude swings both ways.
            self->bob_amplitude() = u32(v0) >> 7;
            CALL(resident_rand(), 0x80116FC4, 9);
            // The random part varies the pace: a result of 32767 adds 63 to the 34, and one below
            // 512 adds nothing.
            self->idle_angle() = self->idle_angle() + idle_angle_step + (s32(v0) >> 9);
            goto bob;
        }

        // The catch: a fresh bob, then, while +0x29 is set, the parts turn with the main actor, and its carry level of
        // 3 or more gives state 4.
        CASE(0x80116FE8, 1) {
            v0 = catch_phase;
        catch_with_phase:
            JOIN(0x80116FEC, 10);
            self->bob_phase() = v0;
            // The decay below runs in the same call, so a fresh catch shows its first frame at
            // amplitude 49 and phase 512 + 136 = 648.
            self->bob_amplitude() = catch_amplitude;
            self->idle_angle() = 0;
            self->swing_state() = state_3;
            if (self->bob_amplitude() <= 0) goto catch_flat;
            BLOCK(0x80117014, 8);
            self->bob_phase() = self->bob_phase() + decay_phase_step;
            v0 = self->bob_amplitude() - 1;
            self->bob_amplitude() = v0;
            if (s16(v0) > 0) goto catch_bob;
        catch_flat:
            BLOCK(0x80117034, 2);
            self->bob_amplitude() = 0;
        catch_bob:
            JOIN(0x8011703C, 4);
            CALL(resident_sin(self->bob_phase()), 0x8011704C, 10);
            bob_height();
            if (self->carry_flag() != 0) goto flag_29_set;
            BLOCK(0x80117074, 3);
            self->swing_state() = state_7;
            goto end;
        flag_29_set:
            BLOCK(0x80117080, 6);
            // Kept up to date while the flag is set, so that a release starts from the main
            // actor's latest speed. The sign for its side is applied at the release, not here.
            self->swing_speed() = main_actor->speed();
            angle = main_actor->angle_58();
            if (main_actor->side() == 0) goto catch_turn;
            BLOCK(0x80117098, 1);
            angle = -angle;
        catch_turn:
            JOIN(0x8011709C, 34);
            turn_parts(angle);
            if (u32(main_actor->carry_level()) < least_carry_level) goto end;
            BLOCK(0x80117124, 4);
            self->swing_state() = state_4;
            goto end;
        }

        // The carry: the object moves along its heading by the main actor's carry level, inside the box of its type.
        CASE(0x80117134, 6) {
            // A provisional state that later writes replace: 7 if the flag has been cleared, 3 if
            // the carry level has dropped below 3.
            self->swing_state() = state_5;
            if (self->carry_flag() != 0) goto carrying;
            BLOCK(0x8011714C, 3);
            self->swing_state() = state_7;
            goto end;
        carrying:
            BLOCK(0x80117158, 7);
            self->swing_speed() = main->speed();
            bounds = swing_bounds_table[self->type_index()];
            // The side turns the direction of the step and the sign of the angle together; the two
            // branches differ only in that.
            if (main->side() != 0) goto carry_other_side;
            BLOCK(0x80117174, 6);
            CALL(resident_cos(self->heading()), 0x8011718C, 14);
            {
                const s32 step = carry_step();
                self->x() = self->x() + step;
            }
            CALL(resident_sin(self->heading()), 0x801171C4, 10);
            {
                const s32 step = carry_step();
                self->z() = self->z() + step;
            }
            // During the carry the bob follows the main actor's angle instead of advancing by a
            // fixed step.
            self->bob_phase() = main->angle_58();
            goto clamp;
        carry_other_side:
            BLOCK(0x801171EC, 8);
            CALL(resident_cos(self->heading()), 0x8011720C, 14);
            {
                const s32 step = carry_step();
                self->x() = self->x() - step;
            }
            CALL(resident_sin(self->heading()), 0x80117244, 14);
            {
                const s32 step = carry_step();
                self->z() = self->z() - step;
            }
            self->bob_phase() = -main->angle_58();
        clamp:
            // x and z are held separately, so an object stopped at one edge can still slide along
            // it. The bounds themselves are allowed positions.
            JOIN(0x8011727C, 5);
            {
                const s16 at = self->x();
                if (!(at < bounds->least_x())) goto x_high;
            }
            BLOCK(0x80117290, 2);
            self->x() = bounds->least_x();
            goto z_clamp;
        x_high:
            BLOCK(0x80117298, 5);
            {
                const s16 at = self->x();
                if (!(at > bounds->greatest_x())) goto z_clamp;
            }
            BLOCK(0x801172AC, 1);
            self->x() = bounds->greatest_x();
        z_clamp:
            JOIN(0x801172B0, 5);
            {
                const s16 at = self->z();
                if (!(at < bounds->least_z())) goto z_high;
            }
            BLOCK(0x801172C4, 2);
            self->z() = bounds->least_z();
            goto level;
        z_high:
            BLOCK(0x801172CC, 5);
            {
                const s16 at = self->z();
                if (!(at > bounds->greatest_z())) goto level;
            }
            BLOCK(0x801172E0, 1);
            self->z() = bounds->greatest_z();
        level:
            JOIN(0x801172E4, 4);
            if (!(u32(main->carry_level()) < least_carry_level)) goto carry_turn;
            BLOCK(0x801172F4, 2);
            // Takes effect on the next call; this frame still turns the parts and bobs.
            self->swing_state() = state_3;
        carry_turn:
            JOIN(0x801172FC, 6);
            angle = main->angle_58();
            if (main->side() == 0) goto carry_parts;
            BLOCK(0x80117314, 1);
            angle = -angle;
        carry_parts:
            JOIN(0x80117318, 33);
            turn_parts(angle);
            self->bob_amplitude() = catch_amplitude;
        // Idling and the push also arrive here, with phase and amplitude already stored.
        bob:
            JOIN(0x8011739C, 4);
            CALL(resident_sin(self->bob_phase()), 0x801173AC, 9);
            bob_height();
            goto end;
        }

        // Release and swing: the bob decays while the parts' angle swings about 0 with friction, until it comes to
        // rest.
        CASE(0x801173D0, 6) {
            self->swing_state() = state_8;
            if (main_actor->side() == 0) goto release_decay;
            BLOCK(0x801173E8, 3);
            // The catch and the carry negate the angle for a nonzero side but store the speed as
            // it is, so its sign is matched to the angle here.
            self->swing_speed() = -self->swing_speed();
        release_decay:
            JOIN(0x801173F4, 6);
            // Idling can leave a negative amplitude; it goes to 0 here at once instead of counting
            // down.
            if (self->bob_amplitude() <= 0) goto release_flat;
            BLOCK(0x8011740C, 8);
            self->bob_phase() = self->bob_phase() + decay_phase_step;
            v0 = self->bob_amplitude() - 1;
            self->bob_amplitude() = v0;
            if (s16(v0) > 0) goto release_bob;
        release_flat:
            BLOCK(0x8011742C, 1);
            self->bob_amplitude() = 0;
        release_bob:
            JOIN(0x80117430, 4);
            CALL(resident_sin(self->bob_phase()), 0x80117440, 10);
            bob_height();
            if (self->carry_flag() == 0) goto pendulum;
            BLOCK(0x80117468, 4);
            self->swing_state() = state_2;
            // Idling starts a swing whenever this is set, so an old push is dropped before the new
            // catch.
            self->pushed() = 0;
            goto end;

        pendulum:
            BLOCK(0x80117478, 8);
            // Brings the angle into one turn: -100 becomes 3996 and so counts as the upper half,
            // on the other side of rest.
            angle = u16(self->linked_model_record(0)->rotation_angle()) & angle_mask;
            speed = self->swing_speed();
            if (s32(speed) <= 0) goto friction_up;
            BLOCK(0x80117498, 3);
            speed = speed - swing_friction;
            // Friction stops at 0 and does not reverse the swing: 7 - 10 is -3, which becomes 0.
            // The negative side mirrors this.
            if (s16(speed) >= 0) goto after_friction;
            BLOCK(0x801174A4, 2);
            speed = 0;
            goto after_friction;
        friction_up:
            BLOCK(0x801174AC, 3);
            speed = speed + swing_friction;
            if (s16(speed) <= 0) goto after_friction;
            BLOCK(0x801174B8, 1);
            speed = 0;
        after_friction:
            JOIN(0x801174BC, 5);
            // Uses the speed after friction but before the pull below, which counts from the next
            // frame. From angle 100 and speed -50, friction gives -40, the angle becomes 60 and
            // the stored speed is -70.
            next_angle = angle + speed;
            if (s32(angle) > half_turn) goto upper_half;
            BLOCK(0x801174D0, 4);
            // Reaching 0 from the lower half, or a full turn from the upper, means the parts have
            // come to or passed the rest angle.
            if (s16(next_angle) <= 0) goto crossing;
            BLOCK(0x801174E0, 4);
            if (s16(speed) < limit_minus_149) goto store;
            BLOCK(0x801174F0, 3);
            speed = speed - swing_step;
            goto store;
        upper_half:
            BLOCK(0x801174FC, 5);
            if (!(s16(next_angle) < full_turn)) goto crossing;
            BLOCK(0x80117510, 4);
            if (s16(speed) >= limit_150) goto store;
            BLOCK(0x80117520, 3);
            speed = speed + swing_step;
            goto store;
        crossing:
            BLOCK(0x8011752C, 6);
            {
                const s32 s = s16(speed);
                // From angle 30 and speed -60, friction gives -50 and the angle -20; 50 is below
                // 90, so the swing ends. At -120 it would go on to the other side, with no pull on
                // this frame.
                if (!((s < 0 ? -s : s) < limit_90)) goto store;
            }
            BLOCK(0x80117544, 5);
            // Puts the parts exactly at rest, not at the overshot angle. State 0 then lets what is
            // left of the bob decay.
            next_angle = 0;
            speed = 0;
            self->swing_state() = state_0;
            self->pushed() = 0;
        store:
            JOIN(0x80117558, 17);
            self->swing_speed() = speed;
            turn_parts(next_angle);
        }
        END_JUMP
    end:
        BLOCK(0x8011759C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::swinging_object

BODY(stage_h, func_80116E5C, stage_h::swinging_object::swing_motion_body());
