// The per-frame contact root, which runs the walks in their order, and its closing step.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

// Runs the contact walks of one pass in a fixed order: the main actor against the first and second
// lists, then the primary chain, then the lists against one another, and last either the position
// limits or the triggers. The main actor's state byte decides how much of the first part runs; the
// rest does not depend on it. The closing choice also stands as a routine of its own, for the
// record its caller hands it.
constexpr Table<u32> state_table{0x80109A88};        // by the main actor's state byte (+0)
constexpr int state_count = 9, held_word_limit = 2;  // the second list's walk runs while the held word is 0 or 1

constexpr Routine walk_main_actor_over_first_list{0x8010F1CC}, walk_main_actor_over_second_list{0x8010F75C},
    walk_primary_chain_over_first_list{0x8010FBEC}, walk_primary_chain_over_second_list{0x8010FF6C},
    walk_third_list_over_first{0x8010E0FC}, walk_first_list_over_second{0x8010E9AC}, walk_first_list_pairs{0x8010EDB0},
    apply_position_limits{0x8010AEA8}, check_triggers{0x8010B024};

Answer run_contact_pass() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main_actor_record{s1};
    constexpr Int state_byte{v1};

    STORES(0x8011060C, 0x80110614, 0x8011061C);
    ROUTINE(0x80110608, 8) {
        frame.open();
        s0 = main_actor_page;
        main_actor_record = main_actor;
        CALL(resident_8002288C(main_actor_record), 0x80110628, 5);
        // Read after resident_8002288C returns, so a state byte changed in that call picks the
        // path.
        state_byte = main_actor->state_byte();
        if (state_byte < state_count) {
            BLOCK(0x8011063C, 7);
            // The table can enter the steps below part way: 0x80110668 runs them all, 0x80110678
            // leaves out resident_80022760, and 0x80110694 leaves out both walks as well. The case
            // at 0x80110658 makes that one call and no walk. A state byte of 9 or more has no
            // entry and starts at 0x80110668.
            JUMP(state_table[state_byte], v0)
            CASE(0x80110658, 2) CALL(resident_80022760(main_actor_record), 0x80110660, 2);
            ALSO(0x80110668);
            ALSO(0x80110678);
            ALSO(0x80110694);
            END_JUMP
        } else {
            BLOCK(0x80110668, 2);
            CALL(resident_80022760(main_actor_record), 0x80110670, 2);
            CALL(walk_main_actor_over_first_list(main_actor_record), 0x80110678, 5);
            if (word(main_actor_record->held()) < held_word_limit) {
                BLOCK(0x8011068C, 2);
                CALL(walk_main_actor_over_second_list(main_actor_record), 0x80110694);
            }
        }
        BLOCK(0x80110694, 2);
        CALL(resident_80022554(), 0x8011069C, 2);
        CALL(walk_primary_chain_over_first_list(), 0x801106A4, 2);
        CALL(walk_primary_chain_over_second_list(), 0x801106AC, 2);
        CALL(walk_third_list_over_first(), 0x801106B4, 2);
        CALL(walk_first_list_over_second(), 0x801106BC, 2);
        CALL(walk_first_list_pairs(), 0x801106C4, 5);
        // The two closing steps exclude each other: nonzero progress applies the limits, zero
        // progress checks the triggers, and then only while the gate byte is 0.
        if (progress_800BF816) {
            BLOCK(0x801106D8, 2);
            CALL(apply_position_limits(main_actor_record), 0x801106E0, 2);
        } else IF (AT(0x801106E8, 4, !object_gate_byte)) {
            BLOCK(0x801106F8, 2);
            CALL(check_triggers(main_actor_record), 0x80110700);
        }
        BLOCK(0x80110700, 5);
        return frame.ret();
    }
}

/// The last step of the pass alone.
Answer close_contact_pass() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> record{a0};  // the record that the caller passes, which the callees take as the main actor

    STORES(0x80110910);
    ROUTINE(0x80110900, 5) {
        v0 = progress_800BF816;
        frame.open();
        // The record stays in a0 unsaved, which holds because each path makes at most one call and
        // nothing after it reads the record.
        if (v0) {
            BLOCK(0x80110914, 2);
            CALL(apply_position_limits(record), 0x8011091C, 2);
        } else IF (AT(0x80110924, 5, !object_gate_byte)) {
            BLOCK(0x80110938, 2);
            CALL(check_triggers(record), 0x80110940);
        }
        BLOCK(0x80110940, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_80110608, contacts::run_contact_pass());
BODY(stage_b, func_80110900, contacts::close_contact_pass());
