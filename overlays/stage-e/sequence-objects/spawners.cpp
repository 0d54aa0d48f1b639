// Two object spawners of stage E: the summoned object, for the object that asks for it, and an actor of kind 8 that
// set A's behaviour routine runs.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/sequence-objects/sequence_objects.h"

namespace stage_e::sequence_objects {
namespace {

constexpr Routine summoned_behaviour{0x8011A27C};
constexpr u8 summoned_byte_02 = 1, spawned_kind = 8;

/// A summoned object of the given kind that faces the caller's record; 0 when the allocator gives none.
Answer spawn_summoned() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> requester{s1};
    constexpr Int kind{s0};
    constexpr Ref<Actor> summoned{v0};

    ROUTINE(0x8011A43C, 10) {
        frame.open();
        requester = a0;
        kind = a1;
        CALL(resident_actor_alloc_alt(3, 9, 0), 0x8011A464, 2);
        if (!summoned) {
            BLOCK(0x8011A494, 1);
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8011A46C, 10);
        {
            const u8 byte_28_before = summoned->byte_28();
            summoned->byte_02() = summoned_byte_02;
            summoned->kind_byte_03() = kind;
            summoned->behaviour() = summoned_behaviour;
            summoned->requester() = requester;
            summoned->byte_28() = byte_28_before | 0x80;
        }
    leave:
        JOIN(0x8011A498, 5);
        return frame.ret();
    }
}

/// An actor of kind 8 that set A's behaviour routine runs; answers 1 whether or not a record was allocated.
Answer spawn_kind_eight() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> spawned{v0};

    ROUTINE(0x8011A984, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, 1, 3, 16), 0x8011A99C, 3);
        if (spawned) {
            BLOCK(0x8011A9A8, 4);
            spawned->behaviour() = set_a_behaviour;
            spawned->kind_byte_03() = spawned_kind;
        }
        JOIN(0x8011A9B8, 4);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_e::sequence_objects

BODY(stage_e, func_8011A43C, sequence_objects::spawn_summoned());
BODY(stage_e, func_8011A984, sequence_objects::spawn_kind_eight());
