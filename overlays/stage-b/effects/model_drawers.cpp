// The model draw routines: each clears the far colour, leaves a parameter word at 0x1F800090, passes the record's
// position and two vectors to a set-up call and a model block with three values to resident_80027768. Two draw the
// record's own model, once or eight times; three draw a fixed model once.
#include "game/copy.h"
#include "game/effects.h"

namespace stage_b_effects {
namespace {

using namespace effects;

/// The game's code clears the far colour from t0, t1 and t2 and stores the parameter word from v0, with the
/// scratchpad's base in v1; the set-up call finds them so.
void set_parameter_word(s32 word) {
    v1 = scratchpad;
    t0 = t1 = t2 = 0;
    clear_far_colour();
    v0 = word;
    parameter_word = word;
}

// ---- the record's own model ----

/// The actor record whose own model (+0x3C) two of the drawers draw; they pass the address of its position words.
struct OwnModelRecord : Actor {
    FIELD(u8, byte_29, 0x29)
    FIELD(s16, half_32, 0x32)
    FIELD(u32, model, 0x3C)
    FIELD(u16, half_44, 0x44)
    NESTED(Record, vector_48, 0x48)  // a2 of the set-up call, the second of its two vectors
    FIELD(u16, half_4E, 0x4E)        // stepped by 0x200 for each copy of the drawer that repeats the model
    NESTED(Record, vector_50, 0x50)  // a1 of the set-up call, the first of its two vectors
    FIELD(s16, half_54, 0x54)        // stored at 0x1F800090
};

constexpr Ref<OwnModelRecord> self{s0};

/// The set-up call, resident_80031D24.
Call set_up_own_model() { return resident_80031D24(self->position(), self->vector_50(), self->vector_48()); }
Call draw_own_model() { return resident_80027768(self->model(), self->half_44(), self->half_32(), self->byte_29()); }

Answer draw_own_model_once() {
    constexpr Frame frame{0x18, 0x10, s0, ra};

    STORES(0x8013CBA0, 0x8013CBB8, 0x8013CBDC);
    ROUTINE(0x8013CB9C, 17) {
        frame.open();
        self = a0;
        set_parameter_word(self->half_54());
        CALL(set_up_own_model(), 0x8013CBE0, 6);
        CALL(draw_own_model(), 0x8013CBF8, 4);
        return frame.ret();
    }
}

/// Eight copies, +0x4E stepped by 0x200, an eighth of a turn, after each.
Answer draw_eight_copies() {
    constexpr Frame frame{0x20, 0x10, s0, ra, s1};
    constexpr Int copy_counter{s1};

    STORES(0x8013CB0C, 0x8013CB24, 0x8013CB28, 0x8013CB40, 0x8013CB78);
    ROUTINE(0x8013CB08, 16) {
        frame.open();
        self = a0;
        set_parameter_word(self->half_54());
        copy_counter = 0;
        do {
            JOIN(0x8013CB48, 3);
            CALL(set_up_own_model(), 0x8013CB54, 6);
            ++copy_counter;
            CALL(draw_own_model(), 0x8013CB6C, 7);
            self->half_4E() += eighth_turn;
            // The loop test's delay slot readies the next copy's position, and the return leaves it.
            a0 = word(self->position());
        } while ((v0 = copy_counter < full_turn / eighth_turn) != 0);  // the test stays in v0 for the next set-up call
        BLOCK(0x8013CB88, 5);
        return frame.ret();
    }
}

// ---- a fixed model ----

/// The halves at +0x50 that the drawers of a fixed model with a stack vector read.
struct DrawnHalves : Record {
    FIELD(s16, half_50, 0)
    FIELD(s16, half_52, 2)
    FIELD(s16, half_54, 4)  // read zero-extended
};

/// The actor record that the drawers of a fixed model are given; they pass the address of its position words.
struct FixedModelRecord : Actor {
    FIELD(s16, half_32, 0x32)                // the drawer through resident_800318A0: a2 of resident_80027768
    NESTED(Record, vector_48, 0x48)          // a2 of the set-up call
    FIELD(s16, half_4E, 0x4E)                // the drawer through resident_800318A0: a1 of resident_80027768
    FIELD(u32, word_50, 0x50)                // the same drawer: stored at 0x1F800090
    NESTED(DrawnHalves, drawn_halves, 0x50)  // the drawers with a stack vector
};

/// `base_vector` holds three bytes in overlay data; byte 1 is replaced by +0x54 shifted right by 3.
Answer draw_model_with_stack_vector(Address model, Address base_vector) {
    constexpr Frame drawer_frame{0x20, 0x18, s0, ra};
    constexpr Ref<FixedModelRecord> record{a0};
    constexpr LocalTable<u8> stack_vector{0x10};
    constexpr Ref<DrawnHalves> kept_halves{s0};
    constexpr s32 value_minus_30 = -30;

    STORES(0x8013CCEC, 0x8013CCF8, 0x8013CD0C, 0x8013CD10, 0x8013CD14, 0x8013CD44, 0x8013CD4C);
    ROUTINE(0x8013CCDC, 29) {
        drawer_frame.open();
        kept_halves = record->drawn_halves();
        a3 = scratchpad;
        t3 = base_vector;
        copy_cells<u8>(word(stack_vector), base_vector, 3);
        t0 = t1 = t2 = 0;  // the far colour's, left for the set-up call
        clear_far_colour();
        v1 = kept_halves->half_50();            // both are read before either is stored
        v0 = u16(kept_halves->half_54()) >> 3;  // loaded zero-extended
        parameter_word = v1;
        stack_vector[1] = v0;
        CALL(resident_80031D24(record->position(), stack_vector, record->vector_48()), 0x8013CD50, 6);
        CALL(resident_80027768(model, 0, value_minus_30, kept_halves->half_52()), 0x8013CD68, 4);
        return drawer_frame.ret();
    }
}

Answer draw_fixed_model() {
    constexpr Frame frame{0x18, 0x10, s0, ra};
    constexpr Ref<FixedModelRecord> record{s0};
    constexpr Address fixed_model = 0x801435D0;

    STORES(0x8013CF04, 0x8013CF1C, 0x8013CF44);
    ROUTINE(0x8013CF00, 18) {
        frame.open();
        record = a0;
        set_parameter_word(record->word_50());
        CALL(resident_800318A0(record->position(), resident_800A1CD4, record->vector_48()), 0x8013CF48, 6);
        CALL(resident_80027768(fixed_model, record->half_4E(), record->half_32(), 0), 0x8013CF60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013CB08, stage_b_effects::draw_eight_copies());
BODY(stage_b, func_8013CB9C, stage_b_effects::draw_own_model_once());
BODY(stage_b, func_8013CCDC, stage_b_effects::draw_model_with_stack_vector(0x80143660, 0x8010A4CC));
BODY(stage_b, func_8013CD78, stage_b_effects::draw_model_with_stack_vector(0x80143930, 0x8010A4D0));
BODY(stage_b, func_8013CF00, stage_b_effects::draw_fixed_model());
