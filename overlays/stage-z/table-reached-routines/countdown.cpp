// A routine that places the camera at a fixed view, then counts 60 frames down.
#include "game/camera.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace {

struct CountingStep : Actor {
    FIELD(u8, counting, 0x78)
};

constexpr int count_frames = 60;
/// Where the camera is placed: its focus, and its pitch and heading about it.
constexpr int view_x = 15082, view_y = -8012, view_z = 10342, placed_pitch = 256, placed_heading = 576;

/// Answers 1 on the frame that the count runs out.
Answer count_down() {
    constexpr Ref<CountingStep> self{a0};
    constexpr Int view{a1}, state{v0};

    ROUTINE(0x801154F8, 4) {
        state = self->counting();
        view = camera.address;
        if (state == 0) {
            BLOCK(0x8011553C, 23);
            self->counting() = 1;
            const Ptr<Camera> seen = view.as<Camera>();
            seen->mode() = stage_objects::camera_mode_1;
            seen->point_38()->x() = view_x;
            seen->point_38()->y() = view_y;
            seen->point_38()->z() = view_z;
            seen->pitch() = placed_pitch;
            const s16 base = resident_801003F8;
            seen->heading() = placed_heading;
            seen->distance() = 5 * base;
            self->timer() = count_frames;
            v0 = 0;
            return ret();
        }
        BLOCK(0x80115508, 3);
        if (state != 1) {
            BLOCK(0x80115598, 2);
            v0 = 0;
            return ret();
        }
        BLOCK(0x80115514, 10);
        {
            const s16 left = --self->timer();
            a0 = -1;
            v0 = left == -1;
        }
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_801154F8, count_down());
