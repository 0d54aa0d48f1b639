// Behaviour set D: a jointed model object of up to five parts that wakes as the reference position comes near, aims at
// the main actor and emits children, then draws in a partner record, holds it at part 3 and lets it go. What
// the set's routines share: the record, the states and the cells.
#pragma once

#include "game/game.h"
#include "game/services.h"

namespace stage_e::set_d {

/// Values of the lifecycle byte +4: 3 is a single call of resident_8007A624 on every run.
struct Lifecycle {
    enum : u8 { set_up, active, ending_or_reaction, hand_off };
};

/// Values of the behaviour state +5 while the object runs.
enum Behaviour : u8 { waking, aiming, engaging };

/// Bit 7 of the variant: an inert variant, which a completed one becomes; the driver runs no worker for it.
inline constexpr u8 inert = 0x80;
/// Bit 1 of the mode byte: a partner is engaged, so none is looked for.
inline constexpr u8 engaged = 0x02;

/// The object's current block; its pose word carries a part variant and a signed 12-bit pose value.
struct CurrentBlock : Record {
    FIELD(u16, pose, 0x04)
};

struct SetDObject : Actor {
    FIELD(u8, part_pass_gate, 0x01)  // nonzero: the driver runs the part transform pass
    FIELD(u8, second_sub_state, 0x07)
    FIELD(u8, rebuilt_part_count, 0x09)  // the parts whose blocks the first pass of the part transform pass rebuilds
    FIELD(Ptr<Actor>, partner, 0x10)
    FIELD(u8, direction, 0x2B)  // the thrown-off flight's: 256ths of a turn
    FIELD(Ptr<CurrentBlock>, current_block, 0x38)
    FIELD(u16, phase_counter, 0x40)
    FIELD(u16, step_counter, 0x40)  // the wake-up sequence's
    FIELD(u16, counter_40, 0x40)    // the engagement's counter
    FIELD(u16, interval_counter, 0x42)
    FIELD(s16, velocity_scale, 0x44)  // the thrown-off flight's
    FIELD(s16, velocity_x, 0x48)      // the thrown-off flight's
    FIELD(s16, velocity_y, 0x4A)      // the thrown-off flight's
    FIELD(s16, velocity_z, 0x4C)      // the thrown-off flight's
    FIELD(u8, mode, 0x5E)
    // The offset vector from part 3's point.
    FIELD(s16, offset_x, 0x60)
    FIELD(s16, offset_y, 0x62)
    FIELD(s16, offset_z, 0x64)
    TABLE(s16, offset_vector, 0x60)  // x, y, z
    TABLE(s16, slot, 0x60)           // slot k: the pose value last reported; slot k + 1: the part variant applied last
    FIELD(s16, status, 0x6A)         // the status update's answer of this call; the workers act on 1
    FIELD(s16, aim_step, 0x6C)  // 0 to 4 from the aim step, 5 and 2 from the aim cycle's closing steps, 255 for none
    FIELD(s16, height_window, 0x6E)
    FIELD(u16, emission_period, 0x70)
    FIELD(s16, holding, 0x72)              // nonzero: the driver keeps the partner on part 3
    FIELD(u16, watch_word, 0x74)           // the partner step's
    NESTED(Matrix, transform_block, 0x98)  // the object's own: the parent block of the parts whose parent index is -1
    // the commitment: while it is 0 the engagement checks for a break-off; set as the engagement lets the partner
    // go, cleared by its reset
    FIELD(u8, committed, 0xBF)
};

// Overlay data that the game loads with the overlay.
inline constexpr Address entry_table = 0x80139FE0;
inline constexpr Address first_part_table = 0x80135914;

// The set's routines, as its workers call them. target_test, take_aim and set_front_offset are the names of the one
// body that each shares with stage B; this stage calls them the partner step, the aim step and the aim offset.
inline constexpr Routine set_up_object{0x8011C6E4}, wake_up{0x8011C854}, aim_and_emit{0x8011C998},
    engagement{0x8011CCB4}, take_aim{0x8011CF9C}, target_test{0x8011D2C4}, thrown_off_flight{0x8011D104},
    draw_in_partner{0x8011D540}, hold_partner{0x8011D754}, transform_parts{0x8011D8C8},
    apply_part_layout_routine{0x8011D9E4}, proximity_test{0x8011DBA4}, set_front_offset{0x8011DC4C},
    entry_15_worker{0x8011DCE0}, start_entry{0x8011DE34}, status_update{0x8011DF24}, spawn_partner{0x8011DFEC},
    end_run{0x8011E040};

/// Entries of the set's table at 0x80139FE0, by number; the comments tell where the set's routines start them.
struct Entry {
    enum : s32 {
        entry_0 = 0,  // at set-up, and when a cycle ends or starts over
        entry_1,      // the wake-up sequence starts entries 1 to 4 one after the other; the aim cycle starts 1 too
        entry_2,
        entry_3,
        entry_4,
        entry_9 = 9,    // by the thrown-off flight
        entry_10 = 10,  // a completed variant's at set-up, and the engagement's last step's unless it starts over
        entry_15 = 15,  // the aim cycle's last closing entry, and the entry-15 worker's
        entry_16 = 16,  // once the partner is drawn in, by the aim step: below 3
        entry_17 = 17,  // and 3 or more
        entry_18 = 18,  // when the emission period runs out, and when the drawn-in partner has been held
        entry_19 = 19,  // by the engagement's sub-state 5, on a call with the status word 1
    };
};

/// Every caller keeps its pose slots at +0x66 and +0x68.
inline constexpr s32 pose_slot = 3;

/// Starts an entry of the set's table, through resident_80077CFC when `parameter` is nonzero.
inline Call start(Ptr<SetDObject> self, s32 entry, s32 parameter) {
    return start_entry(self, entry, parameter, pose_slot);
}

}  // namespace stage_e::set_d
