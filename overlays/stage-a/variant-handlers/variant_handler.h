// The object handlers with variant workers: a handler sets its object up, then runs the worker that a variant byte
// selects; a worker waits for the trigger and then runs its phases.
//
// The step routines beside them run one step per call, keep their step in step_byte (+0x78), and answer 1 on the call
// that finishes.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"

namespace stage_a::variant_handlers {

/// Values of `worker_sub_state` (+5): 0 waits for the trigger, 1 runs the phases (the two-variant
/// handler's workers call them steps).
struct WorkerSubState {
    enum : u8 { trigger, phases, steps = phases };
};

/// What `try_set_up` passes to `resident_800519E0` besides the record and the kind code 15.
struct SetUpArgs {
    int resource_slot;  // of resource_ptr_table
    Address table;      // in overlay data
};

struct FixedPoint {
    s16 x, y, z;
};

inline constexpr SetUpArgs set_up_80141524{30, 0x80141524};
inline constexpr int value_30 = 30;       // a1 of the resident_80051B04 calls after that set-up
inline constexpr int resource_slot = 14;  // of resource_ptr_table

inline constexpr u8 kind_active_9 = 9;  // in the kind/active byte +0: the set-ups write 9
inline constexpr u8 trigger_value = 3;  // in the trigger byte +0x2B
inline constexpr int value_minus_10 = -10, value_2316 = 2316;

inline constexpr Frame worker_frame{32, 16, s0, s1, ra};
inline constexpr Frame step_frame{24, 16, s0, ra}, bare_frame{24, 16, ra};

/// What a step routine answers.
inline constexpr Int finished{v0};

// ---- services ----

/// resident_80041438 with `angle` and 256: the phase goes on once it answers nonzero.
inline Call call_80041438(Ptr<Actor> self, s32 angle) { return resident_80041438(self, angle, 256); }

inline Call load_state_tables(Ptr<Actor> self, Address resident_table = resident_800A3D18) {
    self->resource() = resource_ptr_table[resource_slot];
    return resident_object_set_state_table(self, table_80148790, resident_table);
}

inline Call set_7B_and_call_80041718(Ptr<Actor> self, s32 code) {
    self->byte_7B() = code;
    return resident_80041718(self, code, 0);
}

// ---- small helpers ----

/// Values of the wait byte: 2 after a sequence goes to resident_80040D68, 1 after a state table goes to
/// resident_object_set_state_table; other code writes 255, for which the phase waits.
enum WaitByte : u8 { wait_1 = 1, wait_2 = 2, wait_over = 255 };

/// Goes with every call of resident_80040D68.
inline void set_wait_byte_2(Ptr<Actor> self) { self->wait_byte() = wait_2; }
inline bool wait_is_over(Ptr<Actor> self) { return self->wait_byte() == wait_over; }

/// Writes the code byte +0x7A before the table is handed on to resident_80040D68.
inline Address with_code(Ptr<Actor> self, Address sequence, s32 code) {
    self->code_byte() = code;
    return sequence;
}

/// Writes the selector +0x7A before the table is handed on to resident_80040D68.
inline Address with_selector(Ptr<Actor> self, Address sequence, s32 selector) {
    self->sequence_selector() = selector;
    return sequence;
}

inline void enter_phases(Ptr<Actor> self, s32 first_phase = 0) {
    self->worker_phase() = first_phase;
    self->worker_sub_state() = WorkerSubState::phases;
}

inline void place(Ptr<Actor> actor, FixedPoint point) {
    actor->x() = point.x;
    actor->y() = point.y;
    actor->z() = point.z;
}

inline void set_kind_active_and_set_up_values(Ptr<Actor> self, s32 half_86) {
    self->kind_active_byte() = kind_active_9;
    set_halves_80_to_86(self, 140, 280, 192, half_86);
    self->half_58() = 0;
    self->half_54() = 0;
}

/// The state is read before the trigger byte is cleared.
inline void start_running(Ptr<Actor> self) {
    const u8 main_state = self->main_state();
    self->trigger_byte() = 0;
    self->main_state() = main_state + 1;
}

/// (mask >> 1) - (random AND mask).
constexpr s32 jitter(s32 random, s32 mask) { return (mask >> 1) - (random & mask); }

// ---- sections ----

/// Fails while `resident_800519E0` answers nonzero; the set-up is then tried again on the next call:
/// RUN(first, first + 0x20, ...).
inline Answer try_set_up(Ptr<Actor> self, SetUpArgs args) {
    constexpr int kind_code = 15;
    constexpr Int answer{v0};

    SECTION(0) {
        BLOCK(0x00, 8);
        CALL(resident_800519E0(self, kind_code, resource_ptr_table[args.resource_slot], args.table), 0x20, 2);
        return done(!answer);
    }
}

/// Passes when the trigger byte holds the trigger value, and then starts `sequence`. Goes on from the block of that
/// test: RUN(first, first + 0x18, ...). The caller goes on in the last block, which runs `last_count` instructions.
inline Answer start_on_trigger(Ptr<Actor> self, Address sequence, u32 last_count = 6) {
    SECTION(0) {
        if (self->trigger_byte() != trigger_value) return done(false);
        BLOCK(0x00, 2);
        CALL(resident_80042354(1, 2), 0x08, 4);
        CALL(resident_80040D68(self, sequence), 0x18, last_count);
        set_wait_byte_2(self);
        return done(true);
    }
}

/// The same after a call of resident_8007778C, and only when that answers nonzero: RUN(first, first + 0x38, ...).
inline Answer start_on_trigger_if_tested(Ptr<Actor> self, Address sequence, u32 last_count = 6) {
    constexpr Int test_answer{v0};

    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8007778C(self), 0x08, 2);
        if (!test_answer) return done(false);
        BLOCK(0x10, 4);
        RUN(0x20, 0x38, start_on_trigger(self, sequence, last_count));
        return done(passed());
    }
}

/// Calls resident_80041098. Passes when the wait byte then reads 0xFF: RUN(first, first + 8, ...).
inline Answer call_80041098_and_wait(Ptr<Actor> self) {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_80041098(self), 0x08, 4);
        return done(wait_is_over(self));
    }
}

/// The same after writing +1 = 1 (so that the handler calls `resident_800518FC` after it) and calling
/// resident_80077E7C: RUN(first, first + 0x10, ...).
inline Answer call_80041098_setting_run_gate(Ptr<Actor> self) {
    SECTION(0) {
        BLOCK(0x00, 2);
        self->run_gate() = true;
        CALL(resident_80077E7C(self), 0x08, 2);
        CALL(resident_80041098(self), 0x10, 4);
        return done(wait_is_over(self));
    }
}

/// Runs worker 0 or 1 by the selector, then calls `resident_800518FC` when +1 is set. Goes on from the block that reads
/// the selector: RUN(first, first + 0x28, ...). Its last call returns to the caller's block at first + 0x30.
inline Answer work_as(Ptr<Actor> self, Int selector, Routine worker_0, Routine worker_1) {
    SECTION(0) {
        SELECT(selector)
        WHEN(0) {
            BLOCK(0x00, 2);
            CALL(worker_0(self), 0x08, 2);
        }
        WHEN(1) {
            BLOCK(0x10, 2);
            CALL(worker_1(self), 0x18);
        }
        BLOCK(0x18, 4);
        if (!self->run_gate()) return done();
        BLOCK(0x28, 2);
        return leave_to_callee(resident_800518FC(self), 0x30);
    }
}

}  // namespace stage_a::variant_handlers
