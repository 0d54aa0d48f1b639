// The lookup object of behaviour set E: on a trigger it looks up the record whose id progress_800BF80B holds, publishes
// it in lookup_record_ptr and, for one id, keeps it as the companion at which it makes effects. The
// sequence routines that tables outside these modules reach, and that work on it and on that record, live beside it.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::lookup_object {

/// The event record that resident_8007DEF8 answers; step 4 of the rise and fall waits for its state 2.
struct EventRecord : Record {
    FIELD(u8, state, 0x04)
};

struct LookupObject : Actor {
    FIELD(u8, sub_state_05, 0x05)  // while running
    FIELD(Ptr<EventRecord>, event_record, 0x10)
    FIELD(s16, counter_40, 0x40)  // the counter of the two-step sequence routine; the rise and fall's is call_counter
    FIELD(u16, speed_increment, 0x50)
    FIELD(u8, status_byte, 0x79)    // read only: the short sequences wait on it
    FIELD(u16, parameter_80, 0x80)  // the four u16 parameters that the set-up gives it
    FIELD(u16, parameter_82, 0x82)
    FIELD(u16, parameter_84, 0x84)
    FIELD(u16, parameter_86, 0x86)
    FIELD(u8, jitter_bounds, 0xBF)  // its high four bits bound the jitter of its effects' +0x2E, the whole byte +0x30
};

/// The record that a lookup finds, and that lookup_record_ptr publishes.
struct LookupRecord : Actor {
    FIELD(u8, sub_state_05, 0x05)
    FIELD(s16, angle, 0x54)
    FIELD(u16, half_60, 0x60)  // written by step 0 of func_801206D8
    FIELD(s16, id, 0x68)
};

/// The angle term of a sine or cosine: one and a half times its 64th, rounded down.
inline s32 angle_term(s32 value) {
    const s32 sixty_fourth = value >> 6;
    return sixty_fourth + (s16(sixty_fourth) >> 1);
}

inline constexpr u8 lookup_trigger = 2;  // the other trigger is set_e_triggered
inline constexpr Address first_state_table{0x80137124};
/// The value of +0x71 on which the follow-up workers act.
inline constexpr u8 value_255 = 255;

}  // namespace stage_e::lookup_object
