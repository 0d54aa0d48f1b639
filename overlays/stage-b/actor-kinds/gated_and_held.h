// What the held actor and the area-gated actor share: their set-up through the byte at 0x80141AB7 and the two calls of
// resident_8003116C with which they end.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b::gated_and_held {

using namespace stage_b_assets;
using namespace stage_objects;

inline Call set_up_with_80141AB7(Ptr<Actor> gated_and_held) {
    return resident_80051B70(gated_and_held, set_up_argument, set_up_id_80141AB7);
}

/// The two calls of resident_8003116C at its end. Starts with a call; RUN(first, first + 0x10, ...), ending in a block
/// of `last_count`.
inline Answer end_calls(Ptr<Position> position, u32 last_count) {
    SECTION(0) {
        CALL(resident_8003116C(0x504, word(position), common_8003116C_a2), 0x00, 4);
        CALL(resident_8003116C(0x503, word(position), common_8003116C_a2), 0x10, last_count);
        return done();
    }
}

}  // namespace stage_b::gated_and_held
