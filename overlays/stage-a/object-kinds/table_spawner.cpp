// An actor spawned from a table entry, with the behaviour routine that its spawner installs. Its states 2 and 3 and
// the selector +0x05 are set by other code.
#include "game/stage_objects.h"
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

struct TableActor : Actor {
    // Values of 5 and above run no routine, but the common test still follows.
    FIELD(u8, routine_selector, 0x05)  // 0 to 4 select a routine of the word tables
    FIELD(s16, half_0E, 0x0E)          // the entry's +2
    FIELD(u8, byte_46, 0x46)
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)
    FIELD(u16, half_64, 0x64)
    FIELD(s16, half_68, 0x68)
    FIELD(s16, half_6A, 0x6A)
};

/// Its byte +4: 1 runs the first word table, 2 the second.
struct TableActorState {
    enum : u8 { running_second_table = 2 };
};

// Entries are 10 bytes apart, so index 3 lies at 0x80145AA0 + 30 = 0x80145ABE. The index comes
// straight from the caller and must name an existing entry.
struct SpawnEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, half_02, 2)  // also a0 of resident_8004D7EC
    FIELD(u8, byte_4, 4)
    FIELD(u16, half_06, 6)
    FIELD(u16, half_08, 8)
};

// selector_count bounds the index into both word tables, so each needs at least five words.
constexpr int alloc_a3 = 8, selector_count = 5, bit_80 = 0x80, value_56 = 56;
constexpr Array<SpawnEntry> spawn_table{0x80145AA0};
constexpr Table<u32> first_table{0x8010A054}, second_table{0x8010A06C};
constexpr Routine table_spawner_handler{0x8012B97C};

constexpr Frame frame{32, 16, s0, s1, ra};

/// Takes the a0 to hand on to resident_actor_alloc (0 or the caller's record) and an entry's index. Answers the new
/// record, or 0 if resident_8004D7EC answers nonzero or none is free.
Answer spawn_from_table_entry_body() {
    constexpr Ref<SpawnEntry> entry{s0};
    constexpr Ref<TableActor> spawned{v1};
    constexpr Int handed_on{s1}, answer_8004D7EC{v0};

    ROUTINE(0x8012B89C, 14) {
        frame.open();
        handed_on = a0;
        entry = spawn_table[a1];
        // Asked before the allocation, so a nonzero answer ends the attempt with no record to give
        // back.
        CALL(resident_8004D7EC(entry->half_02(), 1), 0x8012B8D4, 2);
        if (answer_8004D7EC) goto nothing;
        BLOCK(0x8012B8DC, 5);
        CALL(resident_actor_alloc(handed_on, 2, 2, alloc_a3), 0x8012B8F0, 3);
        if ((spawned = v0)) {
            BLOCK(0x8012B8FC, 17);
            // Ties the new record to table_spawner_handler_body, which does the rest of the set-up
            // when it is first run for the record.
            spawned->behaviour() = table_spawner_handler;
            // Stays 0 until set_up stores 1, so the byte tells a record that is merely spawned
            // from one that is running.
            spawned->byte_5E() = 0;
            spawned->half_0E() = entry->half_02();
            spawned->byte_03() = entry->byte_4();
            spawned->half_68() = entry->half_06();
            spawned->half_60() = entry->half_08();
            // Chooses the value of half_62: 1 when the entry's half_06 is 0, otherwise 4. An entry
            // with half_06 of 7 therefore gives 4.
            if (spawned->half_68() == 0) {
                BLOCK(0x8012B940, 2);
                v0 = 1;
            } else {
                BLOCK(0x8012B948, 1);
                v0 = 4;
            }
            JOIN(0x8012B94C, 6);
            spawned->half_62() = v0;
            spawned->half_64() = 2;
            spawned->byte_2A() = 0;
            // v0 served as a scratch value for half_62 above, so the answer has to be loaded after
            // that store.
            v0 = spawned;
        } else {
        // A refusal joins the failed allocation here, and both answer 0.
        nothing:
            BLOCK(0x8012B964, 1);
            v0 = 0;
        }
        JOIN(0x8012B968, 5);
        return frame.ret();
    }
}

constexpr Ref<TableActor> self{s0};
constexpr Int selector{v1};

// Called by the handler once resident_80040410 has answered nonzero. Moving the main state to
// running is what keeps it from being repeated.
void set_up() {
    self->half_80() = 64;
    self->half_82() = 128;
    self->main_state() = Life::running;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->half_84() = 150;
    self->half_86() = 150;
    self->byte_46() = 0;
    self->flag_29() = 0;
    self->byte_2B() = 0;
    self->byte_5F() = 0;
    self->byte_5E() = 1;
}

/// The common test on two progress bytes and bit 0x80 of +0x28. Answers whether resident_800517F8 is to follow.
Answer common_test() {
    constexpr Int test_answer{v0};

    // The positions are offsets, because this code stands in two places. Run from 0x8012BA9C, its
    // last call ends at 0x8012BA9C + 0x6C = 0x8012BB08; run from 0x8012BBA4, at 0x8012BC10.
    SECTION(0) {
        JOIN(0x00, 5);
        // Bit 0x80 has opposite effects on the two sides. When progress_800BF816 is nonzero and
        // half_6A matches, the bit must be set to pass; otherwise it must be clear, and
        // resident_8007778C then decides. A byte_28 of 0x80 thus passes with a match and fails
        // without one.
        IF (progress_800BF816, AND(0x14, 5, self->half_6A() == progress_800BF817)) {
            BLOCK(0x28, 5);
            if (!(self->byte_28() & bit_80)) return done(false);
            BLOCK(0x3C, 3);
            // On this side the gate is raised directly and the answer is true whatever the call
            // returns.
            self->run_gate() = true;
            CALL(resident_80077E7C(self), 0x48, 2);
            return done(true);
        }
        BLOCK(0x50, 5);
        if (self->byte_28() & bit_80) return done(false);
        BLOCK(0x64, 2);
        CALL(resident_8007778C(self), 0x6C, 2);
        return done(test_answer != 0);
    }
}

Answer run_first_table() {
    SECTION(0x8012BA20) {
        BLOCK(0x8012BA20, 5);
        selector = self->routine_selector();
        // Guards the jump, since an index past the table would take some other word as a code
        // address.
        if (selector < selector_count) {
            BLOCK(0x8012BA34, 7);
            // Which selector reaches which case is settled by the words in the table, not by the
            // order of the cases here.
            JUMP(first_table[selector])
            CASE(0x8012BA50, 2) CALL(resident_8003FD10(self), 0x8012BA58, 2);
            CASE(0x8012BA60, 2) CALL(resident_8003FED8(self), 0x8012BA68, 2);
            CASE(0x8012BA70, 2) CALL(resident_8003FFCC(self), 0x8012BA78, 2);
            CASE(0x8012BA80, 2) CALL(resident_8004022C(self), 0x8012BA88, 2);
            CASE(0x8012BA90, 2) CALL(resident_80040390(self), 0x8012BA98, 1);
            END_JUMP
        }
        RUN(0x8012BA9C, 0x8012BB08, common_test());
        if (passed()) {
            BLOCK(0x8012BB10, 2);
            CALL(resident_800517F8(self), 0x8012BB18);
        }
        BLOCK(0x8012BB18, 3);
        // Cleared on each pass through this state, whether or not the common test passed, so a
        // value put in these two bytes lasts no longer than this call. The second table's state
        // leaves them alone.
        self->flag_29() = 0;
        self->byte_5F() = 0;
        return done();
    }
}

Answer run_second_table() {
    SECTION(0x8012BB24) {
        BLOCK(0x8012BB24, 5);
        selector = self->routine_selector();
        if (selector < selector_count) {
            BLOCK(0x8012BB38, 7);
            JUMP(second_table[selector])
            CASE(0x8012BB54, 4) {
                // Both conditions are needed: byte_03, copied from the entry's byte_4, must be 0
                // and the progress byte must be 0 too.
                IF (self->byte_03() == 0, AND(0x8012BB64, 5, !progress_800BFAD1)) {
                    BLOCK(0x8012BB78, 2);
                    CALL(resident_80040B48(value_56), 0x8012BB80, 2);
                }
            }
            CASE(0x8012BB88, 2) CALL(resident_8003FE00(self), 0x8012BB90, 2);
            CASE(0x8012BB98, 2) CALL(resident_8003FED8(self), 0x8012BBA0);
            // The address just after the last call is also a valid target, and a selector sent
            // there runs no routine.
            ALSO(0x8012BBA0);
            END_JUMP
        } else {
            BLOCK(0x8012BBA0, 1);
        }
        RUN(0x8012BBA4, 0x8012BC10, common_test());
        if (passed()) {
            BLOCK(0x8012BC18, 2);
            CALL(resident_800517F8(self), 0x8012BC20, 2);
        }
        return done();
    }
}

Answer table_spawner_handler_body() {
    constexpr Int life{v1}, ready{v0};

    ROUTINE(0x8012B97C, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        // Read once, so after a successful set-up the first table is run from the next call on.
        life = self->main_state();
        RUN(0x8012B9A0, 0x8012B9CC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8012B9D4, 3);
            CALL(resident_80040410(self, self->byte_03()), 0x8012B9E0, 2);
            // On a zero answer nothing is stored and the main state remains set_up, so the request
            // is made again on the next call.
            if (ready) {
                BLOCK(0x8012B9E8, 14);
                set_up();
            }
        }
        WHEN(Life::running) RUN(0x8012BA20, 0x8012BB18, run_first_table());
        WHEN(TableActorState::running_second_table) RUN(0x8012BB24, 0x8012BC20, run_second_table());
        WHEN(Life::hand_over) {
            BLOCK(0x8012BC28, 2);
            CALL(resident_8007A624(self), 0x8012BC30);
        }
        BLOCK(0x8012BC30, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012B89C, spawn_from_table_entry_body());
BODY(stage_a, func_8012B97C, table_spawner_handler_body());
