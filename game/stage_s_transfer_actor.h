// Stage S's transfer actors, which hand the main actor from one to another or lead it out of the stage: the record
// that all routines of the kind share, its tables in the overlay's data and the routines that call each other.
#pragma once

#include "game/game.h"

namespace stage_s {

/// A transfer actor. Its contact cylinder (reach, width, top, height) comes from its offsets entry, and `top` is the
/// height term by which an arrival lifts the main actor onto it. `selector` is the sub-state of the state routines.
struct TransferActor : Actor {
    FIELD(u8, link_id, 0x03)          // indexes the kind's tables; a departure names its receiver by it
    FIELD(u8, sequence_step, 0x05)    // the step of the sequence that a state routine plays
    FIELD(u8, notice_phase, 0x07)     // NoticePhase
    FIELD(u16, arrival_mark, 0x50)    // 1024 once an arrival has begun; the end of a departure clears it
    FIELD(s16, saved_heading, 0x5A)   // the heading at set-up, which a departure restores
    FIELD(s16, side_selector, 0x66)   // Side
    FIELD(s16, target_link_id, 0x6A)  // the receiver that a departure publishes
    FIELD(u8, cue_flag, 0xBF)         // nonzero: a departure starts with a sound
};

/// Values of notice_phase: a state routine asks, the driver shows the notice and ends it.
struct NoticePhase {
    enum : u8 { none, asked, running };
};

/// Values of side_selector that the state routines tell apart; any other has no side.
struct Side {
    enum : s16 { first, second };
};

/// Values of transition_state while a departure hands the main actor on: it sets `departing`, waits until another
/// party clears it, and sets `published` with the transfer.
struct TransferHandshake {
    enum : u8 { clear, published, departing };
};

/// The state bytes that the main actor takes when a transfer actor receives it.
inline constexpr u8 received_main_state = 4, received_state = 36, received_sub_state = 0;
/// The sound with which a departure starts when the actor's cue flag is set: resident_80074590(sound, 0, volume).
inline constexpr s32 departure_cue_sound = 23, departure_cue_volume = 15;

/// One entry per link id of the offsets table in the overlay's data.
struct TransferOffsets : Record {
    static constexpr u32 size = 12;
    FIELD(s16, rise, 0x02)  // added to the receiving actor's height where the main actor arrives
};
inline constexpr Array<TransferOffsets> transfer_offset_table{0x8010D2D4};

/// The two arrival sequences: one step a call, 1 in v0 on the call that ends it. The first ends once the main actor
/// has left the receiver's zone, the second once the handshake is clear.
inline constexpr Routine arrive_until_zone_left{0x8010A36C}, arrive_until_handshake_clear{0x8010A4F4};
/// The state routines that hand the main actor on: one that a side selector steers, and a short one.
inline constexpr Routine sided_transfer{0x8010A7E8}, short_transfer{0x8010AC00};

}  // namespace stage_s
