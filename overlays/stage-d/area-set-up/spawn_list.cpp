// Creates those records of one of stage D's spawn lists whose condition the progress bytes meet.
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// Kinds below 19 index spawn_condition_table. A kind from 19 on bypasses the table and its entry
// spawns unconditionally, so raising this number needs a longer table as well.
constexpr int condition_kind_count = 19;
constexpr u8 value_FF = 0xFF;
constexpr int flag_variant_base = 3;          // a variant v tests bit v - 3 of child_spawn_flags
constexpr u8 variant_20 = 20, limit_17 = 17;  // variant 20 spawns while byte 0x800BF9E0 is below 17

constexpr Table<u32> spawn_list_table{0x80148064}, spawn_condition_table{0x80109688};

// The byte 0x800BFAD8 of progress_flags, which one condition reads.
constexpr Cell<u8> progress_800BFAD8_byte = progress_800BFAD8[0];

constexpr Ref<SpawnListOwner> owner{s4};
constexpr Int list_index{s6};
constexpr Cursor<SpawnEntry> entry{s2};
constexpr Int entry_tail{s0};  // the entry's +12, its behaviour word, stepped with the entry

// The shift count is taken modulo 32, so a number out of range wraps: 33 tests bit 1.
bool bit_of(u32 bits, u32 number) { return bits >> (number & 31) & 1; }

/// Takes the owner and a list index. The children of a list other than list 0 replace those listed before.
Answer spawn_list() {
    // The conditions are read afresh on every call, so a repeated call on the same list can create
    // a different set of records once the progress bytes have changed.
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Int kind{v0}, variant{v1};

    ROUTINE(0x80115CB0, 22) {
        frame.open();
        owner = a0;
        list_index = a1;
        // Cleared before the list is looked at, so an empty list also leaves the owner with a
        // count of 0.
        owner->recorded_count() = 0;
        entry = spawn_list_table[list_index];
        // An empty list has to end here, because the loop below tests for the end mark only after
        // stepping past an entry.
        if ((v1 = entry->alloc_a1()) == end_of_list) goto finish;
        BLOCK(0x80115D08, 5);
        s5 = progress_flags, s1 = area_number.address, s3 = end_of_list;
        entry_tail = word(entry) + 12;

    test_entry:
        JOIN(0x80115D1C, 2);
        // Only lists other than list 0 are held to most_children. Once the count reaches it, the
        // rest of the list is still walked to its end mark, but each entry is passed over before
        // its kind is read.
        IF (list_index != list_0, AND(0x80115D24, 5, owner->recorded_count() >= SpawnListOwner::most_children))
            goto step_past;
        BLOCK(0x80115D38, 5);
        // The unsigned comparison sends a negative kind to spawn too, so the table is read only
        // for 0 to 18.
        if (u32(kind = entry->condition_kind()) >= condition_kind_count) goto spawn;
        BLOCK(0x80115D4C, 7);
        JUMP(spawn_condition_table[kind])
        CASE(0x80115D68, 9) {  // the entry's +4, +6 and +8 go to 0x800BF810, 0x800BF812 and 0x800BF814
            // This kind holds nothing back: it stores the position and spawns. A later entry of
            // the same kind overwrites the three values.
            progress_800BF810 = entry->position()->x();
            progress_800BF812 = entry->position()->y();
            progress_800BF814 = entry->position()->z();
            goto spawn;
        }
        CASE(0x80115D8C, 3) {
            if (progress_800BF89C == 2) goto spawn;
            goto step_past;
        }
        CASE(0x80115D98, 4) {
            if (progress_800BF8BC == value_FF) goto step_past;
            BLOCK(0x80115DA8, 7);
            {
                // Variant 5 tests bit 2, and a set bit spawns. A variant below 3 wraps in bit_of:
                // variant 0 would test bit 29.
                const u32 number = entry->variant() - flag_variant_base;
                if (!bit_of(child_spawn_flags, number)) goto step_past;
            }
            BLOCK(0x80115DC4, 2);
            goto spawn;
        }
        CASE(0x80115DCC, 4) {  // variant 0 while byte 0x800BF9EF is 0, variant 1 while it is 1
            if ((variant = entry->variant()) == 0) {
                BLOCK(0x80115DDC, 4);
                if (progress_800BF9EF != 0) goto step_past;
                BLOCK(0x80115DEC, 2);
                goto spawn;
            }
            BLOCK(0x80115DF4, 4);
            // Variants other than 0 and 1 have no condition and spawn. The later kinds that
            // compare the variant treat the values they do not name in the same way.
            if (variant != 1) goto spawn;
            BLOCK(0x80115E04, 2);
            if (progress_800BF9EF == 1) goto spawn;
            goto step_past;
        }
        CASE(0x80115E0C, 4) {  // variants 0 and 1 from byte 0x800BF9E5 = 2 on, while their bit is clear
            if ((variant = entry->variant()) < 2) {
                BLOCK(0x80115E34, 5);
                if (progress_800BF9E5 < 2) {
                    BLOCK(0x80115E2C, 2);
                    goto step_past;
                }
                BLOCK(0x80115E48, 5);
                // Here the variant is the bit number itself and a set bit holds the entry back,
                // the reverse of the kind that subtracts 3. Bit 0 thus stops variant 0 here and
                // admits variant 3 there.
                if (bit_of(child_spawn_flags, variant)) goto step_past;
                goto spawn;
            }
            BLOCK(0x80115E1C, 2);
            if (variant != variant_20) {
                BLOCK(0x80115E24, 2);
                goto spawn;
            }
            BLOCK(0x80115E5C, 5);
            if (progress_800BF9E0 >= limit_17) goto step_past;
            BLOCK(0x80115E70, 2);
            goto spawn;
        }
        CASE(0x80115E78, 5) {
            // Bit 0x10 must be set and bit 0x20 clear: 0x1F passes, 0x30 does not.
            if ((progress_800BF9DF & 0x30) == 0x10) goto spawn;
            BLOCK(0x80115E8C, 2);
            goto step_past;
        }
        CASE(0x80115E94, 4) {
            if (progress_800BFAD8_byte != 0) goto spawn;
            BLOCK(0x80115EA4, 2);
            goto step_past;
        }
        CASE(0x80115EAC, 4) {
            if (progress_800BF9E5 == 4) goto spawn;
            BLOCK(0x80115EBC, 2);
            goto step_past;
        }
        CASE(0x80115EC4, 2) {
            JOIN(0x80115ECC, 2);
            if (progress_800BF9E5 == 2) goto spawn;
            BLOCK(0x80115ED4, 2);
            goto step_past;
        }
        CASE(0x80115EDC,
             4) {  // variant 0 while byte 0x800BF8B8 is not 0xFF, variant 1 once it is, while byte 0x800BF9DE is 0
            if ((variant = entry->variant()) != 0) {
                BLOCK(0x80115EEC, 2);
                if (variant != 1) goto spawn;
                BLOCK(0x80115EF4, 2);
                if (progress_800BF8B8 != value_FF) goto step_past;
                BLOCK(0x80115EFC, 4);
                if (sequence_progress != 0) goto step_past;
                BLOCK(0x80115F0C, 2);
                goto spawn;
            }
            BLOCK(0x80115F14, 4);
            if (progress_800BF8B8 != value_FF) goto spawn;
            BLOCK(0x80115F24, 3);
            goto step_past;
        }
        CASE(0x80115F30, 4) {
            if (progress_800BF8F7 != value_FF) goto spawn;
            BLOCK(0x80115F40, 2);
            goto step_past;
        }
        CASE(0x80115F48, 6) {
            {
                const u32 number = entry->variant();  // the variant before the bits
                // A clear bit spawns, and no base is subtracted: variant 3 tests bit 3.
                if (!bit_of(progress_800BFA23, number)) goto spawn;
            }
            goto step_past;
        }
        CASE(0x80115F60, 4) {
            // Variant 0 spawns while byte 0x800BF8BC is not 0xFF, variant 1 while byte 0x800BF8BD
            // is nonzero.
            if ((variant = entry->variant()) != 0) {
                BLOCK(0x80115F70, 2);
                if (variant != 1) {
                    BLOCK(0x80115F78, 2);
                    goto spawn;
                }
                BLOCK(0x80115F80, 4);
                if (progress_800BF8BD != 0) goto spawn;
                BLOCK(0x80115F90, 2);
                goto step_past;
            }
            BLOCK(0x80115F98, 4);
            if (progress_800BF8BC != value_FF) goto spawn;
            BLOCK(0x80115FA8, 2);
            goto step_past;
        }
        CASE(0x80115FB0, 3) {
            if (!(progress_800BF9EE & 0x02)) goto spawn;
            BLOCK(0x80115FBC, 2);
            goto step_past;
        }
        // Table slots that hold the address of the creation step itself: their kinds spawn without
        // a test.
        WHEN(0x80115FC4) goto spawn;
        END_JUMP_WITH_WORD

    spawn:
        RUN(0x80115FC4, 0x80116034, create_from_entry(owner, list_index, entry));

    step_past:
        BLOCK(0x80116058, 1);
        ++entry;
        JOIN(0x8011605C, 4);
        // Has to move together with entry, or it would no longer be the +12 of the entry tested
        // next.
        entry_tail += SpawnEntry::size;
        // The end mark sits in the same field that the first test read, so each list must close
        // with an entry that holds end_of_list there.
        if ((v1 = entry->alloc_a1()) != end_of_list) goto test_entry;

    finish:
        BLOCK(0x8011606C, 10);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80115CB0, spawn_list());
