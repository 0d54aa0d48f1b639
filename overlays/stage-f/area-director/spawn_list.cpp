// Spawns those actors of one of stage F's lists that their gate and their condition let through.
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// The condition codes run from 0 to 24, one for each word of condition_table, so this count and
// that table must change together.
constexpr int condition_code_count = 25;
constexpr int list_10 = 10;  // the list that sets byte 0x800BF84D to 1

// Each word of spawn_list_table is the address of a list's first entry. The list index is used
// unchecked, so it must name an existing word.
constexpr Table<u32> spawn_list_table{0x801321D4}, condition_table{0x80109484};

// Values that the condition blocks compare progress bytes with.

constexpr int progress_800BF9D6_bound = 8, progress_800BF9D6_match = 9;
constexpr int progress_800BFA29_match = 10;
constexpr int progress_800BFA4E_bound = 3, progress_800BFA48_skip_value = 2;

constexpr Ref<AreaDirector> director{s3};
constexpr Int list_index{s6};
constexpr Cursor<SpawnEntry> entry{s2, s0, 12};  // s0 keeps apace at the entry's behaviour word

// Only the low five bits of number count, so 33 tests bit 1. With bits 0x0005, number 2 gives 1
// and number 1 gives 0.
bool bit_of(u32 bits, u32 number) { return bits >> (number & 31) & 1; }

/// Takes the director and a list index. Every call sets the count of recorded actors to 0 first; a list other than
/// list 0 then records the actors that it makes.
Answer spawn_list() {
    constexpr Frame frame{56, 16, s3, s6, ra, s7, s5, s4, s2, s1, s0};
    // gate and code share v1, so the gate has to be judged before the condition code is loaded
    // over it.
    constexpr Int gate{v1}, code{v1}, masked{v0};

    STORES(0x801138D4, 0x801138DC, 0x801138F4, 0x801138F8, 0x801138FC, 0x80113900, 0x80113904, 0x80113908, 0x8011390C,
           0x80113910, 0x801139E0, 0x801139E4, 0x801139F0, 0x801139FC, 0x80113A08, 0x80113B78, 0x80113B88, 0x80113B98,
           0x80113BA0, 0x80113BA4, 0x80113BA8, 0x80113BAC, 0x80113BB8, 0x80113BCC, 0x80113BDC);
    ROUTINE(0x801138D0, 23) {
        frame.open();
        director = a0;
        list_index = a1;
        director->recorded_count() = 0;
        entry = spawn_list_table[list_index];
        // An empty list ends here, with the recorded count already 0. The test also lets the loop
        // below judge its first entry without looking for the end mark again.
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x8011392C, 5);
        s1 = area_number.address, s5 = progress_flags, s4 = end_of_list, s7 = progress_page;

    judge_entry:
        JOIN(0x80113940, 4);
        gate = entry->gate();
        if (gate == unless_area_bit) {
            BLOCK(0x80113950, 7);
            {
                // The word is cut to 16 bits, so area numbers 16 to 31 find a clear bit and pass
                // this gate.
                const u32 areas = u16(progress_800BFE56);  // read before the area number
                if (bit_of(areas, area_number)) goto step_past;
            }
            BLOCK(0x8011396C, 2);
            // One entry has one gate, so the other gate's test is passed over. A gate value that
            // matches neither test lets the entry through.
            goto limit;
        }
        BLOCK(0x80113974, 4);
        if (gate == unless_progress_800BF873) {
            BLOCK(0x80113984, 2);
            if (progress_800BF873) goto step_past;
        }
    limit:
        BLOCK(0x8011398C, 5);
        // Once the count reaches the limit, the walk still goes on to the end mark, but each
        // remaining entry is skipped before its condition block can run. List 0 has no such limit.
        if (list_index != list_0 && director->recorded_count() >= AreaDirector::most_recorded) goto step_past;
        BLOCK(0x801139A0, 5);
        // The unsigned compare sends negative codes the same way as codes from 25 up: the actor is
        // made with no condition.
        if (u32(code = entry->condition_code()) >= condition_code_count) goto spawn;
        BLOCK(0x801139B4, 7);
        // The 25 codes share thirteen destinations, the last being the spawn itself. A block
        // leaves by spawn or step_past, or sets masked and leaves by test_masked.
        JUMP(condition_table[code])
        CASE(0x801139D0, 3) {  // the entry's x, y and z are copied even when no actor is made
            if (list_index == list_10) {
                BLOCK(0x801139DC, 2);
                progress_800BF84D = 1;
            } else {
                BLOCK(0x801139E4, 1);
                progress_800BF84D = 0;
            }
            JOIN(0x801139E8, 9);
            progress_800BF810 = u16(entry->position()->x());
            progress_800BF812 = u16(entry->position()->y());
            progress_800BF814 = u16(entry->position()->z());
            goto spawn;
        }
        CASE(0x80113A0C, 5) {
            // Values 0 to 7 spawn here, while the next block wants exactly 9; a value of 8
            // therefore fails both.
            if (progress_800BF9D6 < progress_800BF9D6_bound) goto spawn;
            BLOCK(0x80113A20, 2);
            goto step_past;
        }
        CASE(0x80113A28, 4) {
            if (progress_800BF9D6 == progress_800BF9D6_match) goto spawn;
            BLOCK(0x80113A38, 2);
            goto step_past;
        }
        CASE(0x80113A40, 4) {
            // Two things must hold: 0x800BF8D8 is nonzero and bit 0 of 0x800BFA45 is clear. The
            // next block tests bit 1 of that byte alone.
            if (!progress_800BF8D8) goto step_past;
            BLOCK(0x80113A50, 3);
            masked = progress_800BFA45 & 1;
            goto test_masked;
        }
        CASE(0x80113A5C, 3) {
            masked = progress_800BFA45 & 2;
            goto test_masked;
        }
        CASE(0x80113A68, 4) {
            if (progress_800BF90F != progress_255) goto spawn;
            BLOCK(0x80113A78, 2);
            goto step_past;
        }
        CASE(0x80113A80, 4) {
            if (progress_800BFA29 == progress_800BFA29_match) goto spawn;
            BLOCK(0x80113A90, 2);
            goto step_past;
        }
        CASE(0x80113A98, 4) {
            if (progress_800BF913 != progress_255) goto spawn;  // skipped only when both read 255
            BLOCK(0x80113AA8, 4);
            if (progress_800BF8EF != progress_255) goto spawn;
            BLOCK(0x80113AB8, 2);
            goto step_past;
        }
        CASE(0x80113AC0, 4) {  // while 0x800BF873 is set, by the entry's bit of 0x800BFA3D
            if (!progress_800BF873) goto step_past;
            BLOCK(0x80113AD0, 6);
            // With sub-kind 3 and a byte of 0x08, the shift gives 1 and the entry is skipped. The
            // bit trigger actor sets such bits, so an entry whose sub-kind equals its bit number
            // is left out afterwards.
            masked = u32(progress_800BFA3D) >> (entry->sub_kind() & 31) & 1;
            goto test_masked;
        }
        CASE(0x80113AE8, 5) {
            // Below 3 the second byte is not consulted. From 3 up, only a 2 in 0x800BFA48 skips
            // the entry: the pair 3 and 2 skips, 2 and 2 spawns.
            if (progress_800BFA4E < progress_800BFA4E_bound) goto spawn;
            BLOCK(0x80113AFC, 4);
            if (progress_800BFA48 != progress_800BFA48_skip_value) goto spawn;
            BLOCK(0x80113B0C, 2);
            goto step_past;
        }
        CASE(0x80113B14, 4) {
            if (!progress_800BF8AE) goto step_past;
            BLOCK(0x80113B24, 4);
            if (progress_800BF93C != progress_255) goto spawn;
            BLOCK(0x80113B34, 2);
            goto step_past;
        }
        CASE(0x80113B3C, 1) {
            masked = progress_800BF9D4;
        // The sense is inverted here: a nonzero masked value skips the entry, and zero spawns it.
        test_masked:
            JOIN(0x80113B40, 3);
            if (masked != 0) goto step_past;
            goto spawn;
        }
        WHEN(0x80113B4C) goto spawn;
        END_JUMP

    spawn:
        RUN(0x80113B4C, 0x80113BBC, create_from_entry(director, list_index, entry));

    // Skipped entries and those just spawned meet here, so the cursor moves exactly once per
    // entry.
    step_past:
        JOIN(0x80113BE0, 1);
        ++entry;
        JOIN(0x80113BE4, 4);
        if (entry->alloc_a1() != end_of_list) goto judge_entry;

    finish:
        BLOCK(0x80113BF4, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_801138D0, spawn_list());
