// Behaviour set G of stage E. Its dispatcher sets an actor up by its variant from tables in overlay data and then
// runs the variant's run handler every frame, which calls the set's workers: swings, a y step with a spawn, the
// transition routines that arm a request in the progress record. What the set's routines share: the record, the
// cells and the steps.
#pragma once

#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/stage-e/set_g_linked_record.h"
#include "game/stage_objects.h"

namespace stage_e_set_g {

using namespace stage_objects;

/// The actor record of the set. swing_direction says which way the swing offset goes: 0 decreases it, 1 increases it,
/// else it stays; the mode byte +0x5E picks the modes of the run handlers and of the mode worker.
struct SetGActor : Actor {
    FIELD(u8, tail_flag, 0x01)     // of the run tail: nonzero, the tail calls resident_800517F8
    FIELD(u8, sub_state_05, 0x05)  // of the dispatcher's handlers, the transitions and the mode worker
    FIELD(u8, byte_08, 0x08)       // cleared by two set-up handlers
    FIELD(s16, countdown, 0x40)
    FIELD(s16, countdown_42, 0x42)  // the countdown of the y step and of the bit-clear worker
    FIELD(u8, swing_direction, 0x46)
    FIELD(s16, swing_offset, 0x50)  // kept within -768..768 by the swing step
    FIELD(s16, half_50, 0x50)       // where its role is not known
    FIELD(s16, base_heading, 0x5A)  // the heading that the set-up saves
    FIELD(u8, byte_5F, 0x5F)
    // the placement offsets: the placement record's x less the actor's, its +2 as it stands, its z less the actor's
    FIELD(s16, offset_x, 0x60)
    FIELD(s16, offset_62, 0x62)
    FIELD(s16, offset_z, 0x64)
    // copied into progress_800BF83A by the bit-set worker's completion writes, and OR 0x100 by the request
    FIELD(u16, value_for_800BF83A, 0x7A)
    // compared with progress_800BF871 by state block 80124F54 of the bit-set worker and in the transitions' sub-state 0
    FIELD(s16, match_for_800BF871, 0x7C)
    FIELD(s16, rest_y, 0x8A)  // the rest value of the y step
    FIELD(u8, byte_BF, 0xBF)
    FIELD(Ptr<SetGLinkedRecord>, link, 0xC0)  // the link to another record
};

/// The flag gate of several steps: the actor's +0x29 and the main actor's +0x29 are nonzero, and the main actor's
/// +0x17B is 0. Its first test ends the caller's block, the other two are blocks of four: RUN(first, first + 0x10,
/// ...), then `passed()`.
inline Answer flag_gate(Ref<SetGActor> self) {
    SECTION(0x00) {
        IF (self->flag_29(), AND(0x00, 4, main_actor->flag_29()), AND(0x10, 4, !main_actor->byte_17B()))
            return done(true);
        return done(false);
    }
}

// The swing offset moves 16 a call within -768..768 of the base heading.
inline constexpr s32 swing_step = 16, swing_limit = 768;
inline constexpr s32 swing_preset = 1024;   // beyond the limit: state 0 of func_80124CF8 sets the offset to it
inline constexpr s32 half_50_value = 1024;  // what func_80124F14 and func_80125548 store at +0x50
inline constexpr s32 countdown_start = 15;

inline constexpr u16 call_timing_bits = 0xF;  // the low four bits of scratch_1F80017C, which time the periodic call
inline bool periodic_call_is_due() { return (scratch_1F80017C & call_timing_bits) == 0; }
inline Call make_periodic_call() { return resident_80074590(13, -29, 0); }

/// What the completion writes store: the halfword 0x800BF83A takes completion_halfword, the bytes 0x1F800236 and
/// 0x800BF839 completion_byte.
inline constexpr u16 completion_halfword = 0x1000;
inline constexpr u8 completion_byte = 1;

/// The values that the swing limit and the countdown of the bit-clear worker give main_actor's +4 and +5.
inline constexpr u8 given_main_state = 4, given_state = 36;

/// The a1 values with which the run handlers call resident_800735F4.
enum Value800735F4 : s32 {
    value_800735F4_tail = 72,
    value_800735F4_80125E64_mode_0 = 74,
    value_800735F4_80125E48 = 82,
    value_800735F4_80125F1C = 103,
    value_800735F4_80125F50 = 106,
};

/// Run handler 80125D5C, on +5: it waits for the group bytes to match while main_actor's +5 is 0, passes in one
/// frame, waits for resident_80073328 to answer, and waits for the group bytes to differ.
enum GroupWait : u8 { group_match_wait, group_matched, resident_answer_wait, group_differ_wait };

/// The modes of run handler 80125E64.
enum YStepMode : u8 { y_step_before, y_step_running, y_step_after };
/// In mode 0 run handler 80125F50 waits on the progress byte; mode 1 runs func_80124A38, mode 2 func_80124CF8.
enum SwingMode : u8 { progress_wait_mode, swing_80124A38_mode, swing_80124CF8_mode };
/// The sub-state of mode 0: it waits for the progress byte to be 1, then for it to be 2 or more.
enum ProgressWait : u8 { awaiting_progress_1, awaiting_progress_2 };
/// Values of progress_800BF916: at 1 mode 0 makes its resident_800313A0 call; from 2 it hands over to mode 1, which
/// swings without the flag gate from 3.
inline constexpr u8 progress_for_800313A0 = 1, progress_for_swing_mode = 2, progress_past_gate = 3;
/// The a0 and a2 of the resident_800313A0 call that mode 0 makes.
inline constexpr s32 call_800313A0_a0 = 522, call_800313A0_a2 = -32;

/// Mode 0 of run handler 80125E64 moves on once bits 2 and 3 of progress_800BF9FD are both set.
inline bool mode_bits_set() { return (progress_800BF9FD >> 2 & 3) == 3; }

/// The y step and set-up handler 80125ABC spawn a second actor, whose behaviour routine is func_8012B324.
inline constexpr Routine flag_latch_behaviour{0x8012B324};
inline constexpr s16 spawned_y = -6080;
inline constexpr s32 spawned_offset_x = 150;
inline void place_spawned(Ptr<Actor> spawned, Ptr<SetGActor> actor) {
    spawned->behaviour() = flag_latch_behaviour;
    spawned->variant() = 0;
    spawned->y() = spawned_y;
    spawned->x() = u16(actor->x()) - spawned_offset_x;
    spawned->z() = actor->z();
}

}  // namespace stage_e_set_g
