// Spawns those actors of a list that belong in the stage as the progress flags stand.
#include "overlays/stage-b/stage-set-up/set_up.h"

namespace stage_b_set_up {
namespace {

// Walks a list of spawn records up to its end mark and creates an actor for each one that passes.
// spawn_list_spawner() chooses the list and empties the owner's child count, then
// gate_and_test_record() checks each record's gate, the room for children and, through
// run_spawn_test(), the progress flags. The answer also says who moves the cursor: after spawn or
// skip the loop does it, while stepped_past means the test already has. Each record must advance
// the cursor exactly once.
enum Result { spawn, skip, stepped_past };

// Test kinds from 31 up have no entry in the jump and spawn without a test.
constexpr int test_count = 31, list_3 = 3;
constexpr int bit_10 = 0x10, bit_02 = 0x02, bit_80 = 0x80;
constexpr int bit_pair_2 = 2;

constexpr Address list_80140380 = 0x80140380, list_80140550 = 0x80140550;
constexpr Table<u32> spawn_list_table{0x80140760}, spawn_test_table{0x80109CE8};

constexpr Ref<StageSetupRecord> owner{s4};
constexpr Int list_number{s7};
constexpr Cursor<SpawnRecord> record{s2, s0, 12};

// Each variant has two bits: variant 3 shifts by 6 and reads bits 6 and 7. The shift wraps at 32,
// so variant 16 reads the same pair as variant 0.
u32 variant_bit_pair() { return progress_800BF9EC >> (2 * record->variant() & 31) & 3; }

/// Whether byte 0x800BF929 read signed is above 0; keeps `bit` of it in `tested`.
bool progress_929_above_0(Int tested, int bit) {
    // Bytes from 0x80 up turn negative here and so count as not above 0, whatever their other
    // bits.
    const s8 progress = s8(progress_800BF929);
    tested = progress & bit;
    return progress > 0;
}

/// Runs the record's spawn test. Most of those that skip it also step past it.
Answer run_spawn_test() {
    // `tested` carries a case's value to the shared ends spawn_if_set and spawn_if_clear, so it
    // has to be set before the jump to either. A case that runs out without returning reaches the
    // cursor step at the bottom, which means no spawn.
    constexpr Int tested{v0}, variant{v1};

    SECTION(0x80116470) {
        BLOCK(0x80116470, 7);
        JUMP(spawn_test_table[record->test_kind()])
        CASE(0x8011648C, 3) {  // always; the record's position is copied to 0x800BF810
            if (list_number == list_3) {
                BLOCK(0x80116498, 2);
                progress_800BF84D = 1;
            } else {
                BLOCK(0x801164A0, 1);
                progress_800BF84D = 0;
            }
            JOIN(0x801164A4, 9);
            // If several records of this kind get through in one list, the last one's position is
            // the one that stays.
            progress_800BF810 = record->position()->x();
            progress_800BF812 = record->position()->y();
            progress_800BF814 = record->position()->z();
            return done(spawn);
        }
        CASE(0x801164C8, 4) {
            if (progress_800BF8CA != progress_255) return done(spawn);
            BLOCK(0x801164D8, 2);
        }
        CASE(0x801164E0, 5) {
            // This kind needs bit 0x10 of progress_800BFE56 set and the same bit of
            // progress_800BF939 clear, and then also the test that the next kind makes alone.
            IF (!stage_b_assets::progress_800BFE56_bit_0x10(), OR(0x801164F4, 5, progress_800BF939 & bit_10))
                return done(skip);
            goto with_first_flag;
        }
        WHEN(0x80116508) {
        with_first_flag:
            BLOCK(0x80116508, 3);
            tested = progress_800BF8AC;
            goto spawn_if_set;
        }
        CASE(0x80116514, 4) {
            if (progress_800BF9C8 == 0) return done(spawn);
            BLOCK(0x80116524, 2);
        }
        CASE(0x8011652C, 4) {
            if (progress_800BF8CD == 0) return done(spawn);
            BLOCK(0x8011653C, 2);
        }
        CASE(0x80116544, 4) {
            variant = record->variant();
            PASS(0x80116554, 2, variant != 0);
            PASS(0x8011655C, 2, variant > 1);
            if (variant == 1) {
                BLOCK(0x8011657C, 3);
                tested = progress_800BF8CD;
                goto spawn_if_set;
            }
            // Variant 0 spawns unless progress_800BF8CC is progress_255, variant 1 (above) only if
            // progress_800BF8CD is not 0, and higher variants without a condition.
            IF (variant != 0, OR(0x80116564, 4, progress_800BF8CC != progress_255)) return done(spawn);
            BLOCK(0x80116574, 2);
        }
        CASE(0x80116588, 4) {
            if (progress_800BF8C8 != progress_255) return done(spawn);
            BLOCK(0x80116598, 2);
        }
        CASE(0x801165A0, 5) {
            if (progress_800BF9B4 & bit_02) return done(skip);
            BLOCK(0x801165B4, 4);
            if (progress_800BF929 != 1) return done(spawn);
            BLOCK(0x801165C4, 2);
        }
        CASE(0x801165CC, 3) {
            tested = progress_800BFA07 & bit_80;
            goto spawn_if_clear;
        }
        CASE(0x801165D8, 4) {  // variants 0 and 1 test the low and the high half of 0x800BFA0A
            variant = record->variant();
            PASS(0x801165E8, 2, variant != 0);
            PASS(0x801165F0, 2, variant > 1);
            SELECT(variant)
            WHEN(0) {
                BLOCK(0x801165F8, 6);
                // With 0x21 in progress_800BFA0A the low half is 1, so variant 0 goes on to need
                // bit_80 of progress_800BFA07. The high half is 2, so variant 1 does not spawn.
                // Variants above 1 spawn regardless.
                if ((progress_800BFA0A & 0x0F) >= 2) return done(skip);
                BLOCK(0x80116610, 5);
                if (progress_800BFA07 & bit_80) return done(spawn);
                BLOCK(0x80116624, 2);
            }
            WHEN(1) {
                BLOCK(0x8011662C, 6);
                if (progress_800BFA0A >> 4 < 2) return done(spawn);
                BLOCK(0x80116644, 2);
            }
            else return done(spawn);
        }
        CASE(0x8011664C, 3) {
            tested = progress_800BFA0C & bit_80;
        spawn_if_clear:
            JOIN(0x80116658, 2);
            if (!tested) return done(spawn);
            BLOCK(0x80116660, 2);
        }
        CASE(0x80116668, 8) {
            if (variant_bit_pair() < bit_pair_2) return done(spawn);
            BLOCK(0x80116688, 2);
        }
        CASE(0x80116690, 8) {
            // The kind before this one takes the pairs 0 and 1 and this one takes 2, so a pair of
            // 3 spawns neither.
            if (variant_bit_pair() == bit_pair_2) return done(spawn);
            BLOCK(0x801166B0, 2);
        }
        CASE(0x801166B8, 4) {
            // A byte of 0x01 spawns the record, 0x05 does not because bit 0x04 is set, and 0 or a
            // negative byte skips it. The next two kinds differ only in the bit.
            if (!progress_929_above_0(tested, 0x04)) return done(skip);
            BLOCK(0x801166C8, 2);
            if (!tested) return done(spawn);
            BLOCK(0x801166D0, 2);
        }
        CASE(0x801166D8, 4) {
            if (!progress_929_above_0(tested, 0x10)) return done(skip);
            BLOCK(0x801166E8, 2);
            if (!tested) return done(spawn);
            BLOCK(0x801166F0, 2);
        }
        CASE(0x801166F8, 4) {
            if (!progress_929_above_0(tested, 0x40)) return done(skip);
            BLOCK(0x80116708, 2);
            if (!tested) return done(spawn);
            BLOCK(0x80116710, 2);
        }
        CASE(0x80116718, 7) {
            if (!(progress_800BFA23 >> (record->variant() & 31) & 1)) return done(spawn);
            BLOCK(0x80116734, 2);
        }
        CASE(0x8011673C, 4) {
            if (progress_800BF9C8 == 1) return done(spawn);
            BLOCK(0x8011674C, 2);
        }
        CASE(0x80116754, 3) {
            tested = stage_b_assets::progress_800BFE56_bit_0x10();
            goto spawn_if_set;
        }
        CASE(0x80116760, 4) {
            if (progress_800BFB06) return done(skip);
            BLOCK(0x80116770, 4);
            if (progress_800BF915 != progress_255) return done(spawn);
            BLOCK(0x80116780, 2);
        }
        CASE(0x80116788, 5) {
            // Below 3 the record spawns at once; from 3 up it spawns only if progress_800BFA48 is
            // not 0.
            if (progress_800BFA4E < 3) return done(spawn);
            BLOCK(0x8011679C, 1);
            tested = progress_800BFA48;
        spawn_if_set:
            JOIN(0x801167A0, 3);
            return done(tested ? spawn : skip);
        }
        WHEN(0x801167AC) return done(spawn);
        END_JUMP_WITH_WORD
        ++record;
        // The cursor already stands on the next record. A caller that advanced it again would pass
        // over that record untested.
        return done(stepped_past);
    }
}

Answer gate_and_test_record() {
    constexpr Int gate{v1};

    SECTION(0x801163FC) {
        JOIN(0x801163FC, 4);
        // The gate comes before the spawn test, which for one kind also writes progress values; a
        // record refused here leaves those untouched.
        gate = record->gate();
        // The bit for the current area shuts the record out. The area number is taken modulo 32,
        // so area 33 would read bit 1.
        IF (gate == unless_area_bit, AND(0x8011640C, 7, progress_800BFE56 >> (area_number & 31) & 1)) return done(skip);
        IF (AT(0x80116428, 2, gate == unless_progress_800BF873), AND(0x80116430, 4, progress_800BF873))
            return done(skip);
        // The limit on children holds for the other lists only; the base list is not checked
        // against it here.
        IF (AT(0x80116440, 2, list_number != base_list),
            AND(0x80116448, 5, owner->child_count() >= StageSetupRecord::most_children))
            return done(skip);
        BLOCK(0x8011645C, 5);
        if (record->test_kind() >= test_count) return done(spawn);
        RUN(0x80116470, 0x801167A0, run_spawn_test());
        return done(verdict());
    }
}

/// Takes the owner and a list number. The children of this list replace those registered before.
Answer spawn_list_spawner() {
    constexpr Frame frame{56, 16, s4, s7, ra, fp, s6, s5, s3, s2, s1, s0};
    constexpr Ref<SpawnRecord> list{s2};

    ROUTINE(0x8011635C, 14) {
        frame.open();
        owner = a0;
        list_number = a1;
        if (list_number == base_list) {
            BLOCK(0x80116394, 5);
            if (progress_800BF871 == progress_871_7) {
                BLOCK(0x801163A8, 3);
                list = list_80140550;
            } else {
                BLOCK(0x801163B4, 2);
                list = list_80140380;
            }
        } else {
            BLOCK(0x801163BC, 5);
            list = spawn_list_table[list_number];
        }
        JOIN(0x801163D0, 5);
        // Done before the first record, since the limit on children reads this count, and done
        // even when the list turns out to be empty.
        owner->child_count() = 0;
        if (list->alloc_a1() != end_of_list) {
            BLOCK(0x801163E4, 6);
            record = list;
            s1 = area_number.address, s6 = progress_flags, fp = progress_page, s5 = end_of_list, s3 = 1;
            do {
                RUN(0x801163FC, 0x801167A0, gate_and_test_record());
                // Goes past the cursor step below but still reaches the end-of-list check.
                if (verdict() == stepped_past) goto next_record;
                if (verdict() == spawn) RUN(0x801167AC, 0x8011681C, create_from_entry(owner, list_number, record));
                JOIN(0x80116840, 1);
                ++record;
            next_record:
                JOIN(0x80116844, 4);
            } while (record->alloc_a1() != end_of_list);
        }
        BLOCK(0x80116854, 12);
        // The end mark is the return value whether or not anything was spawned.
        return frame.ret(end_of_list);
    }
}

}  // namespace
}  // namespace stage_b_set_up

BODY(stage_b, func_8011635C, stage_b_set_up::spawn_list_spawner());
