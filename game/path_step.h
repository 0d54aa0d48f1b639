// One entry a call of a recorded path, as the path parts of stage J's entry sequence and stage O's path playback play
// it for a state actor: the camera is put on the entry's shot, the record on its point, and the index moves on, to -1
// where the next entry's shot starts with 0.
#pragma once

#include "game/camera.h"
#include "game/stage_h_state_actor.h"

namespace path_step {

using stage_h::state_actor::PathPoint;
using stage_h::state_actor::PathShot;
using stage_h::state_actor::StateActor;

/// Where an overlay's data holds a path: the shot of each entry and its point.
struct PathTables {
    Array<PathShot> shots;
    Array<PathPoint> points;
};

/// How the test for the path's end takes the next entry: at the index plus one, or at that sum as an s16.
enum class NextEntry { plus_one, as_s16 };

/// Plays the entry at `path_index` unless that is `finished` (-1): the shot to resident_8006CBD0 with the camera
/// record, the point's halves into x and y, the index raised, the point's z, and `finished` stored where the next
/// entry's shot leads with 0. s0 holds the shot table from the shot's call on. RUN(first, first + 0xA0, ...), where
/// first is the step's first block. Every way out goes on at first + 0xA4: the tests branch there, and the store of
/// `finished` runs straight into it.
inline Answer play_path_entry(Ref<StateActor> self, Int finished, PathTables path, NextEntry next) {
    constexpr Int shot_base{s0}, index{v0};

    SECTION(0) {
        BLOCK(0x00, 4);
        if (self->path_index() == finished) return done();
        BLOCK(0x10, 8);
        index = self->path_index();
        shot_base = path.shots.address;
        CALL(resident_8006CBD0(camera, path.shots[index]), 0x30, 28);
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
            if (path.shots[next_index]->lead() != 0) return done();
        }
        BLOCK(0xA0, 1);
        self->path_index() = finished;
        return done();
    }
}

}  // namespace path_step
