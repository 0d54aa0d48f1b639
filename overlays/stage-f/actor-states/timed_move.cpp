// A state of the steered actor that carries it straight on along its heading for 17 frames, at speed 0x1000, or
// 0x800 from the slow start, with a resident_80074590 call on every seventh count of its countdown, and then puts it
// into object state 2 and back to state 0.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_f::actor_states {
namespace {

// Normal order is 0, 1, 2. The slow start stands apart at 5 and joins the others at 1.
enum Move : u8 { move_start, move_frame, move_end, slow_move_start = 5 };

constexpr u16 move_frames = 17;
constexpr s16 start_speed = 0x1000, slow_start_speed = 0x800;
constexpr u8 state_number_4 = 4, state_number_2 = 2, change_a2_6 = 6;
constexpr s32 walking_cadence_id = 0, walking_cadence_a1 = 5;  // resident_80074590's (0, 5, 0)

Answer timed_move() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int one{s0}, sub_state{v1}, dx{a1};
    constexpr Ref<ActorSetActor> self{s1};

    ROUTINE(0x8010EEB8, 9) {
        frame.open();
        // Held in s0, the 1 outlasts the calls and serves as a sub-state, as the value compared
        // with object_gate_byte and as the value of action_done.
        one = 1;
        self = a0;
        sub_state = self->sub_state();
        // The jump enters the start block just after its object-state call, so later frames skip
        // the set-up and share the movement code.
        if (sub_state == move_frame) goto at_0x8010EF38;
        RUN(0x8010EEDC, 0x8010EF08, section::pass_tree_of_three_and_one(sub_state, slow_move_start));
        SELECT(sub_state)
        WHEN(move_start) {
            BLOCK(0x8010EF10, 10);
            self->countdown() = move_frames;
            self->speed() = start_speed;
            ++self->sub_state();
            CALL(resident_object_change_state(self, state_number_4, 0), 0x8010EF38, 3);
            CALL(resident_cos(self->heading()), 0x8010EF44, 7);
            // With speed 0x1000 and a cosine of 0x1000 this gives 0x100000, which is 16 in
            // 65536ths; the slow start gives 8.
            dx = mul(self->speed(), v0) >> 4;
            self->fine_x() = self->fine_x() + dx;
            CALL(resident_sin(self->heading()), 0x8010EF60, 13);
            // The sine is subtracted, which agrees with partner_approach, where the direction is
            // taken from -dz and dx.
            self->fine_z() = self->fine_z() - (mul(self->speed(), v0) >> 4);
            CALL(resident_80076D68(self), 0x8010EF94, 16);
            // Counting from 17, the call comes at 14 and 7, the fourth and eleventh moves.
            if (modulo_by<7>(self->countdown()) != 0) goto at_0x8010EFE4;
            BLOCK(0x8010EFD4, 4);
            CALL(resident_80074590(walking_cadence_id, walking_cadence_a1, 0), 0x8010EFE4, 6);
            if (--self->countdown() != 0) goto stand;
            BLOCK(0x8010EFFC, 3);
            ++self->sub_state();
        stand:
            JOIN(0x8010F008, 3);
            // The start, end and slow-start blocks all finish by marking the actor as on the
            // ground; unlike turn_to_angle, this state runs no fall step.
            self->ground_contact() = GroundContact::on_ground;
            goto leave;
        }
        WHEN(move_end) {
            BLOCK(0x8010F014, 7);
            self->state() = 0;
            self->sub_state_and_state_parameter() = 0;
            CALL(resident_object_change_state(self, state_number_2, change_a2_6), 0x8010F030, 3);
            // Any gate value other than 1, such as the 2 that partner_approach writes for event
            // 0x1500, ends the move without setting action_done.
            if (object_gate_byte != one) goto stood;
            BLOCK(0x8010F03C, 2);
            action_done = one;
        stood:
            JOIN(0x8010F044, 3);
            self->ground_contact() = GroundContact::on_ground;
            goto leave;
        }
        WHEN(slow_move_start) {
            BLOCK(0x8010F050, 8);
            self->countdown() = move_frames;
            self->speed() = slow_start_speed;
            // The sub-state is set outright, since raising 5 by one would miss the movement block.
            // This frame does not move the actor, so the slow form takes one frame more than the
            // normal start, which moves at once.
            self->sub_state() = one;
            CALL(resident_object_change_state(self, state_number_4, 0), 0x8010F070, 2);
            self->ground_contact() = GroundContact::on_ground;
        }
    leave:
        JOIN(0x8010F078, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::actor_states

BODY(stage_f, func_8010EEB8, stage_f::actor_states::timed_move());
BODY(stage_g, func_8010C510, stage_f::actor_states::timed_move());
