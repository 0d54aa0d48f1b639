// What stage G's per-frame dispatcher and its steps on a given record share: the objects that each pass hands on, the
// two edge boxes of the entry byte where the record is held at an edge, and the exit that the record takes past a
// corner of the stage.
#pragma once

#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-g/passes.h"
#include "game/stage_objects.h"

namespace stage_g::stage_passes {

/// The contact pass takes only listed objects whose flag byte is exactly this.
constexpr u8 taking_part = ActorFlag::active;
/// Kinds below this meet the record through the resident contact; this kind through the side-point claim.
constexpr u8 side_claim_kind = 5;
/// Besides the objects whose byte +0x0C is 9, whatever their kind, the first list's pass hands on the objects of this
/// kind.
constexpr u8 first_list_kind = 8;
/// What the pass over the third list hands to the objects' own contact pass.
constexpr u8 plain_kind = 0, second_kind = 4, third_kind = 5;

constexpr Routine claim_side_point{0x80111D24}, mark_partner_and_post_request{0x801106F0}, meet_kind_8{0x80110370},
    meet_second_list{0x80111974}, push_out_of_box{0x8010FAB0}, pair_with_first_lists{0x80112140};

// ---- the edge boxes ----

/// A box of the stage's data that the record is pushed out of: centre and half widths in x and z.
struct EdgeBox : Record {
    static constexpr u32 size = 8;
};
inline constexpr Address edge_boxes = 0x801287E8;
constexpr int edge_box_count = 2;
/// The high half of the boxes' address, which the probe leaves in v0 when the entry byte has changed.
constexpr u32 edge_boxes_page = 0x80130000;

/// The probe runs with one entry byte only, and not once area 2 has changed to its second form.
constexpr u8 edge_entry_byte = 7;
constexpr u16 edge_area_changed = 1 << 2;  // in area_bits
/// A record in edge_state has this bit in its flag byte, which keeps the second box from changing the state again.
constexpr u8 held_at_edge = 0x04;
/// Only a record in one of the first two states is sent into it.
constexpr u8 last_free_state = 1;

/// Sends the record into the edge state, and notes the side of the box that it was pushed out through (1 to 4) as a
/// quarter turn in its direction byte.
inline void hold_at_edge(Ptr<MainActor> record, s32 side) {
    record->flags() = edge_state;
    record->direction_byte() = u8((side - 1) << 6);
    record->state() = edge_state;
    record->sub_state() = 0;
    record->step() = 0;
}

// ---- the exit past the corner ----

/// The record takes the exit once it is beyond this x and short of this z.
constexpr s16 exit_line_x = 10000, exit_line_z = 2800;
constexpr u16 exit_to = 0x0102;  // area 1, section 2

inline void take_exit() {
    scratch_1F800236 = 1;
    object_gate_byte = object_gate_2;
    stage_objects::progress_839_writes(exit_to);
}

}  // namespace stage_g::stage_passes
