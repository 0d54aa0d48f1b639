// The transfer actor's short state routine: it takes in a transfer published for it, or hands the main actor on as
// soon as both it and the main actor have their flag byte +0x29 set while the main actor's +0x17B is 0. No go-wait,
// no side and no sequence in place.
#include "game/compare_tree.h"
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// Values of routine_sub_state.
enum ShortSubState { watch, arrival, departure };
/// Steps of the departure, in sequence_step.
enum DepartureStep { start, awaiting_resident, publishing };

Answer run_short_transfer() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TransferActor> self{s0};
    // The sub-state stays in a0 while the routine picks its case and the departure's step.
    constexpr Int sub_state{a0}, step{v1}, result{v0};

    ROUTINE(0x8010AC00, 8) {
        frame.open();
        self = a0;
        sub_state = self->routine_sub_state();
        RUN(0x8010AC20, 0x8010AC38, section::choose_short_byte_tree_of_three(sub_state, arrival));
        SELECT(verdict())

        // ---- the watch ----
        WHEN(watch) {
            BLOCK(0x8010AC40, 5);
            if (transfer_pending != 0) goto pending_transfer;
            BLOCK(0x8010AC54, 5);
            if (self->flag_byte_29() == 0) goto out;
            BLOCK(0x8010AC68, 5);
            if (main_actor->flag_byte_29() == 0) goto out;
            BLOCK(0x8010AC7C, 5);
            if (main_actor->byte_17B() != 0) goto out;
            BLOCK(0x8010AC90, 4);
            object_gate_byte = 2;
            self->routine_sub_state() = departure;
            goto out;
        pending_transfer:
            BLOCK(0x8010ACA0, 6);
            {
                const u32 link = self->link_id();
                if (link != u32(transfer_target_id)) goto out;
            }
            BLOCK(0x8010ACB8, 3);
            self->routine_sub_state() = arrival;
            self->notice_phase() = NoticePhase::asked;
            goto out;
        }

        // ---- the arrival ----
        WHEN(arrival) {
            BLOCK(0x8010ACC4, 2);
            CALL(arrive_until_handshake_clear(self), 0x8010ACCC, 2);
            if (result == 0) goto out;
            BLOCK(0x8010ACD4, 2);
            goto clear_sub_state;
        }

        // ---- the departure ----
        WHEN(departure) {
            BLOCK(0x8010ACDC, 4);
            step = self->sequence_step();
            RUN(0x8010ACEC, 0x8010AD04, section::pass_short_byte_tree_of_three(step));
            SELECT(step)
            WHEN(start) {
                BLOCK(0x8010AD0C, 9);
                self->sequence_step() = awaiting_resident;
                transfer_handshake = TransferHandshake::departing;
                if (self->cue_flag() == 0) goto out;
                BLOCK(0x8010AD30, 3);
                CALL(resident_80074590(transfer_cue_a0, 0, transfer_cue_a2), 0x8010AD3C, 2);
                goto out;
            }
            WHEN(awaiting_resident) {
                BLOCK(0x8010AD44, 2);
                CALL(resident_80072E60(self), 0x8010AD4C, 2);
                if (result == 0) goto out;
                BLOCK(0x8010AD54, 5);
                ++self->sequence_step();
                goto out;
            }
            WHEN(publishing) {
                BLOCK(0x8010AD68, 5);
                if (transfer_handshake != TransferHandshake::clear) goto out;
                BLOCK(0x8010AD7C, 11);
                self->sequence_step() = start;
                self->heading() = self->saved_heading();
                transfer_handshake = TransferHandshake::published;
                transfer_pending = 1;
                transfer_target_id = self->target_link_id();
            }
            else goto out;
        }
        else goto out;

    clear_sub_state:
        JOIN(0x8010ADA8, 3);
        self->routine_sub_state() = watch;
    out:
        JOIN(0x8010ADB4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010AC00, transfer_actor::run_short_transfer());
