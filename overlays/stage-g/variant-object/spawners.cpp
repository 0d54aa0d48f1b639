// The spawners of the variant-dispatched objects: the companion set-up, which makes its record 310 further along y than
// the calling record once resident_80051B70 answers 0, the variant-3 one that also calls resident_80042354, and the
// child of a parent record.
#include "overlays/stage-g/variant-object/variant_object.h"

namespace stage_g_variant {
namespace {

constexpr Ref<VariantObject> self{s0}, made{v0};

/// Answers the new record, 0 when none was free, or resident_80051B70's nonzero answer when that is
/// nonzero.
Answer spawn_companion() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114CC8, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, companion_set_up_id), 0x80114CE4, 2);
        a0 = self;
        if (v0 != 0) goto leave;
        BLOCK(0x80114CEC, 7);
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        CALL(resident_actor_alloc(self, companion_alloc_a1, alloc_a2, alloc_a3), 0x80114D08, 2);
        if (!made) goto leave;
        BLOCK(0x80114D10, 13);
        place_companion(made, self);
    leave:
        JOIN(0x80114D44, 4);
        return frame.ret();
    }
}

/// Makes a record of variant 3 where the caller stands, then calls resident_80042354, whose answer it
/// gives.
Answer spawn_variant_3() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114F24, 8) {
        frame.open();
        self = a0;
        CALL(resident_actor_alloc(self, variant_3_alloc_a1, alloc_a2, alloc_a3), 0x80114F44, 2);
        if (made) {
            BLOCK(0x80114F4C, 10);
            made->behaviour() = variant_object_behaviour;
            made->variant() = Variant::variant_3;
            made->x() = u16(self->x());
            made->y() = u16(self->y());
            made->z() = u16(self->z());
        }
        JOIN(0x80114F74, 3);
        CALL(resident_80042354(1, 1), 0x80114F80, 4);
        return frame.ret();
    }
}

/// Answers a child of the parent record, or 0 when none was free.
Answer spawn_variant_child() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};  // func_8011FFFC's record, whose behaviour routine is 0x8011D4E8

    ROUTINE(0x801150EC, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(1, 3, 1), 0x8011510C, 2);
        if (!made) goto none;
        BLOCK(0x80115114, 8);
        made->kind() = child_kind;
        made->variant() = Variant::child;
        made->behaviour() = variant_object_behaviour;
        made->parent() = parent;
        goto leave;
    none:
        BLOCK(0x80115134, 1);
        v0 = 0;
    leave:
        JOIN(0x80115138, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_variant

BODY(stage_g, func_80114CC8, stage_g_variant::spawn_companion());
BODY(stage_g, func_80114F24, stage_g_variant::spawn_variant_3());
BODY(stage_g, func_801150EC, stage_g_variant::spawn_variant_child());
