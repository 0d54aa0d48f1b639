// Reactions of one record to another: a resident test of the pair, then a resident reaction whose answer decides the
// further writes to the records. Three of them end the pass under way once the pair is handled.
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_e_pair_reactions {
namespace {

constexpr s16 offset_cap = 0xB4;                      // an offset above it counts as this, for offset and span alike
constexpr s32 height_gate = 0x8C;                     // B's y must not be less than the main actor's less this
constexpr u8 a_contact_mark = 2, b_contact_mark = 1;  // the values written to A's and B's contact marks
constexpr u8 b_kind_active = 2;                       // B's kind/active byte
constexpr u8 selector_for_mode_4 = 12;                // A's selector byte that picks reaction mode 4
constexpr u8 sub_kind_3 = 3;                          // 3 and 4 pick reaction mode 2
/// The bit of the reaction's answer that decides the further writes, and the a3 that one reaction passes.
constexpr u32 bit_0x80 = 0x80, a3_0x80 = 0x80;

/// The fullest of them: the resident test, the height test with B's offset and span capped, and
/// resident_8001DC9C or resident_8001E860 by B's +0xBF.
Answer react_within_height() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> record_a{s1};
    constexpr Ref<ListedObject> record_b{s0};
    constexpr Int answer{v0}, beyond{v0}, span{v1};

    ROUTINE(0x80110BB8, 7) {
        frame.open();
        record_a = a0;
        record_b = a1;
        CALL(resident_80022F04(record_a, record_b), 0x80110BD4, 2);
        if (!answer) goto out;
        BLOCK(0x80110BDC, 5);
        if (record_b->height_offset() > offset_cap) goto capped;
        BLOCK(0x80110BF0, 12);
        beyond =
            u16(record_a->y()) - u16(record_b->y()) + u16(record_a->height_offset()) + u16(record_b->height_offset());
        span = record_a->height_span() + record_b->height_span();
        goto test_height;
    capped:
        BLOCK(0x80110C20, 11);
        beyond = u16(record_a->y()) - u16(record_b->y()) + u16(record_a->height_offset()) + offset_cap;
        span = record_a->height_span() + offset_cap;
    test_height:
        JOIN(0x80110C4C, 2);
        v0 = s32(span) < s32(u16(beyond)) ? 1 : 0;
        if (v0) goto out;
        BLOCK(0x80110C54, 4);
        if (record_b->reaction_choice()) goto by_byte_BF;
        BLOCK(0x80110C64, 4);
        CALL(resident_8001DC9C(record_a, record_b, 0, 3), 0x80110C74, 2);
        goto by_answer;
    by_byte_BF:
        BLOCK(0x80110C7C, 4);
        CALL(resident_8001E860(record_a, record_b, 0, 0), 0x80110C8C, 1);
    by_answer:
        JOIN(0x80110C90, 2);
        if (answer & bit_0x80) {
            BLOCK(0x80110C98, 1);
            record_a->contact_mark() = a_contact_mark;
        }
        JOIN(0x80110C9C, 2);
        v0 = scratchpad;
        end_walk();
    out:
        JOIN(0x80110CA4, 5);
        return frame.ret();
    }
}

/// The reaction of a record whose gate +0x5E is clear; answers 1 when the resident test passed, else 0.
Answer react_gated_by_5E() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> record_b{s0}, record_a{s1};
    constexpr Int answer{v0};

    ROUTINE(0x801108D4, 9) {
        frame.open();
        record_b = a1;
        record_a = a0;
        v0 = 0;
        if (record_b->gate_5E()) goto out;
        BLOCK(0x801108F8, 3);
        CALL(resident_80022F04(record_a, record_b), 0x80110904, 2);
        if (answer) goto tested;
        BLOCK(0x8011090C, 2);
        v0 = 0;
        goto out;
    tested:
        // The gate is read again after the test; set now, it skips the reaction call.
        BLOCK(0x80110914, 4);
        if (record_b->gate_5E()) {
            v0 = scratchpad;
            goto skip_reaction;
        }
        BLOCK(0x80110924, 5);
        CALL(resident_8001DC9C(record_a, record_b, 0, 2), 0x80110938, 3);
        if (!(answer & bit_0x80)) goto ends_pass;
        BLOCK(0x80110944, 1);
        record_a->contact_mark() = a_contact_mark;
    ends_pass:
        JOIN(0x80110948, 1);
        v0 = scratchpad;
    skip_reaction:
        JOIN(0x8011094C, 2);
        end_walk();
        v0 = 1;
    out:
        JOIN(0x80110954, 5);
        return frame.ret();
    }
}

/// The reaction, with a3 = 0x80, of a record whose y is not less than the main actor's y less 0x8C; an answer with
/// bit 0x80 writes B's kind/active byte, main state, state and sub-state.
Answer react_within_height_gate() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> record_b{s0}, record_a{s1};
    constexpr Int answer{v0}, gate_y{v0};

    ROUTINE(0x80110A94, 12) {
        gate_y = main_actor->y();
        frame.open();
        record_b = a1;
        record_a = a0;
        gate_y = gate_y - height_gate;
        if (record_b->y() < s32(gate_y)) goto out;
        BLOCK(0x80110AC4, 2);
        CALL(resident_80022F04(record_a, record_b), 0x80110ACC, 2);
        if (!answer) goto out;
        BLOCK(0x80110AD4, 4);
        CALL(resident_8001DC9C(record_a, record_b, 0, a3_0x80), 0x80110AE4, 3);
        if (!(answer & bit_0x80)) goto after_reaction;
        BLOCK(0x80110AF0, 6);
        record_a->contact_mark() = a_contact_mark;
        record_b->kind_active_byte() = b_kind_active;
        record_b->main_state() = 2;
        record_b->state() = 6;
        record_b->sub_state() = 0;
    after_reaction:
        JOIN(0x80110B08, 4);
        record_b->contact_mark() = b_contact_mark;
        v0 = scratchpad;
        end_walk();
    out:
        JOIN(0x80110B18, 5);
        return frame.ret();
    }
}

/// The resident test's result handed on with reaction mode 4, 2 or 1, by A's selector byte and B's
/// sub-kind.
Answer react_by_mode() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> record_a{
        s0};  // record A, an actor record: the main actor's view reaches its selector byte
    constexpr Ref<Actor> record_b{s1};
    constexpr Int result{v0};

    ROUTINE(0x80110B2C, 8) {
        frame.open();
        record_a = a0;
        record_b = a1;
        CALL(resident_8001F40C(record_a, record_b, 1), 0x80110B4C, 3);
        a2 = result;
        if (s32(result) < 0) {
            v0 = selector_for_mode_4;
            goto out;
        }
        v0 = selector_for_mode_4;
        BLOCK(0x80110B58, 4);
        if (record_a->reaction_selector() != selector_for_mode_4) goto by_sub_kind;
        BLOCK(0x80110B68, 3);
        a0 = record_a, a3 = 4;
        goto call_8001FF7C;
    by_sub_kind:
        BLOCK(0x80110B74, 6);
        if (u32(record_b->sub_kind_03() - sub_kind_3) >= 2) goto mode_1;
        BLOCK(0x80110B8C, 2);
        a3 = 2;
        goto call_8001FF7C;
    mode_1:
        BLOCK(0x80110B94, 2);
        a3 = 1, a0 = record_a;
    call_8001FF7C:
        JOIN(0x80110B9C, 2);
        CALL(resident_8001FF7C(record_a, record_b, a2, a3), 0x80110BA4);
    out:
        BLOCK(0x80110BA4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_pair_reactions

BODY(stage_e, func_80110BB8, stage_e_pair_reactions::react_within_height());
BODY(stage_e, func_801108D4, stage_e_pair_reactions::react_gated_by_5E());
BODY(stage_e, func_80110A94, stage_e_pair_reactions::react_within_height_gate());
BODY(stage_e, func_80110B2C, stage_e_pair_reactions::react_by_mode());
