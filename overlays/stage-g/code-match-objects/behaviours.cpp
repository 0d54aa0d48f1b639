// The behaviour routines that run the code-match machines by the object's state byte +5, with the arguments that they
// were given: the timed-release machine until progress byte 0x800BF8BE reads 0xFF, the flag-sequence machine after it.
#include "overlays/stage-g/code-match-objects/code_match.h"

namespace stage_g::code_match {
namespace {

constexpr Frame frame{24, 16, ra};
constexpr Ref<CodeMatchObject> object{a0};

/// a0: the object. State 0 runs the timed-release machine, or moves to state 1 and runs nothing; state 1 runs the
/// flag-sequence machine; any other state runs nothing.
Answer machine_by_phase() {
    constexpr Int state{v1};

    STORES(0x80117790, 0x801177CC);
    ROUTINE(0x8011778C, 6) {
        frame.open();
        state = object->state();
        v0 = 1;
        if (state == timed_release_phase) goto state_0;
        BLOCK(0x801177A4, 2);
        if (state == flag_sequence_phase) goto state_1;
        BLOCK(0x801177AC, 2);
        goto leave;
    state_0:
        BLOCK(0x801177B4, 5);
        v1 = progress_800BF8BE;
        v0 = progress_255;
        {
            const bool not_255 = v1 != progress_255;
            v0 = flag_sequence_phase;
            if (not_255) goto run_timed_release;
        }
        BLOCK(0x801177C8, 2);
        object->state() = flag_sequence_phase;
        goto leave;
    run_timed_release:
        BLOCK(0x801177D0, 2);
        CALL(timed_release(), 0x801177D8, 2);
        goto leave;
    state_1:
        BLOCK(0x801177E0, 2);
        CALL(flag_sequence(), 0x801177E8);
    leave:
        BLOCK(0x801177E8, 4);
        return frame.ret();
    }
}

/// a0: the object. Runs the flag-sequence machine whatever the state.
Answer flag_sequence_always() {
    STORES(0x80117BD0);
    ROUTINE(0x80117BCC, 4) {
        frame.open();
        CALL(flag_sequence(), 0x80117BDC, 4);
        return frame.ret();
    }
}

/// a0: the object. Runs the timed-release machine in state 0 and nothing otherwise.
Answer timed_release_only() {
    STORES(0x80117C10);
    ROUTINE(0x80117C0C, 6) {
        frame.open();
        v0 = object->state();
        if (v0 != timed_release_phase) goto leave;
        BLOCK(0x80117C24, 2);
        CALL(timed_release(), 0x80117C2C);
    leave:
        BLOCK(0x80117C2C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::code_match

BODY(stage_g, func_8011778C, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_801177F8, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117864, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_801178D0, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_8011793C, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_801179A8, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117A14, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117A80, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117AEC, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117B58, stage_g::code_match::machine_by_phase());
BODY(stage_g, func_80117BCC, stage_g::code_match::flag_sequence_always());
BODY(stage_g, func_80117BEC, stage_g::code_match::flag_sequence_always());
BODY(stage_g, func_80117C0C, stage_g::code_match::timed_release_only());
