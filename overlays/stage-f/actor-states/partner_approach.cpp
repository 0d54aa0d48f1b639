// A state of the steered actor that runs a short scripted sequence with its partner (the record at +0x10): by the event
// code, the actor glides to a point beside the partner and turns to a heading taken from the partner, or turns toward
// the partner and then waits for a scratchpad code to change, holds, or hands itself over.
#include "game/actor_set.h"
#include "game/contact.h"
#include "game/stage_objects.h"

namespace stage_f::actor_states {
namespace {

/// The events of ActorSetActor::event_code that pick the approach.
enum PartnerEvent : s16 {
    code_1000 = 0x1000,  // glide to approach offset B; in area 7 no glide
    code_1100 = 0x1100,  // glide to approach offset A, then turn to the partner's heading + or - 0x400
    code_1200 = 0x1200,
    code_1400 = 0x1400,
    code_1500 = 0x1500,  // glide to approach offset A, with object_gate_byte set to 2
    code_1800 = 0x1800,
};

constexpr s16 pending_4400 = 0x4400, pending_4800 = 0x4800;  // pending events for which the wait goes on
constexpr u8 area_7 = 7;
// The step sums in the set-up write this glide length out again as the divisor 16. The two must
// stay equal, or the steps no longer add up to the distance to the approach point.
constexpr u16 glide_frames = 16, hold_frames = 60;
constexpr s32 facing_step = 0x100, quarter = 0x400, byte_3_limit = 100;
constexpr u8 object_state_2 = 2, change_a2_6 = 6, object_state_4 = 4, object_state_CD = 0xCD, object_state_CE = 0xCE;
constexpr u8 object_state_CE_a2 = 3;
// State numbers written on the way out: 2 after event 0x1000, 3 after the other glides, 4 after
// 0x1200 and 0x1B after 0x1800. The scratchpad wait and the 0x1400 hold go back to state 0
// instead.
constexpr u8 next_state_2 = 2, next_state_3 = 3, next_state_4 = 4, next_state_1B = 0x1B;
constexpr u8 gate_value_2 = 2;

/// Sub-states that the set-up and the final turn choose (the overlay's table gives their blocks); the others follow
/// on by one.
enum : u8 { step_2 = 2, step_4 = 4, step_5 = 5, step_8 = 8, step_10 = 10 };

// The quarter turn is added when byte_03 is below 100 and the partner's z is less than the
// actor's, and is subtracted otherwise. The mask wraps a negative result into one turn: heading
// 0x100 gives 0x500, or 0x100 - 0x400 = -0x300, which becomes 0xD00.
s32 goal_for_code_1100(Ptr<ActorSetActor> self, Ptr<PartnerRecord> partner) {
    if (partner->byte_03() < byte_3_limit && partner->z() < self->z()) return (partner->heading() + quarter) & 0xFFF;
    return (partner->heading() - quarter) & 0xFFF;
}

s32 to_approach_x(Ptr<ActorSetActor> self, Ptr<PartnerRecord> partner) {
    return partner->x() + self->approach_x() - self->x();
}
// The z offset is subtracted where the x offset is added. The snap in the hand-over block uses the
// same signs, and must, or the actor would jump away from where the glide left it.
s32 to_approach_z(Ptr<ActorSetActor> self, Ptr<PartnerRecord> partner) {
    return partner->z() - self->approach_z() - self->z();
}

/// resident_atan2(−dz, dx) toward the approach point, dx worked out first.
Call approach_direction(Ptr<ActorSetActor> self, Ptr<PartnerRecord> partner) {
    const s32 dx = to_approach_x(self, partner);
    return resident_atan2(-to_approach_z(self, partner), dx);
}

Call partner_direction(Ptr<ActorSetActor> self, Ptr<PartnerRecord> partner) {
    return measure_heading_between(partner, self);
}

/// `sub_state_table`: the overlay's table of the eleven sub-state blocks.
Answer partner_approach(Address sub_state_table) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s2};
    constexpr Ref<PartnerRecord> partner{s0};
    // The goal sits in s1 and so survives the resident calls. The sub-state, the event and the
    // scratchpad code share v1: setting one overwrites the others, and a call may lose it, so the
    // blocks step the sub-state through the actor's field.
    constexpr Int goal{s1}, sub_state{v1};
    constexpr Var<s16> event{v1}, scratchpad_code{v1};  // the event code, read once for each choice

    ROUTINE(0x8010E864, 12) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        partner = self->partner();
        // The unsigned test keeps the table index within 0 to 10. A larger sub-state, or a
        // negative one, leaves without doing anything.
        if (u32(sub_state) > 10) goto leave;
        BLOCK(0x8010E894, 6);
        JUMP(Table<u32>{sub_state_table}[sub_state])
        CASE(0x8010E8AC, 2) {
            CALL(resident_80054198(self), 0x8010E8B4, 7);
            event = self->event_code();
            if (event == code_1200) {
                CALL(resident_80042354(1, 1), 0x8010E8D0, 4);
                CALL(resident_object_change_state(self, object_state_2, change_a2_6), 0x8010E8E0, 7);
                CALL(partner_direction(self, partner), 0x8010E8FC, 5);
                self->goal_heading() = v0 & 0xFFF;
                self->sub_state() = step_5;
                goto leave;
            }
            BLOCK(0x8010E910, 3);
            if (event == code_1400) {
                BLOCK(0x8010E91C, 3);
                CALL(resident_object_change_state(self, object_state_2, change_a2_6), 0x8010E928, 7);
                CALL(partner_direction(self, partner), 0x8010E944, 6);
                self->goal_heading() = v0 & 0xFFF;
                self->sub_state() = step_8;
                CALL(resident_8006E1C0(stage_objects::a0_1), 0x8010E95C, 2);
                goto leave;
            }
            BLOCK(0x8010E964, 3);
            if (event == code_1800) {
                BLOCK(0x8010E970, 3);
                CALL(resident_object_change_state(self, object_state_2, change_a2_6), 0x8010E97C, 7);
                CALL(partner_direction(self, partner), 0x8010E998, 5);
                self->goal_heading() = v0 & 0xFFF;
                self->sub_state() = step_10;
                goto leave;
            }
            BLOCK(0x8010E9AC, 5);
            // Leaving out the glide takes both area 7 and event 0x1000, and this path writes no
            // approach offsets. Any event that matched none of the tests above, listed or not,
            // otherwise glides.
            if (area_number != area_7) goto glide_set_up;
            BLOCK(0x8010E9C0, 2);
            if (event != code_1000) goto glide_set_up;
            BLOCK(0x8010E9C8, 3);
            self->sub_state() = step_2;
            goto leave;
        glide_set_up:
            BLOCK(0x8010E9D4, 3);
            if (event == code_1500) {
                BLOCK(0x8010E9E0, 2);
                // The end of timed_move sets action_done when this byte is 1, so a 2 still in
                // place there leaves action_done alone.
                object_gate_byte = gate_value_2;
            }
            JOIN(0x8010E9E8, 28);
            if (event == code_1000) {
                // The offsets are kept in the actor because the direction and step sums below read
                // them from there, and the snap after the final turn reads them again. They must
                // be written before those sums.
                self->approach_x() = approach_b_x;
                self->approach_z() = approach_b_z;
            } else {
                self->approach_x() = approach_a_x;
                self->approach_z() = approach_a_z;
            }
            CALL(approach_direction(self, partner), 0x8010EA58, 21);
            self->goal_heading() = v0 & 0xFFF;
            // Each step is a sixteenth of the distance in 256ths, and the glide scales it by 256
            // again. A dx of 100 gives a step of 1600, so 409600 is added to fine_x each frame; 16
            // frames add 100 * 65536. The distance is measured once, so a partner that moves
            // during the glide is not followed.
            self->step_x() = (to_approach_x(self, partner) * 256) / 16;
            self->step_z() = (to_approach_z(self, partner) * 256) / 16;
            self->countdown() = glide_frames;
            ++self->sub_state();
            CALL(resident_object_change_state(self, object_state_4, change_a2_6), 0x8010EAAC, 2);
        }
        CASE(0x8010EAB4, 2) {
            CALL(resident_80076D68(self), 0x8010EABC, 26);
            {
                const s16 frames_left = self->countdown();
                self->fine_x() = self->fine_x() + self->step_x() * 256;
                self->fine_z() = self->fine_z() + self->step_z() * 256;
                // The jump lands just after the call, so the countdown drops on every frame
                // whether or not the call is made. Counting from 16, the call comes at 14 and 7,
                // the third and tenth frames.
                if (modulo_by<7>(frames_left) != 0) goto at_0x8010EB34;
            }
            BLOCK(0x8010EB24, 4);
            CALL(resident_80074590(0, 5, 0), 0x8010EB34, 5);
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x8010EB48, 4);
            ++self->sub_state();
        }
        CASE(0x8010EB58, 2) {
            CALL(resident_80076D68(self), 0x8010EB60, 28);
            event = self->event_code();
            // The goal is worked out afresh on each frame of the final turn, so it follows a
            // partner that turns meanwhile, except for event 0x1500, whose goal is fixed. The
            // goal_heading stored by the set-up is not used here.
            if (event == code_1100) {
                goal = goal_for_code_1100(self, partner);
            } else if (event == code_1500) {
                goal = quarter;
            } else if (area_number == area_7 && event == code_1000) {
                goto call_800782B0;
            } else {
                goal = (partner->heading() - quarter) & 0xFFF;
            }
            goto final_turn;
        call_800782B0:
            BLOCK(0x8010EBD0, 4);
            a1 = partner->x();  // read before z
            CALL(resident_800782B0(word(self->position()), a1, partner->z()), 0x8010EBE0, 2);
            goal = v0 & 0xFFF;
        final_turn:
            JOIN(0x8010EBE8, 9);
            CALL(resident_angle_approach(goal, self->heading(), facing_step), 0x8010EC0C, 5);
            self->heading() = v0;
            if (s16(word(v0)) != goal) goto leave;
            BLOCK(0x8010EC20, 3);
            // The event is read from the actor again, since v1 need not outlast the call above.
            // Event 0x1000 goes through the wait block next; the others skip it and go straight to
            // the hand-over.
            if (self->event_code() != code_1000) goto sub_state_4;
            BLOCK(0x8010EC2C, 5);
            CALL(resident_object_change_state(self, object_state_CD, change_a2_6), 0x8010EC40, 4);
            ++self->sub_state();
            goto leave;
        sub_state_4:
            BLOCK(0x8010EC50, 3);
            self->sub_state() = step_4;
        }
        CASE(0x8010EC5C, 2) {
            CALL(resident_80076D68(self), 0x8010EC64, 3);
            // This is the one block that uses the answer of resident_80076D68: the sub-state moves
            // on in the frame when it is 1.
            if (v0 != 1) goto leave;
            BLOCK(0x8010EC70, 5);
            ++self->sub_state();
        }
        CASE(0x8010EC84, 3) {
            if (self->event_code() != code_1000) goto not_code_1000;
            BLOCK(0x8010EC90, 10);
            self->state() = next_state_2;
            self->sub_state() = 0;
            partner->hand_over_code() = 1;
            CALL(resident_object_change_state(self, object_state_CE, object_state_CE_a2), 0x8010ECB8, 4);
            // In area 7 this event made no glide and set no offsets, so a snap would place the
            // actor by whatever approach_x and approach_z held before.
            if (area_number == area_7) goto leave;
            BLOCK(0x8010ECC8, 2);
            goto snap_to_point;
        not_code_1000:
            BLOCK(0x8010ECD0, 3);
            self->state() = next_state_3;
            self->sub_state() = 0;
        snap_to_point:
            JOIN(0x8010ECDC, 11);
            // The partner's position is read now, not taken from the set-up, so the actor ends
            // exactly at the offset even if the partner moved during the glide or the turn.
            self->x() = partner->x() + self->approach_x();
            self->z() = partner->z() - self->approach_z();
        }
        CASE(0x8010ED08, 2) {
            CALL(resident_80076D68(self), 0x8010ED10, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), facing_step), 0x8010ED20, 5);
            self->heading() = v0;
            if (s16(word(v0)) != self->goal_heading()) goto leave;
            BLOCK(0x8010ED34, 4);
            // The sub-state is cleared with each change of state, because the next state's routine
            // would otherwise start from the step number left here.
            self->state() = next_state_4;
            self->sub_state() = 0;
        }
        CASE(0x8010ED44, 4) {
            CALL(resident_object_change_state(self, object_state_2, change_a2_6), 0x8010ED54, 10);
            ++self->sub_state();
            CALL(partner_direction(self, partner), 0x8010ED7C, 2);
            self->goal_heading() = v0 & 0xFFF;
            // The first frame runs on into this part, and later frames enter it directly through
            // the table, as the sub-state has already been raised. The goal heading therefore
            // stays as it was measured on that first frame.
            JOIN(0x8010ED84, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), facing_step), 0x8010ED94, 3);
            self->heading() = v0;
            CALL(resident_80076D68(self), 0x8010EDA0, 4);
            scratchpad_code = pending_event;
            // The wait does not depend on the turn being finished. Any code other than 0x4400 and
            // 0x4800, zero included, ends it.
            if (scratchpad_code == pending_4400) goto leave;
            BLOCK(0x8010EDB0, 2);
            if (scratchpad_code == pending_4800) goto leave;
            BLOCK(0x8010EDB8, 3);
            self->byte_61() = 0;
            CALL(resident_80054198(self), 0x8010EDC4, 2);
            self->state() = 0;
            goto at_0x8010EE98;
        }
        ALSO(0x8010ED84);
        CASE(0x8010EDCC, 2) {
            CALL(resident_80076D68(self), 0x8010EDD4, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), facing_step), 0x8010EDE4, 6);
            self->heading() = v0;
            if (s16(word(v0)) != self->goal_heading()) goto leave;
            BLOCK(0x8010EDFC, 11);
            // This runs once, on the frame when the heading meets the goal, so the partner's state
            // is written a single time. The hold block counts down before testing, which makes its
            // sixtieth frame the last.
            self->countdown() = hold_frames;
            ++self->sub_state();
            partner->kind_active_byte() = 3;
            partner->main_state() = 2;
            partner->state() = 2;
            partner->sub_state() = 0;
        }
        CASE(0x8010EE28, 2) {
            CALL(resident_80076D68(self), 0x8010EE30, 6);
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x8010EE48, 3);
            CALL(resident_8006E1E4(), 0x8010EE54, 2);
            CALL(resident_80054198(self), 0x8010EE5C, 2);
            self->state() = 0;
            goto at_0x8010EE98;
        }
        CASE(0x8010EE64, 2) {
            CALL(resident_80076D68(self), 0x8010EE6C, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), facing_step), 0x8010EE7C, 6);
            self->heading() = v0;
            if (s16(word(v0)) != self->goal_heading()) goto leave;
            BLOCK(0x8010EE94, 1);
            self->state() = next_state_1B;
            // The scratchpad wait and the 0x1400 hold jump here after writing state 0. These exits
            // clear the state parameter along with the sub-state, while those to states 2, 3 and 4
            // clear the sub-state alone.
            JOIN(0x8010EE98, 2);
            self->sub_state_and_state_parameter() = 0;
        }
        END_JUMP
    leave:
        JOIN(0x8010EEA0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::actor_states

// The three stages share one body and differ in the address of the sub-state table that each
// passes.
BODY(stage_f, func_8010E864, stage_f::actor_states::partner_approach(0x80109178));
BODY(stage_g, func_8010BEBC, stage_f::actor_states::partner_approach(0x80108FD8));
BODY(stage_i, func_8010CD70, stage_f::actor_states::partner_approach(0x80109038));
