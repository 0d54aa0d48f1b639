// The progress setter: it writes 7 into progress byte 0x800BF818.
#include "game/game.h"

namespace {

Answer progress_setter() {
    constexpr u8 value_7 = 7;

    ROUTINE(0x80124148, 5) {
        progress_800BF818 = value_7;
        return ret(true);
    }
}

}  // namespace

BODY(stage_b, func_80124148, progress_setter());
