// Small routines that stage R's data or the resident program runs: one makes a four-variant actor of variant 2, the
// other two set the area's phase word, which that actor follows, to 1 and to 2.
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage_r_routines.h"

namespace stage_r::phase_setters {
namespace {

constexpr s32 actor_pool = 0, actor_category = 3, actor_kind = 16;
constexpr u8 spawned_variant = 2;

enum Phase : s32 { first_phase = 1, second_phase = 2 };

/// a0: the caller's record, handed on to the allocator. Always 1, whether a record was free or not.
Answer spawn_second_variant() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> actor{v1};

    ROUTINE(0x8010C1D4, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, actor_pool, actor_category, actor_kind), 0x8010C1EC, 3);
        actor = v0;
        if (actor == 0) goto back;
        BLOCK(0x8010C1F8, 4);
        actor->behaviour() = four_variant_actor_behaviour;
        actor->variant() = spawned_variant;
    back:
        JOIN(0x8010C208, 4);
        return frame.ret(1);
    }
}

/// Both setters write the phase word whole and leave v1 at the page of the progress flags. Each answers 1.
Answer set_first_phase() {
    ROUTINE(0x8010C218, 4) {
        v1 = progress_page;
        v0 = first_phase;
        area_signal = v0;
        return ret();
    }
}

Answer set_second_phase() {
    ROUTINE(0x8010C228, 5) {
        v1 = progress_page;
        v0 = second_phase;
        area_signal = v0;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_r::phase_setters

BODY(stage_r, func_8010C1D4, stage_r::phase_setters::spawn_second_variant());
BODY(stage_r, func_8010C218, stage_r::phase_setters::set_first_phase());
BODY(stage_r, func_8010C228, stage_r::phase_setters::set_second_phase());
