// A state of the steered actor that turns it to the angle left in the scratchpad, at most a sixteenth
// of a turn a frame, and sets action_done once it faces that way. The actor keeps to the ground, or falls onto it, all
// the while.
#include "game/actor_set.h"
#include "game/stage-i/routines.h"

namespace stage_f::actor_states {
namespace {

enum Turn : u8 { turn_start, turning, turned };

constexpr s32 turn_step = 0x100;
constexpr u8 state_number_2 = 2;

struct TurnTwin {
    Routine probe;
    Fall fall;
};

Answer turn_to_angle(TurnTwin twin) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int target{s0}, one{s2}, sub_state{v1};
    constexpr Ref<ActorSetActor> self{s1};

    ROUTINE(0x8010E728, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == turning) goto at_0x8010E780;
        BLOCK(0x8010E750, 2);
        if (sub_state == turn_start) goto start;
        BLOCK(0x8010E758, 2);
        goto frame_tail;

    start:
        BLOCK(0x8010E760, 8);
        self->cleared_58() = 0;
        action_done = 0;
        self->sub_state() = one;  // turning: the 1 that s2 holds for action_done
        CALL(resident_object_change_state(self, state_number_2, 0), 0x8010E780, 7);
        target = turn_target_angle & 0xFFF;
        CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010E79C, 5);
        self->heading() = v0;
        if (s16(word(v0)) != target) goto frame_tail;
        BLOCK(0x8010E7B0, 6);
        ++self->sub_state();
        action_done = one;

    frame_tail:
        JOIN(0x8010E7C8, 2);
        CALL(resident_80076D68(self), 0x8010E7D0, 2);
        CALL(twin.probe(self), 0x8010E7D8, 4);
        RUN(0x8010E7E8, 0x8010E838, section::land_or_fall(self, self->ground_contact(), self->fall_speed(), twin.fall));
        JOIN(0x8010E84C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::actor_states

BODY(stage_f, func_8010E728, stage_f::actor_states::turn_to_angle({stage_f::probe_ground, {}}));
BODY(stage_g, func_8010BD80,
     stage_f::actor_states::turn_to_angle({stage_g::probe_ground,
                                           {.landing_threshold = 0x1E00, .tests_the_stored_speed = true}}));
// Stage I's twin, with its own fall.
BODY(stage_i, func_8010CC34, stage_f::actor_states::turn_to_angle({stage_i::probe_ground, stage_i_fall}));
