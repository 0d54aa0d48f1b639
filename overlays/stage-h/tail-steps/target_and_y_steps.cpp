// Step routines entered from outside the overlay that report 1 when their step is finished, else 0: a step that
// starts resident_8006E1C0 and publishes a target point in main_actor (the actor's point, y + 1200), then waits for
// main_actor's byte +0x1EE to be 3, and a step that makes an effect at the actor and moves both 16 along +y per call
// until a height relative to the target point is reached; a third ends that effect. Each runs its start once, marked in
// the actor's step flag.
#include "game/camera.h"
#include "game/progress.h"
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"

namespace stage_h::tail_steps {
namespace {

using namespace stage_objects;
using state_actor::first_table_area;

/// Values of the actor's `step_byte`, the step flag: any other value makes the steps do nothing.
struct StepFlag {
    enum : u8 { not_started = 0, running = 1 };
};

/// The effect that moves with the actor.
struct StepEffect : Record {
    FIELD(u8, state, 0x04)     // 2 ends it
    FIELD(u16, half_2E, 0x2E)  // takes the actor's y at each step
};

struct StepActor : Actor {
    FIELD(Ptr<StepEffect>, effect, 0x38)
};

/// The target point's y is the actor's y plus this.
constexpr s16 target_y_offset = 1200;
constexpr s16 y_step = 16;
/// The steps end this far short of the target point's y.
constexpr s16 end_short_of_target = 240;
constexpr u8 effect_end_state = 2;
constexpr s32 end_call_a0 = 55, end_call_a1 = 22;

/// a0: the actor; a1 and a2 go on to resident_8006E1C0. 1 once main_actor's byte +0x1EE is 3, else 0.
Answer publish_target_point() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8011A1EC, 8) {
        frame.open();
        self = a0;
        v1 = self->step_byte();
        v0 = StepFlag::running;
        if (v1 != StepFlag::not_started) goto started;
        BLOCK(0x8011A20C, 7);
        self->step_byte() = v0;
        CALL(resident_8006E1C0(a0_8, a1, a2), 0x8011A228, 10);
        record_800E8008->target_point()->x() = u16(self->x());
        record_800E8008->target_point()->y() = u16(self->y()) + target_y_offset;
        record_800E8008->target_point()->z() = u16(self->z());
        v0 = 0;
        goto back;

    started:
        BLOCK(0x8011A250, 2);
        if (v1 != v0) {
            v0 = 0;
            goto back;
        }
        BLOCK(0x8011A258, 5);
        v0 = record_800E8008->byte_66() == Byte66::bits_0_and_1;
    back:
        JOIN(0x8011A26C, 4);
        return frame.ret();
    }
}

/// a0: the actor. 1 once actor and effect have reached the end height, else 0.
Answer step_with_effect(Address effect_by_area) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepActor> self{s0};

    ROUTINE(0x8011A27C, 7) {
        frame.open();
        self = a0;
        v1 = self->step_byte();
        v0 = StepFlag::running;
        if (v1 != StepFlag::not_started) goto started;
        BLOCK(0x8011A298, 17);
        self->step_byte() = v0;
        CALL(resident_8003116C(Table<s16>{effect_by_area}[area_number - first_table_area], word(self->position()),
                               common_8003116C_a2),
             0x8011A2DC, 3);
        self->effect() = v0;
        v0 = 0;
        goto back;

    started:
        BLOCK(0x8011A2E8, 2);
        if (v1 != v0) {
            v0 = 0;
            goto back;
        }
        BLOCK(0x8011A2F0, 10);
        v0 = u16(self->y()) + y_step;
        self->y() = v0;
        self->effect()->half_2E() = v0;
        v1 = s32(record_800E8008->target_point()->y()) - end_short_of_target;
        v0 = s16(v0) >= s32(v1);
    back:
        JOIN(0x8011A318, 4);
        return frame.ret();
    }
}

/// a0: the actor whose effect it ends. Always 1. `state_left_in_v0`: the state goes to the effect through v0, which
/// the call then finds holding it, as stage M's copy of the same code has it.
Answer end_step_effect(bool state_left_in_v0) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StepActor> self{a0};
    constexpr Ref<StepEffect> effect{v1};

    ROUTINE(0x8011A328, 9) {
        frame.open();
        if (state_left_in_v0) v0 = effect_end_state;
        effect = self->effect();
        // The call's arguments are set first: the state is stored in the call's delay slot.
        a0 = end_call_a0;
        a1 = end_call_a1;
        a2 = 0;
        effect->state() = effect_end_state;
        CALL(resident_80074590(a0, a1, a2), 0x8011A34C, 4);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_h::tail_steps

BODY(stage_h, func_8011A1EC, stage_h::tail_steps::publish_target_point());
BODY(stage_j, func_80117EC8, stage_h::tail_steps::publish_target_point());
BODY(stage_l, func_80117254, stage_h::tail_steps::publish_target_point());
BODY(stage_m, func_801169E0, stage_h::tail_steps::publish_target_point());
BODY(stage_v, func_80116FAC, stage_h::tail_steps::publish_target_point());

BODY(stage_h, func_8011A27C, stage_h::tail_steps::step_with_effect(0x80128F08));
BODY(stage_j, func_80117F58, stage_h::tail_steps::step_with_effect(0x80126FAC));
BODY(stage_l, func_801172E4, stage_h::tail_steps::step_with_effect(0x80125248));
BODY(stage_m, func_80116A70, stage_h::tail_steps::step_with_effect(0x80124448));
BODY(stage_v, func_8011703C, stage_h::tail_steps::step_with_effect(0x80125F8C));

BODY(stage_h, func_8011A328, stage_h::tail_steps::end_step_effect(false));
BODY(stage_l, func_80117390, stage_h::tail_steps::end_step_effect(false));
BODY(stage_m, func_80116B1C, stage_h::tail_steps::end_step_effect(true));
