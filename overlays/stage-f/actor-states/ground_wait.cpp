// A state of the steered actor with two independent sequences: a 31-frame ground wait in which the actor keeps to the
// ground or falls onto it before it returns to state 0, and a hold that clears action_done and sets it again after 30
// frames.
#include "game/actor_set.h"
#include "game/compare_tree.h"
#include "game/stage-i/routines.h"

namespace stage_f::actor_states {
namespace {

// An increment leads from a start value to the frame value after it. The ground wait ends by
// leaving the state, so the hold is reached only when sub-state 2 is stored from elsewhere.
enum SubState : u8 { ground_wait_start, ground_wait_frame, hold_start, hold_frame };

constexpr u8 state_number = 0xE1, change_a2 = 4, value_0x39 = 0x39;
constexpr u16 ground_wait_countdown_start = 30, hold_frames = 30;
constexpr u8 hold_end_main_state = 4, hold_end_state = 0x20;
constexpr s16 raise_y = 10;  // each ground-wait frame, before the ground probe

/// Stage G's copy saves ra before s1.
constexpr Frame saves_s1_last{32, 16, s0, ra, s1};

// Holds what differs between the stages that share this routine: the ground probe, the fall
// values, the order of the saved registers and the way the hold clears its last two bytes. The
// defaults are those of stage F, so another stage names only its differences.
struct Twin {
    Routine probe;
    Fall fall;
    Frame frame{32, 16, s0, s1, ra};
    bool clears_state_parameter_apart =
        false;  // stage G ends the hold with two byte stores where stage F stores one halfword
};

Answer ground_wait_and_hold(Twin twin) {
    constexpr Ref<ActorSetActor> self{s0};
    // one sits in s1 so that the value 1 survives the calls and can be stored in action_done at
    // the end of the hold.
    constexpr Int one{s1}, sub_state{v1};
    constexpr Var<u16> frames_left{v0};

    ROUTINE(0x8010E244, 6) {
        twin.frame.open();
        self = a0;
        // This call comes before the sub-state is read, so it runs for both sequences and also for
        // a sub-state above 3, which does nothing else.
        CALL(resident_80076D68(self), 0x8010E25C, 4);
        sub_state = self->sub_state();
        one = 1;
        RUN(0x8010E26C, 0x8010E298, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(ground_wait_start) {
            BLOCK(0x8010E2A0, 2);
            self->phase() = 0;
            CALL(resident_80053D90(self), 0x8010E2A8, 2);
            CALL(resident_80054198(self), 0x8010E2B0, 4);
            CALL(resident_object_change_state(self, state_number, change_a2), 0x8010E2C0, 4);
            CALL(resident_80074590(value_0x39, 0, 0), 0x8010E2D0, 7);
            {
                const u8 next = self->sub_state() + 1;
                self->countdown() = ground_wait_countdown_start;
                self->sub_state() = next;
            }
            // The frame sub-state joins at 0x8010E2EC, just after this call, so within the ground
            // wait it runs on the start frame only.
            CALL(resident_800551C4(self), 0x8010E2EC, 2);
            CALL(resident_80055D5C(self), 0x8010E2F4, 5);
            self->y() = self->y() + raise_y;
            // The probe has to follow the change of y and come before the landing or fall step,
            // which reads the contact it leaves.
            CALL(twin.probe(self), 0x8010E308, 4);
            RUN(0x8010E318, 0x8010E368,
                section::land_or_fall(self, self->ground_contact(), self->fall_speed(), twin.fall));
            JOIN(0x8010E37C, 4);
            frames_left = self->countdown();
            // The start frame reads 30 and stores 29, the 30th frame reads 1 and stores 0, and the
            // 31st reads 0 and returns to state 0. Testing before the subtraction keeps the u16
            // from wrapping to 65535.
            if (frames_left != 0) goto count_down;
            BLOCK(0x8010E38C, 3);
            self->state() = 0;
            self->sub_state() = 0;
            goto leave;
        count_down:
            BLOCK(0x8010E398, 2);
            self->countdown() = frames_left - 1;
            goto leave;
        }
        WHEN(ground_wait_frame) goto at_0x8010E2EC;
        WHEN(hold_start) {
            BLOCK(0x8010E3A0, 5);
            action_done = 0;
            self->phase() = 0;
            CALL(resident_80053D90(self), 0x8010E3B4, 2);
            CALL(resident_80054198(self), 0x8010E3BC, 4);
            CALL(resident_object_change_state(self, state_number, change_a2), 0x8010E3CC, 4);
            CALL(resident_80074590(value_0x39, 0, 0), 0x8010E3DC, 6);
            {
                const u8 next = self->sub_state() + 1;
                // The start of the hold leaves without counting, so the full 30 frames follow it.
                self->countdown() = hold_frames;
                self->sub_state() = next;
            }
            goto leave;
        }
        WHEN(hold_frame) {
            BLOCK(0x8010E3F4, 2);
            CALL(resident_800551C4(self), 0x8010E3FC, 7);
            // This countdown is tested after the subtraction, unlike the one in the ground wait: a
            // start value of 30 ends on the 30th hold frame, not the 31st.
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x8010E418, 7);
            action_done = one;
            self->main_state() = hold_end_main_state;
            self->state() = hold_end_state;
            // Both branches leave the sub-state and the state parameter at 0; they differ only in
            // the width of the stores.
            if (twin.clears_state_parameter_apart) {
                self->sub_state() = 0;
                self->state_parameter() = 0;
            } else {
                self->sub_state_and_state_parameter() = 0;
            }
        }
    leave:
        JOIN(0x8010E434, 5);
        return twin.frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::actor_states

// The empty braces take the default fall values, and the remaining members keep their defaults
// too.
BODY(stage_f, func_8010E244, stage_f::actor_states::ground_wait_and_hold({stage_f::probe_ground, {}}));
// Stage G passes its own probe, a landing threshold of 0x1E00 (7680), the other save order and the
// two separate byte stores.
BODY(stage_g, func_8010B8B8,
     stage_f::actor_states::ground_wait_and_hold({stage_g::probe_ground,
                                                  {.landing_threshold = 0x1E00, .tests_the_stored_speed = true},
                                                  stage_f::actor_states::saves_s1_last,
                                                  true}));
// Stage I's twin, with its own fall.
BODY(stage_i, func_8010C7D4, stage_f::actor_states::ground_wait_and_hold({stage_i::probe_ground, stage_i_fall}));
