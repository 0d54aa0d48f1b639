// Phase 0 of the phased worker: once the main actor's +0x2A matches and its +5 is 0, it raises object_gate_byte for a
// nine-run countdown, then writes the main actor's state bytes and lowers the gate. A progress bit skips the phase.
#include "game/stage_objects.h"
#include "overlays/stage-e/phased-worker/phased_worker.h"

namespace stage_e::phased_worker {
namespace {

enum Phase0SubState : u8 { awaiting_match, counting_down, counted };

constexpr u8 phase_0_skipped = 0x01;  // in progress_800BF9FC: go straight to phase 1
constexpr s16 countdown_start = 8;    // counted down to -1: nine runs
constexpr s32 call_8004ED94_a0 = 52;
constexpr s32 call_80074590_a0 = 25;
/// What the main actor is set to when the countdown ends: its bytes +4 and +5 (and +6 = 0).
constexpr u8 main_state_at_end = 4, state_at_end = 36;

Answer phase_0_start() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhasedActor> self{s0};
    constexpr Var<u8> sub_state{v1};
    constexpr Int one{a2};

    ROUTINE(0x80123FF8, 10) {
        frame.open();
        self = a0;
        a0 = main_actor.address;
        if (!(progress_800BF9FC & phase_0_skipped)) goto wait_step;
        BLOCK(0x80124020, 6);
        self->phase() = phase_1;
        self->phase_0_sub_state() = 0;
        self->sub_state_6() = 0;
        self->byte_07() = 0;
        goto leave;

    wait_step:
        BLOCK(0x80124038, 4);
        sub_state = self->phase_0_sub_state();
        one = 1;
        if (sub_state == counting_down) goto count_down;
        BLOCK(0x80124048, 2);
        if (sub_state >= 2) goto after_countdown;
        BLOCK(0x80124050, 2);
        if (sub_state == awaiting_match) goto await;
        BLOCK(0x80124058, 2);
        goto last_call;
    after_countdown:
        BLOCK(0x80124060, 2);
        if (sub_state == counted) goto rearm;
        BLOCK(0x80124068, 2);
        goto last_call;

    await:
        BLOCK(0x80124070, 5);
        if (main_actor->group_byte() != self->group_byte()) goto last_call;
        BLOCK(0x80124084, 4);
        if (main_actor->state() != 0) goto last_call;
        BLOCK(0x80124094, 9);
        self->phase_0_countdown() = countdown_start;
        self->phase_0_sub_state() = one;
        object_gate_byte = object_gate_2;
        CALL(resident_8004ED94(call_8004ED94_a0, 65, one), 0x801240B8, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801240C8, 2);
        a0 = self;
        goto call_resident_800735F4;

    count_down:
        BLOCK(0x801240D0, 8);
        {
            const s16 left = s16(self->phase_0_countdown() - 1);
            self->phase_0_countdown() = left;
            if (left != -1) goto last_call;
        }
        BLOCK(0x801240F0, 16);
        self->phase_0_sub_state() = u8(self->phase_0_sub_state() + 1);
        main_actor->main_state() = main_state_at_end;
        main_actor->state() = state_at_end;
        main_actor->sub_state() = 0;
        {
            const u8 byte_5F = self->byte_5F();
            object_gate_byte = 0;
            progress_800BF81F = shifted_by_4(byte_5F);
        }
        goto last_call;

    rearm:
        BLOCK(0x80124130, 5);
        if (self->group_byte() == main_actor->group_byte()) goto last_call;
        BLOCK(0x80124144, 1);
        self->phase_0_sub_state() = awaiting_match;
    last_call:
        JOIN(0x80124148, 1);
        a0 = self;
    call_resident_800735F4:
        JOIN(0x8012414C, 2);
        CALL(resident_800735F4(self, call_800735F4_a1), 0x80124154);
    leave:
        BLOCK(0x80124154, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::phased_worker

BODY(stage_e, func_80123FF8, phased_worker::phase_0_start());
