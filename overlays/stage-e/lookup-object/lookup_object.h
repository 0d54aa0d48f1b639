// The lookup object of behaviour set E: on a trigger it looks up the record whose id progress_800BF80B holds, hands it
// round through handled_object_ptr and, for one id, keeps it as the companion at which it makes effects. The
// sequence routines that the game's tables run on it and on that record live beside it.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::lookup_object {

/// The record of an event that the resident program keeps; the rise and fall waits for its state.
struct EventRecord : Record {
    FIELD(u8, state, 0x04)
};

struct LookupObject : Actor {
    FIELD(Ptr<EventRecord>, event_record, 0x10)
    FIELD(u16, rise_acceleration, 0x50)
    FIELD(u8, form, 0x5E)    // 0 to 3: bit 0 from the saved game, bit 1 once a lookup has been answered
    FIELD(u8, jitter, 0xBF)  // the high nibble bounds the scatter of its effects across, the whole byte along
};

/// The record that a lookup finds, and that handled_object_ptr passes round.
struct LookupRecord : Actor {
    FIELD(u8, form, 0x5E)
    FIELD(u16, rest_offset, 0x60)  // what the motion sequence sets it back to
    FIELD(s16, id, 0x68)
};

/// The angle term of a sine or cosine: one and a half times its 64th, rounded down.
inline s32 angle_term(s32 value) {
    const s32 sixty_fourth = value >> 6;
    return sixty_fourth + (s16(sixty_fourth) >> 1);
}

inline constexpr u8 lookup_trigger = 2;                    // the other trigger is set_e_triggered
inline constexpr Address first_lookup_script{0x80137124};  // also the object's first state table

}  // namespace stage_e::lookup_object
