// Every outer record, of the first object list, against every inner record of the second that takes part: the inner
// record's kind picks, through a table of the overlay, one of four handlers for the pair.
#include "overlays/stage-e/contact-passes/passes.h"

namespace stage_e_passes {
namespace {

constexpr Table<u32> contact_table{0x80109138};
constexpr int first_pair_kind = 0x0C, last_pair_index = 0x14;
constexpr int kind_passed_over = 0x21;  // first-list records of this kind are passed over
constexpr u8 flags_2 = 2;               // first-list flags of a record that is passed over
constexpr u8 passed_over = 0x08;        // in the first-list flags, likewise
constexpr int answer_2 = 2;             // the answer of resident_8002421C on which the record's +0x29 is set

constexpr Routine push_out_of_bar{0x8010E8D8};

constexpr Int answer{v0}, index{v1}, record_flags{v1};

Answer first_list_against_second_list() {
    constexpr Frame frame{0x30, 0x10, s4, ra, s6, s5, s3, s2, s1, s0};
    constexpr Ref<Actor> outer{s0};
    constexpr Ref<Actor> inner{a1};
    constexpr Entry outer_slots{s4}, inner_slots{s1};

    ROUTINE(0x8010F240, 18) {
        frame.open();
        outer_slots = lists_0->list_a();
        v1 = lists_0->count_a();
        v0 = lists_1->wide_count_a();
        outer_pass_cursor = v1;
        if (!v0) goto finish;
        BLOCK(0x8010F288, 3);
        if (!v1) goto finish;
        BLOCK(0x8010F294, 4);
        s2 = scratchpad, s3 = answer_2, s5 = 1, s6 = contact_table.address;
        do {
            JOIN(0x8010F2A4, 9);
            take_then_count(outer_slots, outer, outer_pass_cursor);
            if (outer->kind() == kind_passed_over) goto next_record;
            BLOCK(0x8010F2C8, 4);
            record_flags = outer->flags();
            if (record_flags == flags_2) goto next_record;
            BLOCK(0x8010F2D8, 2);
            if (record_flags & passed_over) goto next_record;
            BLOCK(0x8010F2E0, 8);
            if (!begin_list_a(inner_slots, lists_1)) goto next_record;
            do {
                BLOCK(0x8010F300, 9);
                take_then_count(inner_slots, inner);
                if (!(inner->flags() & ActorFlag::takes_part)) goto next;
                BLOCK(0x8010F324, 6);
                if (u32(index = inner->kind() - first_pair_kind) > last_pair_index) goto next;
                BLOCK(0x8010F33C, 6);
                JUMP(contact_table[index])
                CASE(0x8010F354,
                     4) {  // handler 1: resident_800241FC for an outer record of kind 0, else resident_8002421C
                    if (outer->kind() == 0) {
                        BLOCK(0x8010F364, 2);
                        CALL(resident_800241FC(outer, inner), 0x8010F36C, 2);
                        goto next;
                    }
                    BLOCK(0x8010F374, 2);
                    CALL(resident_8002421C(outer, inner), 0x8010F37C, 2);
                    if (answer != s3) goto next;
                    BLOCK(0x8010F384, 2);
                    outer->flag_29() = 1;
                    goto next;
                }
                CASE(0x8010F38C, 2) {
                    CALL(resident_8002421C(outer, inner), 0x8010F394, 2);
                    goto next;
                }
                CASE(0x8010F39C, 3) {
                    CALL(resident_80023870(outer, inner, inner->anchor_record()), 0x8010F3A8, 2);
                    goto next;
                }
                CASE(0x8010F3B0, 3) {
                    CALL(push_out_of_bar(outer, inner, inner->anchor_record()), 0x8010F3BC, 1);
                    goto next;
                }
                ALSO(0x8010F3BC);
                ALSO(0x8010F3C0);
                END_JUMP
            next:
                JOIN(0x8010F3C0, 4);
            } while (object_pass_cursor != 0);
            BLOCK(0x8010F3D0, 1);
        next_record:
            JOIN(0x8010F3D4, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010F3E4, 10);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_e_passes

BODY(stage_e, func_8010F240, stage_e_passes::first_list_against_second_list());
