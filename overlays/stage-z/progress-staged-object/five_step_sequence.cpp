// The staged object's five-step sequence: a turn, a wait for the trigger, and two state tables, the second chosen by
// a progress byte. It answers 1 on the frame on which it ends.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/progress-staged-object/sequences.h"

namespace stage_z::staged_object {
namespace {

// Runs one step of the sequence on each call, picked by the step byte through a jump table, and
// answers 0 until the last state table finishes. The steps hand over to each other by raising that
// byte, so a call does at most one step's work and a wait simply returns with the byte unchanged.
// Both tables go in through the shared set_up_table block, which takes the table address from a2.
constexpr u8 step_count = 5;
constexpr Table<u32> steps{0x80109AE4};
constexpr s32 heading_minus_512 = -512;
constexpr int a2_23 = 23;
constexpr Address first_table = 0x8013E530, second_table_8013E5F0 = 0x8013E5F0, second_table_8013E638 = 0x8013E638;

constexpr Ref<Actor> self{s0};

Answer run_five_steps() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int ended{v0}, n{v1};

    ROUTINE(0x80120378, 9) {
        frame.open();
        self = a0;
        // The bound check keeps the jump inside the five table words; a step of 5 or more answers
        // 0 and leaves the object untouched.
        if ((n = self->sequence_step_06()) >= step_count) goto not_ended;
        BLOCK(0x8012039C, 7);
        JUMP(steps[n])
        CASE(0x801203B8, 8) {
            ++self->sequence_step_06();
            CALL(resident_80077C40(self, table_80140F7C, a2_23), 0x801203D8, 3);
            self->heading() = heading_minus_512;
            goto not_ended;
        }
        CASE(0x801203E4, 4) {
            if (self->trigger_byte() != triggered) goto not_ended;
            BLOCK(0x801203F4, 6);
            ++self->sequence_step_06();
            CALL(resident_80042354(1, 1), 0x8012040C, 2);
            goto not_ended;
        }
        CASE(0x80120414, 9) {
            ++self->sequence_step_06();
            a2 = first_table;
            goto set_up_table;
        }
        CASE(0x80120438, 2) {
            CALL(resident_80041098(self), 0x80120440, 4);  // resident_object_step_state_table
            if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
            BLOCK(0x80120450, 9);
            ++self->sequence_step_06();
            // The table that has just finished gives way to the next on the same frame: a selector
            // of 0 takes 0x8013E5F0, any other value 0x8013E638.
            if (!second_table_selector) {
                BLOCK(0x80120474, 5);
                a2 = second_table_8013E5F0;
                goto set_up_table;
            }
            BLOCK(0x80120488, 4);
            a2 = second_table_8013E638;
        set_up_table:
            BLOCK(0x80120498, 2);
            CALL(resident_object_set_state_table(self, table_80140F7C, a2), 0x801204A0, 3);
            // Written after the install call, replacing the status that an earlier table left.
            self->state_table_status() = 1;
            goto not_ended;
        }
        CASE(0x801204AC, 2) {
            CALL(resident_80041098(self), 0x801204B4, 4);  // resident_object_step_state_table
            if (self->state_table_status() != SequenceStatus::finished) goto not_ended;
            BLOCK(0x801204C4, 2);
            // Back at step 0, the next call would begin again with the turn, so the caller has to
            // act on the answer of 1.
            self->sequence_step_06() = 0;
            CALL(resident_80042310(), 0x801204CC, 2);
            ended = 1;
            goto leave;
        }
        END_JUMP
    not_ended:
        BLOCK(0x801204D4, 1);
        ended = 0;
    leave:
        BLOCK(0x801204D8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::staged_object

BODY(stage_z, func_80120378, stage_z::staged_object::run_five_steps());
