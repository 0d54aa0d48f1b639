// The frame pass, which the game flow controller calls at this fixed address on every run in which scratchpad byte
// 0x1F800136 holds 1: the status display, the main actor's display step and the terrain, between resident
// routines. Only the terrain is handed an argument; the other calls find in a0 to a3 what the call before them left.
#include "game/game.h"
#include "game/stage-n/routines.h"

namespace stage_n::display_pass {
namespace {

constexpr Routine display_main_actor{0x80109CE0};

Answer run_frame_pass() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8010B328, 4) {
        frame.open();
        CALL(resident_8004FD30(), 0x8010B338, 2);
        CALL(resident_80025D98(), 0x8010B340, 2);
        CALL(draw_status_display(), 0x8010B348, 2);
        CALL(display_main_actor(), 0x8010B350, 2);
        CALL(resident_8003BCF4(), 0x8010B358, 3);
        CALL(draw_terrain(terrain_draw_list), 0x8010B364, 2);
        CALL(resident_8003C048(), 0x8010B36C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::display_pass

BODY(stage_n, func_8010B328, stage_n::display_pass::run_frame_pass());
