// A trigger: it sets main state 2 in the record that it points to and calls resident_80074590; its answer is always 1.
#include "game/game.h"
#include "game/services.h"

namespace stage_j::small_objects {
namespace {

struct Trigger : Actor {
    FIELD(Ptr<Actor>, triggered_record, 0x38)  // the record whose state the trigger sets
};

constexpr s32 trigger_call_a0 = 0x37, trigger_call_a1 = 0x16;

/// a0: the trigger. v0: 1.
Answer run_trigger() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Trigger> self{a0};

    ROUTINE(0x80118004, 9) {
        frame.open();
        self->triggered_record()->main_state() = Life::state_2;
        CALL(resident_80074590(trigger_call_a0, trigger_call_a1, 0), 0x80118028, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::small_objects

BODY(stage_j, func_80118004, stage_j::small_objects::run_trigger());
