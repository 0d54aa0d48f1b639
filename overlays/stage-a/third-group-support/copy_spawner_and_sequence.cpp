// The copy spawner of the third group's objects, and the sub-state sequence that ends by handing an object to main
// state 1, sub-state 3.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Makes a second actor from an existing one and, separately, walks an object through a stepped
// sequence back to main state 1. The spawner allocates, sets up and only then copies position,
// heading and variant from the caller, so a refused set-up leaves the new actor without them. The
// sequence keeps its place in the object's sub-state between calls, and its last step waits until
// byte +0x5E is nonzero.
struct CopiedObject : ThirdGroupObject {
    TABLE(u8, bytes_18, 0x18)  // copied from the caller
};

void copy_into_new_actor(Ptr<CopiedObject> new_actor, Ptr<CopiedObject> self) {
    new_actor->flags_0D() = self->flags_0D();
    for (int i = 0; i < 3; ++i) new_actor->bytes_18(i) = self->bytes_18(i);
    // Each part is written through without a null test, so the six records must exist before this
    // runs; the caller copies only after a set-up that was not refused.
    for (int i = 0; i <= 5; ++i) new_actor->part(i)->word_40() = 0;  // the six words +0xC0 to +0xD4
    new_actor->x() = self->x();
    new_actor->y() = self->y();
    new_actor->half_54() = 0;
    new_actor->z() = self->z();
    new_actor->half_58() = 0;
    new_actor->heading() = self->heading();
    new_actor->byte_2A() = self->byte_2A();
    // variant_limit_test picks its limits by this value, so the new actor is tested like its
    // source.
    new_actor->variant() = self->variant();
}

/// Answers whether a new actor was spawned and set up.
Answer spawn_copy_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Routine third_group_behaviour{0x801356F8};
    constexpr int value_15 = 15, value_18 = 18, value_25 = 25, value_255 = 255;
    constexpr Ref<CopiedObject> self{s1}, new_actor{s0};
    constexpr Int set_up_answer{v0}, spawned{v0};

    ROUTINE(0x801371CC, 10) {
        frame.open();
        self = a0;
        CALL(resident_actor_alloc(self, 3, 2, value_95), 0x801371F4, 3);
        // A null pointer leaves 0 in v0, which is also where the answer is kept, so this exit
        // answers false without setting it.
        if (!(new_actor = v0)) goto finish;
        BLOCK(0x80137200, 10);
        new_actor->behaviour() = third_group_behaviour;
        CALL(resident_800519E0(new_actor, value_18, resource_ptr_table[set_up_word], set_up_table), 0x80137228, 2);
        if (set_up_answer) {
            BLOCK(0x80137230, 3);
            // The actor is already allocated at this point and is not given back here; it is only
            // moved to state_3 and gets nothing copied.
            new_actor->main_state() = Life::state_3;
            spawned = false;
            goto finish;
        }
        BLOCK(0x8013723C, 12);
        new_actor->main_state() = Life::state_2;
        new_actor->state() = value_255;
        new_actor->half_40() = value_15;
        new_actor->resource() = resource_ptr_table[resource_word];
        CALL(resident_80077C40(new_actor, animation_set, value_25), 0x8013726C, 38);
        copy_into_new_actor(new_actor, self);
        spawned = true;
    finish:
        JOIN(0x80137304, 6);
        return frame.ret();
    }
}

/// A start, a wait for +0x5E, and a finish that hands the object to main state 1, sub-state 3.
Answer sub_state_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int value_22 = 22, value_60 = 60, bit_0x40 = 0x40, sub_state_3 = 3, state_0 = 0;
    constexpr int resident_80074590_a0 = 143;
    constexpr Ref<ThirdGroupObject> self{s0};

    ROUTINE(0x80137780, 13) {
        frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(SubStateSequence::step_0) {
            BLOCK(0x801377D0, 5);
            self->flags_1B() &= ~bit_0x40;
            CALL(resident_80026100(12), 0x801377E4);
        }
        WHEN(SubStateSequence::step_128) {
            BLOCK(0x801377E4, 4);
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x801377F4, 8);
            self->hold_phase() = HoldPhase::released;
            CALL(select_motion(self, value_22, 4), 0x80137814, 5);
            ++self->sub_state();
        }
        WHEN(SubStateSequence::step_129) {
            BLOCK(0x80137828, 4);
            // While the byte is zero the sub-state stays as it is, so the next call comes back to
            // this same test.
            if (!self->byte_5E()) goto finish;
            BLOCK(0x80137838, 7);
            self->byte_BF() = true;
            CALL(select_motion(self, Motion::motion_0, 8), 0x80137854, 3);
            CALL(probe_ground(self, self->y()), 0x80137860, 9);
            {
                // The scratch word is taken after probe_ground, so that vertical_level gets the
                // level that belongs to the object's present y.
                const s16 level = scratch_1F8001A4;
                self->sub_state() = sub_state_3;
                self->main_state() = Life::state_1;
                self->state() = state_0;
                self->half_40() = value_60;
                self->vertical_level() = level;
            }
        }
    finish:
        JOIN(0x80137884, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801371CC, spawn_copy_body());
BODY(stage_a, func_80137780, sub_state_sequence());
