// An actor of the main actor's layout with a grabbed object of kind 0x2F or 0x30: the grab travel state routine, whose
// buttons move it one way or the other along the object, and the placement step that keeps it beside the object that it
// holds.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contacts/contacts.h"
#include "runtime/wide_screen.h"

namespace {

using namespace stage_z_contacts;

/// Values of the sub-state +6.
enum SubState { set_up, travel, waiting_hold };
/// The placement step's modes: one way or the other along the object, or holding still.
enum Mode { one_way, other_way, hold_still, mode_count };
/// The first arguments of resident_object_change_state here.
enum ChangeState { change_0x14 = 0x14, change_0x18 = 0x18, change_0x40 = 0x40, change_0x41 = 0x41, change_0x43 = 0x43 };

constexpr int distance_term_64 = 64, distance_term_32 = 32, y_step_16 = 16, half_40_at_end = 8;
/// Bit 0 of the object's contact marks (+0x29), which keeps mode 0 from holding the grab height at the bound.
constexpr u8 contact_mark_bit_0 = 0x01;
/// The first arguments of resident_80074590 in the waiting hold, in sub-state 1 and where the grab ends.
constexpr int waiting_hold_a0 = 4, travel_a0 = 5, grab_end_a0 = 29;

/// The buttons that pick the placement step's modes 0 and 1.
constexpr u16 button_0x10 = 0x10, button_0x40 = 0x40;

constexpr Routine grab_walk{0x8010F034}, placement_step{0x8011099C};

// ---- one move ----

constexpr Ref<MainActor> actor{s3};
constexpr Ref<Actor> object{s2};
constexpr Int angle{s0}, distance{s1}, bound_term{s4}, distance_term{s5}, mode{s6};

void let_go() {
    actor->grab_state() = GrabState::let_go;
    actor->grabbed_or_attached() = nullptr;
}

Call let_go_to_state_0() {
    let_go();
    actor->state() = State::state_0;
    actor->sub_state() = 0;
    return resident_object_change_state(actor, Change::state_2, 3);
}

void take_x(s32 cosine) { actor->x() = object->x() + fixed_mul(distance, cosine); }
void take_z(s32 sine) { actor->z() = object->z() - fixed_mul(distance, sine); }
void take_y() { actor->y() = object->y() + actor->grab_height(); }

/// Takes the grabbed object and the distance term; answers whether the flag halfword is negative, which it reads first.
bool take_grabbed_object() {
    const bool negative = flag_halfword_negative(actor);
    object = actor->grabbed_or_attached();
    // The wide-screen margin hook sits on this instruction: with a margin above 0 the distance term is 0x140 plus it.
    distance_term = widened_offset(0, distance_term_64);
    return negative;
}

Answer place_by_object() {
    SECTION(0x801109FC) {
        BLOCK(0x801109FC, 4);
        if (take_grabbed_object()) {
            BLOCK(0x80110A14, 2);
            distance_term = distance_term_32, bound_term = bound_term_20;
        } else {
            BLOCK(0x80110A0C, 2);
            bound_term = bound_term_40;
        }
        JOIN(0x80110A1C, 8);
        angle = s16(s7 = u16(actor->heading()) + half_turn);
        CALL(resident_cos(angle), 0x80110A3C, 11);
        distance = object->reach() + distance_term;
        take_x(answer);
        CALL(resident_sin(angle), 0x80110A68, 12);
        distance = object->reach() + distance_term;
        take_z(answer);
        return done();
    }
}

/// Moves the grab height by the mode's step; mode 0 holds it at the bound, unless bit 0 of the object's +0x29 is set.
Answer take_height_step() {
    constexpr Int step{a1}, bound{v1};

    SECTION(0x80110A98) {
        step = mode;
        if (actor->byte_165()) {
            BLOCK(0x80110A98, 1);
            step += mode_count;
        }
        JOIN(0x80110A9C, 8);
        step = grab_step_table[step];
        PASS(0x80110ABC, 3, mode != one_way);
        PASS(0x80110AC8, 2, mode != one_way && mode != other_way);
        SELECT(mode)
        WHEN(one_way) {
            BLOCK(0x80110AD0, 12);
            bound = bound_term - object->height_reference();
            IF ((actor->grab_height() += step) <= bound,
                AND(0x80110B00, 5, !(object->contact_marks() & contact_mark_bit_0))) {
                BLOCK(0x80110B14, 1);
                actor->grab_height() = bound;
            }
            JOIN(0x80110B18, 7);
            take_y();
            CALL(resident_800541F4(actor, 1), 0x80110B34, 2);
        }
        WHEN(other_way) {
            BLOCK(0x80110B3C, 8);
            actor->grab_height() += step;
            take_y();
        }
        return done();
    }
}

/// Answers whether it still holds on: in modes 1 and 2 it lets go when resident_8005444C reports bit 0.
Answer hold_found_object() {
    SECTION(0x80110B74) {
        BLOCK(0x80110B74, 5);
        object = found_object_ptr;
        CALL(resident_cos(angle), 0x80110B88, 11);
        distance = object->reach() + distance_term;
        take_x(answer);
        CALL(resident_sin(angle), 0x80110BB4, 15);
        take_z(answer);
        actor->grabbed_or_attached() = object;
        take_y();
        if (mode > one_way) {
            BLOCK(0x80110BF0, 2);
            CALL(resident_8005444C(actor), 0x80110BF8, 3);
            if (answer & 1) {
                BLOCK(0x80110C04, 7);
                CALL(let_go_to_state_0(), 0x80110C20, 2);
                return done(false);
            }
        }
        BLOCK(0x80110C28, 5);
        if (actor->grab_mode() & GrabMode::mode_2) {
            BLOCK(0x80110C3C, 4);
            if (actor->sub_state() != waiting_hold) {
                BLOCK(0x80110C4C, 3);
                CALL(resident_80074590(waiting_hold_a0, 0, 0), 0x80110C58, 1);
                actor->sub_state() = waiting_hold;
            }
            JOIN(0x80110C5C, 4);
            CALL(resident_object_change_state(actor, change_0x18, 3), 0x80110C6C);
        }
        BLOCK(0x80110C6C, 2);
        return done(true);
    }
}

/// Places the actor beside its object and moves its grab height by the Mode, then holds the object that the grab walk
/// accepts. Answers whether it still holds on.
Answer placement_step_body() {
    constexpr Frame frame{56, 16, s3, ra, s7, s6, s5, s4, s2, s1, s0};

    ROUTINE(0x8011099C, 15) {
        frame.open();
        actor = a0, mode = a1;
        if (actor->flag_29()) {
            BLOCK(0x801109D8, 7);
            CALL(let_go_to_state_0(), 0x801109F4, 2);
            answer = false;
            goto finish;
        }
        RUN(0x801109FC, 0x80110A68, place_by_object());
        RUN(0x80110A98, 0x80110B3C, take_height_step());
        JOIN(0x80110B5C, 2);
        CALL(resident_80024AF0(actor), 0x80110B64, 2);
        CALL(grab_walk(actor), 0x80110B6C, 2);
        if (answer) {
            RUN(0x80110B74, 0x80110C6C, hold_found_object());
            answer = passed();
        } else {
            BLOCK(0x80110C74, 5);
            let_go();
            CALL(resident_80056D44(actor, 0), 0x80110C88, 1);
            answer = false;
        }
    finish:
        JOIN(0x80110C8C, 11);
        return frame.ret();
    }
}

// ---- the state ----

constexpr Ref<MainActor> self{s0};

bool call_is_due() { return (frame_tick & 3) == 0; }

/// Answers whether it has moved one way or the other.
Answer follow_buttons() {
    constexpr Int buttons{v1}, second{a1};

    SECTION(0x80110D64) {
        JOIN(0x80110D64, 2);
        CALL(resident_80076D68(self), 0x80110D6C, 6);
        if ((buttons = control_bits) & button_0x10) {
            BLOCK(0x80110D84, 3);
            CALL(resident_object_change_state(self, change_0x41, 0), 0x80110D90, 3);
            CALL(placement_step(self, one_way), 0x80110D9C, 6);
            if (!call_is_due()) return done();
            BLOCK(0x80110DB4, 2);
            second = 3;
        } else IF (AT(0x80110DBC, 3, buttons & button_0x40)) {
            BLOCK(0x80110DC8, 3);
            CALL(resident_object_change_state(self, change_0x43, 0), 0x80110DD4, 3);
            CALL(placement_step(self, other_way), 0x80110DE0, 6);
            if (!call_is_due()) return done();
            BLOCK(0x80110DF8, 1);
            second = -2;
        } else {
            BLOCK(0x80110E0C, 4);
            CALL(resident_object_change_state(self, change_0x40, 4), 0x80110E1C, 3);
            return done(false);
        }
        JOIN(0x80110DFC, 2);
        CALL(resident_80074590(travel_a0, second, -60), 0x80110E04, 2);
        return done();
    }
}

/// The grab ends on a nonzero answer of resident_80055824.
Answer end_grab() {
    SECTION(0x80110E38) {
        BLOCK(0x80110E38, 13);
        self->state() = State::state_4;
        self->sub_state() = 2;
        self->grab_state() = GrabState::let_go;
        self->sub_step_07() = 0;
        self->grabbed_or_attached() = nullptr;
        self->half_58() = 0;
        self->half_40() = half_40_at_end;
        CALL(resident_80074590(grab_end_a0, 0, 0), 0x80110E6C, 3);
        CALL(resident_80055E28(self, 0), 0x80110E78, 8);
        self->byte_149() = (self->byte_14A() & 1) + side_plus;
        CALL(resident_object_change_state(self, change_0x14, 0), 0x80110E98, 2);
        return done();
    }
}

/// Answers whether it has left the waiting hold, for state 7 or back to sub-state 1.
Answer leave_waiting_hold() {
    SECTION(0x80110EA0) {
        BLOCK(0x80110EA0, 2);
        CALL(resident_80076D68(self), 0x80110EA8, 6);
        if (!(answer = pad_buttons & button_0x10)) {
            BLOCK(0x80110EC0, 2);
            CALL(resident_80055824(), 0x80110EC8, 2);
        }
        if (answer) {
            BLOCK(0x80110ED0, 4);
            enter_state(self, State::state_7, waiting_hold);
            return done(true);
        }
        BLOCK(0x80110EE0, 6);
        if (!(control_bits & button_0x40)) return done(false);
        BLOCK(0x80110EF8, 5);
        self->y() += y_step_16;
        CALL(placement_step(self, other_way), 0x80110F0C, 2);
        self->sub_state() = travel;
        return done(true);
    }
}

Answer grab_travel() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int sub_state{s1};

    ROUTINE(0x80110CB8, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state(), s2 = 1;
        RUN(0x80110CE0, 0x80110D04, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(set_up) {
            BLOCK(0x80110D0C, 2);
            CALL(resident_80054198(self), 0x80110D14, 5);
            self->half_6A() = 0;
            if (self->grab_mode() & GrabMode::mode_2) {
                BLOCK(0x80110D28, 4);
                CALL(resident_object_change_state(self, change_0x18, 3), 0x80110D38, 3);
                self->sub_state() = waiting_hold;
                goto hold_on;
            }
            BLOCK(0x80110D44, 4);
            CALL(resident_object_change_state(self, change_0x40, 3), 0x80110D54, 4);
            ++self->sub_state();
            goto travel_on;
        }
        WHEN(travel) {
        travel_on:
            RUN(0x80110D64, 0x80110E1C, follow_buttons());
            if (!passed()) CALL(placement_step(self, hold_still), 0x80110E28);
            BLOCK(0x80110E28, 2);
            CALL(resident_80055824(), 0x80110E30, 2);
            if (answer) RUN(0x80110E38, 0x80110E98, end_grab());
        }
        WHEN(waiting_hold) {
            RUN(0x80110EA0, 0x80110F0C, leave_waiting_hold());
            if (!passed()) {
            hold_on:
                BLOCK(0x80110F14, 3);
                CALL(placement_step(self, hold_still), 0x80110F20);
            }
        }
        BLOCK(0x80110F20, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8011099C, placement_step_body());
BODY(stage_z, func_80110CB8, grab_travel());
