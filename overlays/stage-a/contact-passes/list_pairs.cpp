// The passes that pair the object lists with one another, and list 0 with itself. Some pairings only count the inner
// countdown byte down.
#include "game/contact_steps.h"
#include "game/object_walk.h"

namespace {

enum List2Kind { kind_0, kind_1, kind_4 = 4 };  // of the list-2 records that are paired
constexpr int kind_1_byte_03 = 1;               // what a kind-1 record needs at +0x03
constexpr int kind_8 = 8;                       // of the list-0 records that are paired with it
enum List1Kind { kind_12 = 12, kind_31 = 31, kind_84 = 84 };
constexpr int bit_3 = 8;                               // of a list-0 record's +0x00
constexpr int resident_80023A04_a2 = 4, result_2 = 2;  // its a2, and the answer that sets +0x29
constexpr int value_2 = 2;                             // the +0x00 value that both walks of list 0 skip
constexpr int value_7 = 7;  // the other +0x00 value that the walk of list 0 with itself skips

/// Counts object_pass_cursor down from `left`, a view of what was just stored there. RUN(first, first + 0x10, ...).
Answer count_down(Var<u8> left) {
    SECTION(0) {
        for (;;) {
            JOIN(0x10, 3);
            if (left == 0) return done();
            BLOCK(0x00, 4);
            left = --object_pass_cursor;
        }
    }
}

constexpr Var<u8> left{v0};
constexpr Entry inner_entry{s0};

/// One record of list 2 counts through list 1 and is paired with the records of list 0 of kind 8.
Answer pair_list_2_record_with_list_0(Ptr<Actor> list_2_record) {
    SECTION(0) {
        BLOCK(0x00, 4);
        left = object_pass_cursor = lists_1->count_a();
        RUN(0x10, 0x20, count_down(left));
        BLOCK(0x2C, 8);
        inner_entry = lists_0->list_a();
        // The flow controller enters stage T's copy here, at a fixed address, with registers of its own.
        ENTRY(0x30, 7);
        if ((object_pass_cursor = lists_0->count_a()) == 0) return done(false);
        do {
            BLOCK(0x4C, 9);
            RUN(0x70, 0x8C, visit_next(inner_entry, list_2_record, kind_8, resident_8002423C));
        } while (passed());
        return done(true);
    }
}

Answer pair_list_2_with_list_0() {
    constexpr Frame frame{40, 16, s3, ra, s4, s2, s1, s0};
    constexpr Ref<Actor> list_2_record{s2};
    constexpr Entry entry{s3};
    constexpr Int kind{v1};

    STORES(0x8010E088, 0x8010E09C, 0x8010E0A0, 0x8010E0A4, 0x8010E0A8, 0x8010E0AC, 0x8010E0B0, 0x8010E0D0, 0x8010E13C,
           0x8010E14C, 0x8010E16C, 0x8010E188, 0x8010E1E0, 0x8010E1F0, 0x8010E210, 0x8010E22C);
    ROUTINE(0x8010E080, 16) {
        // The list and its count are read between the frame's first save and the others.
        frame.open(1);
        entry = lists_2->list_a();
        v0 = lists_2->count_a();
        frame.save_from(1);
        outer_pass_cursor = v0;
        s1 = scratchpad;
        if (!v0) goto finish;
        BLOCK(0x8010E0C0, 1);
        s4 = kind_8;
        do {
            JOIN(0x8010E0C4, 9);
            take_next(entry, list_2_record, outer_pass_cursor);
            if (list_2_record->flags() & ActorFlag::flagged_off) goto loop_tail;
            BLOCK(0x8010E0E8, 4);
            kind = list_2_record->kind();
            PASS(0x8010E0F8, 2, kind != kind_1);
            PASS(0x8010E100, 2, kind < kind_1);
            PASS(0x8010E108, 2, kind < kind_0);
            PASS(0x8010E110, 2, kind > kind_1);
            PASS(0x8010E118, 2, kind > kind_1 && kind != kind_4);
            SELECT(kind)
            WHEN(kind_1) {
                BLOCK(0x8010E120, 4);
                if (list_2_record->byte_03() != kind_1_byte_03) goto next;
                RUN(0x8010E130, 0x8010E1BC, pair_list_2_record_with_list_0(list_2_record));
                if (!passed()) goto loop_tail;
                BLOCK(0x8010E1CC, 2);
            }
            WHEN(kind_0, kind_4) {
                RUN(0x8010E1D4, 0x8010E260, pair_list_2_record_with_list_0(list_2_record));
            loop_tail:
                BLOCK(0x8010E270, 1);
            }
        next:
            JOIN(0x8010E274, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010E284, 8);
        ra = Local<s32>{36};
        s4 = Local<s32>{32};
        s3 = Local<s32>{28};
        s2 = Local<s32>{24};
        s1 = Local<s32>{20};
        // The flow controller enters a copy here, at a fixed address, with its own ra and frame.
        ENTRY(0x8010E298, 3);
        s0 = Local<s32>{16};
        sp += 40;
        return ret();
    }
}

Answer pair_one_list_2_record_with_list_0() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<Actor> list_2_record{s3};

    STORES(0x8010F800, 0x8010F814, 0x8010F818, 0x8010F81C, 0x8010F824, 0x8010F834, 0x8010F854, 0x8010F874);
    ROUTINE(0x8010F7FC, 11) {
        frame.open();
        list_2_record = a0;
        left = lists_1->count_a();
        for (;;) {
            JOIN(0x8010F834, 4);
            if ((object_pass_cursor = left) == 0) break;
            BLOCK(0x8010F828, 3);
            left = object_pass_cursor - 1;
        }
        BLOCK(0x8010F844, 8);
        s1 = scratchpad;
        if (begin_list_a(inner_entry, lists_0)) {
            BLOCK(0x8010F864, 1);
            s2 = kind_8;
            do {
                JOIN(0x8010F868, 9);
                RUN(0x8010F88C, 0x8010F8A8, visit_next(inner_entry, list_2_record, kind_8, resident_8002423C));
            } while (passed());
        }
        BLOCK(0x8010F8B8, 7);
        return frame.ret();
    }
}

Answer pair_list_0_record_with_list_1(Ptr<Actor> list_0_record) {
    constexpr Ref<Actor> list_1_record{a1};
    constexpr Int kind{v1}, result{v0};

    SECTION(0x8010E348) {
        do {
            BLOCK(0x8010E348, 9);
            if (!take_active(inner_entry, list_1_record)) goto loop_tail;
            BLOCK(0x8010E36C, 4);
            kind = list_1_record->kind();
            PASS(0x8010E37C, 2, kind != kind_31);
            PASS(0x8010E384, 2, kind < kind_31);
            PASS(0x8010E38C, 2, kind < kind_31 && kind != kind_12);
            PASS(0x8010E394, 3, kind > kind_31);
            PASS(0x8010E3A0, 2, kind > kind_31 && kind != kind_84);
            SELECT(kind)
            WHEN(kind_12, kind_31) {
                BLOCK(0x8010E3A8, 2);
                CALL(resident_8002421C(list_0_record, list_1_record), 0x8010E3B0, 2);
            }
            WHEN(kind_84) {
                BLOCK(0x8010E3B8, 3);
                CALL(resident_80023A04(list_0_record, list_1_record, resident_80023A04_a2), 0x8010E3C4, 2);
                if (result == result_2) {
                    BLOCK(0x8010E3CC, 2);
                    list_0_record->byte_29() = 1;
                }
            loop_tail:
                JOIN(0x8010E3D4, 1);
            }
            JOIN(0x8010E3D8, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

Answer pair_list_0_with_list_1() {
    constexpr Frame frame{48, 16, s3, ra, s5, s4, s2, s1, s0};
    constexpr Ref<Actor> list_0_record{s1};
    constexpr Entry entry{s3};
    constexpr Int list_0_count{a0}, list_1_count{v0}, flags{v0};

    STORES(0x8010E2AC, 0x8010E2C8, 0x8010E2CC, 0x8010E2D0, 0x8010E2D4, 0x8010E2D8, 0x8010E2DC, 0x8010E2E4, 0x8010E308,
           0x8010E338, 0x8010E354, 0x8010E3D0);
    ROUTINE(0x8010E2A4, 17) {
        // The list and both counts are read between the first save and the others.
        frame.open(1);
        entry = lists_0->list_a();
        list_0_count = lists_0->count_a();
        // Object list 1's count read as a halfword stays in v0, which a walk with an empty list 1 returns with.
        list_1_count = lists_1->wide_count_a();
        frame.save_from(1);
        outer_pass_cursor = list_0_count;  // in the delay slot of the test of object list 1's count
        IF (list_1_count == 0, OR(0x8010E2E8, 3, !list_0_count)) goto finish;
        BLOCK(0x8010E2F4, 2);
        s2 = s5 = scratchpad, s4 = 2;
        do {
            JOIN(0x8010E2FC, 8);
            take_next(entry, list_0_record, outer_pass_cursor);
            flags = list_0_record->flags();
            IF (flags != value_2, AND(0x8010E31C, 3, !(flags & bit_3)),
                AND(0x8010E328, 8, begin_list_a(inner_entry, lists_1)))
                RUN(0x8010E348, 0x8010E3D8, pair_list_0_record_with_list_1(list_0_record));
            BLOCK(0x8010E3E8, 5);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010E3FC, 9);
        return frame.ret();
    }
}

/// Each list-0 record with those after it: the inner count-down only, with no call.
Answer pair_list_0_with_itself() {
    constexpr Entry entry{a0};
    constexpr Int count{v1}, flags{v0};

    STORES(0x8010E438, 0x8010E448, 0x8010E488, 0x8010E498, 0x8010E4B4);
    ROUTINE(0x8010E420, 7) {
        count = outer_pass_cursor = lists_0->count_a();
        a1 = scratchpad;  // the cursor bytes are addressed from it
        if (count < 2) goto finish;
        BLOCK(0x8010E43C, 7);
        entry = lists_0->list_a();
        outer_pass_cursor = count - 1;
        a3 = value_2;  // the two +0x00 values that the walk skips stay in a3 and a2
        BLOCK(0x8010E458, 2);
        a2 = value_7;
        v1 = scratchpad;
        do {
            JOIN(0x8010E460, 6);
            flags = entry->actor()->flags();
            ++entry;
            IF (flags != value_2, AND(0x8010E478, 2, flags != value_7)) {
                BLOCK(0x8010E480, 3);
                left = object_pass_cursor = outer_pass_cursor;
                RUN(0x8010E48C, 0x8010E49C, count_down(left));
            }
            BLOCK(0x8010E4A8, 7);
        } while (--outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010E4C4, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_8010E080, pair_list_2_with_list_0());
BODY(stage_a, func_8010E2A4, pair_list_0_with_list_1());
BODY(stage_a, func_8010E420, pair_list_0_with_itself());
BODY(stage_a, func_8010F7FC, pair_one_list_2_record_with_list_0());
BODY(stage_z, func_8010B930, pair_list_2_with_list_0());
BODY(stage_r, func_80109238, pair_list_2_with_list_0());
BODY(stage_s, func_80109378, pair_list_2_with_list_0());
BODY(stage_s, func_801096E0, pair_list_0_with_itself());
BODY(stage_t, func_8010949C, pair_list_2_with_list_0());
BODY(stage_u, func_801092D4, pair_list_2_with_list_0());
BODY(stage_u, func_8010963C, pair_list_0_with_itself());
