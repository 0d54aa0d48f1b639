// Stage S's transfer actors: actors that hand the main actor on from one to another, or lead it out of the stage. The
// record that the kind's routines share, the kind's four tables in the overlay's data and the routines that call each
// other.
//
// A hand-over goes through the transfer globals: a departing actor sets transfer_handshake to 2, waits until another
// party has cleared it, and then publishes the transfer (transfer_handshake 1, transfer_pending 1, transfer_target_id =
// the link id of the receiving actor). Every other transfer actor's watch reads them each frame, and the one whose link
// id matches takes the arrival and clears transfer_pending.
#pragma once

#include "game/game.h"

namespace stage_s::transfer_actor {

/// The notice record that resident_8007E038 gives a transfer actor. The driver holds its byte +4 against 2 when the
/// notice's time is up.
struct NoticeRecord : Record {
    FIELD(u8, byte_04, 0x04)
};

/// `kind_byte` is 1 once its link id gives it a zone, 2 after the set-up variant that calls the resident program, and
/// 1 again from step 2 of the exit sequence.
/// `main_state`: 0 set-up, 1 active, 2 idle, 3 last call. `byte_08` is cleared by one set-up variant. `flag_byte_28`
/// and `flag_byte_29` are its flag bytes; the second is set by code outside the kind and cleared at the end of every
/// active frame. `zone` comes from the set-up table. `timer` is the step timer of the sequences, and `half_extent_a`,
/// `extent_a`, `height_term` and `extent_b` hold half extent A, extent A, the height term (extent B halved) and extent
/// B, from its offset entry; the height term is the one with which an arrival places the main actor.
struct TransferActor : Actor {
    FIELD(u8, kind_byte, 0x00)
    FIELD(u8, link_id, 0x03)        // 0 to 19 index the kind's tables; the watches compare it with transfer_target_id
    FIELD(u8, sequence_step, 0x05)  // the step of the sequences inside the state routines
    FIELD(u8, notice_phase, 0x07)   // NoticePhase
    FIELD(u16, notice_timer, 0x0E)  // counted down as an s16
    FIELD(Ptr<NoticeRecord>, notice_record, 0x14)  // what resident_8007E038 gave, or 0
    FIELD(u8, byte_46, 0x46)                       // set to 1 by the set-up
    /// 0 after the set-up; 1024 from one set-up variant and once an arrival has begun; the departures of 0x8010A7E8,
    /// 0x8010ADC4 and 0x8010B08C clear it at their end; that of the short transfer leaves it.
    FIELD(u16, half_50, 0x50)
    FIELD(s16, saved_heading, 0x5A)     // its heading at the set-up; a departure restores the heading from it
    FIELD(u8, routine_sub_state, 0x5E)  // the sub-state of the state routines, 0 after the set-up
    FIELD(u8, byte_5F, 0x5F)            // byte 6 of its offset entry
    // From its offset entry: halves 0 and 4 less its x and z halves, half 2 as it stands.
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)
    FIELD(u16, half_64, 0x64)
    FIELD(u16, side_selector, 0x66)   // 0 to 4, from the set-up variant: Side
    FIELD(u16, half_68, 0x68)         // 0 or 1, from the set-up variant
    FIELD(s16, target_link_id, 0x6A)  // the actor that a departure hands the main actor to
    FIELD(u8, cue_flag, 0xBF)         // nonzero: the departure's first step calls resident_80074590(23, 0, 15)
};

/// Values of TransferActor::notice_phase.
struct NoticePhase {
    enum : u8 {
        none,
        asked,    // a state routine wants a notice: the driver asks for one on each active frame until it has it
        running,  // the driver counts its time down, then closes it
    };
};

/// Values of side_selector that the state routines tell apart; with any other, the watch makes no resident_80040B48
/// call and always chooses the in-place sequence.
struct Side {
    enum : u16 { selector_0, selector_1 };
};

/// Values of transfer_handshake while a departure hands the main actor on: it sets `departing`, waits until another
/// party clears it, and sets `published` with the transfer.
struct TransferHandshake {
    enum : u8 { clear, published, departing };
};

/// The main actor's arrival state: its state bytes +4, +5 and +6.
inline constexpr u8 arrival_main_state = 4, arrival_state = 36, arrival_sub_state = 0;
/// resident_80074590's a0 and a2 (a1 = 0) in the cue that a departure's first step and step 3 of the exit sequence
/// give while the actor's cue flag is set.
inline constexpr s32 transfer_cue_a0 = 23, transfer_cue_a2 = 15;

/// An entry of transfer_setup_table.
struct TransferSetUp : Record {
    static constexpr u32 size = 2;
    FIELD(u8, set_up_argument, 0x00)  // what the set-up hands to resident_80051B70
    FIELD(u8, zone, 0x01)             // 0: none, and the offset entry is not taken either
};

/// An entry of transfer_offset_table.
struct TransferOffset : Record {
    static constexpr u32 size = 12;
    FIELD(u16, half_00, 0x00)
    FIELD(u16, half_02, 0x02)  // also what an arrival adds to the receiving actor's height term
    FIELD(u16, half_04, 0x04)
    FIELD(u8, byte_6, 0x06)
    FIELD(u16, extent_a, 0x08)  // halved as an s16 for the half extent
    FIELD(u16, extent_b, 0x0A)  // halved as an s16 for the height term
};

/// The link ids that the tables cover; an actor with a higher one gets no set-up variant and no handler.
inline constexpr u32 transfer_link_count = 20;

inline constexpr Address transfer_setup_table{0x8010D2AC};
inline constexpr Array<TransferOffset> transfer_offset_table{0x8010D2D4};
/// By link id: the code address of its set-up variant, and of its per-frame handler.
inline constexpr Table<u32> transfer_setup_case_table{0x801090E0}, transfer_frame_case_table{0x80109130};

/// The two arrival sequences: one step a call, 1 in v0 on the call that ends it. 0x8010A36C ends once the main
/// actor's zone byte differs from the receiver's, 0x8010A4F4 once transfer_handshake is 0.
inline constexpr Routine arrive_until_zone_left{0x8010A36C}, arrive_until_handshake_clear{0x8010A4F4};
/// The state routines that hand the main actor on: one that a side selector steers, and a short one.
inline constexpr Routine sided_transfer{0x8010A7E8}, short_transfer{0x8010AC00};

}  // namespace stage_s::transfer_actor
