// The contact effect timer of an actor that moves on the ground: each time its frame countdown runs out, resident
// calls (resident_80074590 and, on some paths, an effect at the actor's position), chosen by the contact byte or by the
// kind byte through a table of the overlay; then the countdown starts again from 9 or 11 frames.
#include "game/actor_set.h"

namespace stage_f::effect_timer {
namespace {

// The a0 and a2 of resident_8003116C on the first path and in action 3.
constexpr s32 first_path_8003116C_a0 = 8, first_path_a2 = -80, action_3_8003116C_a0 = 0x35, action_3_a2 = -90;
// The a0 of resident_80074590; action 3 passes action 2's too.
constexpr s32 action_1_a0 = 0, action_2_a0 = 1, first_path_a0 = 2;
constexpr u16 countdown_frames = 9, long_countdown_frames = 11;
constexpr u8 first_kind = 4, last_kind = 16, long_first_path_kind = 0x10;

/// The effect position vector: the whole units only, the fractions being what the stack holds.
void build_effect_vector(Ptr<Position> vector, Ptr<ActorSetActor> self) {
    vector->x() = self->x();
    vector->y() = self->y() + self->effect_height();
    vector->z() = self->z();
}

/// `actions`: the 13-entry table of code addresses, read for the kind byte +0x46 from 4 to 16.
Answer time_contact_effect(Address actions) {
    constexpr Frame frame{56, 48, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int kind_index{v0};
    constexpr LocalRecord<Position> first_path_vector{16}, action_3_vector{32};

    ROUTINE(0x8010D6A8, 9) {
        frame.open();
        self = a0;
        if (--self->frame_countdown() != 0) goto leave;
        BLOCK(0x8010D6CC, 3);
        if (self->ground_contact() != GroundContact::first_path) goto by_kind;
        BLOCK(0x8010D6D8, 15);
        build_effect_vector(first_path_vector, self);
        CALL(resident_8003116C(first_path_8003116C_a0, word(first_path_vector), first_path_a2), 0x8010D714, 4);
        CALL(resident_80074590(first_path_a0, 0, 0), 0x8010D724, 7);
        self->frame_countdown() = self->kind_46() == long_first_path_kind ? long_countdown_frames : countdown_frames;
        goto leave;

    by_kind:
        BLOCK(0x8010D740, 4);
        kind_index = self->kind_46() - first_kind;
        if (u32(kind_index) > last_kind - first_kind) goto at_0x8010D834;
        BLOCK(0x8010D750, 6);
        JUMP(Table<u32>{actions}[kind_index])
        CASE(0x8010D770, 9) {
            CALL(resident_80074590(action_1_a0, self->alternation_flag() == 0 ? -3 : 5, 0), 0x8010D794, 7);
            self->frame_countdown() = countdown_frames;
            self->alternation_flag() = 1 - self->alternation_flag();
        }
        CASE(0x8010D7B0, 4) {
            CALL(resident_80074590(action_2_a0, 0, 0), 0x8010D7C0, 2);
            self->frame_countdown() = countdown_frames;
        }
        CASE(0x8010D7C8, 4) {
            CALL(resident_80074590(action_2_a0, 0, 0), 0x8010D7D8, 15);
            self->frame_countdown() = long_countdown_frames;
            build_effect_vector(action_3_vector, self);
            CALL(resident_8003116C(action_3_8003116C_a0, word(action_3_vector), action_3_a2), 0x8010D814, 7);
            if (v0 != 0) Ptr<Actor> {
                    word(v0)
                    } -> byte_28() |= 0x80;
        }
        CASE(0x8010D834, 2) {
            self->frame_countdown() = countdown_frames;
        }
        END_JUMP
    leave:
        JOIN(0x8010D83C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::effect_timer

BODY(stage_f, func_8010D6A8, stage_f::effect_timer::time_contact_effect(0x80109140));
// Stage G: the step-effect timer.
BODY(stage_g, func_8010AEC4, stage_f::effect_timer::time_contact_effect(0x80108FA0));
// Stage I: the step effects.
BODY(stage_i, func_8010BD54, stage_f::effect_timer::time_contact_effect(0x80109000));
