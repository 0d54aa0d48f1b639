// An object of stage G that waits until code outside it leaves an event code. Code 3 starts its active phase at once;
// code 2 starts it only while progress_800BF80A is 1 and the number check accepts the number in progress_800BF80B,
// which picks the selector; resident_8006FB0C then gives a record for the number. The active phase waits for the status
// byte, starts the sequence record of its selector, counts, and goes back to waiting with the rest sequence.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::number_check_object {

struct NumberCheckObject : ClassObject {
    FIELD(u8, run_mark, 0x01)  // 1 on a run pass
    FIELD(u8, sub_step, 0x06)  // which idle call comes next in state 0; passes of status 0 in state 2
    FIELD(u16, number, 0x60)   // the number that the check took; 0xFFFF when it was refused
    // the contact extents, +0x80 to +0x86: the active phase clears the first two
    FIELD(s16, contact_extent_80, 0x80)
    FIELD(s16, contact_extent_82, 0x82)
    FIELD(s16, contact_extent_84, 0x84)
    FIELD(s16, contact_extent_86, 0x86)
};

/// Values of Actor::lifecycle_byte: 2 and 4 and above do nothing, 3 runs only the end step.
enum Lifecycle : u8 { lifecycle_set_up, lifecycle_run, lifecycle_2, lifecycle_end_step };

/// NumberCheckObject::state.
enum State : u8 { state_0, state_1, state_2 };

/// Actor::event values that the waiting state acts on.
inline constexpr u8 event_with_number = 2, event_at_once = 3;

/// Actor::selector: the index into the selector sequence table. 0, 1 or 3 after set-up (from progress bytes); 2 or 4
/// to 8 when the number check accepts a number.
struct Selector {
    enum : u8 { selector_0, selector_1, selector_2, selector_3, selector_4 };
};

/// Sequence records in overlay data: the rest sequence record, and the one that event code 2 starts with an accepted
/// number.
inline constexpr Address rest_sequence = 0x8012C278, event_2_sequence = 0x8012C298;

/// The class's own routines.
inline constexpr Routine set_up{0x80121C74}, state_0_handler{0x80121DA4}, state_1_handler{0x80122140},
    state_2_handler{0x80121ED8}, check_number{0x801222DC}, edge_call_on_half_4{0x801221EC},
    edge_call_on_half_2{0x80122264};

}  // namespace stage_g::number_check_object
