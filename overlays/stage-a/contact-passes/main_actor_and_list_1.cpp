// The main actor meets the records of object list 1, each in the way of its kind.
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/point_range.h"
#include "game/scratchpad.h"
#include "game/stage-a/routines.h"

namespace {

struct Object : Actor {
    FIELD(u32, link_C0, 0xC0)  // the link word, which the contact at a linked position takes in a2
    FIELD(u32, word_C8, 0xC8)  // handed to the linked platform in a2
};

constexpr Table<u32> kind_table{0x80109120};
constexpr int first_kind = 3, kind_count = 101;
constexpr int byte_03_for_80020B08 = 2, result_1 = 1;
constexpr PointMargins reach_margins{.reach = 200, .vertical_offset = 320, .span = 320};

constexpr Routine ring_hold_or_progress_trigger{0x8010A51C}, touch_solid_object{0x8010B9FC}, touch_pillar{0x8010C0BC},
    touch_with_heading_push_out{0x8010CED8}, respond_by_kind{0x8010D334};

constexpr Ref<MainActor> acting_record{s1};  // the routine's a0: main_actor in the dispatcher's call
constexpr Ref<Object> object{s0};

/// The reach case: the horizontal distance against the radius + 200, and the vertical band with a margin of 320; an
/// object that passes is marked and handed to resident_8001F830.
Answer reach_case() {
    SECTION(0x8010E9BC) {
        RUN(0x8010E9BC, 0x8010E9D4, section::test_point_in_range(acting_record, object, reach_margins, v0, v1));
        if (!passed()) return done();
        BLOCK(0x8010EA04, 5);
        object->byte_29() = 1;  // the object marked
        CALL(resident_8001F830(acting_record, object), 0x8010EA18, 2);
        return done();
    }
}

/// Leaves four times the kind's number among the handled ones in `offset`.
bool has_no_case(Int offset) {
    const s32 index = object->kind() - first_kind;
    offset = index << 2;
    return u32(index) >= kind_count;
}

Answer main_actor_meets_list_1() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Entry entry{s2};
    constexpr Int result{v0};
    constexpr Int case_offset{v0};  // the kind's offset into the kind table, which the jump takes over

    STORES(0x8010E7C4, 0x8010E7CC, 0x8010E7E0, 0x8010E7E4, 0x8010E7E8, 0x8010E7EC, 0x8010E810, 0x8010E8C0, 0x8010EA08);
    ROUTINE(0x8010E7C0, 15) {
        // The list and its count are read between the frame's second save and the others.
        frame.open(2);
        entry = lists_1->list_a();
        v0 = lists_1->count_a();
        frame.save_from(2);
        object_pass_cursor = v0;
        acting_record = a0, v1 = scratchpad;  // the cursor is addressed from it
        if (!v0) goto finish;
        BLOCK(0x8010E7FC, 2);
        s3 = kind_table;
        do {
            JOIN(0x8010E804, 9);
            IF (!take_taking_part(entry, object), OR(0x8010E828, 6, has_no_case(case_offset))) goto loop_tail;
            BLOCK(0x8010E840, 5);
            JUMP_OUT(at<u32>(kind_table.address + case_offset))
            CASE(0x8010E854, 4)
                CALL(touch_at_linked_record_routine(acting_record, object, object->link_C0()), 0x8010E864, 2);
            CASE(0x8010E86C, 3) CALL(resident_8001FAE0(acting_record, object), 0x8010E878, 2);
            CASE(0x8010E880, 3) CALL(resident_80020868(acting_record, object), 0x8010E88C, 2);
            CASE(0x8010E894, 3) {
                CALL(resident_8002311C(acting_record, object), 0x8010E8A0, 3);
                if (result != result_1) goto next;
                BLOCK(0x8010E8AC, 6);
                object->byte_5F() =
                    3 - (acting_record->byte_5F() & 1);  // 3 when the acting record's is even, 2 when odd
                goto loop_tail;
            }
            CASE(0x8010E8C4, 3) CALL(touch_with_heading_push_out(acting_record, object), 0x8010E8D0, 2);
            CASE(0x8010E8D8, 3) CALL(touch_solid_object(acting_record, object), 0x8010E8E4, 2);
            CASE(0x8010E8EC, 3) CALL(resident_80023764(acting_record, object), 0x8010E8F8, 2);
            CASE(0x8010E900, 3) CALL(ring_hold_or_progress_trigger(acting_record, object), 0x8010E90C, 2);
            CASE(0x8010E914, 4) {
                if (object->byte_03() == byte_03_for_80020B08) goto call_80020B08;
                BLOCK(0x8010E924, 3);
                CALL(resident_8001FC50(acting_record, object), 0x8010E930, 2);
            }
            CASE(0x8010E938, 1) {
            call_80020B08:
                JOIN(0x8010E93C, 2);
                CALL(resident_80020B08(acting_record, object), 0x8010E944, 2);
            }
            CASE(0x8010E94C, 3) CALL(resident_8002311C(acting_record, object), 0x8010E958, 2);
            CASE(0x8010E960, 3) CALL(touch_vertical_placer(acting_record, object), 0x8010E96C, 2);
            CASE(0x8010E974, 18) RUN(0x8010E9BC, 0x8010EA18, reach_case());
            CASE(0x8010EA20, 4) CALL(touch_linked_platform(acting_record, object, object->word_C8()), 0x8010EA30, 2);
            CASE(0x8010EA38, 3) CALL(touch_pillar(acting_record, object), 0x8010EA44, 2);
            CASE(0x8010EA4C, 3) {
                CALL(respond_by_kind(acting_record, object), 0x8010EA58);
            loop_tail:
                BLOCK(0x8010EA58, 1);
            }
            END_JUMP
        next:
            JOIN(0x8010EA5C, 4);
            v1 = scratchpad;
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010EA6C, 7);
        return frame.ret(0);
    }
}

}  // namespace

BODY(stage_a, func_8010E7C0, main_actor_meets_list_1());
