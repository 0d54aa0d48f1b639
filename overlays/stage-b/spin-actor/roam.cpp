// The spin actor's roam state: it stands, turns about and walks at random, and once its cool-down timer has run out
// and ref_position is within the range test, turns, walks or switches to the spin attack.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

struct Roaming : SpinActor {
    FIELD(s16, cool_down, 0x42)
};

enum Phase { deciding, choosing, standing, turning, walking, stepping, phase_count };
constexpr int walk_speed = 0x600, turn_rate = 128;
constexpr Table<u32> spin_roam_table{0x8010A28C};

constexpr Ref<Roaming> self{s1};
constexpr Int random{v0};

/// A section that passes has left here the phase to go on with.
constexpr Int next_phase{v0};

Answer go_on_to(s32 phase) {
    next_phase = phase;
    return done(true);
}

Answer turn_round() {
    self->turn_phase() = turn_requested;
    return go_on_to(turning);
}

void start_walking() {
    self->sub_state() = walking;
    self->step() = 0;
}

/// Passes if it turns or walks towards ref_position, or starts the spin attack. The odds are in sixteenths, and depend
/// on the range.
Answer test_ref_position() {
    constexpr Int approach_below{s0}, attack_below{s2}, range{v1}, draw{v1};

    SECTION(0x8013405C) {
        CALL(ground_step(self, set_spin_angle), 0x8013405C, 4);
        if (self->cool_down() != 0) return done(false);
        BLOCK(0x8013406C, 2);
        CALL(test_range(self, window_mode_0), 0x80134074, 4);
        range = answer;  // the halfword, sign-extended, stays for the draw's call
        if (range == out_of_range) return done(false);
        BLOCK(0x80134084, 2);
        if (range == answer_1) {
            BLOCK(0x8013408C, 3);
            approach_below = 8, attack_below = 14;
        } else {
            BLOCK(0x80134098, 1);
            approach_below = 3, attack_below = 11;
        }
        JOIN(0x8013409C, 2);
        CALL(resident_rand(), 0x801340A4, 6);
        draw = random & 15;
        if (draw < approach_below) {
            BLOCK(0x801340BC, 2);
            CALL(must_turn(self), 0x801340C4, 2);
            if (!v0) {
                BLOCK(0x801340CC, 3);
                start_walking();
            } else {
                BLOCK(0x801340D8, 3);
                self->turn_phase() = turn_requested;
                self->sub_state() = turning;
            }
            JOIN(0x801340E4, 2);
            CALL(resident_rand(), 0x801340EC, 4);
            self->timer() = 60 + (random & 63);
            return done(true);
        }
        BLOCK(0x801340FC, 2);
        if (draw >= attack_below) return done(false);
        BLOCK(0x80134104, 3);
        self->state() = attacking;
        self->sub_state() = 0;
        return done(true);
    }
}

Answer choose_case() {
    constexpr Int draw{v1}, length{v0};

    SECTION(0x80134118) {
        CALL(resident_rand(), 0x80134118, 4);
        draw = random & 15;
        length = draw < 4 ? 60 : draw < 13 ? 120 : 210;
        PASS(0x80134128, 3, draw >= 4);
        PASS(0x80134134, 1, draw >= 13);
        JOIN(0x80134138, 2);
        self->timer() = length;
        CALL(resident_rand(), 0x80134140, 5);
        draw = random & 15;
        if (draw < 2) {
            BLOCK(0x80134154, 2);
            CALL(set_parts(self, part_set_0), 0x8013415C, 2);
            return go_on_to(standing);
        }
        BLOCK(0x80134164, 3);
        if (draw & 1) {
            BLOCK(0x80134170, 2);
            return turn_round();
        }
        BLOCK(0x80134178, 4);
        start_walking();
        return done(false);
    }
}

/// Walks until its count runs out; flag 0x10 of the motion step, or a height difference over 600, sends it to the turn.
Answer walk() {
    enum Step { setting_off, under_way };
    constexpr Int step{v1}, speed{v0}, byte_5F{v1}, contact{s0};

    SECTION(0x8013420C) {
        step = self->step();
        PASS(0x8013420C, 2, step != setting_off);
        if (step == setting_off) {
            BLOCK(0x8013421C, 4);
            speed = self->facing_flag() ? -walk_speed : walk_speed;
            PASS(0x8013422C, 1, speed < 0);
            JOIN(0x80134230, 5);
            self->move_speed() = speed;
            ++self->step();
        } else if (step != under_way) {
            BLOCK(0x80134214, 2);
            return done(false);
        }
        JOIN(0x80134244, 4);
        byte_5F = self->state_5F();
        contact = contact_bit_4;
        IF (!byte_5F, OR(0x80134254, 6, differs_from_facing(self, byte_5F))) {
            BLOCK(0x8013426C, 2);
            CALL(motion_step(self, set_spin_angle), 0x80134274, 1);
            contact = v0;
        }
        JOIN(0x80134278, 3);
        if (contact & contact_bit_4) {
            BLOCK(0x80134284, 2);
            return turn_round();
        }
        BLOCK(0x8013428C, 3);
        if (!(contact & contact_bits_0_1)) {
            BLOCK(0x80134298, 3);
            return go_on_to(self->sub_state() + 1);
        }
        BLOCK(0x801342A4, 3);
        if (!(contact & contact_bit_1)) {
            BLOCK(0x801342B0, 7);
            CALL(call_80049280(self, self->reach()), 0x801342CC, 2);
            IF (!v0, AND(0x801342D4, 7, height_difference_over_600(self))) {
                BLOCK(0x801342F0, 2);
                return turn_round();
            }
        }
        BLOCK(0x801342F8, 7);
        if (--self->timer() == 0) {
            BLOCK(0x80134314, 2);
            self->sub_state() = deciding;
        }
        return done(false);
    }
}

Answer roam() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int cool_down{v0}, phase{v1};

    ROUTINE(0x80133FF4, 10) {
        frame.open();
        self = a0;
        cool_down = self->cool_down();
        if (cool_down > 0) {
            BLOCK(0x8013401C, 1);
            self->cool_down() = cool_down - 1;
        }
        JOIN(0x80134020, 5);
        phase = self->sub_state();
        if (phase >= phase_count) goto finish;
        BLOCK(0x80134034, 7);
        JUMP(spin_roam_table[phase])
        CASE(0x80134050, 3) {  // deciding
            RUN(0x8013405C, 0x80134104, test_ref_position());
            if (passed()) goto finish;
            BLOCK(0x80134110, 2);  // choosing
            RUN(0x80134118, 0x80134178, choose_case());
            if (passed()) goto change_phase;
        }
        ALSO(0x80134110);
        CASE(0x80134188, 3) {  // standing
            CALL(ground_step(self, set_spin_angle), 0x80134194, 7);
            if (--self->timer() != 0) goto finish;
            BLOCK(0x801341B0, 2);
            CALL(set_parts(self, part_set_1), 0x801341B8, 2);
            self->sub_state() = deciding;
        }
        CASE(0x801341C0, 3) {  // turning
            CALL(ground_step(self, set_spin_angle), 0x801341CC, 3);
            CALL(half_turn_step(self, turn_rate), 0x801341D8, 3);
            if (!answer) goto finish;
            BLOCK(0x801341E4, 6);
            {
                const u8 facing = self->facing_flag();  // read before the phase bytes are stored
                start_walking();
                self->facing_flag() = facing ^ 1;
            }
        }
        CASE(0x801341FC, 4) {  // walking
            RUN(0x8013420C, 0x80134314, walk());
            if (passed()) goto change_phase;
        }
        CASE(0x8013431C, 3) {  // stepping
            CALL(motion_step(self, keep_spin), 0x80134328, 3);
            if (!answer) goto finish;
            next_phase = walking;
        change_phase:
            BLOCK(0x80134334, 1);
            self->sub_state() = next_phase;
        }
        END_JUMP
    finish:
        JOIN(0x80134338, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80133FF4, spin_actor::roam());
