// Small routines that stage R's data or the resident program runs: one makes variant 2 of the four-variant actor, the
// other two write 1 and 2 to transfer_pending, the word that the four-variant actor tests for those values.
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage-r/four_variant_actor.h"

namespace stage_r::transfer_word_setters {
namespace {

constexpr s32 actor_alloc_a1 = 0, actor_alloc_a2 = 3, actor_alloc_a3 = 16;

/// a0: the caller's record, handed on to the allocator. Always 1, whatever the allocator returned.
Answer spawn_variant_2() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> actor{v1};

    ROUTINE(0x8010C1D4, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, actor_alloc_a1, actor_alloc_a2, actor_alloc_a3), 0x8010C1EC, 3);
        actor = v0;
        if (actor == 0) goto back;
        BLOCK(0x8010C1F8, 4);
        actor->behaviour() = four_variant_actor_behaviour;
        actor->variant() = FourVariant::phase_follower;
    back:
        JOIN(0x8010C208, 4);
        return frame.ret(1);
    }
}

/// Both setters write transfer_pending whole and leave v1 = 0x800C0000. Each answers 1.
Answer set_transfer_pending_1() {
    ROUTINE(0x8010C218, 4) {
        v1 = progress_page;
        v0 = 1;
        transfer_pending = v0;
        return ret();
    }
}

Answer set_transfer_pending_2() {
    ROUTINE(0x8010C228, 5) {
        v1 = progress_page;
        v0 = 2;
        transfer_pending = v0;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_r::transfer_word_setters

BODY(stage_r, func_8010C1D4, stage_r::transfer_word_setters::spawn_variant_2());
BODY(stage_r, func_8010C218, stage_r::transfer_word_setters::set_transfer_pending_1());
BODY(stage_r, func_8010C228, stage_r::transfer_word_setters::set_transfer_pending_2());
