// The stage-wide step counter that a record advances, and the order check of an actor against it.
#include "overlays/stage-b/typed-actor/typed_actor.h"

namespace stage_b_typed_actor {
namespace {

/// Answers the new count.
Answer advance_step_counter() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record{a0};
    constexpr int bit_10_raise = 90;  // added to y while bit 0x10 of 0x800BFE56 is set

    ROUTINE(0x80120188, 6) {
        frame.open();
        if (progress_800BFE56_bit_0x10()) {
            BLOCK(0x801201A0, 4);
            record->y() += bit_10_raise;
        }
        JOIN(0x801201B0, 2);
        CALL(resident_8003FBC4(record), 0x801201B8, 10);
        return frame.ret(++step_counter);
    }
}

/// Answers the value that it has written to the record's +0: 1 when its order number equals the step counter, else 5;
/// 0 while the check is not enabled or resident_8007778C answers 0.
Answer check_order() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u8> order_table{0x80141410};
    constexpr Ref<Actor> record{s0};
    constexpr Int test_answer{v0}, written{v0};

    ROUTINE(0x801201E0, 10) {
        frame.open();
        record = a0;
        written = 0;
        if (!check_enable) goto finish;
        BLOCK(0x80120208, 2);
        CALL(resident_8007778C(record), 0x80120210, 2);
        if (!test_answer) goto finish;
        BLOCK(0x80120218, 2);
        CALL(resident_800517F8(record), 0x80120220, 9);
        written = ActorFlag::bit_0x01 | ActorFlag::flag_0x04;  // 5
        if (order_table[record->byte_03()] == step_counter) {
            BLOCK(0x80120244, 1);
            written = ActorFlag::bit_0x01;
        }
        JOIN(0x80120248, 1);
        record->kind_active_byte() = written;
    finish:
        JOIN(0x8012024C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_typed_actor

BODY(stage_b, func_80120188, stage_b_typed_actor::advance_step_counter());
BODY(stage_b, func_801201E0, stage_b_typed_actor::check_order());
