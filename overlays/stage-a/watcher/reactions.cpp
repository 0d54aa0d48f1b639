// The watcher's reactions: the turn and spawn, the snap and wait, and the rise. Each ends where the watch starts its
// rest.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/watcher/watcher.h"

using namespace watcher;

namespace {

// Runs the watcher's three reactions as small state machines that advance by calls: each call
// looks at the phase, does what is due and returns. The running state calls them by sub-state, and
// a forced reaction enters at phase 0. They share one phase byte, and the two that wait also share
// one countdown, so a reaction must not be entered with a phase left by another. Each finishes by
// handing the watcher back to the watching sub-state at the start of its rest.
void go_to_rest() {
    self->sub_state_05() = SubState::watching;
    self->phase_06() = Watch::starting_rest;
    self->idle_step() = 0;
}

// The waits decrement first and then test for zero, so the count must be at least 1; a count of 0
// would step past zero and not end at once. Where control runs straight on into the wait, the
// current call already uses up one frame.
void wait_in_next_phase(int frames) {
    self->countdown() = frames;
    ++self->phase_06();
}

Answer turn_and_spawn() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Table<u32> cases{0x8010A37C};
    constexpr int case_count = 6, phase_2 = 2, value_141 = 141;
    constexpr Int phase{v1}, must_turn_answer{v0}, half_turn_ended{v0};
    // Lies at offset 16 of the 32-byte frame, just below the registers saved from offset 24, which
    // leaves it 8 bytes.
    constexpr LocalRecord<ShortVector> spawn_point{16};

    STORES(0x80138B0C, 0x80138B14, 0x80138B5C, 0x80138B6C, 0x80138BAC, 0x80138BCC, 0x80138BD4, 0x80138BE4, 0x80138C08,
           0x80138C14, 0x80138C2C, 0x80138C4C, 0x80138C60, 0x80138C78, 0x80138CA0, 0x80138CAC, 0x80138CBC, 0x80138CE0,
           0x80138CE4, 0x80138CE8);
    ROUTINE(0x80138B08, 9) {
        frame.open();
        self = a0;
        phase = self->phase_06();
        // The jump table has six entries, so a larger phase has to leave before the lookup.
        if (phase >= case_count) goto finish;
        BLOCK(0x80138B2C, 7);
        JUMP(cases[phase])
        CASE(0x80138B48, 2) {
            CALL(must_turn(self), 0x80138B50, 3);
            // Without a turn the phase goes from 0 straight to 2, past the half turn. With one it
            // becomes 1, which steps the half turn on each call until that has ended.
            phase = phase_2;
            if (must_turn_answer) {
                BLOCK(0x80138B5C, 4);
                self->half_turn_state() = Turn::requested;
                phase = self->phase_06() + 1;
            }
            JOIN(0x80138B6C, 7);
            self->phase_06() = phase;
            CALL(indexed_call(TableIndex::index_0, 2), 0x80138B88, 2);
        }
        ALSO(0x80138BB0);
        ALSO(0x80138BD8);
        CASE(0x80138B90, 2) {
            CALL(step_half_turn(self), 0x80138B98, 2);
            if (!half_turn_ended) goto finish;
            BLOCK(0x80138BA0, 4);
            ++self->phase_06();
            JOIN(0x80138BB0, 5);
            CALL(indexed_call(TableIndex::index_3), 0x80138BC4, 5);
            // Control runs on into the decrement below, so the 60 becomes 59 in this same call and
            // the wait ends 59 calls later.
            wait_in_next_phase(60);
            JOIN(0x80138BD8, 7);
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x80138BF4, 9);
            // This wait starts on the next call: the count goes 2, 1, 0 and the spawn comes two
            // calls from here.
            wait_in_next_phase(2);
            CALL(indexed_call(TableIndex::index_5), 0x80138C18, 2);
        }
        CASE(0x80138C20, 7) {
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x80138C3C, 16);
            spawn_point->x() = self->spawn_point_record()->x();
            spawn_point->y() = self->spawn_point_record()->y();
            spawn_point->z() = self->spawn_point_record()->z();
            CALL(spawn_launched_object(0, self, spawn_point), 0x80138C7C, 4);
            if (self->byte_01()) {
                BLOCK(0x80138C8C, 3);
                CALL(resident_80074590(value_141, 0, 0), 0x80138C98);
            }
            BLOCK(0x80138C98, 6);
            wait_in_next_phase(30);
        }
        CASE(0x80138CB0, 7) {
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x80138CCC, 4);
            CALL(indexed_call(TableIndex::index_7), 0x80138CDC, 4);
            go_to_rest();
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x80138CEC, 4);
        return frame.ret();
    }
}

/// Bit 0 of the flag byte +0x2B picks the home heading or its opposite.
void snap_heading() {
    constexpr int value_4096 = 4096;

    self->record_D0()->half_38() = value_4096;
    self->record_D0()->half_3A() = value_4096;
    self->record_D0()->half_3C() = value_4096;
    // With bit 0 set the watcher takes the home heading and facing flag 0; with it clear, the
    // opposite heading and flag 1. A flag byte of 3 thus snaps to home, and 2 snaps away from it.
    const bool f = !(self->flag_byte() & 1);
    self->facing_flag() = f;
    self->heading() = f ? opposite(self->home_heading()) : self->home_heading();
    // Drops a half turn that was still in progress; otherwise rise() would go on stepping it from
    // the snapped heading.
    self->half_turn_state() = Turn::none;
}

Answer snap_and_wait() {
    enum { setting_up, waiting };

    STORES(0x80138F04, 0x80138F0C, 0x80138F48, 0x80138F54, 0x80138F60, 0x80138F6C, 0x80138F84, 0x80138FA4, 0x80138FB0,
           0x80138FB8, 0x80138FC8, 0x80138FEC, 0x80138FF0, 0x80138FF8);
    ROUTINE(0x80138F00, 10) {
        small_frame.open();
        self = a0;
        SELECT(self->phase_06())
        WHEN(setting_up) {
            BLOCK(0x80138F30, 7);
            self->countdown() = 30;
            CALL(indexed_call(TableIndex::index_9), 0x80138F4C, 28);
            snap_heading();
            ++self->phase_06();
        }
        WHEN(waiting) {
        }
        else goto finish;
        JOIN(0x80138FBC, 7);
        // The set-up phase also comes through here, so the 30 drops to 29 in the call that sets it
        // and the rest begins on the 30th call.
        if (--self->countdown() == 0) {
            BLOCK(0x80138FD8, 9);
            go_to_rest();
            CALL(indexed_call(TableIndex::index_0, 4), 0x80138FFC);
        }
    finish:
        BLOCK(0x80138FFC, 4);
        return small_frame.ret();
    }
}

/// Answers whether it has come to a stop.
bool slow_the_rise() {
    constexpr int rise_limit = 320;  // the rise ends at home y + this

    // Starting from 6144, the first moving call uses 6016 and the 48th uses 0; the 49th would be
    // negative, so it stops before moving and the watcher never sinks. The height limit may end
    // the rise sooner.
    if ((self->vertical_speed_44() -= 128) < 0) return true;
    vertical_motion();
    if (self->y() < self->home_y() + rise_limit) return false;
    // Clamps an overshoot: with a home y of 1000, a step to 1330 is set back to 1320. The caller
    // clears the leftover speed.
    self->y() = self->home_y() + rise_limit;
    return true;
}

Answer rise() {
    enum { starting, rising_phase, stopped };

    STORES(0x80138D00, 0x80138D08, 0x80138D78, 0x80138D84, 0x80138D94, 0x80138DB4, 0x80138DD4, 0x80138DDC, 0x80138DE0,
           0x80138DF4, 0x80138DF8, 0x80138DFC);
    ROUTINE(0x80138CFC, 8) {
        small_frame.open();
        self = a0;
        // A half turn already begun goes on during the rise, whatever the phase.
        if (self->half_turn_state() != Turn::none) {
            BLOCK(0x80138D1C, 2);
            CALL(step_half_turn(self), 0x80138D24);
        }
        BLOCK(0x80138D24, 8);
        SELECT(self->phase_06())
        WHEN(starting) {
            BLOCK(0x80138D5C, 5);
            CALL(indexed_call(TableIndex::index_8), 0x80138D70, 6);
            self->vertical_speed_44() = 6144;
            ++self->phase_06();
            goto finish;
        }
        WHEN(rising_phase) {
            BLOCK(0x80138D88, 20);
            if (slow_the_rise()) {
                BLOCK(0x80138DD8, 3);
                self->vertical_speed_44() = 0;
                self->phase_06() = stopped;
            }
        }
        WHEN(stopped) {
        }
        else goto finish;
        JOIN(0x80138DE4, 7);
        // Reached from the rising phase as well as the stopped one, so a result of 1 ends the
        // reaction even while the watcher is still moving. The starting phase skips this test.
        if (self->result_80076D68() == 1) go_to_rest();
    finish:
        JOIN(0x80138E00, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80138B08, turn_and_spawn());
BODY(stage_a, func_80138CFC, rise());
BODY(stage_a, func_80138F00, snap_and_wait());
