// Steps that stage A's stage objects have in common with other object handlers.
#pragma once

#include "game/stage_objects.h"

namespace object_steps {

using namespace actor_presets;
using namespace stage_objects;

inline constexpr int set_up_argument = 12;       // a1 of the set-up call, resident_80051B70
inline constexpr int resident_80051B04_a1 = 12;  // a1 of every resident_80051B04 call: the same value
inline constexpr int flag_0D_04 = 4;             // bit 0x04 of flags_0D
/// In the trigger byte +0x2B: the value that triggers a sub-state 0; other code writes it.
inline constexpr int trigger_value = 3;
inline constexpr int call_12 = 12, call_26 = 26, call_136 = 136;

/// Sets the object's byte +0x01, which the caller names (`byte_01`, or the eight-variant object's `tail_switch`), to
/// 1 and calls resident_80077EBC on the object.
inline Call set_and_call_80077EBC(Cell<u8> byte_01, Ptr<Actor> object) {
    byte_01 = true;
    return resident_80077EBC(object);
}

/// resident_8006E1C0(a0_8), for callers that leave more in the argument registers.
template <class... Extra>
Call call_with_a0_8(const Extra&... extra) {
    return resident_8006E1C0(a0_8, extra...);
}

inline Call resident_call_12() { return resident_80074590(call_12, 0, 0); }

/// The bit of a progress byte that the object's byte +3 numbers (its low five bits count).
inline u32 bit_of(Ptr<Actor> object) { return 1u << (object->byte_03() & 31); }

inline bool on_eighth_frame() { return tick_counter % 8 == 0; }

/// Calls resident_8007778C on the object and, when it answers nonzero, resident_800517F8. RUN(first, first + 8, ...),
/// and the next block is a BLOCK at first + 0x10.
inline Answer call_800517F8_if_8007778C(Ptr<Actor> object) {
    constexpr Int answer{v0};  // resident_8007778C's

    SECTION(0) {
        CALL(resident_8007778C(object), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 2);
        return leave_to_callee(resident_800517F8(object), 0x10);
    }
}

/// Adds 7 - (rand & 15) to x, y and z of a point in turn (the two-part slider's jitter, the state-table object's
/// random offsets). RUN(first, first + 0x30, ...); the last block has 6 instructions.
template <class Point>
Answer offset_by_rand(Point point) {
    constexpr Int random{v0};

    SECTION(0) {
        CALL(resident_rand(), 0x00, 6);
        point->x() += 7 - (random & 15);
        CALL(resident_rand(), 0x18, 6);
        point->y() += 7 - (random & 15);
        CALL(resident_rand(), 0x30, 6);
        point->z() += 7 - (random & 15);
        return done();
    }
}

}  // namespace object_steps
