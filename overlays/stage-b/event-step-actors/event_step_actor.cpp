// The event-step actor: its driver, and the worker and idle loop of each of its two variants. Each worker follows
// event_step through a sequence of its own, and then runs its idle loop for good.
#include "overlays/stage-b/event-step-actors/event_step_actors.h"

namespace stage_b::event_step_actors {
namespace {

// worker_state and idle_loop_state are separate, so the idle loop can cycle while the worker stays
// in its last state. The countdown is shared: the second worker uses it for its timed runs, and
// both idle loops use it for their states.
struct EventStepActor : Actor {
    FIELD(u8, worker_state, 0x05)
    FIELD(u8, idle_loop_state, 0x06)
    FIELD(u8, probe_byte, 0x18)  // nonzero lets a worker leave its state 5
    FIELD(s16, tilt, 0x54)
    FIELD(s16, half_4E, 0x4E)
    FIELD(s16, hop_acceleration, 0x50)
    FIELD(s16, hop_floor, 0x60)
    FIELD(u8, probe_switch, 0xBF)  // while nonzero the workers skip the probe
};

enum MainState { set_up, run, state_2, state_3 };
enum Variant { first_variant, second_variant };
/// The indexes of the table calls: a2 of resident_80077C40, which selects an entry of `table_calls`.
enum TableCall { table_call_0, table_call_1, table_call_2, table_call_3, table_call_4 };

// The two counts bound the jumps through the state tables. A state at or above its count skips the
// jump, so adding a state means extending both the table and the count.
constexpr int worker_state_count = 7, last_worker_state = 6, idle_state_count = 5;
constexpr int value_5 = 5, word_38 = 38, word_39 = 39;
constexpr int call_150 = 150, call_151 = 151;
constexpr int heading_3072 = 3 * quarter_turn;

constexpr Address table_80143E78 = 0x80143E78, table_calls = 0x80145910;
// The workers and idle loops are called through these addresses, which must match the BODY lines
// at the end of the file.
constexpr Routine first_idle_loop{0x80136F24}, first_worker{0x80137108}, second_idle_loop{0x80137378},
    second_worker{0x80137514};

constexpr Frame idle_frame{24, 16, ra}, worker_frame{24, 16, s0, ra};
// A worker keeps the actor in s0, which survives calls, so it may write fields after a call. The
// idle loops keep theirs in a0, which a call may overwrite, and so they finish their field writes
// before they call anything.
constexpr Ref<EventStepActor> self{s0};
constexpr Int state{v1};

Call table_call(Ptr<EventStepActor> actor, TableCall index) { return resident_80077C40(actor, table_calls, index); }
Call call_80074590(s32 value) { return resident_80074590(value, 0, -20); }
// The mask works only for a period that is a power of two: 8 gives the mask 7, true at ticks 0, 8,
// 16 and so on. The count is the shared frame_tick, not the time since a state began.
bool on_count(s32 period) { return (frame_tick & (period - 1)) == 0; }

// The probe runs at the end of a worker's call, so the byte tested here was stored by an earlier
// call. Both conditions must hold in the same call.
bool may_leave_state_5() { return event_step == step_4 && self->probe_byte(); }

/// RUN(first, first + 0x08, ...)
Answer probe_unless_switched() {
    SECTION(0) {
        // With the switch on, probe_byte keeps its last answer; it is not cleared.
        if (self->probe_switch()) return done();
        BLOCK(0x00, 2);
        CALL(resident_80076D68(self), 0x08, 1);
        self->probe_byte() = v0;
        return done();
    }
}

// ---- the idle loops: a round of timed states that ends where it began ----

constexpr Ref<EventStepActor> actor{a0};

/// What one call of a timed state adds to the integer halves and the tilt.
struct StateStep {
    s32 y, z, tilt;
};

/// Answers whether the state's countdown is over.
bool step_by(StateStep by) {
    actor->y() += by.y;
    actor->z() += by.z;
    const bool over = --actor->countdown() == 0;
    actor->tilt() += by.tilt;
    return over;
}

void start_next_state(s32 frames) {
    actor->countdown() = frames;
    ++actor->idle_loop_state();
}

void start_next_state(s32 frames, bool probe_switch) {
    actor->countdown() = frames;
    actor->probe_switch() = probe_switch;
    ++actor->idle_loop_state();
}

/// The first variant's idle loop: five timed states, with call 151 once a round and call 150 on every eighth or
/// sixteenth count.
Answer run_first_idle_loop() {
    constexpr Table<u32> states{0x8010A2FC};

    ROUTINE(0x80136F24, 14) {
        idle_frame.open();
        if ((state = actor->idle_loop_state()) >= idle_state_count) goto finish;
        JUMP(states[state])
        CASE(0x80136F5C, 6) start_next_state(30);
        CASE(0x80136F74, 16) {
            if (!step_by({.y = -4, .z = 4, .tilt = 16})) goto call_150_every_8;
            BLOCK(0x80136FB4, 7);
            start_next_state(30);
            CALL(table_call(actor, table_call_3), 0x80136FD0, 2);
        }
        CASE(0x80136FE8, 7) {
            if (--actor->countdown() != 0) {
            // State 1 joins here while it is still counting, so both states share the test for
            // every eighth count. The call itself is shared with state 4 further down.
            call_150_every_8:
                BLOCK(0x80137038, 3);
                if (on_count(8)) goto call_150_on_count;
                goto finish;
            }
            BLOCK(0x80137004, 11);
            // The worker probes after the idle loop returns, so the switch already holds back the
            // probe of this call. State 3 turns it off on its tenth call, before that call's
            // probe, which leaves ten calls without one.
            start_next_state(10, true);
            CALL(table_call(actor, table_call_0), 0x80137030, 2);
            CALL(call_80074590(call_151), 0x801370F8);
        }
        CASE(0x80137044, 16) {
            if (!step_by({.y = 12, .z = -12, .tilt = -48})) goto finish;
            BLOCK(0x80137084, 8);
            start_next_state(120, false);
            CALL(table_call(actor, table_call_2), 0x801370A4, 2);
        }
        CASE(0x801370AC, 12) {
            if (--actor->countdown() == 0) {
                actor->countdown() = 30;
                // State 0 sets the countdown again, so the next round starts one call later with a
                // fresh 30.
                actor->idle_loop_state() = 0;
            } else if (on_count(16)) {
            call_150_on_count:
                BLOCK(0x801370E8, 4);
                CALL(call_80074590(call_150), 0x801370F8);
            }
        }
        END_JUMP
    finish:
        BLOCK(0x801370F8, 4);
        return idle_frame.ret();
    }
}

/// The second variant's idle loop: five timed states that step y, z and the tilt.
Answer run_second_idle_loop() {
    constexpr Table<u32> states{0x8010A334};

    ROUTINE(0x80137378, 14) {
        idle_frame.open();
        if ((state = actor->idle_loop_state()) >= idle_state_count) goto finish;
        JUMP(states[state])
        CASE(0x801373B0, 8) {
            start_next_state(30);
            CALL(table_call(actor, table_call_1), 0x80137470);
        }
        CASE(0x801373D0, 15) {
            if (step_by({.y = -1, .z = -4, .tilt = -8})) start_next_state(10);
        }
        CASE(0x80137414, 16) {
            if (!step_by({.y = -2, .z = -4, .tilt = -12})) goto finish;
            BLOCK(0x80137454, 7);
            start_next_state(5);
            CALL(table_call(actor, table_call_2), 0x80137470, 2);
        }
        CASE(0x80137478, 15) {
            if (step_by({.y = 4, .z = 8, .tilt = 24})) start_next_state(15);
        }
        CASE(0x801374C8, 15) {
            if (step_by({.y = 2, .z = 8, .tilt = 16})) actor->idle_loop_state() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80137504, 4);
        return idle_frame.ret();
    }
}

// ---- the workers; one that starts after event_step has left 0 goes straight to its last state ----

void start_hop() {
    self->vertical_speed() = -2048;
    self->hop_acceleration() = 128;
    ++self->worker_state();
    self->hop_floor() = self->y();
}

/// The acceleration becomes 256 once the speed is positive; the hop ends back at its floor.
void hop() {
    const s16 speed = self->vertical_speed();
    const s16 next_speed = self->vertical_speed() = speed + self->hop_acceleration();
    self->fine_y() += speed * 256;
    if (next_speed > 0) self->hop_acceleration() = 256;
    const s16 y = self->y(), floor = self->hop_floor();  // y before the floor
    if (y < floor) return;
    ++self->worker_state();
    // The last step can overshoot the floor, so y is put back to the stored height.
    self->y() = self->hop_floor();
}

// The waits compare event_step for equality, so a value has to stand until the worker has run once
// with it. Apart from the jump table, every path ends at the probe, including waits that are not
// over and states out of range.
Answer run_first_worker() {
    constexpr Table<u32> states{0x8010A314};
    constexpr int tilt_448 = 448;

    ROUTINE(0x80137108, 16) {
        worker_frame.open();
        self = a0;
        if ((state = self->worker_state()) >= worker_state_count) goto probe;
        JUMP(states[state])
        CASE(0x80137148, 12) {
            if (event_step == step_0) {
                ++self->worker_state();
                CALL(table_call(self, table_call_0), 0x80137178, 3);
                self->tilt() = -768;
            } else {
                // The event is already under way, so the intermediate poses are skipped and the
                // final heading and tilt are set at once. The next call starts the idle loop.
                self->worker_state() = last_worker_state;
                CALL(table_call(self, table_call_4), 0x8013719C, 6);
                self->heading() = heading_3072;
                self->tilt() = tilt_448;
                self->half_4E() = 0;
            }
        }
        CASE(0x801371B4, 5) {
            if (event_step != step_2) goto probe;
            BLOCK(0x801371C8, 7);
            ++self->worker_state();
            CALL(table_call(self, table_call_3), 0x801371E4, 8);
            self->heading() = quarter_turn;
            self->tilt() = tilt_448;
            CALL(call_80074590(call_151), 0x80137204, 2);
        }
        CASE(0x8013720C, 5) {
            if (event_step != step_3) goto probe;
            BLOCK(0x80137220, 9);
            start_hop();
        }
        CASE(0x80137244, 21) hop();
        CASE(0x801372A8, 5) {
            CALL(table_call(self, table_call_1), 0x801372BC, 6);
            self->heading() = heading_3072;
            ++self->worker_state();
        }
        CASE(0x801372D4, 9) {
            if (may_leave_state_5()) {
                BLOCK(0x801372F8, 4);
                CALL(table_call(self, table_call_2), 0x80137308, 4);
                ++self->worker_state();
            }
            JOIN(0x80137318, 6);
            // This runs on the call that leaves the state as well as on those that wait.
            if (on_count(16)) {
                BLOCK(0x80137330, 3);
                CALL(call_80074590(call_150), 0x8013733C, 2);
            }
        }
        CASE(0x80137344, 2) CALL(first_idle_loop(self), 0x8013734C);
        END_JUMP
    probe:
        BLOCK(0x8013734C, 4);
        RUN(0x8013735C, 0x80137364, probe_unless_switched());
        JOIN(0x80137368, 4);
        return worker_frame.ret();
    }
}

/// Each of its two timed runs lasts one call more than it is given.
Answer run_second_worker() {
    constexpr Table<u32> states{0x8010A34C};
    constexpr s32 z_step = 0x64000;

    ROUTINE(0x80137514, 16) {
        worker_frame.open();
        self = a0;
        if ((state = self->worker_state()) >= worker_state_count) goto probe;
        JUMP(states[state])
        CASE(0x80137554, 12) {
            if (event_step == step_0) {
                ++self->worker_state();
                CALL(table_call(self, table_call_4), 0x80137584, 12);
                self->heading() = heading_3072;
                self->tilt() = 1856;
                // These offsets are relative to the position at the start and are made up by the
                // two runs. The first adds 9 * 10 = 90 to y, and z gains 26 steps of 6.25 units,
                // or 162.5. The actor ends 10 in y and 12.5 in z from where it started.
                self->z() -= 150;
                self->y() -= 80;
            } else {
                self->worker_state() = last_worker_state;
                CALL(table_call(self, table_call_2), 0x801375C8, 3);
                self->heading() = heading_3072;
            }
        }
        CASE(0x801375D4, 5) {
            if (event_step != step_2) goto probe;
            BLOCK(0x801375E8, 4);
            CALL(table_call(self, table_call_3), 0x801375F8, 7);
            self->heading() = heading_3072;
            self->tilt() = 0;
            self->countdown() = 8;
            ++self->worker_state();
        }
        CASE(0x80137614, 16) {
            self->y() += 10;
            // 0x64000 is 6.25 in 16.16 form. The step goes to the fine position because the
            // integer half alone would lose the quarter.
            self->fine_z() += z_step;
            if (--self->countdown() == -1) ++self->worker_state();
        }
        CASE(0x8013765C, 5) {
            if (event_step != step_3) goto probe;
            BLOCK(0x80137670, 4);
            CALL(table_call(self, table_call_1), 0x80137680, 4);
            self->countdown() = 16;
            ++self->worker_state();
        }
        CASE(0x80137690, 13) {
            const bool run_over = --self->countdown() == -1;
            self->fine_z() += z_step;
            if (run_over) ++self->worker_state();
        }
        CASE(0x801376CC, 9) {
            if (!may_leave_state_5()) goto probe;
            BLOCK(0x801376F0, 4);
            CALL(table_call(self, table_call_2), 0x80137700, 5);
            ++self->worker_state();
        }
        CASE(0x80137714, 2) CALL(second_idle_loop(self), 0x8013771C);
        END_JUMP
    probe:
        BLOCK(0x8013771C, 4);
        RUN(0x8013772C, 0x80137734, probe_unless_switched());
        JOIN(0x80137738, 4);
        return worker_frame.ret();
    }
}

Answer run_driver() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x80137748, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(set_up) {
            BLOCK(0x8013779C, 8);
            s1 = resource_ptr_table;
            CALL(resident_800519E0(self, value_5, resource_ptr_table[word_38], table_80143E78), 0x801377BC, 2);
            // A nonzero answer leaves main_state at set_up, so the whole set-up is tried again on
            // the next call.
            if (v0) goto finish;
            BLOCK(0x801377C4, 6);
            self->resource() = resource_ptr_table[word_39];
            CALL(table_call(self, table_call_0), 0x801377DC, 8);
            v1 = self->main_state();  // read before the rotation is cleared
            clear_rotation(self);
            self->probe_switch() = false;
            self->main_state() = v1 + 1;
        }
        WHEN(run) {
            BLOCK(0x801377FC, 8);
            SELECT(self->variant())
            WHEN(first_variant) CALL(first_worker(self), 0x80137824, 2);
            WHEN(second_variant) CALL(second_worker(self), 0x80137834);
            BLOCK(0x80137834, 4);
            // These three steps follow the worker for either variant, so they see the position and
            // angles it has just written.
            self->byte_01() = true;
            CALL(resident_80077E7C(self), 0x80137844, 2);
            CALL(resident_800518FC(self), 0x8013784C, 2);
        }
        WHEN(state_3) {
            BLOCK(0x80137854, 2);
            CALL(resident_8007A624(self), 0x8013785C);
        }
    finish:
        BLOCK(0x8013785C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_step_actors

BODY(stage_b, func_80136F24, event_step_actors::run_first_idle_loop());
BODY(stage_b, func_80137108, event_step_actors::run_first_worker());
BODY(stage_b, func_80137378, event_step_actors::run_second_idle_loop());
BODY(stage_b, func_80137514, event_step_actors::run_second_worker());
BODY(stage_b, func_80137748, event_step_actors::run_driver());
