// The column effect's step: its level approaches 56 while its bars rise and flashes start, until another routine
// makes it shrink or end.
#include "game/services.h"
#include "overlays/stage-z/column-effect/column.h"

namespace column_effect {
namespace {

// The easing adds an eighth of the gap and drops the remainder, so from below it stops 7 short: at
// level 48 the gap of 8 adds 1, at 49 the gap of 7 adds 0. level_threshold is thus the highest
// level that growing reaches from below, and has to move with growing_level_target. From above, as
// when shrinking, the level comes down to 16 exactly.
constexpr s32 growing_level_target = 56, level_threshold = 49, shrinking_level_target = 16,
              shrinking_fade_target = 2048;
constexpr s32 flash_timer_start = 40, flash_start_tint = 16, flash_fade_step = 136, flash_level_step = 2;
constexpr s32 bar_rise = 30, bar_limit = -900, first_seed_mask = 0x3FF, reseed_mask = 0x1F;
constexpr s32 spin_step = 13, helix_step = 58;

constexpr Ref<ColumnEffect> self{s0};
// These names are registers. v0 and v1 do not outlive a call, and v0 also brings back the random
// number, so the bar loops keep their index and height in s1 and s2.
constexpr Int bar{s1}, height{s2}, main_state{v1}, value{v0};

/// Moves a value an eighth of the way to its target, rounding toward minus infinity.
s32 an_eighth_toward(s32 target, s32 current) { return current + ((target - current) >> 3); }

// Eases fade and level according to the main state, then runs a tail common to growing and
// shrinking that moves the flash, the bars and the angles. Main states of 3 and above skip that
// tail.
Answer step_column() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x80139260, 13) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state >= MainState::ending) {
            BLOCK(0x80139294, 2);
            if (main_state == MainState::ending) goto ending;
            BLOCK(0x8013929C, 2);
            goto finish;
        }
        BLOCK(0x801392A4, 2);
        if (main_state == MainState::set_up) {
            BLOCK(0x801392AC, 3);
            self->rotation_48() = 0;
            self->rotation_4C() = 0;
            self->state_word() = MainState::growing;
        }
        JOIN(0x801392B8, 2);
        // Read again because set-up may just have changed it; the first step then already grows.
        main_state = self->main_state();
        if (main_state == MainState::growing) goto grow;
        BLOCK(0x801392C0, 3);
        if (main_state != MainState::shrinking) goto flash;
        BLOCK(0x801392CC, 4);
        value = self->sub_state_05();
        if (value != 1) {
            BLOCK(0x801392DC, 4);
            // Sub-state 0 becomes 1 and eases in the same step. Values above 1 leave fade and
            // level as they are, so whatever starts the shrinking has to leave 0 or 1 here.
            if (value != 0) goto flash;
            self->sub_state_05() = 1;
        }
        BLOCK(0x801392EC, 2);
        self->column_fade() = an_eighth_toward(shrinking_fade_target, self->column_fade());
        JOIN(0x801392F4, 2);
        self->column_level() = an_eighth_toward(shrinking_level_target, self->column_level());
        JOIN(0x801392FC, 1);
        goto flash;

    grow:
        BLOCK(0x80139300, 10);
        value = self->sub_state_05();
        if (value == SubState::waiting) goto wait_for_level;
        BLOCK(0x80139328, 4);
        if (value == SubState::seeding) goto seed;
        BLOCK(0x80139338, 2);
        if (value == SubState::flash_countdown) goto count_down;
        BLOCK(0x80139340, 2);
        goto decay;

    wait_for_level:
        BLOCK(0x80139348, 2);
        // The level is tested before this step's easing, so a level that reaches 49 now is noticed
        // on the next step.
        if (self->column_level() < level_threshold) goto decay;
        BLOCK(0x80139350, 2);
        self->sub_state_05() = self->sub_state_05() + 1;
        goto decay;

    seed:
        BLOCK(0x80139358, 2);
        self->flash_timer() = 0;
        JOIN(0x80139360, 2);
        bar = 0;
        do {
            JOIN(0x80139368, 2);
            CALL(resident_rand(), 0x80139370, 6);
            // The complement keeps a seed of 0 below zero: 0 gives -1 and 0x3FF gives -1024. A
            // height of 0 would mean a bar at rest.
            self->bar_heights(bar) = ~(word(v0) & first_seed_mask);
            bar = bar + 1;
        } while (bar < bar_count);
        BLOCK(0x80139388, 4);
        self->sub_state_05() = self->sub_state_05() + 1;
        goto wait_for_level;

    count_down:
        BLOCK(0x80139398, 5);
        value = u8(self->flash_timer() - 1);
        self->flash_timer() = value;
        // The top bit shows that the count went below 0. Seeding leaves 0, so the first countdown
        // wraps to 255 and flashes at once; from 40 the next flash comes 41 steps later.
        if ((value & 0x80) != 0) {
            BLOCK(0x801393AC, 5);
            self->flash_timer() = flash_timer_start;
            self->flash_tint() = flash_start_tint;
            self->flash_fade() = 0;
            self->flash_level() = self->column_level();
        }
    decay:
        JOIN(0x801393C0, 7);
        // `column_fade` decays by an eighth.
        self->column_fade() = self->column_fade() - (self->column_fade() >> 3);
        JOIN(0x801393DC, 6);
        self->column_level() = an_eighth_toward(growing_level_target, self->column_level());

    flash:
        JOIN(0x801393F4, 8);
        // A flash started at level 49 loses 2 a step and ends at -1 after 25 steps, well before
        // the next start. One still running when shrinking begins plays to its end.
        if (self->flash_level() > 0) {
            BLOCK(0x80139414, 5);
            self->flash_tint() = self->flash_tint() + 1;
            self->flash_fade() = self->flash_fade() + flash_fade_step;
            self->flash_level() = self->flash_level() - flash_level_step;
        }
        JOIN(0x80139428, 4);
        bar = 0;
        do {
            JOIN(0x80139438, 9);
            height = self->bar_heights(bar);
            if (height < 0) {
                BLOCK(0x8013945C, 2);
                height = s16(height - bar_rise);
                self->bar_heights(bar) = height;
                // The bar rises toward negative y. A bar reseeded at -1 passes the limit after 30
                // steps, at -901; exactly -900 still stays.
                if (height < bar_limit) {
                    BLOCK(0x80139464, 4);
                    if (self->main_state() == MainState::growing) {
                        BLOCK(0x8013949C, 2);
                        CALL(resident_rand(), 0x801394A4, 4);
                        self->bar_heights(bar) = ~(word(v0) & reseed_mask);
                        JOIN(0x801394B4, 1);
                    } else {
                        BLOCK(0x80139474, 6);
                        if (self->main_state() == MainState::shrinking) {
                            BLOCK(0x8013948C, 4);
                            // Height 0 fails the test for negative heights above, so the bar stays
                            // at rest and the drawer leaves it out.
                            self->bar_heights(bar) = 0;
                        }
                    }
                }
            }
            JOIN(0x801394B8, 4);
            bar = bar + 1;
        } while (bar < bar_count);
        BLOCK(0x801394C8, 11);
        // The model and the bars follow the spin, the helix its own angle, so the two turn in
        // opposite directions.
        self->spin() = self->spin() + spin_step;
        self->helix_angle() = self->helix_angle() - helix_step;
        self->frame_flag() = 1;
        goto finish;

    ending:
        BLOCK(0x801394F4, 2);
        CALL(resident_8007A624(self), 0x801394FC);
    finish:
        BLOCK(0x801394FC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace column_effect

BODY(stage_z, func_80139260, column_effect::step_column());
