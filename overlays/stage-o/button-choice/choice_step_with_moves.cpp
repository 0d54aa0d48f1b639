// The button choice step with move outcomes of a record that waits for a button: by its selector, one mask gives the
// first outcome (from the sixth call) and the other the second, and otherwise bit 0x10 or 0x40 gives a move outcome,
// which also hands the routine's second argument (the record that the caller's subject holds) to resident_80062A30.
#include "game/actor.h"
#include "game/resident.h"
#include "game/side_masks.h"

namespace stage_o::button_choice {
namespace {

/// The record that waits for a button, as the step reads it.
struct WaitingRecord : Actor {
    FIELD(u8, selector_147, 0x147)  // the selector: which mask belongs to which outcome
    FIELD(u16, half_154, 0x154)
};

/// Values of the record's state byte that the step sets.
enum StateByte : u8 { after_first_outcome = 0, after_move_outcome = 5, after_second_outcome = 6 };

constexpr int first_outcome_state = 55, second_outcome_state = 168, bit_10_state = 52, bit_40_state = 61;
constexpr int bit_10_argument = 0, bit_40_argument = 1;  // a2 of resident_80062A30
/// The first outcome's mask counts from this call on.
constexpr s16 first_outcome_call = 6;

/// a0 the record, a1 what a move outcome hands on (the held record).
Answer choice_step_with_moves() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<WaitingRecord> self{s0};
    constexpr Ref<Actor> held_record{s1};
    constexpr Int buttons{v1};
    constexpr Var<s16> count{v0};  // the new count, tested as it is stored

    ROUTINE(0x8010C628, 14) {
        frame.open();
        self = a0;
        held_record = a1;
        count = self->counter() + 1;
        self->counter() = count;
        if (count < first_outcome_call) goto second_outcome_test;
        BLOCK(0x8010C660, 8);
        if (any_bit_set(button_bits, button_mask_a)) {
            BLOCK(0x8010C680, 4);
            if (self->selector_147() == 0) goto first_outcome;
        }
        BLOCK(0x8010C690, 7);
        if (!any_bit_set(button_bits, button_mask_b)) goto first_outcome_missed;
        BLOCK(0x8010C6AC, 4);
        if (self->selector_147() != 1) goto first_outcome_missed;
        BLOCK(0x8010C6BC, 1);
    first_outcome:
        JOIN(0x8010C6C0, 9);
        {
            const u8 kind = self->kind_byte_00();
            self->state_byte_07() = after_first_outcome;
            self->half_154() = 0;
            self->counter() = 0;
            self->kind_byte_00() = kind | ActorFlag::flag_0x04;
        }
        CALL(resident_object_change_state(self, first_outcome_state, 0), 0x8010C6E4, 2);
        goto finish;
    first_outcome_missed:
        BLOCK(0x8010C6EC, 1);
    second_outcome_test:
        JOIN(0x8010C6F0, 7);
        if (any_bit_set(button_bits, button_mask_a)) {
            BLOCK(0x8010C70C, 4);
            if (self->selector_147() == 1) goto second_outcome;
        }
        BLOCK(0x8010C71C, 8);
        if (!any_bit_set(button_bits, button_mask_b)) goto move_test;
        BLOCK(0x8010C73C, 4);
        if (self->selector_147() != 0) goto move_test;
        BLOCK(0x8010C74C, 1);
    second_outcome:
        JOIN(0x8010C750, 5);
        self->state_byte_07() = after_second_outcome;
        CALL(resident_object_change_state(self, second_outcome_state, 0), 0x8010C764, 2);
        goto finish;
    move_test:
        BLOCK(0x8010C76C, 5);
        buttons = button_bits;
        if (!(buttons & button_bit_10)) goto bit_40_test;
        BLOCK(0x8010C780, 5);
        self->state_byte_07() = after_move_outcome;
        CALL(resident_object_change_state(self, bit_10_state, 0), 0x8010C794, 4);
        a0 = self, a1 = held_record, a2 = bit_10_argument;
        goto move;
    bit_40_test:
        BLOCK(0x8010C7A4, 3);
        if (!(buttons & button_bit_40)) goto finish;
        BLOCK(0x8010C7B0, 5);
        self->state_byte_07() = after_move_outcome;
        CALL(resident_object_change_state(self, bit_40_state, 0), 0x8010C7C4, 3);
        a0 = self, a1 = held_record, a2 = bit_40_argument;
    move:
        JOIN(0x8010C7D0, 2);
        CALL(resident_80062A30(a0, a1, a2), 0x8010C7D8);
    finish:
        BLOCK(0x8010C7D8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::button_choice

BODY(stage_o, func_8010C628, stage_o::button_choice::choice_step_with_moves());
