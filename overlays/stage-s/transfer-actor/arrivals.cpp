// The arrival of the main actor at the transfer actor that a departure named: place it there, hold, wait for the
// resident program, wait for the release, and clear the pending transfer.
#include "game/compare_tree.h"
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// The arrival's steps, in sequence_step.
enum ArrivalStep { start, hold, wait, release };

/// What ends an arrival once the resident wait has answered: the two copies differ only in that.
enum class Release { zone_left, handshake_clear };

/// The hold ends when the timer, counted down from here, reaches -1: on the 16th call.
constexpr s16 hold_timer_start = 15;
constexpr u16 half_50_value = 1024;

/// Places the main actor at the actor, with its zone byte; its y half = the actor's height term + the actor's y half +
/// T - the main actor's height term, where T is half 2 of the actor's offset entry, summed in 32 bits and stored low,
/// so T and the height terms act as signed 16-bit offsets.
void place_main_actor(Ptr<TransferActor> self) {
    main_actor->zone() = self->zone();
    main_actor->x() = self->x();
    const s32 height_term = self->height_term();
    const s32 y = self->y();
    const s32 t = transfer_offset_table[self->link_id()]->half_02();
    const s32 main_height_term = main_actor->height_term();
    main_actor->y() = height_term + y + t - main_height_term;
    main_actor->main_state() = arrival_main_state;
    main_actor->state() = arrival_state;
    main_actor->sub_state() = arrival_sub_state;
    progress_800BF81F = 0;
    main_actor->z() = self->z();
}

Answer arrive(Release condition) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TransferActor> self{s0};
    constexpr Int step{v1}, result{v0};

    ROUTINE(0x8010A36C, 8) {
        frame.open();
        self = a0;
        step = self->sequence_step();
        RUN(0x8010A38C, 0x8010A3B4, section::choose_tree<section::short_split_tree_of_four>(step, hold));
        SELECT(verdict())
        WHEN(start) {
            BLOCK(0x8010A3BC, 7);
            self->timer() = hold_timer_start;
            self->sequence_step() = hold;
            self->half_50() = half_50_value;
            CALL(resident_80072EFC(self), 0x8010A3D8, 33);
            place_main_actor(self);
            goto answer_zero;
        }
        WHEN(hold) {
            BLOCK(0x8010A45C, 9);
            if (--self->timer() != -1) goto answer_zero;
            BLOCK(0x8010A480, 5);
            self->sequence_step() = wait;
            object_gate_byte = 0;
            goto answer_zero;
        }
        WHEN(wait) {
            BLOCK(0x8010A494, 2);
            CALL(resident_80072F14(self), 0x8010A49C, 2);
            if (result == 0) goto answer_zero;
            BLOCK(0x8010A4A4, 3);
            self->sequence_step() = release;
            goto answer_zero;
        }
        WHEN(release) {
            BLOCK(0x8010A4B0, 6);
            if (condition == Release::zone_left) {
                // Its own zone byte went to the main actor when it was placed: something else has to change it.
                const u8 main_zone = main_actor->zone();
                if (main_zone == self->zone()) goto answer_zero;
            } else if (transfer_handshake != TransferHandshake::clear) {
                goto answer_zero;
            }
            BLOCK(0x8010A4C8, 6);
            self->sequence_step() = start;
            transfer_pending = 0;  // the pending transfer, whatever the word held
            result = 1;
            goto epilogue;
        }
        else goto answer_zero;

    answer_zero:
        BLOCK(0x8010A4E0, 1);
        result = 0;
    epilogue:
        JOIN(0x8010A4E4, 4);
        return frame.ret();
    }
}

Answer arrive_until_zone_left_body() { return arrive(Release::zone_left); }
Answer arrive_until_handshake_clear_body() { return arrive(Release::handshake_clear); }

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010A36C, transfer_actor::arrive_until_zone_left_body());
BODY(stage_s, func_8010A4F4, transfer_actor::arrive_until_handshake_clear_body());
