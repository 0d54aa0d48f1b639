// The range scan of a part: whether a point of it lies within the reach of the first listed object whose byte +0x00 is
// 1 and whose kind is 34, whose partner state +0x2B it then sets to 1. That entry alone decides; those after it are not
// visited.
#include "game/contact.h"
#include "game/object_lists.h"
#include "game/scratchpad.h"

namespace stage_g::range_scan {
namespace {

constexpr u8 scanned_kind = 34;
/// An entry is considered only when its kind/active byte +0x00 is exactly this; the same value is what its partner
/// state +0x2B receives.
constexpr u8 considered = 1;

/// a0: the part, a1: a margin added to the entry's reach, a2: one that widens its vertical window at both ends.
/// Answers 1 when the deciding entry holds the point, else 0.
Answer scan_for_reach() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<Part> point{s2};
    constexpr Ref<Actor> entry{s0};
    constexpr Var<u8> kind_active{s1};
    constexpr Int horizontal_margin{s5}, vertical_margin{s3}, vertical_margins{s4}, base{a1};
    constexpr Cursor<ObjectListEntry> slot{a0};
    constexpr Var<u8> left{v1};

    ROUTINE(0x8010FD30, 19) {
        frame.open();
        point = a0;
        horizontal_margin = a1;
        vertical_margin = a2;
        base = scratchpad;
        slot = object_list_desc[1]->list_b();
        left = object_list_desc[1]->count_b();
        object_pass_cursor = left;
        if (left == 0) goto not_held;
        BLOCK(0x8010FD7C, 2);
        vertical_margins = 2 * vertical_margin;
    next_entry:
        JOIN(0x8010FD84, 9);
        entry = slot->actor();
        --object_pass_cursor;
        kind_active = entry->kind_active_byte();
        ++slot;
        if (kind_active != considered) goto passed_over;
        BLOCK(0x8010FDA8, 4);
        if (entry->kind() != scanned_kind) goto passed_over;
        BLOCK(0x8010FDB8, 18);
        CALL(measure_distance_between(entry, point), 0x8010FE00, 6);
        if (entry->horizontal_reach() + horizontal_margin < s32(u16(v0))) goto not_held;
        BLOCK(0x8010FE18, 12);
        {
            const s32 y_difference = u16(point->y()) - u16(entry->y());
            const s32 reach_and_margin = u16(entry->vertical_reach()) + vertical_margin;
            if (!in_contact_window(y_difference, reach_and_margin, entry->vertical_span() + vertical_margins))
                goto not_held;
        }
        BLOCK(0x8010FE48, 3);
        entry->partner_state() = kind_active;
        v0 = 1;
        goto finish;
    passed_over:
        BLOCK(0x8010FE54, 1);
        JOIN(0x8010FE58, 4);
        if (object_pass_cursor != 0) goto next_entry;
    not_held:
        BLOCK(0x8010FE68, 1);
        v0 = 0;
    finish:
        JOIN(0x8010FE6C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::range_scan

BODY(stage_g, func_8010FD30, stage_g::range_scan::scan_for_reach());
