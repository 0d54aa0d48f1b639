// The object pass's last handler, given the main actor: while the stage's boundary mode is on it keeps the record's x
// at or above the boundary record's x limit plus the record's own reach, and then it takes the record's pending event.
// A small gate runs it only while object_gate_byte is 0.
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-l/routines.h"

namespace stage_l::object_pass {
namespace {

/// The mode word's value under which the boundary holds the record.
constexpr s32 clamp_mode = 128;

/// While the record's byte +0x2A is below this, the direction byte is taken from the reversed heading: (heading +
/// 2048) >> 4.
constexpr u8 unreversed_from_byte_2A = 15;

/// In the record's `event_word`: bit 15 marks a pending event, bits 8 to 11 give its code. Codes 1 and 2 put it into
/// one of three reaction states, and code 7 into a fourth (its state byte, main state and state below).
constexpr u16 event_pending = 0x8000, event_code_bits = 0x0F00;
constexpr u16 event_code_1 = 0x0100, event_code_2 = 0x0200, event_code_7 = 0x0700;
constexpr u8 code_7_pass_state = 3, code_7_main_state = 2, code_7_state = 5;

/// What the reactions write.
constexpr u8 reacting_pass_state = 3, reacting_main_state = Life::state_2, reaction_state_4 = 4;
constexpr u8 reaction_main_state = Life::state_1;
/// While bit 8 of the record's half +0x17E is clear, codes 1 and 2 put the record into state 4 at once.
constexpr u16 bit_8_of_17E = 0x0100;
/// Codes 1 and 2 are taken only while the record's main state is below this.
constexpr u8 reaction_main_state_limit = Life::state_2;
/// The value of byte +0x146 with which scratchpad byte 0x1F80027B, when nonzero, stops the reaction to codes 1 and 2.
constexpr u8 byte_146_letting_27B_stop = 4;
constexpr u8 contact_on = 1;

Answer hold_at_boundary_and_react_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<BoundaryRecord> boundary{v1};

    ROUTINE(0x8010967C, 8) {
        frame.open();
        self = a0;
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x8010969C, 5);
        if (boundary_mode != clamp_mode) goto take_event;
        BLOCK(0x801096B0, 5);
        boundary = boundary_record_ptr;
        if (word(boundary) == 0) goto take_event;
        BLOCK(0x801096C4, 7);
        {
            const s32 limit = boundary->x_limit();
            const s32 reach = self->reach();
            if (limit + reach < self->x()) goto take_event;
        }
        BLOCK(0x801096E0, 8);
        {
            const u16 reach = u16(self->reach());
            self->x() = u16(reach + u16(boundary->x_limit()));
            if (self->byte_2A() >= unreversed_from_byte_2A) goto unreversed_heading;
        }
        BLOCK(0x80109700, 5);
        v0 = (s32(self->heading_140()) + half_turn) >> 4;
        goto note_direction;
    unreversed_heading:
        BLOCK(0x80109714, 3);
        v0 = u32(u16(self->heading_140())) >> 4;
    note_direction:
        JOIN(0x80109720, 9);
        self->direction_byte() = v0;
        CALL(resident_80022D08(self, nullptr, 1, 1), 0x80109744);

    take_event:
        BLOCK(0x80109744, 5);
        v0 = self->event_word();
        if (!(v0 & event_pending)) goto finish;
        BLOCK(0x80109758, 5);
        v1 = v0 & event_code_bits;
        progress_800BF81E = 0;
        if (v1 == event_code_1) goto codes_1_and_2;
        BLOCK(0x8010976C, 2);
        if (v1 == event_code_2) goto codes_1_and_2;
        BLOCK(0x80109774, 2);
        if (v1 != event_code_7) goto finish;
        BLOCK(0x8010977C, 9);
        self->pass_state() = code_7_pass_state;
        self->main_state() = code_7_main_state;
        self->event_word() = 0;
        self->state() = code_7_state;
        self->sub_state() = 0;
        self->byte_07() = 0;
        goto finish;

    codes_1_and_2:
        BLOCK(0x801097A0, 4);
        if (self->main_state() >= reaction_main_state_limit) goto finish;
        BLOCK(0x801097B0, 5);
        if (self->half_17E() & bit_8_of_17E) goto bit_8_set;
        BLOCK(0x801097C4, 8);
        self->pass_state() = reacting_pass_state;
        self->main_state() = reacting_main_state;
        self->state() = reaction_state_4;
        self->sub_state() = 0;
        self->byte_07() = 0;
        goto finish;

    bit_8_set:
        BLOCK(0x801097E4, 4);
        if (self->byte_146() != byte_146_letting_27B_stop) goto test_byte_181;
        BLOCK(0x801097F4, 3);
        if (scratch_1F80027B != 0) goto finish;
    test_byte_181:
        BLOCK(0x80109800, 3);
        if (self->byte_181() != 0) goto finish;
        BLOCK(0x8010980C, 4);
        if (self->state() != ReactionState::state_6) goto state_29_reaction;
        BLOCK(0x8010981C, 8);
        {
            const u8 old_149 = self->byte_149();
            self->event_word() = 0;
            self->state() = ReactionState::state_50;
            self->byte_149() = u8((old_149 & byte_149_kept_bit) | byte_149_set_bit);
        }
        goto react;
    state_29_reaction:
        BLOCK(0x8010983C, 3);
        self->state() = ReactionState::state_29;
        self->sub_state() = 0;
    react:
        JOIN(0x80109848, 5);
        {
            const u8 contact = self->contact_enable();
            self->main_state() = reaction_main_state;
            self->byte_07() = 0;
            if (contact != contact_on) goto finish;
        }
        BLOCK(0x8010985C, 1);
        self->contact_enable() = 0;
    finish:
        JOIN(0x80109860, 4);
        return frame.ret();
    }
}

/// a0: the record, handed on as it came.
Answer hold_and_react_unless_gated() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8010A49C, 5) {
        frame.open();
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x8010A4B0, 2);
        CALL(hold_at_boundary_and_react(), 0x8010A4B8);
    finish:
        BLOCK(0x8010A4B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::object_pass

BODY(stage_l, func_8010967C, stage_l::object_pass::hold_at_boundary_and_react_body());
BODY(stage_l, func_8010A49C, stage_l::object_pass::hold_and_react_unless_gated());
