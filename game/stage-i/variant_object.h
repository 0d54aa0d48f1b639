// Stage I's variant object: one behaviour routine that runs six variants of an object, chosen by Actor::variant.
// Each variant has a set-up and a running step, picked through two tables of overlay data; the steps are small state
// machines on the mode and the sub-state, most of them over the table cycle: wait for the cue, install a state table,
// step it until it has run out.
#pragma once

#include "game/actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"

namespace stage_i_variant {

/// The behaviour routine of every variant object.
inline constexpr Routine variant_object_behaviour{0x80114994};
/// The behaviour routine that the driver gives the companion record of its set-up.
inline constexpr Routine shadow_companion_behaviour{0x80112D80};

/// The running steps, (object) each, by variant; variant 3's is written inline in the driver.
inline constexpr Routine variant_1_step{0x80113488}, variant_2_step{0x801136F0}, variant_4_step{0x80113A7C},
    variant_5_step{0x80114408}, variant_6_step{0x801147D0};

/// Actor::variant runs from 1 to this.
inline constexpr u32 variant_count = 6;

/// Values of VariantObject::mode in variant 5: its set-up picks one from the progress bytes.
struct Variant5Mode {
    enum : u8 {
        mode_1 = 1,
        mode_4 = 4,  // what mode 2 leads to
        mode_5 = 5,  // what mode 4 and modes 6, 7 and 8 lead to
        timed_sequence = 99,
    };
};

/// The value of Actor::event that the table cycles wait for.
inline constexpr u8 cycle_cue = 3;

/// The sub-states of a full table cycle, as the driver and the running steps both step them.
enum CycleStep { awaiting_event_3, installing, running_table };

/// The a1 of the cue call, resident_80042354 (1, 3), which a table cycle makes when its cue holds.
inline constexpr s32 cue_call_a1 = 3;

/// Bit 7 of outcome_flag_byte bars all but variant 5 at set-up. The variants also read progress_800BF8FC,
/// progress_800BF8FB and progress_800BF8FA (progress.h).
inline constexpr u8 barred_bit = 0x80;

struct VariantObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, mode, 0x05)                       // in variant 6, its phase
    FIELD(u8, phase, 0x05)                      // variant 6's phase
    FIELD(u8, sequence_state, 0x07)             // variant 5's timed sequence
    FIELD(s16, sound_cue_enable, 0x0E)          // variant 5's sound cue is considered only while this is 1
    FIELD(Ptr<Actor>, spawned_companion, 0x10)  // the companion of the timed sequence's states 0 and 1, or 0
    FIELD(Ptr<Actor>, record_8007E038, 0x14)    // what resident_8007E038 gave the timed sequence, or 0
    FIELD(u16, pause, 0x40)                     // the pause counter: acts on the call that takes it from 0 to 0xFFFF
    FIELD(u8, table_status, 0x70)               // 1 after a state table is installed, 255 once its run has ended
    FIELD(u8, chosen_value, 0x7A)               // the value chosen from the progress bytes when a table is installed
    FIELD(u32, word_DC, 0xDC)                   // handed to resident_80051B04
};

/// Installs one of the variants' state tables.
inline Call install_table(Ptr<Record> self, Address table) {
    return resident_object_set_state_table(self, resident_8001B4DC, table);
}

}  // namespace stage_i_variant
