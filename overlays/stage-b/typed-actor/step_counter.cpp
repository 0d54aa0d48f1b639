// The step counter that records advance as they are set up, and the order check of an actor against it.
#include "overlays/stage-b/typed-actor/typed_actor.h"

namespace stage_b_typed_actor {
namespace {

/// Answers the new count.
Answer add_piece() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> piece{a0};
    constexpr int plain_form_ground_drop = 90;

    ROUTINE(0x80120188, 6) {
        frame.open();
        if (stage_in_plain_form()) {
            BLOCK(0x801201A0, 4);
            piece->y() += plain_form_ground_drop;
        }
        JOIN(0x801201B0, 2);
        CALL(resident_8003FBC4(piece), 0x801201B8, 10);
        return frame.ret(++step_counter);
    }
}

/// Answers the flags that it has given the piece, or 0 while that is covered or out of view.
Answer show_piece() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u8> places_in_stack{0x80141410};
    constexpr Ref<Actor> piece{s0};
    constexpr Int in_view{v0}, flags{v0};

    ROUTINE(0x801201E0, 10) {
        frame.open();
        piece = a0;
        flags = 0;
        if (!progress_800BF854) goto finish;
        BLOCK(0x80120208, 2);
        CALL(test_visibility(piece), 0x80120210, 2);
        if (!in_view) goto finish;
        BLOCK(0x80120218, 2);
        CALL(resident_800517F8(piece), 0x80120220, 9);
        flags = ActorFlag::active | ActorFlag::immovable;
        if (places_in_stack[piece->variant()] == step_counter) {
            BLOCK(0x80120244, 1);
            flags = ActorFlag::active;
        }
        JOIN(0x80120248, 1);
        piece->flags() = flags;
    finish:
        JOIN(0x8012024C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_typed_actor

BODY(stage_b, func_80120188, stage_b_typed_actor::add_piece());
BODY(stage_b, func_801201E0, stage_b_typed_actor::show_piece());
