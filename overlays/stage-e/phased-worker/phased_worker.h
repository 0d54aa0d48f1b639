// The phased worker of behaviour set G: three phases on +0x5E. Phase 0 waits for the main actor's +0x2A and runs a
// countdown under object_gate_byte, phase 1 runs the six-state sequence that moves the linked record, and phase 2
// waits for that match again and calls resident_80073328 until it reports completion.
#pragma once

#include "game/game.h"
#include "game/stage-e/set_g_linked_record.h"
#include "game/stage_objects.h"

namespace stage_e::phased_worker {

struct PhasedActor : Actor {
    FIELD(u8, phase_0_sub_state, 0x05)   // phase 0: the sub-state
    FIELD(u8, sequence_state, 0x05)      // phase 1: the state of the six-state sequence, Phase1State
    FIELD(u8, phase_2_sub_state, 0x05)   // phase 2: the phase-2 sub-state, Phase2SubState
    FIELD(u8, sub_state_6, 0x06)         // Halfword190SubState, the sub-state of func_80124164
    FIELD(s16, phase_0_countdown, 0x42)  // phase 0: the countdown
    FIELD(s16, first_speed, 0x52)
    FIELD(s16, second_speed, 0x50)
    FIELD(u8, phase, 0x5E)    // Phase
    FIELD(u8, byte_5F, 0x5F)  // progress_800BF81F takes the low 8 bits of it (phase 0), or of 1 - it (phase 2), << 4
    FIELD(u8, byte_BF, 0xBF)  // cleared at the end of phase 1
    FIELD(Ptr<SetGLinkedRecord>, linked, 0xC0)  // the record that phase 1 moves
};

enum Phase : u8 { phase_0, phase_1, phase_2 };

/// The low 8 bits of a value shifted left by 4, as progress_800BF81F receives it.
inline u8 shifted_by_4(s32 value) { return u8(value << 4); }

constexpr s32 call_800735F4_a1 = 72;  // what resident_800735F4 is given with the actor

}  // namespace stage_e::phased_worker
