// What the sub-modes of the stage mode share: preparing an area, running one pass of it, and leaving it.
//
// A section here stops short of its last call, `finish_preparing` or `finish_pass`: the block that this call
// returns to is the holder's.
#pragma once

#include "flow/flow.h"

namespace flow {

/// The values q of the byte 0x800BF839 that the after-run checks tell apart; the stage step makes
/// its state-6 request only while it is 0.
enum Progress839 {
    q_0 = 0,
    q_1 = 1,
    q_2 = 2,
    q_3 = 3,
    q_7 = 7,           // the area change calls routine_80114B90 first, then makes it 3
    special_value = 8  // the special value of the after-run checks of 801070B4 and 80106B98
};

inline constexpr Routine stage_step{0x8010810C}, eleven_call_sequence{0x80108B0C}, nine_call_sequence{0x80108BE4},
    seven_call_sequence{0x80108CAC};
/// Of the loaded overlay.
inline constexpr Routine overlay_gated_call{0x8010B328};
/// Of the loaded overlay: its set-up routine, which the stage sub-modes call at area 7, and a routine that they call at
/// area 8 and when the byte 0x800BF839 is 7.
inline constexpr int area_7 = 7, area_8 = 8;
inline constexpr Routine overlay_set_up_routine{0x801128BC}, routine_80114B90{0x80114B90};

// ---- preparation ----

inline Answer prepare_area() {
    SECTION(0) {
        CALL(resident_8007B18C(), 0x00, 2);
        CALL(resident_800796DC(), 0x08, 2);
        CALL(resident_800263E8(), 0x10, 2);
        CALL(resident_80072A78(), 0x18, 2);
        CALL(resident_80075240(), 0x20, 2);
        CALL(resident_800783DC(), 0x28, 2);
        return done();
    }
}
inline Call finish_preparing() { return resident_80078610(); }

inline void store_after_preparation(Ptr<ModeRecord> modes) {
    modes->step() = running_step;
    modes->stage_state() = StageState::state_0;
}

// ---- one pass ----

/// Takes `run_pass_count` as the holder has read it, and leaves the pause state in `pause`. The new total stays in
/// v0, where the first call of the frame list finds it.
inline void count_pass(int passes, Int pause) {
    constexpr Int total{v0};
    run_pass_count = passes + 1;
    total = run_pass_total;
    pause = pause_state;
    run_pass_total = total += 1;
}

/// Reads the pause state afresh, since a call of the frame list may have changed it.
inline Answer gated_call_and_step(Routine gated_call) {
    SECTION(0) {
        if ((v0 = pause_state < both_stopped)) {
            BLOCK(0x00, 2);
            CALL(gated_call(), 0x08);
        }
        BLOCK(0x08, 2);
        CALL(stage_step(), 0x10, 2);
        CALL(resident_80077D8C(), 0x18, 2);
        return done();
    }
}
inline Call finish_pass() { return resident_80075A80(); }

// Each frame list ends in the block that tests the pause state again. The second build's timed run shares two of them.

inline Answer eleven_calls(Int pause) {
    SECTION(0) {
        if (pause == nothing_stopped) {
            BLOCK(0x00, 2);
            CALL(resident_80059D28(), 0x08, 2);
            CALL(resident_80069B28(), 0x10, 2);
            CALL(resident_80026368(), 0x18, 2);
            CALL(resident_8007A904(), 0x20, 2);
            CALL(resident_80025588(), 0x28, 2);
            CALL(resident_8004FE84(), 0x30, 2);
            CALL(resident_80026C88(), 0x38, 2);
            CALL(resident_80022A80(), 0x40, 2);
            CALL(resident_8006EC44(), 0x48, 2);
            CALL(resident_80050DE4(), 0x50, 2);
            CALL(resident_8001CAC0(), 0x58);
        }
        BLOCK(0x58, 5);
        return done();
    }
}

inline Answer seven_calls(Int pause) {
    SECTION(0) {
        if (pause == nothing_stopped) {
            BLOCK(0x00, 2);
            CALL(resident_80026368(), 0x08, 2);
            CALL(resident_8007A904(), 0x10, 2);
            CALL(resident_80059D28(), 0x18, 2);
            CALL(resident_80025588(), 0x20, 2);
            CALL(resident_8004FE84(), 0x28, 2);
            CALL(resident_8006EC44(), 0x30, 2);
            CALL(resident_80050DE4(), 0x38);
        }
        BLOCK(0x38, 5);
        return done();
    }
}

inline Answer run_eleven_calls(Int pause) {
    SECTION(0) {
        RUN(0x00, 0x58, eleven_calls(pause));
        RUN(0x6C, 0x84, gated_call_and_step(resident_8003F9A8));
        return done();
    }
}

inline Answer run_nine_calls(Int pause) {
    SECTION(0) {
        if (pause == nothing_stopped) {
            BLOCK(0x00, 2);
            CALL(resident_80059D28(), 0x08, 2);
            CALL(resident_80069B28(), 0x10, 2);
            CALL(resident_80026368(), 0x18, 2);
            CALL(resident_8007B04C(), 0x20, 2);
            CALL(resident_80025588(), 0x28, 2);
            CALL(resident_8004FE84(), 0x30, 2);
            CALL(resident_80026C88(), 0x38, 2);
            CALL(resident_80022A80(), 0x40, 2);
            CALL(resident_8006EC44(), 0x48);
        }
        BLOCK(0x48, 5);
        RUN(0x5C, 0x74, gated_call_and_step(resident_8003FA44));
        return done();
    }
}

// ---- after a pass ----

/// At 3 the after-run checks take their halfword branch, on the main actor's half_16E; else their progress branch.
inline bool halfword_branch_selected() { return progress_800BF80D == 3; }
/// Nonzero ends the after-run checks with nothing stored.
inline bool progress_800BF80F_set() { return progress_800BF80F != 0; }

/// Copies the main actor's half_16E to 0x1F800194 and sets the byte 0x800BF880.
inline void copy_half_16E(int half) {
    progress_800BF880 = true;
    half_16E_copy = half;
}

inline bool adds_80050894_call() { return scratch_1F800236 >= 5; }

/// The stores of the 1/2/6 exit: the stage mode, the sub-mode that calls 80106B98, and its area-change step.
inline void request_area_change() { mode_record_ptr->enter(Mode::stage, calls_80106B98, area_change); }

inline Answer make_1_2_6_exit() {
    SECTION(0) {
        BLOCK(0x00, 5);
        if (adds_80050894_call()) {
            BLOCK(0x14, 2);
            CALL(resident_80050894(0), 0x1C, 1);
        }
        JOIN(0x20, 8);
        request_area_change();
        return done();
    }
}

}  // namespace flow
