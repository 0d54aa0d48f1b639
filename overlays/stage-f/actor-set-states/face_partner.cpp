// The face-partner state of the actor set: the actor turns toward its partner until its animation says that the turn
// is played, stands a few frames and hands itself to the next state. It keeps to the ground on every frame.
#include "game/actor_set.h"

namespace stage_f_actor_set {
namespace {

enum FacingStep : u8 { start, face, stand };

constexpr int facing_pose = 0xC7, facing_mode = 3, rest_pose = 2, rest_mode = 6;
constexpr int turn_step = 0x100;
constexpr int turn_cue_frame = 12, turn_cue = 0x26;
constexpr int stand_frames = 7;

struct FacePartner {
    Address probe;
    FallStep fall;
};

/// The heading from the actor toward its partner, both positions taken to 16 bits.
void aim_at_partner(Ptr<ActorSetActor> actor) {
    const Ptr<Actor> partner = actor->parent();
    const s16 dz = s16(u16(partner->z()) - u16(actor->z()));
    const s16 dx = s16(u16(partner->x()) - u16(actor->x()));
    a0 = -s32(dz), a1 = dx;
}

Answer face_partner(FacePartner copy) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int turn_played{s1}, step{v1};

    ROUTINE(0x8010F08C, 7) {
        frame.open();
        self = a0;
        CALL(advance_animation(self), 0x8010F0A8, 5);
        turn_played = v0;
        if ((step = self->sub_state()) == face) goto facing;
        BLOCK(0x8010F0BC, 4);
        if (step == stand) goto standing;
        BLOCK(0x8010F0CC, 6);
        if (step != start) goto keep_to_ground;

        BLOCK(0x8010F0E4, 5);
        main_actor_ready = 0;
        CALL(resident_object_change_state(self, facing_pose, facing_mode), 0x8010F0F8, 17);
        self->timer() = 0;
        self->sub_state() = self->sub_state() + 1;
        aim_at_partner(self);
        CALL(resident_atan2(a0, a1), 0x8010F13C, 3);
        self->goal_heading() = v0 & 0xFFF;
        goto keep_to_ground;

    facing:
        BLOCK(0x8010F148, 4);
        if (self->timer() == turn_cue_frame) {
            BLOCK(0x8010F158, 4);
            CALL(play_sound(turn_cue, 0, 0), 0x8010F168);
        }
        BLOCK(0x8010F168, 7);
        self->timer() += 1;
        CALL(resident_angle_approach(self->goal_heading(), self->heading(), turn_step), 0x8010F184, 4);
        self->heading() = v0;
        if (turn_played != 1) goto keep_to_ground;
        BLOCK(0x8010F194, 2);
        CALL(resident_object_change_state(self, rest_pose, rest_mode), 0x8010F19C, 6);
        self->timer() = stand_frames;
        self->sub_state() = self->sub_state() + 1;
        goto keep_to_ground;

    standing:
        BLOCK(0x8010F1B4, 7);
        if (--self->timer() != 0) goto keep_to_ground;
        BLOCK(0x8010F1D0, 5);
        if (object_gate_byte == event_holds_actor) {
            BLOCK(0x8010F1E4, 2);
            main_actor_ready = 1;
            v0 = ActorSetState::after_facing;
        } else {
            v0 = ActorSetState::waiting;
        }
        JOIN(0x8010F1EC, 3);
        self->state() = v0;
        self->sub_state() = 0;

    keep_to_ground:
        BLOCK(0x8010F1F8, 2);
        RUN(0x8010F200, 0x8010F264, probe_and_fall(self, Routine{copy.probe}, copy.fall));
        JOIN(0x8010F274, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_8010F08C, stage_f_actor_set::face_partner({0x8010DF90, stage_f_fall}));
BODY(stage_g, func_8010C6E4, stage_f_actor_set::face_partner({0x8010B634, {0x1E00, 0x800, 0x3000}}));
BODY(stage_i, func_8010D550, stage_f_actor_set::face_partner({0x8010C4C4, {0x1400, 0x360, 0x3E00}}));
