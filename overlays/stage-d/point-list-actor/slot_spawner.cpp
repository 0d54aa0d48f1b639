// The spawner of point-list actors for a slot: kind 6, with the slot number and the caller's a2 in the record.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

constexpr int slot_kind = 6;

/// The allocator makes the caller's a0 the parent; nothing links the new actor.
Answer spawn_slot_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int slot{s0}, value_5E{s1};
    constexpr Ref<PointListActor> actor{v1};

    ROUTINE(0x80121918, 10) {
        frame.open();
        slot = a1;
        value_5E = a2;
        CALL(resident_actor_alloc(a0, 3, 2, 7), 0x80121940, 3);
        actor = v0;
        v0 = 0x80120000;  // what v0 holds when the allocator gave no record
        if (actor) {
            BLOCK(0x8012194C, 7);
            actor->behaviour() = run_dispatcher;
            v0 = slot_kind;
            actor->variant() = slot_kind;  // the kind
            actor->slot() = slot;
            actor->byte_5E() = value_5E;
        }
        JOIN(0x80121968, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_80121918, point_list_actor::spawn_slot_actor());
