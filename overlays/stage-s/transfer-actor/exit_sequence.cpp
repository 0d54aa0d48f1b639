// The exit sequence: the transfer actors' state routine that leads the main actor out of the stage instead of handing
// it to another actor. It asks for a notice, holds, waits on the resident program, waits until both the actor and the
// main actor have their flag byte +0x29 set while the main actor's +0x17B is 0, gates the objects and gives a cue,
// waits on the resident program again, and then writes the progress values that request the stage exit.
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// By sequence_step, the code address of each step.
constexpr Table<u32> exit_case_table{0x801090B0};
constexpr u32 exit_step_count = 5;

/// The hold is counted down to -1, so it lasts one call more than this.
constexpr s16 hold_timer_start = 15;

/// What the last step writes, the progress values that request the stage exit: 1 into the bytes 0x1F800236 and
/// 0x800BF839, 2 into transfer_handshake and 262 into the progress_flags half 0x800BF83A.
constexpr u8 value_236 = 1, value_839 = 1, handshake_2 = 2;
constexpr u16 value_83A = 0x0106;

/// a0: the actor. Called once per active frame by the driver's handler.
Answer run_exit_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TransferActor> self{s0};
    constexpr Ref<MainActor> main{a0};
    constexpr Int step{v1}, step_done{v0};

    ROUTINE(0x8010A67C, 9) {
        frame.open();
        self = a0;
        step = self->sequence_step();
        main = main_actor;
        if (u32(step) >= exit_step_count) goto out;  // the sequence is over
        BLOCK(0x8010A6A0, 8);
        JUMP(exit_case_table[step], v0)
        CASE(0x8010A6C0, 6) {
            // The driver starts the notice in this same frame.
            self->timer() = hold_timer_start;
            self->notice_phase() = NoticePhase::asked;
            ++self->sequence_step();
            goto out;
        }
        CASE(0x8010A6D8, 9) {
            if (s16(--self->timer()) != -1) goto out;
            BLOCK(0x8010A6FC, 2);
            ++self->sequence_step();
            goto out;
        }
        CASE(0x8010A704, 2) {
            // Also the flow controller's entry for area 5, which finds the actor in s0.
            CALL(resident_80072F14(self), 0x8010A70C, 2);
            if (step_done == 0) goto out;
            BLOCK(0x8010A714, 5);
            self->kind_byte() = 1;
            ++self->sequence_step();
            goto out;
        }
        CASE(0x8010A728, 4) {
            if (self->flag_byte_29() == 0) goto out;
            BLOCK(0x8010A738, 4);
            if (main->flag_byte_29() == 0) goto out;
            BLOCK(0x8010A748, 4);
            if (main->byte_17B() != 0) goto out;
            BLOCK(0x8010A758, 10);
            ++self->sequence_step();
            object_gate_byte = object_gate_2;
            if (self->cue_flag() == 0) goto out;
            BLOCK(0x8010A780, 3);
            CALL(resident_80074590(transfer_cue_a0, 0, transfer_cue_a2), 0x8010A78C, 2);
            goto out;
        }
        CASE(0x8010A794, 2) {
            CALL(resident_80072E60(self), 0x8010A79C, 2);
            if (step_done == 0) goto out;
            BLOCK(0x8010A7A4, 13);
            ++self->sequence_step();
            scratch_1F800236 = value_236;
            progress_800BF839 = value_839;
            transfer_handshake = handshake_2;
            progress_800BF83A = value_83A;
        }
        END_JUMP_WITH_WORD

    out:
        JOIN(0x8010A7D8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010A67C, transfer_actor::run_exit_sequence());
