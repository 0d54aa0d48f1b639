// The indexed actor: a springy object that a multi-part actor spawns by index. Its index picks its place, its form
// and its progress bit; it pulses at rest, grows or shrinks with the parent's turn, oscillates when pushed and sways
// when struck.
#pragma once

#include "game/maths.h"
#include "game/springy.h"
#include "game/stage_d_routines.h"

namespace stage_d::indexed_actor {

using springy::Spring;

/// The multi-part actor that spawns the indexed actors and whose turn picks their form.
struct IndexParent : Actor {
    FIELD(u32, spawn_word, 0x60)   // bit 1 asks for a second actor, bit 23 forbids it
    FIELD(u16, spawn_index, 0x62)  // low byte 0xFF: none; & 0x7F: the first actor's index
    FIELD(u8, first_index, 0x62)
    FIELD(s16, first_pitch_target, 0x64)  // the two pitches that its turning part turns to; their mean parts the forms
    FIELD(s16, second_pitch_target, 0x66)
    FIELD(s16, hold, 0x78)
    FIELD(Ptr<Part>, turning_part, 0xC4)  // its pitch is the turn
};

struct IndexedActor : springy::Springy {
    FIELD(Ptr<IndexParent>, index_parent, 0x10)
    FIELD(s16, form, 0x62)  // 1 full size, 0 small; the spring's scale heads for rest_scale_x and rest_scale_y
    FIELD(u16, parent_holding, 0x68)  // its parent's hold is set
    FIELD(u16, small_form, 0x6A)
};

/// Run states, in +0x05.
enum RunState { idle, unused_state, changing_form, oscillating, held_down };

/// The forms' rest scales in 4.12: full size, and small.
inline constexpr s32 full_width = 0x1000, full_height = 0x1000, small_width = 0xC00, small_height = 0x999;

/// The behaviour routine that the spawner installs.
inline constexpr Routine indexed_behaviour{0x8013259C};

}  // namespace stage_d::indexed_actor
