// Small routines of stage K: a behaviour step of two resident calls, resident_80051B70 and then resident_800517F8, and
// a routine that only sets byte +1.
#include "game/actor.h"
#include "game/services.h"

namespace stage_k::small_objects {
namespace {

constexpr s32 value_12 = 12;
constexpr s32 value_5 = 5, value_6 = 6;

/// Leaves v0 as resident_800517F8 leaves it.
Answer two_resident_calls(s32 k) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80111BF4, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, value_12, k), 0x80111C10, 2);
        CALL(resident_800517F8(self), 0x80111C18, 4);
        return frame.ret();
    }
}

/// Answers 1.
Answer set_byte_1() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80111C28, 3) {
        v0 = 1;
        self->byte_01() = 1;
        return ret();
    }
}

}  // namespace
}  // namespace stage_k::small_objects

BODY(stage_k, func_80111BF4, stage_k::small_objects::two_resident_calls(stage_k::small_objects::value_5));
BODY(stage_k, func_80111DB0, stage_k::small_objects::two_resident_calls(stage_k::small_objects::value_6));
BODY(stage_k, func_80111C28, stage_k::small_objects::set_byte_1());
BODY(stage_k, func_80111DE4, stage_k::small_objects::set_byte_1());
BODY(stage_k, func_80112180, stage_k::small_objects::set_byte_1());
