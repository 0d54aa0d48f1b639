// How the progress-staged actor waits at the start of a stage: at stage 7 it counts down and spawns a
// child series until it is triggered; at the others it waits for the trigger byte to read 3, or 2 with
// progress_800BF80B in its window. Either way the wide test then chooses which waypoint record it installs.
#include "overlays/stage-f/progress-staged-actor/progress_staged_actor.h"

namespace stage_f::progress_staged {
namespace {

constexpr int trigger_call_a0 = 1, trigger_call_a1 = 1, gate_set_a1 = 23, series_start_a1 = 41,
              resident_80041768_a2 = 4;
constexpr Address series_wide_0_record = 0x801360C4, series_wide_1_record = 0x80135C34;
// A zero wide test takes wide_0_record whichever trigger came; a nonzero one takes the record of
// the trigger that ended the wait, 2 or 3.
constexpr Address wide_0_record = 0x801360BC, trigger_2_record = 0x80135BCC, trigger_3_record = 0x80135C2C;
constexpr u8 trigger_2_on = 1;                     // in progress_800BF80A: trigger 2 counts
// The range is half-open: 64 to 68 pass, 63 and 69 do not.
constexpr u8 window_first = 64, window_past = 69;  // progress_800BF80B values that the window test takes
// Reached by address: window_test_body stands at this same 0x8012AA74, so the two must stay equal.
constexpr Routine window_test{0x8012AA74};

/// Stage 7's wait: the countdown to a series, the child series, and the trigger that ends the wait.
Answer wait_series() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedActor> self{s0};
    // Under the MIPS calling convention v1 does not outlive a call, so the steps that follow one
    // read the sub-state from the actor again.
    constexpr Int sub{v1};

    ROUTINE(0x8012A308, 9) {
        frame.open();
        self = a0;
        sub = self->sub_state();
        if (sub == SeriesWait::child_series) goto child_series;
        BLOCK(0x8012A32C, 2);
        if (s32(sub) >= 2) goto above_child_series;
        BLOCK(0x8012A334, 2);
        if (sub == SeriesWait::counting_down) goto counting_down;
        BLOCK(0x8012A33C, 2);
        goto leave;
    above_child_series:
        BLOCK(0x8012A344, 2);
        if (sub == SeriesWait::awaiting_zero_count) goto awaiting_zero_count;
        BLOCK(0x8012A34C, 2);
        if (sub != SeriesWait::triggered) goto leave;
        BLOCK(0x8012A354, 1);
        // Writing trigger 3 makes the test just below pass, so this sub-state falls through into
        // the install. Without the write, a trigger byte that had changed since would send it to
        // count_down instead.
        self->trigger_byte() = trigger_3;

    counting_down:
        JOIN(0x8012A358, 4);
        if (self->trigger_byte() != trigger_3) goto count_down;
        BLOCK(0x8012A368, 5);
        // The gate byte decides only which resident call comes first; both paths meet at the wide
        // test.
        if (object_gate_byte != 0) goto gate_set;
        BLOCK(0x8012A37C, 3);
        CALL(resident_80042354(trigger_call_a0, trigger_call_a1), 0x8012A388, 2);
        goto ask_wide_test;
    gate_set:
        BLOCK(0x8012A390, 3);
        CALL(resident_80041768(self, gate_set_a1, resident_80041768_a2), 0x8012A39C);
    ask_wide_test:
        BLOCK(0x8012A39C, 2);
        CALL(wide_test(), 0x8012A3A4, 2);
        // Record and state go together: zero gives the wide 0 record and state_3, nonzero the wide
        // 1 record and state_1. wait_for_trigger keeps the same pairing of answer and state.
        if (v0 != 0) goto wide_1;
        BLOCK(0x8012A3AC, 3);
        CALL(resident_80040D68(self, series_wide_0_record), 0x8012A3B8, 5);
        self->byte_70() = after_install;
        self->state() = state_3;
        goto leave;
    wide_1:
        BLOCK(0x8012A3CC, 3);
        CALL(resident_80040D68(self, series_wide_1_record), 0x8012A3D8, 4);
        self->byte_70() = after_install;
        self->state() = state_1;
        goto leave;

    count_down:
        BLOCK(0x8012A3E8, 7);
        // The count drops before the signed test, so a count of 3 starts the series on the third
        // call, while 1 or 0 starts it on this one.
        if (s16(--self->countdown()) > 0) goto leave;
        BLOCK(0x8012A404, 3);
        CALL(resident_80041768(self, series_start_a1, resident_80041768_a2), 0x8012A410, 11);
        // The field changes meaning here: until now it held calls to wait, from now on it holds
        // children still to make.
        self->countdown() = children_per_series;
        self->series_done() = 0;
        // The first pass through child_series takes this to -1, so the first child is due at once,
        // without an interval.
        self->next_child_in() = 0;
        self->phase_marker() = PhaseMarker::started;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    child_series:
        BLOCK(0x8012A43C, 4);
        // A finished series stops the spawning but not the trigger test, so the actor stays in
        // this sub-state until the trigger byte reads 3.
        if (self->series_done() != 0) goto trigger_test;
        BLOCK(0x8012A44C, 4);
        if (s16(--self->next_child_in()) > 0) goto trigger_test;
        BLOCK(0x8012A45C, 4);
        // The child gets the number left before the decrement: children_per_series for the first,
        // 1 for the last.
        CALL(spawn_hopping_child(self, u8(self->countdown())), 0x8012A46C, 3);
        if (u16(v0) != 0) goto child_made;
        BLOCK(0x8012A478, 2);
        // The count of children is left alone when none was made, so the same child is tried again
        // on the next call.
        self->next_child_in() = 0;
        goto trigger_test;
    child_made:
        BLOCK(0x8012A480, 7);
        if (--self->countdown() == 0) goto series_complete;
        BLOCK(0x8012A49C, 2);
        // Counted from the call that made the child: an interval of 5, say, puts the next attempt
        // five calls later.
        self->next_child_in() = child_interval;
        goto trigger_test;
    series_complete:
        BLOCK(0x8012A4A4, 5);
        self->phase_marker() = PhaseMarker::complete;
        self->series_done() = self->series_done() + 1;
    trigger_test:
        JOIN(0x8012A4B8, 4);
        // The trigger can end a series part-way. The spawn step has already run, so a child made
        // in this same call is counted among those made.
        if (self->trigger_byte() != trigger_3) goto leave;
        BLOCK(0x8012A4C8, 2);
        CALL(resident_80042354(trigger_call_a0, trigger_call_a1), 0x8012A4D0, 9);
        // The count of children still to make becomes the count of those made.
        v1 = self->sub_state();
        a0 = self->countdown();
        self->phase_marker() = PhaseMarker::phase_3;
        self->sub_state() = v1 + 1;
        self->countdown() = children_per_series - a0;
        goto leave;

    awaiting_zero_count:
        BLOCK(0x8012A4F4, 4);
        // This routine does not lower the count here, it only watches for 0. If no child was made
        // the count is 0 already and the first call passes. The install follows one call later,
        // through the triggered sub-state.
        if (s16(self->countdown()) != 0) goto leave;
        BLOCK(0x8012A504, 2);
        self->phase_marker() = PhaseMarker::phase_0;
        self->sub_state() = SeriesWait::triggered;
    leave:
        JOIN(0x8012A50C, 5);
        return frame.ret();
    }
}

/// The other stages' wait: trigger byte 3, or 2 with progress_800BF80B in the window while progress_800BF80A is 1.
Answer wait_for_trigger() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedActor> self{s0};
    constexpr Int by_trigger_2{s1}, trigger{v1};

    ROUTINE(0x8012A7A4, 9) {
        frame.open();
        self = a0;
        trigger = self->trigger_byte();
        // Cleared before the branch, so the trigger 3 path arrives at the record choice with 0.
        by_trigger_2 = 0;
        if (trigger == trigger_2) goto trigger_2_path;
        BLOCK(0x8012A7C8, 3);
        if (trigger != trigger_3) goto leave;
        BLOCK(0x8012A7D4, 2);
        goto ask_wide_test;

    trigger_2_path:
        BLOCK(0x8012A7DC, 6);
        by_trigger_2 = progress_flags;
        if (progress_800BF80A != trigger_2_on) goto leave;
        BLOCK(0x8012A7F4, 2);
        // This call does more than answer: it writes pending_value and may move the actor to stage
        // 8, so it must stay behind the progress_800BF80A test.
        CALL(window_test(self), 0x8012A7FC, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8012A804, 3);
        CALL(resident_8006FB0C(self, progress_800BF80B), 0x8012A810, 3);
        progress_800BF844 = v0;
        // Replaces the progress_flags value put in this register above, so that wide_1 tests a
        // plain 0 or 1.
        by_trigger_2 = 1;
        // A zero result is stored like any other, but there is then no actor to write to. Only the
        // byte_5E write is skipped; the install goes ahead either way.
        if (v0 == 0) goto ask_wide_test;
        BLOCK(0x8012A81C, 1);
        v0.as<Actor>()->byte_5E() = 0;

    ask_wide_test:
        JOIN(0x8012A820, 2);
        CALL(wide_test(), 0x8012A828, 2);
        if (v0 != 0) goto wide_1;
        BLOCK(0x8012A830, 3);
        CALL(resident_80040D68(self, wide_0_record), 0x8012A83C, 5);
        self->byte_70() = after_install;
        self->state() = state_3;
        goto leave;
    wide_1:
        BLOCK(0x8012A850, 2);
        if (by_trigger_2 != 0) goto trigger_2_record_chosen;
        BLOCK(0x8012A858, 2);
        a1 = trigger_3_record;
        goto install;
    trigger_2_record_chosen:
        BLOCK(0x8012A860, 1);
        a1 = trigger_2_record;
    install:
        JOIN(0x8012A864, 4);
        CALL(resident_80040D68(self, a1), 0x8012A874, 3);
        self->byte_70() = after_install;
        self->state() = state_1;
    leave:
        JOIN(0x8012A880, 5);
        return frame.ret();
    }
}

/// Nonzero while progress_800BF80B lies in the window that the actor waits for, which it keeps in pending_value; a
/// nonzero wide test then takes the actor to stage 8.
Answer window_test_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedActor> self{s0};
    constexpr Int value{v1};

    ROUTINE(0x8012AA74, 10) {
        frame.open();
        self = a0;
        value = progress_800BF80B;
        if (!(s32(value) < window_past)) goto closed;
        BLOCK(0x8012AA9C, 2);
        if (s32(value) < window_first) goto closed;
        BLOCK(0x8012AAA4, 4);
        // Stored before the wide test, so the value is kept whichever way that test goes.
        self->pending_value() = progress_800BF80B;
        CALL(wide_test(), 0x8012AAB4, 2);
        if (v0 == 0) goto in_window;
        BLOCK(0x8012AABC, 1);
        self->stage() = Stage::stage_8;
    in_window:
        JOIN(0x8012AAC0, 2);
        // v0 still holds the wide test's answer, which may be 0, so the answer for an open window
        // has to be set here.
        v0 = 1;
        goto leave;
    closed:
        BLOCK(0x8012AAC8, 3);
        // Replaces a value kept by an earlier call, so pending_value does not outlast the window.
        self->pending_value() = none_pending;
        v0 = 0;
    leave:
        JOIN(0x8012AAD4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::progress_staged

BODY(stage_f, func_8012A308, stage_f::progress_staged::wait_series());
BODY(stage_f, func_8012A7A4, stage_f::progress_staged::wait_for_trigger());
BODY(stage_f, func_8012AA74, stage_f::progress_staged::window_test_body());
