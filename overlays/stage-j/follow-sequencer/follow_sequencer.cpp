// A record that steps through a four-step sequence kept in its byte +3: it primes a progress byte, its heading and
// the distance word, waits for the trigger byte, runs the follow step toward the main actor while the trigger byte is
// 1, and after a 12-call delay clears two progress bytes when the second is set and waits again.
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
    FIELD(u8, sequence_byte, 0x03)
    FIELD(u8, byte_64, 0x64)  // bit 7 set when step 1 starts following, cleared when step 2 ends
    FIELD(u16, delay, 0x68)   // the delay counter of step 3
};

enum SequenceStep : u8 { prime, wait_for_trigger, follow, delay_step };
/// Values of the trigger byte: 1 runs the follow step; any other nonzero value only resident_8006E3F4.
enum Trigger : u8 { idle, follow_step_trigger };

constexpr u8 following_bit = 0x80;
constexpr s16 primed_distance = -2250;
constexpr u8 primed_progress = 2;
constexpr u16 delay_count = 12;
/// resident_8006E3F4 is handed the address of the record's +0x38.
constexpr u32 offset_38 = 0x38;

/// a0: the record. No result.
Answer run_follow_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowSequencer> self{s0};
    constexpr Int step{a0}, one{a1}, trigger{v1};

    STORES(0x8010B69C, 0x8010B6A4, 0x8010B6F0, 0x8010B6FC, 0x8010B700, 0x8010B714, 0x8010B748, 0x8010B750, 0x8010B778,
           0x8010B780, 0x8010B788, 0x8010B790, 0x8010B798, 0x8010B7A4, 0x8010B7E4, 0x8010B808, 0x8010B80C, 0x8010B810);
    ROUTINE(0x8010B698, 8) {
        frame.open();
        self = a0;
        step = self->sequence_byte();
        one = 1;
        if (step == wait_for_trigger) goto waiting;
        RUN(0x8010B6B8, 0x8010B6E4, section::pass_split_tree_of_four(step));
        if (step == prime) goto priming;
        if (step == follow) goto following;
        if (step == delay_step) goto delaying;
        goto finish;

    priming:
        BLOCK(0x8010B6EC, 11);
        progress_800BF821 = primed_progress;
        self->heading() = 0;
        distance_word = primed_distance;
        ++self->sequence_byte();
        goto finish;

    waiting:
        BLOCK(0x8010B718, 5);
        if (trigger_byte == idle) goto finish;
        BLOCK(0x8010B72C, 10);
        self->byte_64() |= following_bit;
        ++self->sequence_byte();
        goto follow_step;  // in the same call as the trigger is seen

    following:
        BLOCK(0x8010B754, 5);
        trigger = trigger_byte;
        if (trigger != idle) goto still_following;
        BLOCK(0x8010B768, 13);
        self->byte_64() &= u8(~following_bit);
        ++self->sequence_byte();
        progress_800BF821 = step;  // the step read on entry, 2
        self->heading() = 0;
        distance_word = primed_distance;
        CALL(resident_8006EA00(), 0x8010B79C, 3);  // a0 and a1 still hold 2 and 1
        self->delay() = delay_count;
        goto finish;
    still_following:
        BLOCK(0x8010B7A8, 2);
        if (trigger != follow_step_trigger) goto call_8006E3F4;
        BLOCK(0x8010B7B0, 3);
    follow_step:
        BLOCK(0x8010B7BC, 2);
        CALL(move_follow_point(self, main_actor, 0), 0x8010B7C4, 1);
    call_8006E3F4:
        BLOCK(0x8010B7C8, 2);
        CALL(resident_8006E3F4(self, word(self) + offset_38), 0x8010B7D0, 2);
        goto finish;

    delaying:
        BLOCK(0x8010B7D8, 7);
        if (--self->delay() != 0) goto finish;
        BLOCK(0x8010B7F4, 5);
        if (progress_800BF841 == 0) goto rearm;
        BLOCK(0x8010B808, 2);
        progress_800BF809 = 0;
        progress_800BF841 = 0;
    rearm:
        BLOCK(0x8010B810, 1);
        self->sequence_byte() = one;  // back to waiting, not to priming

    finish:
        BLOCK(0x8010B814, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::follow_sequencer

BODY(stage_j, func_8010B698, stage_j::follow_sequencer::run_follow_sequence());
