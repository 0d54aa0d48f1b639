// The stage controller's step: its first run populates the stage from spawn list 0, resets the rectangle animation and
// makes two resident calls; while it runs it steps the rectangle animation, and in state 3 it hands itself to
// resident_8007ADD0.
#include "overlays/stage-q/stage-controller/stage_controller.h"

#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage_set_up.h"

namespace stage_q::stage_controller {
namespace {

using namespace stage_set_up;

constexpr s32 resident_800752B4_a0 = 0, resident_80075D24_a0 = 0x1FFF;

/// a0: the controller, which no saved register keeps: only the calls before the first one out are given it.
Answer run_stage_controller() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StageController> self{a0};
    constexpr Int state{v1};

    STORES(0x8010A1D4);
    ROUTINE(0x8010A188, 6) {
        frame.open();
        state = self->main_state();
        if (state == Life::running) goto run;
        RUN(0x8010A1A0, 0x8010A1CC, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010A1D4, 3);
            self->main_state() = Life::running;  // before the first call out
            CALL(spawn_stage_list(self, list_0), 0x8010A1E0, 2);
            CALL(animate_palettes(rectangle_reset), 0x8010A1E8, 2);
            CALL(resident_800752B4(resident_800752B4_a0), 0x8010A1F0, 2);
            CALL(resident_80075D24(resident_80075D24_a0), 0x8010A1F8, 2);
            goto finish;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8010A210, 2);
            CALL(resident_8007ADD0(self), 0x8010A218);
            goto finish;
        }
        else goto finish;

    run:
        BLOCK(0x8010A200, 2);
        CALL(animate_palettes(rectangle_step), 0x8010A208, 2);

    finish:
        BLOCK(0x8010A218, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::stage_controller

BODY(stage_q, func_8010A188, stage_q::stage_controller::run_stage_controller());
