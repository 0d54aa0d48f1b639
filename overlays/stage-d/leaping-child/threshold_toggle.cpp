// The threshold toggle on toggle_level: from 25 on the actor's toggle side becomes 1 through resident_800519E0 and
// resident_80077C40, below it 0 through resident_8007ADDC. Answers 1 on the side of 25 and up, 0 below.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::leaping_child {
namespace {

struct ToggledActor : Actor {
    FIELD(u8, toggle_side, 0x07)
};

Answer threshold_toggle() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ToggledActor> self{s0};
    constexpr Int side{v1};

    ROUTINE(0x801231E0, 7) {
        frame.open();
        self = a0;
        side = self->toggle_side();
        if (side == 1) goto side_1;
        BLOCK(0x801231FC, 2);
        // This routine stores only sides 0 and 1; any other side answers what the caller left in a1.
        v0 = a1;
        if (side != 0) goto finish;
        BLOCK(0x80123204, 5);
        v0 = 0;
        if (toggle_level < toggle_threshold) goto finish;
        BLOCK(0x80123218, 11);
        CALL(resident_800519E0(self, 18, toggle_setup_word, toggle_setup_table), 0x80123244, 3);
        if (v0 != 0) goto answer_one;
        BLOCK(0x80123250, 7);
        ++self->toggle_side();
        a2 = 15;
        if (progress_800BF8F6 == progress_255) {
            BLOCK(0x8012326C, 1);
            a2 = 4;
        }
        JOIN(0x80123270, 9);
        CALL(resident_80077C40(self, driver_param_table, a2), 0x80123294, 2);
        goto answer_one;

    side_1:
        BLOCK(0x8012329C, 5);
        if (toggle_level >= toggle_threshold) goto answer_one;
        BLOCK(0x801232B0, 2);
        CALL(resident_8007ADDC(self), 0x801232B8, 4);
        --self->toggle_side();
        v0 = 0;
        goto finish;

    answer_one:
        BLOCK(0x801232C8, 1);
        v0 = 1;
    finish:
        JOIN(0x801232CC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::leaping_child

BODY(stage_d, func_801231E0, stage_d::leaping_child::threshold_toggle());
