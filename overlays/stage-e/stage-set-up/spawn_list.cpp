// Spawns those actors of one of stage E's tables whose condition the progress bytes meet. One condition appends the
// palette row copy primitive instead.
#include "overlays/stage-e/stage-set-up/stage_director.h"

namespace stage_e_set_up {
namespace {

constexpr int condition_count = 24;
constexpr int start_point_table = 6;  // the table for which the start point sets byte 0x800BF84D
constexpr int start_y_offset = 220;   // taken from the start y while byte 0x800BF817 is 2
constexpr int spawn_from_value = 21, copy_from_value = 25, parameter_1_value = 20;

constexpr Table<u32> spawn_table_ptrs{0x80134FA4}, spawn_condition_table{0x80109690};
constexpr Address spawn_table_fixed = 0x80134FC0;

constexpr Ref<SpawnerRecord> spawner{s4};
constexpr Int table_index{s6};
constexpr Cursor<SpawnEntry> entry{s2, s0, 12};

bool bit_of(u32 bits, u32 number) { return bits >> (number & 31) & 1; }

/// The two bits of progress_800BF9EC that begin at bit `field` times two.
u32 two_bit_field(u32 field) { return progress_800BF9EC >> (2 * field & 31) & 3; }

/// Takes the spawner record and a spawn table index. A walk with an index other than 0 lists the actors it spawns as
/// the record's children, from a count of 0.
Answer walk_spawn_table_body() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Int condition_kind{v1}, parameter{v1}, bits{v0}, gate{a0}, start_y{v1};

    ROUTINE(0x80110D88, 16) {
        frame.open();
        spawner = a0;
        table_index = a1;
        if (progress_800BF871 < fixed_table_from) {
            BLOCK(0x80110DC8, 6);
            entry = spawn_table_ptrs[table_index];
        } else {
            BLOCK(0x80110DE0, 2);
            entry = spawn_table_fixed;
        }
        JOIN(0x80110DE8, 5);
        spawner->child_count() = 0;
        if ((v1 = entry->alloc_a1()) == end_of_list) goto finish;
        BLOCK(0x80110DFC, 6);
        s5 = 1, s1 = area_number.address, s3 = progress_flags, s7 = progress_page;

    test_entry:
        JOIN(0x80110E14, 4);
        if ((gate = entry->gate()) == unless_area_bit) {
            BLOCK(0x80110E24, 7);
            {
                const u32 area = area_number;  // read before progress_800BFE56
                if (bit_of(u16(progress_800BFE56), area)) goto step_past;
            }
            BLOCK(0x80110E40, 2);
        } else {
            BLOCK(0x80110E48, 3);
            if (gate == unless_progress_800BF873) {
                BLOCK(0x80110E54, 4);
                if (progress_800BF873 != 0) goto step_past;
            }
        }
        BLOCK(0x80110E64, 2);
        IF (table_index != spawn_table_0, AND(0x80110E6C, 4, spawner->child_count() >= SpawnerRecord::most_children))
            goto step_past;
        BLOCK(0x80110E7C, 4);
        if (u32(condition_kind = entry->condition_kind()) >= condition_count) goto spawn;
        BLOCK(0x80110E8C, 5);
        JUMP(spawn_condition_table[condition_kind])
        CASE(0x80110EA0, 12) {  // the start point, from the entry
            progress_800BF84D = table_index == start_point_table ? 1 : 0;
            start_point_x = entry->position()->x();
            start_y = entry->position()->y();
            if (progress_800BF817 == 2) {
                BLOCK(0x80110ED0, 1);
                start_y -= start_y_offset;
            }
            JOIN(0x80110ED4, 8);
            start_point_y = start_y;
            start_point_z = entry->position()->z();
            goto spawn;
        }
        CASE(0x80110EF4, 4) {  // func_80133574 in place of a spawn, never the table's actor
            if (progress_800BF873 != 0) goto step_past;
            BLOCK(0x80110F04, 3);
            CALL(spawn_size_cycle_actor(0, entry->parameter()), 0x80110F10, 2);
            goto step_past;
        }
        CASE(0x80110F18, 4) {
            if ((parameter = entry->parameter()) == 0) goto parameter_0;
            BLOCK(0x80110F28, 3);
            if (parameter != 3) goto spawn;
            BLOCK(0x80110F34, 5);
            if (u32(progress_800BF9FA - spawn_from_value) < copy_from_value - spawn_from_value) goto spawn;
            BLOCK(0x80110F48, 2);
            goto step_past;
        parameter_0:
            BLOCK(0x80110F50, 3);
            if (progress_800BF8C1 == progress_255) goto step_past;
            BLOCK(0x80110F5C, 4);
            if (!(progress_800BFA01 & 0x02)) goto spawn;
            BLOCK(0x80110F6C, 2);
            goto step_past;
        }
        CASE(0x80110F74, 5) {  // from 25 on, the palette row is copied in place of the actor
            if ((v1 = progress_800BF9FA) < spawn_from_value) goto step_past;
            BLOCK(0x80110F88, 2);
            if (v1 < copy_from_value) goto spawn;
            BLOCK(0x80110F90, 2);
            CALL(copy_palette_row(), 0x80110F98, 2);
            goto step_past;
        }
        CASE(0x80110FA0, 4) {
            if (entry->parameter() != 1) goto parameter_not_1;
            BLOCK(0x80110FB0, 3);
            if (progress_800BF9FD & 0x04) goto step_past;
            BLOCK(0x80110FBC, 2);
            goto spawn;
        parameter_not_1:
            BLOCK(0x80110FC4, 3);
            if (progress_800BF9FD & 0x08) goto step_past;
            BLOCK(0x80110FD0, 2);
            goto spawn;
        }
        CASE(0x80110FD8, 3) {
            bits = progress_800BF9FC & 0x02;
        spawn_unless_set:
            JOIN(0x80110FE4, 2);
            if (bits) goto step_past;
            BLOCK(0x80110FEC, 2);
            goto spawn;
        }
        CASE(0x80110FF4, 3) {
            bits = progress_800BF9FC & 0x01;
            goto spawn_unless_set;
        }
        CASE(0x80111000, 4) {
            if ((parameter = entry->parameter()) == 0) goto at_0x80111030;  // the next test, from its head
            BLOCK(0x80111010, 3);
            if (parameter != 1) goto spawn;
            BLOCK(0x8011101C, 3);
            if (progress_800BF9FA != parameter_1_value) goto step_past;
            BLOCK(0x80111028, 2);
            goto spawn;
        }
        CASE(0x80111030, 4) {
            if (progress_800BF8C3 != 0) goto step_past;
            BLOCK(0x80111040, 2);
            goto spawn;
        }
        CASE(0x80111048, 4) {
            if ((parameter = entry->parameter()) == 1) goto parameter_1;
            BLOCK(0x80111058, 3);
            if (parameter != 3) goto spawn;
            BLOCK(0x80111064, 5);
            if (progress_800BF9FC & 0x40) goto step_past;
            BLOCK(0x80111078, 2);
            goto spawn;
        parameter_1:
            BLOCK(0x80111080, 4);
            if (progress_800BF9FC & 0x80) goto step_past;
            BLOCK(0x80111090, 2);
            goto spawn;
        }
        CASE(0x80111098, 4) {  // unless bytes 0x800BF910 and 0x800BF8EF both read 255
            if (progress_800BF910 != progress_255) goto spawn;
            BLOCK(0x801110A8, 4);
            if (progress_800BF8EF != progress_255) goto spawn;
            BLOCK(0x801110B8, 2);
            goto step_past;
        }
        CASE(0x801110C0, 5) {
            if (progress_800BFA06 & 0x08) goto step_past;
            BLOCK(0x801110D4, 2);
            goto spawn;
        }
        CASE(0x801110DC, 4) {
            if (progress_800BF873 != 0) goto step_past;
            BLOCK(0x801110EC, 5);
            if (progress_800BF9FF != entry->parameter()) goto step_past;
            BLOCK(0x80111100, 2);
            goto spawn;
        }
        CASE(0x80111108, 8) {  // while the 2-bit field of progress_800BF9EC that the parameter picks is below 2
            if (two_bit_field(entry->parameter()) < 2) goto spawn;
            BLOCK(0x80111128, 2);
            goto step_past;
        }
        CASE(0x80111130, 4) {  // while the 2-bit field that the parameter's bit 0 picks is 2
            if (progress_800BF873 != 0) goto step_past;
            BLOCK(0x80111140, 9);
            if (two_bit_field(entry->parameter() & 1) != 2) goto step_past;
            BLOCK(0x80111164, 2);
            goto spawn;
        }
        CASE(0x8011116C, 7) {
            {
                const u32 parameter = entry->parameter();  // read before the bits of 0x800BFA23
                if (bit_of(progress_800BFA23, parameter)) goto step_past;
            }
            BLOCK(0x80111188, 2);
            goto spawn;
        }
        CASE(0x80111190, 5) {
            if (progress_800BFA06 & 0x10) goto step_past;
            BLOCK(0x801111A4, 2);
            goto spawn;
        }
        CASE(0x801111AC, 3) {
            bits = progress_800BF8E5;
            goto spawn_if_set;
        }
        CASE(0x801111B8, 5) {
            if (progress_800BFA06 & 0x20) goto step_past;
            BLOCK(0x801111CC, 2);
            goto spawn;
        }
        CASE(0x801111D4, 3) {  // only while the bit of value 2 of progress_800BFE56 is set
            bits = progress_800BFE56 & 0x02;
        spawn_if_set:
            JOIN(0x801111E0, 2);
            if (!bits) goto step_past;
        }
        WHEN(0x801111E8) goto spawn;
        END_JUMP_WITH_WORD

    spawn:
        RUN(0x801111E8, 0x80111258, create_from_entry(spawner, table_index, entry, Ref<Actor>{a0}, count_read_once));

    step_past:
        JOIN(0x8011127C, 5);
        ++entry;
        if ((v1 = entry->alloc_a1()) != end_of_list) goto test_entry;

    finish:
        BLOCK(0x80111290, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_up

BODY(stage_e, func_80110D88, stage_e_set_up::walk_spawn_table_body());
