// The main actor against the first and the second object list, two phases of the frame's mode machine. The kind of each
// listed record picks, through a table of the overlay, the case that hands the pair to its contact routine.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/contact-passes/passes.h"

namespace stage_e_passes {
namespace {

constexpr Table<u32> type_table{0x80109190}, kind_table{0x801092F0};
constexpr int first_list_kinds = 0x57;
constexpr int first_second_list_kind = 0x0C, last_second_list_index = 0x59;

constexpr Routine vertical_height_and_reach_contact{0x8010BE94}, contact_placement_without_status_test{0x8010E4B0},
    contact_placement_with_status_test{0x8010E6BC}, ring_hold_or_progress_trigger{0x8010BB74};
constexpr Routine sloped_surface_contact{0x8010CA24}, margined_cylinder_contact{0x8010DBEC};
constexpr Routine reference_point_contact{0x8010D188}, vertical_contact{0x8010D90C}, direction_by_table{0x8010E0C4},
    push_out_or_call_8001FF7C{0x8010E1E8}, push_out_and_turn{0x8010E338};

// The y rule of one case: a mover that range_and_angle_contact_at_placement has set on top of the entry, and whose y
// is not below lowest_rule_y, gets y_rule_value in its +0x6A, unless progress_800BF80D is not 0 or bit
// y_rule_stop_bit of progress_800BFE56 is set.
constexpr int set_on_top = 2;  // what range_and_angle_contact_at_placement answers when it has set the mover on top
constexpr s16 lowest_rule_y = -0x987;
constexpr u16 y_rule_value = 0x8700;
constexpr u16 y_rule_stop_bit = 0x02;

constexpr u8 selects_range_and_angle_contact = 2;     // of the entry's +0x47
constexpr u16 category_9_gate_bits = 0x8200;          // of the main actor's +0x17E: either keeps category 9 out
constexpr int value_164_0C = 0x0C;                    // of byte +0x164: the result is passed on with a3 = 4
constexpr int first_a3_2_value = 3, a3_2_values = 2;  // of the record's +3: 3 and 4 pass a3 = 2
constexpr u16 case_gate_bit = 0x0200;                 // of the main actor's +0x17E: keeps case 0x8010F5B4 out

constexpr Int answer{v0}, index{v1};

/// The main actor (the mover) against every entry of the second list that takes part.
Answer main_actor_against_second_list() {
    constexpr Frame frame{0x20, 0x10, s0, s1, ra, s2};
    constexpr Ref<MainActor> mover{s0};
    constexpr Entry next_slot{s1};
    constexpr Ref<ListedObject> entry{a1};

    ROUTINE(0x8010F690, 14) {
        frame.open();
        v0 = begin_list_a(next_slot, lists_1);
        mover = a0;
        if (!v0) goto finish;
        BLOCK(0x8010F6C8, 2);
        s2 = kind_table.address;
        do {
            JOIN(0x8010F6D0, 9);
            take_counted(next_slot, entry);
            if (!(entry->flags() & ActorFlag::takes_part)) goto next;
            BLOCK(0x8010F6F4, 6);
            if (u32(index = entry->kind() - first_second_list_kind) > last_second_list_index) goto next;
            BLOCK(0x8010F70C, 5);
            JUMP_OUT(kind_table[index])
            CASE(0x8010F720, 2) {
                CALL(resident_8001FAE0(mover, entry), 0x8010F728, 2);
                goto next;
            }
            CASE(0x8010F730, 2) {
                CALL(resident_80020868(mover, entry), 0x8010F738, 2);
                goto next;
            }
            CASE(0x8010F740, 4) {
                if (entry->byte_47() == selects_range_and_angle_contact) {
                    BLOCK(0x8010F750, 3);
                    CALL(stage_e::range_and_angle_contact_at_placement(mover, entry, entry->link_word(0)), 0x8010F75C,
                         2);
                    goto next;
                }
                BLOCK(0x8010F764, 3);
                CALL(resident_8001F650(mover, entry, entry->link_word(0)), 0x8010F770, 2);
                goto next;
            }
            CASE(0x8010F778, 2) {
                CALL(resident_80020B08(mover, entry), 0x8010F780, 2);
                goto next;
            }
            CASE(0x8010F788, 3) {  // the y rule
                CALL(stage_e::range_and_angle_contact_at_placement(mover, entry, entry->link_word(0)), 0x8010F794, 3);
                if (answer != set_on_top) goto next;
                BLOCK(0x8010F7A0, 4);
                if (progress_800BF80D != 0) goto next;
                BLOCK(0x8010F7B0, 5);
                if (progress_800BFE56 & y_rule_stop_bit) goto next;
                BLOCK(0x8010F7C4, 5);
                if (mover->y() < lowest_rule_y) goto next;
                BLOCK(0x8010F7D8, 2);
                mover->half_6A() = y_rule_value;
                goto next;
            }
            CASE(0x8010F7E0, 3) {
                CALL(margined_cylinder_contact(mover, entry, entry->link_word(1)), 0x8010F7EC, 2);
                goto next;
            }
            CASE(0x8010F7F4, 3) {
                CALL(sloped_surface_contact(mover, entry, entry->link_word(0)), 0x8010F800, 2);
                goto next;
            }
            CASE(0x8010F808, 2) {
                CALL(resident_8002311C(mover, entry), 0x8010F810, 2);
                goto next;
            }
            CASE(0x8010F818, 2) {
                CALL(vertical_height_and_reach_contact(mover, entry), 0x8010F820, 2);
                goto next;
            }
            CASE(0x8010F828, 2) {
                CALL(resident_80023764(mover, entry), 0x8010F830, 2);
                goto next;
            }
            CASE(0x8010F838, 2) {
                CALL(ring_hold_or_progress_trigger(mover, entry), 0x8010F840, 2);
                goto next;
            }
            CASE(0x8010F848, 2) {
                CALL(resident_8001FC50(mover, entry), 0x8010F850, 1);
                goto next;
            }
            ALSO(0x8010F850);
            END_JUMP
        next:
            JOIN(0x8010F854, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010F864, 6);
        return frame.ret();
    }
}

/// The main actor against every record of the first list that takes part; category 9 has a handler of its own.
Answer main_actor_against_first_list() {
    constexpr Frame frame{0x28, 0x10, s1, s2, ra, s3, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry next_slot{s2};
    constexpr Ref<ListedObject> record{s0};
    constexpr Int result{a2};

    ROUTINE(0x8010F40C, 15) {
        frame.open();
        actor = a0;
        if (!(answer = begin_list_a(next_slot, lists_0))) goto finish;
        BLOCK(0x8010F448, 2);
        s3 = type_table.address;
        do {
            JOIN(0x8010F450, 9);
            take_next(next_slot, record);
            if (!(record->flags() & ActorFlag::takes_part)) goto next;
            BLOCK(0x8010F474, 4);
            if (record->category() == category_9) {
                BLOCK(0x8010F484, 5);
                if (actor->flag_halfword() & category_9_gate_bits) goto next;
                BLOCK(0x8010F498, 3);
                CALL(contact_placement_without_status_test(actor, record), 0x8010F4A4, 2);
                goto next;
            }
            BLOCK(0x8010F4AC, 5);
            if (u32(index = record->kind()) >= first_list_kinds) goto next;
            BLOCK(0x8010F4C0, 5);
            JUMP_OUT(type_table[index])
            CASE(0x8010F4D4, 3) {
                CALL(contact_placement_with_status_test(actor, record), 0x8010F4E0, 2);
                goto next;
            }
            CASE(0x8010F4E8, 4) {
                CALL(resident_8001F40C(actor, record, 1), 0x8010F4F8, 3);
                result = answer;
                if (result < 0) goto next;
                BLOCK(0x8010F504, 4);
                if (actor->byte_164() == value_164_0C) {
                    BLOCK(0x8010F514, 3);
                    CALL(resident_8001FF7C(actor, record, result, 4), 0x8010F520, 2);
                    goto next;
                }
                BLOCK(0x8010F528, 6);
                if (u32(record->byte_03() - first_a3_2_value) < a3_2_values) {
                    BLOCK(0x8010F540, 2);
                    CALL(resident_8001FF7C(actor, record, result, 2), 0x8010F548, 2);
                    goto next;
                }
                BLOCK(0x8010F550, 3);
                CALL(resident_8001FF7C(actor, record, result, 1), 0x8010F55C, 2);
                goto next;
            }
            CASE(0x8010F564, 3) {
                CALL(push_out_and_turn(actor, record), 0x8010F570, 2);
                goto next;
            }
            CASE(0x8010F578, 3) {
                CALL(resident_800205CC(actor, record), 0x8010F584, 2);
                goto next;
            }
            CASE(0x8010F58C, 3) {
                CALL(reference_point_contact(actor, record), 0x8010F598, 2);
                goto next;
            }
            CASE(0x8010F5A0, 3) {
                CALL(vertical_contact(actor, record), 0x8010F5AC, 2);
                goto next;
            }
            CASE(0x8010F5B4,
                 5) {  // past bit 0x0200 of +0x17E, resident_8001F830 and 0x800BFAD6: +0x2B, resident_80022D08
                if (actor->flag_halfword() & case_gate_bit) goto next;
                BLOCK(0x8010F5C8, 3);
                CALL(resident_8001F830(actor, record), 0x8010F5D4, 2);
                if (!answer) goto next;
                BLOCK(0x8010F5DC, 3);
                CALL(resident_80058304(actor, 1), 0x8010F5E8, 5);
                if (progress_800BFAD6 != 0) goto next;
                BLOCK(0x8010F5FC, 9);
                note_contact_direction(actor);
                CALL(resident_80022D08(actor, record, 1, 1), 0x8010F620, 2);
                goto next;
            }
            CASE(0x8010F628, 3) {
                CALL(direction_by_table(actor, record), 0x8010F634, 2);
                goto next;
            }
            CASE(0x8010F63C, 3) {
                CALL(push_out_or_call_8001FF7C(actor, record), 0x8010F648, 2);
                goto next;
            }
            CASE(0x8010F650, 4) {
                CALL(resident_80020364(actor, record, 0), 0x8010F660, 1);
                goto next;
            }
            END_JUMP
        next:
            JOIN(0x8010F664, 4);
        } while ((answer = object_pass_cursor) != 0);  // the pass leaves the last count that it read in v0
    finish:
        BLOCK(0x8010F674, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_passes

BODY(stage_e, func_8010F40C, stage_e_passes::main_actor_against_first_list());
BODY(stage_e, func_8010F690, stage_e_passes::main_actor_against_second_list());
