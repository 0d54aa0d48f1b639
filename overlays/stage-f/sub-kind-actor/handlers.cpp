// Stand-alone handlers that do, on the actor in a0, what one set-up or update case of the sub-kind actor's behaviour
// routine does inline: the resource set-ups, the placement in front of a base point, and handlers around a single
// call.
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

// ---- the resource set-ups: the resource_ptr_table word goes in before resident_80077B38 runs, the rest after ----

Answer set_up_fixed_resource() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x801171F0, 0x8011720C, 0x80117214, 0x8011721C, 0x80117224, 0x8011722C, 0x80117234, 0x80117238, 0x8011723C,
           0x80117240, 0x80117244, 0x80117248);
    ROUTINE(0x801171EC, 11) {
        frame.open(1);
        self = a0;
        v0 = resource_800ECF80;
        frame.save_from(1);
        self->resource() = v0;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_12), 0x80117218, 17);
        finish_fixed_resource(self);
        return frame.ret(fixed_place_z);
    }
}

Answer set_up_resource_13() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x801173F0, 0x8011740C, 0x80117414, 0x8011741C, 0x80117424, 0x80117428, 0x8011742C, 0x80117430);
    ROUTINE(0x801173EC, 11) {
        frame.open(1);
        self = a0;
        v0 = resource_800ECF80;
        frame.save_from(1);
        self->resource() = v0;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_13), 0x80117418, 11);
        self->byte_0B() = table_set_up_actor::set_up_16;
        reset_fields_with_240(self);
        return frame.ret(u8(byte_08_240));
    }
}

Answer set_up_resource_7() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x801174A8, 0x801174C4, 0x801174CC, 0x801174D4, 0x801174D8, 0x801174DC, 0x801174E0, 0x801174E4, 0x801174E8);
    ROUTINE(0x801174A4, 11) {
        frame.open(1);
        self = a0;
        v0 = resource_800ECF80;
        frame.save_from(1);
        self->resource() = v0;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_7), 0x801174D0, 11);
        finish_resource_7(self);
        return frame.ret(table_set_up_actor::set_up_16);
    }
}

Answer set_up_resource_16() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x80117600, 0x8011761C, 0x80117624, 0x8011762C, 0x80117634, 0x8011763C, 0x80117640, 0x80117644, 0x80117648);
    ROUTINE(0x801175FC, 11) {
        frame.open(1);
        self = a0;
        v0 = resource_800ECF80;
        frame.save_from(1);
        self->resource() = v0;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resource_number_16), 0x80117628, 13);
        self->byte_0B() = table_set_up_actor::set_up_16;
        self->byte_0D() = 1;
        reset_fields_with_240(self);
        return frame.ret(u8(byte_08_240));
    }
}

// ---- handlers around one call ----

/// resident_80051B70 (record, 12, 55), then resident_800517F8 (record).
Answer set_up_55() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SubKindActor> self{s0};

    STORES(0x801172F4, 0x80117300);
    ROUTINE(0x801172F0, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_a2_55), 0x8011730C, 2);
        CALL(resident_800517F8(self), 0x80117314, 4);
        return frame.ret();
    }
}

Answer call_8007778C_alone() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubKindActor> self{a0};

    STORES(0x80117328);
    ROUTINE(0x80117324, 4) {
        frame.open();
        CALL(resident_8007778C(self), 0x80117334, 4);
        return frame.ret();
    }
}

/// With progress_gate clear the state byte becomes 3; with it set, resident_8007778C is called.
Answer call_8007778C_while_816_set() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubKindActor> self{a0};

    STORES(0x8011726C, 0x80117278);
    ROUTINE(0x8011725C, 5) {
        v0 = progress_gate;
        frame.open();
        if (v0 == 0) {
            BLOCK(0x80117270, 3);
            self->main_state() = v0 = Life::finish_3;  // the finish: a resident_8007A624 call on every run
            goto finish;
        }
        BLOCK(0x8011727C, 2);
        CALL(resident_8007778C(self), 0x80117284);
    finish:
        BLOCK(0x80117284, 4);
        return frame.ret();
    }
}

/// Waits for the progress flag 0x800BFA3C, and from then on calls resident_800517F8 on every run.
Answer wait_then_call() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubKindActor> self{a0};
    constexpr Int sub_state{v1};

    STORES(0x80117298, 0x801172D4, 0x801172DC);
    ROUTINE(0x80117294, 6) {
        frame.open();
        sub_state = self->update_sub_state();
        v0 = 1;
        if (sub_state == FlagWait::flag_wait) goto wait;
        BLOCK(0x801172AC, 2);
        if (sub_state == FlagWait::flag_on) goto call_800517F8;
        BLOCK(0x801172B4, 2);
        goto finish;
    wait:
        BLOCK(0x801172BC, 5);
        v0 = progress_800BFA3C;
        if (v0 == 0) {
            v0 = 1;
            goto finish;
        }
        BLOCK(0x801172D0, 2);
        v0 = 1;
        self->update_sub_state() = FlagWait::flag_on;
        goto finish;
    call_800517F8:
        BLOCK(0x801172D8, 2);
        self->call_flag() = sub_state;
        CALL(resident_800517F8(self), 0x801172E0);
    finish:
        BLOCK(0x801172E0, 4);
        return frame.ret();
    }
}

/// 50 units in front of a base point, the parent's first part_record, along the parent's heading; the actor takes the
/// parent's heading and resident_8007778C follows.
Answer place_ahead_of_parent() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<SubKindActor> self{s1}, parent{s0};

    STORES(0x80117500, 0x80117508, 0x8011750C, 0x80117548, 0x8011755C, 0x80117590, 0x801175A0);
    ROUTINE(0x801174FC, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        CALL(resident_cos(parent->heading()), 0x80117524, 18);
        place_x_ahead(self, parent, v0);
        CALL(resident_sin(parent->heading()), 0x8011756C, 14);
        place_z_ahead(self, parent, v0);
        self->heading() = v0 = u16(parent->heading());
        CALL(resident_8007778C(self), 0x801175A4, 5);
        return frame.ret();
    }
}

/// Sets byte +0x01 to 1 and calls resident_80077B5C.
Answer flag_and_call() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubKindActor> self{a0};

    STORES(0x80117664, 0x8011766C);
    ROUTINE(0x8011765C, 5) {
        frame.open();
        self->call_flag() = v0 = 1;
        CALL(resident_80077B5C(self), 0x80117670, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_801171EC, stage_f_sub_kind::set_up_fixed_resource());
BODY(stage_f, func_8011725C, stage_f_sub_kind::call_8007778C_while_816_set());
BODY(stage_f, func_80117294, stage_f_sub_kind::wait_then_call());
BODY(stage_f, func_801172F0, stage_f_sub_kind::set_up_55());
BODY(stage_f, func_80117324, stage_f_sub_kind::call_8007778C_alone());
BODY(stage_f, func_801173EC, stage_f_sub_kind::set_up_resource_13());
BODY(stage_f, func_801174A4, stage_f_sub_kind::set_up_resource_7());
BODY(stage_f, func_801174FC, stage_f_sub_kind::place_ahead_of_parent());
BODY(stage_f, func_801175FC, stage_f_sub_kind::set_up_resource_16());
BODY(stage_f, func_8011765C, stage_f_sub_kind::flag_and_call());
