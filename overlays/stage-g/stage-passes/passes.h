// What stage G's per-frame dispatcher and its steps on a given record share: the objects that each pass hands on, the
// two entries of the edge table that the edge probe hands to func_8010FAB0, and the position trigger, which fires
// while the record's x is above 10000 and its z below 2800.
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
constexpr u8 flag_value_1 = ActorFlag::active;
/// Kinds below this go to the resident contact with the record; this kind to the side-point claim.
constexpr u8 side_claim_kind = 5;
/// Besides the objects whose byte +0x0C is 9, whatever their kind, the first list's pass hands on the objects of this
/// kind.
constexpr u8 first_list_kind = 8;
/// The value of byte +0x0C that takes an object to func_801106F0.
constexpr int byte_0C_9 = 9;
/// The kinds that the kind pass over the third list hands to the pair pass, func_80112140.
constexpr u8 kind_0 = 0, kind_4 = 4, kind_5 = 5;

constexpr Routine claim_side_point{0x80111D24}, mark_partner_and_post_request{0x801106F0}, kind_8_contact{0x80110370},
    second_list_contact_pass{0x80111974}, box_test{0x8010FAB0}, pair_with_first_lists{0x80112140};

// ---- the edge table ----

/// An entry of the edge table: func_8010FAB0 pushes the record out of the entry's rectangle.
struct EdgeEntry : Record {
    static constexpr u32 size = 8;
};
inline constexpr Address edge_table = 0x801287E8;
constexpr int edge_entry_count = 2;
/// The high half of the edge table's address, which the probe leaves in v0 when bit 2 of progress_800BFE56 is set.
constexpr u32 edge_table_page = 0x80130000;

/// The probe runs only while progress_800BF817 is 7 and bit 2 of progress_800BFE56 (the u16 at 0x800BFE56) is clear.
constexpr u8 byte_817_for_probe = 7;
constexpr u16 probe_skip_bit = 1 << 2;
/// A record in edge_state has this bit in its byte +0x00, which keeps entry 1 from changing the state again.
constexpr u8 bit_2 = 0x04;
/// Only a record whose byte +0x05 is below 2 is sent into it.
constexpr u8 highest_state_sent = 1;

/// Writes edge_state to the record's state byte and its byte +0x05, clears +0x06 and +0x07, and writes the side that
/// it was pushed out through (1 to 4), less 1 and shifted left 6, to its contact mark +0x2B.
inline void enter_edge_state(Ptr<MainActor> record, s32 side) {
    record->state_byte() = edge_state;
    record->contact_mark() = u8((side - 1) << 6);
    record->state() = edge_state;
    record->sub_state() = 0;
    record->byte_07() = 0;
}

// ---- the position trigger ----

/// The trigger fires while the record's x is above the first and its z below the second.
constexpr s16 trigger_x_limit = 10000, trigger_z_limit = 2800;
constexpr u16 value_0102 = 0x0102;  // written to progress_800BF83A

inline void fire_position_trigger() {
    scratch_1F800236 = 1;
    object_gate_byte = object_gate_2;
    stage_objects::progress_839_writes(value_0102);
}

}  // namespace stage_g::stage_passes
