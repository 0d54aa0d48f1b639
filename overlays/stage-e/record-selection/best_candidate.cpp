// Keeps the best candidate of a search: each record B that the resident test accepts, and whose gate is clear, is
// chosen when its candidate value is below the smallest so far.
#include "game/contact.h"

namespace stage_e_record_selection {
namespace {

/// Records of this kind are gated by their gate +0xBF, all others by their gate +0x5E.
constexpr u8 gate_byte_kind = 0x19;
constexpr s32 reach_addend = 0x190;

Answer keep_best_candidate() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> record_a{a0};
    constexpr Ref<ListedObject> record_b{s0};
    constexpr Int gate{v0}, answer{v0}, value{v1};

    ROUTINE(0x80110788, 8) {
        frame.open();
        record_b = a1;
        if (record_b->kind() != gate_byte_kind) goto by_gate_5E;
        BLOCK(0x801107A8, 3);
        gate = record_b->gate();
        goto test_gate;
    by_gate_5E:
        BLOCK(0x801107B4, 1);
        gate = record_b->gate_5E();
    test_gate:
        JOIN(0x801107B8, 3);
        if (gate) goto out;
        BLOCK(0x801107C4, 3);
        CALL(resident_8002300C(record_a, record_b, record_b->reach() + reach_addend), 0x801107D0, 2);
        if (!answer) goto out;
        BLOCK(0x801107D8, 7);
        v0 = scratchpad;
        value = candidate_value;
        if (!(s32(value) < smallest_candidate_value)) goto out;
        BLOCK(0x801107F4, 2);
        smallest_candidate_value = value;
        chosen_record_ptr = record_b;
    out:
        JOIN(0x801107FC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_record_selection

BODY(stage_e, func_80110788, stage_e_record_selection::keep_best_candidate());
