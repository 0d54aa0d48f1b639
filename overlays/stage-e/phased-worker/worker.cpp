// The phased worker itself: phases 0 and 1 are routines of their own; phase 2 raises object_gate_byte and calls
// resident_80073328 until it reports completion, each time the main actor's +0x2A matches its own with its +5 at 0.
#include "game/stage_objects.h"
#include "overlays/stage-e/phased-worker/phased_worker.h"

namespace stage_e::phased_worker {
namespace {

// Sub-state 0 waits for the match, 1 is a setup that lasts one run, 2 repeats the resident call,
// and 3 waits for the match to end before going back to 0.
enum Phase2SubState : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };

constexpr Routine phase_0_start{0x80123FF8}, phase_1_sequence{0x80124250};

/// One frame of the worker, by its phase.
Answer phased_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhasedActor> self{s0};
    constexpr Var<u8> phase{v1}, sub_state{v1};

    ROUTINE(0x801244E4, 8) {
        frame.open();
        self = a0;
        // The phase is read once, so a change made by the phase 0 or phase 1 routine takes effect
        // on the next run. A value above 2 does nothing.
        phase = self->phase();
        v0 = phase < 2;
        if (phase == phase_1) goto run_phase_1;
        BLOCK(0x80124504, 2);
        if (v0 == 0) goto later_phases;
        BLOCK(0x8012450C, 2);
        if (phase == phase_0) goto call_phase_0_start;
        BLOCK(0x80124514, 2);
        goto leave;
    later_phases:
        BLOCK(0x8012451C, 3);
        if (phase == phase_2) goto run_phase_2;
        BLOCK(0x80124528, 2);
        goto leave;
    call_phase_0_start:
        BLOCK(0x80124530, 2);
        CALL(phase_0_start(self), 0x80124538, 2);
        goto leave;
    run_phase_1:
        BLOCK(0x80124540, 2);
        CALL(phase_1_sequence(self), 0x80124548, 2);
        goto leave;

    run_phase_2:
        BLOCK(0x80124550, 4);
        sub_state = self->phase_2_sub_state();
        a2 = main_actor.address;
        v0 = sub_state < 2;
        if (sub_state == sub_state_1) goto at_sub_state_1;
        BLOCK(0x80124560, 3);
        if (v0 == 0) goto later_sub_states;
        BLOCK(0x8012456C, 2);
        if (sub_state == sub_state_0) goto at_sub_state_0;
        BLOCK(0x80124574, 2);
        goto test_800BF873;
    later_sub_states:
        BLOCK(0x8012457C, 2);
        if (sub_state == sub_state_2) goto at_sub_state_2;
        BLOCK(0x80124584, 2);
        if (sub_state == sub_state_3) goto rearm;
        BLOCK(0x8012458C, 2);
        goto test_800BF873;

    at_sub_state_0:
        BLOCK(0x80124594, 5);
        if (main_actor->group_byte() != self->group_byte()) goto test_800BF873;
        BLOCK(0x801245A8, 4);
        if (main_actor->state() != 0) goto test_800BF873;
        BLOCK(0x801245B8, 4);
        // Only the gate is raised on this run; the setup in sub-state 1 follows on the next.
        self->phase_2_sub_state() = sub_state_1;
        object_gate_byte = object_gate_2;
        goto test_800BF873;

    at_sub_state_1:
        BLOCK(0x801245C8, 7);
        {
            const u8 byte_5F = self->byte_5F();
            self->phase_2_sub_state() = sub_state_2;
            self->flag_29() = 1;
            // Phase 0 writes byte_5F itself shifted, and this writes its complement to 1: a byte
            // of 0 gives 0 there and 16 here, a byte of 1 gives 16 there and 0 here.
            progress_800BF81F = shifted_by_4(1 - byte_5F);
        }
    at_sub_state_2:
        // Sub-state 1 runs on into this call, so the first call comes in the same run as the
        // setup.
        JOIN(0x801245E4, 2);
        CALL(resident_80073328(self), 0x801245EC, 2);
        // An answer of 0 keeps sub-state 2, and the call is made again on the next run; any other
        // answer moves on to sub-state 3.
        if (v0 == 0) goto test_800BF873;
        BLOCK(0x801245F4, 5);
        self->phase_2_sub_state() = u8(self->phase_2_sub_state() + 1);
        goto test_800BF873;

    rearm:
        BLOCK(0x80124608, 5);
        // The main actor's byte has to differ once before the wait can start again. Without this
        // step, a main actor still matching with its state at 0 would set phase 2 off again at
        // once.
        if (self->group_byte() == main_actor->group_byte()) goto keep;
        BLOCK(0x8012461C, 1);
        self->phase_2_sub_state() = sub_state_0;
    keep:
        JOIN(0x80124620, 1);
    // Each path through phase 2 ends here, whatever its sub-state, while phases 0 and 1 go past
    // it; phase 0 makes the resident_800735F4 call in its own routine.
    test_800BF873:
        JOIN(0x80124624, 4);
        if (progress_800BF873 != 0) goto leave;  // with progress_800BF873 set, resident_800735F4 is not called
        BLOCK(0x80124634, 2);
        CALL(resident_800735F4(self, call_800735F4_a1), 0x8012463C);
    leave:
        BLOCK(0x8012463C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::phased_worker

BODY(stage_e, func_801244E4, phased_worker::phased_worker());
