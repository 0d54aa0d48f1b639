// The lift actor: it owns two sub-records and carries the main actor vertically on the first, its platform; the
// activation sequence shrinks the second one's +0x38.
#pragma once

#include "game/stage_objects.h"

namespace stage_b_lift {

struct Lift : Actor {
    FIELD(u8, phase, 0x05)  // within the state
    // +0x06, step_byte_06: the step byte, the workers' step within the running sequence
    FIELD(s16, run_counter, 0x40)
    FIELD(Ptr<Part>, platform, 0xC0)
    FIELD(Ptr<Part>, second_sub_record, 0xC4)
};

/// The main state byte +4 when the set-up finds too few free records: every later run only calls
/// resident_8007A624.
struct LiftState {
    enum : u8 { set_up_failed = 3 };
};

inline constexpr int argument_22 = 22;  // what resident_80040B48 and resident_80040C00 are handed

}  // namespace stage_b_lift
