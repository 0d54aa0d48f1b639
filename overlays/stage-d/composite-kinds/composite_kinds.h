// The composite actor of five kinds: an actor that owns a row of sub-records and hands each frame's work to the
// routines of its kind.
#pragma once

#include "game/stage-d/actor_subrecord.h"
#include "game/stage-d/routines.h"

namespace stage_d::composite_kinds {

enum Kind : u8 { kind_0, kind_1, kind_2, kind_3, kind_4, kinds };

struct CompositeActor : Actor {
    FIELD(u8, phase, 0x05)           // kind 4: the phase of its sequence, 0 to 21
    FIELD(u8, sub_phase, 0x06)       // kind 4: the sub-phase of phase 0
    FIELD(u8, sequence_value, 0x06)  // the linked-part motion's: picks its block
    FIELD(u8, number_of_sub_records, 0x08)
    FIELD(u8, count_copy, 0x09)  // the second copy of the sub-record count, lowered with it
    FIELD(u16, countdown, 0x40)
    FIELD(s16, calls, 0x40)          // the progress-byte states' call count
    FIELD(s16, fall_reach, 0x40)     // the reach of the falling phases; later a countdown
    FIELD(s16, colour_set, 0x42)     // kind 3: the colour block that it uploads next, 0 to 2
    FIELD(u16, fall_counter, 0x42)   // the frame counter of the falling phases
    FIELD(u16, restarted, 0x42)      // kind 4: 0 before the restart of its phase 2, 1 after
    FIELD(u8, byte_46, 0x46)         // kinds 0 to 2: set to 1 by the set-up
    FIELD(u8, tick_countdown, 0x5F)  // kind 4: the countdown to the next resident_80074590 call of the tick step
    TABLE(u16, set_up_halves, 0x60)  // kind 4: nine halves that its set-up gives
    // kinds 0 to 2: set to 1 by the set-up; kind 2 rewrites it each frame, 0 while ref_position's y is below
    // ref_y_limit, else 1
    FIELD(u8, byte_BF, 0xBF)
};

/// A sub-record as the kind-4 sequence and the turning tick move it.
struct TurningSubRecord : ActorSubrecord {
    FIELD(s16, phase_2_speed, 0x0E)  // the speed of phase 2, 0 to 32
    FIELD(u16, half_10, 0x10)        // cleared by phase 7; nothing here reads it
    FIELD(s16, turn_acceleration, 0x12)
    FIELD(s16, turn_speed, 0x16)
};

/// The kind-4 actor's sub-record i, as the turning moves it.
inline Ptr<TurningSubRecord> turning_sub_record(Ptr<CompositeActor> self, s32 i) {
    return self->sub_record(i).as<TurningSubRecord>();
}

// The kind-4 sequence's effect ids; spawn_with_parent's kind table, of the kinds it passes to resident_8003116C.
constexpr Table<s16> table_8014A240{0x8014A240};
// The kind-4 sequence's tick intervals (calls between two resident_80074590 calls, by bits 6 to 8 of the turn speed);
// tick_step's reload values of its countdown.
constexpr Table<u8> table_8014A258{0x8014A258};
constexpr s16 value_minus_100 = -100;  // resident_8003116C's a2

// Routines of the family that call one another by address.
inline constexpr Routine run_kind_4_sequence{0x8012AE84};
inline constexpr Routine run_linked_part_motion{0x8012BF34};
inline constexpr Routine run_progress_byte_states{0x8012C6DC};
inline constexpr Routine twelve_state_sequence{0x8012A99C};  // another stretch of the overlay holds it

}  // namespace stage_d::composite_kinds
