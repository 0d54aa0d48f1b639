// The first type of prop as an event trigger: by its mode it asks the resident program for a linked record and, once
// it has one, clears 0x800BF841 and makes its calls; two of the modes let the record go once 0x800BF80F is nonzero.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/props.h"

namespace stage_i_props {
namespace {

constexpr Table<u32> triggers{0x801092C0};
constexpr u8 mode_count = 5;

enum TriggerPhase : u8 { requesting, holding, let_go };

constexpr s32 first_id = 50, second_id = 51, usual_id = 52, new_high_id = 53, linked_mode = 3;
constexpr s32 first_code = 11, second_code = 12;
constexpr s32 cue_a0 = 132;

constexpr Ref<Prop> self{s0};
constexpr Int mode{v1}, phase{v1};
constexpr Ref<Actor> linked{v0};

void advance_and_clear() {
    ++self->state();
    progress_800BF841 = 0;
}

/// a0: the prop. One run of the trigger of its mode.
Answer run_event_trigger() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x801114A0, 10) {
        frame.open();
        self = a0;
        mode = self->mode_byte();
        if (mode >= mode_count) goto done;
        BLOCK(0x801114C8, 7);
        JUMP(triggers[mode])
        CASE(0x801114E4, 4) {
            if (self->state() != requesting) goto tail;
            BLOCK(0x801114F4, 2);
            CALL(request_linked_record(first_id, linked_mode), 0x801114FC, 2);
            if (linked == 0) goto tail;
            BLOCK(0x80111504, 1);
            a0 = first_code;
            goto advance;
        }
        CASE(0x80111530, 4) {
            phase = self->state();
            if (phase == holding) goto release;
            BLOCK(0x80111540, 2);
            if (phase != requesting) goto tail;
            BLOCK(0x80111548, 2);
            JOIN(0x80111550, 2);
            CALL(request_linked_record(second_id, linked_mode), 0x80111558, 2);
            self->linked_record_14() = linked;
            if (linked == 0) goto tail;
            BLOCK(0x80111560, 3);
            a0 = second_code;
            goto advance;
        }
        CASE(0x8011156C, 4) {
            if (self->state() != requesting) goto tail;
            BLOCK(0x8011157C, 5);
            self->state() = holding;
            CALL(resident_80074590(cue_a0, 0, 0), 0x80111590, 2);
            goto tail;
        }
        CASE(0x80111598, 4) {
            phase = self->state();
            if (phase == holding) goto release;
            BLOCK(0x801115A8, 2);
            if (phase != requesting) goto tail;
            BLOCK(0x801115B0, 2);
            JOIN(0x801115B8, 5);
            a0 = usual_id;
            if (item_high_flag == 0) goto request;  // item_count_high has not risen
            BLOCK(0x801115CC, 1);
            a0 = new_high_id;
        request:
            JOIN(0x801115D0, 2);
            CALL(request_linked_record(a0, linked_mode), 0x801115D8, 2);
            self->linked_record_14() = linked;
            if (linked == 0) goto tail;
            BLOCK(0x801115E0, 8);
            advance_and_clear();
            CALL(resident_80074590(cue_a0, 0, 0), 0x80111600, 2);
            CALL(resident_8004FB20(), 0x80111608, 2);
            goto tail;
        }
        ALSO(0x80111634);
        END_JUMP

    advance:
        JOIN(0x80111508, 6);
        advance_and_clear();
        CALL(resident_80074BF8(a0), 0x80111520, 2);
        CALL(resident_8004FB20(), 0x80111528, 2);
        goto tail;

    release:
        BLOCK(0x80111610, 5);
        if (progress_800BF80F == 0) goto tail;
        BLOCK(0x80111624, 4);
        self->state() = let_go;
        self->linked_record_14()->main_state() = Life::ending;
    tail:
        JOIN(0x80111634, 2);
        CALL(resident_800517F8(self), 0x8011163C, 2);
        self->run_gate() = 1;
    done:
        JOIN(0x80111644, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_props

BODY(stage_i, func_801114A0, stage_i_props::run_event_trigger());
