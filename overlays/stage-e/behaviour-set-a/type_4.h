// The type-4 object: five parts that move with it, a target z kept from its start, and the sequences that
// sequence_selector picks: the two approaches from z 20000 toward that target, and the carry up to z 21000.
#pragma once

#include "game/camera.h"
#include "game/input.h"
#include "game/transform.h"
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {

/// The type-4 object's record: `parameter` is its target z.
struct TypeFourObject : SetObject {
    FIELD(s16, sound_countdown, 0x42)
};

inline constexpr s32 repeating_sound = 141;
inline constexpr s16 period_speed_limit = 8192;

/// Eight times the distance from z to (target z - 200): the speed term, whose low half is the speed at +0x44.
inline s32 speed_term(Ptr<TypeFourObject> self) { return (u16(self->z()) - (u16(self->parameter()) - 200)) << 3; }

/// The sound countdown's new value: (12288 - the speed, at most 8192) >> 8.
inline s16 sound_period(s32 speed) {
    const s32 limited = s16(speed) <= period_speed_limit ? s16(speed) : period_speed_limit;
    return s16((12288 - limited) >> 8);
}

/// One step of the scratchpad point toward its end values, while z is below the target z + 300. Its blocks lie at
/// fixed distances from `first`: RUN(first, first + 0x70, ...).
inline Answer approach_scratch_point() {
    SECTION(0x00) {
        BLOCK(0x00, 8);
        scratch_point->x() = u16(scratch_point->x()) - 8;
        if (scratch_point->x() >= 11633) goto step_y;
        BLOCK(0x20, 2);
        scratch_point->x() = 11633;
    step_y:
        JOIN(0x28, 8);
        scratch_point->y() = u16(scratch_point->y()) - 8;
        if (scratch_point->y() >= -4777) goto step_z;
        BLOCK(0x48, 2);
        scratch_point->y() = -4777;
    step_z:
        JOIN(0x50, 8);
        scratch_point->z() = u16(scratch_point->z()) + 16;
        if (scratch_point->z() < 16544) return done();
        BLOCK(0x70, 4);
        scratch_point->z() = 16543;
        return done();
    }
}

inline void start_scratch_point() {
    scratch_point->x() = 11873;
    scratch_point->y() = -4561;
    scratch_point->z() = 16063;
}

}  // namespace stage_e::set_a
