// The placed objects' life, and the spawner of type 3.
#include "overlays/stage-e/placed-objects/placed_objects.h"

namespace stage_e::placed_objects {
namespace {

// Creates a placed object of a given type and runs its behaviour routine, which branches on the
// lifecycle byte. The set-up branch fills the object, places it by type, picks its first worker in
// +0xBF and raises the lifecycle byte; the running branch then hands the object to the worker that
// +0xBF names for its type. Workers steer later calls by rewriting +0xBF or the lifecycle byte,
// which the driver reads afresh on each call. Progress bytes decide at which worker a newly placed
// object joins its chain.
constexpr Routine first_stage{0x8011ECFC}, second_stage{0x8011EEC4}, third_stage{0x8011F0AC},
    type_3_first_stage{0x8011F2A4}, swing_stage{0x8011F4B8};
constexpr Routine placed_object_behaviour{0x8011F7CC};

constexpr Address data_801357A4{0x801357A4};
constexpr s32 a1_800519E0 = 15, a1_8006FB0C = 44;
constexpr u8 byte_02_value = 22, type_0_kind_byte = 9, type_3_kind_byte = 2, byte_0B_value = 64;
constexpr u8 p4_second_worker = 24;  // of progress_800BF9FA (P4): type 3's set-up chooses its second worker
constexpr s16 type_0_x = 13800, type_0_y = -6147, type_0_z = 15200;
constexpr s16 type_3_x = 20313, swing_stage_x = 21100, type_3_y = -6924, type_3_z = 9024;
constexpr s16 companion_half_60 = -128;

constexpr Ref<PlacedObject> object{s0};

/// Which worker a type-0 object starts with, by the first progress test that holds; when none holds, +4 = 3, which the
/// common increment raises to 4.
void choose_type_0_worker(Ptr<PlacedObject> object) {
    // The order matters: 0x800BF8BF at anything but 255 picks worker 0 whatever the other two
    // bytes hold. With 255 there, 1 in 0x800BF8C1 and type_0_ended clear, the first two tests fail
    // and the third picks worker 2.
    if (progress_800BF8BF != progress_255) {
        object->worker_selector() = 0;
    } else if (progress_800BF8C1 == 0) {
        object->worker_selector() = 1;
    } else if ((progress_800BFA01 & type_0_ended) == 0) {
        object->worker_selector() = 2;
    } else {
        // The second and third workers set type_0_ended when they end the object, so a type-0
        // object set up after that is given no worker.
        object->lifecycle_byte() = Life::ending;
    }
}

// Running is tested first, so the below-idle test after it catches just the values that still need
// the set-up. A lifecycle value that matches no branch returns with nothing done.
Answer placed_object_behaviour_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    // T and one sit in s registers because both are needed after calls. The others sit in v0 or
    // v1, which a call may overwrite, so they are used or stored before the next call.
    constexpr Int L{v1}, T{s1}, one{s3}, worker_selector{v1}, running_type{v0};
    constexpr Ref<SwungCompanion> companion{v0};

    ROUTINE(0x8011F7CC, 11) {
        frame.open();
        object = a0;
        L = object->lifecycle_byte();
        one = 1;
        if (L == Life::running) goto running;
        BLOCK(0x8011F7F8, 2);
        if (L < Life::idle) goto set_up;
        BLOCK(0x8011F800, 3);
        if (L == Life::ending) goto call_8007A624;
        BLOCK(0x8011F80C, 2);
        goto leave;

    set_up:
        BLOCK(0x8011F814, 15);
        object->resource() = resource_ptr_table[14];
        CALL(resident_800519E0(object, a1_800519E0, resource_ptr_table[22], data_801357A4), 0x8011F850, 2);
        // A nonzero answer leaves before the lifecycle byte is raised, so the object does not
        // become running here and a later call can go through the set-up again.
        if (v0 != 0) goto leave;
        BLOCK(0x8011F858, 21);
        object->byte_0B() = byte_0B_value;
        object->half_80() = 160;
        object->half_82() = 320;
        object->half_84() = 224;
        object->half_58() = 0;
        object->heading() = 0;
        object->half_54() = 0;
        object->half_86() = 384;
        object->trigger_byte() = 0;
        object->flag_29() = 0;  // in the call's delay slot
        CALL(resident_object_set_state_table(object, set_e_set_up_table, resident_800A3CD0), 0x8011F8AC, 3);
        T = object->type();
        // A type other than 0 or 3 gets no position but still reaches the increment; the running
        // branch then finds no worker for it.
        if (T == type_0) goto place_type_0;
        BLOCK(0x8011F8B8, 3);
        if (T == type_3) goto place_type_3;
        BLOCK(0x8011F8C4, 2);
        goto at_0x8011FA14;

    place_type_0:
        BLOCK(0x8011F8CC, 16);
        object->kind_byte_00() = type_0_kind_byte;
        object->byte_2A() = type_0_trigger_value;
        object->x() = type_0_x;
        object->y() = type_0_y;
        object->z() = type_0_z;
        object->byte_7B() = 2;
        CALL(resident_80077C40(object, set_e_set_up_table, 2), 0x8011F90C, 12);
        choose_type_0_worker(object);
        goto at_0x8011FA14;

    place_type_3:
        BLOCK(0x8011F960, 4);
        CALL(resident_8006FB0C(object, a1_8006FB0C), 0x8011F970, 3);
        // Stored before the test, so the field holds 0 when there is no companion; swing_stage
        // checks it for that.
        object->companion() = companion;
        if (v0 == 0) goto at_0x8011F998;
        BLOCK(0x8011F97C, 7);
        companion->byte_BE() = 0;
        companion->half_60() = companion_half_60;
        // T still holds the type read above, which is 3 on this path.
        companion->byte_5E() = T;
        companion->byte_5F() |= 1;
        JOIN(0x8011F998, 6);
        // P4 at 24 joins the chain at the second worker: two more objects are spawned, x becomes
        // 21100 and the selector 1. With P4 at 23, x is 20313 and the selector 0, so
        // type_3_first_stage has to run its course first.
        if (progress_800BF9FA != p4_second_worker) goto at_first_stage;
        BLOCK(0x8011F9B0, 4);
        CALL(spawn_type_5(object), 0x8011F9C0, 2);  // the child spawner
        CALL(spawn_variant_2_prop(object), 0x8011F9C8, 4);
        object->x() = swing_stage_x;
        object->worker_selector() = one;
        goto type_3_placed;
    at_first_stage:
        BLOCK(0x8011F9D8, 3);
        object->x() = type_3_x;
        object->worker_selector() = 0;
    type_3_placed:
        JOIN(0x8011F9E4, 12);
        object->kind_byte_00() = type_3_kind_byte;
        object->byte_2A() = type_3_trigger_value;
        object->y() = type_3_y;
        object->z() = type_3_z;
        object->heading() = half_turn;
        object->byte_7B() = 0;
        CALL(resident_80077C40(object, set_e_set_up_table, 0), 0x8011FA14, 5);
        {
            // State restarts at 0, the first step of each worker. Adding 1 to the lifecycle byte,
            // instead of writing a fixed value, keeps the two outcomes apart: 0 becomes 1, while
            // the 3 from choose_type_0_worker becomes 4.
            const u8 life_now = object->lifecycle_byte();
            object->state() = 0;
            object->lifecycle_byte() = life_now + 1;
        }
        goto leave;

    running:
        BLOCK(0x8011FA28, 3);
        running_type = object->type();
        // Selector numbers count per type: 1 means second_stage for type 0 but swing_stage for
        // type 3.
        if (running_type != type_0) goto type_3_workers;
        BLOCK(0x8011FA34, 4);
        worker_selector = object->worker_selector();
        if (worker_selector == 1) goto second;
        BLOCK(0x8011FA44, 3);
        // With 1 already taken, below 2 means 0.
        if (worker_selector < 2) goto first;
        BLOCK(0x8011FA50, 3);
        if (worker_selector == 2) goto third;
        BLOCK(0x8011FA5C, 2);
        goto tail;
    first:
        BLOCK(0x8011FA80, 2);
        CALL(first_stage(object), 0x8011FA88, 2);
        goto tail;
    second:
        BLOCK(0x8011FA90, 2);
        CALL(second_stage(object), 0x8011FA98, 2);
        goto tail;
    third:
        BLOCK(0x8011FAA0, 2);
        CALL(third_stage(object), 0x8011FAA8, 2);
        goto tail;
    type_3_workers:
        BLOCK(0x8011FAB0, 3);
        if (running_type != type_3) goto tail;
        BLOCK(0x8011FABC, 3);
        worker_selector = object->worker_selector();
        if (worker_selector == 1) goto swing;
        BLOCK(0x8011FAC8, 2);
        if (worker_selector != 0) goto tail;
        BLOCK(0x8011FAD0, 2);
        CALL(type_3_first_stage(object), 0x8011FAD8, 2);
        goto tail;
    swing:
        BLOCK(0x8011FAE0, 2);
        CALL(swing_stage(object), 0x8011FAE8);
    tail:
        BLOCK(0x8011FAE8, 4);
        // Read after the worker has run, so this sees the byte as the worker and its calls left
        // it.
        if (object->byte_01() == 0) goto at_0x8011FB00;
        BLOCK(0x8011FAF8, 2);
        CALL(resident_800518FC(object), 0x8011FB00, 2);
        // Cleared on each running call, after the worker has had its look. A trigger therefore
        // lasts for one worker call, and one that comes while the worker is waiting on a table is
        // dropped.
        object->trigger_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011FB08, 2);
        CALL(resident_8007A624(object), 0x8011FB10);
    leave:
        BLOCK(0x8011FB10, 7);
        return frame.ret();
    }
}

/// (ignored, type): a placed object of that type, or 0 when the allocation fails.
Answer spawn_placed_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Var<u8> type{s0};
    constexpr Ref<PlacedObject> made{v0};

    ROUTINE(0x8011FB2C, 8) {
        frame.open();
        // Moved out of a1 before the call, because the allocator's second argument takes that
        // register.
        type = a1;
        CALL(resident_actor_alloc_alt(3, 9, 0), 0x8011FB4C, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011FB54, 7);
        made->byte_02() = byte_02_value;
        made->type() = type;
        made->behaviour() = placed_object_behaviour;
    leave:
        JOIN(0x8011FB70, 4);
        return frame.ret(made);
    }
}

}  // namespace
}  // namespace stage_e::placed_objects

BODY(stage_e, func_8011F7CC, stage_e::placed_objects::placed_object_behaviour_body());
BODY(stage_e, func_8011FB2C, stage_e::placed_objects::spawn_placed_object());
