// A model effect placed 200 units out along its own heading and 80 lower in y, which then switches its model table
// through the twelve words of its step table, one a frame, and ends.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/services.h"
#include "overlays/stage-j/model-effects/model_effect.h"

namespace stage_j::model_effects {
namespace {

constexpr Address step_table = 0x80109198;
// The local copy of 12 four-byte words takes 48 bytes from offset 16 and so ends at 64, where the
// frame's register saves begin; a longer table needs a larger frame.
constexpr int step_count = 12;
constexpr s32 distance_out = 200, y_less = 80;
constexpr s16 set_up_angle_4C = -512;

/// a0: the effect.
Answer switch_twelve_tables() {
    constexpr Frame frame{80, 64, s0, s1, ra};
    constexpr LocalTable<u32> steps{16};
    constexpr Ref<ModelEffect> self{s1};
    constexpr Int cosine{s0}, state{v1}, step{v1}, angle{a0}, trig{v0};

    STORES(0x801113A4, 0x801113BC, 0x801113C4, 0x801113EC, 0x801113F0, 0x801113F4, 0x801113F8, 0x801113FC, 0x80111400,
           0x80111404, 0x80111408, 0x80111434, 0x80111438, 0x8011143C, 0x80111440, 0x8011148C, 0x80111490, 0x80111498,
           0x801114E8, 0x801114F4, 0x801114FC, 0x8011151C, 0x8011152C, 0x80111538, 0x80111544);
    ROUTINE(0x801113A0, 10) {
        frame.open();
        self = a0;
        // The copy comes before the state is looked at, so it is repeated on every frame, even one
        // that does not use it.
        RUN(0x801113C8, 0x80111424, section::copy_rounds(steps.get(), step_table, step_count * 4));
        BLOCK(0x80111450, 4);
        state = self->main_state();
        if (state == Life::running) goto next_step;
        RUN(0x80111460, 0x80111480, section::pass_short_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto finish;

    set_up:
        BLOCK(0x80111488, 5);
        angle = self->angles()->y();
        // Leaving set-up here keeps the displacement below from being added again on later frames.
        self->main_state() = Life::running;
        self->step_index() = 0;
        self->angles()->z() = set_up_angle_4C;
        CALL(resident_cos(angle), 0x8011149C, 3);
        // The sine call answers in the same register, so the cosine moves to s0 first.
        cosine = trig;
        CALL(resident_sin(self->angles()->y()), 0x801114A8, 22);
        {
            // The shift by 12 makes 4096 count as one: a cosine of 4096 moves x by 200, one of
            // 2048 by 100.
            const s32 x_out = (distance_out * s32(cosine)) >> 12;
            self->x() = u16(self->x()) + x_out;
            const s32 z_out = (distance_out * s32(trig)) >> 12;
            self->z() = u16(self->z()) + z_out;
        }
        self->y() = u16(self->y()) - y_less;

    next_step:
        // Set-up runs on into this block, so word 0 is in place on the effect's first frame.
        JOIN(0x80111500, 12);
        step = self->step_index();
        self->step_index() = step + 1;
        self->model_table() = steps[step];
        // The test follows the store, so step 11 still sets the last word; the count of 12 then
        // selects state_2, which leads to resident_8007A624 on the next run, and run_flag is not
        // written on this frame.
        if (u8(step + 1) >= step_count) goto last_step;
        BLOCK(0x80111530, 3);
        self->run_flag() = 1;
        goto finish;
    last_step:
        BLOCK(0x8011153C, 3);
        self->main_state() = Life::state_2;
        goto finish;

    call_8007A624:
        BLOCK(0x80111548, 2);
        CALL(resident_8007A624(self), 0x80111550);
    finish:
        BLOCK(0x80111550, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::model_effects

BODY(stage_j, func_801113A0, stage_j::model_effects::switch_twelve_tables());
