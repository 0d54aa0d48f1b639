// Three step routines on the scratchpad actor, the one that scratch_actor_ptr holds: each answers 1 once its step
// is complete. One passes that actor and a fixed position to resident_80070F00 and waits until its byte +3 reads 0;
// one spawns a variant actor under it that the record in a0 keeps; one calls resident_80041718 for it and puts that
// variant actor into its state 3.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/vector.h"

namespace stage_f_scratchpad_steps {
namespace {

struct StepRecord : Actor {
    FIELD(Ptr<Actor>, variant_actor, 0x14)  // or 0 when none could be had
};

struct FixedPositionStep {
    enum : u8 { first_call, waiting };
};

constexpr s16 target_x = 1594, target_y = -2800, target_z = 7004;
constexpr s32 argument_80070F00 = 1, a0_800708B4_first_call = 3, a0_800708B4_completion = 1, a1_80041718 = 0,
              a2_80041718 = 4;
constexpr u8 main_state_3 = 3;  // the state that the variant actor is put into

/// (parent): a variant actor (variant 8) with the parent as its parent, or 0.
constexpr Routine spawn_variant_actor{0x80117444};

Answer pass_fixed_position() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Ref<Actor> scratch_actor{a0};
    constexpr LocalRecord<Position> target{16};
    constexpr Int step{v1};

    ROUTINE(0x8011BB38, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        scratch_actor = scratch_actor_ptr;
        if (step == FixedPositionStep::first_call) goto first_call;
        BLOCK(0x8011BB5C, 2);
        v0 = 0;
        if (step == FixedPositionStep::waiting) goto waiting;
        BLOCK(0x8011BB64, 2);
        goto finish;

    first_call:
        BLOCK(0x8011BB6C, 9);
        target->x() = target_x;
        target->y() = target_y;
        target->z() = target_z;
        CALL(resident_80070F00(scratch_actor, argument_80070F00, target), 0x8011BB90, 2);
        CALL(resident_800708B4(a0_800708B4_first_call), 0x8011BB98, 5);
        self->step_byte() = self->step_byte() + 1;
        v0 = 0;
        goto finish;

    waiting:
        BLOCK(0x8011BBAC, 4);
        v0 = 0;
        if (scratch_actor->byte_03() != 0) goto finish;
        BLOCK(0x8011BBBC, 2);
        CALL(resident_800708B4(a0_800708B4_completion), 0x8011BBC4, 4);
        v0 = 1;
        self->half_4A() = 0;
    finish:
        JOIN(0x8011BBD4, 4);
        return frame.ret();
    }
}

Answer spawn_and_keep_variant_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepRecord> self{s0};

    ROUTINE(0x8011BBE4, 8) {
        frame.open();
        self = a0;
        CALL(spawn_variant_actor(scratch_actor_ptr), 0x8011BC04, 6);
        self->variant_actor() = v0;
        v0 = 1;
        return frame.ret();
    }
}

Answer put_variant_actor_into_state_3() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepRecord> self{s0};

    ROUTINE(0x8011BC1C, 9) {
        frame.open();
        self = a0;
        CALL(resident_80041718(scratch_actor_ptr, a1_80041718, a2_80041718), 0x8011BC40, 8);
        // A variant actor that could not be had is left alone rather than written at address 0.
        v0 = self->variant_actor();
        if (v0 != 0) v0.as<Actor>()->main_state() = main_state_3;
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_scratchpad_steps

BODY(stage_f, func_8011BB38, stage_f_scratchpad_steps::pass_fixed_position());
BODY(stage_f, func_8011BBE4, stage_f_scratchpad_steps::spawn_and_keep_variant_actor());
BODY(stage_f, func_8011BC1C, stage_f_scratchpad_steps::put_variant_actor_into_state_3());
