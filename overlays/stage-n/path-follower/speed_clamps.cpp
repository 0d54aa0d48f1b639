// The path follower's speed clamps: each holds its speed between the reset speed and an upper bound, the lower bound in
// one body and the upper in a second, which the first jumps to. They are the bounds that the update applies after
// each of its two motion workers.
#include "game/stage-n/path_actor.h"

namespace stage_n::path_follower {
namespace {

/// The clamps reach the speed through the path block, the part of the record from +0x60 on: PathFollower::path_speed.
struct PathBlock : Record {
    FIELD(s16, speed, 0x0C)
};

/// a0: the path follower. Leaves a0 at its path block and v1 at the speed as read; v0 is the bound that the speed ends
/// at or, when it was not below the reset speed, the upper bound.
Answer clamp_speed(s32 speed_bound) {
    constexpr Ref<PathBlock> block{a0};
    constexpr Int speed{v1}, within_bound{v0};

    ROUTINE(0x8010E8F4, 6) {
        block = word(block) + path_block_offset;
        speed = block->speed();
        within_bound = speed < speed_bound + 1;
        if (speed >= reset_speed) goto upper_bound;
        BLOCK(0x8010E90C, 3);
        v0 = reset_speed;
        block->speed() = reset_speed;
        return ret();

    upper_bound:
        // The second body: a0 and v0 as the first left them.
        BLOCK(0x8010E918, 2);
        {
            const bool was_within_bound = within_bound != 0;
            v0 = speed_bound;
            if (was_within_bound) goto done;
        }
        BLOCK(0x8010E920, 1);
        block->speed() = speed_bound;
    done:
        BLOCK(0x8010E924, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010E8F4, stage_n::path_follower::clamp_speed(6784));
BODY(stage_n, func_8010E92C, stage_n::path_follower::clamp_speed(13584));
