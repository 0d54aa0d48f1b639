// A record that steps the follow point through a short sequence: it primes the follow range, waits for a follow
// mode, eases the follow point behind the main actor while the mode lasts, and after a short delay clears two progress
// bytes, where the second is set, and waits again.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage-h/objects.h"
#include "game/stage-j/routines.h"

namespace stage_j::follow_sequencer {
namespace {

struct FollowSequencer : Actor {
    FIELD(u8, sequence_step, 0x03)
    FIELD(u8, follow_flags, 0x64)  // bit 0x80 while it follows
    FIELD(u16, delay, 0x68)        // counts the return to waiting down
};

enum SequenceStep : u8 { prime, wait_for_mode, follow, delayed_return };
/// Values of follow_mode_byte: 1 eases the follow point itself; any other nonzero value only keeps it watched.
enum FollowMode : u8 { not_following, eased };

constexpr u8 following_bit = 0x80;
constexpr s16 follow_range = -2250;
constexpr u8 follow_setting = 2;
constexpr u16 return_time = 12;
/// The resident follow routine watches the record from its animation word on.
constexpr u32 watch_offset = 0x38;

/// a0: the record. No result.
Answer run_follow_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowSequencer> self{s0};
    constexpr Int step{a0}, one{a1}, mode{v1};

    STORES(0x8010B69C, 0x8010B6A4, 0x8010B6F0, 0x8010B6FC, 0x8010B700, 0x8010B714, 0x8010B748, 0x8010B750, 0x8010B778,
           0x8010B780, 0x8010B788, 0x8010B790, 0x8010B798, 0x8010B7A4, 0x8010B7E4, 0x8010B808, 0x8010B80C, 0x8010B810);
    ROUTINE(0x8010B698, 8) {
        frame.open();
        self = a0;
        step = self->sequence_step();
        one = 1;
        if (step == wait_for_mode) goto waiting;
        RUN(0x8010B6B8, 0x8010B6E4, section::pass_split_tree_of_four(step));
        if (step == prime) goto priming;
        if (step == follow) goto following;
        if (step == delayed_return) goto delaying;
        goto finish;

    priming:
        BLOCK(0x8010B6EC, 11);
        progress_800BF821 = follow_setting;
        self->heading() = 0;
        camera_distance = follow_range;
        ++self->sequence_step();
        goto finish;

    waiting:
        BLOCK(0x8010B718, 5);
        if (follow_mode_byte == not_following) goto finish;
        BLOCK(0x8010B72C, 10);
        self->follow_flags() |= following_bit;
        ++self->sequence_step();
        goto ease;  // in the same call as the mode is seen

    following:
        BLOCK(0x8010B754, 5);
        mode = follow_mode_byte;
        if (mode != not_following) goto still_following;
        BLOCK(0x8010B768, 13);
        self->follow_flags() &= u8(~following_bit);
        ++self->sequence_step();
        progress_800BF821 = step;  // the step read on entry, 2
        self->heading() = 0;
        camera_distance = follow_range;
        CALL(resident_8006EA00(), 0x8010B79C, 3);  // a0 and a1 still hold 2 and 1
        self->delay() = return_time;
        goto finish;
    still_following:
        BLOCK(0x8010B7A8, 2);
        if (mode != eased) goto watch;
        BLOCK(0x8010B7B0, 3);
    ease:
        BLOCK(0x8010B7BC, 2);
        CALL(ease_behind_target(self, main_actor, 0), 0x8010B7C4, 1);
    watch:
        BLOCK(0x8010B7C8, 2);
        CALL(resident_8006E3F4(self, word(self) + watch_offset), 0x8010B7D0, 2);
        goto finish;

    delaying:
        BLOCK(0x8010B7D8, 7);
        if (--self->delay() != 0) goto finish;
        BLOCK(0x8010B7F4, 5);
        if (progress_800BF841 == 0) goto rearm;
        BLOCK(0x8010B808, 2);
        objects_held = 0;
        progress_800BF841 = 0;
    rearm:
        BLOCK(0x8010B810, 1);
        self->sequence_step() = one;  // back to waiting, not to priming

    finish:
        BLOCK(0x8010B814, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::follow_sequencer

BODY(stage_j, func_8010B698, stage_j::follow_sequencer::run_follow_sequence());
