// Data that the resident program holds and the overlays read or hand on.
#pragma once

#include "runtime/values.h"

using namespace psx;

// Pointers to data blocks that the resident program sets up. Each area has its own, so an overlay names the slots that
// it uses.
//    0 0x800ECF58    1 0x800ECF5C    2 0x800ECF60    3 0x800ECF64    4 0x800ECF68    5 0x800ECF6C
//    6 0x800ECF70    7 0x800ECF74    8 0x800ECF78    9 0x800ECF7C   10 0x800ECF80   11 0x800ECF84
//   12 0x800ECF88   13 0x800ECF8C   14 0x800ECF90   15 0x800ECF94   16 0x800ECF98   17 0x800ECF9C
//   18 0x800ECFA0   19 0x800ECFA4   20 0x800ECFA8   21 0x800ECFAC   22 0x800ECFB0   23 0x800ECFB4
//   24 0x800ECFB8   25 0x800ECFBC   26 0x800ECFC0   27 0x800ECFC4   28 0x800ECFC8   29 0x800ECFCC
//   30 0x800ECFD0   31 0x800ECFD4   32 0x800ECFD8   33 0x800ECFDC   34 0x800ECFE0   35 0x800ECFE4
//   36 0x800ECFE8   37 0x800ECFEC   38 0x800ECFF0   39 0x800ECFF4   40 0x800ECFF8   41 0x800ECFFC
//   42 0x800ED000   43 0x800ED004   44 0x800ED008   45 0x800ED00C   46 0x800ED010   47 0x800ED014
inline constexpr Table<u32> resource_ptr_table{0x800ECF58};
/// Slot 0, 0x800ECF58: the word that the glyph calls of stages I and K pass on unchanged; the resource of stage D's
/// four-variant actor in variant 2; the word that two kinds of stage Z's attached objects copy into +0x3C.
inline constexpr Cell<u32> resource_ptr_table_0 = resource_ptr_table[0];
/// Slot 10, which set-ups copy into an actor's +0x3C.
inline constexpr Cell<u32> resource_800ECF80 = resource_ptr_table[10];
inline constexpr Cell<u8> resident_800ED061{0x800ED061};  // stage Z's phased flag object sets and clears bit 0x02
inline constexpr Cell<u8> resident_800ED06D{0x800ED06D};  // stage B's lift rides wait for it to be 0

/// The card file overlay's `image_ptr_table`: the address of an image descriptor, by image index.
inline constexpr Table<u32> image_ptr_table{0x80017334};
inline constexpr Table<u32> resident_80017334{0x80017334};        // where only its address is known
inline constexpr Table<u32> counter_image_words{0x80017334};      // stage Z's counter digits: its image words
inline constexpr Table<u32> glyph_table{0x80017334};              // a glyph's word, by glyph number
inline constexpr Table<u32> sprite_descriptor_table{0x80017334};  // stage I's timer display: descriptor pointers
/// The addresses of texts, by text number.
inline constexpr Table<u32> message_table{0x800A2854};
inline constexpr Table<u32> text_ptr_table{0x800A2854};     // the card file overlay
inline constexpr Table<u32> resident_800A2854{0x800A2854};  // where only its address is known
/// A further table of text pointers; stage A's mode screen shows the text of its entry 6.
inline constexpr Table<u32> resident_800A3A4C{0x800A3A4C};

/// Where resident_print_to_buffer formats a text before it is drawn.
inline constexpr Address print_buffer{0x801003B8};      // stage Z's contest
inline constexpr Address card_text_buffer{0x801003B8};  // the card file overlay's entry panel

/// Resident data that set-ups hand on with slot 5 of resource_ptr_table: the table that resident_800519E0 takes as a3,
/// and the table that is handed to resident_object_set_state_table and kept at +0x7C, or to the animation start.
inline constexpr Address resident_800A43E8 = 0x800A43E8, resident_8001B354 = 0x8001B354;
/// The table in resident data that stage K's hovering section kind hands to resident_800519E0 as a3.
inline constexpr Address resident_800A4BC8{0x800A4BC8};

// Resident data that set-ups hand to resident_object_set_state_table, and steps to the sequence start: state tables,
// sequence descriptors, sequence records or parameter blocks as the stages call them, by their addresses here.
inline constexpr Address resident_800A3CC0{0x800A3CC0};
inline constexpr Address resident_800A3CD0{0x800A3CD0};
inline constexpr Address resident_800A3CF0{0x800A3CF0};
inline constexpr Address resident_800A3D08{0x800A3D08};
inline constexpr Address resident_800A3D18{0x800A3D18};
inline constexpr Address resident_800A3D40{0x800A3D40};
// a table that resident_80040D68 starts and resident_object_set_state_table takes as a2: stage A's first handler group
// calls it the trigger sequence, used by every trigger step, and its variant handlers a sequence table; stage B's
// progress-variant actors call it the resident table, stage E's two-step object the resident state table of its
// set-up and its state-0 trigger
inline constexpr Address resident_800A3D70{0x800A3D70};
inline constexpr Address motion_800A3D70{0x800A3D70};  // stage Z's two-run-mode object: a motion descriptor
// Resident data that resident_80040D68 starts and resident_object_set_state_table takes as a2. Stage A's first
// handler group calls it the trigger sequence, its sequenced object the sequence table that the sub-state 0 worker
// starts, its block-starting object the parameter block that sub-state 0 starts, the fixed block of each cycle
// (below); stage B's fixed-placement actor calls it a sequence descriptor; stage A's variant handlers give it no role.
inline constexpr Address resident_800A3D90{0x800A3D90};
inline constexpr Address fixed_parameter_block{0x800A3D90};  // stage A's block-starting object: its fixed block
inline constexpr Address resident_800A3E28{0x800A3E28};      // stage E's lookup object, in its forms 2 and 3
inline constexpr Address resident_800A3E38{0x800A3E38};
inline constexpr Address resident_800A3E58{0x800A3E58};

// State tables and animations that actors of several areas share.
inline constexpr Address resident_80017FC0{0x80017FC0};  // an a1 of resident_80077C40
inline constexpr Address state_table_80017FE8{0x80017FE8};
/// Resident data that many set-ups hand to resident_object_set_state_table as a1, beside a state table, and to the
/// animation start.
inline constexpr Address resident_8001B4DC{0x8001B4DC};
/// Resident data that set-ups of several areas hand to resident_80077C40 as a1.
inline constexpr Address resident_8001B7B0{0x8001B7B0};

// Resident data that drawers hand to resident_800318A0: 0x800A1CCC as its a2, where other calls give their angles,
// and 0x800A1CD4, a resident data block, as its a1. Like the state tables above they are data, named by their
// addresses under the resident_ prefix.
inline constexpr Address resident_800A1CCC{0x800A1CCC};
inline constexpr Address resident_800A1CD4{0x800A1CD4};

// The card menus' two 900-byte slot descriptions; their state is card_record.
inline constexpr Address card_slot_info{0x800BED90};   // stage A's card load
inline constexpr Address card_slot_table{0x800BED90};  // the card file overlay
/// The title and message text buffers of stage A's mode screen, which its card load mode empties at its set-up, and
/// the data buffer that the set-up gives it, where its card file load reads a file's 2560-byte data block.
inline constexpr Address title_text_buffer{0x800E7CD5}, message_text_buffer{0x800E7D9E};
inline constexpr Address data_buffer{0x800D3267};

// Resident data whose address one stage's routines hand on or read.
/// Stage D's sequenced objects hand it to resident_object_set_state_table as a1 with every state table.
inline constexpr Address resident_8001B860{0x8001B860};
/// Stage F's position hand-off hands it to resident_80027768 as a0.
inline constexpr Address resident_8009FAE8{0x8009FAE8};
/// Stage A's twelve-step burst writes it to its record's +0x50 at set-up.
inline constexpr Address resident_800A0B38{0x800A0B38};
/// A table of 8-byte entries; stage Z's attached objects keep the u16 at +2 of entry (kind - 16).
inline constexpr Address resident_800A29CC{0x800A29CC};
/// The set-up parameters of kind 1 of stage E's kind-switched objects.
inline constexpr Address kind_1_set_up_parameters{0x800A2A74};

/// A resident halfword that stage K's object sets read only: their one-shot call is made while it equals 11.
inline constexpr Cell<s16> resident_800BED80{0x800BED80};
/// The half that stage Z's tail set-up hands to resident_80075448 as a3 with each of its two addresses in overlay data.
inline constexpr Cell<s16> setup_arg_half{0x800BED82};
inline constexpr Cell<s16> resident_800BED82{0x800BED82};  // where its role is not known
/// The s16 that stage K's hand-over of its data blocks passes to resident_80075448 as a3, read anew before each call.
inline constexpr Cell<s16> resident_800A4F7E{0x800A4F7E};

/// An entry of an overlay's range tables: a run of the 32-byte records in the array at setup_record_base_ptr that the
/// overlay hands to resident_overlay_setup, its first counted from the table's base record. Stage B calls them set-up
/// records, stage Z 32-byte blocks, stages E and J 32-byte units.
struct RecordRun : Record {
    static constexpr u32 size = 4;
    FIELD(u16, first, 0)
    FIELD(u16, start_unit, 0)             // the same, as stage S's block range hand-off calls it
    FIELD(u16, first_unit, 0)             // the same, as stage J's span set-up and stage E's range set-up call it
    FIELD(u16, further, 2)                // records in the run after the first
    FIELD(u16, extra, 2)                  // the same, as stage I's data table calls call it
    FIELD(u16, last, 2)                   // the same, as stage G's entry routine calls it
    FIELD(u16, record_count_less_one, 2)  // the same, as stage H's range set-up and stage B's run set-up call it
    FIELD(u16, last_unit, 2)              // the same, as stage S's block range hand-off calls it
    FIELD(u16, run_length_less_one, 2)    // the same, as stage F's bank range request calls it
    FIELD(u16, unit_count_less_one, 2)    // the same, as stage E's range set-up and stage J's span set-up call it
};

// The loads of regions that sequences start. Each entry of the table is two words: where a load's data begins and
// where it ends, in bytes; the sequences hand over where it begins in 2048-byte units, and its length. They wait for
// the halfword at 0x801FE0E0, resident data that lies above 0x80100000, to read 0 before they start one.
inline constexpr Address load_table = 0x800FB170;         // 8 bytes an entry
inline constexpr Address request_table = load_table;      // stage F's actor set: the resident request table
inline constexpr Address resident_800FB170 = load_table;  // where its role is not known
inline constexpr Cell<u16> resident_801FE0E0{0x801FE0E0};
