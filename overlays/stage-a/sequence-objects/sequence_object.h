// What the objects and actors share that play sequence tables through the resident program and react to the values
// that other code stores in their trigger byte.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_a_sequence_objects {

/// Values of the kind/active byte +0x00: 9 at set-up, and 2 where a set-up or a phase step stores it.
enum KindActive { kind_active_2 = 2, kind_active_9 = 9 };

/// Values of Actor::trigger_byte.
enum TriggerValue { trigger_2 = 2, trigger_3 = 3 };

/// The codes that a routine answers its caller, which reaches it through a table in overlay data or from the resident
/// program; a script routine answers 1 once its last step is done.
enum ScriptAnswer { answer_0, answer_1, answer_2, answer_3 };

// Two kinds make the same resident set-up call, and store 2048 into their halfwords +0xB8, +0xBA and +0xBC.
inline constexpr int shared_value_15 = 15, shared_set_up_word = 15, shared_resource_word = 35;
inline constexpr Address shared_set_up_table = 0x80145AAC;

inline Call shared_set_up(Ptr<Actor> actor) {
    return resident_800519E0(actor, shared_value_15, resource_ptr_table[shared_set_up_word], shared_set_up_table);
}

inline void set_halfwords_b8_to_bc(Ptr<Actor> actor) {
    actor->half_B8() = 2048;
    actor->half_BA() = 2048;
    actor->half_BC() = 2048;
}

inline void place(Ptr<Actor> actor, s32 x, s32 y, s32 z) {
    actor->x() = x;
    actor->y() = y;
    actor->z() = z;
}

inline void clear_trigger_byte_and_flag_29(Ptr<Actor> actor) {
    actor->trigger_byte() = 0;
    actor->flag_29() = 0;
}

inline void clear_halfwords_54_and_58(Ptr<Actor> actor) {
    actor->half_54() = 0;
    actor->half_58() = 0;
}

inline bool table_run_over(Ptr<Actor> actor) { return actor->table_run_status() == SequenceStatus::finished; }
/// Whether +0x71, the sequence status that resident_80040D68 sets as it starts a sequence table, reads 255: the
/// sequence has ended (for the two-variant object, its animation has ended).
inline bool sequence_ended(Ptr<Actor> actor) { return actor->sequence_flags() == SequenceFlags::ended; }

/// pass_short_tree_of_three for a value that cannot be negative, without the block for that case.
inline Answer pass_unsigned_tree(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x18, 2, value > 1);
        PASS(0x20, 2, value > 2);
        return done();
    }
}

}  // namespace stage_a_sequence_objects
