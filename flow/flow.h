// What the routines of the flow controller share.
#pragma once

#include "game/game.h"
#include "game/packets.h"

namespace flow {

/// The sub-modes of the stage mode. The first runs the set-up block into the area block, the second the area block,
/// which sets the sub-mode from the area sub-mode table; from the one that calls 80106B98 on, each calls a sub-mode
/// routine.
enum StageSubMode { set_up_block, area_block, calls_80106B98 };

/// The steps of sub-mode 80106B98 that routines store, named after its step blocks in the order in which they lie in
/// the code, the order that the blocks' own stores expect: the preparation goes on at 1, 9 or 11, the run blocks at 1
/// and 2 set 1, the checked run's zero outcome adds 1, the fade goes on at 7, the result block and the 1/2/6 exit to 6.
enum Step80106B98 {
    preparation = 0,
    area_7_run = 1,
    run_80106CE0 = 2,
    run_80106D00 = 3,  // with the after-run checks; sent by 801070B4, 80107230 and 80108D80
    leave_to_mode_2 = 4,
    area_change = 6,
    poll = 7,
    result_wait = 9,
    sequence = 11
};
/// Where the preparation of every stage sub-mode but 80107230 (which adds 1) leads: the running step of the small
/// ones, 80106B98's area-7 run block.
inline constexpr int running_step = 1;

// ---- resident routines ----

/// The menus' resident_80074590 codes: the confirmation tail's, the back tail's and a cursor move's (the flow
/// variant's menu screens make the same three calls, the cursor move's as the sound of a changed selection).
enum MenuCode { confirmation_code = 17, back_code = 20, cursor_move_code = 21 };
inline Call menu_code_call(int code) { return resident_80074590(code, code == back_code ? -9 : 0, 0); }

/// A fade, and each grey ramp of mode 5, lasts this many passes, counted down to 0.
inline constexpr int fade_passes = 31;
constexpr u32 falling_grey(int passes_left) { return gpu::grey(u8(8 * passes_left)); }
constexpr u32 rising_grey(int passes_left) { return gpu::grey(u8(-8 * passes_left)); }

// ---- moves of the mode machine ----

inline void next_step() { ++mode_record_ptr->step(); }
inline void next_sub_mode() { ++mode_record_ptr->sub_mode(); }

inline void enter_stage_mode(Ptr<ModeRecord> modes, StageSubMode sub_mode) {
    modes->top_mode() = TopMode::mode_switch;
    modes->enter(Mode::stage, sub_mode);
}

/// The stores of a resume: the stage state back at 0, pause_state 0 and the byte 0x800BF819 at 8.
inline void store_resume(Ptr<ModeRecord> modes) {
    modes->stage_state() = StageState::state_0;
    pause_state = nothing_stopped;
    progress_800BF819 = 8;
}

}  // namespace flow
