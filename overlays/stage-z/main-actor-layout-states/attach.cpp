// An actor of the main actor's layout while it stays attached to an object of kind 0x41: six case blocks by its case
// index, the button check that lets it go or gives the opposite-side reaction, and its placement beside the object.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

/// Values of the case index +7: letting go writes 0; 0 and 1 hand the frame to resident routines.
enum Case { case_0, case_1, start, first_countdown, second_countdown, after_reaction, case_count };
enum ChangeState {
    state_0x27 = 0x27,  // one of these two at random, for the second countdown
    state_0x28 = 0x28,
    state_0x29 = 0x29,
    let_go_state = 0x37,
    reaction_state = 0xA8,
    return_state = 0xA9
};

constexpr int countdown_frames = 90, countdown_unit = 30;
constexpr int let_go_count = 6, count_floor = 8, flag_count = 150;  // of the button check's frame counter
constexpr int flag_value = 0x48;
constexpr u16 mask_0xA0 = 0xA0;  // tested against control_bits after the opposite-side reaction

/// The actor, with the button check's frame counter.
struct AttachedActor : MainActor {
    FIELD(s16, frame_counter, 0x42)
};

constexpr Table<Address> case_table{0x80109634};
constexpr Routine button_check{0x8010FF20}, attach_routine{0x80110074};

constexpr Ref<AttachedActor> self{s1};
constexpr Ref<Actor> object{s2};
constexpr Int change{a1}, r{v0};

bool is_held(Cell<u16> mask) { return control_bits & mask; }

void let_go(Ptr<AttachedActor> actor) {
    actor->case_index() = case_0;
    actor->half_154() = 0;
    actor->frame_counter() = 0;
    actor->kind_active_byte() |= ActorFlag::flag_0x04;
}

/// The button of its side lets it go, from the 6th counted frame on; the button of the other side gives the
/// opposite-side reaction at once.
Answer button_check_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<AttachedActor> actor{a0};

    ROUTINE(0x8010FF20, 11) {
        frame.open();
        if (++actor->frame_counter() >= let_go_count) {
            IF (AT(0x8010FF4C, 7, is_held(button_mask_16C)), AND(0x8010FF68, 4, actor->side() == 0),
                OR(0x8010FF78, 7, is_held(button_mask_16E)), AND(0x8010FF94, 4, actor->side() == 1)) {
                BLOCK(0x8010FFA4, 9);
                let_go(actor);
                CALL(resident_object_change_state(actor, let_go_state, 0), 0x8010FFC8, 2);
                goto finish;
            }
        } else {
            BLOCK(0x8010FFD0, 1);
        }
        JOIN(0x8010FFD4, 7);
        IF (is_held(button_mask_16C), AND(0x8010FFF0, 4, actor->side() == 1),
            OR(0x80110000, 8, is_held(button_mask_16E)), AND(0x80110020, 4, actor->side() == 0)) {
            BLOCK(0x80110030, 4);
            actor->case_index() = after_reaction;
            CALL(resident_object_change_state(actor, reaction_state, 0), 0x80110040, 2);
            goto finish;
        }
        BLOCK(0x80110048, 5);
        if (actor->frame_counter() > flag_count) {
            BLOCK(0x8011005C, 2);
            progress_800BF840 = flag_value;
        }
    finish:
        JOIN(0x80110064, 4);
        return frame.ret();
    }
}

/// The first countdown at zero: the second countdown, in one of two states picked at random.
Answer end_first_countdown() {
    SECTION(0x80110130) {
        BLOCK(0x80110130, 6);
        self->countdown() = countdown_frames;
        ++self->case_index();
        CALL(resident_rand(), 0x80110148, 3);
        PASS(0x80110154, 2, r & 1);
        PASS(0x8011015C, 1, !(r & 1));
        JOIN(0x80110160, 2);
        CALL(resident_object_change_state(self, r & 1 ? state_0x27 : state_0x28, 0), 0x80110168, 1);
        return done();
    }
}

/// The second countdown at zero: back to the first, for 90 to 180 frames.
Answer end_second_countdown() {
    SECTION(0x80110198) {
        BLOCK(0x80110198, 6);
        --self->case_index();
        if (self->frame_counter() < count_floor) {
            BLOCK(0x801101B0, 3);
            self->frame_counter() = count_floor;
        }
        JOIN(0x801101BC, 3);
        CALL(resident_object_change_state(self, state_0x29, 4), 0x801101C8, 2);
        CALL(resident_rand(), 0x801101D0, 7);
        self->countdown() = countdown_frames + (r & 3) * countdown_unit;
        return done();
    }
}

/// Answers whether the button of its side lets it go.
Answer let_go_if_pressed() {
    SECTION(0x80110204) {
        IF (AT(0x80110204, 6, is_held(button_mask_16C)), AND(0x8011021C, 4, self->side() == 0)) {
            BLOCK(0x8011022C, 10);
        } else IF (AT(0x80110254, 7, is_held(button_mask_16E)), AND(0x80110270, 4, self->side() == 1)) {
            BLOCK(0x80110280, 9);
        } else {
            return done(false);
        }
        let_go(self);
        return done(true);
    }
}

/// Answers whether it is to change to state `change`, which takes the place of the closing resident call.
Answer run_case() {
    constexpr Int index{v1};

    SECTION(0x80110098) {
        BLOCK(0x80110098, 5);
        if ((index = self->case_index()) >= case_count) return done(false);
        BLOCK(0x801100AC, 7);
        JUMP(case_table[index])
        CASE(0x801100C8, 2) CALL(resident_80063098(self), 0x801100D0, 2);
        CASE(0x801100D8, 2) CALL(resident_80063158(self), 0x801100E0, 2);
        CASE(0x801100E8, 6) {
            self->selector() = 0;
            self->frame_counter() = 0;
            CALL(resident_object_change_state(self, state_0x29, 4), 0x80110100, 12);
            self->countdown() = countdown_frames;
            ++self->case_index();
            ENTRY(0x80110114, 7);
            if (--self->countdown() == 0) RUN(0x80110130, 0x80110168, end_first_countdown());
        checking:
            JOIN(0x8011016C, 2);
            CALL(button_check(self, object), 0x80110174, 2);
        }
        ALSO(0x80110114);
        CASE(0x8011017C, 7) {
            if (--self->countdown() == 0) RUN(0x80110198, 0x801101D0, end_second_countdown());
            goto checking;
        }
        CASE(0x801101EC, 6) {
            if (!(control_bits & mask_0xA0)) {
                BLOCK(0x801102B4, 9);
                self->countdown() = countdown_frames;
                self->frame_counter() = count_floor;
                self->case_index() = first_countdown;
                change = return_state;
                return done(true);
            }
            RUN(0x80110204, 0x80110280, let_go_if_pressed());
            change = let_go_state;
            if (passed()) return done(true);
        }
        END_JUMP
        BLOCK(0x801102A4, 2);
        CALL(resident_80076D68(self), 0x801102AC, 2);
        return done(false);
    }
}

/// Runs a case block, unless the skip flag is set, and places the actor beside the object.
Answer attach_routine_body() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Int skip_flag{a2}, angle{s0};

    ROUTINE(0x80110074, 9) {
        frame.open();
        self = a0, object = a1;
        self->byte_160() = 0;
        if (!skip_flag) {
            RUN(0x80110098, 0x801102B4, run_case());
            if (passed()) {
                JOIN(0x801102D8, 2);
                CALL(resident_object_change_state(self, change, 0), 0x801102E0);
            }
        }
        BLOCK(0x801102E0, 4);
        if (word(self->grabbed_or_attached()) != 0) {
            BLOCK(0x801102F0, 7);
            angle = s16(self->heading() + half_turn);
            CALL(resident_cos(angle), 0x8011030C, 10);
            self->x() = object->x() + fixed_mul(self->attach_distance(), v0);
            CALL(resident_sin(angle), 0x80110334, 8);
            self->z() = object->z() - fixed_mul(self->attach_distance(), v0);
        }
        JOIN(0x80110354, 11);
        self->y() = object->y() + self->grab_height();
        return frame.ret();
    }
}

/// The attach check: runs the attach routine when the attached object has kind 0x41.
Answer attach_check() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> actor{a0};
    constexpr Ref<Actor> attached{a1};
    constexpr Int skip_flag{a2};

    ROUTINE(0x80110F78, 9) {
        frame.open();
        skip_flag = a1;
        attached = actor->grabbed_or_attached();
        if ((v1 = attached->kind()) == ListKind::kind_65) {
            BLOCK(0x80110F9C, 2);
            CALL(attach_routine(actor, attached, skip_flag), 0x80110FA4);
        }
        BLOCK(0x80110FA4, 4);
        return frame.ret(0);
    }
}

}  // namespace

BODY(stage_z, func_8010FF20, button_check_body());
BODY(stage_z, func_80110074, attach_routine_body());
BODY(stage_z, func_80110F78, attach_check());
