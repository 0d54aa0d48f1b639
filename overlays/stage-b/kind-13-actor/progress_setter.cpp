// The progress setter: it writes 7 into handshake_byte.
#include "game/game.h"

namespace {

Answer progress_setter() {
    constexpr u8 scene_signal_code = 7;

    ROUTINE(0x80124148, 5) {
        handshake_byte = scene_signal_code;
        return ret(true);
    }
}

}  // namespace

BODY(stage_b, func_80124148, progress_setter());
