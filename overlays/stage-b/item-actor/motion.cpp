// The item actor's motion routines, one for each of the rising, placed and drifting kinds. Each sets its kind up on
// the first step and goes straight on to move.
#include "game/maths.h"
#include "overlays/stage-b/item-actor/item.h"

namespace item_actor {
namespace {

enum SubState { set_up, motion };

/// The item place table: entry i holds the x, y and z integer halves of placed item i.
constexpr Array<ShortTriple> item_places{0x801442A8};

constexpr s32 base_vertical_step = -4, sway_step = 64, placed_sway_step = 128;

constexpr Frame frame{0x18, 0x10, s0, ra};
constexpr Ref<Item> self{s0};
constexpr Int sub_state{v1}, sine{v0};

/// Where each kind moves its sway phase on: before it reads the x and z factors, between them, or after them.
enum PhaseStep { phase_first, phase_between, phase_last };

/// Steps x and z by x_factor and z_factor times the sine sample as it reads back from the record.
void sway(s32 amount, s32 rate, PhaseStep phase_step) {
    self->sine_sample() = amount;
    const s32 stored = self->sine_sample();
    if (phase_step == phase_first) self->sway_phase() += rate;
    const s32 x_step = mul(self->x_factor(), stored);
    if (phase_step == phase_between) self->sway_phase() += rate;
    const s32 z_step = mul(self->z_factor(), stored);
    if (phase_step == phase_last) self->sway_phase() += rate;
    self->fine_x() += x_step;
    self->fine_z() += z_step;
}

void shift_by_factors(s32 amount) {
    self->fine_x() += self->x_factor() * amount;
    self->fine_z() += self->z_factor() * amount;
}

/// Returns to its caller's block at 0x28 with the sine of the sway.
Answer vertical_step_then_sine() {
    SECTION(0) {
        JOIN(0x00, 2);
        CALL(resident_8004766C(self), 0x08, 2);
        CALL(resident_80049760(self), 0x10, 6);
        self->y() += self->vertical_step();
        return leave_to_callee(resident_sin(self->sway_phase()), 0x28);
    }
}

Answer rise() {
    constexpr int rising_byte_2A = 4;
    constexpr s32 rising_shift = -512;

    ROUTINE(0x8013E510, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        PASS(0x8013E530, 2, sub_state != set_up);
        PASS(0x8013E538, 2, sub_state > motion);
        if (sub_state > motion) goto finish;
        if (sub_state == set_up) {
            BLOCK(0x8013E540, 12);
            self->sub_state_05() = motion;
            self->byte_2A() = rising_byte_2A;
            self->sway_phase() = self->index() * eighth_turn;
            self->vertical_step() = base_vertical_step - 2 * self->index();
        }
        RUN(0x8013E570, 0x8013E580, vertical_step_then_sine());
        BLOCK(0x8013E598, 33);
        sway(sine, sway_step, phase_last);
        shift_by_factors(rising_shift);
        CALL(resident_8004954C(self, self->half_80(), 0), 0x8013E61C, 6);
        if (item_bits & bit_80) {
            BLOCK(0x8013E634, 2);
            self->kind_byte() = placed;
            self->sub_state_05() = set_up;
        }
    finish:
        JOIN(0x8013E63C, 4);
        return frame.ret();
    }
}

void go_to_place() {
    const Ptr<ShortTriple> place = item_places[self->index()];
    self->x() = place->x();
    self->y() = place->y();
    self->z() = place->z();
}

Answer move_placed_item() {
    constexpr s32 bob_step = 32, bob_factor = 64;
    constexpr Int random{v0};

    ROUTINE(0x8013E64C, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        PASS(0x8013E66C, 2, sub_state != set_up);
        PASS(0x8013E674, 2, sub_state > motion);
        if (sub_state > motion) goto finish;
        if (sub_state == set_up) {
            BLOCK(0x8013E67C, 25);
            self->sub_state_05() = motion;
            go_to_place();
            CALL(resident_rand(), 0x8013E6E0, 6);
            self->sway_phase() = (random & 3) * quarter_turn;
            self->bob_phase() = self->index() * eighth_turn;
        }
        JOIN(0x8013E6F8, 7);
        CALL(resident_sin(self->bob_phase() += bob_step), 0x8013E714, 6);
        self->fine_y() += sine * bob_factor;
        CALL(resident_sin(self->sway_phase()), 0x8013E72C, 21);
        sway(sine >> 1, placed_sway_step, phase_between);
    finish:
        JOIN(0x8013E780, 4);
        return frame.ret();
    }
}

/// It ends after its 151st motion, unless its hold byte is set.
Answer drift() {
    constexpr s32 drift_shift = 1024, lifetime_limit = 150;

    ROUTINE(0x8013E790, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        PASS(0x8013E7B0, 2, sub_state != set_up);
        PASS(0x8013E7B8, 2, sub_state > motion);
        if (sub_state == set_up) {
            BLOCK(0x8013E7C0, 9);
            self->sub_state_05() = motion;
            self->sway_phase() = 0;
            self->vertical_step() = base_vertical_step;
            self->lifetime_count() = 0;
            self->direction() = at<u8>(frame_counter.address) & 1;
        }
        if (sub_state <= motion) {
            RUN(0x8013E7E4, 0x8013E7F4, vertical_step_then_sine());
            BLOCK(0x8013E80C, 21);
            sway(sine, sway_step, phase_first);
            if (!self->direction()) {
                BLOCK(0x8013E860, 10);
                shift_by_factors(drift_shift);
            } else {
                BLOCK(0x8013E888, 9);
                shift_by_factors(-drift_shift);
            }
            JOIN(0x8013E8AC, 5);
            CALL(resident_8004954C(self, self->half_80(), 0), 0x8013E8C0, 4);
            ++self->lifetime_count();
        }
        JOIN(0x8013E8D0, 4);
        IF (!self->hold_byte(), AND(0x8013E8E0, 5, self->lifetime_count() > lifetime_limit)) {
            BLOCK(0x8013E8F4, 3);
            self->main_state() = Life::ended;
            drifting_item_flag = false;
        }
        JOIN(0x8013E900, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace item_actor

BODY(stage_b, func_8013E510, item_actor::rise());
BODY(stage_b, func_8013E64C, item_actor::move_placed_item());
BODY(stage_b, func_8013E790, item_actor::drift());
