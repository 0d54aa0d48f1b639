// A handler that gives the scene's camera its usual distance and pitch back, and answers 1.
#include "game/game.h"

namespace stage_g_camera_preset {
namespace {

Answer camera_preset() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x80118864);
    ROUTINE(0x80118860, 4) {
        frame.open();
        CALL(stage_g_restore_camera(), 0x80118870, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_camera_preset

BODY(stage_g, func_80118860, stage_g_camera_preset::camera_preset());
