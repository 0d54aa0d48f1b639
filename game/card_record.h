// The memory card state that stage A's card load mode and the card file overlay share: one resident record and the
// two ports' tables of save files and free slots.
#pragma once

#include "game/game.h"

namespace card_files {

struct EventGroup : Record {
    TABLE(u32, handle, 0)  // four handles, polled in order; the first that answers gives code 1, 2, 3 or 4
};

struct CardRecord : Record {
    FIELD(u8, mode, 0x00)
    FIELD(u8, sub_state, 0x01)  // of the request or, while there is none, of the mode
    FIELD(u8, byte_01, 0x01)    // the card file overlay's scan, where its role is not known: cleared as a request ends
    FIELD(u8, step, 0x02)
    FIELD(u8, byte_02, 0x02)      // stage A's card load mode: cleared by its set-up
    FIELD(u8, return_mode, 0x03)  // the return mode code, which the countdown handler stores to +0x00 as it expires
    FIELD(s32, file, 0x04)
    FIELD(Address, table_address, 0x08)  // the card file overlay: of 60-byte records, by selected_slot
    FIELD(u32, word_08, 0x08)            // stage A's card load mode: cleared by its set-up
    FIELD(Address, message_text, 0x0C)
    FIELD(Address, gate_byte_address, 0x0C)  // the card file overlay's port prompt
    FIELD(Address, title_text, 0x10)
    FIELD(Address, data, 0x14)
    FIELD(s16, message_id, 0x18)  // what the two texts hold
    FIELD(s16, title_id, 0x1A)
    NESTED(EventGroup, first_events, 0x1C)  // the status poll's check and the file read both end through these
    NESTED(EventGroup, second_events, 0x2C)
    FIELD(u8, byte_3C, 0x3C)  // 2 after the set-up
    FIELD(u8, polled_slot, 0x3D)
    // +0x3E and +0x46 by each user: stage A's card load mode reads the event code of its call and the
    // confirmed slot index there, the card file overlay its request's result and the port.
    FIELD(u8, event, 0x3E)   // stage A
    FIELD(u8, result, 0x3E)  // the card file overlay: 0 waiting, 1 success, 2 failure
    FIELD(u8, byte_3F, 0x3F)
    FIELD(u8, request, 0x3F)   // the card file overlay: the request code
    FIELD(u8, sub_code, 0x3F)  // stage A's card load mode: it selects the card request step
    FIELD(u8, poll_phase, 0x40)
    FIELD(u8, byte_40, 0x40)  // the card file overlay, where its role is not known: cleared as a request ends
    FIELD(u8, poll_result, 0x41)
    FIELD(u8, poll_outcome, 0x42)
    FIELD(u8, poll_count, 0x43)
    // the two choices' drawing, which both users share: stage A's selected slot, the card file overlay's chosen choice
    FIELD(u8, byte_44, 0x44)
    FIELD(u8, selected, 0x44)  // these two count from 1, with 0 for none
    FIELD(u8, confirmed, 0x45)
    FIELD(u8, slot, 0x46)           // stage A: the confirmed one as an index, or no_slot
    FIELD(u8, port, 0x46)           // the card file overlay: 0 or 1, or 0xFF for no card port
    FIELD(u8, byte_47, 0x47)        // stage A's card load mode: cleared by its set-up and its resets
    FIELD(u8, selected_slot, 0x47)  // the card file overlay: the selected slot, the index into the table at +0x08
    TABLE(u8, per_slot_byte, 0x48)  // cleared by the resets and when a check of the slot re-initialises it or fails
    TABLE(u8, slot_status, 0x4A)
    // the two choices' drawing: stage A's status of each slot, the card file overlay's state of each port
    TABLE(u8, bytes_4A, 0x4A)
    TABLE(u8, check_retries, 0x4C)
    // +0x4E + port has a role in each user: stage A's card load mode keeps the slot's file state there, the card file
    // overlay's scan the port's count byte (the game's files found plus the free blocks).
    TABLE(u8, file_state, 0x4E)       // stage A
    TABLE(u8, port_count_byte, 0x4E)  // the card file overlay
    FIELD(u8, frame_counter, 0x50)    // a frame countdown or a frame counter of the current mode
    FIELD(u8, call_counter, 0x51)     // stage A's card load mode: of its load start
    FIELD(u8, byte_51, 0x51)          // the card file overlay's read completion, where its role is not known
    FIELD(u8, cursor, 0x53)
    FIELD(u8, load_retries, 0x5A)
    // The repeat byte: stage A's card load mode stores 255 at its set-up; the card file routines keep the result of
    // the last failure in its low nibble and how many times in a row it came back in its high nibble.
    FIELD(u8, repeat_byte, 0x5B)
    FIELD(u8, byte_5B, 0x5B)  // stage A's card load mode: 255 after its set-up
};

/// The resident record that holds the whole state of the card load mode. The routines are handed it, yet reach its
/// message fields and its event handles by this address.
inline constexpr Ptr<CardRecord> card_record{0x800BF498};       // the card file overlay
inline constexpr Ptr<CardRecord> card_file_record{0x800BF498};  // stage A's card load mode
inline constexpr Ptr<CardRecord> mode_work_record{0x800BF498};  // stage A's table-driven mode, as its entry names it

/// The two ports, which the record calls slots.
inline constexpr int slot_count = 2;

/// Values of CardRecord::slot_status and poll_result. after_reset is what the resets store in both slots, and what a
/// check stores after its third answer; a slot status below choosable_below means the slot can be chosen.
struct SlotStatus {
    enum : u8 { ok, reinitialised, choosable_below = 3, after_reset = 252, error = 254, being_polled = 255 };
};

/// What is known of one entry: an existing save file or a free slot. The card file overlay calls it a
/// `card_slot_entry`, stage A a `card_entry`.
struct CardSlotEntry : Record {
    static constexpr u32 size = 60;
    FIELD(u8, number, 0x00)
    FIELD(u8, listed, 0x01)     // 1 for an existing save file or a free slot; only listed entries reach the slot table
    FIELD(u8, file_read, 0x01)  // stage A's card file scan: 1 when a file was read for this number
    FIELD(u8, existing_file, 0x02)  // 1 for an existing file, 0 for a free slot
    FIELD(u8, byte_02, 0x02)        // where its role is not known
    TABLE(u8, path, 0x03)
    TABLE(u8, file_name, 0x03)  // stage A's card file load: the name that it opens
    TABLE(u8, full_name, 0x03)  // stage A's card file scan: the file's full name
    // What the data header of an existing file holds, for the entry panel: the directory scan copies these from it.
    FIELD(u32, flags_word, 0x20)  // bits 8 to 15 are icon_flags
    FIELD(u8, icon_flags, 0x21)
    // data header bytes 0x00 and 0x01; resident_80078798 takes them and answers the address of a string, drawn next
    TABLE(u8, header_bytes, 0x22)
    FIELD(s16, half_24, 0x24)  // the card file overlay: bit 9 adds an image to the icon row
    FIELD(u8, count_shown, 0x27)
    TABLE(u8, bytes_28, 0x28)  // eight bytes; the entry panel counts those with bit 7 set
    // Stage A's card load: of the 256 data bytes at +0x444 of its data buffer, how many equal 255, and how many are
    // nonzero.
    FIELD(u16, byte_255_count, 0x30)
    FIELD(u16, first_shown_number, 0x30)  // the card file overlay: the first of the two numbers shown side by side
    FIELD(u16, nonzero_byte_count, 0x32)
    FIELD(u16, second_shown_number, 0x32)  // the card file overlay: the second
    FIELD(u32, play_time, 0x34)            // the card file overlay: the play time, at 30 counts a second
    // stage A's card file scan, where +0x34 and +0x38 have no role: its selection compares +0x38, then +0x34, then
    // +0x24
    FIELD(u32, word_34, 0x34)
    FIELD(u32, shown_number, 0x38)  // the card file overlay: a number shown unchanged
    FIELD(u32, word_38, 0x38)       // stage A: the word that its selection compares first
};

using CardEntry = CardSlotEntry;  // stage A

inline constexpr int entries_per_card = 15;

/// Stage A's `card_slot_info` of a slot: the 15 entries of one card.
struct CardSlotInfo : Record {
    static constexpr u32 size = entries_per_card * CardSlotEntry::size;
    ARRAY(CardSlotEntry, entry, 0)
};
using CardSlotTableHalf = CardSlotInfo;  // the card file overlay: a port's half of card_slot_table

}  // namespace card_files
