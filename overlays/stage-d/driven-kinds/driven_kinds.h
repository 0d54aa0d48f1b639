// Actors that the third group's driver runs by their kind byte, and the routines that their scripts and drawing use.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace driven_kinds {

/// What the driver runs: a kind routine, then the anchor step, and then it clears the trigger byte.
struct DrivenActor : Actor {
    FIELD(u8, anchor_flag, 0x0B)  // 1: the anchor step places the anchor point
    FIELD(u8, trigger, 0x2B)      // scripts go on when it reads triggered
    FIELD(s16, countdown, 0x40)   // kind routine 95's state workers
    FIELD(s16, half_40, 0x40)     // where its role is not known
    NESTED(ShortVector, anchor, 0x4E)
    FIELD(s16, anchor_x, 0x4E)
    FIELD(s16, anchor_y, 0x50)
    FIELD(s16, anchor_z, 0x52)
    FIELD(u8, line_end, 0x47)  // LineEnd: where the anchor line goes
    FIELD(u8, first_pass_done, 0x5E)
    FIELD(Ptr<Part>, linked_block, 0xE8)
};

/// Values of DrivenActor::line_end.
enum LineEnd : u8 { line_along_y, line_to_main_actor, line_to_offset, line_to_spawned_actor };

inline constexpr u8 triggered = 3;
/// The state table of the script's first sequence state, which the three-step sequence starts too.
inline constexpr Address object_state_table_d = 0x801494FC;
/// What resident_80040B48 is given when a sequence of the script ends.
inline constexpr s32 sequence_end_a0 = 66;
inline constexpr u8 anchored = 1;

/// The extents that the scripted kinds take at their set-up.
inline void set_script_extents(Ptr<Actor> actor) { set_extents(actor, 80, 160, 128, 224); }

}  // namespace driven_kinds
