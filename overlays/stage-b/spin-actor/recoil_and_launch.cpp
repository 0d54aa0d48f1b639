// The spin actor's recoil and launch states: a spinning jump whose spin runs down, a wait and a return to the spin
// attack; and a straight flight along the heading until resident_800495DC answers nonzero.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

// Drives the actor through two sub-state machines. recoil dispatches through a table: one call
// sets up both pose and jump, later calls move the actor with motion_step until contact, use up a
// spin budget, wait, and hand the record back to the attack. Sections that finish a step leave the
// old sub-state in v0, and a shared step stores it plus one, so no call may come between.
// launch_state sets a direction vector once and then moves the actor itself, without motion_step.
struct Recoiling : SpinActor {
    // Shares its place with wait_counter, so the budget is lost once the wait starts. The step at
    // 0x42 likewise overlies the state_timer of the other state routines.
    FIELD(s16, spin_down_budget, 0x40)
    FIELD(s16, wait_counter, 0x40)  // after the spin-down
    FIELD(s16, spin_down_step, 0x42)
    FIELD(Ptr<Part>, linked_record, 0xC4)  // the second part record
};

/// The states in which the set-up makes its extra call.
enum ExtraCallState { recoil_with_extra_call = 5, launch_with_extra_call = 8 };

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Recoiling> self{s0};
constexpr Int sub_state{v1};
/// The sub-state as each case's last block reads it, for the common step to the next sub-state.
constexpr Int finished_sub_state{v0};

/// The set-up's extra call: resident_80077E20 with 240, 80, 80.
Call call_80077E20() { return resident_80077E20(self, 240, 80, 80); }

// Widens the angle byte first, so both angles reach the comparison in the same units. Callers must
// ask before set_up_jump clears that byte.
Call turn_direction_from_angle_byte(s32 heading, s32 value) {
    return resident_turn_direction(from_byte_angle(self->angle_byte()), heading, value);
}

// ---- the recoil ----

Answer set_up_recoil() {
    // 0x01 | 0x02 = 3, compared with the whole byte, so any further flag in it rules the extra
    // call out.
    constexpr int kind_active_3 = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
    constexpr Int heading{v0};

    SECTION(0x801349E4) {
        CALL(set_parts(self, part_set_6), 0x801349E4, 3);
        CALL(copy_shape(self, shape_2), 0x801349F0, 4);
        if (self->tail_switch()) {
            BLOCK(0x80134A00, 3);
            CALL(resident_80074590(code_147, 0, 0), 0x80134A0C);
        }
        BLOCK(0x80134A0C, 4);
        // Bit 0x40 is raised after the call and keeps a later recoil from repeating it until
        // something lowers the bit, as end_recoil does.
        IF (self->kind_active_byte() == kind_active_3, AND(0x80134A1C, 5, !(self->flags_1B() & bit_0x40))) {
            BLOCK(0x80134A30, 4);
            CALL(resident_800331D8(self, self->linked_record(), -50, 0), 0x80134A40, 4);
            self->flags_1B() |= bit_0x40;
        }
        JOIN(0x80134A50, 2);
        CALL(resident_80049760(self), 0x80134A58, 4);
        // Leaves this section only: recoil goes on to set_up_jump either way. With no turn under
        // way the present heading is kept.
        if (self->turn_phase() == idle) return done();
        BLOCK(0x80134A68, 4);
        // Drops an unfinished turn and takes the heading from the ground instead. With the facing
        // flag set, a ground heading of 3072 gives 5120, masked to 1024.
        self->turn_phase() = idle;
        if (self->facing_flag()) {
            BLOCK(0x80134A78, 6);
            heading = (ground_heading + half_turn) & angle_mask;
        } else {
            BLOCK(0x80134A90, 2);
            heading = ground_heading;
        }
        JOIN(0x80134A98, 3);
        self->heading() = heading;
        return done();
    }
}

Answer set_up_jump() {
    constexpr int recoil_speed = 0x800, recoil_spin = 0x100;
    constexpr Int direction_answer{v0}, speed{v0}, state_read{v1};

    SECTION(0x80134AA4) {
        JOIN(0x80134AA4, 11);
        // While this is rising, motion_step does not probe the ground, so the contact bits that
        // end the jump cannot come before the actor starts to fall.
        self->air_state() = rising;
        start_jump(self);
        CALL(turn_direction_from_angle_byte(ground_heading, 1), 0x80134AD0, 2);
        // Here the direction is asked against the ground heading, and for the spin below against
        // the actor's own heading; the signs are chosen the opposite way round.
        speed = direction_answer ? recoil_speed : -recoil_speed;
        PASS(0x80134AD8, 1, speed < 0);
        JOIN(0x80134ADC, 6);
        self->move_speed() = speed;
        CALL(turn_direction_from_angle_byte(self->heading(), 1), 0x80134AF4, 2);
        // 0x100 a call is a sixteenth of a turn. start_spin_down subtracts it, so a positive speed
        // makes the angle fall.
        speed = direction_answer ? -recoil_spin : recoil_spin;
        PASS(0x80134AFC, 1, speed > 0);
        JOIN(0x80134B00, 5);
        self->spin_speed() = speed;
        state_read = self->state();  // read before the angle byte is cleared
        // Must stay after both direction questions, which read this byte.
        self->angle_byte() = 0;
        if (state_read == recoil_with_extra_call) {
            BLOCK(0x80134B14, 5);
            CALL(call_80077E20(), 0x80134B28);
        }
        BLOCK(0x80134B28, 3);
        // Read after the last call, because v0 would otherwise be overwritten by that call's
        // answer.
        finished_sub_state = self->sub_state();
        return done();
    }
}

/// Passes on contact, having worked out the spin-down budget and step.
Answer start_spin_down() {
    constexpr Int budget{v1};

    SECTION(0x80134B50) {
        self->spin_angle() -= self->spin_speed();
        CALL(motion_step(self, keep_spin), 0x80134B50, 3);
        // Without contact the sub-state stays, so the next call spins and moves on in the same
        // way.
        if (!(answer & contact_bits_0_1)) return done(false);
        BLOCK(0x80134B5C, 4);
        // The distance the angle must still fall to reach half_turn: from 3000 it is 5048 masked,
        // 952. An angle already at half_turn gives 0.
        budget = (self->spin_angle() + half_turn) & angle_mask;
        if (self->spin_speed() > 0) {
            BLOCK(0x80134B6C, 7);
            self->spin_down_budget() = budget;
            self->spin_down_step() = self->spin_speed();
        } else {
            BLOCK(0x80134B88, 8);
            // A negative speed makes the angle rise, so the way round is the rest of the turn:
            // 4096 - 952 = 3144, and 3000 + 3144 is 2048 after wrapping. The step is negated to
            // stay positive, as spin_down always subtracts it.
            self->spin_down_budget() = full_turn - budget;
            self->spin_down_step() = -self->spin_speed();
        }
        JOIN(0x80134BA8, 3);
        finished_sub_state = self->sub_state();
        return done(true);
    }
}

/// Passes once the budget is used up.
Answer spin_down() {
    constexpr int wait_calls = 100;
    constexpr Int spin_down_budget{v1};

    SECTION(0x80134BC0) {
        CALL(motion_step(self, keep_spin), 0x80134BC0, 10);
        {
            // Both differences are worked out before either is stored.
            const u16 angle = self->spin_angle(), spin_speed = self->spin_speed();
            const u16 budget = self->spin_down_budget(), spin_down_step = self->spin_down_step();
            spin_down_budget = s16(budget - spin_down_step);
            self->spin_down_budget() = spin_down_budget;
            self->spin_angle() = s16(angle - spin_speed);
        }
        // A budget of 952 with step 256 goes 696, 440, 184, -72, so the fourth call finishes.
        if (spin_down_budget > 0) return done(false);
        BLOCK(0x80134BE8, 7);
        finished_sub_state = self->sub_state();
        // Removes the overshoot, 72 in that example, so the actor stops at exactly half a turn.
        self->spin_angle() = half_turn;
        self->move_speed() = 0;
        // Overwrites the used-up budget, so it has to come after the test above.
        self->wait_counter() = wait_calls;
        return done(true);
    }
}

Answer recoil_wait() {
    constexpr Int counter{v1};

    SECTION(0x80134C18) {
        CALL(motion_step(self, keep_spin), 0x80134C18, 5);
        counter = self->wait_counter();
        // One hundred calls count down; from the next one on, contact is looked at, and without it
        // the actor waits on with the counter at 0.
        if (counter != 0) {
            BLOCK(0x80134C54, 2);
            self->wait_counter() = counter - 1;
        } else IF (AT(0x80134C2C, 3, answer & contact_bits_0_1)) {
            BLOCK(0x80134C38, 5);
            // Counts the sub-state up itself and does not go through recoil's shared step.
            ++self->sub_state();
            CALL(set_parts(self, part_set_2), 0x80134C4C, 2);
        }
        return done();
    }
}

/// Once +0x68 is 1, moves the record to main state 1, state 2, sub-state 5.
Answer end_recoil() {
    constexpr int sub_state_5 = 5;
    constexpr Int flags{v0};

    SECTION(0x80134C6C) {
        // No motion step is made here, so the actor stays put until the answer recoil_state has
        // just stored is 1.
        if (self->answer_76D68() != 1) return done();
        BLOCK(0x80134C6C, 12);
        flags = self->flags_1B();  // read before the state bytes are stored
        self->main_state() = Life::active;
        self->state() = spin_attack_state;
        self->sub_state() = sub_state_5;
        self->step() = 0;
        self->byte_0D() = 0;
        self->flags_1B() = flags & ~bit_0x40;
        CALL(copy_shape(self, shape_1), 0x80134C9C, 2);
        self->kind_active_byte() = kind_active_0x11;
        return done();
    }
}

Answer recoil() {
    constexpr int sub_state_count = 5;
    constexpr Table<u32> spin_recoil_table{0x8010A2BC};

    ROUTINE(0x80134998, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // The table has five entries, so a sub-state of 5 or more does nothing.
        if (sub_state >= sub_state_count) goto finish;
        BLOCK(0x801349BC, 7);
        JUMP(spin_recoil_table[sub_state])
        CASE(0x801349D8, 3) {
            RUN(0x801349E4, 0x80134A98, set_up_recoil());
            RUN(0x80134AA4, 0x80134B28, set_up_jump());
            // Pose and jump belong to one call; the first motion step follows on the next.
            goto next_sub_state;
        }
        CASE(0x80134B34, 7) {
            RUN(0x80134B50, 0x80134BA8, start_spin_down());
            if (passed()) goto next_sub_state;
        }
        CASE(0x80134BB4, 3) {
            RUN(0x80134BC0, 0x80134BE8, spin_down());
            if (!passed()) goto finish;
        next_sub_state:
            JOIN(0x80134C04, 2);
            // Adds to the copy in v0 that the finished section loaded last, which is why each
            // section reaching this label must end with that read.
            self->sub_state() = finished_sub_state + 1;
        }
        CASE(0x80134C0C, 3) RUN(0x80134C18, 0x80134C54, recoil_wait());
        CASE(0x80134C5C, 4) RUN(0x80134C6C, 0x80134C9C, end_recoil());
        END_JUMP
    finish:
        JOIN(0x80134CA4, 4);
        return frame.ret();
    }
}

// ---- the launch ----

/// dir_x and dir_z from the heading's cosine and sine >> 4: the cosine negated when resident_turn_direction answers
/// nonzero for the angle byte, the sine when it answers 0.
Answer set_up_launch() {
    constexpr int value_7 = 7, start_dir_y = -0x200, launch_speed = 0x1000;
    constexpr Int direction_answer{v0}, dir_z{v0}, tail_switch{v1}, launch_state_read{v1};

    SECTION(0x80134CE4) {
        BLOCK(0x80134CE4, 5);
        tail_switch = self->tail_switch();  // read before bit 0x40 of flags_1B is cleared
        // A bit left raised would make the end of the flight take an extra call in behave.
        self->flags_1B() &= ~bit_0x40;
        if (tail_switch) {
            BLOCK(0x80134CF8, 4);
            CALL(resident_80074590(code_147, 0, 0), 0x80134D08);
        }
        BLOCK(0x80134D08, 4);
        CALL(resident_80051B04(self->linked_record(), value_25, value_7), 0x80134D18, 3);
        CALL(set_parts(self, part_set_8), 0x80134D24, 5);
        CALL(turn_direction_from_angle_byte(self->heading(), 0), 0x80134D38, 2);
        if (direction_answer) {
            BLOCK(0x80134D40, 3);
            CALL(resident_cos(self->heading()), 0x80134D4C, 5);
            // Negated before the shift, which rounds down: an answer of 4096 gives -256, and one
            // of 10 gives -1, not 0.
            self->dir_x() = -v0 >> 4;
            CALL(resident_sin(self->heading()), 0x80134D60, 2);
            dir_z = v0 >> 4;
        } else {
            BLOCK(0x80134D68, 3);
            CALL(resident_cos(self->heading()), 0x80134D74, 4);
            self->dir_x() = v0 >> 4;
            CALL(resident_sin(self->heading()), 0x80134D84, 2);
            // The two branches yield opposite horizontal directions, (-cos, sin) and (cos, -sin),
            // from the same heading.
            dir_z = -v0 >> 4;
        }
        JOIN(0x80134D8C, 9);
        self->dir_z() = dir_z;
        launch_state_read = self->state();  // read before dir_y and move_speed are stored
        // Starts the flight slightly upwards. At 48 more a call, dir_y is -32 on the eleventh
        // flight call and 16 on the twelfth, where the actor begins to sink.
        self->dir_y() = start_dir_y;
        self->move_speed() = launch_speed;
        if (launch_state_read == launch_with_extra_call) {
            BLOCK(0x80134DB0, 4);
            CALL(call_80077E20(), 0x80134DC0);
        }
        BLOCK(0x80134DC0, 5);
        // The flight begins on the next call; this one does not move the actor.
        ++self->sub_state();
        return done();
    }
}

// Scales dir_y by the speed like the other two axes, unlike a fall in move_vertically. The spin
// grows by 384 a call and is not masked here.
void flight_step() {
    constexpr int flight_spin = 0x180;

    const s32 speed = self->move_speed();
    const s32 dx = mul(self->dir_x(), speed);
    const s32 dz = mul(self->dir_z(), speed);
    const s32 dy = mul(self->dir_y(), speed);
    self->spin_angle() += flight_spin;
    self->fine_x() += dx;
    self->fine_z() += dz;
    self->fine_y() += dy;
}

Answer flight() {
    constexpr int dir_y_step = 48, dir_y_limit = 4096, value_128 = 128, code_27 = 27;

    SECTION(0x80134DD4) {
        BLOCK(0x80134DD4, 26);
        flight_step();
        CALL(resident_8004766C(self), 0x80134E3C, 4);
        CALL(resident_800495DC(self, value_128, 0), 0x80134E4C, 2);
        if (v0) {
            BLOCK(0x80134E54, 4);
            if (self->tail_switch()) {
                BLOCK(0x80134E64, 3);
                CALL(resident_80074590(code_27, 0, 0), 0x80134E70, 2);
                CALL(resident_800315D4(self->position()), 0x80134E78);
            }
            BLOCK(0x80134E78, 3);
            // The rest of main_state_2 still runs in this call; behave acts on the ended state in
            // the next.
            self->main_state() = Life::ended;
        } else IF (AT(0x80134E84, 9, (self->dir_y() += dir_y_step) > dir_y_limit)) {
            BLOCK(0x80134EA8, 1);
            self->dir_y() = dir_y_limit;
        }
        return done();
    }
}

Answer launch_state() {
    enum SubState { launch_set_up, launch_flight };

    ROUTINE(0x80134CB4, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        PASS(0x80134CD4, 2, sub_state != launch_set_up);
        // Sub-states above launch_flight match neither case, and the routine returns without
        // touching the actor.
        PASS(0x80134CDC, 2, sub_state > launch_flight);
        SELECT(sub_state)
        WHEN(launch_set_up) RUN(0x80134CE4, 0x80134DC0, set_up_launch());
        WHEN(launch_flight) RUN(0x80134DD4, 0x80134EA8, flight());
        JOIN(0x80134EAC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80134998, spin_actor::recoil());
BODY(stage_b, func_80134CB4, spin_actor::launch_state());
