// Two routines that a table in the overlay's data calls with a record whose byte +0xBF chooses: one creates a kind
// object of kind 5 with a variant taken from that byte, the other sets event_step by it and has
// variant 38 or 39 applied to the main actor's linked records.
#include "game/game.h"
#include "game/progress.h"
#include "game/stage-k/objects.h"
#include "game/stage-k/routines.h"

namespace stage_k::spawn_and_switch {
namespace {

/// The record that the table hands over: both routines read only its byte +0xBF.
struct ByteBFRecord : Record {
    FIELD(u8, byte_BF, 0xBF)
};

constexpr int alloc_a1 = 0, alloc_a2 = 3, alloc_a3 = 16;
constexpr u8 spawned_kind = 5;
/// The value of byte +0xBF that sets event_step to 0; any other value sets it to 1.
constexpr u8 byte_BF_for_step_0 = 1;

/// a0: the record. A kind object of kind 5 whose variant is byte +0xBF less 1; 1, or 0 when the allocator returned 0.
Answer spawn_kind_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ByteBFRecord> source{s0};
    constexpr Ref<KindObject> made{a0};

    STORES(0x8010EB94, 0x8010EBA4, 0x8010EBC4, 0x8010EBCC, 0x8010EBDC);
    ROUTINE(0x8010EB90, 8) {
        frame.open();
        source = a0;
        // The allocator gets the caller's own a0 unchanged.
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x8010EBB0, 3);
        made = v0;
        if (v0 == 0) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8010EBBC, 9);
        made->behaviour() = kind_object_behaviour;
        made->object_kind() = spawned_kind;
        made->kind_variant() = u8(source->byte_BF() - 1);
        v0 = 1;
    leave:
        JOIN(0x8010EBE0, 4);
        return frame.ret();
    }
}

/// a0: the record. Sets event_step from byte +0xBF and has the matching variant applied to the linked records;
/// answers 1.
Answer switch_variant() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ByteBFRecord> source{a0};
    constexpr Int one{v1};

    STORES(0x8010EBF4, 0x8010EC0C, 0x8010EC10);
    ROUTINE(0x8010EBF0, 6) {
        frame.open();
        v0 = source->byte_BF();
        one = 1;
        if (v0 != byte_BF_for_step_0) goto step_1;
        BLOCK(0x8010EC08, 2);
        stage_k_event_step = 0;
        goto apply;
    step_1:
        BLOCK(0x8010EC10, 1);
        stage_k_event_step = one;
    apply:
        JOIN(0x8010EC14, 3);
        // Variant 38 or 39, by event_step, applied to the main actor's linked records.
        CALL(set_up_sub_records_alone(main_actor), 0x8010EC20, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::spawn_and_switch

BODY(stage_k, func_8010EB90, stage_k::spawn_and_switch::spawn_kind_object());
BODY(stage_k, func_8010EBF0, stage_k::spawn_and_switch::switch_variant());
