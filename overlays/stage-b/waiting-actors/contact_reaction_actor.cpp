// The contact-reaction actor: idle until its contact code reads 3, it installs one of two state tables and runs it to
// its end. The one-time table, chosen by two progress bytes, ends the actor.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Runs an actor through set-up, an active state and an end, chosen by its main state byte. In an
// active pass react() steps a second state machine: idle waits for the contact code, contact_seen
// installs a table, and the two reaction states run it until the status byte reads 255. When
// react() answers true, the same pass makes one further resident call. The contact code is cleared
// as the pass ends, so it counts for a single pass. The repeatable reaction goes back to idle,
// while the one-time reaction moves the main state to finished.
enum SubState { idle, contact_seen, repeatable_reaction, one_time_reaction };

/// Values of progress_800BFA4E: compared with 2, written 3.
enum Progress800BFA4E { progress_value_2 = 2, progress_value_3 };

constexpr int reaction_contact = 3;  // in the contact code +0x2B
constexpr int set_up_kind = 9, value_15 = 15, resource_entry = 15;
constexpr Cell<u32> resource_word_800ECF94 = resource_ptr_table[resource_entry],
                    resource_word_800ECFF8 = resource_ptr_table[40];
constexpr Address table_80141724 = 0x80141724;
constexpr Address one_time_table = 0x8014179C, repeatable_table = 0x8014182C;

// The routines here write table_installed and merely compare with reaction_finished, which must be
// in the byte after resident_80041098 returns for a reaction to end.
enum ReactionStatus : u8 { table_installed = 1, reaction_finished = 255 };

struct ContactReactionActor : Actor {
    FIELD(u8, reaction_status, 0x70)  // 1 when a state table is installed; 255 once the reaction has finished
};

constexpr Ref<ContactReactionActor> self{s2};

Call install(Address table) { return resident_object_set_state_table(self, resident_8001B4DC, table); }

Answer set_up() {
    constexpr Int test_result{v0};

    SECTION(0x80123F24) {
        BLOCK(0x80123F24, 7);
        s0 = resource_ptr_table;
        CALL(resident_800519E0(self, value_15, resource_word_800ECF94, table_80141724), 0x80123F40, 2);
        // A nonzero result leaves the main state as it was, so the set-up is tried again from the
        // start on the next call, with none of the fields below written yet.
        if (test_result) return done();
        BLOCK(0x80123F48, 6);
        self->resource() = resource_word_800ECFF8;
        CALL(resident_80077C40(self, resident_8001B4DC, 0), 0x80123F60, 26);
        self->scale()->x() = 2048;
        self->scale()->y() = 2048;
        self->scale()->z() = 2048;
        self->heading() = 3 * quarter_turn;
        self->kind_byte_00() = set_up_kind;
        self->size_value_80() = 60;
        self->size_value_82() = 120;
        self->size_value_84() = 80;
        self->angle_54() = 0;
        self->angle_58() = 0;
        self->size_value_86() = 144;
        self->contact_code_2B() = 0;
        ++self->main_state();
        CALL(resident_80051B04(self->linked_record_C0(11), value_15, 15), 0x80123FC8, 4);
        CALL(resident_80051B04(self->linked_record_C0(12), value_15, 16), 0x80123FD8, 2);
        return done();
    }
}

// Entered from contact_seen, whose value is 1, so the added differences give 1 + (3 - 1) = 3 for
// the one-time reaction and 1 + (2 - 1) = 2 for the repeatable one.
Answer choose_table() {
    constexpr Int next_sub_state{v0};

    SECTION(0x80124054) {
        BLOCK(0x80124054, 6);
        s0 = progress_800BF870.address;
        IF (progress_800BFA4E == progress_value_2, AND(0x8012406C, 4, progress_800BFA48 == 0)) {
            BLOCK(0x8012407C, 5);
            CALL(install(one_time_table), 0x80124090, 5);
            // Once 3 is stored the comparison with 2 fails, so later choices fall to the
            // repeatable table for as long as the byte keeps this value.
            progress_800BFA4E = progress_value_3;
            next_sub_state = self->sub_state() + (one_time_reaction - contact_seen);
        } else {
            BLOCK(0x801240A4, 1);
            JOIN(0x801240A8, 4);
            CALL(install(repeatable_table), 0x801240B8, 3);
            next_sub_state = self->sub_state() + (repeatable_reaction - contact_seen);
        }
        JOIN(0x801240C4, 4);
        self->sub_state() = next_sub_state;
        // Replaces a 255 left by an earlier repeatable reaction, which could otherwise be taken
        // for the end of the new one.
        self->reaction_status() = table_installed;
        return done();
    }
}

/// Answers whether a reaction has just finished.
Answer react() {
    constexpr Int sub_state{s1};

    SECTION(0x80124000) {
        // Read once per pass: a sub-state written below takes effect in the next pass, so the
        // contact, the choice of table and the first run of that table fall in three successive
        // passes.
        sub_state = self->sub_state();
        RUN(0x80124000, 0x80124028, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(idle) {
            BLOCK(0x80124030, 4);
            if (self->contact_code_2B() != reaction_contact) return done(false);
            BLOCK(0x80124040, 3);
            self->sub_state() = contact_seen;
            CALL(resident_80042354(1, 3), 0x8012404C, 2);
        }
        WHEN(contact_seen) RUN(0x80124054, 0x801240C4, choose_table());
        WHEN(repeatable_reaction) {
            BLOCK(0x801240D4, 2);
            CALL(resident_80041098(self), 0x801240DC, 4);
            if (self->reaction_status() != reaction_finished) return done(false);
            BLOCK(0x801240EC, 2);
            self->sub_state() = idle;
            return done(true);
        }
        WHEN(one_time_reaction) {
            BLOCK(0x801240F4, 2);
            CALL(resident_80041098(self), 0x801240FC, 4);
            if (self->reaction_status() != reaction_finished) return done(false);
            BLOCK(0x8012410C, 1);
            self->main_state() = Life::finished;
            return done(true);
        }
        return done(false);
    }
}

Answer contact_reaction_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s0};

    ROUTINE(0x80123EC8, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80123EF0, 0x80123F1C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80123F24, 0x80123FD8, set_up());
        WHEN(Life::active) {
            BLOCK(0x80123FE0, 2);
            CALL(resident_8007778C(self), 0x80123FE8, 2);
            CALL(resident_8004190C(self), 0x80123FF0, 4);
            RUN(0x80124000, 0x8012410C, react());
            if (passed()) {
                JOIN(0x80124110, 2);
                CALL(resident_80042310(), 0x80124118);
            }
            BLOCK(0x80124118, 2);
            CALL(resident_800518FC(self), 0x80124120, 2);
            // Cleared after react() has had its chance to read it. Only idle looks at the code, so
            // a 3 that arrives during a reaction is dropped here and does not start another one
            // afterwards.
            self->contact_code_2B() = 0;
        }
        WHEN(Life::finished) {
            BLOCK(0x80124128, 2);
            CALL(resident_8007A624(self), 0x80124130);
        }
        BLOCK(0x80124130, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80123EC8, contact_reaction_actor());
