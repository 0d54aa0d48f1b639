// The spawner of the slotted actors: it brings one out for its parent unless the slot's progress bit says that it
// must not appear, and a variant-0 actor whose parent's flag bit (in detach_bits) is set starts where the parent
// stands.
#include "overlays/stage-d/slotted-actors/slotted_actor.h"

namespace stage_d::slotted_actors {
namespace {

constexpr Ref<Actor> parent{s2};
constexpr Ref<SlottedActor> actor{v0};
constexpr Int variant_word{s1}, bit_number{s0}, variant{v1}, bits{v0};

Answer spawn_flag_gated_actor() {
    constexpr Frame frame{32, 16, s2, s1, s0, ra};

    ROUTINE(0x801252C0, 11) {
        frame.open();
        parent = a0;
        variant_word = a1;
        bit_number = a2;
        variant = u8(a1);
        if (variant == 1) goto variant_1_or_5;
        BLOCK(0x801252EC, 3);
        if (variant >= 2) goto from_2;
        BLOCK(0x801252F8, 2);
        if (variant == 0) goto variant_0;
        BLOCK(0x80125300, 2);
        goto allocate;
    from_2:
        BLOCK(0x80125308, 2);
        if (variant == 5) goto variant_1_or_5;
        BLOCK(0x80125310, 2);
        goto allocate;
    variant_0:
        BLOCK(0x80125318, 4);
        bits = variant_0_bits;
        goto test;
    variant_1_or_5:
        BLOCK(0x80125328, 4);
        bits = variant_1_5_bits;
    test:
        // Only the low five bits of the bit number count: 8 to 31 shift the byte to 0 and never hold it back.
        JOIN(0x80125338, 3);
        if ((bits >> (bit_number & 31)) & 1) goto no_actor;
    allocate:
        BLOCK(0x80125344, 2);
        JOIN(0x8012534C, 3);
        CALL(resident_actor_alloc(parent, 1, 2, 15), 0x80125358, 3);
        if (actor == 0) goto no_actor;
        BLOCK(0x80125364, 8);
        actor->behaviour() = run_behaviour_dispatcher;
        actor->slot() = u8(bit_number);
        actor->variant() = variant_word;
        actor->mode() = 0;
        if (u8(variant_word) != 0) goto out;
        BLOCK(0x80125384, 8);
        if (((detach_bits >> (parent->variant() & 31)) & 1) == 0) goto out;  // the parent's flag bit
        BLOCK(0x801253A4, 10);
        actor->x() = parent->x();
        actor->y() = parent->y();
        actor->mode() = 1;
        actor->z() = parent->z();
        goto out;
    no_actor:
        BLOCK(0x801253CC, 1);
        v0 = 0;
    out:
        JOIN(0x801253D0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::slotted_actors

BODY(stage_d, func_801252C0, stage_d::slotted_actors::spawn_flag_gated_actor());
