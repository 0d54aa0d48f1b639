// The emitted child: a kind-33 actor that other actors emit at a point with a velocity. Subtype 0 moves toward
// negative y and grows two packed sizes for five frames; subtype 1 jitters its two sizes on a random walk for up to
// sixteen, and may be stopped early by resident_8004951C. Both move by their velocity and hold still while
// object_gate_byte is set. Also its spawner.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::emitted_child {
namespace {

// Drives a short-lived actor from spawn to end. The spawner fills in behaviour, parent, subtype,
// start point and velocity; the behaviour's set-up call chooses frames, sizes and life by subtype
// and goes straight on into the running state. An ungated running call takes one from life,
// animates by subtype, adds the velocity and calls resident_8007778C. When life runs out, or a
// jittering child is stopped, the state becomes 2 and later calls go to resident_8007A624.
enum Subtype : u8 { growing, jittering };
// Goes one way, from early to late. Only the jittering subtype reads it, though set-up stores
// early whatever the subtype.
enum Phase : u8 { early, late };
constexpr u8 first_ending_state = 2;  // states 2 and 3 are both the ending

// Offsets 0x60 and 0x6C each have two readings, chosen by subtype, so the subtype has to stay
// fixed after set-up: a growing child's sizes would otherwise be taken for a frame address.
struct EmittedChild : Actor {
    FIELD(u8, subtype, 0x03)
    FIELD(u8, phase, 0x05)          // of the jittering subtype
    FIELD(u8, life, 0x06)           // running frames left
    FIELD(u8, frame_counter, 0x07)  // of the growing subtype
    FIELD(u16, base_size, 0x40)
    FIELD(s16, walk_angle, 0x42)
    FIELD(u16, half_44, 0x44)
    NESTED(ShortVector, velocity, 0x4E)
    FIELD(s16, velocity_x, 0x4E)
    FIELD(s16, velocity_y, 0x50)
    FIELD(s16, velocity_z, 0x52)
    FIELD(u32, sizes, 0x60)          // growing: two halves that grow as one word
    FIELD(u32, current_frame, 0x60)  // jittering
    FIELD(u32, frame, 0x64)
    FIELD(u32, frame_list, 0x68)
    FIELD(u32, word_6C, 0x6C)     // growing: 0x80138B6C
    FIELD(u32, late_level, 0x6C)  // jittering: closes on 4096 in the late phase
    FIELD(u16, size_70, 0x70)     // jittering: the two jittering sizes
    FIELD(u16, size_72, 0x72)
};

constexpr Routine emitted_child_behaviour{0x80133958};
constexpr Routine draw_with_pointed_word{0x8012E974};
constexpr Address growing_frames = 0x80138B8C, growing_word_6C = 0x80138B6C;
// The first frame is the list's address plus 4, the same place that the restart in the running
// state returns to.
constexpr Address jittering_frames = 0x80137BE8, jittering_first_frame = 0x80137BEC;
constexpr u8 kind_number = 33, byte_0B_value = 32;
constexpr s16 contact_radius = 56, half_82_value = 112, vertical_offset = 140, vertical_size = 240;
constexpr u8 growing_life = 5, jittering_life = 16, late_life = 4;
constexpr u16 jittering_half_44 = 2048, jittering_base = 320, base_growth = 12;
constexpr s32 growing_y_step = 8;
constexpr u32 size_growth = 0x00190019;  // 25 to each size
constexpr s32 resident_8004951C_a2 = -140;
constexpr u32 full_level = 4096;

Answer emitted_child_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<EmittedChild> self{s0};
    // state and life are both v1, so the state is gone once life is read. value is v0, where the
    // calls also leave their answers.
    constexpr Int address_60{s1}, subtype{s2}, state{v1}, value{v0}, life{v1};

    ROUTINE(0x80133958, 14) {
        frame.open();
        self = a0;
        address_60 = self + 0x60;
        state = self->main_state();
        if (state == Life::running) goto running;
        if (state == Life::set_up) goto set_up;
        if (state == first_ending_state || state == Life::ending) goto call_8007A624;
        goto leave;

    set_up:
        BLOCK(0x801339B0, 20);
        self->contact_radius() = contact_radius;
        self->half_82() = half_82_value;
        self->vertical_offset() = vertical_offset;
        self->vertical_size() = vertical_size;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->byte_0B() = byte_0B_value;
        subtype = self->subtype();
        if (subtype == growing) {
            self->drawing() = index_sequence_drawing;  // the drawing that steps through its index sequence
            self->sizes() = 0;
            CALL(resident_rand(), 0x80133A00, 12);
            // The low three bits of the random number shift the start by 0 to 7 bytes: 13 gives 5,
            // so the sequence starts at 0x80138B91.
            self->frame_list() = value = growing_frames + (v0 & 7);
            self->frame() = value;
            self->word_6C() = growing_word_6C;
            self->life() = growing_life;
            self->frame_counter() = 0;
        } else if (subtype == jittering) {
            BLOCK(0x80133A30, 24);
            self->drawing() = draw_with_pointed_word;
            self->half_44() = jittering_half_44;
            self->frame_list() = jittering_frames;
            self->frame() = jittering_first_frame;
            self->current_frame() = jittering_first_frame;
            self->late_level() = 0;
            self->life() = jittering_life;
            self->base_size() = jittering_base;
            self->walk_angle() = 0;
        }
        // A subtype that is neither 0 nor 1 also gets here, without frames or a life of its own.
        // Control then falls into the running state, so the set-up call already takes the first
        // step unless the gate is set.
        self->main_state() = Life::running;
        self->phase() = early;

    running:
        JOIN(0x80133A90, 5);
        // Tested before the countdown, so gated calls use up no life.
        if (object_gate_byte) {
            CALL(resident_8007778C(self), 0x80133AA4, 2);
            goto leave;
        }
        BLOCK(0x80133AAC, 8);
        life = self->life();
        self->life() = life - 1;
        // The old value is tested, so a life of 5 gives five steps, leaving 4, 3, 2, 1 and 0 in
        // the field, and the sixth ungated call ends the child without moving it.
        if (life == 0) {
            self->main_state() = first_ending_state;
            goto leave;
        }
        subtype = self->subtype();
        if (subtype == jittering) goto call_8004766C;
        if (subtype != growing) goto move;
        self->frame() = value = self->frame_list();
        // Zero means the sequence has ended. The restart goes to the head of the list, without the
        // random offset from set-up.
        if (value == 0) {
            self->frame_list() = growing_frames;
            self->frame() = growing_frames;
        }
        // Life has already been lowered, so the steps shrink: 32, 24, 16, 8 and 0, or 80 in all,
        // on top of what velocity_y adds.
        self->y() = u16(self->y()) - growing_y_step * self->life();
        // One addition serves both halves because the low one never carries into the high one:
        // five steps from 0 reach 125 in each, 0x007D007D.
        self->sizes() = self->sizes() + size_growth;
        self->frame_counter() = self->frame_counter() + 1;
        goto move;

    call_8004766C:
        BLOCK(0x80133B44, 4);
        CALL(resident_8004766C(self), 0x80133B54, 4);
        CALL(resident_8004951C(self, 0, resident_8004951C_a2), 0x80133B64, 17);
        // A nonzero answer ends the child at once: this call neither animates nor moves it,
        // whatever life is left.
        if (v0 != 0) {
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->main_state() = first_ending_state;
            goto leave;
        }
        self->current_frame() = value = self->frame();
        if (value == 0) {
            self->frame() = value = self->frame_list() + 4;
            self->current_frame() = value;
        }
        CALL(resident_cos(self->walk_angle()), 0x80133BA8, 6);
        // Each size is the base plus a 64th of the cosine or sine: with a base of 320, a cosine of
        // 4096 would give 384. Both sizes need the same angle and base, so those two change only
        // afterwards.
        self->size_70() = self->base_size() + (s32(v0) >> 6);
        CALL(resident_sin(self->walk_angle()), 0x80133BC0, 8);
        self->size_72() = self->base_size() + (s32(v0) >> 6);
        // The base is 320 on the first step and 500 on the sixteenth.
        self->base_size() = self->base_size() + base_growth;
        CALL(resident_rand(), 0x80133BE0, 23);
        // Adds 0 to 255, so the angle only moves forward, by an uneven amount.
        self->walk_angle() = self->walk_angle() + (v0 & 0xFF);
        // With a single read, the step that switches to late does not also raise the level; that
        // starts one step later.
        value = self->phase();  // read once for both tests
        if (value == early) {
            // Life first reads 3 here on the thirteenth step, which leaves three steps for the
            // late phase.
            if (u32(self->life()) < late_life) {
                self->kind_active_byte() = ActorFlag::flag_0x02;
                self->phase() = late;
            }
        } else if (value == late) {
            value = self->late_level();
            // Closes an eighth of the remaining gap per step: 0, 512, 960, then 1352 at the end of
            // a full life.
            self->late_level() = value + ((full_level - value) >> 3);
        }

    move:
        JOIN(0x80133C3C, 18);
        // The velocity is scaled by 256 to match the fine coordinates: a velocity of 3 adds 768.
        self->fine_x() = self->fine_x() + self->velocity_x() * 256;
        self->fine_y() = self->fine_y() + self->velocity_y() * 256;
        self->fine_z() = self->fine_z() + self->velocity_z() * 256;
        CALL(resident_8007778C(self), 0x80133C84, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80133C8C, 2);
        CALL(resident_8007A624(self), 0x80133C94);

    leave:
        BLOCK(0x80133C94, 6);
        return frame.ret();
    }
}

/// (subtype, parent, start point, velocity): answers the child, or 0.
Answer spawn_emitted_child() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ShortVector> start{s0}, velocity{s1};
    constexpr Int subtype{s2}, parent{s3};
    constexpr Ref<EmittedChild> made{v0};

    ROUTINE(0x80133CAC, 14) {
        frame.open();
        subtype = a0;
        parent = a1;
        // The arguments move to saved registers because the allocation call may overwrite a0 to
        // a3, and both vectors are read only after it.
        start = a2;
        velocity = a3;
        CALL(resident_actor_alloc_alt(3, 2, 0), 0x80133CE4, 36);
        if (made) {
            // The main state is not written here, while the behaviour sets up only from
            // Life::set_up, so the record has to come from the allocator in that state.
            made->behaviour() = emitted_child_behaviour;
            made->parent() = parent;
            made->kind() = kind_number;
            made->subtype() = subtype;
            made->x() = start->x();
            made->y() = start->y();
            made->z() = start->z();
            // The components are copied, so the caller's vectors need not outlive this call.
            made->velocity_x() = velocity->x();
            made->velocity_y() = velocity->y();
            made->velocity_z() = velocity->z();
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::emitted_child

BODY(stage_e, func_80133958, stage_e::emitted_child::emitted_child_behaviour_body());
BODY(stage_e, func_80133CAC, stage_e::emitted_child::spawn_emitted_child());
