// The dispatcher's steps as routines of their own, on the record in a0: the position trigger with and without its
// gates, the edge probe, the contact pass over the third list and the pass over the first. The flow controller also
// enters the gated position trigger past its first test, with a0 = 0 or 1; every way out of it then answers nonzero,
// which the controller counts on.
#include "overlays/stage-g/stage-passes/passes.h"

namespace stage_g::stage_passes {
namespace {

/// Fires the position trigger when the record's x is above 10000 and its z below 2800, unless the record's +0x17B is
/// set, progress_800BF80D is set or progress_800BF839 is already set. v0 is never 0.
Answer gated_position_trigger() {
    constexpr Ref<MainActor> record{a0};

    ROUTINE(0x80112654, 4) {
        // The test's delay slot loads the flags' page on both ways, and the flow controller enters there.
        if (record->byte_17B()) {
            v0 = progress_page;
            goto finish;
        }
        ENTRY(0x80112660, 1);
        v0 = progress_page;
        BLOCK(0x80112664, 5);
        a1 = progress_flags;
        if ((v0 = progress_800BF80D) != 0) goto finish;
        BLOCK(0x80112678, 4);
        if ((v0 = progress_800BF839) != 0) goto finish;
        BLOCK(0x80112688, 5);
        v0 = 1;
        if (record->x() <= trigger_x_limit) goto finish;
        BLOCK(0x8011269C, 5);
        v0 = scratchpad;
        if (record->z() >= trigger_z_limit) goto finish;
        BLOCK(0x801126B0, 9);
        v1 = scratchpad, a0 = 1;
        fire_position_trigger();
        v0 = value_0102;
    finish:
        JOIN(0x801126D4, 2);
        return ret();
    }
}

/// The same test of the position alone.
Answer position_trigger() {
    constexpr Ref<MainActor> record{a0};

    ROUTINE(0x801126DC, 5) {
        v0 = 1;
        if (record->x() <= trigger_x_limit) goto finish;
        BLOCK(0x801126F0, 5);
        v0 = scratchpad;
        if (record->z() >= trigger_z_limit) goto finish;
        BLOCK(0x80112704, 11);
        a0 = 1;
        fire_position_trigger();
        v0 = progress_flags, v1 = value_0102;
    finish:
        JOIN(0x80112730, 2);
        return ret();
    }
}

/// While progress_800BF817 is 7, hands the record to func_8010FAB0 with each of the two edge table entries, and writes
/// edge_state to its state bytes from the first that answers a side.
Answer probe_edges() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Ref<MainActor> record{s0};
    constexpr Int entry_counter{s1}, value_7{s3}, side{v0};
    constexpr Cursor<EdgeEntry> edge_entry{s2};

    ROUTINE(0x80112738, 12) {
        frame.open();
        record = a0;
        if ((v0 = progress_800BF816) == 0) goto finish;
        BLOCK(0x80112768, 4);
        v0 = progress_page;
        if (progress_800BF817 != byte_817_for_probe) goto finish;
        BLOCK(0x80112778, 5);
        v0 = edge_table_page;
        if (progress_800BFE56 & probe_skip_bit) goto finish;
        BLOCK(0x8011278C, 3);
        edge_entry = edge_table, entry_counter = 0, value_7 = edge_state;
        do {
            JOIN(0x80112798, 3);
            CALL(box_test(record, edge_entry), 0x801127A4, 2);
            if (side == 0) goto next_entry;
            BLOCK(0x801127AC, 5);
            if (record->state_byte() & bit_2) goto next_entry;
            BLOCK(0x801127C0, 5);
            if (record->state() > highest_state_sent) goto next_entry;
            BLOCK(0x801127D4, 6);
            enter_edge_state(record, side);
        next_entry:
            JOIN(0x801127EC, 4);
            ++edge_entry;
        } while (++entry_counter < edge_entry_count);
        BLOCK(0x801127FC, 1);
        v0 = 0;
    finish:
        JOIN(0x80112800, 7);
        return frame.ret();
    }
}

/// The record against the objects of the third list, while its +0x16E is nonzero, progress_800BF80D is 0 and bit
/// 0x200 of its +0x17E is clear.
Answer contact_pass() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<MainActor> record{s2};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> object{a1};
    constexpr Int kind{v0};

    ROUTINE(0x80112B5C, 10) {
        frame.open();
        record = a0;
        v0 = progress_page;
        if (record->half_16E() == 0) goto finish;
        BLOCK(0x80112B84, 4);
        if ((v0 = progress_800BF80D) != 0) goto finish;
        BLOCK(0x80112B94, 5);
        v0 = scratchpad;
        if (record->flag_bits() & MainStatus::stops_contacts) goto finish;
        BLOCK(0x80112BA8, 6);
        s1 = scratchpad, v0 = 0;
        if (!begin_list_a(entry, lists_2)) goto finish;
        do {
            BLOCK(0x80112BC0, 9);
            take_then_count(entry, object);
            if (object->flags() != flag_value_1) goto next;
            BLOCK(0x80112BE4, 7);
            v1 = scratchpad;
            if ((kind = object->kind()) < side_claim_kind) goto resident_contact;
            BLOCK(0x80112C00, 3);
            if (kind == side_claim_kind) goto side_claim;
            BLOCK(0x80112C0C, 2);
            goto test;
        resident_contact:
            BLOCK(0x80112C14, 2);
            CALL(resident_80022060(record, object), 0x80112C1C, 2);
            goto next;
        side_claim:
            BLOCK(0x80112C24, 2);
            CALL(claim_side_point(record, object), 0x80112C2C);
        next:
            BLOCK(0x80112C2C, 1);
        test:
            JOIN(0x80112C30, 3);
        } while (object_pass_cursor != 0);
        BLOCK(0x80112C3C, 1);
        v0 = 0;
    finish:
        JOIN(0x80112C40, 6);
        return frame.ret();
    }
}

/// The record against the first list: the objects whose byte +0x0C is 9, whatever their kind, and kind 8.
Answer first_list_pass() {
    constexpr Frame frame{32, 16, s2, s0, ra, s1};
    constexpr Ref<MainActor> record{s2};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x80112A98, 12) {
        frame.open();
        record = a0;
        s1 = scratchpad, v0 = 0;
        if (!begin_list_a(entry, lists_0)) goto finish;
        do {
            BLOCK(0x80112AC8, 10);
            take_then_count(entry, object);
            if (!(object->flags() & ActorFlag::active)) goto next;
            BLOCK(0x80112AF0, 6);
            if (object->byte_0C() != byte_0C_9) goto by_kind;
            BLOCK(0x80112B08, 2);
            CALL(mark_partner_and_post_request(record, object), 0x80112B10, 2);
            goto next;
        by_kind:
            BLOCK(0x80112B18, 4);
            if (object->kind() != first_list_kind) goto next;
            BLOCK(0x80112B28, 2);
            CALL(kind_8_contact(record, object), 0x80112B30);
        next:
            BLOCK(0x80112B30, 5);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x80112B44, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::stage_passes

BODY(stage_g, func_80112654, stage_g::stage_passes::gated_position_trigger());
BODY(stage_g, func_801126DC, stage_g::stage_passes::position_trigger());
BODY(stage_g, func_80112738, stage_g::stage_passes::probe_edges());
BODY(stage_g, func_80112B5C, stage_g::stage_passes::contact_pass());
BODY(stage_g, func_80112A98, stage_g::stage_passes::first_list_pass());
