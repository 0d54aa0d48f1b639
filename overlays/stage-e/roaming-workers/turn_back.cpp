// One frame of the roaming actor's turn-back manoeuvre: it steers a while, tips its path angle to a quarter turn as
// it turns, reverses its target heading, goes on, tips the path back level, and goes on again. Every frame it moves
// along the path angle and keeps near its target height.
#include "overlays/stage-e/roaming-workers/roaming_workers.h"

namespace roaming_workers {
namespace {

constexpr u8 step_count = 6;
constexpr u16 steering_frames = 10, step_frames = 15;
constexpr s16 tipping_speed = 640, steps_3_to_5_speed = 160;  // what the manoeuvre speed eases toward
constexpr s16 tip_per_frame = 0x44;                           // of the path angle, and of the heading while it tips
constexpr s16 path_tipped = -0x400;
constexpr u8 toward_target_state = 3;  // the main state in which step 3 clears the direction bit
constexpr Address step_table = 0x8010989C, manoeuvre_height_rules = 0x801098B4;

/// Answers 1 in every frame from the one in which the last step runs out.
Answer turn_back_manoeuvre() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<WindowedActor> self{s2};
    constexpr Int at_60{s3}, over{s4}, y_step{s0}, height{s1}, bobbed_target{s1};
    constexpr Int step{v0}, gap{v0}, left{v0}, tipped{v0}, sine{v0}, cosine{v0}, along{v0}, drawn{v0};

    ROUTINE(0x801175D0, 14) {
        frame.open();
        self = a0;
        over = 0;
        at_60 = self.get().address + from_60_offset;
        step = self->step();
        if (u32(step) >= step_count) goto every_frame;
        BLOCK(0x80117608, 8);
        // Index 1 leads into step 0's block, at the step-1 code; the host serves that entry.
        JUMP(Table<u32>{step_table}[step], v0)
        ALSO(0x80117628);
        ALSO(0x801176D4);
        ALSO(0x80117758);
        ALSO(0x801177E0);
        ALSO(0x80117850);
        END_JUMP

        // Set up, then steer in the same frame.
        BLOCK(0x80117628, 11);
        self->path_angle() = 0;
        self->manoeuvre_step_countdown() = steering_frames;
        self->manoeuvre_speed() = self->travel_speed();
        self->step() = self->step() + 1;
        CALL(resident_sin(-self->climb_angle()), 0x80117654, 10);
        self->climb_angle() = u16(self->climb_angle()) + (sine >> 5);
        if ((self->flag_half() & direction_bit) == 0) goto toward_target;
        BLOCK(0x8011767C, 4);
        a0 = steering_difference(self, true);
        goto steer;
    toward_target:
        BLOCK(0x8011768C, 3);
        a0 = steering_difference(self, false);
    steer:
        JOIN(0x80117698, 2);
        CALL(resident_sin(a0), 0x801176A0, 11);
        self->heading() = u16(self->heading()) + (sine >> 5);
        left = self->manoeuvre_step_countdown() - 1;
        self->manoeuvre_step_countdown() = left;
        if (s16(left) > 0) goto every_frame;
        BLOCK(0x801176CC, 2);
        goto advance;

        // Tip the path angle to a quarter turn while turning, then reverse the target heading.
        BLOCK(0x801176D4, 6);
        gap = tipping_speed - self->manoeuvre_speed();
        if (gap < 0) {
            BLOCK(0x801176EC, 1);
            gap = gap + 15;
        }
        JOIN(0x801176F0, 13);
        self->manoeuvre_speed() = u16(self->manoeuvre_speed()) + (gap >> 4);
        tipped = u16(self->path_angle()) - tip_per_frame;
        self->path_angle() = tipped;
        self->heading() = u16(self->heading()) + tip_per_frame;
        if (s16(tipped) >= path_tipped) goto every_frame;
        BLOCK(0x80117724, 8);
        self->path_angle() = path_tipped;
        self->manoeuvre_step_countdown() = step_frames;
        self->target_heading() = u16(self->target_heading()) + half_turn;
    advance:
        JOIN(0x80117744, 5);
        self->step() = self->step() + 1;
        goto every_frame;

        // Move on, then set or clear the direction bit by the main state.
        BLOCK(0x80117758, 6);
        gap = steps_3_to_5_speed - self->manoeuvre_speed();
        if (gap < 0) {
            BLOCK(0x80117770, 1);
            gap = gap + 15;
        }
        JOIN(0x80117774, 9);
        self->manoeuvre_speed() = u16(self->manoeuvre_speed()) + (gap >> 4);
        left = self->manoeuvre_step_countdown() - 1;
        self->manoeuvre_step_countdown() = left;
        if (s16(left) > 0) goto every_frame;
        BLOCK(0x80117798, 8);
        self->manoeuvre_step_countdown() = step_frames;
        self->step() = self->step() + 1;
        if (self->main_state_05() == toward_target_state) goto clear_direction_bit;
        BLOCK(0x801177B8, 5);
        self->flag_half() = self->flag_half() | direction_bit;
        goto every_frame;
    clear_direction_bit:
        BLOCK(0x801177CC, 5);
        self->flag_half() = self->flag_half() & ~direction_bit;
        goto every_frame;

        // Tip the path back level while still turning.
        BLOCK(0x801177E0, 6);
        gap = steps_3_to_5_speed - self->manoeuvre_speed();
        if (gap < 0) {
            BLOCK(0x801177F8, 1);
            gap = gap + 15;
        }
        JOIN(0x801177FC, 15);
        self->manoeuvre_speed() = u16(self->manoeuvre_speed()) + (gap >> 4);
        self->heading() = u16(self->heading()) + tip_per_frame;
        self->path_angle() = u16(self->path_angle()) + tip_per_frame;
        left = self->manoeuvre_step_countdown() - 1;
        self->manoeuvre_step_countdown() = left;
        if (s16(left) > 0) goto every_frame;
        BLOCK(0x80117838, 6);
        self->manoeuvre_step_countdown() = step_frames;
        self->path_angle() = 0;
        goto advance;

        // Move on until the last step runs out; the step stays here, so the answer stays 1.
        BLOCK(0x80117850, 6);
        gap = steps_3_to_5_speed - self->manoeuvre_speed();
        if (gap < 0) {
            BLOCK(0x80117868, 1);
            gap = gap + 15;
        }
        JOIN(0x8011786C, 9);
        self->manoeuvre_speed() = u16(self->manoeuvre_speed()) + (gap >> 4);
        left = self->manoeuvre_step_countdown() - 1;
        self->manoeuvre_step_countdown() = left;
        if (s16(left) > 0) goto every_frame;
        BLOCK(0x80117890, 1);
        over = 1;

    every_frame:
        JOIN(0x80117894, 4);
        CALL(resident_sin(self->path_angle()), 0x801178A4, 5);
        y_step = mul(self->manoeuvre_speed(), sine);
        CALL(resident_cos(self->path_angle()), 0x801178B8, 15);
        along = mul(self->manoeuvre_speed(), cosine);
        self->fine_y() = self->fine_y() + y_step;
        self->climb_angle() = -self->climb_angle() >> 4;
        self->travel_speed() = along >> 12;
        RUN(0x801178F4, 0x8011798C, variant_height(self, manoeuvre_height_rules, height));
        JOIN(0x80117990, 3);
        CALL(resident_cos(s16(self->bob_phase())), 0x8011799C, 3);
        bobbed_target = (cosine >> 5) + height;
        CALL(resident_rand(), 0x801179A8, 9);
        self->bob_phase() = u16(self->bob_phase()) + (drawn >> 9);
        gap = bobbed_target - self->y();
        if (gap < 0) {
            BLOCK(0x801179CC, 1);
            gap = gap + 15;
        }
        JOIN(0x801179D0, 12);
        self->y() = u16(self->y()) + (gap >> 4);
        return frame.ret(over);
    }
}

}  // namespace
}  // namespace roaming_workers

BODY(stage_e, func_801175D0, roaming_workers::turn_back_manoeuvre());
