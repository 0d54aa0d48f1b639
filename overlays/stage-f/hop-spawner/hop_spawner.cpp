// The hopping children's spawner and the set-up of each hop: a child is made at its parent's first point and hops
// between that point and the second, a short hop out and a long hop back.
#include "game/resident.h"
#include "game/stage-f/hopping_child.h"

namespace stage_f_hop_spawner {
namespace {

using stage_f::HopParent, stage_f::HopPoint, stage_f::HoppingChild;

/// One of the parent's link words, seen through a register that holds its address.
struct PointLink : Record {
    FIELD(Ptr<HopPoint>, point, 0)
};

constexpr Routine hopping_child_behaviour{0x80126F84};
constexpr s32 child_alloc_a1 = 0, child_alloc_a2 = 2, child_alloc_a3 = 86;
// Both hops take half a turn: countdown times step is 2048.
constexpr s32 short_hop_frames = 16, short_hop_step = 128, long_hop_frames = 64, long_hop_step = 32;
// Offsets of the two points' link words in the parent.
constexpr s32 first_point_link = 0xD0, second_point_link = 0xDC;

/// A child for the parent in a0, with the index in a1, at the parent's first point. The allocator records the
/// parent in the child's word +0x10 by itself. The answer is 1, or 0 when no record was free.
Answer spawn_hopping_child() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<HopParent> parent{s0};
    constexpr Int index{s1};
    constexpr Ref<HoppingChild> child{v0};

    ROUTINE(0x80127358, 10) {
        frame.open();
        parent = a0;
        index = a1;
        CALL(resident_actor_alloc(a0, child_alloc_a1, child_alloc_a2, child_alloc_a3), 0x80127380, 2);
        if (child == 0) goto none;
        BLOCK(0x80127388, 22);
        child->behaviour() = v1 = hopping_child_behaviour;
        actor_presets::raise_byte_28_top_bit(child);
        child->x() = parent->first_point()->x();
        child->y() = parent->first_point()->y();
        child->index() = index;
        child->z() = parent->first_point()->z();
        v0 = 1;
        goto finish;

    none:
        BLOCK(0x801273E0, 1);
        v0 = 0;
    finish:
        JOIN(0x801273E4, 5);
        return frame.ret();
    }
}

/// Sets up the child's next hop from the parent's points as they stand now: a1 = 0 the short hop from the first
/// point to the second, otherwise the long hop back. The hop runs from the base point plus the vector to the base.
Answer set_up_hop() {
    constexpr Ref<HoppingChild> child{a0};
    constexpr Int kind{a1}, parent{v1}, end_link{a2}, start_link{a3}, frames{t0}, step{t1};
    constexpr Ref<PointLink> end{a2}, start{a3};

    ROUTINE(0x801273F8, 3) {
        parent = child->hop_parent();
        if (kind != 0) goto long_hop;
        BLOCK(0x80127404, 5);
        end_link = parent + second_point_link;
        start_link = parent + first_point_link;
        frames = short_hop_frames;
        step = short_hop_step;
        goto set_up;

    long_hop:
        BLOCK(0x80127418, 4);
        end_link = parent + first_point_link;
        start_link = parent + second_point_link;
        frames = long_hop_frames;
        step = long_hop_step;
    set_up:
        JOIN(0x80127428, 40);
        child->countdown() = frames;
        child->arc_step() = step;
        child->arc_angle() = 0;
        child->base_point()->x() = end->point()->x();
        child->base_point()->y() = end->point()->y();
        child->base_point()->z() = end->point()->z();
        child->hop_vector()->x() = start->point()->x() - child->base_point()->x();
        child->hop_vector()->y() = start->point()->y() - child->base_point()->y();
        child->hop_vector()->z() = start->point()->z() - child->base_point()->z();
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_hop_spawner

BODY(stage_f, func_80127358, stage_f_hop_spawner::spawn_hopping_child());
BODY(stage_f, func_801273F8, stage_f_hop_spawner::set_up_hop());
