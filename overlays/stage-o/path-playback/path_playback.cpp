// The multi-phase object's path playback, which it runs in place of its driver: state 0 hands each call to this
// overlay's state-0 routine (stage H's code at its own address); state 1 plays the scripted path back one entry a call,
// runs the sub-state steps beside it (wait for the path's end, call and test, advance, hand over) and ends with the
// one-time start-up.
#include "game/path_step.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-o/routines.h"

namespace stage_o::path_playback {
namespace {

using namespace path_step;

/// Bit of `progress_800BFA1A` that the hand-over back to the driver sets.
constexpr u8 hand_over_bit = 0x04;

/// State 0 hands the whole call to this routine; one of its paths starts the playback.
constexpr Sequence sequence{
    .state_0_routine{0x8011041C}, .driver = multi_phase_driver, .progress_bit = hand_over_bit, .one_in_v0 = true};

constexpr PathTables path_tables{{0x80118C78}, {0x8011AC28}};
constexpr Table<u32> sub_state_table{0x801091D4};
constexpr u32 sub_state_count = 5;

/// What +0x70 is set to when the finished path is noticed.
constexpr s8 byte_70_at_path_end = 2;

/// a0: the record.
Answer play_path() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<StateActor> self{s1};
    constexpr Int finished{s2}, sub_state{v1}, raised{v0};

    ROUTINE(0x801114C4, 10) {
        frame.open();
        self = a0;
        RUN(0x801114EC, 0x80111504, dispatch_state(self, finished, sequence));
        if (!passed()) goto leave;

        // ---- one entry of the path a call ----
        // Only the entry after the one played is tested: an entry that itself starts with 0 is still played.
        RUN(0x8011150C, 0x801115AC, play_path_entry(self, finished, path_tables, NextEntry::as_s16));

        // ---- what goes on beside the playback ----
        JOIN(0x801115B0, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto start_up;
        BLOCK(0x801115C4, 7);
        JUMP(sub_state_table[sub_state])

        // Wait for the path's end: then +0x70 = 2 and the next sub-state.
        CASE(0x801115E0, 4) {
            if (self->path_index() != finished) goto start_up;
            BLOCK(0x801115F0, 3);
            self->byte_70() = byte_70_at_path_end;
            raised = self->sub_state();
            goto next_step;
        }

        // Call and test: the next sub-state once +0x70 is not above 0 after the call.
        CASE(0x801115FC, 2) {
            CALL(resident_80041098(self), 0x80111604, 4);
            if (self->byte_70() > 0) goto start_up;
            goto at_0x80111614;  // runs on into the next case
        }

        CASE(0x80111614, 1) {
            raised = self->sub_state();
        next_step:
            JOIN(0x80111618, 4);
            self->sub_state() = raised + 1;
            goto start_up;
        }

        // Hand over: the behaviour word becomes the driver's, with main state 1.
        CASE(0x80111628, 6) {
            RUN(0x80111640, 0x80111648, hand_back_to_driver(self, sequence));
        }
        END_JUMP

        // ---- every state-1 call ends here: the start-up calls, once a record ----
    start_up:
        JOIN(0x80111664, 4);
        RUN(0x80111674, 0x80111688, end_state_1_call(self, self->start_up_flag()));  // the start-up
    leave:
        BLOCK(0x80111690, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::path_playback

BODY(stage_o, func_801114C4, stage_o::path_playback::play_path());
