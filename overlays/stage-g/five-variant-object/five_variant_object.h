// An object of five variants: two wait for progress byte 0x800BF8BE, then call resident_80076D68 or spawn, three run a
// worker set that makes a handled object for the key byte, moves it to a point and replaces it with another while
// main_actor_sequence runs.
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/mode.h"
#include "game/part.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/scroll_counters.h"
#include "game/stage_objects.h"
#include "runtime/blocks.h"

namespace stage_g::five_variant_object {

struct Variant {
    enum : u8 { variant_0, variant_1, set_1, set_2, set_3, count };
};

/// The states of a worker set, on Actor::state.
struct WorkerState {
    enum : u8 { waiting, entry_wait, moving, replacing };
};

/// The record whose level the ramp step moves.
struct RampRecord : Record {
    FIELD(s16, level, 0x08)
};

struct FiveVariantObject : Actor {
    FIELD(Ptr<Actor>, made_record, 0x10)  // the record that resident_8003116C made in state 3
    FIELD(u8, limit_flag, 0x47)           // 1 when the level reached 0x400, 0 when it reached 0
    FIELD(s16, x_factor, 0x48)            // of the direction of the handled object's move: its cosine shifted right 4
    FIELD(s16, z_factor, 0x4C)            // the same: its negated sine shifted right 4
    FIELD(u16, frame_counter, 0x40)       // variant 1: 0 to 7
    FIELD(s16, move_mode, 0x40)           // nonzero: the next move goes to the record's own x and z
    FIELD(u16, countdown_42, 0x42)   // frames to the next spawn, or answers of 1 from resident_80076D68 still to count
    FIELD(s16, distance_left, 0x42)  // of the handled object's move
    FIELD(u8, entry_index, 0x5E)     // of the table entry that the entry wait starts
    FIELD(s16, object_id, 0x60)      // what the handled object is to be replaced by
    FIELD(u16, half_62, 0x62)        // 0 after the key start; 1 when a table id of index below 12 was chosen
    FIELD(s16, variant_constant_80, 0x80)  // the four constants that the set-up stores by variant
    FIELD(s16, variant_constant_82, 0x82)
    FIELD(s16, variant_constant_84, 0x84)
    FIELD(s16, variant_constant_86, 0x86)
    FIELD(Ptr<RampRecord>, ramp, 0xC4)
};

/// A record that the worker sets have resident_8003116C make at a point; worker set 2 gives its byte +0x2B the top
/// bit of progress_800BF901.
struct SpawnedRecord : Actor {};

// Bytes of progress_flags that these objects read and write. Variants 0 and 1 start once progress_800BF8BE reads 0xFF;
// the id choice for the key 0x80 clears bit 0 or bit 1 of progress_800BFA0F.
inline constexpr u8 key_branch_bit = 0x80;  // of progress_phase_byte: set, set 1's states 2 and 3 take the key branch

// Overlay data.
inline constexpr Address class_state_table =
    0x80139F38;  // also the state table that the set-up hands to resident_80077C40
inline constexpr Address table_80129E18 = 0x80129E18;  // a2 of resident_object_set_state_table
inline constexpr Table<u32> entry_table{0x80129FB8};   // by FiveVariantObject::entry_index

// The routines that the worker sets share.
inline constexpr Routine entry_wait{0x80119F78}, move_handled_object{0x80119694}, ramp_step{0x80119D58},
    make_handled_object_routine{0x80119DEC}, replace_handled_object{0x80119E68}, map_key_to_id{0x8011A280};
/// Modes of replace_handled_object.
struct Maker {
    enum : u8 { spawner, made_by_8006FC34, made_by_8006FB0C };
};

// Stage G routines of other families.
inline constexpr Routine spawn_two_variant_object{0x8011C94C};

}  // namespace stage_g::five_variant_object
