// Runs the pass cursor down from the count of list B of descriptor 1 to 0, reading no entry of the list, and then
// answers the word at scratchpad 0x1F800080.
#include "game/object_walk.h"

namespace stage_s::cursor_run_down {
namespace {

Answer run_cursor_down() {
    constexpr Var<u8> left{v0};

    ROUTINE(0x8010A134, 5) {
        left = lists_1->count_b();
        object_pass_cursor = left;
        for (;;) {
            JOIN(0x8010A158, 3);
            if (left == 0) break;
            BLOCK(0x8010A148, 4);
            left = object_pass_cursor - 1;
            object_pass_cursor = left;
        }
        BLOCK(0x8010A164, 2);
        return ret(scratch_1F800080);
    }
}

}  // namespace
}  // namespace stage_s::cursor_run_down

BODY(stage_s, func_8010A134, stage_s::cursor_run_down::run_cursor_down());
BODY(stage_t, func_80109F44, stage_s::cursor_run_down::run_cursor_down());
BODY(stage_u, func_8010A1AC, stage_s::cursor_run_down::run_cursor_down());
