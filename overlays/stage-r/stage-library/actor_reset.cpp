// The actor reset sequence: a fixed run of resident object routines that sets +1, clears +0x58 and +0x142 and changes
// the actor to state 2.
#include "game/main_actor.h"
#include "game/services.h"

namespace stage_r::stage_library {
namespace {

constexpr int reset_state = 2;

/// The actor record that the sequence runs on, with the one cell past the common actor fields that it clears.
struct ResetActor : Actor {
    FIELD(u16, half_142, 0x142)  // cleared
};

/// a0: the actor.
Answer reset_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ResetActor> self{s0};

    STORES(0x80109F54, 0x80109F58, 0x80109F70, 0x80109F78, 0x80109F80);
    ROUTINE(0x80109F50, 5) {
        frame.open();
        self = a0;
        CALL(resident_8006F0E4(self), 0x80109F64, 4);
        // +1 is 1 before resident_80055D5C runs.
        self->byte_01() = 1;
        CALL(resident_80055D5C(self), 0x80109F74, 4);
        self->half_142() = 0;
        self->half_58() = 0;
        CALL(resident_80054198(self), 0x80109F84, 2);
        CALL(resident_80055284(self), 0x80109F8C, 4);
        CALL(resident_object_change_state(self, reset_state, 0), 0x80109F9C, 2);
        CALL(resident_8003315C(self), 0x80109FA4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_library

BODY(stage_r, func_80109F50, stage_r::stage_library::reset_actor());
BODY(stage_q, func_80109CA0, stage_r::stage_library::reset_actor());
