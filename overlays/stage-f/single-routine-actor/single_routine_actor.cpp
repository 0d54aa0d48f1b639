// The single-routine actor: one behaviour routine that sets the actor up, waits for event code 3 in +0x2B, then plays
// its sequence and, as other parties move it on, writes 8 to the main actor's byte +0x1EC once and then sets the main
// actor's heading from the offset between ref_position and the actor every frame.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f_single_routine_actor {
namespace {

using namespace stage_f;
using section::pass_short_tree_of_four;

// Takes one record through a set-up, a running state, one pass-through frame and a last state that
// only calls resident_8007A624. The running state waits for event code 3 and then enters a
// reaction that is steered through shared bytes: byte_71 ends it, byte_5E adds a resident_8004190C
// call to each frame, and reaction_step starts the changes to the main actor. set_byte_5E and
// next_reaction_step in table_reached_routines.cpp write the last two. The running state clears
// the event byte at the end of each frame, so a code counts for one frame only.
struct SingleRoutineActor : Actor {
    // The set-up does not write this byte itself; the running state relies on it reading 0,
    // waiting, when it first runs.
    FIELD(u8, phase, 0x05)          // Phase
    FIELD(u8, reaction_step, 0x06)  // a ReactionStep; other parties move it from none to the one-shot write
};

struct State {
    enum : u8 { set_up, run, ending, resident_step };
};

struct Phase {
    enum : u8 { waiting, reaction };
};

// next_reaction_step adds 1 to this byte. From 0 it arms the write, the actor itself then goes
// from 1 to 2, and a further call gives 3, which matches no step and so stops the heading writes.
struct ReactionStep {
    enum : u8 { none, one_shot_write, heading_every_frame };
};

constexpr Address set_up_table = 0x80131B48, table_801359FC = 0x801359FC, reaction_sequence = 0x80135A24;
constexpr Cell<u32> set_up_word = resource_ptr_table[37], resource_word = resource_ptr_table[14];
constexpr s32 resident_800519E0_a1 = 15, resident_80041718_a1 = 21;
constexpr u8 reaction_event = 3, value_9 = 9, value_2 = 2, byte_70_value = 1, ending_value = 255;
constexpr s16 start_heading = 2048, half_80_value = 190, half_82_value = 380, half_84_value = 140, half_86_value = 260;

/// One frame of the actor.
Answer single_routine_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SingleRoutineActor> self{s0};
    // All three share v1, which calls need not preserve, so each value is read from the record
    // just before it is tested.
    constexpr Int state{v1}, phase{v1}, step{v1};

    ROUTINE(0x80129C20, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80129C40, 0x80129C68, pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(State::set_up) {
            BLOCK(0x80129C70, 13);
            CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, set_up_table), 0x80129CA4, 2);
            // A nonzero answer leaves the main state at set_up, and the next frame tries again
            // from the start.
            if (v0 != 0) goto finish;
            BLOCK(0x80129CAC, 7);
            self->resource() = resource_word;
            // This table and resource entry 14 form a pair: select_table_by_bit_15 in
            // sequence_steps.cpp stores the same two for a clear bit 15.
            CALL(resident_object_set_state_table(self, stage_f_state_table, table_801359FC), 0x80129CC8, 4);
            CALL(resident_80041718(self, resident_80041718_a1, 0), 0x80129CD8, 24);
            self->byte_0B() = 64;
            self->kind_active_byte() = value_9;
            self->record_radius() = half_80_value;
            self->half_82() = half_82_value;
            self->half_84() = half_84_value;
            self->half_86() = half_86_value;
            self->byte_70() = byte_70_value;
            self->event() = 0;
            self->byte_5E() = 0;
            self->half_54() = 0;
            self->heading() = start_heading;
            self->half_58() = 0;
            self->main_state() = self->main_state() + 1;
            goto finish;
        }
        WHEN(State::run) {
            BLOCK(0x80129D38, 4);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80129D48, 2);
            CALL(resident_80041098(self), 0x80129D50, 4);
            phase = self->phase();
            if (phase != Phase::waiting) goto not_waiting;
            BLOCK(0x80129D60, 4);
            if (self->event() != reaction_event) goto end_of_frame;
            BLOCK(0x80129D70, 9);
            self->kind_active_byte() = value_2;
            CALL(resident_80040D68(self, reaction_sequence), 0x80129D94, 5);
            self->phase() = Phase::reaction;
            // Entering the reaction resets the step, so an advance made while the actor was still
            // waiting is lost.
            self->reaction_step() = ReactionStep::none;
            self->byte_70() = byte_70_value;
            goto end_of_frame;

        not_waiting:
            BLOCK(0x80129DA8, 2);
            if (phase != Phase::reaction) goto end_of_frame;
            BLOCK(0x80129DB0, 3);
            // Only the main state changes here; the rest of the frame still runs, including a
            // pending write to the main actor. The next frame only passes through ending, and the
            // one after makes the first resident_8007A624 call.
            if (self->byte_71() == ending_value) {
                BLOCK(0x80129DBC, 1);
                self->main_state() = State::ending;
            }
            JOIN(0x80129DC0, 2);
            if (self->byte_5E() == 0) goto reaction_step;
            BLOCK(0x80129DC8, 2);
            CALL(resident_8004190C(self), 0x80129DD0);
        reaction_step:
            BLOCK(0x80129DD0, 4);
            step = self->reaction_step();
            if (step == ReactionStep::one_shot_write) goto one_shot_write;
            BLOCK(0x80129DE0, 2);
            if (step == ReactionStep::heading_every_frame) goto heading_every_frame;
            BLOCK(0x80129DE8, 2);
            goto end_of_frame;

        one_shot_write:
            BLOCK(0x80129DF0, 6);
            // The record starts 0x188 into the main actor: 0x188 + 0x64 = 0x1EC. The step moves on
            // at once, so the write happens once and the heading follows from the next frame.
            record_800E8008->byte_64() = Byte64::value_8;  // main_actor +0x1EC
            self->reaction_step() = ReactionStep::heading_every_frame;
            goto end_of_frame;

        heading_every_frame:
            BLOCK(0x80129E08, 3);
            CALL(resident_8006CBA8(self->position()), 0x80129E14, 9);
            CALL(measure_heading_between(self, ref_position), 0x80129E38, 3);
            // The mask keeps the heading within 0 to 4095: an answer of -256 is stored as 3840.
            main_actor->heading() = v0 & 0xFFF;
        end_of_frame:
            JOIN(0x80129E44, 3);
            // Cleared after the test above, on every path through the running state, so other
            // codes are dropped and an old 3 cannot start the reaction later.
            self->event() = 0;
            CALL(resident_800518FC(self), 0x80129E50, 2);
            goto finish;
        }
        WHEN(State::ending) {
            BLOCK(0x80129E58, 3);
            self->main_state() = State::resident_step;
            goto finish;
        }
        WHEN(State::resident_step) {
            BLOCK(0x80129E64, 2);
            CALL(resident_8007A624(self), 0x80129E6C);
        }
    finish:
        BLOCK(0x80129E6C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_single_routine_actor

BODY(stage_f, func_80129C20, stage_f_single_routine_actor::single_routine_actor());
