// The spin actor's roam state: it stands, turns about and walks at random, and once its cool-down timer has run out
// and ref_position is within the range test, turns, walks or switches to the spin attack.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

struct Roaming : SpinActor {
    FIELD(s16, action_counter, 0x40)  // stand, walk and pause lengths
    FIELD(s16, cool_down, 0x42)
};

/// The sub-states that it writes; which case runs for each is the table's.
enum SubState { stand_or_walk_over, sub_state_1, sub_state_2, half_turn_started, walk, sub_state_5, sub_state_count };
constexpr int walk_speed = 0x600, step_per_call = 128;
constexpr Table<u32> spin_roam_table{0x8010A28C};

constexpr Ref<Roaming> self{s1};
constexpr Int random{v0};

/// A section that passes has left here the sub-state to go on with.
constexpr Int next_sub_state{v0};

Answer go_on_to(s32 sub_state) {
    next_sub_state = sub_state;
    return done(true);
}

Answer start_half_turn() {
    self->turn_phase() = start_requested;
    return go_on_to(half_turn_started);
}

void start_walking() {
    self->sub_state() = walk;
    self->step() = 0;
}

/// Passes if the draw leads to the facing test (half turn or walk) or to state 2; otherwise the choose case follows.
/// The odds are in sixteenths, and depend on the range test's answer.
Answer decide() {
    constexpr Int facing_test_below{s0}, attack_below{s2}, range{v1}, draw{v1};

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
            facing_test_below = 8, attack_below = 14;
        } else {
            BLOCK(0x80134098, 1);
            facing_test_below = 3, attack_below = 11;
        }
        JOIN(0x8013409C, 2);
        CALL(resident_rand(), 0x801340A4, 6);
        draw = random & 15;
        if (draw < facing_test_below) {
            BLOCK(0x801340BC, 2);
            CALL(must_turn(self), 0x801340C4, 2);
            if (!v0) {
                BLOCK(0x801340CC, 3);
                start_walking();
            } else {
                BLOCK(0x801340D8, 3);
                self->turn_phase() = start_requested;
                self->sub_state() = half_turn_started;
            }
            JOIN(0x801340E4, 2);
            CALL(resident_rand(), 0x801340EC, 4);
            self->action_counter() = 60 + (random & 63);
            return done(true);
        }
        BLOCK(0x801340FC, 2);
        if (draw >= attack_below) return done(false);
        BLOCK(0x80134104, 3);
        self->state() = spin_attack_state;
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
        self->action_counter() = length;
        CALL(resident_rand(), 0x80134140, 5);
        draw = random & 15;
        if (draw < 2) {
            BLOCK(0x80134154, 2);
            CALL(set_parts(self, part_set_0), 0x8013415C, 2);
            return go_on_to(sub_state_2);
        }
        BLOCK(0x80134164, 3);
        if (draw & 1) {
            BLOCK(0x80134170, 2);
            return start_half_turn();
        }
        BLOCK(0x80134178, 4);
        start_walking();
        return done(false);
    }
}

/// Walks until its action counter runs out; flag 0x10 of the motion step, or resident_80049280 answering 0 with a
/// 0x1F8001A4 less y over 600, starts a half turn.
Answer walk_case() {
    enum Step { start, walking };
    constexpr Int step{v1}, speed{v0}, contact_byte{v1}, contact{s0};

    SECTION(0x8013420C) {
        step = self->step();
        PASS(0x8013420C, 2, step != start);
        if (step == start) {
            BLOCK(0x8013421C, 4);
            speed = self->facing_flag() ? -walk_speed : walk_speed;
            PASS(0x8013422C, 1, speed < 0);
            JOIN(0x80134230, 5);
            self->move_speed() = speed;
            ++self->step();
        } else if (step != walking) {
            BLOCK(0x80134214, 2);
            return done(false);
        }
        JOIN(0x80134244, 4);
        contact_byte = self->contact_byte_5F();
        contact = contact_bit_4;
        IF (!contact_byte, OR(0x80134254, 6, differs_from_facing(self, contact_byte))) {
            BLOCK(0x8013426C, 2);
            CALL(motion_step(self, set_spin_angle), 0x80134274, 1);
            contact = v0;
        }
        JOIN(0x80134278, 3);
        if (contact & contact_bit_4) {
            BLOCK(0x80134284, 2);
            return start_half_turn();
        }
        BLOCK(0x8013428C, 3);
        if (!(contact & contact_bits_0_1)) {
            BLOCK(0x80134298, 3);
            return go_on_to(self->sub_state() + 1);
        }
        BLOCK(0x801342A4, 3);
        if (!(contact & contact_bit_1)) {
            BLOCK(0x801342B0, 7);
            CALL(call_80049280(self, self->shape_80()), 0x801342CC, 2);
            IF (!v0, AND(0x801342D4, 7, height_difference_over_600(self))) {
                BLOCK(0x801342F0, 2);
                return start_half_turn();
            }
        }
        BLOCK(0x801342F8, 7);
        if (--self->action_counter() == 0) {
            BLOCK(0x80134314, 2);
            self->sub_state() = stand_or_walk_over;
        }
        return done(false);
    }
}

Answer roam() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int cool_down{v0}, sub_state{v1};

    ROUTINE(0x80133FF4, 10) {
        frame.open();
        self = a0;
        cool_down = self->cool_down();
        if (cool_down > 0) {
            BLOCK(0x8013401C, 1);
            self->cool_down() = cool_down - 1;
        }
        JOIN(0x80134020, 5);
        sub_state = self->sub_state();
        if (sub_state >= sub_state_count) goto finish;
        BLOCK(0x80134034, 7);
        JUMP(spin_roam_table[sub_state])
        CASE(0x80134050, 3) {  // decide
            RUN(0x8013405C, 0x80134104, decide());
            if (passed()) goto finish;
            BLOCK(0x80134110, 2);  // choose
            RUN(0x80134118, 0x80134178, choose_case());
            if (passed()) goto store_sub_state;
        }
        ALSO(0x80134110);
        CASE(0x80134188, 3) {  // stand
            CALL(ground_step(self, set_spin_angle), 0x80134194, 7);
            if (--self->action_counter() != 0) goto finish;
            BLOCK(0x801341B0, 2);
            CALL(set_parts(self, part_set_1), 0x801341B8, 2);
            self->sub_state() = stand_or_walk_over;
        }
        CASE(0x801341C0, 3) {  // turn
            CALL(ground_step(self, set_spin_angle), 0x801341CC, 3);
            CALL(half_turn_step(self, step_per_call), 0x801341D8, 3);
            if (!answer) goto finish;
            BLOCK(0x801341E4, 6);
            {
                const u8 facing = self->facing_flag();  // read before the sub-state and step are stored
                start_walking();
                self->facing_flag() = facing ^ 1;
            }
        }
        CASE(0x801341FC, 4) {  // walk
            RUN(0x8013420C, 0x80134314, walk_case());
            if (passed()) goto store_sub_state;
        }
        CASE(0x8013431C, 3) {  // step
            CALL(motion_step(self, keep_spin), 0x80134328, 3);
            if (!answer) goto finish;
            next_sub_state = walk;
        store_sub_state:
            BLOCK(0x80134334, 1);
            self->sub_state() = next_sub_state;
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
