// Stage F's sub-kind actor: one behaviour routine that runs nine variants of actor, chosen by its sub-kind,
// Actor::variant. Each variant has a set-up case and an update case, picked through two tables of overlay data; some
// cases call routines of their own, which read the fields below. Spawners install the routine and write the sub-kind.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/table_set_up_actor.h"

namespace stage_f_sub_kind {

/// The behaviour routine that every sub-kind actor has at Actor::behaviour.
inline constexpr Routine sub_kind_actor_behaviour{0x80116B88};
/// (parent, placement): a follower variant of the parent, placed by the low byte of the placement; 0 when the
/// allocation gave none.
inline constexpr Routine spawn_variant_follower{0x80117344};

/// Sub-kinds, values of Actor::variant, that the spawners write. Which cases they select is the content of the two
/// tables.
struct Variant {
    enum : u8 {
        sub_kind_3 = 3,  // written by the spawner at 0x8011718C, which writes its a0 as the parent
        sub_kind_5 = 5,  // written by the spawners at 0x8011C02C and 0x8011C2D0
        follower = 6,    // the one whose placement its spawner writes
        sub_kind_7 = 7,  // written by the spawner at 0x801173A8, which writes no parent
        sub_kind_8 = 8,
        sub_kind_9 = 9,
    };
};

/// Values of SubKindActor::placement, the placement mode of a follower: where it is put each frame.
struct Placement {
    enum : u8 {
        at_50_from_parent,           // 50 units from the parent's first part, along its heading
        between_main_actor_records,  // at the midpoint of the main actor's records at +0xD0 and +0xDC
        at_120_from_parent,          // 120 units from the parent's first part, at the y of its +0xD0 record plus 20
    };
};

/// The record that a parent links at +0xD0: of it, only the half +0x30 is read, the y that a follower in mode 2
/// takes.
struct LinkedRecord : Record {
    FIELD(s16, y, 0x30)
};

/// The variants use the fields that the table set-ups write.
struct SubKindActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, call_flag, 0x01)         // its name for Actor::run_gate: nonzero, an update ends with resident_800517F8
    FIELD(u8, update_sub_state, 0x05)  // its sub-state of an update
    FIELD(u8, sequence_byte, 0x05)     // the countdown update: its sequence byte
    FIELD(u8, update_step, 0x06)       // its step of an update
    FIELD(u8, phase, 0x06)             // the counter-driven update: its phase
    FIELD(u8, sweep_step, 0x06)        // the heading sweep: its step of the sweep
    // +0x40: the countdown of one variant; of a parent, the count that the counter-driven update follows.
    FIELD(s16, countdown, 0x40)
    FIELD(s16, event_counter, 0x40)  // of a parent: what the counter-driven update follows
    FIELD(s16, rise_speed, 0x4A)     // 8.8 per frame
    NESTED(ShortVector, home_position, 0x4E)
    FIELD(u16, home_x, 0x4E)
    FIELD(u16, home_y, 0x50)
    FIELD(u16, home_z, 0x52)
    FIELD(u16, point_x, 0x4E)                      // of a parent: its point, which the counter-driven update reads
    FIELD(u16, point_y, 0x50)                      // of a parent
    FIELD(u16, point_z, 0x52)                      // of a parent
    FIELD(u8, placement, 0x5E)                     // Placement
    FIELD(u16, cleared_60, 0x60)                   // cleared as the counter-driven update arms
    FIELD(u8, signal, 0xBF)                        // the signal byte: the countdown variant waits for its parent's
    FIELD(Ptr<LinkedRecord>, linked_record, 0xD0)  // of a parent: a follower in mode 2 takes its y, plus 20
};

}  // namespace stage_f_sub_kind
