// Run cases of the prop class that also stand as routines of their own, which the host enters by address.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

/// Answers what resident_80077B5C answered.
Answer run_model_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> self{a0};

    ROUTINE(0x8013084C, 5) {
        frame.open();
        set_shown_flag(self);
        CALL(resident_80077B5C(self), 0x80130860, 4);
        return frame.ret();
    }
}

/// Answers 1.
Answer run_rising_gate() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x801308D8, 8) {
        frame.open();
        self = a0;
        RUN(0x801308F8, 0x80130988, raise_gate(self, 4));
        JOIN(0x80130998, 2);
        CALL(resident_800517F8(self), 0x801309A0, 6);
        return frame.ret(set_shown_flag(self));
    }
}

/// Goes dormant once sequence_progress_byte reads 21 or more. Answers 1.
Answer go_dormant_after_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130C00, 8) {
        frame.open();
        self = a0;
        if (sequence_progress_byte >= dormant_from_progress) {
            BLOCK(0x80130C20, 2);
            self->lifecycle_byte() = PropLife::dormant;
        }
        JOIN(0x80130C28, 2);
        CALL(resident_800517F8(self), 0x80130C30, 6);
        return frame.ret(set_shown_flag(self));
    }
}

/// Runs the launch and landing step first when it is of sub-type 0. Answers what resident_80077B5C answered.
Answer run_launched_model_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130E40, 8) {
        frame.open();
        self = a0;
        if (self->sub_type() == 0) {
            BLOCK(0x80130E60, 2);
            CALL(launch_and_land(self), 0x80130E68, 1);
        }
        JOIN(0x80130E6C, 3);
        set_shown_flag(self);
        CALL(resident_80077B5C(self), 0x80130E78, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8013084C, stage_z_props::run_model_step());
BODY(stage_z, func_801308D8, stage_z_props::run_rising_gate());
BODY(stage_z, func_80130C00, stage_z_props::go_dormant_after_sequence());
BODY(stage_z, func_80130C80, stage_z_props::go_dormant_after_sequence());
BODY(stage_z, func_80130D20, stage_z_props::run_model_step());
BODY(stage_z, func_80130E40, stage_z_props::run_launched_model_step());
BODY(stage_z, func_80130F10, stage_z_props::run_launched_model_step());
BODY(stage_z, func_80130FE0, stage_z_props::run_launched_model_step());
BODY(stage_z, func_801310B0, stage_z_props::run_launched_model_step());
