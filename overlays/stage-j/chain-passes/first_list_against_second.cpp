// The pass that pairs the records of the first list with the active records of the second, passing over an outer
// record whose byte +0 is 2 or has bit 3 set: a kind-23 record is handed on with its link, a kind-24 one can switch an
// outer record whose byte +0 is 4 into state 10, and a kind-100 one meets outer records of kind 101 through the test
// of an object against a target record that stage H's pair passes hold.
#include "game/compare_tree.h"
#include "game/contact_steps.h"
#include "overlays/stage-j/chain-passes/chain_passes.h"

namespace stage_j::chain_passes {
namespace {

constexpr Routine relation_test{0x80109314};

/// An outer record's byte +0: the value that excludes it, the bit that excludes it too, and the value that enables the
/// kind-24 action.
constexpr u8 excluded_value = 2, excluding_bit = 0x08, kind_24_enabled = 4;

/// Kind of an outer record that kind-100 records meet.
constexpr u8 kind_101 = 101;
/// Written into the +0x5E of an outer record that resident_800240FC switched for a kind-24 record.
constexpr u8 byte_5E_value = 1;

Answer first_list_against_second() {
    constexpr Frame frame{48, 16, s3, ra, s5, s4, s2, s1, s0};
    constexpr Ref<Actor> outer{s0};
    constexpr Ref<LinkedObject> inner{a1};
    constexpr Entry inner_entry{s1}, outer_entry{s3};
    constexpr Int outer_count{a0}, byte_00{v1}, kind{v1};

    STORES(0x80109F10, 0x80109F2C, 0x80109F30, 0x80109F34, 0x80109F38, 0x80109F3C, 0x80109F40, 0x80109F48, 0x80109F6C,
           0x80109F9C, 0x80109FB8, 0x8010A054, 0x8010A060);
    ROUTINE(0x80109F08, 17) {
        frame.open(1);  // s3 alone; the list counts are read before the rest is saved
        outer_entry = lists_0->list_a();
        outer_count = lists_0->count_a();
        v0 = lists_1->wide_count_a();
        frame.save_from(1);
        outer_pass_cursor = outer_count;  // in the delay slot: also when the second list is empty
        if (v0 == 0) goto finish;
        BLOCK(0x80109F4C, 3);
        s5 = scratchpad;
        if (u8(outer_count) == 0) goto finish;
        BLOCK(0x80109F58, 2);
        s4 = excluded_value, s2 = scratchpad;
        do {
            JOIN(0x80109F60, 8);
            take_next(outer_entry, outer, outer_pass_cursor);
            if ((byte_00 = outer->flags()) == excluded_value) goto next_outer;
            BLOCK(0x80109F80, 3);
            if (byte_00 & excluding_bit) goto next_outer;
            BLOCK(0x80109F8C, 8);
            if (!begin_list_a(inner_entry, lists_1)) goto next_outer;
            // The kind-24 action leaves the outer record's byte +0 at 10, and it stays the outer record to the end of
            // the inner walk: later kind-24 records then find it not 4, but kinds 23 and 100 still meet it.
            do {
                BLOCK(0x80109FAC, 9);
                if (!take_active(inner_entry, inner)) goto next_inner;
                BLOCK(0x80109FD0, 4);
                kind = inner->kind();
                RUN(0x80109FE0, 0x8010A004,
                    section::pass_split_tree_of_three_keys(kind, SecondListKind::kind_24, SecondListKind::kind_23,
                                                           SecondListKind::kind_100));
                SELECT(kind)
                WHEN(SecondListKind::kind_23) {
                    BLOCK(0x8010A00C, 4);
                    if (inner->byte_47() == LinkedObject::left_out) goto next_inner;
                    BLOCK(0x8010A01C, 3);
                    CALL(resident_80023870(outer, inner, inner->link()), 0x8010A028, 2);
                }
                WHEN(SecondListKind::kind_24) {
                    BLOCK(0x8010A030, 4);
                    if (outer->flags() != kind_24_enabled) goto next_inner;
                    BLOCK(0x8010A040, 2);
                    CALL(resident_800240FC(outer, inner), 0x8010A048, 2);
                    if (v0 == 0) goto next_inner;
                    BLOCK(0x8010A050, 5);
                    outer->byte_5E() = byte_5E_value;
                    outer->flags() = PairedFlags::state_10;
                }
                WHEN(SecondListKind::kind_100) {
                    BLOCK(0x8010A064, 4);
                    if (outer->kind() != kind_101) goto next_inner;
                    BLOCK(0x8010A074, 2);
                    CALL(relation_test(outer, inner), 0x8010A07C, 1);
                }
            next_inner:
                JOIN(0x8010A080, 4);
            } while (object_pass_cursor != 0);
        next_outer:
            BLOCK(0x8010A090, 5);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010A0A4, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::chain_passes

BODY(stage_j, func_80109F08, stage_j::chain_passes::first_list_against_second());
