// The spin actor's spin attack: a facing check with an optional half turn, a run-up that spins it up and hops, a
// dash, a braking phase, and a final spinning jump.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

// The two names at +0x42 share storage. The dash stores braking_step there and the brake uses it
// up; cool_down is written over it when the final jump lands, and the roam state reads it from the
// same offset. Writing cool_down earlier would spoil the braking.
struct Attacker : SpinActor {
    FIELD(s16, pause_counter, 0x40)  // of the run-up
    FIELD(s16, braking_step, 0x42)
    FIELD(s16, cool_down, 0x42)  // from the end of the attack on
};

/// Sub-states that it writes; which case runs for each is the table's.
constexpr int no_turn_needed = 2, rebound = 5, sub_state_count = 6;
// The half turn is asked for steps of 256 here, twice the roam's 128. The dash speed is 12800
// against the roam's walking 1536.
constexpr int step_per_call = 256, fastest_spin = 256, dash_speed = 0x3200;
constexpr Table<u32> spin_attack_table{0x8010A2A4};

constexpr Ref<Attacker> self{s0};
constexpr Int step{v1};

/// The run-up and the braking pass when they are over, with the sub-state in here.
constexpr Int finished_sub_state{v0};

// The mask keeps the angle within one turn. The final jump adds spin_speed without it, because
// there the sign of the angle tells when the spin is over.
void spin_on() { self->spin_angle() = (self->spin_angle() + self->spin_speed()) & angle_mask; }

/// Passes if there is no need to turn.
Answer face() {
    SECTION(0x801343A8) {
        // Clears whatever spin speed an earlier attack left; the run-up builds on this value by
        // adding to it.
        self->spin_speed() = 0;
        CALL(must_turn(self), 0x801343A8, 2);
        if (!v0) {
            BLOCK(0x801343B0, 2);
            // Skips the sub-state of the half turn. The pass also makes attack() clear the step,
            // which the run-up needs to begin with its hop.
            self->sub_state() = no_turn_needed;
            return done(true);
        }
        BLOCK(0x801343B8, 7);
        self->turn_phase() = start_requested;
        // The half turn begins in this same call. Coming from sub-state 0, this stores 1, and if
        // the turn completes at once the second increment gives 2, the same sub-state as when no
        // turn is needed.
        ++self->sub_state();
        CALL(ground_step(self, set_spin_angle), 0x801343D4, 3);
        CALL(half_turn_step(self, step_per_call), 0x801343E0, 3);
        if (!answer) return done(false);
        BLOCK(0x801343EC, 8);
        self->step() = 0;
        self->facing_flag() ^= 1;
        ++self->sub_state();
        return done(false);
    }
}

// ---- the run-up ----

/// Set on a call whose facing check needs no turn or whose half turn completes; 0 at entry.
constexpr Int facing_done{s1};

/// The facing check, or the half turn under way, and then the spin-up by 16 a call to 256.
Answer facing_check_and_spin_up() {
    constexpr int spin_gain = 16;

    SECTION(0x8013441C) {
        // Idle is -1, so this branch runs while no half turn is requested or under way. A request
        // made here is first acted on in the next call, through the other branch.
        if (self->turn_phase() < start_requested) {
            BLOCK(0x8013441C, 2);
            CALL(must_turn(self), 0x80134424, 2);
            if (v0) {
                BLOCK(0x8013442C, 2);
                self->turn_phase() = start_requested;
            } else {
                BLOCK(0x80134434, 2);
                facing_done = true;
            }
        } else {
            BLOCK(0x8013443C, 2);
            CALL(half_turn_step(self, step_per_call), 0x80134444, 3);
            if (answer) {
                BLOCK(0x80134450, 4);
                facing_done = true;
                // The flag flips only once the half turn is complete, so a dash direction taken
                // from it later in this call is already the new one.
                self->facing_flag() ^= 1;
            }
        }
        JOIN(0x80134460, 10);
        // The angle advances before the speed is capped. Once at 256, each call raises the speed
        // to 272, turns by 272, and then stores 256 again.
        self->spin_speed() += spin_gain;
        spin_on();
        if (self->spin_speed() > fastest_spin) {
            BLOCK(0x80134488, 2);
            self->spin_speed() = fastest_spin;
        }
        return done();
    }
}

Answer hop() {
    constexpr int hop_spin = 64, hop_code = 7;

    SECTION(0x801344D4) {
        BLOCK(0x801344D4, 2);
        CALL(ground_step(self, keep_spin), 0x801344DC, 3);
        CALL(set_parts(self, part_set_2), 0x801344E8, 3);
        CALL(copy_shape(self, shape_1), 0x801344F4, 17);
        start_jump(self);
        self->pause_counter() = 0;
        // With no ground speed the hop goes straight up; the dash speed is set only in the last
        // step of the run-up.
        self->move_speed() = 0;
        // Replaces the speed that the spin-up made earlier in this call. The next call adds 16 to
        // give 80, and 256 is reached after 12 calls unless the airborne step resets the speed.
        self->spin_speed() = hop_spin;
        self->state_5E() = false;
        self->air_state() = rising;
        // Stays set through the dash and the brake. The final jump's landing clears it, and the
        // switch to main state 2 overwrites the whole byte.
        self->kind_active_byte() |= ActorFlag::flag_0x04;
        CALL(resident_80074590(hop_code, 0, 0), 0x80134538, 2);
        return done();
    }
}

Answer run_up() {
    enum Step { hopping, in_the_air, pausing, awaiting_facing };
    constexpr int pause_calls = 30;
    constexpr Int counter{v0}, speed{v0};

    // Runs after the facing check in each call, so its writes to spin_speed win over the spin-up,
    // and its last step sees the facing_done of this very call.
    SECTION(0x80134490) {
        JOIN(0x80134490, 4);
        step = self->step();
        RUN(0x801344A0, 0x801344CC, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(hopping) {
            RUN(0x801344D4, 0x80134538, hop());
            // Shares the step increment at the end of the pausing case.
            goto next_step;
        }
        WHEN(in_the_air) {
            BLOCK(0x80134540, 3);
            CALL(motion_step(self, keep_spin), 0x8013454C, 3);
            // Any nonzero answer ends the flight, the -1 for surface class 7 included.
            if (answer) {
                BLOCK(0x80134558, 5);
                self->pause_counter() = pause_calls;
                self->air_state() = on_ground;
                self->step() = pausing;
            } else IF (AT(0x8013456C, 4, self->answer_76D68() == 1)) {
                BLOCK(0x8013457C, 2);
                CALL(set_parts(self, part_set_3), 0x80134584, 2);
                // Repeated on each airborne call where the answer is 1. The spin-up has by then
                // added 16 and turned the actor, so it creeps round by 16 a call until this stops.
                self->spin_speed() = 0;
            }
        }
        WHEN(pausing) {
            BLOCK(0x8013458C, 3);
            CALL(ground_step(self, keep_spin), 0x80134598, 6);
            if (effect_is_due()) {
                BLOCK(0x801345B0, 2);
                CALL(start_jittered_effect(self, 1), 0x801345B8);
            }
            BLOCK(0x801345B8, 4);
            counter = self->pause_counter();
            // 30 calls count the pause down to 0, so the 31st is the first that can leave, and it
            // waits on until answer_76D68 is 1.
            if (counter != 0) {
                BLOCK(0x801345C8, 2);
                self->pause_counter() = counter - 1;
            } else IF (AT(0x801345D0, 4, self->answer_76D68() == 1)) {
                BLOCK(0x801345E0, 2);
                CALL(set_parts(self, part_set_5), 0x801345E8);
            next_step:
                BLOCK(0x801345E8, 5);
                ++self->step();
            }
        }
        WHEN(awaiting_facing) {
            BLOCK(0x801345FC, 2);
            CALL(ground_step(self, keep_spin), 0x80134604, 2);
            // facing_done is not kept between calls. A half turn that completed in an earlier step
            // does not count; the check has to succeed again while this step is running.
            if (!facing_done) return done(false);
            BLOCK(0x8013460C, 4);
            speed = self->facing_flag() ? -dash_speed : dash_speed;
            PASS(0x8013461C, 1, speed < 0);
            JOIN(0x80134620, 4);
            self->move_speed() = speed;
            // Left in the register for attack(), which stores it plus one. The step is cleared
            // because the dash starts from its own step 0.
            finished_sub_state = self->sub_state();
            self->step() = 0;
            return done(true);
        }
        return done(false);
    }
}

// ---- the dash ----

constexpr Int contact{s2};

/// Main state 2, state 0, sub-state 0, with the angle byte: the high byte of +0x60, bit 0x80 flipped when
/// facing_flag is 1.
Answer to_main_state_2() {
    constexpr Int facing{v1};

    SECTION(0x801346A8) {
        BLOCK(0x801346A8, 8);
        facing = self->facing_flag();
        self->main_state() = MainState::table_driven;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->state() = 0;
        self->sub_state() = 0;
        if (facing == 1) {
            BLOCK(0x801346C8, 7);
            // Bit 0x80 is half a turn in the byte's units: a heading of 0x2345 gives 0x23, or 0xA3
            // when flipped.
            self->angle_byte() = (self->ground_heading_copy() >> 8) ^ 0x80;
        } else {
            BLOCK(0x801346E4, 5);
            self->angle_byte() = self->ground_heading_copy() >> 8;
        }
        return done();
    }
}

/// The dash's end. Step 1 is stored when the range test answers 0 and resident_80049280 answers 0 with a height
/// difference over 600, or at step 0 when the range test answers 1; at step 1, a call with the range test at 0 and
/// contact bit 0 or 1 starts the brake.
Answer watch_for_dash_end() {
    enum Step { dash_step_0, dash_step_1 };
    constexpr int value_300 = 300;
    constexpr Int range{s1};

    SECTION(0x80134728) {
        BLOCK(0x80134728, 3);
        CALL(test_range(self, window_mode_1), 0x80134734, 4);
        range = answer;
        if (range == out_of_range) {
            BLOCK(0x80134744, 7);
            CALL(call_80049280(self, value_300), 0x80134760, 2);
            IF (!v0, AND(0x80134768, 7, height_difference_over_600(self))) {
                BLOCK(0x80134784, 1);
                // Stored before the step is read again below, so one call can go from step 0 right
                // to the brake if the motion step also answered contact bit 0 or 1.
                self->step() = dash_step_1;
            }
        }
        JOIN(0x80134788, 4);
        step = self->step();
        PASS(0x80134798, 2, step != dash_step_0);
        PASS(0x801347A0, 2, step > dash_step_1);
        IF (step == dash_step_0, AND(0x801347A8, 2, range == answer_1)) {
            BLOCK(0x801347B0, 2);
            // The brake needs range 0, so after this store it can start in a later call at the
            // earliest.
            self->step() = dash_step_1;
        } else IF (step == dash_step_1, AND(0x801347B8, 2, range == out_of_range),
                   AND(0x801347C0, 2, contact & contact_bits_0_1)) {
            BLOCK(0x801347C8, 10);
            const s16 speed = self->move_speed();  // both are read before the stores
            const u8 sub_state = self->sub_state();
            self->spin_speed() = 0;
            self->step() = 0;
            // A quarter of the speed with its sign kept: 12800 gives 3200 and -12800 gives -3200,
            // so subtracting it slows either direction.
            self->braking_step() = speed >> 2;
            self->sub_state() = u8(sub_state + 1);
        }
        return done();
    }
}

Answer dash() {
    constexpr Int contact_byte{v1};

    SECTION(0x80134658) {
        spin_on();
        if (effect_is_due()) {
            BLOCK(0x80134658, 3);
            CALL(start_jittered_effect(self, 1), 0x80134664);
        }
        BLOCK(0x80134664, 4);
        contact_byte = self->contact_byte_5F();
        // Assumed when the motion step is skipped, which happens if the contact byte is nonzero
        // and its bit 0 equals that of facing_flag. Byte 1 with flag 1 skips the move; byte 1 with
        // flag 0 still moves.
        contact = contact_bit_4;
        IF (!contact_byte, OR(0x80134674, 6, differs_from_facing(self, contact_byte))) {
            BLOCK(0x8013468C, 2);
            CALL(motion_step(self, keep_spin), 0x80134694, 2);
            contact = answer;
        }
        JOIN(0x8013469C, 3);
        // An answer of -1 has this bit set too, so surface class 7 also leads to main state 2.
        if (contact & contact_bit_4) {
            RUN(0x801346A8, 0x801346E4, to_main_state_2());
        } else IF (AT(0x801346F8, 4, self->state_5E())) {
            BLOCK(0x80134708, 8);
            self->sub_state() = rebound;
            self->step() = 0;
            // Turns back at an eighth of the speed: 12800 becomes -1600.
            self->move_speed() = -(self->move_speed() >> 3);
        } else {
            RUN(0x80134728, 0x801347C8, watch_for_dash_end());
        }
        return done();
    }
}

Answer brake() {
    constexpr int brake_end_speed = 0x1000;  // it ends within -4096..4096

    SECTION(0x801347FC) {
        CALL(start_jittered_effect(self, 1), 0x801347FC, 3);
        CALL(start_jittered_effect(self, 1), 0x80134808, 3);
        CALL(motion_step(self, keep_spin), 0x80134814, 10);
        // The move comes before the subtraction. From 12800 with a step of 3200, three calls move
        // at 12800, 9600 and 6400; the third leaves 3200, which is in range, so the speed is
        // zeroed without a move at 3200.
        if (!is_between(self->move_speed() -= self->braking_step(), -brake_end_speed, brake_end_speed))
            return done(false);
        BLOCK(0x8013483C, 3);
        finished_sub_state = self->sub_state();
        self->move_speed() = 0;
        self->step() = 0;
        return done(true);
    }
}

/// spin_angle is set 0x2000 below its value and counted up by spin_speed to 0. Passes on the first motion step contact
/// once it has reached 0.
Answer final_jump() {
    enum Step { jump_step_0, jump_step_1, jump_step_2 };
    constexpr int cool_down_calls = 120;
    constexpr Int spin_angle_at_0{s1};

    SECTION(0x80134864) {
        step = self->step();
        RUN(0x80134864, 0x80134888, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(jump_step_0) {
            BLOCK(0x80134890, 2);
            CALL(ground_step(self, keep_spin), 0x80134898, 3);
            CALL(set_parts(self, part_set_3), 0x801348A4, 15);
            start_jump(self);
            self->spin_speed() = fastest_spin;
            const u16 angle = self->spin_angle();  // both are read before the stores that follow
            const u8 step_now = self->step();
            self->state_5E() = false;
            self->air_state() = rising;
            // Two whole turns back is the same orientation, but negative. An angle of 300 becomes
            // -7892, and at 256 a call it reaches 0 or more on the 31st call.
            self->spin_angle() = s16(angle - 2 * full_turn);
            self->step() = u8(step_now + 1);
        }
        WHEN(jump_step_1, jump_step_2) {
            IF (step == jump_step_1, AND(0x801348E0, 4, self->answer_76D68() == 1)) {
                BLOCK(0x801348F0, 4);
                // Moving to step 2 makes the part change happen once; both steps otherwise run the
                // same code.
                self->step() = jump_step_2;
                CALL(set_parts(self, part_set_4), 0x80134900);
            }
            BLOCK(0x80134900, 8);
            if ((self->spin_angle() += self->spin_speed()) >= 0) {
                BLOCK(0x80134920, 2);
                // Holding the angle at 0 means the next call's addition passes the test again, so
                // the flag, cleared at each entry, is set anew until the landing.
                self->spin_angle() = 0;
                spin_angle_at_0 = true;
            }
            JOIN(0x80134928, 2);
            CALL(motion_step(self, keep_spin), 0x80134930, 3);
            // Contact while the spin is still running is ignored, and the jump goes on.
            IF (!answer, OR(0x8013493C, 2, !spin_angle_at_0)) return done(false);
            BLOCK(0x80134944, 3);
            self->air_state() = on_ground;
            CALL(copy_shape(self, shape_0), 0x80134950, 6);
            self->kind_active_byte() &= ~ActorFlag::flag_0x04;
            CALL(set_parts(self, part_set_1), 0x80134968, 5);
            // The roam counts this down before testing it, so its 120th call is the first that may
            // look for a target again.
            self->cool_down() = cool_down_calls;
            self->state() = roam_state;
            self->sub_state() = 0;
            return done(true);
        }
        return done(false);
    }
}

Answer attack() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x80134350, 11) {
        frame.open();
        self = a0;
        // One register serves both flags, and the dash keeps its range answer there as well, so
        // nothing in it may be relied on from one call to the next.
        s1 = false;  // facing_done, spin_angle_at_0
        sub_state = self->sub_state();
        if (sub_state >= sub_state_count) goto finish;
        BLOCK(0x8013437C, 8);
        JUMP_OUT(spin_attack_table[sub_state])
        CASE(0x8013439C, 3) {  // face
            RUN(0x801343A8, 0x801343EC, face());
            if (passed()) goto clear_step;
        }
        CASE(0x8013440C, 4) {  // run-up
            // Has to precede run_up(), which reads facing_done and overrides the spin speed set
            // here.
            RUN(0x8013441C, 0x80134488, facing_check_and_spin_up());
            RUN(0x80134490, 0x80134620, run_up());
            if (passed()) goto next_sub_state;
        }
        CASE(0x80134630, 10) RUN(0x80134658, 0x801347C8, dash());
        CASE(0x801347F0, 3) {  // brake
            RUN(0x801347FC, 0x8013483C, brake());
            if (!passed()) goto finish;
        next_sub_state:
            JOIN(0x80134848, 3);
            // The run-up and the brake both arrive here with the old sub-state in v0; a call
            // placed before this store could destroy it.
            self->sub_state() = finished_sub_state + 1;
        }
        CASE(0x80134854, 4) {  // final jump
            RUN(0x80134864, 0x80134968, final_jump());
            if (!passed()) goto finish;
        clear_step:
            JOIN(0x8013497C, 1);
            // Reached from the facing check as well as the final jump, so the sub-state that
            // follows starts at step 0.
            self->step() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80134980, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80134350, spin_actor::attack());
