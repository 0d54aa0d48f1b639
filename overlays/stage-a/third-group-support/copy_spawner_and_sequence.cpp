// The copy spawner of the third group's objects, and the sub-state sequence by which one returns to main state 1 after
// a seize.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

struct CopiedObject : ThirdGroupObject {
    TABLE(u8, bytes_18, 0x18)  // copied from the caller
};

void copy_into_successor(Ptr<CopiedObject> successor, Ptr<CopiedObject> self) {
    successor->flags_0D() = self->flags_0D();
    for (int i = 0; i < 3; ++i) successor->bytes_18(i) = self->bytes_18(i);
    for (int i = 0; i <= main_link; ++i) successor->part(i)->word_40() = 0;
    successor->x() = self->x();
    successor->y() = self->y();
    successor->half_54() = 0;
    successor->z() = self->z();
    successor->half_58() = 0;
    successor->heading() = self->heading();
    successor->byte_2A() = self->byte_2A();
    successor->variant() = self->variant();
}

/// Answers whether a successor was set up.
Answer spawn_copy_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Routine third_group_behaviour{0x801356F8};
    constexpr int start_timer = 15, successor_animation = 25;
    constexpr Ref<CopiedObject> self{s1}, successor{s0};
    constexpr Int refused{v0}, spawned{v0};

    ROUTINE(0x801371CC, 10) {
        frame.open();
        self = a0;
        CALL(resident_actor_alloc(self, 3, 2, value_95), 0x801371F4, 3);
        if (!(successor = v0)) goto finish;
        BLOCK(0x80137200, 10);
        successor->behaviour() = third_group_behaviour;
        CALL(resident_800519E0(successor, part_total, resource_ptr_table[set_up_word], set_up_table), 0x80137228, 2);
        if (refused) {
            BLOCK(0x80137230, 3);
            successor->main_state() = Life::ending;
            spawned = false;
            goto finish;
        }
        BLOCK(0x8013723C, 12);
        successor->main_state() = Life::state_2;
        successor->state() = successor_state;
        successor->timer() = start_timer;
        successor->resource() = resource_ptr_table[resource_word];
        CALL(resident_80077C40(successor, animation_set, successor_animation), 0x8013726C, 38);
        copy_into_successor(successor, self);
        spawned = true;
    finish:
        JOIN(0x80137304, 6);
        return frame.ret();
    }
}

/// After a seize: a start, a wait for +0x5E, and a finish that hands the object back to main state 1.
Answer return_after_seize() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int seize_animation = 22, finish_time = 60;
    constexpr Ref<ThirdGroupObject> self{s0};

    ROUTINE(0x80137780, 13) {
        frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(SeizeReturn::starting) {
            BLOCK(0x801377D0, 5);
            self->status_flags() &= ~hit_call_made;
            CALL(resident_80026100(12), 0x801377E4);
        }
        WHEN(SeizeReturn::cueing) {
            BLOCK(0x801377E4, 4);
            CALL(resident_80074590(recoil_cue, 0, 0), 0x801377F4, 8);
            self->hold_phase() = HoldPhase::released;
            CALL(animate(self, seize_animation, 4), 0x80137814, 5);
            ++self->sub_state();
        }
        WHEN(SeizeReturn::waiting) {
            BLOCK(0x80137828, 4);
            if (!self->byte_5E()) goto finish;
            BLOCK(0x80137838, 7);
            self->byte_BF() = true;
            CALL(animate(self, Animation::animation_0, 8), 0x80137854, 3);
            CALL(probe_ground(self, self->y()), 0x80137860, 9);
            {
                const s16 ground = ground_height;
                self->sub_state() = ProximityStep::holding;
                self->main_state() = Life::running;
                self->state() = State::proximity_trigger;
                self->timer() = finish_time;
                self->floor_height() = ground;
            }
        }
    finish:
        JOIN(0x80137884, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801371CC, spawn_copy_body());
BODY(stage_a, func_80137780, return_after_seize());
