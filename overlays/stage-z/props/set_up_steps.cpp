// Set-up cases of the prop class that also stand as routines of their own, which the host enters by address.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

constexpr Int ends_set_up{v0};

Answer set_up_model_13() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x801307E0, 11) {
        frame.open();
        self = a0;
        CALL(bind_model(self, model_13), 0x8013080C, 16);
        scale_model(self);
        write_model_tail(self);
        return frame.ret(model_13_scale);
    }
}

/// Answers what resident_80051B70 answered, or 3 while bit 0x20 of progress_800BFE56 is set.
Answer set_up_case_801301D4() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Prop> self{a0};

    ROUTINE(0x80130870, 9) {
        frame.open();
        if (progress_800BFE56_bit_0x20_set()) {
            BLOCK(0x80130894, 2);
            v0 = end_at_set_up(self);
            goto finish;
        }
        BLOCK(0x8013089C, 4);
        if (progress_800BF8CE == progress_255) {
            BLOCK(0x801308AC, 2);
            self->sub_state_05() = sub_state_2;
        } else {
            BLOCK(0x801308B4, 2);
            self->y() = start_y_11100;
        }
        JOIN(0x801308BC, 3);
        CALL(resident_80051B70(self, set_up_argument, set_up_id_20), 0x801308C8);
    finish:
        BLOCK(0x801308C8, 4);
        return frame.ret();
    }
}

/// Until progress byte 0x800BF8CD reads 255 takes set-up id 39; once it does, spawns its companion and takes id 44.
/// Answers set_up_heading, or 3 while bit 0x20 of progress_800BFE56 is set.
Answer set_up_case_801302C0() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0}, companion{v0};
    constexpr Int set_up_id{a2};

    ROUTINE(0x80130AFC, 11) {
        frame.open();
        self = a0;
        if (progress_800BFE56_bit_0x20_set()) {
            BLOCK(0x80130B28, 2);
            v0 = end_at_set_up(self);
            goto finish;
        }
        BLOCK(0x80130B30, 4);
        set_up_id = set_up_id_39;
        if (progress_800BF8CD != progress_255) {
            BLOCK(0x80130B98, 2);
            self->second_sub_state() = 0;
            progress_800BF9EB = 0;
        } else {
            BLOCK(0x80130B40, 5);
            CALL(resident_actor_alloc(0, 1, 3, 16), 0x80130B54, 3);
            if (companion) {
                BLOCK(0x80130B60, 10);
                make_prop(companion, spawned_variant, spawned_sub_type, self);
            }
            JOIN(0x80130B88, 4);
            self->sub_state_05() = sub_state_3;
            set_up_id = set_up_id_44;
        }
        BLOCK(0x80130BA0, 3);
        CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x80130BAC, 2);
        if (ends_set_up == 0) {
            BLOCK(0x80130BB4, 1);
            self->heading() = set_up_heading;
        }
        v0 = set_up_heading;
    finish:
        JOIN(0x80130BB8, 4);
        return frame.ret();
    }
}

/// The set-up with id 40 or 41. Answers set_up_heading.
Answer set_up_with_id(s32 set_up_id) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130BC8, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x80130BE4, 2);
        if (ends_set_up == 0) {
            BLOCK(0x80130BEC, 1);
            self->heading() = set_up_heading;
        }
        JOIN(0x80130BF0, 4);
        return frame.ret(set_up_heading);
    }
}

/// The prop of model 18. Answers 16, the value that it stores at +0x0B.
Answer set_up_model_18_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130CC8, 11) {
        frame.open();
        self = a0;
        CALL(bind_model(self, model_18), 0x80130CF4, 11);
        set_up_model_18(self);
        write_model_tail(self);
        return frame.ret(table_set_up_actor::set_up_16);
    }
}

// The claims leave the flag byte as it was in v1 and area_number's address, their base, in a0.
constexpr Int old_claims{v1}, base{a0};

/// The prop of model 11, which claims bit 0x01. Answers the claims with that bit.
Answer set_up_model_11_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr u8 claim = 0x01;
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130DB4, 11) {
        frame.open();
        self = a0;
        CALL(bind_model(self, model_11), 0x80130DE0, 16);
        set_up_model_11(self);
        base = area_number.address;
        old_claims = claim_bits;
        a1 = 1;
        v0 = old_claims | claim;
        if (old_claims & claim) {
            BLOCK(0x80130E2C, 1);
            self->sub_type() = a1;
        } else {
            BLOCK(0x80130E20, 3);
            claim_bits = v0;
            self->sub_type() = 0;
        }
        JOIN(0x80130E30, 4);
        return frame.ret();
    }
}

/// A prop of model 3, 5 or 4, which claims its bit. Answers 1 when the bit was set before, else the new claims.
Answer set_up_claiming_model_step(s32 model, u8 claim) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80130E88, 11) {
        frame.open();
        self = a0;
        CALL(bind_model(self, model), 0x80130EB4, 14);
        set_up_claiming_model(self);
        base = area_number.address;
        old_claims = claim_bits;
        v0 = 1;
        if (old_claims & claim) {
            BLOCK(0x80130EFC, 1);
            self->sub_type() = v0;
        } else {
            BLOCK(0x80130EEC, 4);
            claim_bits = v0 = old_claims | claim;
            self->sub_type() = 0;
        }
        JOIN(0x80130F00, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_801307E0, stage_z_props::set_up_model_13());
BODY(stage_z, func_80130870, stage_z_props::set_up_case_801301D4());
BODY(stage_z, func_80130AFC, stage_z_props::set_up_case_801302C0());
BODY(stage_z, func_80130BC8, stage_z_props::set_up_with_id(stage_z_props::set_up_id_40));
BODY(stage_z, func_80130C48, stage_z_props::set_up_with_id(stage_z_props::set_up_id_41));
BODY(stage_z, func_80130CC8, stage_z_props::set_up_model_18_step());
BODY(stage_z, func_80130DB4, stage_z_props::set_up_model_11_step());
BODY(stage_z, func_80130E88, stage_z_props::set_up_claiming_model_step(stage_z_props::claiming_model_3, 0x02));
BODY(stage_z, func_80130F58, stage_z_props::set_up_claiming_model_step(stage_z_props::claiming_model_5, 0x04));
BODY(stage_z, func_80131028, stage_z_props::set_up_claiming_model_step(stage_z_props::claiming_model_4, 0x08));
