// Stage G's per-frame dispatcher. The state byte of main_actor decides, through a table of the overlay's data, whether
// the object-pass case (its contact pass, the first-list pass and the edge probe) runs; then the kind pass walks the
// third list, and last the position trigger may fire for main_actor.
#include "overlays/stage-g/stage-passes/passes.h"

namespace stage_g::stage_passes {
namespace {

/// For each value of main_actor's state byte below 8, where the dispatch goes on: the object-pass case, the kind pass,
/// or any other address, which is left to the host.
constexpr Table<u32> state_table{0x8010938C};
// A state of 8 or more is not looked up: it skips the object-pass case and goes on to the kind
// pass.
constexpr u32 listed_states = 8;

Answer dispatch_stage() {
    constexpr Frame frame{40, 16, s0, s2, ra, s3, s1};
    constexpr Ref<MainActor> main{s2};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> object{a1}, kind_pass_object{a0};
    constexpr Cursor<EdgeEntry> edge_entry{s1};
    constexpr Int entry_counter{s0}, value_7{s3}, state{v1}, kind{v1}, side{v0};

    ROUTINE(0x801122A4, 10) {
        frame.open();
        main = main_actor;
        // Runs in every state, and before the state byte is read, so a state changed by this call
        // is the one dispatched on.
        CALL(resident_8002288C(main_actor), 0x801122CC, 5);
        if (u32(state = main->state_byte()) >= listed_states) goto kind_pass;
        BLOCK(0x801122E0, 7);
        JUMP(state_table[state])
        CASE(0x801122FC, 4) {
            // This gate and the next two skip the contact pass alone; the first-list pass and the
            // edge probe still follow.
            if (main->half_16E() == 0) goto first_list;
            BLOCK(0x8011230C, 4);
            if (progress_800BF80D != 0) goto first_list;
            BLOCK(0x8011231C, 5);
            if (main->flag_bits() & MainStatus::stops_contacts) goto first_list;
            BLOCK(0x80112330, 10);
            s1 = scratchpad;
            // The loop takes an object before it tests the cursor, so an empty list has to be
            // turned away here.
            if (!begin_list_a(entry, lists_2)) goto first_list;
            do {
                BLOCK(0x80112358, 9);
                // The object is taken and counted before any test, so every skip can jump straight
                // to the loop's end.
                take_then_count(entry, object);
                // An exact compare: an object with another flag bit beside active is passed over
                // here, while the first-list pass below accepts it.
                if (object->flags() != flag_value_1) goto next_contact;
                BLOCK(0x8011237C, 6);
                if ((kind = object->kind()) == side_claim_kind) goto side_claim;
                BLOCK(0x80112394, 4);
                // Kind 5 has already branched off, so kinds 0 to 4 reach the resident contact and
                // kinds from 6 up are ignored.
                if (s32(kind) > side_claim_kind) goto next_contact;
                BLOCK(0x801123A4, 2);
                CALL(resident_80022060(main, object), 0x801123AC, 2);
                goto next_contact;
            side_claim:
                BLOCK(0x801123B4, 2);
                CALL(claim_side_point(main, object), 0x801123BC);
            next_contact:
                BLOCK(0x801123BC, 4);
            } while (object_pass_cursor != 0);

        first_list:
            BLOCK(0x801123CC, 8);
            s1 = scratchpad;
            if (!begin_list_a(entry, lists_0)) goto second_list;
            do {
                BLOCK(0x801123EC, 10);
                take_then_count(entry, object);
                if (!(object->flags() & ActorFlag::active)) goto next_first;
                BLOCK(0x80112414, 5);
                // Tested ahead of the kind, so an object of kind 8 whose byte is 9 goes only to
                // mark_partner_and_post_request.
                if (object->byte_0C() != byte_0C_9) goto by_kind;
                BLOCK(0x80112428, 3);
                CALL(mark_partner_and_post_request(main, object), 0x80112434, 2);
                goto next_first;
            by_kind:
                BLOCK(0x8011243C, 4);
                if (object->kind() != first_list_kind) goto next_first;
                BLOCK(0x8011244C, 2);
                CALL(kind_8_contact(main, object), 0x80112454);
            next_first:
                BLOCK(0x80112454, 5);
            } while (object_pass_cursor != 0);
        second_list:
            BLOCK(0x80112468, 2);
            CALL(second_list_contact_pass(main), 0x80112470, 6);

            if (!progress_800BF816) goto kind_pass;
            BLOCK(0x80112488, 5);
            if (progress_800BF817 != byte_817_for_probe) goto kind_pass;
            BLOCK(0x8011249C, 5);
            if (progress_800BFE56 & probe_skip_bit) goto kind_pass;
            BLOCK(0x801124B0, 4);
            edge_entry = edge_table, entry_counter = 0, value_7 = edge_state;
            do {
                JOIN(0x801124C0, 3);
                // Both entries are tested even after the first has changed the state, because
                // box_test itself does the pushing out. Its answer, in v0, is 0 when there is no
                // side to act on.
                CALL(box_test(main, edge_entry), 0x801124CC, 3);
                if (side == 0) goto next_entry;
                BLOCK(0x801124D8, 5);
                // States 4 to 7 have this bit, so of the listed states only 0 to 3 can be sent on.
                if (main->state_byte() & bit_2) goto next_entry;
                BLOCK(0x801124EC, 5);
                if (main->state() > highest_state_sent) goto next_entry;
                BLOCK(0x80112500, 6);
                // Side 1 gives a contact mark of 0, side 3 gives (3 - 1) << 6 = 0x80, and side 4
                // gives 0xC0.
                enter_edge_state(main, side);
            next_entry:
                JOIN(0x80112518, 4);
                ++edge_entry;
            } while (++entry_counter < edge_entry_count);
        }
        // This is the address of the kind pass, so the table can send a listed state directly
        // there.
        ALSO(0x80112528);
        END_JUMP

    kind_pass:
        BLOCK(0x80112528, 9);
        s1 = scratchpad;
        // Walks the same third list as the contact pass, but counts on outer_pass_cursor, apart
        // from the object_pass_cursor of the earlier walks.
        if (!begin_list_a(entry, lists_2, outer_pass_cursor)) goto position_trigger;
        do {
            BLOCK(0x8011254C, 10);
            take_then_count(entry, kind_pass_object, outer_pass_cursor);
            // Only kept_out is tested, so an object without the active flag can still reach the
            // pair pass. Kinds 0, 4 and 5 go on; the others are skipped.
            if (kind_pass_object->flags() & ActorFlag::kept_out) goto next_object;
            BLOCK(0x80112574, 5);
            if ((kind = kind_pass_object->kind()) == kind_0) goto pair_pass;
            BLOCK(0x80112588, 2);
            if (kind == kind_4) goto pair_pass;
            BLOCK(0x80112590, 3);
            if (kind != kind_5) goto next_object;
        pair_pass:
            BLOCK(0x8011259C, 2);
            CALL(pair_with_first_lists(kind_pass_object), 0x801125A4, 1);
        next_object:
            JOIN(0x801125A8, 4);
        } while (outer_pass_cursor != 0);

    position_trigger:
        BLOCK(0x801125B8, 4);
        // Reached in every state and with empty lists too, so the trigger depends only on these
        // tests, not on the dispatch.
        if (main->byte_17B()) goto finish;
        BLOCK(0x801125C8, 5);
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x801125DC, 4);
        if (progress_800BF839) goto finish;
        BLOCK(0x801125EC, 5);
        // Both limits are exclusive: x = 10001 with z = 2799 fires, while x = 10000 or z = 2800
        // does not.
        if (main->x() <= trigger_x_limit) goto finish;
        BLOCK(0x80112600, 5);
        if (main->z() >= trigger_z_limit) goto finish;
        BLOCK(0x80112614, 9);
        fire_position_trigger();
    finish:
        JOIN(0x80112638, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::stage_passes

BODY(stage_g, func_801122A4, stage_g::stage_passes::dispatch_stage());
