// The spawn-list interpreter: spawns those entries of a list whose gate and condition pass on the progress_flags
// bytes.
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// Walks the entries of one list until the end_of_list marker and puts each through up to three
// checks: its gate, the room left in the owner's list, and its condition code. The condition code
// picks a case through first_level_tests, and one of those cases picks again through
// second_level_tests by the entry's byte +3. Each case leaves by spawn, by step_past or by way of
// another case, and spawn runs on into step_past, so a refused entry never ends the walk.
constexpr int first_level_count = 26, second_level_count = 55;
constexpr u8 func_80127168_a1 = 1;
constexpr int value_600 = 0x600;  // a0 of resident_800310F4

constexpr Address list_8013BF18 = 0x8013BF18;  // taken while progress_800BF871 is 1 to 3
// The tables lie close together: 26 words from 0x801096AC end exactly where second_level_tests
// begins, and list_8013BF18 starts 0x24 bytes, or nine words, after spawn_lists. A list number of
// 9 would therefore read the first word of that list as an address.
constexpr Table<u32> spawn_lists{0x8013BEF4}, first_level_tests{0x801096AC}, second_level_tests{0x80109714};

constexpr u8 bit_0x80 = 0x80;  // in progress_800BF9CC

constexpr Ref<SpawnListOwner> owner{s1};  // the owner record
constexpr Int list_number{s2};
constexpr Cursor<SpawnEntry> entry{s0};

// The mask keeps the shift within 0 to 31, so a number outside that range wraps instead of giving
// an undefined shift: 33 tests bit 1.
bool bit_of(u32 bits, u32 number) { return bits >> (number & 31) & 1; }

/// Bit 0x20 of the u16 at 0x800BFE56, tested alone. To this routine's area gate the same halfword is area_bits, one bit
/// per area, and the routine reads it under that one name.
bool bit_0x20_set() { return area_bits & 0x20; }

/// (owner, list number): with a nonzero list number the records that it spawns are listed in the owner, whose list
/// every call starts again.
Answer spawn_list() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Int code{v0}, gate{v1}, k{v1};

    ROUTINE(0x80111B48, 19) {
        frame.open();
        owner = a0;
        list_number = a1;
        s3 = end_of_list, s4 = unless_area_bit, s5 = unless_progress_800BF873, s6 = first_level_count,
        s7 = second_level_count;
        // The subtraction wraps at 0, so one comparison covers both ends: 1, 2 and 3 become 0, 1
        // and 2 and pass, while 0 becomes 255 and fails. When it passes, the list number no longer
        // picks the list but still governs the room check and goes to create_from_entry.
        if (u8(progress_800BF871 - 1) < 3) {
            BLOCK(0x80111BA8, 2);
            entry = list_8013BF18;
        } else {
            BLOCK(0x80111B94, 5);
            entry = spawn_lists[list_number];
        }
        JOIN(0x80111BB0, 4);
        // Cleared before the test for an empty list, so a call that spawns nothing still forgets
        // the records listed before.
        owner->listed_count() = 0;
        if ((v0 = entry->alloc_a1()) == end_of_list) goto finish;

    test_entry:
        BLOCK(0x80111BC0, 4);
        gate = entry->gate();
        // The two gate values refuse an entry when their condition holds; an entry with any other
        // gate value goes straight on to the room check.
        IF (gate == unless_area_bit, AND(0x80111BD0, 8, stage_objects::area_bit_set())) goto step_past;
        IF (AT(0x80111BF0, 3, gate == unless_progress_800BF873), AND(0x80111BFC, 5, progress_800BF873 != 0))
            goto step_past;
        // List 0 has no limit. For other lists a full owner makes the walk step past entries
        // before their condition is looked at, so the side effects of the cases below are skipped
        // too.
        IF (AT(0x80111C10, 2, list_number != list_0),
            AND(0x80111C18, 5, owner->listed_count() >= SpawnListOwner::most_listed))
            goto step_past;
        BLOCK(0x80111C2C, 5);
        // Codes from 26 up carry no condition and spawn at once. The same check keeps the index
        // inside the table.
        if ((code = entry->condition_code()) >= first_level_count) goto spawn;
        BLOCK(0x80111C40, 9);
        JUMP(first_level_tests[code])
        CASE(0x80111C64, 9) {  // copies the entry's position into progress_800BF810 to progress_800BF814
            progress_800BF810 = entry->position()->x();
            progress_800BF812 = entry->position()->y();
            progress_800BF814 = entry->position()->z();
            goto spawn;
        }
        CASE(0x80111C88, 4) {
            // Byte +3 chooses the sense of the test: 0 borrows the case that wants
            // progress_800BF8CD to differ from 255, 1 wants it equal to 255, and other values
            // spawn untested.
            if ((k = entry->byte_03()) == 0) goto at_0x80111DB0;
            BLOCK(0x80111C98, 3);
            if (k != 1) goto spawn;
            BLOCK(0x80111CA4, 5);
            if (progress_800BF8CD == progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111CB8, 6) {
            if (progress_800BF929 == progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111CD0, 6) {
            if (progress_800BF924 != progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111CE8, 5) {  // a second-level test by byte +3
            // Values from 55 up spawn untested, which also bounds the second jump.
            if ((k = entry->byte_03()) >= second_level_count) goto spawn;
            BLOCK(0x80111CFC, 7);
            JUMP(second_level_tests[k])
            CASE(0x80111D18, 3) {
                // Here k is both the selector and the bit number: a k of 2 spawns only while bit 2
                // is clear.
                if (!bit_of(progress_800BF9C4, k)) goto spawn;
                goto step_past;
            }
            CASE(0x80111D24, 7) {
                // Compares with the upper four bits of the byte: at 0x30 they give 3, so a k of 8
                // passes as 2 and a k of 9 fails as 3. Passing leads only to the next test, where
                // bit 0x20 must be clear as well.
                if (k - 6 < s32(progress_800BF9C4 >> 4)) goto at_0x80111D40;
                goto step_past;
            }
            CASE(0x80111D40, 7) {
                if (!bit_0x20_set()) goto spawn;
                goto step_past;
            }
            CASE(0x80111D5C, 8) {
                if (progress_800BF92B != 0 && !bit_of(progress_800BFA4D, k - 10)) goto spawn;
                goto step_past;
            }
            CASE(0x80111D7C, 3) {
                if (bit_0x20_set()) goto spawn;
                goto step_past;
            }
            CASE(0x80111D88, 10) {
                // The reverse of the case that subtracts 10: the bit must be set here and clear
                // there, with bit 0 belonging to k = 52 here and to k = 10 there. Both need
                // progress_800BF92B to be nonzero.
                if (bit_of(progress_800BFA4D, k - 52) && progress_800BF92B != 0) goto spawn;
                goto step_past;
            }
            WHEN(0x80111F4C) goto spawn;
            END_JUMP
        }
        CASE(0x80111DB0, 6) {
            if (progress_800BF8CD != progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111DC8, 3) {
            if (progress_800BF9C0 & 0x01) goto spawn;
            goto step_past;
        }
        CASE(0x80111DD4, 3) {
            if (progress_800BF9C0 & 0x02) goto spawn;
            goto step_past;
        }
        CASE(0x80111DE0, 3) {
            if (progress_800BF9C0 & 0x04) goto spawn;
            goto step_past;
        }
        CASE(0x80111DEC, 3) {
            if (progress_800BF9C0 & 0x08) goto spawn;
            goto step_past;
        }
        CASE(0x80111DF8, 6) {
            if (progress_800BF9C5 == 0) goto spawn;
            goto step_past;
        }
        CASE(0x80111E10, 8) {
            // Accepts 1 to 5; 0 wraps to 255 and is refused.
            if (u8(progress_800BF9C5 - 1) < 5) goto spawn;
            goto step_past;
        }
        CASE(0x80111E30, 5) {  // with bit 0x80 set it calls func_80127168 in place of the spawn
            if (!(progress_800BF9CC & bit_0x80)) goto spawn;
            BLOCK(0x80111E44, 2);
            CALL(spawn_once_only_actor(0, func_80127168_a1), 0x80111E4C, 2);
            goto step_past;
        }
        CASE(0x80111E54, 3) {  // never spawns: makes its call and goes on
            CALL(resident_800310F4(value_600, 0), 0x80111E60, 2);
            goto step_past;
        }
        CASE(0x80111E68, 10) {
            if (progress_800BF91C == progress_255 && progress_800BF91D != progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111E90, 6) {
            if (progress_800BFA11 == 0) goto spawn;
            goto step_past;
        }
        CASE(0x80111EA8, 14) {
            const u8 byte_929 = progress_800BF929;
            // 255 refuses and 0 accepts whatever the entry holds. Otherwise byte +3 counts from
            // bit 2, so 0 tests 0x04 and 5 tests 0x80; from 6 to 31 the mask lies outside the byte
            // and only 0 can pass.
            if (byte_929 != progress_255 && (byte_929 == 0 || (byte_929 & (4u << (entry->byte_03() & 31))))) goto spawn;
            goto step_past;
        }
        CASE(0x80111EE0, 10) {
            if (progress_800BF917 != progress_255 || progress_800BF911 != progress_255) goto spawn;
            goto step_past;
        }
        CASE(0x80111F08, 13) {
            // Needs progress_800BF873 nonzero, so an entry that also has the gate
            // unless_progress_800BF873 can never spawn through this case: that gate lets it by
            // only when the byte is 0. The same holds for the next case.
            if (progress_800BF873 != 0 && !(progress_800BFA3D >> (entry->byte_03() & 31) & 1)) goto spawn;
            goto step_past;
        }
        CASE(0x80111F3C, 4) {
            if (progress_800BF873 != 0) goto spawn;
            goto step_past;
        }
        WHEN(0x80111F4C) goto spawn;
        END_JUMP

    spawn:
        RUN(0x80111F4C, 0x80111FBC, create_from_entry(owner, list_number, entry, Ref<Actor>{a0}, count_read_once));

    step_past:
        BLOCK(0x80111FE0, 4);
        ++entry;
        // Only the first field of an entry is compared with the marker, so the marker must stand
        // there after the last real entry.
        if ((v0 = entry->alloc_a1()) != end_of_list) goto test_entry;

    finish:
        BLOCK(0x80111FF0, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80111B48, spawn_list());
