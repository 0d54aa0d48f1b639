// A record held at the point that resident_80051D90 gives for its parent's word +0xC0 and its own offset vector, with
// a bob in nine-frame cycles added to its y while the parent's +0x5F stays set, and finished once it clears.
#include "overlays/stage-d/parent-placement/parent_placement.h"

namespace stage_d::parent_placement {
namespace {

using namespace ::parent_placement;

enum Placing : u8 { waiting, following, finishing };

constexpr s16 bob_step_start = 8192, bob_step_change_start = -2048, least_bob_step = -8192;

constexpr Ref<PlacedActor> self{s2};
constexpr Ref<PlacementParent> parent{s1};

/// One frame of the bob: the step is added to the bob accumulator, and the change to the step. Leaves the new step in
/// v0.
void step_bob() {
    v1 = u16(self->bob_step());
    self->bob() = u16(self->bob()) + v1;
    v0 = v1 + u16(self->bob_step_change());
    self->bob_step() = v0;
}

/// Takes the point that the resident program has left, and lifts the 16.16 y by the bob.
void take_point() {
    self->x() = u16(placement_point->x());
    self->y() = u16(placement_point->y());
    self->z() = u16(placement_point->z());
    self->fine_y() = self->fine_y() + (self->bob() << 8);
}

Call call_80051D90() { return resident_80051D90(parent->word_C0(), self->offset(), placement_point); }

/// Answers 1 while the record is placed, 0 while it waits or once its bob has ended.
Answer place_on_parent() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int placing{v1};

    ROUTINE(0x80123C94, 9) {
        frame.open();
        self = a0;
        placing = self->sub_state();
        if (placing == following) goto follow;
        BLOCK(0x80123CB8, 2);
        if (s32(placing) >= 2) goto finish_bob;
        BLOCK(0x80123CC0, 2);
        if (placing != waiting) goto answer_0;
        BLOCK(0x80123CC8, 5);
        parent = self->parent();
        if (parent->byte_5F() == 0) goto answer_0;
        BLOCK(0x80123CDC, 3);
        if (parent->half_62() == 0) goto answer_0;
        BLOCK(0x80123CE8, 9);
        self->bob_step() = bob_step_start;
        self->sub_state() = following;
        self->half_42() = 0;
        self->bob_step_change() = bob_step_change_start;
        goto place;

    follow:
        BLOCK(0x80123D0C, 5);
        parent = self->parent();
        if (parent->byte_5F() != 0) goto bob;
        BLOCK(0x80123D20, 3);
        self->sub_state() = finishing;
        goto answer_1;

    bob:
        BLOCK(0x80123D2C, 14);
        step_bob();
        if (s16(v0) >= least_bob_step) goto follow_point;
        BLOCK(0x80123D64, 3);
        self->bob_step() = bob_step_start;
        self->bob_step_change() = bob_step_change_start;
    follow_point:
        JOIN(0x80123D70, 14);
        CALL(call_80051D90(), 0x80123DA8, 13);
        take_point();
        goto answer_1;

    finish_bob:
        BLOCK(0x80123DDC, 2);
        if (placing != finishing) goto answer_0;
        BLOCK(0x80123DE4, 10);
        parent = self->parent();
        step_bob();
        if (s16(v0) >= least_bob_step) goto place;
        BLOCK(0x80123E0C, 4);
        self->sub_state() = waiting;
        self->bob() = 0;
        goto answer_0;

    place:
        BLOCK(0x80123E1C, 8);
        CALL(call_80051D90(), 0x80123E3C, 13);
        take_point();
    answer_1:
        JOIN(0x80123E70, 2);
        v0 = 1;
        goto finish;
    answer_0:
        BLOCK(0x80123E80, 1);
        v0 = 0;
    finish:
        JOIN(0x80123E84, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::parent_placement

BODY(stage_d, func_80123C94, stage_d::parent_placement::place_on_parent());
