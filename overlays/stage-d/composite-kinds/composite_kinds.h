// The composite actor of five kinds: an actor that owns a row of parts and runs its kind's sequence over them.
#pragma once

#include "game/composite_part.h"
#include "game/stage_d_routines.h"

namespace stage_d::composite_kinds {

enum Kind : u8 { kind_0, kind_1, kind_2, kind_3, kind_4, kinds };

struct CompositeActor : Actor {
    FIELD(u16, countdown, 0x40)
    FIELD(s16, colour_set, 0x42)      // kind 3: the colour block that it uploads next, 0 to 2
    FIELD(u16, restarted, 0x42)       // kind 4: 1 once the rise of its parts has started again
    FIELD(u8, set_up_mark, 0x46)      // kinds 0 to 2: set to 1 by the set-up
    FIELD(u8, tick_wait, 0x5F)        // kind 4: calls left before the next turning sound
    TABLE(u16, pivot_settings, 0x60)  // kind 4: nine halves that its set-up gives
    FIELD(u8, reference_below, 0xBF)  // kind 2: 0 while the reference point is higher than its limit
    TABLE(Ptr<CompositePart>, composite_part, 0xC0)
};

// Routines of the family that call one another by address.
inline constexpr Routine kind_4_sequence{0x8012AE84};
inline constexpr Routine linked_part_motion{0x8012BF34};
inline constexpr Routine progress_byte_states{0x8012C6DC};
inline constexpr Routine kind_3_sequence{0x8012A99C};  // another stretch of the overlay holds it
inline constexpr Routine composite_kinds_driver{0x8012C910};

}  // namespace stage_d::composite_kinds
