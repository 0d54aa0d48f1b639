// Spawns those actors of one of stage G's spawn lists whose condition the progress flag bytes let through.
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// A selector of 13 or more, or a variant of 5 or more, has no table slot. Both are compared as
// u32, so one test keeps the jump inside its table, and an entry that fails it is spawned
// unconditionally.
constexpr int selector_count = 13, variant_table_count = 5;

constexpr Table<u32> spawn_list_table{0x80128C48}, selector_table{0x801093E8}, variant_table{0x80109420};

constexpr u8 variant_0_value = 1, variant_4_least = 5;                         // of progress_800BF9F9
constexpr u8 variant_1_limit = 2, variant_2_value = 3, selector_2_value = 20;  // of progress_800BF9FA
constexpr u8 variant_0_bit = 0x02;                                             // of progress_800BFA01
/// The variants that selector 2 gates: variant 1 by progress_800BF9FA, variant 2 by progress_800BF8C6.
enum GatedVariant { gated_variant_1 = 1, gated_variant_2 };

constexpr Ref<StageEventObject> calling_record{s4};  // the stage event object, when it calls
constexpr Int list_number{s6};
constexpr Cursor<SpawnEntry> entry{s3, s0, 12};  // s0 keeps apace at the entry's behaviour word

/// Takes the calling record and a list number. The records spawned from a list other than list 0 are kept in the
/// calling record, the count rebuilt from 0 on every call.
Answer spawn_list() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Int selector{v1}, variant{v1}, flag{v0};

    ROUTINE(0x80112E98, 20) {
        frame.open();
        calling_record = a0;
        list_number = a1;
        calling_record->spawned_count() = 0;
        // The list number indexes the table with no range check, so the caller must pass a number
        // that has a list.
        entry = spawn_list_table[list_number];
        s2 = end_of_list;
        // The end marker sits where an entry keeps its alloc_a1. A list that opens with it spawns
        // nothing and leaves the count at 0.
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x80112EE8, 9);
        s1 = area_number.address, s5 = progress_flags;

    judge_entry:
        JOIN(0x80112F0C, 2);
        // List 0 skips the capacity test because its records are not kept in the calling record.
        // For another list, once the count reaches most_kept, the remaining entries are stepped
        // past before their selector is read, so they do not copy their position either.
        if (list_number == list_0) goto dispatch_selector;
        BLOCK(0x80112F14, 4);
        if (calling_record->spawned_count() >= StageEventObject::most_kept) goto step_past;
    dispatch_selector:
        BLOCK(0x80112F24, 4);
        if (u32(selector = entry->condition_selector()) >= selector_count) goto spawn;
        BLOCK(0x80112F34, 7);
        JUMP(selector_table[selector])
        CASE(0x80112F50, 9) {  // entry halves +4, +6 and +8, copied even when the allocation then fails
            // The casts keep the low 16 bits, so a coordinate of -2 is stored as 0xFFFE. A later
            // entry with this selector overwrites what an earlier one left.
            progress_800BF810 = u16(entry->position()->x());
            progress_800BF812 = u16(entry->position()->y());
            progress_800BF814 = u16(entry->position()->z());
            goto spawn;
        }
        CASE(0x80112F74, 5) {  // by the variant
            if (u32(variant = entry->variant()) >= variant_table_count) goto spawn;
            BLOCK(0x80112F88, 7);
            JUMP(variant_table[variant])
            CASE(0x80112FA4, 4) {
                // Both tests must pass: the byte is exactly 1 and bit 0x02 is set. A
                // progress_800BFA01 of 0x06 spawns, 0x05 does not.
                if (progress_800BF9F9 != variant_0_value) goto step_past;
                BLOCK(0x80112FB4, 7);
                if (progress_800BFA01 & variant_0_bit) goto spawn;
                goto step_past;
            }
            CASE(0x80112FD0, 4) {
                // Spawns while progress_800BF9F9 is nonzero and progress_800BF9FA is still 0 or 1.
                if (progress_800BF9F9 == 0) goto step_past;
                BLOCK(0x80112FE0, 7);
                if (progress_800BF9FA < variant_1_limit) goto spawn;
                goto step_past;
            }
            CASE(0x80112FFC, 6) {
                if (progress_800BF9FA == variant_2_value) goto spawn;
                goto step_past;
            }
            CASE(0x80113014, 6) {
                // Read as signed, the byte passes from 1 to 127; 0 and 128 to 255 fail, since 255
                // counts as -1. Selector 2's variant 2 asks this same byte for progress_255
                // instead.
                if (s8(progress_800BF8C6) > 0) goto spawn;
                goto step_past;
            }
            CASE(0x8011302C, 7) {
                if (progress_800BF9F9 >= variant_4_least) goto spawn;
                goto step_past;
            }
            END_JUMP
        }
        CASE(0x80113048, 4) {  // variants 1 and 2 test a byte, the others always spawn
            variant = entry->variant();
            if (variant == gated_variant_1) goto variant_1_test;
            BLOCK(0x80113058, 2);
            if (variant == gated_variant_2) goto variant_2_test;
            BLOCK(0x80113060, 2);
            goto spawn;
        variant_1_test:
            BLOCK(0x80113068, 4);
            if (progress_800BF9FA == selector_2_value) goto spawn;
            BLOCK(0x80113078, 2);
            goto step_past;
        }
        CASE(0x80113080, 6) {
            if (progress_800BF9F9 != 0) goto spawn;
            goto step_past;
        }
        CASE(0x80113098, 4) {
            if (progress_800BFA04 == 0) goto step_past;
            BLOCK(0x801130A8, 6);
            if (progress_800BF8FD == 0) goto spawn;
            goto step_past;
        }
        CASE(0x801130C0, 3) {
            // Only loads the byte; the shared test at unless_255 decides, and there progress_255
            // means skip, the reverse of the cases that spawn on it.
            flag = progress_800BF8C6;
            goto unless_255;
        }
        // This is the address of variant_2_test, so a selector can lead straight to that test with
        // no variant read.
        ALSO(0x801130CC);
        CASE(0x801130E4, 6) {
            if (progress_800BF8FD == progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x801130FC, 4) {
            // Spawns between two events: progress_800BF8C6 must already be progress_255 and
            // progress_800BF91C must not be yet.
            if (progress_800BF8C6 != progress_255) goto step_past;
            BLOCK(0x8011310C, 3);
            flag = progress_800BF91C;
            goto unless_255;
        }
        CASE(0x80113118, 3) {
            flag = progress_800BF908;
            goto unless_255;
        }
        CASE(0x80113124, 6) {
            if (progress_800BF90F == progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x8011313C, 2) {
            flag = progress_800BF8C4;
        unless_255:
            JOIN(0x80113144, 2);
            // Four cases end in this test, each with its own byte in flag; the case above falls
            // into it, the others jump.
            if (flag == progress_255) goto step_past;
            goto spawn;
        }
        WHEN(0x8011314C) goto spawn;
        END_JUMP

    variant_2_test:
        BLOCK(0x801130CC, 6);
        if (progress_800BF8C6 == progress_255) goto spawn;
        goto step_past;

    spawn:
        // Control falls through to step_past whatever comes of the creation, so one failed
        // allocation does not end the list.
        RUN(0x8011314C, 0x801131BC,
            create_from_entry(calling_record, list_number, entry, Ref<Actor>{a0}, count_read_once));

    step_past:
        JOIN(0x801131E0, 5);
        // Spawned and skipped entries both advance here, before the marker test, so the marker
        // entry itself is never judged.
        ++entry;
        if (entry->alloc_a1() != end_of_list) goto judge_entry;

    finish:
        BLOCK(0x801131F4, 10);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_g, func_80112E98, spawn_list());
