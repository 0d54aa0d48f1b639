// The lives of two effects that ease one value each: the ring sphere's radius, which closes in on 500 and then steps
// on by 6 until the effect moves itself to state 2 at 1000, and the segment spiral's visible length, which approaches
// 0x1000 and never leaves state 1 by itself.
#include "game/compare_tree.h"
#include "game/services.h"
#include "game/stage-q/effect.h"

namespace stage_q::easing {
namespace {

constexpr Frame frame{24, 16, ra};
constexpr Int lifecycle_state{v1}, one{a1};

/// Toward 500 by a quarter of the distance while the radius is below 470, then 6 a call; state 2 from 1000 on.
constexpr s32 radius_target = 500, quarter_rule_below = 470, fixed_step = 6, state_2_at = 1000;

/// An eighth of the difference to 0x1000 on each call.
constexpr u32 length_target = 0x1000, length_ease_shift = 3;

/// a0: the effect.
Answer ease_sphere_radius() {
    constexpr Ref<RingSphere> self{a0};
    constexpr Int radius{a1}, radius_bits{v1};

    ROUTINE(0x8010DE2C, 6) {
        frame.open();
        lifecycle_state = self->main_state();
        one = 1;
        if (lifecycle_state == Life::running) goto ease;
        RUN(0x8010DE44, 0x8010DE68, section::choose_merged_tree_of_four(lifecycle_state));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending_2, Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010DE70, 2);
        self->main_state() = one;
        self->radius() = 0;

    ease:
        JOIN(0x8010DE78, 7);
        radius = s16(self->radius());
        radius_bits = self->radius();
        self->frame_flag() = 1;
        if (radius >= quarter_rule_below) goto step_on;
        BLOCK(0x8010DE94, 4);
        v0 = ((radius_target - radius) >> 2) + radius_bits;
        goto eased;
    step_on:
        BLOCK(0x8010DEA4, 1);
        v0 = radius_bits + fixed_step;
    eased:
        JOIN(0x8010DEA8, 6);
        self->radius() = v0;
        v0 = s16(self->radius());
        if (v0 < state_2_at) goto leave;
        BLOCK(0x8010DEC0, 2);
        self->main_state() = Life::ending_2;
        goto leave;

    call_8007A624:
        BLOCK(0x8010DEC8, 2);
        CALL(resident_8007A624(self), 0x8010DED0);
    leave:
        BLOCK(0x8010DED0, 4);
        return frame.ret();
    }
}

/// a0: the effect.
Answer ease_visible_length() {
    constexpr Ref<SegmentSpiral> self{a0};
    constexpr Int length{v1};

    ROUTINE(0x8010DEE0, 6) {
        frame.open();
        lifecycle_state = self->main_state();
        one = 1;
        if (lifecycle_state == Life::running) goto ease;
        RUN(0x8010DEF8, 0x8010DF1C, section::pass_merged_tree_of_four(lifecycle_state));
        SELECT(lifecycle_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending_2, Life::ending) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010DF24, 2);
        self->main_state() = one;
        self->visible_length() = 0;

    ease:
        JOIN(0x8010DF2C, 9);
        length = self->visible_length();
        self->frame_flag() = 1;
        // The difference is shifted unsigned: a length above 0x1000 leaps far past it.
        v0 = (length_target - u32(length)) >> length_ease_shift;
        self->visible_length() = length + v0;
        goto leave;

    call_8007A624:
        BLOCK(0x8010DF50, 2);
        CALL(resident_8007A624(self), 0x8010DF58);
    leave:
        BLOCK(0x8010DF58, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::easing

BODY(stage_q, func_8010DE2C, stage_q::easing::ease_sphere_radius());
BODY(stage_q, func_8010DEE0, stage_q::easing::ease_visible_length());
