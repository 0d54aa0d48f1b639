// The variant children: actors that one spawner makes for three kinds of caller, whose variant chooses their work and
// which their workers turn into later variants. This is their record and what their routines share.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-d/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_d::variant_children {

using table_set_up_actor::TableSetUpActor;

/// The parent record in the child's link word +0x10.
struct ChildParent : Actor {
    FIELD(u32, word_DC, 0xDC)
};

struct Child : TableSetUpActor {
    FIELD(u8, phase_05, 0x05)          // the ten-phase worker's, 0 to 9
    FIELD(u8, ending_selector, 0x05)   // the variant routine's: selects the ending step in state 2
    FIELD(u8, phase_06, 0x06)          // the eight-phase worker's, 0 to 7
    FIELD(u8, swing_phase, 0x06)       // the swing and descent worker's, 0 to 6
    FIELD(u8, descent_step, 0x07)      // the swing and descent worker's, 0 to 2
    FIELD(u8, hop_worker_state, 0x07)  // the state of the hop workers with a floor test and with a fixed floor
    FIELD(Ptr<ChildParent>, parent_record, 0x10)
    FIELD(u8, landing_flag, 0x29)  // the hop's: cleared at launch, set to 1 by the floor test
    FIELD(u16, pause, 0x40)        // the roaming handler's pause timer, the pause counter of the hop with pauses
    FIELD(u16, timer, 0x40)        // the workers of variants 3 to 13
    FIELD(s16, second_y_speed, 0x50)
    FIELD(s16, speed_change, 0x52)  // of motion_z on every run of a swing; of second_y_speed in a flight
    FIELD(u8, byte_5F, 0x5F)        // cleared at a hop's launch
    FIELD(s16, half_60, 0x60)
    FIELD(s16, saved_y, 0x60)  // the saved y, the height that a swing returns to
    FIELD(u16, half_62, 0x62)
};

/// The lifecycle byte +4 in its ending state, where +5 selects the ending step (state 3 is the final state).
struct ChildLife {
    enum : u8 { ending = 2 };
};

/// Starts an entry of the overlay-data table 0x8014C808 on a child, through resident_80077B38.
inline Call start_table_entry(Ptr<Actor> child, int entry) {
    return resident_80077B38(child, overlay_data_8014C808, entry);
}

// The workers of the variants.
inline constexpr Routine eight_phases{0x8011ADA8};  // variants 10 to 13
inline constexpr Routine swing_and_descent{0x8011B324};
inline constexpr Routine ten_phases{0x8011B738};  // variants 4 to 6
inline constexpr Routine hop_with_floor_test{0x8011BC3C};
inline constexpr Routine hop_with_pauses{0x8011BF04};
inline constexpr Routine complete_child{0x8011C090};

}  // namespace stage_d::variant_children
