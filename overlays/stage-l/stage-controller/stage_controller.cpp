// The record that sets stage L up: it spawns spawn list 0, resets the palette animation, builds the ring
// table and makes three resident set-up calls; while it runs, it spawns the list that its byte +3 names whenever
// resident_80026AD0 answers nonzero for it and steps the palette animation; in its hand-over state it passes itself
// to the resident program.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage-l/routines.h"

namespace stage_l::stage_controller {
namespace {

using namespace stage_set_up;

/// a0: the controller. No result: v0 keeps what the last call left.
Answer run_stage_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StageController> self{s0};
    constexpr Int main_state{v1}, running{a0}, spawn_answer{v0};

    ROUTINE(0x8010BFD0, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        running = Life::running;
        if (main_state == running) goto run;
        RUN(0x8010BFF0, 0x8010C01C, section::pass_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010C024, 4);
            self->main_state() = running;  // before the set-up calls, so that they run once
            CALL(spawn_table(self, list_0), 0x8010C034, 2);
            CALL(step_colour_stream(palette_reset), 0x8010C03C, 2);
            CALL(build_circle_point_table(), 0x8010C044, 4);
            CALL(resident_80031220(3843, 0, 0), 0x8010C054, 2);
            CALL(resident_800752B4(0), 0x8010C05C, 2);
            CALL(resident_80075D24(0x1FFF), 0x8010C064, 2);
            goto finish;
        }
        WHEN(Life::hand_over) {
            BLOCK(0x8010C0A0, 2);
            CALL(resident_8007ADD0(self), 0x8010C0A8);
            goto finish;
        }
        else goto finish;

    run:
        BLOCK(0x8010C06C, 2);
        CALL(resident_80026AD0(self), 0x8010C074, 2);
        if (spawn_answer) {
            BLOCK(0x8010C07C, 3);
            CALL(spawn_table(self, self->list_number()), 0x8010C088);
        }
        BLOCK(0x8010C088, 2);
        CALL(resident_80026A68(self), 0x8010C090, 2);
        CALL(step_colour_stream(palette_step), 0x8010C098, 2);

    finish:
        BLOCK(0x8010C0A8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::stage_controller

BODY(stage_l, func_8010BFD0, stage_l::stage_controller::run_stage_controller());
