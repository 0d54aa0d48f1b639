// The height settle step: it moves a record's y by 8 units a call up to -6834 and answers 1 once it is there.
#include "game/game.h"

namespace stage_e_settle {
namespace {

constexpr s16 settle_y = -6834;
constexpr int settle_step = 8;

constexpr Address store_y_and_answer_1_routine = 0x80112DCC;

/// (record): answers 1 once its y has reached -6834.
Answer settle() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80112DA0, 9) {
        v0 = u16(self->y()) + settle_step;
        self->y() = v0;
        if (s16(v0) >= settle_y) {
            v0 = settle_y;
            return leave(store_y_and_answer_1_routine);
        }
        BLOCK(0x80112DC4, 2);
        return ret(0);
    }
}

/// Stores v0, which holds -6834, as the record's y and answers 1.
Answer store_y_and_answer_1() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80112DCC, 3) {
        self->y() = v0;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_e_settle

BODY(stage_e, func_80112DA0, stage_e_settle::settle());
BODY(stage_e, func_80112DCC, stage_e_settle::store_y_and_answer_1());
