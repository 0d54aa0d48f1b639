// The block-starting sub-states of one object and its phase routines: sub-state 0 waits for the trigger code and
// starts a fixed block, 1 starts the block that the phase selects, 2 advances the phase.
#include "game/game.h"

namespace {

/// Values of `phase_5E` (+0x5E), the phase.
enum Phase { phase_0, phase_1, phase_2, phase_3 };
/// Values of `sub_state_05` (+5), the sub-state.
enum SubState { trigger, phase_block, phase_advance };

constexpr int trigger_value = 3;     // in the trigger code +0x2B
constexpr int phase_0_ended = 0x40;  // in progress_800BF93D
constexpr int block_ended = 255;     // in the block status +0x71
constexpr int block_started = 1;     // in +0x70, right after a block is started
constexpr Table<Address> phase_blocks{0x80147E24};

// The entries of the tail of sub-state 2.
constexpr Address sub_state_2_tail_routine = 0x8013CBA0, advance = 0x8013CBB8, return_only = 0x8013CBCC;

constexpr Frame frame{24, 16, s0, ra};
constexpr Int result{v0};

Answer await_trigger() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013CAC0, 8) {
        frame.open();
        self = a0;
        if (self->trigger_code() == (result = trigger_value)) {
            BLOCK(0x8013CAE0, 2);
            CALL(resident_80042354(1, 1), 0x8013CAE8, 4);
            CALL(resident_80040D68(self, fixed_parameter_block), 0x8013CAF8, 3);
            self->byte_70() = block_started;
            self->sub_state_05() = result = phase_block;
        }
        JOIN(0x8013CB04, 4);
        return frame.ret();
    }
}

Answer start_phase_block() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013CB14, 8) {
        frame.open();
        self = a0;
        if (self->block_status() == (result = block_ended)) {
            BLOCK(0x8013CB34, 7);
            CALL(resident_80040D68(self, phase_blocks[self->phase_5E()]), 0x8013CB50, 4);
            self->sub_state_05() = phase_advance;
            self->byte_70() = result = block_started;
        }
        JOIN(0x8013CB60, 4);
        return frame.ret();
    }
}

constexpr Ref<Actor> self{a0};

Answer advance_phase() {
    constexpr Int status{v1}, phase{v1};

    ROUTINE(0x8013CB70, 4) {
        status = self->block_status();
        if (status != (result = block_ended)) return leave(return_only);
        BLOCK(0x8013CB80, 4);
        phase = self->phase_5E();
        result = phase_2;
        if (phase == phase_0) return leave(sub_state_2_tail_routine);
        BLOCK(0x8013CB90, 2);
        if (phase == phase_2) return leave(advance);
        BLOCK(0x8013CB98, 2);
        self->sub_state_05() = trigger;
        return ret();
    }
}

Answer sub_state_2_tail() {
    ROUTINE(0x8013CBA0, 13) {
        progress_800BF93D |= phase_0_ended;
        ENTRY(0x8013CBB8, 7);
        self->phase_5E() = result = self->phase_5E() + 1;
        self->sub_state_05() = trigger;
        ENTRY(0x8013CBCC, 2);
        return ret();
    }
}

/// Moves the phase to 2 when the progress byte 0x800BFB59 is set.
Answer phase_2_on_progress() {
    constexpr Int phase{v0};

    ROUTINE(0x8013CBD4, 5) {
        phase = phase_2;
        if (!progress_800BFB59) {
            BLOCK(0x8013CBE8, 2);
            return ret(2);
        }
        BLOCK(0x8013CBF0, 3);
        self->phase_5E() = phase;
        return ret(3);
    }
}

}  // namespace

BODY(stage_a, func_8013CAC0, await_trigger());
BODY(stage_a, func_8013CB14, start_phase_block());
BODY(stage_a, func_8013CB70, advance_phase());
BODY(stage_a, func_8013CBA0, sub_state_2_tail());
BODY(stage_a, func_8013CBD4, phase_2_on_progress());
