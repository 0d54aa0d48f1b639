// The heading sweep on its own: the set-up that sets the heading to -1024 and the step to 0, or to 10 where
// progress_800BFA2C is already set, and the update that runs the sweep while the progress_flags gate holds.
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

Answer set_up_sweep() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x80117054, 0x80117060, 0x8011706C, 0x80117070, 0x80117088);
    ROUTINE(0x80117048, 7) {
        frame.open(0);
        v0 = progress_800BFA2C;
        frame.save_from(0);
        self = a0;
        if (v0 != 0) {
            BLOCK(0x80117064, 3);
            self->sweep_step() = v0 = sweep_step_10;
        } else {
            BLOCK(0x80117070, 1);
            self->sweep_step() = sweep_waiting;
        }
        JOIN(0x80117074, 4);
        CALL(resident_80051B70(self, set_up_argument, sweep_set_up_a2), 0x80117084, 6);
        self->heading() = v0 = sweep_start;
        return frame.ret();
    }
}

Answer run_sweep() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x801170A8, 0x801170AC, 0x80117130, 0x8011714C, 0x80117158, 0x80117160);
    ROUTINE(0x8011709C, 9) {
        frame.open();
        v1 = progress_flags;
        v0 = progress_gate;
        self = a0;
        if (v0 == 0) goto finish;
        BLOCK(0x801170C0, 4);
        v1 = step_number;
        v0 = sweep_gate_value;
        if (v1 != sweep_gate_value) goto finish;
        RUN(0x801170D0, 0x80117164, sweep_heading(self));
        if (!passed()) goto finish;
        BLOCK(0x80117174, 2);
        CALL(resident_800517F8(self), 0x8011717C);
    finish:
        BLOCK(0x8011717C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80117048, stage_f_sub_kind::set_up_sweep());
BODY(stage_f, func_8011709C, stage_f_sub_kind::run_sweep());
