// Kind 95: a six-state script tied to progress bytes. It sets itself up, spawns its kind-47 actor, runs two
// wait-and-sequence states on their triggers, and hands its last two states to two workers. Every call then keeps its
// toggle byte at 0 or 1 by toggle_level, and takes the active branch, with its resident per-frame calls, or the
// idle branch.
#include "game/stage_objects.h"
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

using namespace ::driven_kinds;

// The toggle is independent of the script: state and sub_state choose the script's work, while the
// toggle belongs to the common part that follows it on each call.
struct Kind95Actor : DrivenActor {
    FIELD(u8, toggle, 0x07)  // 0 or 1, moved by toggle_level
};

// The values index state_branch_table and are stepped by increments, so their order matters;
// states is the bound checked before the jump.
enum ScriptState : u8 { setting_up, spawning, sequence_state_2, sequence_state_3, state_4, state_5, states };
// States 2 and 3 and the state-5 worker share these steps in sub_state. The state-4 worker numbers
// its own six steps there and relies on awaiting_trigger being 0 for its first.
enum SequenceStep : u8 { awaiting_trigger, starting, running };

constexpr Table<u32> state_branch_table{0x80109B00}, state_4_branch_table{0x80109AE8};
constexpr Address state_table_8014959C = 0x8014959C;
constexpr Address state_table_8014967C = 0x8014967C, state_table_80149684 = 0x80149684;
constexpr Address state_table_80149774 = 0x80149774, state_table_8014977C = 0x8014977C,
                  state_table_80149754 = 0x80149754;
constexpr Routine launch{0x80127798};  // the behaviour routine of the spawned kind-47 actor
constexpr Routine state_4_worker{0x80121E30}, state_5_worker{0x80121FD8};

// The first two describe a range for main actor byte +0x2A, 32 to 35, which selects mode 1.
constexpr u8 mode_1_first = 32, mode_1_values = 4, spawned_kind = 47;
constexpr s16 mode_2_y_limit = -3299;  // mode 2 below it
constexpr s16 state_4_countdown_start = 65;

/// The state-4 worker: a countdown of 66 calls and a resident_80077C40 call, a wait for the script progress to read 4
/// and for +0x79, and two state sequences. Answers 1 on the call that ends the second.
Answer state_4_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Kind95Actor> self{s0};
    constexpr Int u{v1};

    ROUTINE(0x80121E30, 8) {
        frame.open();
        self = a0;
        u = self->sub_state();
        // The unsigned test keeps the table jump within its six entries; a larger sub-state just
        // answers 0.
        if (u32(u) >= 6) goto answer_0;
        BLOCK(0x80121E50, 8);
        JUMP(state_4_branch_table[u32(u)])
        CASE(0x80121E70, 5) {
            // The call that loads the countdown also makes the first decrement below, so 65
            // becomes 64 at once and -1 is reached on the 66th call.
            self->countdown() = state_4_countdown_start;
            self->sub_state() = u + 1;
            JOIN(0x80121E84, 7);
            if (--self->countdown() != -1) goto answer_0;
            BLOCK(0x80121EA0, 6);
            CALL(resident_80077C40(self, driver_param_table, 7), 0x80121EB8, 3);
            ++self->sub_state();
            goto answer_0;
        }
        // The second sub-state enters at the decrement, past the load; otherwise the countdown
        // would be reloaded on every call.
        ALSO(0x80121E84);
        CASE(0x80121EC4, 5) {
            // This worker doesn't write the progress value itself; it waits here until 4 has been
            // stored, and then also for +0x79 to be nonzero.
            if (kind_95_script_progress != 4) goto answer_0;
            BLOCK(0x80121ED8, 4);
            if (self->byte_79() == 0) goto answer_0;
            BLOCK(0x80121EE8, 5);
            self->byte_47() = 0;
            ++self->sub_state();
            goto answer_0;
        }
        CASE(0x80121EFC, 3) {
            // a2 carries the table address to the shared start code in the next case, so nothing
            // may overwrite it on the way.
            a2 = state_table_8014959C;
            goto start_state_table;
        }
        CASE(0x80121F20, 2) {
            CALL(resident_80041098(self), 0x80121F28, 4);
            if (self->sequence_marker() != SequenceMarker::ended) goto answer_0;
            BLOCK(0x80121F38, 5);
            a2 = state_table_8014967C;
            // The first sequence has ended here; the progress byte picks the table for the second,
            // which starts on this same call.
            if (progress_800BFAF9 != 0) {
                BLOCK(0x80121F4C, 2);
                a2 = state_table_80149684;
            }
        start_state_table:
            BLOCK(0x80121F68, 8);
            ++self->sub_state();
            CALL(resident_object_set_state_table(self, driver_param_table, a2), 0x80121F88, 3);
            // When the second sequence starts, the marker still holds ended from the first.
            // Storing 1 replaces it, so the next test doesn't see the old end.
            self->sequence_marker() = 1;
            goto answer_0;
        }
        CASE(0x80121F94, 2) {
            CALL(resident_80041098(self), 0x80121F9C, 4);
            if (self->sequence_marker() != SequenceMarker::ended) goto answer_0;
            BLOCK(0x80121FAC, 2);
            CALL(resident_80042310(), 0x80121FB4, 4);
            record_800E8008->byte_64() = 0;
            // sub_state still stands at the last step when 1 is answered; the caller's advance
            // code clears it and moves on to state_5.
            v0 = 1;
            goto finish;
        }
        END_JUMP
    answer_0:
        BLOCK(0x80121FC4, 1);
        v0 = 0;
    finish:
        JOIN(0x80121FC8, 4);
        return frame.ret();
    }
}

/// The state-5 worker: a trigger wait and a state sequence, which state 5 starts over after each end; its state table
/// is picked by the progress bytes 0x800BFAF9 and 0x800BF8F7. Answers 1 on the call that ends the sequence.
Answer state_5_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Kind95Actor> self{s0};
    constexpr Int u{v1};

    ROUTINE(0x80121FD8, 8) {
        frame.open();
        self = a0;
        u = self->sub_state();
        // Each step only changes sub_state and returns, so trigger, start and first run of the
        // sequence fall on three separate calls.
        if (u == starting) goto start;
        BLOCK(0x80121FF8, 2);
        if (u == running) goto run_sequence;
        BLOCK(0x80122000, 2);
        if (u != awaiting_trigger) goto answer_0;
        BLOCK(0x80122008, 4);
        if (self->trigger_byte() != triggered) goto answer_0;
        BLOCK(0x80122018, 6);
        self->sub_state() = starting;
        JOIN(0x80122030, 4);
        CALL(resident_80042354(1, 1), 0x80122040, 2);
        goto answer_0;

    start:
        BLOCK(0x80122058, 6);
        self->sub_state() = running;
        a2 = state_table_80149754;
        // The tests have an order: a nonzero 0x800BFAF9 wins, then a 0x800BF8F7 equal to
        // progress_255, then the default. a2 is loaded before each test so that the jump already
        // carries the right table.
        if (progress_800BFAF9 != 0) goto start_state_table;
        BLOCK(0x80122070, 5);
        a2 = state_table_8014977C;
        if (progress_800BF8F7 == progress_255) goto start_state_table;
        BLOCK(0x8012208C, 2);
        a2 = state_table_80149774;
    start_state_table:
        JOIN(0x80122094, 8);
        CALL(resident_object_set_state_table(self, driver_param_table, a2), 0x801220B4, 3);
        self->sequence_marker() = 1;
        goto answer_0;

    run_sequence:
        BLOCK(0x801220C0, 2);
        CALL(resident_80041098(self), 0x801220C8, 4);
        if (self->sequence_marker() != SequenceMarker::ended) goto answer_0;
        BLOCK(0x801220D8, 2);
        CALL(resident_80042310(), 0x801220E0, 2);
        // sub_state is left at running; kind_95_routine sets it back to awaiting_trigger when it
        // gets this 1.
        v0 = 1;
        goto finish;

    answer_0:
        BLOCK(0x801220E8, 1);
        v0 = 0;
    finish:
        JOIN(0x801220EC, 4);
        return frame.ret();
    }
}

// A call has two halves. The state jump does the script's work for this call and ends in
// common_part, where the toggle settles branch_flag and that flag picks the active or the idle
// branch. The halves meet in byte_47, the progress bytes and the actor's record, so a change to a
// state can alter the branch taken on the same call.
Answer kind_95_routine() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<Kind95Actor> self{s0};
    constexpr Ref<Actor> main{s5}, kind_47_actor{v0};
    // state, u, progress and toggle all share v1, so each is good only until the next of them is
    // loaded. done and branch_flag are in saved registers because they must survive resident
    // calls.
    constexpr Int done{s1}, branch_flag{s4}, state{v1}, u{v1}, progress{v1}, toggle{v1};

    ROUTINE(0x801220FC, 14) {
        frame.open();
        self = a0;
        main = main_actor;
        state = self->state();
        // A state outside the table skips the script only; the toggle and the branches still run.
        if (u32(state) >= states) goto common_part;
        BLOCK(0x80122134, 8);
        JUMP(state_branch_table[u32(state)])
        CASE(0x80122154, 23) {
            self->kind_active_byte() = 9;
            store_set_up_values(self);
            self->heading() = -1024;
            self->anchor_flag() = anchored;
            self->half_54() = 0;
            self->half_58() = 0;
            // 3 is the value that mode 2 asks for in the active branch. The state-4 worker and the
            // direct way to state_5 store 0, after which mode 2 is no longer picked.
            self->byte_47() = 3;
            self->state() = state + 1;
            CALL(resident_8007ADDC(self), 0x801221B0, 2);
        }
        CASE(0x801221B8, 4) {
            // With this progress byte at progress_255 the script goes straight to state_5, without
            // spawning the kind-47 actor or running states 2 to 4.
            if (progress_800BF8F6 == progress_255) {
                BLOCK(0x801221C8, 4);
                self->state() = state_5;
                self->byte_47() = 0;
                goto common_part;
            }
            BLOCK(0x801221D8, 6);
            CALL(resident_actor_alloc(self, 1, 2, spawned_kind), 0x801221F0, 2);
            // When no record is had, the state stays at spawning and the next call tries again.
            if (v0 == 0) goto common_part;
            BLOCK(0x801221F8, 3);
            kind_47_actor->behaviour() = launch;
            JOIN(0x80122204, 6);
            progress = kind_95_script_progress;
            // Must be stored before v0 is loaded with the next state, since kind_47_actor is v0
            // itself. draw_anchor_line reads this pointer for its line to the spawned actor.
            spawned_actor_ptr = kind_47_actor;
            v0 = sequence_state_3;
            // A progress of 0 means that the state-2 sequence hasn't been triggered yet, as its
            // trigger stores 1; with any other value the script resumes in state 3.
            if (progress == 0) {
                BLOCK(0x8012221C, 1);
                v0 = sequence_state_2;
            }
            JOIN(0x80122220, 3);
            self->state() = v0;
        }
        CASE(0x8012222C, 5) {
            // Tested ahead of the steps, so a progress of 3 leaves for state_4 even in the middle
            // of a sequence; sub_state is cleared because the worker counts its own steps from 0.
            if (kind_95_script_progress == 3) {
                BLOCK(0x80122240, 4);
                self->state() = state_4;
                self->sub_state() = awaiting_trigger;
                goto common_part;
            }
            BLOCK(0x80122250, 4);
            // The shared code at advance tests done on every way out of this state, so it must be
            // 0 unless the sequence ends on this call.
            done = 0;
            u = self->sub_state();
            if (u == starting) goto start_state_2_sequence;
            BLOCK(0x80122260, 2);
            if (u == running) goto run_state_2_sequence;
            BLOCK(0x80122268, 2);
            if (u != awaiting_trigger) goto advance;
            // From the trigger on, resident_80042354 has been called once, and resident_80042310
            // follows when the sequence ends.
            BLOCK(0x80122270, 4);
            if (self->trigger_byte() != triggered) goto advance;
            BLOCK(0x80122280, 10);
            self->sub_state() = starting;
            CALL(resident_80042354(1, 1), 0x801222A8, 2);
            kind_95_script_progress = 1;
            goto advance;

        start_state_2_sequence:
            BLOCK(0x801222B0, 8);
            self->sub_state() = running;
            CALL(resident_object_set_state_table(self, driver_param_table, object_state_table_d), 0x801222D0, 2);
            self->sequence_marker() = 1;
            goto advance;

        run_state_2_sequence:
            BLOCK(0x801222D8, 2);
            CALL(resident_80041098(self), 0x801222E0, 4);
            if (self->sequence_marker() != SequenceMarker::ended) goto advance;
            BLOCK(0x801222F0, 2);
            CALL(resident_80042310(), 0x801222F8, 2);
            CALL(resident_80040B48(sequence_end_a0), 0x80122300, 5);
            // done then makes advance clear sub_state and raise the state, so the following call
            // is in sequence_state_3.
            kind_95_script_progress = 2;
            done = 1;
            goto advance;
        }
        CASE(0x80122314, 5) {
            if (kind_95_script_progress == 3) {
                BLOCK(0x80122328, 4);
                self->state() = state_4;
                self->sub_state() = awaiting_trigger;
                goto common_part;
            }
            BLOCK(0x80122338, 4);
            done = 0;
            u = self->sub_state();
            // The same three steps as state 2, with another state table and without storing
            // progress.
            if (u == starting) goto start_repeated;
            BLOCK(0x80122348, 2);
            if (u == running) goto run_repeated;
            BLOCK(0x80122350, 2);
            if (u != awaiting_trigger) goto restart;
            BLOCK(0x80122358, 4);
            if (self->trigger_byte() != triggered) goto restart;
            BLOCK(0x80122368, 9);
            self->sub_state() = starting;
            CALL(resident_80042354(1, 1), 0x8012238C, 2);
            goto restart;

        start_repeated:
            BLOCK(0x80122394, 8);
            self->sub_state() = running;
            CALL(resident_object_set_state_table(self, driver_param_table, state_table_80149564), 0x801223B4, 2);
            self->sequence_marker() = 1;
            goto restart;

        run_repeated:
            BLOCK(0x801223BC, 2);
            CALL(resident_80041098(self), 0x801223C4, 4);
            if (self->sequence_marker() != SequenceMarker::ended) goto restart;
            BLOCK(0x801223D4, 2);
            CALL(resident_80042310(), 0x801223DC, 2);
            done = 1;
        restart:
            JOIN(0x801223E4, 2);
            // Only the step goes back, not the state, so another trigger can start the sequence
            // again. The way out of this state is a progress of 3.
            if (done != 0) self->sub_state() = awaiting_trigger;
            goto common_part;
        }
        CASE(0x801223EC, 2) {
            CALL(state_4_worker(self), 0x801223F4, 2);
            done = v0;
        advance:
            JOIN(0x801223FC, 2);
            // Shared by state 2 and state 4: the state goes up by one, 2 to 3 or 4 to 5, and the
            // next one begins with sub_state 0.
            if (done == 0) goto common_part;
            BLOCK(0x80122404, 3);
            self->sub_state() = awaiting_trigger;
            ++self->state();
        }
        CASE(0x80122410, 2) {
            CALL(state_5_worker(self), 0x80122418, 2);
            if (v0 == 0) goto common_part;
            BLOCK(0x80122420, 1);
            self->sub_state() = awaiting_trigger;
        }
        END_JUMP

    common_part:
        JOIN(0x80122424, 4);
        toggle = self->toggle();
        if (toggle == 0) goto toggle_0;
        BLOCK(0x80122434, 2);
        if (toggle == 1) goto toggle_1;
        BLOCK(0x8012243C, 2);
        goto choose_branch;

    toggle_0:
        BLOCK(0x80122444, 4);
        branch_flag = 0;
        // With the toggle at 0 and the level below the threshold, the idle branch is taken.
        if (toggle_level < toggle_threshold) goto choose_branch;
        BLOCK(0x80122454, 9);
        CALL(resident_800519E0(self, 18, toggle_setup_word, toggle_setup_table), 0x80122478, 4);
        branch_flag = 1;
        // A nonzero answer leaves the toggle at 0, so the call is made again next time, but
        // branch_flag is already 1 and this call takes the active branch.
        if (v0 != 0) goto choose_branch;
        BLOCK(0x80122488, 8);
        ++self->toggle();
        a2 = 15;
        if (progress_800BF8F6 == progress_255) {
            BLOCK(0x801224A8, 1);
            a2 = 4;
        }
        JOIN(0x801224AC, 7);
        CALL(resident_80077C40(self, driver_param_table, a2), 0x801224C8, 2);
        goto choose_branch;

    toggle_1:
        BLOCK(0x801224D0, 5);
        branch_flag = 1;
        // The same threshold is used in both directions; once the level falls below it, the toggle
        // returns to 0 and this very call takes the idle branch.
        if (toggle_level >= toggle_threshold) goto choose_branch;
        BLOCK(0x801224E4, 2);
        CALL(resident_8007ADDC(self), 0x801224EC, 4);
        --self->toggle();
        branch_flag = 0;

    choose_branch:
        JOIN(0x801224FC, 2);
        if (branch_flag != 0) goto active_branch;
        BLOCK(0x80122504, 5);
        // The idle branch does nothing unless this byte equals progress_255; then the actor is
        // sent to Life::state_3.
        if (progress_800BF8F7 != progress_255) goto finish;
        BLOCK(0x80122518, 2);
        self->main_state() = Life::state_3;
        goto finish;

    active_branch:
        BLOCK(0x80122520, 4);
        if (object_gate_byte != 0) goto mode_1;
        BLOCK(0x80122530, 4);
        // One unsigned comparison covers both ends of the range: 34 gives 2 and passes, while 31
        // gives -1, which as an unsigned number is huge and fails.
        if (u32(main->byte_2A() - mode_1_first) < mode_1_values) goto mode_1;
        BLOCK(0x80122540, 4);
        if (self->byte_47() != 3) goto closing_calls;
        BLOCK(0x80122550, 2);
        // The limit itself is excluded: -3300 goes on to mode 2, -3299 doesn't.
        if (ref_position->y() >= mode_2_y_limit) goto closing_calls;
        BLOCK(0x80122558, 2);
        v0 = 2;
        goto set_mode;
    mode_1:
        BLOCK(0x80122560, 2);
        v0 = 1;
    set_mode:
        JOIN(0x80122568, 4);
        self->active_mode() = v0;
        CALL(resident_80077E7C(self), 0x80122578);
    closing_calls:
        BLOCK(0x80122578, 4);
        // When no mode is picked on this call, the value left in active_mode from before decides,
        // so the closing calls can continue after the condition that set it has passed.
        if (self->active_mode() == 0) goto finish;
        BLOCK(0x80122588, 2);
        CALL(resident_8004190C(self), 0x80122590, 2);
        CALL(resident_800518FC(self), 0x80122598);
    finish:
        BLOCK(0x80122598, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80121E30, stage_d::driven_kinds::state_4_worker_body());
BODY(stage_d, func_80121FD8, stage_d::driven_kinds::state_5_worker_body());
BODY(stage_d, func_801220FC, stage_d::driven_kinds::kind_95_routine());
