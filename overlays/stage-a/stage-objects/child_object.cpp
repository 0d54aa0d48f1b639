// A child object spawned from a parent record, at the point, height and heading that the parent holds.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

// The spawner's own record, seen with the fields that must hold their values before
// spawn_child_object is called, since it copies them once.
struct Parent : Actor {
    FIELD(s16, held_heading, 0x60)  // the child's heading
    FIELD(s16, point_x, 0x7C)
    FIELD(s16, point_z, 0x7E)
};

constexpr int kind_number = 88, set_up_id = 104, value_2048 = 2048;

constexpr Routine child_object_behaviour{0x801246F0};

Answer child_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1}, answer{v0};  // answer: the test's

    ROUTINE(0x801246F0, 9) {
        frame.open();
        self = a0, s1 = 1;
        // Read once, so the call that sets up does nothing else, and the raised value counts from
        // the next call. A value without a branch below goes straight to the exit.
        main_state = self->main_state();
        RUN(0x80124714, 0x8012473C, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80124744, 4);
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x80124754, 13);
            self->half_82() = 128;
            self->half_80() = 64;
            self->half_86() = 64;
            self->kind_active_byte() = 1;
            self->half_84() = 0;
            self->half_BA() = value_2048;
            ++self->main_state();
        }
        // Nothing in this routine writes main_state here, so the test and the call after it repeat
        // until something else changes the state.
        WHEN(Life::state_1) {
            BLOCK(0x80124788, 2);
            CALL(call_8007778C_if_variant_passes(self), 0x80124790, 2);
            // This tests v0 as the call above left it, so no other call may come between the two.
            if (answer) {
                BLOCK(0x80124798, 2);
                CALL(resident_80051844(self), 0x801247A0, 2);
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x801247A8, 2);
            CALL(resident_8007A624(self), 0x801247B0);
        }
        BLOCK(0x801247B0, 5);
        return frame.ret();
    }
}

/// Answers 1 when a record was allocated and filled, else 0.
Answer spawn_child_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Parent> parent{s0};
    constexpr Ref<Actor> child{v0};

    ROUTINE(0x801247C4, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(parent, 1, 4, kind_number), 0x801247E4, 2);
        if (child) {
            BLOCK(0x801247EC, 24);
            child->behaviour() = child_object_behaviour;
            child->byte_03() = parent->byte_03();
            child->byte_2A() = parent->byte_2A();
            // x and z come from the held point, but the height is the parent's own y. The
            // behaviour routine does not copy them again, so a parent that moves later does not
            // carry the child along.
            child->x() = parent->point_x();
            child->y() = parent->y();
            child->z() = parent->point_z();
            child->rotation_x() = 0;
            child->rotation_z() = 0;
            child->heading() = parent->held_heading();
        }
        JOIN(0x8012484C, 4);
        // Turns the pointer in v0 into 1 or 0, so the caller does not get the child's address.
        return frame.ret(child != 0);
    }
}

}  // namespace

BODY(stage_a, func_801246F0, child_object_behaviour_body());
BODY(stage_a, func_801247C4, spawn_child_object());
