// The parent-pushing state of the actor set: the actor pushes its parent record ahead of itself, first as the
// controller steers, then, when it comes in at the guided set-up, in a guided move onto the point in +0x7A/+0x7E, and
// releases the parent when the push is over.
#include "game/actor_set.h"
#include "game/input.h"

namespace stage_f_actor_set {
namespace {

constexpr Routine steer{0x8010D49C};

// The order matters: the set-up reaches guided_move by adding 1. Nothing in push_parent leads from
// push to guided_set_up, so that value has to be in the record on entry.
enum SubState : u8 { push, guided_set_up, guided_move };

// Angles count 0x1000 to the full circle, so 0x800 is a half turn.
constexpr s32 behind = 0x800, following_gap = 30;
constexpr u16 guided_frames = 16;
constexpr s32 guided_link_step = 0x70;
constexpr int release_a1 = 2, release_a2 = 6;
constexpr int pacing_a0 = 0, pacing_second_bit_3_clear = 5, pacing_second_bit_3_set = -3;
constexpr u32 pacing_mask = 7,
              pacing_bit_3 = 8;  // of scratch_1F80017C: resident_80074590 is called while its low three bits are 0

/// The parent's +0xBF value that ends the push, and what its +0 is written as the push or the guided move ends.
constexpr u8 push_end = 2, button_release = 1, guided_end = 5;
constexpr u8 guided_end_value = 2;

/// The second argument of this frame's resident_80074590 call: -3 while bit 3 of scratch_1F80017C is set, else 5.
s32 pacing_second() { return (scratch_1F80017C & pacing_bit_3) ? pacing_second_bit_3_set : pacing_second_bit_3_clear; }

/// How far behind its parent the actor keeps: the two records' +0x80 length terms, less 30.
s32 following_distance(Ptr<ActorSetActor> self, Ptr<ActorSetActor> parent) {
    // Terms of 100 and 80 give 150: the gap makes the two overlap by 30.
    return self->length_term() + parent->length_term() - following_gap;
}

// In the push the parent moves first and the actor is placed behind it, then the parent is placed
// again from wherever the walls left the actor. The guided move runs the parent along a fixed line
// and only places the actor. Both ways of ending the push, and the last guided frame, meet at
// release.
Answer push_parent() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ActorSetActor> self{s0}, parent{s1};
    constexpr Int ox{s2}, oz{s3}, distance{s4}, mx{s5}, sub_state{v1};

    ROUTINE(0x801103D8, 14) {
        frame.open();
        self = a0;
        parent = self->parent();
        sub_state = self->sub_state();
        if (sub_state == guided_set_up) goto set_up_guided_move;
        BLOCK(0x80110410, 4);
        if (sub_state == guided_move) goto move_guided;
        BLOCK(0x80110420, 2);
        if (sub_state != push) goto leave;

        BLOCK(0x80110428, 7);
        distance = following_distance(self, parent);
        CALL(stage_f::read_input_direction(self), 0x80110444, 2);
        CALL(steer(self), 0x8011044C, 3);
        // At speed 0 the link halfword, resident_80076D68 and the paced call are skipped, but the
        // parent still takes the actor's heading and both are placed again.
        if (u16(self->speed()) == 0) goto move_parent;
        BLOCK(0x80110458, 3);
        if (parent->byte_03() != 0) goto pacing;
        BLOCK(0x80110464, 9);
        parent->push_link()->link_halfword() += self->speed() >> 5;
    pacing:
        JOIN(0x80110488, 2);
        CALL(resident_80076D68(self), 0x80110490, 5);
        if (scratch_1F80017C & pacing_mask) goto move_parent;
        BLOCK(0x801104A4, 9);
        // At 8 the second argument is -3, at 16 it is 5, so it alternates from one multiple of 8
        // to the next.
        CALL(resident_80074590(pacing_a0, pacing_second(), 0), 0x801104C8);

    move_parent:
        BLOCK(0x801104C8, 6);
        parent->heading() = self->heading();
        CALL(resident_cos(self->heading()), 0x801104E0, 7);
        // The fine coordinates count 65536 to a unit and a cosine of 1 is 0x1000. Speed 0x1000
        // straight along x gives 0x1000000 >> 4 = 0x100000, which is 16 units a frame. mx is kept
        // in a saved register across the sine call.
        mx = mul(self->speed(), v0) >> 4;
        CALL(resident_sin(self->heading()), 0x801104FC, 22);
        {
            const s32 mz = mul(self->speed(), v0) >> 4;
            parent->fine_x() += mx;
            // Subtracted because a positive sine points towards negative z; the same sign rule
            // holds wherever a heading becomes an offset here.
            parent->fine_z() -= mz;
        }
        grid_query_offset->x() = 0;
        {
            const s32 half_86 = parent->half_86();
            grid_query_offset->y() = half_86 - parent->half_84();
        }
        grid_query_offset->z() = 0;
        CALL(stage_f::push_out(parent + 0x2C, grid_query_offset, 1), 0x80110554, 3);
        // The actor is placed only after push_out has dealt with the parent, so it follows the
        // corrected position. With heading 0 and distance 150 the cosine is -0x1000 and ox is
        // -150.
        CALL(resident_cos(parent->heading() + behind), 0x80110560, 12);
        ox = mul(distance, v0) >> 12;
        self->x() = parent->x() + ox;
        CALL(resident_sin(parent->heading() + behind), 0x80110590, 14);
        oz = mul(distance, v0) >> 12;
        self->z() = parent->z() - oz;
        grid_query_offset->x() = 0;
        if (u32(self->ground_contact() - first_wall_free_contact) < wall_free_contacts) goto place_parent;
        BLOCK(0x801105C8, 14);
        grid_query_offset->z() = 0;
        grid_query_offset->y() = u16(self->probe_height());
        CALL(stage_f::push_out(self + 0x2C, grid_query_offset, 0), 0x80110600);

    place_parent:
        BLOCK(0x80110600, 12);
        // Undoing the same offset carries the actor's own wall correction over to the parent and
        // keeps their distance. If the parent is at 1000, ox is -150 and the actor is pushed from
        // 850 to 860, the parent goes to 1010.
        parent->x() = self->x() - ox;
        parent->z() = self->z() + oz;
        // A code of 2 ends the push without a button and is left in place, while the button path
        // below clears it.
        if (parent->hand_over_code() != push_end) goto button;
        BLOCK(0x80110630, 3);
        parent->kind_active_byte() = push_end;
        goto release;
    button:
        BLOCK(0x8011063C, 8);
        if ((pad_buttons & button_mask_174) == 0) goto leave;
        BLOCK(0x8011065C, 5);
        parent->hand_over_code() = 0;
        parent->kind_active_byte() = button_release;
        goto release;

    set_up_guided_move:
        BLOCK(0x80110670, 24);
        {
            // Measured from the parent, since it is the parent that must arrive at the target.
            const s32 dx = self->target_x() - parent->x(), dz = self->target_z() - parent->z();
            // A distance of 100 gives 25600 / 16 = 1600. The move adds 1600 << 8 on each of 16
            // frames, which is 100 units in all; as 256 divides evenly by 16, nothing is lost to
            // rounding.
            self->step_x() = (dx << 8) / guided_frames;
            self->step_z() = (dz << 8) / guided_frames;
        }
        self->frame_countdown() = guided_frames;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    move_guided:
        BLOCK(0x801106D0, 2);
        distance = following_distance(self, parent);
        CALL(resident_80076D68(self), 0x801106D8, 4);
        if (scratch_1F80017C & pacing_mask) goto link_halfword;
        BLOCK(0x801106E8, 9);
        CALL(resident_80074590(pacing_a0, pacing_second(), 0), 0x8011070C);
    link_halfword:
        BLOCK(0x8011070C, 3);
        // The guided move does not use the actor's speed, so the link advances by a fixed step,
        // under the same byte_03 condition as in the push.
        if (parent->byte_03() == 0) {
            BLOCK(0x80110718, 7);
            parent->push_link()->link_halfword() += guided_link_step;
        }
        JOIN(0x80110734, 15);
        parent->heading() = self->heading();
        parent->fine_x() += self->step_x() << 8;
        parent->fine_z() += self->step_z() << 8;
        CALL(resident_cos(parent->heading() + behind), 0x80110770, 12);
        // No push_out is made in the guided move, so no wall correction can shift the parent off
        // its line to the target.
        self->x() = parent->x() + (mul(distance, v0) >> 12);
        CALL(resident_sin(parent->heading() + behind), 0x801107A0, 20);
        self->z() = parent->z() - (mul(distance, v0) >> 12);
        // Counts before testing, so a count of 16 gives 16 moves and the last one goes on to the
        // release.
        if (--self->frame_countdown() != 0) goto leave;
        BLOCK(0x801107F0, 8);
        parent->kind_active_byte() = guided_end;
        parent->byte_5E() = guided_end_value;
        parent->hand_over_code() = 0;
        parent->sub_state() = 0;
        // run_actor reads this byte before it dispatches, so the change affects its choice of
        // controller words from its next run.
        object_gate_byte = 0;

    release:
        JOIN(0x80110810, 7);
        self->state() = ActorSetState::state_0;
        self->sub_state() = 0;
        self->state_parameter() = 0;
        CALL(resident_object_change_state(self, release_a1, release_a2), 0x8011082C);

    leave:
        BLOCK(0x8011082C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_801103D8, stage_f_actor_set::push_parent());
