// The facing object's effect while it is triggered: started at the object, with its y 48 less, when its trigger byte
// is set, and ended when the byte is cleared. The object's idle sub-state does this inline; two stand-alone steps
// attach and detach the effect alone.
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

enum Trigger : u8 { awaiting, started };
enum EffectId : s32 { effect_513 = 513, effect_514 = 514 };
constexpr s32 effect_y_less = 48;
constexpr u8 id_514_slot_index = 1;  // the slot index that selects effect id 514

/// Links the object and its new effect and places the effect at the object's x and at its y less 48.
void link_and_place(Ptr<FacingObject> self, Ptr<EffectRecord> effect) {
    effect->owner() = self;
    self->effect() = effect;
    effect->x() = self->x();
    effect->y() = u16(self->y()) - effect_y_less;
}

/// Links them as the stand-alone attach step does: the object's x is read between the two links.
void link_and_place_x_first(Ptr<FacingObject> self, Ptr<EffectRecord> effect) {
    effect->owner() = self;
    const u16 x = self->x();
    self->effect() = effect;
    effect->x() = x;
    effect->y() = u16(self->y()) - effect_y_less;
}

/// The same, and the effect's variant; its z comes last, apart.
void attach(Ptr<FacingObject> self, Ptr<EffectRecord> effect, u8 effect_variant) {
    link_and_place(self, effect);
    effect->effect_variant() = effect_variant;
}

/// The idle sub-state: the facing turn and the vertical test, then the effect follows the trigger byte.
Answer follow_trigger() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FacingObject> self{s0};
    constexpr Var<u8> step{v1};
    constexpr Ref<EffectRecord> effect{v0};
    constexpr Ref<EffectRecord> ended{v1};

    ROUTINE(0x8011B100, 5) {
        frame.open();
        self = a0;
        CALL(facing_turn_routine(a0), 0x8011B114, 8);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011B134, 2);
        if (v0 != 0) {
            BLOCK(0x8011B13C, 2);
            CALL(resident_800517F8(self), 0x8011B144);
        }
        BLOCK(0x8011B144, 4);
        step = self->step_byte_06();
        if (step == started) goto trigger_cleared;
        BLOCK(0x8011B154, 2);
        if (step == awaiting) goto trigger_set;
        BLOCK(0x8011B15C, 2);
        goto leave;
    trigger_set:
        BLOCK(0x8011B164, 4);
        if (self->trigger_byte_01() == 0) goto leave;
        BLOCK(0x8011B174, 4);
        self->step_byte_06() = started;
        if (self->effect()) goto leave;
        BLOCK(0x8011B184, 4);
        if (self->slot_index() == id_514_slot_index) {
            BLOCK(0x8011B194, 4);
            CALL(resident_8003116C(effect_514, 0, 0), 0x8011B1A4, 3);
            if (!effect) goto leave;
            BLOCK(0x8011B1B0, 13);
            attach(self, effect, 1);
            effect->z() = self->z();
            goto leave;
        }
        BLOCK(0x8011B1E4, 3);
        CALL(resident_8003116C(effect_513, 0, 0), 0x8011B1F0, 3);
        if (!effect) goto leave;
        BLOCK(0x8011B1FC, 12);
        attach(self, effect, 0);
        effect->z() = self->z();
        goto leave;
    trigger_cleared:
        BLOCK(0x8011B22C, 4);
        if (self->trigger_byte_01() != 0) goto leave;
        BLOCK(0x8011B23C, 4);
        ended = self->effect();
        if (ended) {
            BLOCK(0x8011B24C, 2);
            ended->main_state() = Life::ended;
            self->effect() = 0;
        }
        JOIN(0x8011B254, 1);
        self->step_byte_06() = awaiting;
    leave:
        JOIN(0x8011B258, 4);
        return frame.ret();
    }
}

/// Gives the object an effect when it has none.
Answer attach_effect() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<FacingObject> self{s0};
    constexpr Var<u8> slot{s1};
    constexpr Ref<EffectRecord> effect{v1};
    constexpr Var<u16> z{v0};  // the object's, read before the variant is stored

    ROUTINE(0x8011C19C, 9) {
        frame.open();
        self = a0;
        {
            const bool linked = self->effect() != 0;
            v0 = 1;
            if (linked) goto leave;
        }
        BLOCK(0x8011C1C0, 4);
        slot = self->slot_index();
        a0 = effect_513;
        if (slot != v0) goto id_513;
        BLOCK(0x8011C1D0, 4);
        CALL(resident_8003116C(effect_514, 0, 0), 0x8011C1E0, 3);
        effect = v0;
        if (!effect) goto leave;
        BLOCK(0x8011C1EC, 11);
        link_and_place_x_first(self, effect);
        z = self->z();
        effect->effect_variant() = slot;
        goto place_z;
    id_513:
        BLOCK(0x8011C218, 3);
        CALL(resident_8003116C(effect_513, 0, 0), 0x8011C224, 3);
        effect = v0;
        if (!effect) goto leave;
        BLOCK(0x8011C230, 10);
        link_and_place_x_first(self, effect);
        z = self->z();
        effect->effect_variant() = 0;
    place_z:
        JOIN(0x8011C258, 1);
        effect->z() = z;
    leave:
        JOIN(0x8011C25C, 5);
        return frame.ret();
    }
}

/// Detaches the object's effect, if it has one: the effect's state byte becomes 3 and the link is forgotten.
Answer detach_effect() {
    constexpr Ref<FacingObject> self{a0};
    constexpr Ref<EffectRecord> effect{v1};

    ROUTINE(0x8011C270, 4) {
        effect = self->effect();
        v0 = Life::ended;
        if (effect) {
            BLOCK(0x8011C280, 2);
            effect->main_state() = v0;
            self->effect() = 0;
        }
        JOIN(0x8011C288, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011B100, facing_object::follow_trigger());
BODY(stage_e, func_8011C19C, facing_object::attach_effect());
BODY(stage_e, func_8011C270, facing_object::detach_effect());
