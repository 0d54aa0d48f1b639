// The facing state of the actor set: the actor turns toward its partner (the record at +0x10) until resident_80076D68
// reports 1, waits 7 frames in object state 2 and hands itself to state 0x22 or 0x20. The floor and gravity tail runs
// on every frame.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_f_actor_set {
namespace {

enum FacingStep : u8 { start, face, wait };

constexpr int facing_object_state = 0xC7, facing_a2 = 3, wait_object_state = 2, wait_a2 = 6;
constexpr int value_0x100 = 0x100;
constexpr int facing_call_frame = 12, facing_call_a0 = 0x26;
constexpr int wait_frames = 7;

struct FacePartner {
    Address probe;
    Fall fall;
};

/// The heading from the actor toward its partner, both positions taken to 16 bits.
void aim_at_partner(Ptr<ActorSetActor> actor) {
    const Ptr<Actor> partner = actor->partner();
    const s16 dz = s16(u16(partner->z()) - u16(actor->z()));
    const s16 dx = s16(u16(partner->x()) - u16(actor->x()));
    a0 = -s32(dz), a1 = dx;
}

Answer face_partner(FacePartner copy) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int one{s1}, r{s2}, step{v1};

    ROUTINE(0x8010F08C, 7) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8010F0A8, 4);
        r = v0;
        one = 1;
        step = self->sub_state();
        RUN(0x8010F0B8, 0x8010F0DC, section::choose_tree<section::wide_tree_of_three>(step, face));
        SELECT(verdict())
        WHEN(start) {
            BLOCK(0x8010F0E4, 5);
            action_done = 0;
            CALL(resident_object_change_state(self, facing_object_state, facing_a2), 0x8010F0F8, 17);
            self->frame_counter_40() = 0;
            self->sub_state() = self->sub_state() + 1;
            aim_at_partner(self);
            CALL(resident_atan2(a0, a1), 0x8010F13C, 3);
            self->goal_heading() = v0 & 0xFFF;
        }
        WHEN(face) {
            BLOCK(0x8010F148, 4);
            if (self->frame_counter_40() == facing_call_frame) {
                BLOCK(0x8010F158, 4);
                CALL(resident_80074590(facing_call_a0, 0, 0), 0x8010F168, 1);
            }
            JOIN(0x8010F16C, 6);
            self->frame_counter_40() += 1;
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), value_0x100), 0x8010F184, 2);
            self->heading() = v0;
            if (r != one) goto floor_and_gravity;
            BLOCK(0x8010F18C, 4);
            CALL(resident_object_change_state(self, wait_object_state, wait_a2), 0x8010F19C, 6);
            self->frame_counter_40() = wait_frames;
            self->sub_state() = self->sub_state() + 1;
        }
        WHEN(wait) {
            BLOCK(0x8010F1B4, 7);
            if (--self->frame_counter_40() != 0) goto floor_and_gravity;
            BLOCK(0x8010F1D0, 4);
            if (object_gate_byte == one) {
                BLOCK(0x8010F1E0, 3);
                action_done = one;
                v0 = ActorSetState::state_34;
                goto hand_on;
            }
            BLOCK(0x8010F1EC, 1);
            v0 = ActorSetState::state_32;
        hand_on:
            JOIN(0x8010F1F0, 2);
            self->state() = v0;
            self->sub_state() = 0;
        }

    floor_and_gravity:
        JOIN(0x8010F1F8, 2);
        CALL(Routine{copy.probe}(self), 0x8010F200, 4);
        RUN(0x8010F210, 0x8010F260, section::land_or_fall(self, self->ground_contact(), self->fall_speed(), copy.fall));
        JOIN(0x8010F274, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_8010F08C, stage_f_actor_set::face_partner({0x8010DF90, stage_f_fall}));
// Stage G: the type handler that turns an object to face its parent record.
BODY(stage_g, func_8010C6E4, stage_f_actor_set::face_partner({0x8010B634, {0x1E00, 0x800, 0x3000, true}}));
// Stage I: the face-parent state.
BODY(stage_i, func_8010D550, stage_f_actor_set::face_partner({0x8010C4C4, stage_i_fall}));
