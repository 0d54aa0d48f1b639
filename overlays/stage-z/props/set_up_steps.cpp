// Set-up cases of the prop class that also stand as routines of their own, which the host enters by address.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

constexpr Int refused{v0};

Answer set_up_scaled_image() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x801307E0, 11) {
        frame.open();
        self = a0;
        CALL(bind_image(self, scaled_image), 0x8013080C, 16);
        scale_image(self);
        finish_image(self);
        return frame.ret(scaled_image_size);
    }
}

/// Answers what attach_model answered, or 3 in the freed area.
Answer set_up_lowered_prop() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> self{a0};

    ROUTINE(0x80130870, 9) {
        frame.open();
        if (area_is_freed()) {
            BLOCK(0x80130894, 2);
            v0 = end_in_freed_area(self);
            goto finish;
        }
        BLOCK(0x8013089C, 4);
        if (lowered_prop_task == task_done) {
            BLOCK(0x801308AC, 2);
            self->state() = lowered_at_rest;
        } else {
            BLOCK(0x801308B4, 2);
            self->y() = lowered_start_y;
        }
        BLOCK(0x801308BC, 3);
        CALL(attach_model(self, model_bank, lowered_model), 0x801308C8);
    finish:
        BLOCK(0x801308C8, 4);
        return frame.ret();
    }
}

/// Waits for the boundary task, or once it is done makes its child. Answers placed_heading, or 3 in the freed area.
Answer set_up_parent_prop() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0}, child{v0};
    constexpr Int model{a2};

    ROUTINE(0x80130AFC, 11) {
        frame.open();
        self = a0;
        if (area_is_freed()) {
            BLOCK(0x80130B28, 2);
            v0 = end_in_freed_area(self);
            goto finish;
        }
        BLOCK(0x80130B30, 4);
        model = waiting_model;
        if (boundary_task != task_done) {
            BLOCK(0x80130B98, 2);
            self->sub_state() = 0;
            scene_signal = 0;
        } else {
            BLOCK(0x80130B40, 5);
            CALL(resident_actor_alloc(0, 1, 3, 16), 0x80130B54, 3);
            if (child) {
                BLOCK(0x80130B60, 10);
                make_prop(child, child_variant, child_sub_type, self);
            }
            JOIN(0x80130B88, 4);
            self->state() = parent_with_child;
            model = parent_model;
        }
        BLOCK(0x80130BA0, 3);
        CALL(attach_model(self, model_bank, model), 0x80130BAC, 2);
        if (refused == 0) {
            BLOCK(0x80130BB4, 1);
            self->heading() = placed_heading;
        }
        v0 = placed_heading;
    finish:
        BLOCK(0x80130BB8, 4);
        return frame.ret();
    }
}

/// One of the props that follow the parent prop, with the model of its place. Answers placed_heading.
Answer set_up_placed_prop(s32 model) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130BC8, 7) {
        frame.open();
        self = a0;
        CALL(attach_model(self, model_bank, model), 0x80130BE4, 2);
        if (refused == 0) {
            BLOCK(0x80130BEC, 1);
            self->heading() = placed_heading;
        }
        BLOCK(0x80130BF0, 4);
        return frame.ret(placed_heading);
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_801307E0, stage_z_props::set_up_scaled_image());
BODY(stage_z, func_80130870, stage_z_props::set_up_lowered_prop());
BODY(stage_z, func_80130AFC, stage_z_props::set_up_parent_prop());
BODY(stage_z, func_80130BC8, stage_z_props::set_up_placed_prop(stage_z_props::leading_model));
BODY(stage_z, func_80130C48, stage_z_props::set_up_placed_prop(stage_z_props::following_model));
