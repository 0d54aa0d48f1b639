// The entries through which the resident program runs the three swimming states.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

constexpr Routine swim{0x801100F4}, swim_to_other_path{0x80110AA0}, swim_round_corner{0x801114B8};

Answer forward_to(Routine state) {
    ROUTINE(0x801135C8, 4) {
        small_frame.open();
        CALL(state(), 0x801135D8, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

using namespace stage_a_player;

BODY(stage_a, func_801135C8, forward_to(swim));
BODY(stage_a, func_801135E8, forward_to(swim_to_other_path));
BODY(stage_a, func_80113608, forward_to(swim_round_corner));
