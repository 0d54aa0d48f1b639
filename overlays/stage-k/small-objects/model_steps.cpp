// The smallest behaviour steps of stage K: take a model of the stage's bank and update the matrix, or only mark the
// record as shown.
#include "game/actor.h"
#include "game/services.h"

namespace stage_k::small_objects {
namespace {

constexpr s32 model_bank = 12;
constexpr s32 first_model = 5, second_model = 6;

/// Leaves v0 as the matrix update leaves it.
Answer attach_and_update(s32 model) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80111BF4, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, model_bank, model), 0x80111C10, 2);
        CALL(resident_800517F8(self), 0x80111C18, 4);
        return frame.ret();
    }
}

/// Answers 1.
Answer mark_shown() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80111C28, 3) {
        v0 = 1;
        self->visible() = 1;
        return ret();
    }
}

}  // namespace
}  // namespace stage_k::small_objects

BODY(stage_k, func_80111BF4, stage_k::small_objects::attach_and_update(stage_k::small_objects::first_model));
BODY(stage_k, func_80111DB0, stage_k::small_objects::attach_and_update(stage_k::small_objects::second_model));
BODY(stage_k, func_80111C28, stage_k::small_objects::mark_shown());
BODY(stage_k, func_80111DE4, stage_k::small_objects::mark_shown());
BODY(stage_k, func_80112180, stage_k::small_objects::mark_shown());
