// The interaction sequence of the wandering interaction actor, started by event code 3: a first sequence, then a second
// one (its spawn entry's own, or the one at 0x80133900, as the gate query answers), a turn back to the heading it had
// at the start, and a wait of 20 frames. One step a call; it answers 1 when it is over.
#include "game/stage_objects.h"
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

// Plays the interaction as a step machine whose position is kept in the actor, so a call needs
// nothing from the one before. Both state bodies clear interaction_step first and then call in
// each frame until the answer is 1. Each call sets the request byte that keep_registration watches
// and jumps through a table to one step, which waits or adds 1 to the position; the order of these
// values must therefore match the table's.
enum Step : u8 { first_sequence, second_sequence, second_sequence_end, turn_back, countdown, step_count };

constexpr Table<u32> steps{0x801097F0};
constexpr Address second_sequence_80133900 = 0x80133900;
constexpr s16 wait_frames = 20;
constexpr int turn_a2 = 256;

Answer interaction_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<WanderingActor> self{s1};
    constexpr Ref<SpawnEntry> entry{s0};
    constexpr Int step{v1};

    ROUTINE(0x8011EFF8, 8) {
        frame.open();
        self = a0;
        self->request_byte() = 1;
        CALL(resident_80077E7C(self), 0x8011F018, 5);
        step = self->interaction_step();
        // The unsigned comparison keeps a step of 5 or more away from the jump table; such a call
        // runs the tail and answers 0.
        if (u32(step) >= step_count) goto tail;
        BLOCK(0x8011F02C, 7);
        JUMP(steps[step])
        CASE(0x8011F048, 9) {
            v0 = u16(self->heading());
            self->kind_active_byte() = while_running;
            // Dropping four bits fits a turn of 4096 into the byte: heading 0xC35 is kept as 0xC3
            // and turned back to as 0xC30. The wander keeps its chosen heading in this same byte.
            self->start_heading() = v0 >> 4;
            CALL(resident_80040D68(self, resident_800A3D18), 0x8011F06C, 2);
            goto started;
        }
        CASE(0x8011F07C, 4) {
            if (self->sequence_status() != SequenceStatus::finished) goto tail;
            BLOCK(0x8011F08C, 2);
            CALL(wide_test(), 0x8011F094, 2);  // the gate query
            if (v0 != 0) goto own_second_sequence;
            BLOCK(0x8011F09C, 3);
            CALL(resident_80040D68(self, second_sequence_80133900), 0x8011F0A8, 2);
            goto started;
        own_second_sequence:
            BLOCK(0x8011F0B0, 5);
            entry = self->spawn_entry();
            CALL(resident_80040D68(self, entry->sequence_table()), 0x8011F0C4, 2);
            // Written on this path alone; the sequence at 0x80133900 leaves +0x7A as it was.
            self->byte_7A() = entry->byte_10();
        started:
            JOIN(0x8011F0CC, 5);
            // Both sequence starts meet here, so adding 1 leads from step 0 to 1 and from 1 to 2.
            self->sequence_status() = sequence_status_2;
            self->interaction_step() = self->interaction_step() + 1;
            goto tail;
        }
        CASE(0x8011F0E0, 4) {
            if (self->sequence_status() != SequenceStatus::finished) goto tail;
            BLOCK(0x8011F0F0, 3);
            self->interaction_step() = self->interaction_step() + 1;
            goto tail;
        }
        CASE(0x8011F0FC, 5) {
            CALL(resident_80041438(self, self->start_heading() << 4, turn_a2), 0x8011F110, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x8011F118, 2);
            CALL(resident_8006E1E4(), 0x8011F120, 2);
            CALL(resident_80042310(), 0x8011F128, 6);
            self->countdown() = wait_frames;
            self->interaction_step() = self->interaction_step() + 1;
            goto tail;
        }
        CASE(0x8011F140, 6) {
            // Starting from 20, the first call here leaves 19 and the twentieth leaves 0, which
            // ends the interaction.
            self->countdown() = v0 = u16(self->countdown()) - 1;
            if (s16(v0) > 0) goto tail;
            BLOCK(0x8011F158, 4);
            // The last call goes straight to the exit, without the two tail calls that accompany
            // an answer of 0.
            self->kind_active_byte() = after_end;
            v0 = 1;
            goto leave;
        }
        END_JUMP

    tail:
        BLOCK(0x8011F168, 2);
        CALL(resident_80041098(self), 0x8011F170, 2);
        CALL(resident_8004190C(self), 0x8011F178, 1);
        v0 = 0;
    leave:
        JOIN(0x8011F17C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011EFF8, stage_f::wandering::interaction_body());
