// The watch and idle worker: it counts how long ref_position stays in range, and idles meanwhile.
#include "overlays/stage-a/watcher/watcher.h"

using namespace watcher;

namespace {

/// Values of idle_step, +7.
enum Idle { choosing, bobbing, waiting_for_6A, holding, turning, pausing, idle_count };

// Neither table is bounds-checked where it is indexed, so watch() tests the phase and the idle
// step before it enters either worker.
constexpr Table<u32> watch_cases{0x8010A34C}, idle_cases{0x8010A364};
// The times are counted in calls of watch(), one decrement to a call.
constexpr int watch_time = 60, rest_time = 90, bob_time = 75, hold_time = 90, pause_time = 15;
constexpr int slow_bob = 4096, fast_bob = 6144;

constexpr Routine in_range_of_ref_position{0x80139040};

constexpr Int random{v0};

// Resetting idle_step matters in the same call: watch() reads it only after keep_watch() returns,
// so the idle worker starts again from a fresh choice. Advancing the phase keeps the next call
// from loading the count again.
void start_count(int time) {
    self->idle_step() = choosing;
    self->countdown() = time;
    ++self->phase_06();
}

/// Passes when it moves on to sub-state 1.
Answer keep_watch(Int phase) {
    constexpr Int in_range{v0};

    SECTION(0x801387A4) {
        BLOCK(0x801387A4, 8);
        JUMP(watch_cases[phase])
        ALSO(0x801387DC);
        ALSO(0x80138860);
        CASE(0x801387C4, 6) {
            start_count(watch_time);
            JOIN(0x801387DC, 2);
            CALL(in_range_of_ref_position(self), 0x801387E4, 2);
            // One call out of range discards the whole count, so only an unbroken run in range
            // gets through. The phase stays as it is, and from the starting phase start_count()
            // has already moved it on.
            if (!in_range) goto count_anew;
            BLOCK(0x801387EC, 7);
            // The starting case runs on into this count, so its own call is the first of the 60:
            // 60 is loaded, 59 is left after that call, and the 60th call in a row in range
            // reaches 0.
            if (--self->countdown() != 0) return done(false);
            BLOCK(0x80138808, 9);
            // A half turn begun by the idle worker has to finish first. While that is awaited the
            // range is no longer tested, so leaving it then does not cancel the reaction.
            if (self->half_turn_state() == Turn::none) goto to_turn_and_spawn;
            ++self->phase_06();
        }
        CASE(0x8013882C, 4) {
            if (self->half_turn_state() != Turn::none) return done(false);
        to_turn_and_spawn:
            BLOCK(0x8013883C, 3);
            self->sub_state_05() = SubState::turn_and_spawn;
            self->phase_06() = 0;
            // Passing makes watch() skip the idle worker, which would otherwise still act in the
            // call that changes the sub-state.
            return done(true);
        }
        CASE(0x80138848, 6) {
            start_count(rest_time);
            JOIN(0x80138860, 2);
            CALL(in_range_of_ref_position(self), 0x80138868, 8);
            // Leaving the range ends the rest at once, without a decrement; staying in it ends the
            // rest when the 90 run out. Either way a full watch_time is loaded below.
            if (!in_range && --self->countdown() != 0) return done(false);
            BLOCK(0x80138888, 2);
            self->phase_06() = Watch::watching;
        count_anew:
            JOIN(0x80138890, 2);
            self->countdown() = watch_time;
        }
        END_JUMP_WITH_WORD
        return done(false);
    }
}

/// Goes on from its table case. A bob negates its speed when its height above home, y - home y, is above 160, keeps
/// it when that is below -160, and negates it at random in between.
Answer choose_idle() {
    constexpr int random_within = 160;
    constexpr Int r{v1}, d{v1};

    SECTION(0x801388D0) {
        CALL(resident_rand(), 0x801388D0, 5);
        // Of the 16 values, 0 to 6 start a bob, 7 to 10 wait on result_80076D68 and 11 to 15 hold.
        r = random & 15;
        if (r < 7) {
            BLOCK(0x801388E4, 5);
            self->idle_countdown() = bob_time;
            ++self->idle_step();
            CALL(resident_rand(), 0x801388F8, 14);
            self->vertical_speed_44() = random & 1 ? fast_bob : slow_bob;
            d = self->y() - self->home_y();
            // The speed is still positive here and raises y, so a bob that starts far below home y
            // heads back towards it.
            if (d < -random_within) return done();
            if (d <= random_within) {
                BLOCK(0x80138930, 2);
                CALL(resident_rand(), 0x80138938, 3);
                if (!(random & 1)) return done();
            }
            BLOCK(0x80138944, 5);
            self->vertical_speed_44() = -self->vertical_speed_44();
        } else if (r < 11) {
            BLOCK(0x80138958, 8);
            self->idle_step() = waiting_for_6A;
            CALL(indexed_call(TableIndex::index_2), 0x80138978, 2);
        } else {
            BLOCK(0x80138980, 10);
            self->idle_step() = holding;
            self->idle_countdown() = hold_time;
            CALL(indexed_call(TableIndex::index_1, 2), 0x801389A8, 2);
        }
        return done();
    }
}

/// Turns the bob back at either end of its bob_range.
void turn_bob_back() {
    // Called after the motion step. With home y 1000, a y of 1325 is put back to 1320 and a speed
    // of 4096 becomes -4096. A y exactly on the limit turns too.
    const s32 y = self->y(), b = self->home_y();
    if (y < b + bob_range && y > b - bob_range) return;
    self->y() = y > b ? b + bob_range : b - bob_range;
    self->vertical_speed_44() = -self->vertical_speed_44();
}

Answer idle(Int step) {
    constexpr Int half_turn_ended{v0};

    SECTION(0x801388AC) {
        BLOCK(0x801388AC, 7);
        JUMP(idle_cases[step])
        CASE(0x801388C8, 2) RUN(0x801388D0, 0x801389A8, choose_idle());
        CASE(0x801389B0, 22) {
            vertical_motion();
            turn_bob_back();
            // A bob within its bob_range branches past the turn to the countdown.
            JOIN(0x80138A08, 11);
            if (--self->idle_countdown() != 0) return done();
            self->idle_countdown() = pause_time;
            self->idle_step() = pausing;
        }
        CASE(0x80138A34, 4) {
            if (self->result_80076D68() != 1) return done();
            BLOCK(0x80138A44, 6);
            self->idle_step() = choosing;
            CALL(indexed_call(TableIndex::index_0, 2), 0x80138A5C, 2);
        }
        CASE(0x80138A64, 7) {
            if (--self->idle_countdown() != 0) return done();
            BLOCK(0x80138A80, 5);
            CALL(indexed_call(TableIndex::index_0, 4), 0x80138A94, 2);
            CALL(resident_rand(), 0x80138A9C, 9);
            // Values 10 to 15 skip the turn and choose again at once; 0 to 9 request it, and the
            // increment leads from holding to turning.
            if ((random & 15) >= 10) goto choose_again;
            self->half_turn_state() = Turn::requested;
            ++self->idle_step();
        }
        CASE(0x80138AC0, 2) {
            CALL(step_half_turn(self), 0x80138AC8, 4);
            // The turn takes one step a call, and the idle step stays here until the step routine
            // answers nonzero.
            if (half_turn_ended) self->idle_step() = choosing;
        }
        CASE(0x80138AD8, 7) {
            if (--self->idle_countdown() != 0) return done();
        choose_again:
            JOIN(0x80138AF4, 1);
            self->idle_step() = choosing;
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

Answer watch() {
    constexpr Int phase{v1}, step{v1};

    STORES(0x80138788, 0x80138790, 0x801387CC, 0x801387D0, 0x801387D8, 0x801387F8, 0x80138828, 0x8013883C, 0x80138844,
           0x80138850, 0x80138854, 0x8013885C, 0x8013887C, 0x8013888C, 0x80138894, 0x801388E8, 0x801388F4, 0x80138908,
           0x80138954, 0x80138960, 0x80138998, 0x801389A4, 0x801389C8, 0x801389FC, 0x80138A04, 0x80138A14, 0x80138A24,
           0x80138A30, 0x80138A44, 0x80138A70, 0x80138AB0, 0x80138ABC, 0x80138AD4, 0x80138AE4, 0x80138AF4);
    ROUTINE(0x80138784, 8) {
        small_frame.open();
        self = a0;
        phase = self->phase_06();
        // A phase outside the table skips only the watch; the idle worker still runs.
        if (phase < Watch::count) {
            RUN(0x801387A4, 0x80138890, keep_watch(phase));
            if (passed()) goto finish;
        }
        JOIN(0x80138898, 5);
        step = self->idle_step();
        if (step < idle_count) RUN(0x801388AC, 0x80138AF4, idle(step));
    finish:
        JOIN(0x80138AF8, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80138784, watch());
