// The springy object's states: it pulses at rest, oscillates into a squash when it is pressed, stays squashed while it
// is held, and springs back when it is released.
#include "game/main_actor_contact.h"
#include "overlays/stage-a/springy-object/springy.h"

using namespace springy;

namespace {

/// Where an overlay keeps the routines of steps.cpp.
struct Steps {
    Routine start_oscillation, contact_test, update_size_values;
};

constexpr Steps steps_a{{0x8011CB58}, {0x8011CC48}, {0x8011CCAC}}, steps_b{{0x8011D414}, {0x8011D504}, {0x8011D568}},
    steps_z{{0x80127E30}, {0x80127F18}, {0x80127F7C}};

enum RestSubState { counting_down, pulsing };
enum HalfSwing { growing_x, growing_y };
constexpr int pulse_interval = 16, pulse_count = 8, least_y_scale_step = 32, main_actor_y_step = 5;

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Springy> object{s0};
constexpr Var<u16> in_contact{v0};

/// An entry of the pulse table: the three halves of the pulse scale triple.
struct PulseEntry : Record {
    static constexpr u32 size = 6;
    FIELD(s16, half_0, 0)
    FIELD(s16, half_2, 2)
    FIELD(s16, half_4, 4)
};

void take_next_pulse(Array<PulseEntry> pulses) {
    const s16 index = object->pulse_index();
    object->pulse_scale_B8() = pulses[index]->half_0();
    object->pulse_scale_BA() = pulses[index]->half_2();
    const u16 next = object->pulse_index() + 1;
    const u16 half_4 = pulses[index]->half_4();
    object->pulse_index() = next & (pulse_count - 1);
    object->pulse_scale_BC() = half_4;
}

void begin_press() {
    object->sub_state() = growing_x;
    object->cycle_kind() = press_cycle;
}

void begin_release() {
    object->sub_state() = growing_y;
    object->cycle_kind() = release_cycle;
}

/// Each scale takes the first part's address afresh, then its step, then the scale.
void step_scales(int direction) {
    Ptr<FirstPart> first_part = object->first_part();
    const s32 x_scale_step = object->x_scale_step();
    first_part->scale_x() = first_part->scale_x() + direction * x_scale_step;
    first_part = object->first_part();
    const s32 y_scale_step = object->y_scale_step();
    first_part->scale_y() = first_part->scale_y() - direction * y_scale_step;
}

/// Whether the y scale has passed the end of its swing, which it leaves in `bound`. The centre and the amplitude are
/// read signed for the test, then again for the bound that it is clamped to.
bool passed_bound(int direction, Ref<FirstPart> first_part, Int bound) {
    const s16 centre = object->centre(), amplitude = object->amplitude();
    first_part = object->first_part();
    const s32 y = u16(first_part->scale_y());
    const u16 amplitude_again = object->amplitude(), centre_again = object->centre();
    bound = centre_again + direction * amplitude_again;
    const bool passed = direction < 0 ? y < centre - amplitude : centre + amplitude < y;
    // The last half read again stays in a0; v1 keeps the test going down, the amplitude going up.
    if (direction < 0) {
        a0 = amplitude_again;
        v1 = passed;
    } else {
        a0 = centre_again;
        v1 = amplitude_again;
    }
    return passed;
}

/// Answers the y-scale step as the test reads it, signed, and leaves it less one in `smaller` from a second read.
s32 y_scale_step_and_less(Var<u16> smaller) {
    const s16 step = object->y_scale_step();
    smaller = u16(object->y_scale_step()) - 1;
    return step;
}

/// Each scale takes the first part's address first, in v1, and the rest scale in v0.
void restore_scale() {
    constexpr Ref<FirstPart> first_part{v1};
    constexpr Var<u16> rest_scale{v0};
    first_part = object->first_part();
    rest_scale = object->rest_scale_x();
    first_part->scale_x() = rest_scale;
    first_part = object->first_part();
    rest_scale = object->rest_scale_y();
    first_part->scale_y() = rest_scale;
}

Answer rest(Steps steps, Array<PulseEntry> pulses) {
    constexpr Int rest_sub_state{v1}, answer{v0};

    STORES(0x8011C14C, 0x8011C154, 0x8011C184, 0x8011C1A4, 0x8011C1DC, 0x8011C1F8, 0x8011C21C, 0x8011C220, 0x8011C244,
           0x8011C248, 0x8011C24C);
    ROUTINE(0x8011C148, 8) {
        frame.open();
        object = a0;
        rest_sub_state = object->sub_state();
        PASS(0x8011C168, 2, rest_sub_state != counting_down);
        PASS(0x8011C170, 2, rest_sub_state > pulsing);
        SELECT(rest_sub_state)
        WHEN(counting_down) {
            BLOCK(0x8011C178, 7);
            if (--object->timer() <= 0) {
                BLOCK(0x8011C194, 5);
                ++object->sub_state();
            }
        }
        WHEN(pulsing) {
            BLOCK(0x8011C1A8, 5);
            if (pacing_counter % pulse_interval == 0) {
                BLOCK(0x8011C1BC, 26);
                take_next_pulse(pulses);
            }
        }
        JOIN(0x8011C224, 2);
        CALL(steps.contact_test(object), 0x8011C22C, 3);
        // Only the answer's low half counts: it is shifted up, and a0 is readied in the delay slot.
        answer <<= 16;
        a0 = object;
        if (answer) {
            BLOCK(0x8011C238, 2);
            CALL(steps.start_oscillation(object, press), 0x8011C240, 4);
            v0 = oscillating;
            object->state() = v0;
            begin_press();
        }
        JOIN(0x8011C250, 4);
        return frame.ret();
    }
}

/// Moves the two scales against each other. `at_bound` tells whether the y scale has met the end of its swing.
Answer swing_scales(Int at_bound) {
    constexpr Int half_swing{v1}, bound{v0};
    constexpr Ref<FirstPart> first_part{a1};

    SECTION(0x8011C4DC) {
        half_swing = object->sub_state();
        at_bound = false;
        PASS(0x8011C4DC, 3, half_swing != growing_x);
        SELECT(half_swing)
        WHEN(growing_x) {
            BLOCK(0x8011C4F0, 22);
            step_scales(1);
            if (!passed_bound(-1, first_part, bound)) goto swung;
            BLOCK(0x8011C548, 2);
        }
        WHEN(growing_y) {
            BLOCK(0x8011C550, 22);
            step_scales(-1);
            if (!passed_bound(1, first_part, bound)) goto swung;
            BLOCK(0x8011C5A8, 1);
        }
        else {
            BLOCK(0x8011C4E8, 2);
            return done();
        }
        first_part->scale_y() = bound;
        JOIN(0x8011C5AC, 1);
        at_bound = true;
    swung:
        JOIN(0x8011C5B0, 1);
        return done();
    }
}

/// Swings back with less amplitude, or ends the oscillation. Answers whether it goes on.
Answer turn_back() {
    constexpr Var<u16> centre{v1};

    SECTION(0x8011C5BC) {
        BLOCK(0x8011C5BC, 8);
        if ((object->amplitude() -= object->amplitude_step()) > 0) {
            BLOCK(0x8011C638, 4);
            object->sub_state() = growing_y - object->sub_state();
            return done(true);
        }
        BLOCK(0x8011C5DC, 8);
        {
            const Ptr<FirstPart> first_part = object->first_part();
            centre = object->centre();
            first_part->scale_y() = centre;
        }
        // The way out returns with the value it stored last in v0.
        if (object->cycle_kind() != press_cycle) {
            BLOCK(0x8011C5FC, 13);
            restore_scale();
            v0 = pulse_delay;
            object->state() = at_rest;
            object->sub_state() = counting_down;
            object->timer() = v0;
        } else {
            BLOCK(0x8011C630, 2);
            v0 = held;
            object->state() = v0;
        }
        return done(false);
    }
}

/// In a press cycle: a rebound request turns it into a release cycle; otherwise, while the contact byte is set in
/// sub-state 0, the main actor's y grows by 5.
Answer press_cycle_step(Steps steps) {
    SECTION(0x8011C658) {
        BLOCK(0x8011C658, 4);
        if (object->rebound_request()) {
            BLOCK(0x8011C6C4, 3);
            CALL(steps.start_oscillation(object, object->rebound_request()), 0x8011C6D0, 5);
            begin_release();
            return done();
        }
        IF (AT(0x8011C668, 4, object->contact()), AND(0x8011C678, 4, object->sub_state() == growing_x),
            AND(0x8011C688, 6, !byte_145_bit_0(main_actor)), AND(0x8011C6A0, 4, !main_actor->byte_164())) {
            BLOCK(0x8011C6B0, 5);
            main_actor->y() += main_actor_y_step;
        }
        return done();
    }
}

/// A damped squash and stretch.
Answer oscillate(Steps steps) {
    constexpr Int at_bound{a2};
    constexpr Var<u16> smaller{v0};

    STORES(0x8011C4C0, 0x8011C4C8, 0x8011C504, 0x8011C51C, 0x8011C54C, 0x8011C564, 0x8011C57C, 0x8011C5A8, 0x8011C5CC,
           0x8011C5E8, 0x8011C608, 0x8011C618, 0x8011C620, 0x8011C624, 0x8011C62C, 0x8011C634, 0x8011C644, 0x8011C6C0,
           0x8011C6D4, 0x8011C6E0, 0x8011C704, 0x8011C718, 0x8011C71C, 0x8011C720, 0x8011C738);
    ROUTINE(0x8011C4BC, 8) {
        frame.open();
        object = a0;
        RUN(0x8011C4DC, 0x8011C5B0, swing_scales(at_bound));
        JOIN(0x8011C5B4, 2);
        if (at_bound) {
            RUN(0x8011C5BC, 0x8011C638, turn_back());
            if (!passed()) goto finish;
        }
        JOIN(0x8011C648, 4);
        if (object->cycle_kind() != press_cycle) {
            BLOCK(0x8011C6E4, 2);
            CALL(steps.contact_test(object), 0x8011C6EC, 3);
            if (in_contact) {
                BLOCK(0x8011C6F8, 9);
                restore_scale();
                CALL(steps.start_oscillation(object, press), 0x8011C71C, 2);
                begin_press();
            }
        } else {
            RUN(0x8011C658, 0x8011C6D0, press_cycle_step(steps));
        }
        JOIN(0x8011C724, 5);
        if (y_scale_step_and_less(smaller) > least_y_scale_step) {
            BLOCK(0x8011C738, 1);
            object->y_scale_step() = smaller;
        }
        JOIN(0x8011C73C, 2);
        CALL(steps.update_size_values(object), 0x8011C744);
    finish:
        BLOCK(0x8011C744, 4);
        return frame.ret();
    }
}

/// Stays squashed until the contact byte is clear.
Answer stay_held(Routine start_oscillation) {
    STORES(0x8011C978, 0x8011C980, 0x8011C9A0, 0x8011C9A8, 0x8011C9B0);
    ROUTINE(0x8011C974, 8) {
        frame.open();
        object = a0;
        // The contact byte is tested in v0, which a held object returns with.
        if (!(v0 = object->contact())) {
            BLOCK(0x8011C994, 2);
            CALL(start_oscillation(object, release), 0x8011C99C, 6);
            object->state() = oscillating;
            begin_release();
            v0 = true;  // the last value stored
        }
        JOIN(0x8011C9B4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011C148, rest(steps_a, {0x8014527C}));
BODY(stage_b, func_8011C974, rest(steps_b, {0x80141344}));
BODY(stage_z, func_8012761C, rest(steps_z, {0x8013EED8}));

BODY(stage_a, func_8011C4BC, oscillate(steps_a));
BODY(stage_b, func_8011CCE8, oscillate(steps_b));
BODY(stage_z, func_801279B4, oscillate(steps_z));

BODY(stage_a, func_8011C974, stay_held(steps_a.start_oscillation));
BODY(stage_b, func_8011D230, stay_held(steps_b.start_oscillation));
BODY(stage_d, func_80133500, stay_held({0x80133610}));  // stage D: the routine of run state 4
BODY(stage_z, func_80127C4C, stay_held(steps_z.start_oscillation));
