// Draws the cluster: on its first frame it only hands its rotation and the scratchpad base to a resident routine;
// after that the fixed model, then four copies of the selected model, each a quarter turn on from the last.
#include "game/effects.h"
#include "overlays/stage-z/quarter-turn-cluster/cluster.h"

namespace cluster {
namespace {

using namespace effects;

constexpr Address fixed_model = 0x8013FAF4;
constexpr Address scratchpad_base = 0x1F800000;
constexpr s32 copies = 4;

constexpr Ref<Cluster> self{s0};
constexpr Int left{s1}, model{s2}, selection{v1}, p{v0};

Call first_set_up_call() {
    return resident_800321D8(self->short_position(), self->level_word().address, self->rotation());
}
Call copy_set_up_call() {
    return resident_800323FC(self->short_position(), self->level_word().address, self->rotation());
}
Call drawing_call(Address block) { return resident_80027768(block, 0, 0, 0); }

Answer draw_cluster() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138B38, 10) {
        frame.open();
        self = a0;
        if (self->prepared() == 0) {
            BLOCK(0x80138B60, 4);
            CALL(resident_80085480(self->rotation(), scratchpad_base), 0x80138B70, 3);
            self->prepared() = 1;
            goto done;
        }
        BLOCK(0x80138B7C, 12);
        clear_far_colour();
        draw_param = self->word_5C();
        CALL(first_set_up_call(), 0x80138BAC, 6);
        CALL(drawing_call(fixed_model), 0x80138BC4, 4);
        p = self->selection();  // read once: the byte and the next one's address both come from it
        if (p == 0) goto done;

        BLOCK(0x80138BD4, 5);
        selection = at<u8>(word(p));
        p = p + 1;
        if (selection & last_selection_bit) {
            BLOCK(0x80138BE8, 3);
            self->next_selection() = 0;
            selection = selection & selection_mask;
        } else {
            BLOCK(0x80138BF4, 1);
            self->next_selection() = p;
        }
        JOIN(0x80138BF8, 6);
        model = at<u32>(self->models() + 4 * selection);
        left = copies;
        do {
            JOIN(0x80138C10, 3);
            CALL(copy_set_up_call(), 0x80138C1C, 5);
            CALL(drawing_call(model), 0x80138C30, 7);
            self->rotation_fourth_half() += quarter_turn;
        } while (--left != 0);
    done:
        BLOCK(0x80138C4C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace cluster

BODY(stage_z, func_80138B38, cluster::draw_cluster());
