// A spin actor that has been hit: it is knocked onto its back and recovers, or it is thrown and bursts.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

// Drives two state routines, each of which reads sub_state on a call, runs the work of one phase
// and returns. recoil() goes through five phases: the hit, the tumble through the air, the roll
// onto its back, the stunned wait and the recovery, which hands the actor back to the attack.
// launch_state() has two, the throw and a flight that lasts until something is touched. Both
// routines take the side of the hit from hit_direction. tumble() works out spin_left and spin_rate
// and roll_out() uses them up, so the phases have to run in order.
struct Struck : SpinActor {
    FIELD(s16, spin_left, 0x40)  // until it lies on its back
    FIELD(s16, spin_rate, 0x42)
};

/// The states that a burning hit gives it.
enum BurntState { burnt_recoil = 5, burnt_throw = 8 };

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Struck> self{s0};
// Shares v1 with values of the phases themselves, such as hit_state, past_back and spin_left, so
// it is lost once such a phase runs. The step to the next phase therefore needs sub_state read
// again.
constexpr Int phase{v1};
/// The sub-state as each phase's last block reads it, for the common step to the next phase.
constexpr Int finished_phase{v0};

/// Hands resident_80077E20 the byte triple of a burning hit.
Call pass_triple() { return resident_80077E20(self, 240, 80, 80); }

// Callers test the result only against zero: tumble_away() takes a sign from it, launch() the
// choice between backward and forward.
Call measure_hit_side(s32 heading, s32 mode) {
    return resident_turn_direction(from_byte_angle(self->hit_direction()), heading, mode);
}

// ---- the recoil ----

Answer flinch() {
    constexpr int struck_flags = ActorFlag::active | ActorFlag::dealt_with;
    constexpr Int heading{v0};

    SECTION(0x801349E4) {
        CALL(start_motion(self, recoil_motion), 0x801349E4, 3);
        CALL(copy_shape(self, recoil_shape), 0x801349F0, 4);
        if (self->visible()) {
            BLOCK(0x80134A00, 3);
            CALL(play_sound(cry_sound, 0, 0), 0x80134A0C);
        }
        BLOCK(0x80134A0C, 4);
        // The flags must equal struck_flags exactly; with one further bit set the call is left
        // out. end_held then marks the call as made, so another recoil does not repeat it until
        // recover() or launch() has cleared the bit.
        IF (self->flags() == struck_flags, AND(0x80134A1C, 5, !(self->flags_1B() & end_held))) {
            BLOCK(0x80134A30, 4);
            CALL(resident_800331D8(self, self->part(1), -50, 0), 0x80134A40, 4);
            self->flags_1B() |= end_held;
        }
        JOIN(0x80134A50, 2);
        CALL(resident_80049760(self), 0x80134A58, 4);
        if (self->turn_phase() == not_turning) return done();
        BLOCK(0x80134A68, 4);
        // A hit during a half turn finds the heading somewhere between the two ends, so the turn
        // is dropped and the heading set to ref_heading or its opposite. This has to come before
        // tumble_away(), which measures the spin side against the heading.
        self->turn_phase() = not_turning;
        if (self->facing_flag()) {
            BLOCK(0x80134A78, 6);
            heading = (ref_heading + half_turn) & angle_mask;
        } else {
            BLOCK(0x80134A90, 2);
            heading = ref_heading;
        }
        JOIN(0x80134A98, 3);
        self->heading() = heading;
        return done();
    }
}

Answer tumble_away() {
    constexpr int knock_speed = 0x800, knock_spin = 0x100;
    constexpr Int side{v0}, speed{v0}, hit_state{v1};

    SECTION(0x80134AA4) {
        JOIN(0x80134AA4, 11);
        self->air_state() = rising;
        start_jump(self);
        CALL(measure_hit_side(ref_heading, 1), 0x80134AD0, 2);
        // The push is measured against ref_heading but the spin, below, against the actor's own
        // heading, so the sign of one does not settle the other.
        speed = side ? knock_speed : -knock_speed;
        PASS(0x80134AD8, 1, speed < 0);
        JOIN(0x80134ADC, 6);
        self->move_speed() = speed;
        CALL(measure_hit_side(self->heading(), 1), 0x80134AF4, 2);
        speed = side ? -knock_spin : knock_spin;
        PASS(0x80134AFC, 1, speed > 0);
        JOIN(0x80134B00, 5);
        self->spin_speed() = speed;
        hit_state = self->state();  // read before the hit direction is cleared
        // Cleared only now because both side measurements above read it.
        self->hit_direction() = 0;
        if (hit_state == burnt_recoil) {
            BLOCK(0x80134B14, 5);
            CALL(pass_triple(), 0x80134B28);
        }
        BLOCK(0x80134B28, 3);
        finished_phase = self->sub_state();
        return done();
    }
}

/// Passes on landing, having worked out how much further it has to roll.
Answer tumble() {
    constexpr Int past_back{v1};

    SECTION(0x80134B50) {
        self->spin_angle() -= self->spin_speed();
        CALL(motion_step(self, keep_spin), 0x80134B50, 3);
        // Still in the air: the phase repeats on the next call, and the angle goes on changing by
        // spin_speed each time.
        if (!(answer & supported)) return done(false);
        BLOCK(0x80134B5C, 4);
        // Adding half a turn makes the angle count from lying on the back: half_turn + 0x300
        // becomes 0x300. A spin of 0x100 lowers the angle, so 0x300 is left and roll_out() takes
        // three calls. A spin of -0x100 raises it, so full_turn - 0x300 is left. The rate is
        // stored as a positive number either way.
        past_back = (self->spin_angle() + half_turn) & angle_mask;
        if (self->spin_speed() > 0) {
            BLOCK(0x80134B6C, 7);
            self->spin_left() = past_back;
            self->spin_rate() = self->spin_speed();
        } else {
            BLOCK(0x80134B88, 8);
            self->spin_left() = full_turn - past_back;
            self->spin_rate() = -self->spin_speed();
        }
        JOIN(0x80134BA8, 3);
        finished_phase = self->sub_state();
        return done(true);
    }
}

/// Passes once it lies on its back.
Answer roll_out() {
    constexpr int stun_frames = 100;
    constexpr Int spin_left{v1};

    SECTION(0x80134BC0) {
        CALL(motion_step(self, keep_spin), 0x80134BC0, 10);
        {
            // Both differences are worked out before either is stored.
            const u16 angle = self->spin_angle(), spin_speed = self->spin_speed();
            const u16 left = self->spin_left(), spin_rate = self->spin_rate();
            // Read as signed so that an overshoot turns negative and ends the roll just as zero
            // does. With 0x180 left and a rate of 0x100, two calls give 0x80 and then -0x80.
            spin_left = s16(left - spin_rate);
            self->spin_left() = spin_left;
            self->spin_angle() = s16(angle - spin_speed);
        }
        if (spin_left > 0) return done(false);
        BLOCK(0x80134BE8, 7);
        finished_phase = self->sub_state();
        // The last step can carry the angle past the back, so it is set outright.
        self->spin_angle() = half_turn;
        self->move_speed() = 0;
        self->timer() = stun_frames;
        return done(true);
    }
}

Answer recoil_wait() {
    constexpr Int time_left{v1};

    SECTION(0x80134C18) {
        CALL(motion_step(self, keep_spin), 0x80134C18, 5);
        time_left = self->timer();
        // roll_out() sets 100, so a hundred calls count down and the next one finds zero. If the
        // actor is not supported at that point, the check repeats on later calls until it is.
        if (time_left != 0) {
            BLOCK(0x80134C54, 2);
            self->timer() = time_left - 1;
        } else IF (AT(0x80134C2C, 3, answer & supported)) {
            BLOCK(0x80134C38, 5);
            // This phase raises sub_state itself, as its case does not go through next_phase.
            // recover() then waits for the motion started here to end.
            ++self->sub_state();
            CALL(start_motion(self, curling_motion), 0x80134C4C, 2);
        }
        return done();
    }
}

/// Once it has curled up, the attack's last jump puts it back on its feet.
Answer recover() {
    constexpr Int flags{v0};

    SECTION(0x80134C6C) {
        if (self->motion_ended() != 1) return done();
        BLOCK(0x80134C6C, 12);
        flags = self->flags_1B();  // read before the state bytes are stored
        self->main_state() = Life::running;
        self->state() = attacking;
        self->sub_state() = attack_final_jump;
        self->step() = 0;
        self->flags_0D() = 0;
        // With end_held cleared, a later recoil can make the guarded call in flinch() again.
        self->flags_1B() = flags & ~end_held;
        CALL(copy_shape(self, curled_shape), 0x80134C9C, 2);
        self->flags() = usual_flags;
        return done();
    }
}

Answer recoil() {
    constexpr int phase_count = 5;
    constexpr Table<u32> spin_recoil_table{0x8010A2BC};

    ROUTINE(0x80134998, 9) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        if (phase >= phase_count) goto finish;
        BLOCK(0x801349BC, 7);
        JUMP(spin_recoil_table[phase])
        CASE(0x801349D8, 3) {
            RUN(0x801349E4, 0x80134A98, flinch());
            // Runs in the same call as flinch(), whichever way that returned: its done() ends the
            // part, not the case.
            RUN(0x80134AA4, 0x80134B28, tumble_away());
            goto next_phase;
        }
        CASE(0x80134B34, 7) {
            RUN(0x80134B50, 0x80134BA8, tumble());
            if (passed()) goto next_phase;
        }
        CASE(0x80134BB4, 3) {
            RUN(0x80134BC0, 0x80134BE8, roll_out());
            if (!passed()) goto finish;
        next_phase:
            JOIN(0x80134C04, 2);
            // Reached from the first three phases, which on passing leave sub_state in
            // finished_phase. Anything that wrote v0 in between would send the actor to a wrong
            // phase.
            self->sub_state() = finished_phase + 1;
        }
        CASE(0x80134C0C, 3) RUN(0x80134C18, 0x80134C54, recoil_wait());
        CASE(0x80134C5C, 4) RUN(0x80134C6C, 0x80134C9C, recover());
        END_JUMP
    finish:
        JOIN(0x80134CA4, 4);
        return frame.ret();
    }
}

// ---- the throw ----

/// It flies forward or backward along its heading, whichever is away from the hit.
Answer launch() {
    constexpr int thrown_model = 7, lift = -0x200, throw_speed = 0x1000;
    constexpr Int backward{v0}, dir_z{v0}, seen{v1}, thrown_state{v1};

    SECTION(0x80134CE4) {
        BLOCK(0x80134CE4, 5);
        seen = self->visible();  // read before the effect flag is cleared
        self->flags_1B() &= ~end_held;
        if (seen) {
            BLOCK(0x80134CF8, 4);
            CALL(play_sound(cry_sound, 0, 0), 0x80134D08);
        }
        BLOCK(0x80134D08, 4);
        CALL(set_part_model(self->part(1), model_bank, thrown_model), 0x80134D18, 3);
        CALL(start_motion(self, thrown_motion), 0x80134D24, 5);
        CALL(measure_hit_side(self->heading(), 0), 0x80134D38, 2);
        if (backward) {
            BLOCK(0x80134D40, 3);
            CALL(resident_cos(self->heading()), 0x80134D4C, 5);
            // The minus applies before the shift, which rounds downward: 4096 gives -256, and 5
            // gives -1, not 0. The result has to be stored before the sine call reuses v0.
            // Backward takes -cos and sin where forward takes cos and -sin.
            self->dir_x() = -v0 >> 4;
            CALL(resident_sin(self->heading()), 0x80134D60, 2);
            dir_z = v0 >> 4;
        } else {
            BLOCK(0x80134D68, 3);
            CALL(resident_cos(self->heading()), 0x80134D74, 4);
            self->dir_x() = v0 >> 4;
            CALL(resident_sin(self->heading()), 0x80134D84, 2);
            dir_z = -v0 >> 4;
        }
        JOIN(0x80134D8C, 9);
        self->dir_z() = dir_z;
        thrown_state = self->state();  // read before the lift and the speed are stored
        self->dir_y() = lift;
        self->move_speed() = throw_speed;
        if (thrown_state == burnt_throw) {
            BLOCK(0x80134DB0, 4);
            CALL(pass_triple(), 0x80134DC0);
        }
        BLOCK(0x80134DC0, 5);
        ++self->sub_state();
        return done();
    }
}

void fly_on() {
    constexpr int flight_spin = 0x180;

    const s32 speed = self->move_speed();
    const s32 dx = mul(self->dir_x(), speed);
    const s32 dz = mul(self->dir_z(), speed);
    // On the first flight call this is -0x200 * 0x1000 = -0x200000, or 32 whole units of 0x10000.
    const s32 dy = mul(self->dir_y(), speed);
    self->spin_angle() += flight_spin;
    self->fine_x() += dx;
    self->fine_z() += dz;
    self->fine_y() += dy;
}

Answer fly() {
    constexpr int pull = 48, steepest = 4096, impact_reach = 128, cue_sound = 27;

    SECTION(0x80134DD4) {
        BLOCK(0x80134DD4, 26);
        // The move comes first, so the touch test applies to the new position and the pull affects
        // only the next call's move.
        fly_on();
        CALL(resident_8004766C(self), 0x80134E3C, 4);
        CALL(touch_test(self, impact_reach, 0), 0x80134E4C, 2);
        if (v0) {
            BLOCK(0x80134E54, 4);
            if (self->visible()) {
                BLOCK(0x80134E64, 3);
                CALL(play_sound(cue_sound, 0, 0), 0x80134E70, 2);
                CALL(cue_effect_at(self->position()), 0x80134E78);
            }
            BLOCK(0x80134E78, 3);
            // The release does not depend on the actor being visible; only the sound and the
            // effect do.
            self->main_state() = Life::released;
        } else IF (AT(0x80134E84, 9, (self->dir_y() += pull) > steepest)) {
            BLOCK(0x80134EA8, 1);
            // From the lift of -0x200, 96 calls of 48 arrive at exactly 4096, which is let
            // through; the 97th makes 4144 and is cut back.
            self->dir_y() = steepest;
        }
        return done();
    }
}

Answer launch_state() {
    enum Phase { launching, flying };

    ROUTINE(0x80134CB4, 8) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        PASS(0x80134CD4, 2, phase != launching);
        PASS(0x80134CDC, 2, phase > flying);
        SELECT(phase)
        WHEN(launching) RUN(0x80134CE4, 0x80134DC0, launch());
        // launch() raises sub_state, so the flight starts on the call after it. Phases above this
        // one do nothing.
        WHEN(flying) RUN(0x80134DD4, 0x80134EA8, fly());
        JOIN(0x80134EAC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80134998, spin_actor::recoil());
BODY(stage_b, func_80134CB4, spin_actor::launch_state());
