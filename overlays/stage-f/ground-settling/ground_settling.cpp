// Putting an actor on the ground of the stage grid: a probe that asks the ground query once for the actor's
// position and remembers a find, and a height search that moves the actor 128 toward less y and probes again and
// again, 32 further each time, until one finds ground.
#include "game/actor_set.h"
#include "game/stage-f/support.h"
#include "game/stage-g/objects.h"

namespace stage_f::ground_settling {
namespace {

/// Actor::ground_memo, as these routines keep it: nonzero once a probe has found ground.
constexpr u8 grounded = 1;
constexpr s32 search_start_offset = 128, search_step = 32, search_tries = 200;

/// (actor): Actor::ground_memo, probed afresh at the actor's position while it is 0.
Answer grid_ground_probe(Routine ground_query) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<ShortVector> offsets{a1};

    ROUTINE(0x80130F50, 8) {
        frame.open();
        self = a0;
        v0 = self->ground_memo();
        if (v0 != 0) goto leave;
        BLOCK(0x80130F70, 10);
        offsets = grid_query_offset;
        offsets->x() = 0;
        offsets->z() = 0;
        {
            const u16 half_86 = self->half_86();
            offsets->y() = half_86 - u16(self->half_84());
        }
        CALL(ground_query(self->position(), offsets, 0), 0x80130F98, 2);
        v1 = grounded;
        if (v0 <= 0) goto answer;  // an empty cell (255) sets the memo too
        BLOCK(0x80130FA0, 1);
        self->ground_memo() = v1;
    answer:
        JOIN(0x80130FA4, 1);
        v0 = self->ground_memo();
    leave:
        JOIN(0x80130FA8, 4);
        return frame.ret();
    }
}

/// (actor): 1 once a probe at y less 128, then 32 further each time, has found ground; 0 with y as it was after 200
/// probes. The actor is left with Actor::ground_memo clear either way.
Answer search_ground_height(Routine probe) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int tries{s1}, start_y{s2};

    ROUTINE(0x80130BA4, 11) {
        frame.open();
        self = a0;
        start_y = u16(self->y());
        tries = 0;
        self->ground_memo() = 0;
        self->y() = start_y - search_start_offset;
    try_again:
        JOIN(0x80130BD0, 2);
        CALL(probe(self), 0x80130BD8, 2);
        if (v0 != 0) {
            v0 = 1;
            goto found;
        }
        BLOCK(0x80130BE0, 7);
        self->y() = u16(self->y()) + search_step;
        tries = tries + 1;
        v0 = tries < search_tries;
        if (v0 != 0) goto try_again;
        BLOCK(0x80130BFC, 2);
        self->y() = start_y;
        goto leave;

    found:
        BLOCK(0x80130C04, 1);
        self->ground_memo() = 0;
    leave:
        JOIN(0x80130C08, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::ground_settling

BODY(stage_f, func_80130F50, stage_f::ground_settling::grid_ground_probe(stage_f::ground_query));
BODY(stage_g, func_8010A868, stage_f::ground_settling::grid_ground_probe(stage_g::ground_height_query));
BODY(stage_f, func_80130BA4, stage_f::ground_settling::search_ground_height(stage_f::grid_ground_probe));
BODY(stage_g, func_80126C18, stage_f::ground_settling::search_ground_height(stage_g::grid_ground_probe));
