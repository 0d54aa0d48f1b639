// Two tests of where the follower stands on its path: the one-shot lean and lane test, the same decision as the
// update makes inline, and whether its current node lies beyond node 832.
#include "game/progress.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_follower {
namespace {

constexpr u32 decided_offset = 0x05;  // of one_shot_test from progress_flags, which the test keeps in a register
constexpr Address node_832 = path_node_table.address + 832 * PathNode::size;

/// Once one_shot_test is clear: a lean beyond a sixth of a turn decides 0; on lane A, a marked current node and a
/// marked node for the lane A point 1000 units behind decide 1. The outcome goes to the follower's +7, and
/// one_shot_test marks the test decided.
Answer test_lean_and_lane() {
    constexpr Frame frame{72, 56, s0, s1, ra};
    constexpr Ref<PathFollower> self{s0};
    constexpr Int progress{s1};
    constexpr Ref<PathNode> node{v0};
    constexpr LocalRecord<PathPoint> test_point{48};
    constexpr LocalRecord<Matrix> test_transform{16};

    STORES(0x8010E880, 0x8010E8D8, 0x8010E8DC);

    ROUTINE(0x8010E834, 11) {
        frame.open();
        self = a0;
        progress = progress_flags;
        if (Cell<s8>{word(progress) + decided_offset} != 0) goto done;
        BLOCK(0x8010E860, 7);
        if (u16(u16(self->lean()) + lean_test_limit) >= 2 * lean_test_limit + 1) {
            BLOCK(0x8010E87C, 2);
            self->outcome() = 0;
            goto decided;
        }
        BLOCK(0x8010E884, 5);
        if (!(self->path_flags() & PathFlag::on_lane_a)) goto done;
        BLOCK(0x8010E898, 7);
        a0 = self->current_node();
        if (!(a0.as<PathNode>()->flags() & node_mark)) goto done;
        BLOCK(0x8010E8B4, 4);
        CALL(query_path_first_timing(a0, self->segment_distance() + lean_test_lookback, test_point, test_transform),
             0x8010E8C4, 5);
        if (!(node->flags() & node_mark)) goto done;
        BLOCK(0x8010E8D8, 1);
        self->outcome() = 1;
    decided:
        BLOCK(0x8010E8DC, 1);
        Cell<u8>{word(progress) + decided_offset} = 1;
    done:
        BLOCK(0x8010E8E0, 5);
        return frame.ret();
    }
}

/// a0: a record of the path follower's layout. v0 = 1 when its node lies beyond node 832, compared as addresses;
/// v1 = the node.
Answer beyond_node_832() {
    constexpr Ref<PathFollower> self{a0};
    constexpr Int node{v1};

    ROUTINE(0x8010E820, 5) {
        node = self->current_node();
        v0 = node_832 < u32(node) ? 1 : 0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010E834, stage_n::path_follower::test_lean_and_lane());
BODY(stage_n, func_8010E820, stage_n::path_follower::beyond_node_832());
