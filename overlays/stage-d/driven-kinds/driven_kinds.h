// Actors that a driver runs by their kind byte, and the routines that their scripts and drawing use.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace driven_kinds {

/// What the driver runs: a kind routine, then the anchor step, and then it clears the trigger byte.
struct DrivenActor : Actor {
    FIELD(u8, draw_flag, 0x01)      // 1: the line drawer hands the record to resident_8003CCA4 before drawing
    FIELD(u8, active_mode, 0x01)    // kind routine 95: 1 or 2 from its active branch; nonzero makes the closing calls
    FIELD(u8, step_number, 0x05)    // kind routine 96's, 0 to 4
    FIELD(u8, set_up_flag, 0x05)    // kind routine 1's: 0 until it is set up, then 1
    FIELD(u8, step_06, 0x06)        // the three-step sequence's step
    FIELD(u8, anchor_flag, 0x0B)    // 1: the anchor step places the anchor point
    FIELD(u8, trigger_byte, 0x2B)   // scripts go on when it reads triggered
    FIELD(s16, countdown, 0x40)     // the state-4 worker's and the sequence step's countdown
    FIELD(s16, half_40, 0x40)       // where its role is not known
    FIELD(u8, line_selector, 0x47)  // LineSelector: the end of the anchor line
    FIELD(u8, byte_47, 0x47)        // as kind routine 95 uses it: stores of 3 and 0, a test for 3
    NESTED(ShortVector, anchor, 0x4E)
    FIELD(s16, anchor_x, 0x4E)
    FIELD(s16, anchor_y, 0x50)
    FIELD(s16, anchor_z, 0x52)
    FIELD(u8, first_pass_done, 0x5E)
    FIELD(s16, x_offset, 0x80)  // the line drawer's selector-2 end point: its x offset
    FIELD(s16, y_base, 0x84)    // the same end point's y base, to which 100 is added
    // The linked block: a matrix at +0x18 and translation words at +0x2C, +0x30, +0x34, the offsets of a Part.
    FIELD(Ptr<Part>, linked_block, 0xE8)
};

/// Values of DrivenActor::line_selector.
enum LineSelector : u8 { line_along_y, line_to_main_actor, line_to_offset, line_to_spawned_actor };

/// The state table that state 2 of kind routine 95 and the three-step sequence start.
inline constexpr Address object_state_table_d = 0x801494FC;
/// What resident_80040B48 is given when a sequence of the script ends.
inline constexpr s32 sequence_end_a0 = 66;
inline constexpr u8 anchored = 1;

/// The four values +0x80 to +0x86 that the scripted kinds store at their set-up.
inline void store_set_up_values(Ptr<Actor> actor) { set_halves_80_to_86(actor, 80, 160, 128, 224); }

}  // namespace driven_kinds
