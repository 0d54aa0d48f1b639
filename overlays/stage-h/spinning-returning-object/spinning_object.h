// The spinning returning object: launched from the current actor, it flies out along a pitch while its spin half
// advances, slows to a stop, turns back, steers and then homes in on the current actor, until it arrives or a
// contact ends it.
#pragma once

#include "game/game.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"
#include "game/stage_objects.h"

namespace stage_h::spinning_object {

struct SpinningObject : Actor {
    FIELD(u8, lifecycle, 0x04)       // the driver's lifecycle byte
    FIELD(u8, state_byte, 0x06)      // StateByte, of the state routine
    FIELD(u8, stop_sub_state, 0x07)  // StopSubState, while state_byte is stopping
    FIELD(u8, contact_state, 0x2B)   // ContactState
    FIELD(s16, counter_40, 0x40)     // the counter
    FIELD(u16, contact_countdown, 0x42)
    FIELD(u8, flag_bits, 0x46)  // FlightFlag; bits 1-2 pick the launch and the return pitch
    FIELD(s16, factor_x, 0x48)  // the horizontal direction factors for x and z
    FIELD(s16, factor_z, 0x4C)
    FIELD(u16, spin_half, 0x58)
    FIELD(u16, half_66, 0x66)  // 1 from the set-up, cleared by the release body
    FIELD(s16, heading_copy, 0x68)
    FIELD(u16, pitch, 0x6A)
    FIELD(u16, steering_step, 0x70)
    FIELD(s16, homing_flag, 0x72)  // nonzero: it flies along homing_heading, not along factor_x and factor_z
    FIELD(s16, homing_heading, 0x74)
    FIELD(u16, deceleration, 0x76)
};

/// The fields that the stop steps reach through the record's address plus 0x60, which they find in a1.
struct FieldsFrom60 : Record {
    static constexpr s32 offset = 0x60;
    FIELD(s16, heading_copy, 0x08)
    FIELD(u16, pitch, 0x0A)
    FIELD(u16, deceleration, 0x16)
};

/// Values of SpinningObject::state_byte, in the order in which the table's first five entries lead.
enum StateByte : u8 { launching, held, released, stopping, turning };
inline constexpr u8 state_table_entries = 8;
/// From this state on the flight step runs every frame after the state body.
inline constexpr u8 first_moving_state = stopping;

/// Values of SpinningObject::stop_sub_state.
enum StopSubState : u8 { stop_deciding_0, stop_deciding_1, stop_handed_on, stop_slowing };

/// Values of SpinningObject::contact_state.
struct ContactState {
    enum : u8 { clear, counting_down, cut_short };
};

/// The activity byte after the set-up, and again at arrival or contact (1 while held). The end checks hand a record
/// whose activity byte is 2 over to the driver's end state.
inline constexpr u8 end_check_activity = 2;
/// The activity byte while held, which the hold body stores.
inline constexpr u8 held_activity = 1;

/// The variant for which the end checks do nothing.
inline constexpr u8 no_end_check_variant = 3;

inline constexpr Table<u32> spinning_object_state_table{0x80109004};

// The kind's own routines, which reach each other through the host.
inline constexpr Routine state_routine{0x8010CE24}, step_stop{0x8010CB8C}, check_contact{0x8010CD20};

/// Nonzero when the object touches something.
inline Call touches_something(Ptr<Actor> object) { return resident_80069858(object, 0, 0); }

/// The end check's stores: the contact-state byte and the lifecycle byte 2, so that the driver's end state takes the
/// record over.
inline void hand_to_driver(Ptr<SpinningObject> object) {
    object->contact_state() = ContactState::cut_short;
    object->lifecycle() = Life::end;
}

}  // namespace stage_h::spinning_object
