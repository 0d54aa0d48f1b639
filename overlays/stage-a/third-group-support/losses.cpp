// How an object of the third group returns to main state 1 after a seize, and the copy spawner that follows its end.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Leaves a lingering copy of an object behind and, in a second routine, brings a seized object
// back to main state 1. The copy takes over place, heading, tint and variant, has the models of
// its first parts cleared, and starts in the successor state with a timer of 15. The return keeps
// its step in the sub-state and waits for the companion to be gone before it hands over with a
// timer of 60.
struct Tinted : ThirdGroupObject {
    TABLE(u8, tint, 0x18)  // red, green, blue
};

void copy_lower_body(Ptr<Tinted> rest, Ptr<Tinted> self) {
    rest->flags_0D() = self->flags_0D();
    for (int i = 0; i < 3; ++i) rest->tint(i) = self->tint(i);
    // Parts from first_cleared_link on keep whatever the set-up gave them, so this loop has to
    // follow the set-up.
    for (int i = 0; i < first_cleared_link; ++i) rest->part(i)->model() = 0;
    rest->x() = self->x();
    rest->y() = self->y();
    // Only the heading is taken over; zeroing the other two rotations keeps a tilt of the source
    // out of the copy.
    rest->rotation_x() = 0;
    rest->z() = self->z();
    rest->rotation_z() = 0;
    rest->heading() = self->heading();
    rest->zone() = self->zone();
    rest->variant() = self->variant();
}

/// Answers whether there was room for them.
Answer spawn_copy_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Routine third_group_behaviour{0x801356F8};
    constexpr int lingering_time = 15, sinking_animation = 25;
    constexpr Ref<Tinted> self{s1}, rest{s0};
    constexpr Int refused{v0}, spawned{v0};

    ROUTINE(0x801371CC, 10) {
        frame.open();
        self = a0;
        CALL(resident_actor_alloc(self, 3, 2, group_kind), 0x801371F4, 3);
        if (!(rest = v0)) goto finish;
        BLOCK(0x80137200, 10);
        rest->behaviour() = third_group_behaviour;
        CALL(resident_800519E0(rest, part_total, resource_ptr_table[model_slot], part_table), 0x80137228, 2);
        // refused and spawned share v0, so the refusal is tested before the answer is written.
        if (refused) {
            BLOCK(0x80137230, 3);
            rest->main_state() = Life::released;
            spawned = false;
            goto finish;
        }
        BLOCK(0x8013723C, 12);
        rest->main_state() = Life::state_2;
        rest->state() = successor_state;
        // successor_action decrements before it tests, so 15 runs out on the fifteenth call.
        rest->timer() = lingering_time;
        rest->resource() = resource_ptr_table[animation_slot];
        CALL(start_animation(rest, animation_set, sinking_animation), 0x8013726C, 38);
        copy_lower_body(rest, self);
        spawned = true;
    finish:
        JOIN(0x80137304, 6);
        return frame.ret();
    }
}

/// Grabbed by the attached object, it waits until that has been torn off, and hides.
Answer return_after_seize() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int seize_animation = 22, hiding_time = 60;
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
            CALL(play_sound(recoil_cue, 0, 0), 0x801377F4, 8);
            self->hold_phase() = HoldPhase::released;
            CALL(animate(self, seize_animation, 4), 0x80137814, 5);
            ++self->sub_state();
        }
        WHEN(SeizeReturn::waiting) {
            BLOCK(0x80137828, 4);
            // set_up_record also sets this flag when it gets no companion, so an object in that
            // condition does not wait here.
            if (!self->no_companion()) goto finish;
            BLOCK(0x80137838, 7);
            self->flag_BF() = true;
            CALL(animate(self, Animation::animation_0, 8), 0x80137854, 3);
            CALL(probe_ground(self, self->y()), 0x80137860, 9);
            {
                const s16 surface = ground_height;
                // These fields are written only when the wait is over, so main state 1 begins with
                // its state, sub-state and timer in place.
                self->sub_state() = ProximityStep::holding;
                self->main_state() = Life::running;
                self->state() = State::proximity_trigger;
                self->timer() = hiding_time;
                self->floor_height() = surface;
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
