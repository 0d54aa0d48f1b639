// The path part of a state actor's scripted sequence, as stage J's entry sequence and stage O's path playback run it:
// state 0 handed to a routine of its own, then in state 1 one entry of a recorded path a call beside steps of their
// own, after which the record goes back to its driver and the sequence's progress bit is set. Each sequence keeps its
// frame, its step switch and its steps; the stretches that lie at one distance in both are written here. Stage L's
// entry sequence opens with the same state dispatch and plays, hands over and makes its closing calls in ways of its
// own.
#pragma once

#include "game/camera.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"

namespace path_step {

using stage_h::state_actor::PathEntry;
using stage_h::state_actor::PathPoint;
using stage_h::state_actor::StateActor;

/// The states of the sequence, in `state` (+0x05): stage J's first part and path part, stage L's preparation and
/// playback, stage O's state 0 and path playback. The driver takes the record back in state 1.
enum SequenceState : u8 { state_0, state_1 };

/// What a sequence names of its own: the routine that runs state 0, one step a call, and ends it by starting the path
/// in state 1; the driver that takes the record back; its bit of `progress_800BFA1A`; and whether its entry block sets
/// v0 to 1 for the test of state 1, which then compares with v0.
struct Sequence {
    Routine state_0_routine, driver;
    u8 progress_bit;
    bool one_in_v0;
};

/// Where an overlay's data holds a path: its 12-byte entries, which go to resident_8006CBD0, and its points.
struct PathTables {
    Array<PathEntry> entries;
    Array<PathPoint> points;
};

/// How the test for the path's end takes the next entry: at the index plus one, or at that sum as an s16.
enum class NextEntry { plus_one, as_s16 };

/// Reads the state: state 0 takes the call to its routine; every other state sets `finished` (-1), and state 1 goes
/// on to the path while the rest do nothing more. The read runs in the caller's entry block; RUN(first, first + 0x18,
/// ...), where first is the block after it. Passed in state 1; every other way out goes on to the exit.
inline Answer dispatch_state(Ref<StateActor> self, Int finished, Sequence sequence) {
    constexpr Int state{v1}, one{v0};

    SECTION(0) {
        state = self->state();
        if (sequence.one_in_v0) one = state_1;
        if (state == state_0) goto state_0_call;
        BLOCK(0x00, 2);
        finished = -1;
        if (sequence.one_in_v0 ? state == one : state == state_1) return done(true);
        BLOCK(0x08, 2);
        return done(false);
    state_0_call:
        BLOCK(0x10, 2);
        CALL(sequence.state_0_routine(self), 0x18, 2);
        return done(false);
    }
}

/// Plays the entry at `path_index` unless that is `finished` (-1): the entry to resident_8006CBD0 with the record
/// 0x800E8008, the point's halves into x and y, the index raised, the point's z, and `finished` stored where the next
/// entry starts with 0. s0 holds the entry table from the entry's call on. RUN(first, first + 0xA0, ...), where first
/// is the step's first block. Every way out goes on at first + 0xA4: the tests branch there, and the store of
/// `finished` runs straight into it.
inline Answer play_path_entry(Ref<StateActor> self, Int finished, PathTables path, NextEntry next) {
    constexpr Int entry_base{s0}, index{v0};

    SECTION(0) {
        BLOCK(0x00, 4);
        index = self->path_index();  // read once for the test and the entry, again for the point
        if (index == finished) return done();
        BLOCK(0x10, 8);
        entry_base = path.entries.address;
        CALL(resident_8006CBD0(record_800E8008, path.entries[index]), 0x30, 28);
        index = self->path_index();
        {
            const Ptr<PathPoint> point = path.points[index];
            self->x() = point->x();
            self->y() = point->y();
            self->path_index() = index + 1;
            self->z() = point->z();
        }
        {
            const s32 next_index = next == NextEntry::as_s16 ? s16(index + 1) : index + 1;
            if (path.entries[next_index]->first_half() != 0) return done();
        }
        BLOCK(0xA0, 1);
        self->path_index() = finished;
        return done();
    }
}

/// The hand-over's work: the record goes back to the driver, which finds it in state 1, resident_8006E1E4 and
/// resident_80042310 run, +0x58 is cleared (stage J's `rotation_z`; stage O gives it no role) and the sequence's bit
/// of progress_800BFA1A is set. The stores before the first call run in the caller's case block; RUN(first, first +
/// 0x08, ...), where first is that call's return. It runs on into the frame's end.
inline Answer hand_back_to_driver(Ref<StateActor> self, Sequence sequence) {
    SECTION(0) {
        self->behaviour() = sequence.driver;
        self->state() = state_1;
        CALL(resident_8006E1E4(), 0x00, 2);
        CALL(resident_80042310(), 0x08, 7);
        self->half_58() = 0;
        progress_800BFA1A |= sequence.progress_bit;
        return done();
    }
}

/// Ends every call of state 1: when the flag in +0x01 is clear, it is raised and the record is handed to three calls
/// (stage J's frame tail, stage O's start-up calls). `flag` is that byte under the caller's name for it (stage J's
/// `frame_update_flag`, stage O's start-up flag). The test runs in the caller's block before; RUN(first, first + 0x14,
/// ...), where first is the block that raises the flag. Both ways out go on at first + 0x1C, the exit: the test
/// branches there, and the last call returns there.
inline Answer end_state_1_call(Ref<StateActor> self, Cell<u8> flag) {
    SECTION(0) {
        if (flag != 0) return done();
        BLOCK(0x00, 3);
        flag = 1;
        CALL(resident_80077E7C(self), 0x0C, 2);
        CALL(resident_8004190C(self), 0x14, 2);
        return leave_to_callee(resident_800518FC(self), 0x1C);
    }
}

}  // namespace path_step
