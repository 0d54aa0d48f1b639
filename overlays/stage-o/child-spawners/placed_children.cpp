// The spawners of the children that the multi-phase object's turn-and-fire moves launch: a ballistic object or a
// homing object, placed at the offset that resident_800844C0 makes from a fixed input vector, added to the base
// position of a placement record that the parent points to.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/ballistic_object.h"
#include "game/stage-o/homing_object.h"
#include "game/stage-o/routines.h"

namespace stage_o::child_spawners {
namespace {

/// The placement record: the block at its +0x18 goes to resident_800844C0, and its base position places a child.
struct Placement : Record {
    static constexpr s32 block_18 = 0x18;
    FIELD(u16, base_x, 0x2C)
    FIELD(u16, base_y, 0x30)
    FIELD(u16, base_z, 0x34)
};

/// The parent: each spawner places its child from another placement record, and copies the parent's bytes +0x2A and
/// +0xBE into it.
struct Parent : Actor {
    FIELD(u8, byte_BE, 0xBE)
    FIELD(Ptr<Placement>, homing_placement, 0xC4)
    FIELD(Ptr<Placement>, ballistic_placement, 0x100)
};

/// What resident_actor_alloc_alt is asked for.
constexpr s32 child_alloc_a0 = 1, child_alloc_a1 = 2;
constexpr u8 ballistic_type = 88, homing_type = 209;
/// The x of the input vector from which resident_800844C0 makes each child's offset.
constexpr s16 ballistic_input_x = 50, homing_input_x = 200;

/// The child's integer position: the offset added to the base, the placement record read afresh for each
/// axis; the fraction halves stay as the allocator left them. Then the parent's bytes +0x2A and +0xBE.
template <typename Child>
void place_child(Ref<Parent> parent, Ref<Child> child, Ptr<Placement> (*placement)(Ref<Parent>)) {
    {
        const Ptr<Placement> from = placement(parent);
        const u16 base = from->base_x();
        const u16 offset = placement_offset->x();
        child->x() = s16(base + offset);
    }
    {
        const Ptr<Placement> from = placement(parent);
        const u16 base = from->base_y();
        const u16 offset = placement_offset->y();
        child->y() = s16(base + offset);
    }
    {
        const Ptr<Placement> from = placement(parent);
        const u16 base = from->base_z();
        const u16 offset = placement_offset->z();
        child->z() = s16(base + offset);
    }
    child->byte_2A() = parent->byte_2A();
    child->byte_BE() = parent->byte_BE();
}

Ptr<Placement> ballistic_placement(Ref<Parent> parent) { return parent->ballistic_placement(); }
Ptr<Placement> homing_placement(Ref<Parent> parent) { return parent->homing_placement(); }

constexpr Ref<Parent> parent{s3};
/// The new record, in s2: a ballistic object or a homing object.
constexpr Ref<BallisticObject> ballistic_child{s2};
constexpr Ref<HomingObject> homing_child{s2};

/// A ballistic object of the variant in a1 for the parent in a0. Answers the record, or 0 when the allocator returns 0.
Answer spawn_ballistic_object() {
    constexpr Frame frame{40, 16, s3, s0, ra, s2, s1};
    constexpr Int variant{s0};

    ROUTINE(0x80118268, 12) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(child_alloc_a0, child_alloc_a1, 0), 0x80118298, 3);
        ballistic_child = v0;
        if (!ballistic_child) goto leave;  // v0 is already the allocator's 0

        BLOCK(0x801182A4, 17);
        ballistic_child->behaviour() = run_ballistic_object;
        ballistic_child->type_02() = ballistic_type;
        ballistic_child->variant() = u8(variant);
        s1 = s32(scratchpad);
        s0 = s32(placement_offset.address);
        input_vector->x() = ballistic_input_x;
        input_vector->y() = 0;
        input_vector->z() = 0;
        a0 = s32(parent->ballistic_placement()) + Placement::block_18;
        CALL(resident_800844C0(a0, input_vector, s0), 0x801182E8, 25);
        place_child(parent, ballistic_child, ballistic_placement);
        JOIN(0x8011834C, 1);
        v0 = ballistic_child;
    leave:
        BLOCK(0x80118350, 7);
        return frame.ret();
    }
}

/// A homing object for the parent in a0, counted among the live ones. Answers the record, or 0 when the allocator
/// returns 0.
Answer spawn_homing_object() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};

    ROUTINE(0x80118A44, 11) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(child_alloc_a0, child_alloc_a1, 0), 0x80118A70, 3);
        homing_child = v0;
        if (!homing_child) goto leave;

        BLOCK(0x80118A7C, 21);
        homing_child->behaviour() = run_homing_object;
        homing_child->type_02() = homing_type;
        homing_child->variant() = 0;
        s1 = s32(scratchpad);
        s0 = s32(placement_offset.address);
        input_vector->x() = homing_input_x;
        input_vector->y() = 0;
        input_vector->z() = 0;
        {
            const u8 count = live_record_count;
            live_record_count = u8(count + 1);
        }
        a0 = s32(parent->homing_placement()) + Placement::block_18;
        CALL(resident_800844C0(a0, input_vector, s0), 0x80118AD0, 25);
        place_child(parent, homing_child, homing_placement);
        JOIN(0x80118B34, 1);
        v0 = homing_child;
    leave:
        BLOCK(0x80118B38, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::child_spawners

BODY(stage_o, func_80118268, stage_o::child_spawners::spawn_ballistic_object());
BODY(stage_o, func_80118A44, stage_o::child_spawners::spawn_homing_object());
