// The progress-bit object: in state 2, a value of 22 in the main actor's +0x6F sets the object's bit in a progress byte
// and makes a fixed run of calls at and around its position; the object then goes to state 3 once another progress
// byte clears. Any other value sends it back to state 1.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

enum TestStep { testing_value, waiting_for_byte };

constexpr int set_up_id = 111, value_54 = 54, tested_value = 22;

struct ProgressBitObject : Actor {
    FIELD(u8, flag_2B, 0x2B)  // the flag that the set-up and state 1 clear
};

constexpr Ref<ProgressBitObject> self{s0};

void set_up() {
    set_halves_80_to_86(self, 80, 160, 320, 320);
    self->kind_active_byte() = 1;
    self->flag_2B() = 0;
    self->flag_29() = 0;
    self->rotation_x() = 0;
    self->heading() = 3 * quarter_turn;
    self->rotation_z() = 0;
    ++self->main_state();
}

Answer run_step() {
    SECTION(0x80125BBC) {
        IF (AT(0x80125BBC, 4, self->flag_29()), AND(0x80125BCC, 5, progress_800BF8EA == 0)) {
            BLOCK(0x80125BE0, 2);
            CALL(resident_80040B48(value_54), 0x80125BE8);
        }
        BLOCK(0x80125BE8, 2);
        RUN(0x80125BF0, 0x80125BF8, call_800517F8_if_8007778C(self));
        BLOCK(0x80125C00, 3);
        self->flag_2B() = 0;
        self->flag_29() = 0;
        return done();
    }
}

Answer back_to_state_1() {
    SECTION(0x80125C40) {
        BLOCK(0x80125C40, 6);
        self->kind_active_byte() = 1;
        self->main_state() = Life::state_1;
        self->state() = 0;
        self->sub_state() = testing_value;
        self->flag_29() = 0;
        RUN(0x80125C58, 0x80125C60, call_800517F8_if_8007778C(self));
        BLOCK(0x80125C68, 2);
        return done();
    }
}

/// Sets the object's progress bit, and makes the calls at the offset point (its y less half of +0x84) and at its own
/// position.
Answer set_bit_and_call() {
    constexpr int value_55 = 55, call_a2 = 1792, call_a3 = 8;
    constexpr LocalRecord<Position> offset_point{16};
    constexpr Var<s16> h{v0};  // +0x84, read as signed

    SECTION(0x80125C70) {
        BLOCK(0x80125C70, 3);
        self->sub_state() = waiting_for_byte;
        CALL(resident_80040C00(value_54), 0x80125C7C, 9);
        progress_800BFA3D |= bit_of(self);
        CALL(call_with_a0_8(area_number.address), 0x80125CA0, 17);
        offset_point->x() = self->x();
        h = self->half_84();  // before the y
        offset_point->y() = self->y() - h / 2;
        offset_point->z() = self->z();
        CALL(resident_8006CBA8(offset_point), 0x80125CE4, 4);
        CALL(resident_8003116C(value_55, word(offset_point), -32), 0x80125CF4, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), offset_point, call_a2, call_a3), 0x80125D0C, 4);
        CALL(resident_call_12(), 0x80125D1C, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), self->position(), call_a2, call_a3), 0x80125D34,
             4);
        CALL(resident_call_12(), 0x80125D44, 2);
        return done();
    }
}

Answer progress_bit_object() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int main_state{v1}, put_off{v0};

    ROUTINE(0x80125B10, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80125B34, 0x80125B60, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80125B68, 3);
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x80125B74, 2);
            if (put_off) goto finish;
            BLOCK(0x80125B7C, 16);
            set_up();
        }
        WHEN(Life::state_1) RUN(0x80125BBC, 0x80125C00, run_step());
        WHEN(Life::state_2) {
            BLOCK(0x80125C0C, 6);
            SELECT(self->sub_state())
            WHEN(testing_value) {
                BLOCK(0x80125C2C, 5);
                if (main_actor->byte_6F() == tested_value) {
                    RUN(0x80125C70, 0x80125D44, set_bit_and_call());
                } else {
                    RUN(0x80125C40, 0x80125C68, back_to_state_1());
                }
            }
            WHEN(waiting_for_byte) {
                BLOCK(0x80125D4C, 4);
                if (progress_800BF809) goto finish;
                BLOCK(0x80125D5C, 2);
                self->main_state() = Life::state_3;
                CALL(resident_8006E1E4(), 0x80125D64, 2);
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x80125D6C, 2);
            CALL(resident_8007A624(self), 0x80125D74);
        }
    finish:
        BLOCK(0x80125D74, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80125B10, progress_bit_object());
