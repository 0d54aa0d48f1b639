// The two-preset object: a stage object whose creator names one of two fixed placements. The set-up writes the preset
// of variant 0 or 1 once and keeps the variant; variant 1 parks itself in state 3 once progress_800BF816 is nonzero.
// The two presets also stand alone, as routines that write only their eight fields.
#include "game/game.h"

namespace stage_e::two_preset_object {
namespace {

enum State : u8 { setting_up, running, parked_2, parked_3 };
enum Variant : u8 { variant_0, variant_1, set_up_done };

struct TwoPresetObject : Actor {
    FIELD(s16, kept_variant, 0x60)  // the creator's variant, once `variant` reads set_up_done
    FIELD(s16, extent_80, 0x80)     // the four extents
    FIELD(s16, extent_82, 0x82)
    FIELD(s16, extent_84, 0x84)
    FIELD(s16, extent_86, 0x86)
};

/// Extents, byte +0x2A and position, stored in this order.
struct Preset {
    s16 extent_80, extent_82, extent_84, extent_86;
    u8 byte_2A;
    u32 x, y, z;  // whole 16.16 values
};

constexpr Preset presets[] = {
    {300, 600, 500, 1000, 16, 0x37400000, 0xE6E70000, 0x3D540000},
    {200, 400, 644, 1288, 15, 0x30400000, 0xED9C0000, 0x3F160000},
};

void write_preset(Ptr<TwoPresetObject> object, const Preset& preset) {
    object->extent_80() = preset.extent_80;
    object->extent_82() = preset.extent_82;
    object->extent_84() = preset.extent_84;
    object->extent_86() = preset.extent_86;
    object->byte_2A() = preset.byte_2A;
    object->fine_x() = s32(preset.x);
    object->fine_y() = s32(preset.y);
    object->fine_z() = s32(preset.z);
}

/// The object's behaviour routine.
Answer behave() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TwoPresetObject> self{a0};
    constexpr Int state{v1}, below_two{v0}, variant{v0};

    ROUTINE(0x8012B464, 7) {
        frame.open();
        state = self->main_state();
        below_two = u32(state) < parked_2;
        if (state == running) goto run;
        BLOCK(0x8012B480, 2);
        if (below_two == 0) goto later_states;
        BLOCK(0x8012B488, 2);
        if (state == setting_up) goto set_up;
        BLOCK(0x8012B490, 2);
        goto leave;
    later_states:
        BLOCK(0x8012B498, 3);
        if (u32(state) >= 4) goto leave;
        BLOCK(0x8012B4A4, 2);
        goto call_8007A624;
    set_up:
        BLOCK(0x8012B4AC, 12);
        variant = self->variant();
        self->byte_08() = 0;
        self->byte_09() = 0;
        self->kind_active_byte() = 1;
        self->byte_0B() = 0;
        self->byte_5E() = 0;
        self->byte_29() = 0;
        self->main_state() = u8(state) + 1;
        if (variant == variant_0) goto write_variant_0_preset;
        BLOCK(0x8012B4DC, 2);
        if (variant != variant_1) goto keep_variant;
        BLOCK(0x8012B4E4, 16);
        write_preset(self, presets[variant_1]);
        goto keep_variant;
    write_variant_0_preset:
        BLOCK(0x8012B524, 14);
        write_preset(self, presets[variant_0]);
    keep_variant:
        JOIN(0x8012B55C, 6);
        {
            const u8 kept = self->variant();
            self->variant() = set_up_done;
            self->kept_variant() = kept;
        }
        CALL(resident_800517F8(self), 0x8012B574, 2);
        goto leave;
    run:
        BLOCK(0x8012B57C, 3);
        if (self->kept_variant() != variant_1) goto call_8007778C;
        BLOCK(0x8012B588, 3);
        if (progress_800BF816 == 0) goto call_8007778C;
        BLOCK(0x8012B594, 3);
        self->main_state() = parked_3;
        goto leave;
    call_8007778C:
        BLOCK(0x8012B5A0, 3);
        CALL(resident_8007778C(self), 0x8012B5AC, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8012B5B4, 2);
        CALL(resident_8007A624(self), 0x8012B5BC);
    leave:
        BLOCK(0x8012B5BC, 4);
        return frame.ret();
    }
}

/// One preset alone; v0 is left with the preset's z word.
Answer apply_preset(Variant which) {
    constexpr Ref<TwoPresetObject> object{a0};

    ROUTINE(0x8012B5CC, 17) {
        write_preset(object, presets[which]);
        v0 = presets[which].z;
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::two_preset_object

BODY(stage_e, func_8012B464, stage_e::two_preset_object::behave());
BODY(stage_e, func_8012B5CC, stage_e::two_preset_object::apply_preset(stage_e::two_preset_object::variant_0));
BODY(stage_e, func_8012B610, stage_e::two_preset_object::apply_preset(stage_e::two_preset_object::variant_1));
