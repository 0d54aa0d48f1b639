// Stage G's wall probe ahead: a point at an object's reach along its heading, between its two heights, is pushed out
// of the walls of its grid cell, and the object with it.
#include "game/actor_set.h"

namespace stage_g::wall_probe {
namespace {

/// Answers 1 when the object was pushed out of a wall, else 0.
Answer probe_wall_ahead() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int ahead_z{s1};

    ROUTINE(0x8010A7D8, 8) {
        frame.open();
        self = a0;
        CALL(resident_sin(self->heading()), 0x8010A7F8, 7);
        ahead_z = mul(-s32(v0), self->reach()) >> 12;
        CALL(resident_cos(self->heading()), 0x8010A814, 15);
        probe_offset->x() = mul(v0, self->reach()) >> 12;
        {
            const u16 height_86 = u16(self->vertical_span());
            const u16 height_84 = u16(self->vertical_reach());
            probe_offset->z() = ahead_z;
            probe_offset->y() = height_86 - height_84;
        }
        CALL(wall_push_out(word(self->position()), probe_offset), 0x8010A850, 6);
        v0 = v0 != 0 ? 1 : 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::wall_probe

BODY(stage_g, func_8010A7D8, stage_g::wall_probe::probe_wall_ahead());
