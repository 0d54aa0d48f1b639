// One frame's move of an actor along its heading at its speed, and the probe that goes with it: a point ahead of the
// actor at its probe distance, which the grid's push-out may push back out of the grid's planes, moving the actor's x
// and z with it. Headings run along (cosine, -sine) in x and z.
#include "game/actor_set.h"
#include "game/stage-f/support.h"

namespace stage_f::heading_move {
namespace {

constexpr s32 speed_shift = 4, distance_shift = 12;
/// The push-out takes the blocking planes into account too.
constexpr s32 with_blocking_planes = 1;

/// (actor, probe flag): moves the actor; with the flag, the probe's answer, else 0.
Answer step_ahead(Routine probe_here) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> self{s2};
    constexpr Int probe{s1}, along_x{s0};

    ROUTINE(0x80130E20, 9) {
        frame.open(), self = a0, probe = a1;
        CALL(resident_cos(self->heading()), 0x80130E44, 7);
        along_x = mul(self->speed(), v0) >> speed_shift;
        CALL(resident_sin(self->heading()), 0x80130E60, 15);
        self->fine_x() = self->fine_x() + along_x;
        {
            const s32 z = self->fine_z();
            self->fine_z() = z - (mul(self->speed(), v0) >> speed_shift);
        }
        v0 = 0;
        if (probe == 0) goto leave;
        BLOCK(0x80130E9C, 2);
        CALL(probe_here(self), 0x80130EA4);
    leave:
        BLOCK(0x80130EA4, 6);
        return frame.ret();
    }
}

/// (actor): 1 when the push-out answered nonzero for the point ahead of the actor at its probe distance and height.
Answer probe_ahead() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int ahead_z{s1};

    ROUTINE(0x80130EBC, 8) {
        frame.open(), self = a0;
        CALL(resident_sin(self->heading()), 0x80130EDC, 7);
        ahead_z = mul(self->probe_distance(), -s32(v0)) >> distance_shift;
        CALL(resident_cos(self->heading()), 0x80130EF8, 16);
        grid_query_offset->x() = mul(self->probe_distance(), v0) >> distance_shift;
        grid_query_offset->z() = ahead_z;
        {
            const u16 half_86 = self->half_86();
            grid_query_offset->y() = half_86 - u16(self->half_84());
        }
        CALL(stage_f::push_out(self->position(), grid_query_offset, with_blocking_planes), 0x80130F38, 6);
        v0 = v0 != 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::heading_move

BODY(stage_f, func_80130E20, stage_f::heading_move::step_ahead(stage_f::probe_ahead));
BODY(stage_g, func_8010A73C, stage_f::heading_move::step_ahead(Routine{0x8010A7D8}));
BODY(stage_f, func_80130EBC, stage_f::heading_move::probe_ahead());
