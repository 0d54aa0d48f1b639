// What sets a stage up: the record that owns its spawned actors, and their lists.
#pragma once

#include "game/game.h"

namespace stage_set_up {

/// The stage controller (stage A's stage controller actor; stage B's `stage_setup_record`): the record that the stage
/// set-up routine receives in a0 and hands to the spawner as owner. Its tracked records lie where an actor keeps its
/// parent and its behaviour.
struct StageController : Record {
    static constexpr int most_children = 15;
    static constexpr int most_remembered = most_children;  // stage Q: at most 15 remembered records
    static constexpr int most_recorded = most_children;    // stage F: at most 15 recorded actors
    static constexpr int most_listed = most_children;      // stage H: `spawned_list` holds at most 15 records; stage Z:
                                                           // at most 15 listed records
    static constexpr int most_tracked = most_children;     // stage A: at most 15 tracked records
    static constexpr int most_kept = most_children;        // stage G: at most 15 spawned records kept
    FIELD(u8, list_number, 0x03)                           // stages B, G, L, R, S and Z: the spawn list number
    // stage E: the spawn table index that the respawn uses; stage H: the index of the spawn table walked while running
    FIELD(u8, spawn_table_index, 0x03)
    // stage F: the spawn list index for the next requested spawn; stages D and O: the index of the spawn list that the
    // running state spawns
    FIELD(u8, spawn_list_index, 0x03)
    FIELD(u8, spawn_set_number, 0x03)  // stage J: the spawn set number used when a respawn is due
    FIELD(u8, object_set, 0x03)        // stage K: the object set to create when the resident update asks
    FIELD(u8, list_selector, 0x03)     // stage A: the list selector of the tracked group
    FIELD(u8, main_state, 0x04)
    FIELD(u8, director_state, 0x04)  // stage E's stage director and stage F's area director: the state byte
    FIELD(u8, lifecycle, 0x04)       // stage H's set-up actor
    // stage D: the actor record's state byte, as its owner has the actor record's bytes +0x03 to +0x05. The set-ups
    // of stages A, B, D, E and Z write 3 there after their second spawn, and none of them reads it; stages A, B, E and
    // Z know it by its offset alone (byte_05)
    FIELD(u8, state, 0x05)
    FIELD(u8, transition_step, 0x05)  // stage F's area director: its step of the transition sequence
    FIELD(u8, byte_05, 0x05)          // where its role is not known
    FIELD(u8, sequence_step, 0x05)    // stage G's stage event object: its step of the event sequence
    FIELD(u8, byte_07, 0x07)   // stages B and F: set to 2 with the second spawn (stage F's special case), not read
    FIELD(s16, half_08, 0x08)  // where its role is not known; the shared spawn helper below keeps it
    FIELD(s16, spawned_count, 0x08)        // stage G: the spawned count; stage H: `spawned_count`
    FIELD(s16, remembered_count, 0x08)     // stage Q: the number of remembered records
    FIELD(s16, child_count, 0x08)          // stages B and E: the child count
    FIELD(s16, recorded_count, 0x08)       // stage F: the count of recorded actors; stage D: of recorded children
    FIELD(s16, listed_count, 0x08)         // stage Z: the number of listed records
    FIELD(s16, tracked_count, 0x08)        // stage A: the tracked count
    TABLE(Ptr<Actor>, words_0C, 0x0C)      // where its role is not known; the shared spawn helper below keeps it
    TABLE(Ptr<Actor>, child, 0x0C)         // stages B and E: the children
    TABLE(Ptr<Actor>, tracked, 0x0C)       // stage A: the tracked records
    TABLE(Ptr<Actor>, spawned_list, 0x0C)  // stage H: `spawned_list`
};

// The same record as other stages name it.
using StageSetupRecord = StageController;     // stage B: `stage_setup_record`
using AreaDirector = StageController;         // stage F: `area_director`
using StageEventObject = StageController;     // stage G: the stage event object
using StageSetUpActor = StageController;      // stage H: the stage set-up actor
using SpawnController = StageController;      // stage J: `spawn_controller`
using ObjectSetController = StageController;  // stage K: the object-set controller
using StageDirector = StageController;        // stage E: `stage_director`
using SpawnerRecord = StageController;        // stage E's spawn table walker: the spawner record it takes in a0
using SpawnListOwner = StageController;       // stages D, R and Z: the owner record of the spawn lists

// ---- the mode levels of the sequences ----

/// The mode levels (mode_record +0x4E) that stage F's transition sequence and stage G's event sequence write, 2 and
/// then 4 (stage F: 5 in place of 4 while the word at 0x800BF850 is nonzero), each with the store of 2 or 4 to the
/// progress byte 0x800BF818 (stage G: the event phase byte).
enum ModeLevel : u16 { mode_level_2 = 2, mode_level_4 = 4 };

// ---- spawn lists ----

/// List 0, which the set-up spawns. The records that it creates are not kept in the owner's table at +0x0C.
inline constexpr int list_0 = 0;
inline constexpr int base_list = list_0;  // stage B: the base list, which registers no children
inline constexpr int end_of_list = 0xFF;

/// SpawnEntry::gate: skip the entry while the area bit is set, or while progress_800BF873 is nonzero.
enum Gate { unless_area_bit = 1, unless_progress_800BF873 };

struct SpawnEntry : Record {
    static constexpr u32 size = 16;
    FIELD(u8, alloc_a1, 0)   // a1 of resident_actor_alloc; end_of_list ends it
    FIELD(u8, alloc_a2, 1)   // a2 of resident_actor_alloc
    FIELD(u8, alloc_a3, 2)   // a3 of resident_actor_alloc
    FIELD(u8, variant, 3)    // stages B, D and G: the variant, copied to the new actor's +3
    FIELD(u8, byte_03, 3)    // where its role is not known: copied to the new actor's +3 and read by some tests
    FIELD(u8, parameter, 3)  // stages A and E: the parameter, copied to the new actor's +3 and read by some conditions
    FIELD(u8, instance, 3)   // stage I: the instance index, copied to the new actor's +3
    FIELD(u8, sub_kind, 3)   // stage F: the sub-kind, copied to the new actor's +3; a bit number for one condition
    FIELD(u8, type_byte, 3)  // stage Q: the type byte, copied to the new actor's +3; spawn mode 2 numbers a bit by it
    NESTED(ShortVector, position, 4)
    FIELD(u8, kind, 10)       // stage A: selects a gate case of kind_case_table, or none
    FIELD(u8, test_kind, 10)  // stage B: the spawn test kind, which selects a test of spawn_test_table
    // stages D and E: selects a condition of spawn_condition_table, or none; stage I: the condition kind (0 always
    // spawns, 1 also copies the position to progress_flags)
    FIELD(u8, condition_kind, 10)
    FIELD(u8, condition_code, 10)      // stages F and Z: selects a condition block or test, or none
    FIELD(u8, condition_selector, 10)  // stage G: which condition on progress_flags the entry waits for
    FIELD(u8, copy_position, 10)       // stage H: 1 also copies the position to progress_flags
    FIELD(u8, spawn_mode, 10)          // stage Q: spawn, copy the position first, or spawn while a bit is clear
    FIELD(u8, gate, 11)
    FIELD(Routine, behaviour, 12)
};

using SpawnRecord = SpawnEntry;  // stage B: `spawn_record`

/// How a spawner counts a newly listed record: most read the count again for the store of the count plus one.
enum CountRead { count_read_twice, count_read_once };

/// Creates the entry's record where the entry puts it, and keeps it in the owner's table at +0x0C unless the list is
/// list 0: RUN(first, first + 0x70, ...). `actor` is the register that holds the new actor. Many stages hold it, and
/// it keeps the neutral names: the entry's +3 that it copies is the variant (stages B, D and G), the parameter (A and
/// E), the sub-kind (F), the instance index (I) or the type byte (Q); the owner's +0x08 and +0x0C are the spawned
/// count and records (G; stage H's `spawned_count` and `spawned_list`), the child count and children (B and E), the
/// count of recorded actors (F), the tracked count and records (A), the number of listed records (Z) or of remembered
/// ones (Q).
inline Answer create_from_entry(Ref<StageController> owner, Int list_number, Cursor<SpawnEntry> entry,
                                Ref<Actor> actor = Ref<Actor>{a0}, CountRead count_read = count_read_twice) {
    SECTION(0) {
        BLOCK(0x00, 5);
        CALL(resident_actor_alloc(owner, entry->alloc_a1(), entry->alloc_a2(), entry->alloc_a3()), 0x14, 3);
        if (!(actor = v0)) return done();
        BLOCK(0x20, 20);
        actor->fine_x() = entry->position()->x() << 16;
        actor->fine_y() = entry->position()->y() << 16;
        actor->fine_z() = entry->position()->z() << 16;
        actor_presets::clear_halves_54_to_58(actor);
        actor->byte_03() = entry->byte_03();
        actor->behaviour() = entry->behaviour();
        if (list_number != list_0) {
            BLOCK(0x70, 9);
            if (count_read == count_read_once) {
                const s16 count = owner->half_08();
                owner->words_0C(count) = actor;
                owner->half_08() = count + 1;
            } else {
                owner->words_0C(owner->half_08()) = actor;
                ++owner->half_08();
            }
        }
        return done();
    }
}

}  // namespace stage_set_up
