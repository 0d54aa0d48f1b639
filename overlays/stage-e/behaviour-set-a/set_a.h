// Behaviour set A: ten object types that share one behaviour routine, which runs each type's init once and its run
// routine on every later call. What the set's routines share: the record, the types, the tables and the cells.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/services.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"

namespace stage_e::set_a {

/// The type byte (+3) picks the init and the run routine.
enum Type : u8 { type_0, type_1, type_2, type_3, type_4, strip, ranged, launcher, type_8, vertical_launch, types };

/// The record of every type; each type gives a few fields a meaning of its own.
struct SetObject : Actor {
    FIELD(u8, type, 0x03)             // picks the init and the run routine
    FIELD(u8, sub_state_05, 0x05)     // type 7: its sub-state
    FIELD(u8, finished, 0x46)         // type 4: approach sequence B has finished
    FIELD(u8, byte_47, 0x47)          // type 9: cleared at init
    FIELD(s16, stretch_speed, 0x4A)   // type 7: the stretch speed of part 0's factor
    FIELD(s16, acceleration, 0x50)    // added to vertical_speed after each motion step
    FIELD(s16, stretch_change, 0x50)  // type 7: the change of the stretch speed per call
    FIELD(u16, wobble_phase, 0x52)    // type 7
    FIELD(s16, half_5A, 0x5A)         // type 9: cleared at init
    FIELD(s16, half_5C, 0x5C)         // type 9: cleared at init
    FIELD(s16, parameter, 0x60)       // the saved kind, the offset base or the target z, by type
    FIELD(u8, armed, 0xBF)            // type 7
};

// Overlay data that the game loads with the overlay.
inline constexpr Table<u32> set_a_init_table{0x801097BC}, set_a_run_table{0x801097E4};
inline constexpr Table<s16> range_of_kind{0x80135BB8};

// The workers of the dispatcher: the part set-ups and the run routines of the larger types.
inline constexpr Routine set_up_paired_parts{0x80113EB8}, set_up_type_4_parts{0x80114380},
    set_up_launcher_parts{0x80115278};
inline constexpr Routine run_paired_launcher{0x801141F0}, run_type_4{0x80114D50}, run_strip{0x80115088},
    run_launcher{0x80115428};
/// (record): a sprite at the record's position shifted by its first part's rotation, unless the progress_flags byte
/// 0x800BF873 is nonzero.
inline constexpr Routine sprite_at_offset_point{0x8012E4B4};
inline constexpr s32 set_up_argument = 12;  // resident_80051B70's a1 in every init
inline constexpr s32 resident_80051B04_a1 = 12;

inline constexpr s16 main_actor_z_limit = 16713;  // the main actor's z is kept at or below it
inline constexpr u8 gate_requested = 2;

/// Hands the five parts of the type-4 object to resident_80051B04 again, with the numbers 49 to 51; its calls return
/// 16 bytes apart from `first`:
/// RUN(first, first + 0x40, ...).
inline Answer update_type_4_parts(Ptr<SetObject> self, int last_count) {
    SECTION(0x00) {
        CALL(resident_80051B04(self->part(0), resident_80051B04_a1, 49), 0x00, 4);
        CALL(resident_80051B04(self->part(1), resident_80051B04_a1, 50), 0x10, 4);
        CALL(resident_80051B04(self->part(2), resident_80051B04_a1, 50), 0x20, 4);
        CALL(resident_80051B04(self->part(3), resident_80051B04_a1, 51), 0x30, 4);
        CALL(resident_80051B04(self->part(4), resident_80051B04_a1, 51), 0x40, last_count);
        return done();
    }
}

}  // namespace stage_e::set_a
