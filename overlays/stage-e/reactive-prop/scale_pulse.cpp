// The reactive prop's scale pulse: on trigger code 6 it shrinks its vertical scale in steps of 512, holds for a
// countdown, grows it back to 4096 and goes back to idle, recomputing the extents +0x84 and +0x86 from the base extent
// and the vertical scale. Variant 0 creates a record through func_80133900 as it begins when its +0xBA is 2305 or more;
// variant 4 writes 1 to its companion's byte +0xBF instead.
#include "game/stage_objects.h"
#include "overlays/stage-e/reactive-prop/reactive_prop.h"

namespace stage_e::reactive_prop {
namespace {

enum PulseStep : u8 { starting, shrinking, holding, growing };

constexpr s16 scale_step = 512, full_scale = 4096;
constexpr u16 least_scale_80133900 = 2305;  // from this vertical scale on, variant 0's start calls func_80133900
constexpr u16 variant_0_hold = 90, variant_4_hold = 16;

constexpr Routine spawn_kind_26_chain{0x80133900};

/// Variant 0's pulse.
Answer variant_0_pulse() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ReactiveProp> self{s0};
    constexpr Int one{s1};

    ROUTINE(0x8012B6CC, 9) {
        frame.open();
        self = a0;
        one = 1;
        if (progress_800BF873 != 0) goto to_idle;
        BLOCK(0x8012B6F0, 4);
        if (scratch_1F80027A != 0) goto to_idle;
        BLOCK(0x8012B700, 4);
        code = self->trigger_code();
        if (code == trigger_code_6) goto act;
        BLOCK(0x8012B710, 2);
        if (code < trigger_code_6) goto to_idle;
        BLOCK(0x8012B718, 2);
        goto leave;
    to_idle:
        BLOCK(0x8012B720, 3);
        self->activity() = one;
        self->main_state() = one;
        goto leave;
    act:
        BLOCK(0x8012B72C, 4);
        step = self->action_step();
        if (step == shrinking) goto shrink;
        BLOCK(0x8012B73C, 3);
        if (s32(step) < holding) goto start;
        BLOCK(0x8012B748, 3);
        if (step == holding) goto hold;
        BLOCK(0x8012B754, 3);
        if (step == growing) goto grow;
        BLOCK(0x8012B760, 2);
        goto extents;
    start:
        BLOCK(0x8012B768, 6);
        self->action_step() = one;
        if (u16(self->scale_y()) < least_scale_80133900) goto started;
        BLOCK(0x8012B780, 6);
        CALL(spawn_kind_26_chain(self), 0x8012B798, 2);
        self->countdown() = variant_0_hold;
    started:
        JOIN(0x8012B7A0, 2);
        self->activity() = one;
    shrink:
        JOIN(0x8012B7A8, 5);
        if (u16(self->scale_y()) <= u16(scale_step)) goto shrink_ends;
        BLOCK(0x8012B7BC, 4);
        self->scale_y() -= scale_step;
        goto extents;
    shrink_ends:
        BLOCK(0x8012B7CC, 6);
        self->activity() = ActorFlag::flag_0x02;
        ++self->action_step();
        goto extents;
    hold:
        BLOCK(0x8012B7E4, 4);
        if (self->countdown() == 0) goto held;
        BLOCK(0x8012B7F4, 2);
        --self->countdown();
        goto extents;
    held:
        BLOCK(0x8012B7FC, 4);
        self->action_step() = growing;
        self->activity() = one;
        goto extents;
    grow:
        BLOCK(0x8012B80C, 7);
        if (u16(self->scale_y() += scale_step) < u16(full_scale)) goto extents;
        BLOCK(0x8012B828, 3);
        self->scale_y() = full_scale;
        self->main_state() = one;
    extents:
        JOIN(0x8012B834, 9);
        scale_extents(self);
        CALL(resident_80051844(self), 0x8012B858);
    leave:
        BLOCK(0x8012B858, 5);
        return frame.ret();
    }
}

/// Variant 4's pulse: its shrink ends below 512, its hold counts from 16, and its companion's byte +0xBF takes the
/// place of func_80133900.
Answer variant_4_pulse() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ReactiveProp> self{a0};
    constexpr Int one{a1};

    ROUTINE(0x8012BA60, 6) {
        frame.open();
        one = 1;
        if (scratch_1F80027A != 0) goto leave;
        BLOCK(0x8012BA78, 4);
        if (self->trigger_code() != trigger_code_6) goto to_idle;
        BLOCK(0x8012BA88, 3);
        step = self->action_step();
        if (step == shrinking) goto shrink;
        BLOCK(0x8012BA94, 3);
        if (s32(step) < holding) goto start;
        BLOCK(0x8012BAA0, 3);
        if (step == holding) goto hold;
        BLOCK(0x8012BAAC, 3);
        if (step == growing) goto grow;
        BLOCK(0x8012BAB8, 2);
        goto extents;
    start:
        BLOCK(0x8012BAC0, 6);
        self->action_step() = one;
        self->activity() = one;
        // The game writes through the pointer untested; with no companion that byte lies in the kernel's memory.
        {
            const Ptr<PropCompanion> companion = self->prop_companion();
            if (companion) companion->byte_BF() = one;
        }
    shrink:
        JOIN(0x8012BAD8, 5);
        if (u16(self->scale_y()) < u16(scale_step)) goto shrink_ends;
        BLOCK(0x8012BAEC, 3);
        self->scale_y() -= scale_step;
        goto extents;
    shrink_ends:
        BLOCK(0x8012BAF8, 5);
        self->countdown() = variant_4_hold;
        self->action_step() = holding;
        goto extents;
    hold:
        BLOCK(0x8012BB0C, 4);
        if (self->countdown() == 0) goto held;
        BLOCK(0x8012BB1C, 2);
        --self->countdown();
        goto extents;
    held:
        BLOCK(0x8012BB24, 3);
        self->action_step() = growing;
        goto extents;
    grow:
        BLOCK(0x8012BB30, 7);
        if (u16(self->scale_y() += scale_step) < u16(full_scale)) goto extents;
        BLOCK(0x8012BB4C, 3);
        self->scale_y() = full_scale;
        self->main_state() = one;
    extents:
        JOIN(0x8012BB58, 11);
        scale_extents(self);
        CALL(resident_80051844(self), 0x8012BB84);
    leave:
        BLOCK(0x8012BB84, 3);
        return frame.ret();
    to_idle:
        BLOCK(0x8012BB90, 5);
        self->activity() = one;
        self->main_state() = one;
        goto leave;
    }
}

}  // namespace
}  // namespace stage_e::reactive_prop

BODY(stage_e, func_8012B6CC, stage_e::reactive_prop::variant_0_pulse());
BODY(stage_e, func_8012BA60, stage_e::reactive_prop::variant_4_pulse());
