// A script step that signals to a door.
#include "game/game.h"

namespace {

Answer signal_door() {
    constexpr u8 scene_signal_code = 7;

    ROUTINE(0x80124148, 5) {
        handshake_byte = scene_signal_code;
        return ret(true);
    }
}

}  // namespace

BODY(stage_b, func_80124148, signal_door());
