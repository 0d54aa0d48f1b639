// The pass that pairs every record of the first list with every record of the second that takes part: a kind-72
// record goes to the resident pair test for kind 72, a kind-24 one sets state 10 in an outer record in state 4 that the
// kind-24 test answers for, and a kind-100 one goes with outer records of kind 105 to the relation routine.
#include "game/compare_tree.h"
#include "overlays/stage-l/contact-passes/contact_passes.h"

namespace stage_l::contact_passes {
namespace {

/// The kind-72 test's answer that marks the outer record.
constexpr s32 marking_answer = 2;
/// Set in +0x29 of an outer record that the kind-72 test marks, and in +0x5E of one that the kind-24 test answers for.
constexpr u8 contact_mark = 1, kind_24_mark = 1;

/// An outer record: its state byte passes it over (2, or any value with bit 3) or opens it to the kind-24 test (4).
struct OuterRecord : Actor {
    FIELD(u8, state_byte, 0x00)
};

Answer pair_first_list_with_second() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<OuterRecord> outer{s0};
    constexpr Ref<Actor> inner{a1};
    constexpr Entry inner_entry{s1}, outer_entry{s3};
    constexpr Int outer_count{a0}, gate{v0}, state_byte{v1}, kind{v1};

    ROUTINE(0x80109B30, 16) {
        frame.open();
        outer_entry = lists_0->list_a();
        outer_count = lists_0->count_a();
        gate = lists_1->wide_count_a();   // the second list's count with the byte after it
        outer_pass_cursor = outer_count;  // also when the second list is empty
        if (gate == 0) goto finish;
        BLOCK(0x80109B70, 3);
        s5 = marking_answer;
        {
            const bool empty = u8(outer_count) == 0;
            s2 = scratchpad;  // in the delay slot
            if (empty) goto finish;
        }
        BLOCK(0x80109B7C, 2);
        s6 = scratchpad, s4 = 1;
        do {
            JOIN(0x80109B84, 9);
            take_next(outer_entry, outer, outer_pass_cursor);
            if ((state_byte = outer->state_byte()) == PairedFlags::passed_over) goto next_outer;
            BLOCK(0x80109BA8, 3);
            if (state_byte & PairedFlags::skipped_bit) goto next_outer;
            BLOCK(0x80109BB4, 5);
            if (!begin_list_a(inner_entry, lists_1)) goto next_outer;
            // A kind-24 test that answers nonzero leaves the outer record in state 10, and it stays the outer record to
            // the end of the inner walk: later kind-24 records then find it not in state 4, but the kind-72 test and
            // the relation routine are still called for it.
            do {
                BLOCK(0x80109BC8, 9);
                take_next(inner_entry, inner);
                if (!(inner->flags() & ActorFlag::takes_part)) goto next_inner;
                BLOCK(0x80109BEC, 8);
                kind = inner->kind();
                RUN(0x80109C0C, 0x80109C30,
                    section::pass_split_tree_of_three_keys(kind, SecondListKind::kind_72, SecondListKind::kind_24,
                                                           SecondListKind::kind_100));
                SELECT(kind)
                WHEN(SecondListKind::kind_72) {
                    BLOCK(0x80109C38, 3);
                    CALL(resident_8002421C(outer, inner), 0x80109C44, 2);
                    if (v0 != marking_answer) goto next_inner;
                    BLOCK(0x80109C4C, 2);
                    outer->contact_mark_29() = contact_mark;
                }
                WHEN(SecondListKind::kind_24) {
                    BLOCK(0x80109C54, 4);
                    if (outer->state_byte() != PairedFlags::open_to_kind_24) goto next_inner;
                    BLOCK(0x80109C64, 2);
                    CALL(resident_800240FC(outer, inner), 0x80109C6C, 2);
                    if (v0 == 0) goto next_inner;
                    BLOCK(0x80109C74, 3);
                    outer->mark_5E() = kind_24_mark;
                    outer->state_byte() = PairedFlags::state_10;
                }
                WHEN(SecondListKind::kind_100) {
                    BLOCK(0x80109C80, 4);
                    if (outer->kind() != FirstListKind::kind_105) goto next_inner;
                    BLOCK(0x80109C90, 3);
                    CALL(relation_test(outer, inner), 0x80109C9C);
                }
            next_inner:
                BLOCK(0x80109C9C, 4);
            } while (object_pass_cursor != 0);
        next_outer:
            BLOCK(0x80109CAC, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x80109CBC, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::contact_passes

BODY(stage_l, func_80109B30, stage_l::contact_passes::pair_first_list_with_second());
