// Spawns those actors of a list whose gates the progress bytes pass.
#include "game/stage-a/area_class.h"
#include "game/stage-a/routines.h"
#include "game/stage_set_up.h"

namespace stage_a_set_up {
namespace {

using namespace stage_a_area_class;
using namespace stage_set_up;

/// The last two only differ in the block at which the walk goes on.
enum Verdict { to_spawn, to_skip, to_next };

// Kinds 0 to 26 are looked up in kind_case_table. A kind of 27 or more has no gate case, and
// spawn_list() takes it straight to the spawn.
constexpr int gate_case_count = 27;

// Indexed directly by the answer of area_class(), so the order of the four addresses is the order
// of classes 0 to 3.
constexpr Address area_class_lists[] = {0x80141928, 0x801419C8, 0x80141A28, 0x80141AD8};
constexpr Table<Address> spawn_list_table{0x80141E68}, kind_case_table{0x8010979C};
constexpr Address spawn_case = 0x80115218;  // as a word of kind_case_table: the spawn step itself

constexpr Ref<StageController> caller{s4};
constexpr Int list_selector{s7};
constexpr Cursor<SpawnEntry> entry{s3, s1, 12};
// choose_list() and pass_gates() bind their own names to this same register, so the parameter has
// to be read from the entry again wherever it is needed; it does not last from one step to the
// next.
constexpr Int parameter{v1};

// Leaves `entry` on the first entry of the list to walk. Every selector but list_0 indexes
// spawn_list_table; list_0 has no single list, and the area class of progress_800BF871 picks one
// of four instead.
Answer choose_list() {
    constexpr Int class_byte{v1};

    SECTION(0x80114D30) {
        if (list_selector != list_0) {
            BLOCK(0x80114D84, 5);
            entry = spawn_list_table[list_selector];
            return done();
        }
        BLOCK(0x80114D30, 6);
        class_byte = progress_800BF871;
        // The list is settled here by one lookup; the PASS lines below only repeat the comparisons
        // with 0, 1 and 2 and leave the cursor alone. For class 1 the second and third conditions
        // hold and the other four do not.
        entry = area_class_lists[area_class(class_byte)];
        PASS(0x80114D48, 2, area_class(class_byte) == 0);
        PASS(0x80114D50, 3, area_class(class_byte) > 0);
        PASS(0x80114D5C, 2, area_class(class_byte) == 1);
        PASS(0x80114D64, 3, area_class(class_byte) > 1);
        PASS(0x80114D70, 2, area_class(class_byte) == 2);
        PASS(0x80114D78, 3, area_class(class_byte) > 2);
        return done();
    }
}

/// Passes unless the entry's gate byte rules it out, or the caller has no room for it.
Answer pass_gates() {
    constexpr Int gate{v1};

    SECTION(0x80114DC4) {
        JOIN(0x80114DC4, 4);
        gate = entry->gate();
        // The low five bits of the area number pick one bit of area_bits: area 3 tests bit 3, and
        // area 35 tests bit 3 as well. A set bit rules the entry out.
        IF (gate == unless_area_bit, AND(0x80114DD4, 7, area_bits >> (area_number & 31) & 1)) return done(false);
        IF (AT(0x80114DF0, 2, gate == unless_progress_800BF873), AND(0x80114DF8, 4, progress_800BF873))
            return done(false);
        // The limit on tracked actors holds only for lists other than list_0. Once the count has
        // reached most_tracked, each further entry is refused here, but the walk still goes on to
        // the end mark.
        IF (AT(0x80114E08, 2, list_selector != list_0),
            AND(0x80114E10, 5, caller->tracked_count() >= StageController::most_tracked))
            return done(false);
        return done();
    }
}

// ---- the gate cases ----

/// Copies the entry's position to progress_800BF810 to progress_800BF814, and sets progress_800BF84D to 1 when the list
/// selector is 6 or 8, else to 0.
Answer copy_entry_position() {
    constexpr int selector_6 = 6, selector_8 = 8;

    SECTION(0x80114E60) {
        // Both selectors lead to the same write. The position below is stored whichever branch was
        // taken, and run_gate_case() then answers to_spawn without a further test.
        IF (list_selector == selector_6, OR(0x80114E60, 2, list_selector == selector_8)) {
            BLOCK(0x80114E68, 2);
            progress_800BF84D = 1;
        } else {
            BLOCK(0x80114E70, 1);
            progress_800BF84D = 0;
        }
        JOIN(0x80114E74, 9);
        progress_800BF810 = entry->position()->x();
        progress_800BF812 = entry->position()->y();
        progress_800BF814 = entry->position()->z();
        return done();
    }
}

/// Parameter 0 spawns while the progress byte is not 255, parameter 1 while it is, and any other always.
/// RUN(first, first + 0x38, ...).
Answer case_by_progress(Cell<u8> progress) {
    SECTION(0) {
        // With the progress byte at 255, parameter 0 answers to_next and parameter 1 answers
        // to_spawn; with the byte at 7 it is the other way round. Parameter 5 spawns in both
        // situations.
        if ((parameter = entry->parameter()) == 0) {
            BLOCK(0x10, 4);
            if (progress != progress_255) return done(to_spawn);
            BLOCK(0x20, 2);
        } else IF (AT(0x00, 2, parameter == 1)) {
            BLOCK(0x28, 4);
            if (progress == progress_255) return done(to_spawn);
            BLOCK(0x38, 2);
        } else {
            BLOCK(0x08, 2);
            return done(to_spawn);
        }
        return done(to_next);
    }
}

/// While progress_800BF8E1 is 255, places the record that spawn_from_table_entry(0, 0) answers; the entry itself is
/// skipped.
Answer place_spawned_record() {
    // Bound to the register in which the call leaves its answer, so it has to be tested and used
    // before another call is made.
    constexpr Ref<Actor> spawned{v0};

    SECTION(0x80115058) {
        if (progress_800BF8E1 != progress_255) return done(to_skip);
        BLOCK(0x80115058, 3);
        CALL(spawn_from_table_entry(0, 0), 0x80115064, 3);
        // With no record there is nothing to place, so the writes below must not be reached.
        if (!spawned) return done(to_skip);
        BLOCK(0x80115070, 8);
        // The place and heading are fixed numbers; nothing of the entry's own position is used.
        spawned->x() = 13349;
        spawned->y() = -5630;
        spawned->z() = 4147;
        spawned->heading() = 276;
        return done(to_next);
    }
}

/// Runs the gate case that the entry's kind selects, for a Verdict. A case that runs to its end skips the entry.
Answer run_gate_case() {
    constexpr int bit_0x02 = 0x02, bit_0x20 = 0x20, bit_0x40 = 0x40, bit_0x80 = 0x80, bit_0x04 = 0x04;
    constexpr int value_2 = 2, value_10 = 10;
    constexpr Int finding{v0};

    SECTION(0x80114E38) {
        BLOCK(0x80114E38, 7);
        // The kind picks a code address from the table, and the CASE with that address runs. Which
        // kinds share a case is therefore settled by the table's data, not here. The kind must
        // already be below gate_case_count, which spawn_list() checks before it runs this step.
        JUMP(kind_case_table[entry->kind()])
        WHEN(spawn_case) return done(to_spawn);
        CASE(0x80114E54, 3) {
            RUN(0x80114E60, 0x80114E74, copy_entry_position());
            return done(to_spawn);
        }
        CASE(0x80114E98, 5) {
            // Only bit 0x02 counts: a byte of 0x05 spawns the entry, while 0x02 or 0x06 runs to
            // the end of the case and skips it.
            if (!(progress_800BF9CD & bit_0x02)) return done(to_spawn);
            BLOCK(0x80114EAC, 2);
        }
        CASE(0x80114EB4, 4) {
            if (progress_800BFA33 == 1) return done(to_spawn);
            BLOCK(0x80114EC4, 2);
        }
        CASE(0x80114ECC, 4) {
            if (progress_800BFA38 == 0) return done(to_spawn);
            BLOCK(0x80114EDC, 2);
        }
        CASE(0x80114EE4, 4) {
            // One of the two bytes differing from 255 is enough to spawn; the entry is skipped
            // only when both are 255.
            IF (progress_800BF915 != progress_255, OR(0x80114EF4, 4, progress_800BF8EF != progress_255))
                return done(to_spawn);
            BLOCK(0x80114F04, 2);
        }
        CASE(0x80114F0C, 5) {
            if (!(progress_800BFA3F & bit_0x20)) return done(to_spawn);
            BLOCK(0x80114F20, 2);
        }
        CASE(0x80114F28, 4) {
            // Two conditions must hold for a spawn: this byte is zero and progress_800BF8DF is not
            // 255.
            if (progress_800BFADB) return done(to_skip);
            BLOCK(0x80114F38, 4);
            if (progress_800BF8DF != progress_255) return done(to_spawn);
            BLOCK(0x80114F48, 2);
        }
        CASE(0x80114F50, 4) {
            // A nonzero parameter spawns whatever the progress is. Parameter 0 spawns only while
            // progress_800BFA3B is 0 or 1.
            IF (entry->parameter() != 0, OR(0x80114F60, 5, progress_800BFA3B < value_2)) return done(to_spawn);
            BLOCK(0x80114F74, 2);
        }
        CASE(0x80114F7C, 4) {
            if (!progress_800BF873) return done(to_skip);
            BLOCK(0x80114F8C, 7);
            // The parameter names the bit that marks this entry as ruled out: parameter 3 tests
            // bit 3, so a progress value of 0x08 skips it and 0x04 lets it spawn. The mask keeps
            // the shift within 0 to 31.
            if (!(progress_800BFA3D >> (entry->parameter() & 31) & 1)) return done(to_spawn);
            BLOCK(0x80114FA8, 2);
        }
        CASE(0x80114FB0, 4) {
            if (progress_800BF8E2 != progress_255) return done(to_spawn);
            BLOCK(0x80114FC0, 2);
        }
        CASE(0x80114FC8, 5) {
            // Opposite in sense to the earlier case on the same byte: here a value below 2 rules
            // the entry out, and from 2 on bit 0x40 of progress_800BFA3F decides.
            if (progress_800BFA3B < value_2) return done(to_skip);
            BLOCK(0x80114FDC, 5);
            if (!(progress_800BFA3F & bit_0x40)) return done(to_spawn);
            BLOCK(0x80114FF0, 2);
        }
        CASE(0x80114FF8, 4) {
            RUN(0x80115008, 0x80115040, case_by_progress(progress_800BF8E1));
            // The helper's verdict is handed on as it is, since it can be to_next as well as
            // to_spawn.
            return done(verdict());
        }
        CASE(0x80115048, 4) {
            RUN(0x80115058, 0x80115070, place_spawned_record());
            return done(verdict());
        }
        CASE(0x80115090, 4) {
            // Parameter 2 asks for a progress of exactly 2, parameter 3 for any nonzero progress,
            // and other parameters spawn at once. With progress_800BFA38 at 1, parameter 2 is
            // skipped and parameter 3 spawns.
            if ((parameter = entry->parameter()) == 2) {
                BLOCK(0x801150B0, 4);
                if (progress_800BFA38 == 2) return done(to_spawn);
                BLOCK(0x801150C0, 2);
            } else IF (AT(0x801150A0, 2, parameter == 3)) {
                BLOCK(0x801150C8, 3);
                finding = progress_800BFA38;
                // Three cases jump to the tail of the last case instead of testing for themselves.
                // `finding` has to be set before the jump, because the tail looks at nothing else.
                goto spawn_if_found;
            } else {
                BLOCK(0x801150A8, 2);
                return done(to_spawn);
            }
        }
        CASE(0x801150D4, 4) {
            RUN(0x801150E4, 0x8011511C, case_by_progress(progress_800BF8DE));
            return done(verdict());
        }
        CASE(0x80115124, 3) {
            finding = progress_800BFA47 & bit_0x80;
            goto spawn_if_found;
        }
        CASE(0x80115130, 5) {
            if (!(progress_800BFA49 & bit_0x04)) return done(to_spawn);
            BLOCK(0x80115144, 2);
        }
        CASE(0x8011514C, 5) {
            // This case and the next split the same byte, and they overlap: this one spawns for 0
            // to 3, the next from 3 up, so at 3 both kinds of entry spawn.
            if (progress_800BFA4E < 4) return done(to_spawn);
            BLOCK(0x80115160, 2);
        }
        CASE(0x80115168, 5) {
            if (progress_800BFA4E >= 3) return done(to_spawn);
            BLOCK(0x8011517C, 2);
        }
        CASE(0x80115184, 5) {
            if (progress_800BFA31 < value_10) return done(to_spawn);
            BLOCK(0x80115198, 2);
        }
        CASE(0x801151A0, 5) {
            // A set bit 0x80 skips at once. Otherwise progress_800BF8AF decides in the shared
            // tail, where zero means skip.
            if (progress_800BF93D & bit_0x80) return done(to_skip);
            BLOCK(0x801151B4, 3);
            finding = progress_800BF8AF;
            goto spawn_if_found;
        }
        ALSO(0x801151B4);
        CASE(0x801151C0, 4) {
            if (progress_800BF8E4 == 0) return done(to_spawn);
            BLOCK(0x801151D0, 2);
        }
        CASE(0x801151D8, 4) {
            if (!progress_800BFA54) return done(to_spawn);
            BLOCK(0x801151E8, 2);
        }
        CASE(0x801151F0, 4) {
            if (progress_800BF8E3 != progress_255) return done(to_spawn);
            BLOCK(0x80115200, 2);
        }
        CASE(0x80115208, 1) {
            finding = progress_800BF873;
        spawn_if_found:
            JOIN(0x8011520C, 3);
            return done(finding ? to_spawn : to_skip);
        }
        END_JUMP_WITH_WORD
        return done(to_next);
    }
}

// ---- the walk ----

/// Takes the caller's record and a list selector.
Answer spawn_list() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x80114CF8, 14) {
        frame.open();
        // The steps below take no arguments: choose_list() and pass_gates() read these two
        // registers directly, so both must be set before the first step runs.
        caller = a0, list_selector = a1;
        RUN(0x80114D30, 0x80114D84, choose_list());
        JOIN(0x80114D98, 5);
        // Cleared before the end mark is looked for, so an empty list also leaves the caller with
        // a count of 0. The room check in pass_gates() therefore starts afresh with each walk.
        caller->tracked_count() = 0;
        // The loop tests for the end mark only after it has moved on, so a list that starts with
        // the mark has to be caught here.
        if (entry->alloc_a1() == end_of_list) goto finish;
        BLOCK(0x80114DAC, 6);
        s0 = area_number.address, s5 = progress_flags, fp = progress_page, s2 = end_of_list, s6 = 1;
        do {
            RUN(0x80114DC4, 0x80114E10, pass_gates());
            if (!passed()) goto skip;
            BLOCK(0x80114E24, 5);
            if (entry->kind() < gate_case_count) {
                RUN(0x80114E38, 0x8011520C, run_gate_case());
                // Neither of these verdicts creates an actor. They differ only in the label they
                // go to, and both reach the step that advances the cursor.
                if (verdict() == to_skip) goto skip;
                if (verdict() == to_next) goto next;
            }
            RUN(0x80115218, 0x80115288, create_from_entry(caller, list_selector, entry));
        skip:
            JOIN(0x801152AC, 1);
        next:
            JOIN(0x801152B0, 4);
            ++entry;
        } while (entry->alloc_a1() != end_of_list);
    finish:
        BLOCK(0x801152C0, 12);
        // The answer is the end mark on both ways out, so it tells the caller nothing about how
        // many actors were spawned.
        return frame.ret(end_of_list);
    }
}

}  // namespace
}  // namespace stage_a_set_up

BODY(stage_a, func_80114CF8, stage_a_set_up::spawn_list());
