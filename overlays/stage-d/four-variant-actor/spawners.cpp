// The spawners of the four-variant actor: each fills in its variant and at most one field from its second argument.
#include "overlays/stage-d/four-variant-actor/four_variant_actor.h"

namespace four_variant_actor {
namespace {

// Allocates an actor with fixed arguments and, if the answer is not 0, stores its variant, the
// number passed in for variants 1 and 2, and the behaviour routine. The new actor is returned in
// v0, or 0 when the allocation gave 0, so callers must allow for 0. Other fields wait for the
// behaviour routine's set-up and first run.
constexpr int alloc_a1 = 0, alloc_a2 = 5, alloc_a3 = 3;

constexpr Ref<FourVariantActor> made{v0};

Answer spawn_variant_2() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int flag_number{s0};

    ROUTINE(0x8011884C, 8) {
        frame.open();
        // The number moves to s0 because a1 is needed for the allocation's own argument.
        flag_number = a1;
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x8011886C, 2);
        v1 = variant_2;
        if (v0 != 0) {
            BLOCK(0x80118874, 6);
            made->variant() = v1;
            // A number from 0 to 3 keeps both of its bits in one byte; 3 stands for bits 3 and 7.
            made->flag_number() = flag_number;
            made->behaviour() = four_variant_actor_routine;
        } else {
            BLOCK(0x8011888C, 1);
            v0 = 0;
        }
        JOIN(0x80118890, 4);
        return frame.ret();
    }
}

Answer spawn_variant_1() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int mode{s0};

    ROUTINE(0x80118920, 8) {
        frame.open();
        mode = a1;
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x80118940, 2);
        v1 = variant_1;
        if (v0 != 0) {
            BLOCK(0x80118948, 6);
            made->variant() = v1;
            // With a mode other than 0 or 1, variant 1's run returns without doing anything.
            made->mode() = mode;
            made->behaviour() = four_variant_actor_routine;
        } else {
            BLOCK(0x80118960, 1);
            v0 = 0;
        }
        JOIN(0x80118964, 4);
        return frame.ret();
    }
}

Answer spawn_variant_0() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80118974, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x8011898C, 2);
        if (v0 != 0) {
            BLOCK(0x80118994, 4);
            made->variant() = variant_0;
            made->behaviour() = four_variant_actor_routine;
        } else {
            BLOCK(0x801189A4, 1);
            v0 = 0;
        }
        JOIN(0x801189A8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_actor

BODY(stage_d, func_8011884C, four_variant_actor::spawn_variant_2());
BODY(stage_d, func_80118920, four_variant_actor::spawn_variant_1());
BODY(stage_d, func_80118974, four_variant_actor::spawn_variant_0());
