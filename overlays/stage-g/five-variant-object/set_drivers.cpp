// The drivers of the three worker sets: each runs its set's state for the frame and then clears the trigger byte,
// which so lasts one frame.
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

/// Where the first two sets differ: their state routines, and what an entry of the second half leads to.
struct SetSteps {
    Routine waiting, carrying, swapping;
    bool second_half_clears_phase;  // the first set clears its phase; the second lowers its level next
};

constexpr SetSteps set_1{Routine{0x8011A10C}, Routine{0x80118B50}, Routine{0x80118C54}, true};
constexpr SetSteps set_2{Routine{0x8011903C}, Routine{0x8011A1F0}, Routine{0x801191B0}, false};

struct LevelStep {
    enum : u8 { lower_level = 3 };  // the sub-state of the waiting state that lowers the ramp
};

constexpr Ref<FiveVariantObject> self{s0};
constexpr Int state{v1};

Answer drive(SetSteps steps) {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80119ADC, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == WorkerState::entry_wait) goto wait_for_entry;
        BLOCK(0x80119AFC, 2);
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x80119B04, 2);
        if (state == WorkerState::waiting) goto waiting;
        BLOCK(0x80119B0C, 2);
        self->event() = 0;
        goto epilogue;
    later_states:
        BLOCK(0x80119B14, 3);
        if (state == WorkerState::moving) goto moving;
        BLOCK(0x80119B20, 2);
        if (state == WorkerState::replacing) goto replacing;
        BLOCK(0x80119B28, 2);
        self->event() = 0;
        goto epilogue;

    waiting:
        BLOCK(0x80119B30, 2);
        CALL(steps.waiting(self), 0x80119B38, 2);
        self->event() = 0;
        goto epilogue;

    wait_for_entry:
        BLOCK(0x80119B40, 2);
        CALL(entry_wait(self), 0x80119B48, 3);
        if (u16(v0) == 0) goto clear_trigger;
        BLOCK(0x80119B54, 4);
        if (self->move_mode() == 0) goto second_half_done;
        BLOCK(0x80119B64, 3);
        self->state() = WorkerState::moving;
        self->sub_state() = 0;
        goto clear_trigger;
    second_half_done:
        BLOCK(0x80119B70, 4);
        self->state() = WorkerState::waiting;
        if (steps.second_half_clears_phase) {
            set_1_phase = 0;
        } else {
            self->sub_state() = LevelStep::lower_level;
        }
        goto clear_trigger;

    moving:
        BLOCK(0x80119B80, 2);
        CALL(steps.carrying(self), 0x80119B88, 2);
        self->event() = 0;
        goto epilogue;

    replacing:
        BLOCK(0x80119B90, 2);
        CALL(steps.swapping(self), 0x80119B98);
    clear_trigger:
        BLOCK(0x80119B98, 1);
        self->event() = 0;
    epilogue:
        JOIN(0x80119B9C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119ADC, stage_g::five_variant_object::drive(stage_g::five_variant_object::set_1));
BODY(stage_g, func_80119BAC, stage_g::five_variant_object::drive(stage_g::five_variant_object::set_2));
