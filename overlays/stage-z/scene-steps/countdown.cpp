// A script step that points the main actor's view at the scene, then counts 60 frames down.
#include "game/camera.h"
#include "game/game.h"

namespace {

struct CountingStep : Actor {
    FIELD(u8, counting, 0x78)
};

/// The scene's view, kept in the main actor's record from +0x188 on.
struct SceneView : Record {
    FIELD(u8, request, 0x64)  // main_actor +0x1EC
    FIELD(s16, x, 0x3A)
    FIELD(s16, y, 0x3E)
    FIELD(s16, z, 0x42)
    FIELD(s16, distance, 0x6C)
    FIELD(s16, first_span, 0x6E)
    FIELD(s16, second_span, 0x70)
};

constexpr Ptr<SceneView> scene_view{main_actor.address + 0x188};
constexpr int count_frames = 60, view_x = 15082, view_y = -8012, view_z = 10342, first_span = 256, second_span = 576;

/// Answers 1 on the frame that the count runs out.
Answer count_down() {
    constexpr Ref<CountingStep> self{a0};
    constexpr Int view{a1}, state{v0};

    ROUTINE(0x801154F8, 4) {
        state = self->counting();
        view = scene_view.address;
        if (state == 0) {
            BLOCK(0x8011553C, 23);
            self->counting() = 1;
            const Ptr<SceneView> seen = view.as<SceneView>();
            seen->request() = 1;
            seen->x() = view_x;
            seen->y() = view_y;
            seen->z() = view_z;
            seen->first_span() = first_span;
            const s16 standard = standard_view_distance;
            seen->second_span() = second_span;
            seen->distance() = 5 * standard;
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
