// The travel state of stage I's steered actor: for 17 calls it moves along its travel heading, held inside the
// stage's square, at speed 4096 or 2048, with a call of resident_80074590 whenever the counter is a multiple of 7, and
// then it clears its state bytes and takes object state 2.
#include "game/compare_tree.h"
#include "overlays/stage-i/actor-support/steered_actor.h"

namespace stage_i::actor_support {
namespace {

enum Travel : u8 { state_0, travelling, state_2, state_5 = 5 };

constexpr u16 travel_count = 17;
constexpr s16 sub_state_0_speed = 0x1000, sub_state_5_speed = 0x800;
constexpr u8 object_state_4 = 4, object_state_2 = 2, mode_6 = 6;
constexpr s32 call_80074590_a0 = 0, call_80074590_a1 = 5;
constexpr s32 clamped_to_square = 1;

// Sub-states 0 and 5 are two ways in, at speed 0x1000 and at half of it. Both lead to sub-state 1,
// which moves, and that to 2, which ends the travel. The handled paths all finish by storing
// on_ground in the contact byte, and none of them probes the ground.
Answer travel() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SteeredActor> self{s0};
    constexpr Int one{s1}, sub_state{v1};

    ROUTINE(0x8010D3C4, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        // Sub-state 1 enters sub-state 0's block just behind its set-up, so the counter and the
        // speed are not loaded again.
        if (sub_state == travelling) goto at_0x8010D444;
        RUN(0x8010D3E8, 0x8010D414, section::choose_tree_of_three_and_one(sub_state, state_5));
        SELECT(verdict())
        WHEN(state_0) {
            BLOCK(0x8010D41C, 10);
            self->tick_counter() = travel_count;
            // The mover adds unit * speed >> 4 to a 16.16 coordinate: 0x1000 straight along an
            // axis gives 0x100000, 16 whole units a call and 272 over 17 calls.
            self->speed() = sub_state_0_speed;
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_object_change_state(a0, object_state_4, 0), 0x8010D444, 3);
            CALL(move_on_stage(self, clamped_to_square), 0x8010D450, 2);
            CALL(resident_80076D68(self), 0x8010D458, 17);
            // Tested before the decrement: as the counter runs from 17 down to 1, the call falls
            // on 14 and 7, the fourth and eleventh moves.
            if (modulo_by<7>(self->tick_counter()) != 0) goto at_0x8010D4A8;
            BLOCK(0x8010D49C, 3);
            CALL(resident_80074590(call_80074590_a0, call_80074590_a1, 0), 0x8010D4A8, 7);
            if (--self->tick_counter() != 0) goto at_0x8010D534;
            BLOCK(0x8010D4C4, 5);
            self->sub_state() = self->sub_state() + 1;
            goto at_0x8010D534;
        }
        WHEN(state_2) {
            BLOCK(0x8010D4D8, 7);
            self->state() = 0;
            self->sub_state() = 0;
            self->further_state() = 0;
            CALL(resident_object_change_state(self, object_state_2, mode_6), 0x8010D4F4, 5);
            v0 = GroundContact::on_ground;
            if (object_gate_byte != one) goto contact_byte;
            BLOCK(0x8010D508, 3);
            progress_800BF80E = one;
            goto contact_byte;
        }
        WHEN(state_5) {
            BLOCK(0x8010D514, 8);
            self->tick_counter() = travel_count;
            self->speed() = sub_state_5_speed;
            // Set to 1 outright, as adding one to 5 would miss the moving sub-state. Nothing moves
            // on this call; the first of the 17 moves comes with the next one.
            self->sub_state() = one;
            CALL(resident_object_change_state(a0, object_state_4, 0), 0x8010D534, 1);
            v0 = GroundContact::on_ground;
        contact_byte:
            JOIN(0x8010D538, 1);
            self->ground_contact() = v0;
        }
        JOIN(0x8010D53C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::actor_support

BODY(stage_i, func_8010D3C4, stage_i::actor_support::travel());
