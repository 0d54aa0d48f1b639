// The script step that takes the camera to a shot, at once or over some frames. It answers whether that is done.
#include "game/stage_objects.h"

using namespace stage_objects;

namespace {

// Takes the camera to the shot held in the actor, by a cut when frames is zero and otherwise by a
// move carried on from call to call. script_step separates the call that starts the move from
// those that continue it. When keeps_focus is set, the focus is saved after each camera step and
// put back before the next, so the two copies must stay in that order. The answer turns true at
// the end of the move, or at once if there is nothing to wait for.
struct Director : Actor {
    NESTED(MatrixRow, own_focus, 0x4E)
    FIELD(s16, keeps_focus, 0x64)  // nonzero: what others do to the camera's focus meanwhile is undone
    FIELD(s16, frames, 0x66)
    FIELD(s16, does_not_wait, 0x68)
    FIELD(u16, options, 0x72)
    FIELD(Address, shot, 0x74)
};

enum Step { starting, moving };

constexpr int store_mode_only = 1;  // in Director::options
constexpr CameraMode scene_camera{7};

constexpr Ref<Director> self{s0};
constexpr Ref<Camera> scene{s1};
// This is the register that calls answer in, so it has to be set after the last call on each way.
constexpr Int finished{v0};

Call cut_to_shot() { return set_camera_key(scene, self->shot()); }

template <class To, class From>
void copy_point(To to, From from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

/// RUN(first, first, ...)
Answer remember_focus() {
    // The addresses inside count from 0 because this piece stands at three places in the routine:
    // after the cut, after the start of a move and after each continuation.
    SECTION(0) {
        if (self->keeps_focus()) {
            BLOCK(0x00, 8);
            copy_point(self->own_focus(), scene->point_38());
        }
        return done();
    }
}

/// Passes when there is nothing to wait for.
Answer start() {
    SECTION(0x80140C88) {
        BLOCK(0x80140C88, 5);
        // Both ways use the same mode. The option replaces the resident call with a bare store.
        if (!(self->options() & store_mode_only)) {
            BLOCK(0x80140C9C, 3);
            CALL(resident_8006E1C0(scene_camera), 0x80140CA8, 2);
        } else {
            BLOCK(0x80140CB0, 1);
            scene->mode() = scene_camera;
        }
        JOIN(0x80140CB4, 4);
        // Zero frames means a cut: no move is started and script_step stays at starting.
        if (self->frames() == 0) {
            BLOCK(0x80140CC4, 3);
            CALL(cut_to_shot(), 0x80140CD0, 4);
            RUN(0x80140CE0, 0x80140CE0, remember_focus());
            return done(true);
        }
        BLOCK(0x80140D00, 3);
        CALL(resident_8006CBA8(view_target), 0x80140D0C, 4);
        CALL(start_camera_move(scene, self->shot(), self->frames()), 0x80140D1C, 4);
        RUN(0x80140D2C, 0x80140D2C, remember_focus());
        JOIN(0x80140D4C, 4);
        // The step ends here without going on to moving, so the move it has started is not
        // continued by this routine.
        if (self->does_not_wait()) return done(true);
        BLOCK(0x80140D5C, 5);
        ++self->script_step();
        return done(false);
    }
}

Answer move_camera() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int step{s2}, progress{a0};

    ROUTINE(0x80140C4C, 11) {
        frame.open();
        self = a0, scene = camera;
        step = self->script_step();
        finished = false;
        PASS(0x80140C78, 2, step != starting);
        SELECT(step)
        WHEN(starting) {
            RUN(0x80140C88, 0x80140D5C, start());
            finished = passed();
        }
        WHEN(moving) {
            // Has to come before the move is continued, so that the move works from the focus it
            // left last time and not from what others have stored since.
            IF (AT(0x80140D7C, 4, self->keeps_focus())) {
                BLOCK(0x80140D8C, 9);
                copy_point(scene->point_38(), self->own_focus());
            }
            JOIN(0x80140DB0, 2);
            CALL(continue_camera_move(scene), 0x80140DB8, 4);
            // Taken out of v0 before the focus is saved, as the answer is worked out from it
            // afterwards.
            progress = v0;
            RUN(0x80140DC8, 0x80140DC8, remember_focus());
            JOIN(0x80140DE8, 4);
            finished = progress == 1;
        }
        JOIN(0x80140DF8, 6);
        return frame.ret();
    }
}

}  // namespace

// Four stages share this one body. The addresses written inside it are those of stage A.
BODY(stage_a, func_80140C4C, move_camera());
BODY(stage_f, func_801309E0, move_camera());
BODY(stage_h, func_8011A45C, move_camera());
BODY(stage_z, func_8013A88C, move_camera());
