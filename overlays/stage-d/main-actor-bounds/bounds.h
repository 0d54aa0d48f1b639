// What the main actor's frame-end checks share: its fields that they read.
#pragma once

#include "game/contact_steps.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_d::bounds {

/// The main actor as the frame-end checks see it. They read a request in its request_word: bit 15 pending, bits 8-11
/// the kind, bits 12-14 the selector.
struct BoundedActor : MainActor {
    FIELD(u8, zone_angle_byte, 0x2B)  // the zone angle divided by 16
    FIELD(u16, triple_7A, 0x7A)       // a triple of halfwords, always written together
    FIELD(u16, triple_7C, 0x7C)
    FIELD(u16, triple_7E, 0x7E)
};

}  // namespace stage_d::bounds
