// One frame of the roaming actor's cruise: speed and height eased, the heading turned toward its aim, the zone check
// asked, and once the countdown runs out a next main state drawn by the distance to ref_position.
#include "overlays/stage-e/roaming-workers/roaming_workers.h"

namespace roaming_workers {
namespace {

// Zero sets up and runs on into the cruise in the same frame; a step above 1 skips the movement
// and only counts down.
enum CruiseStep : u8 { not_set_up, running };

constexpr u8 cruise_sequence = 2;
constexpr s32 cruise_parameter = 6;
constexpr s16 cruise_speed = 112;
constexpr Address cruise_height_rules = 0x80109884;

// A zero from the first draw, or no draw, makes the next state 1; otherwise the second draw gives it.
constexpr Address next_state_table = 0x80135C28;
constexpr u8 no_pick_state = 1;

/// Answers the next main state, or 0 to keep cruising.
Answer cruise_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<WindowedActor> self{s2};
    // Several names share a register: writing bobbed_target replaces height, and old_y and table
    // reuse s0, so each value must be finished with before the next is written.
    constexpr Int at_60{s3}, position{s0}, height{s1}, bobbed_target{s1}, old_y{s0}, table{s0};
    constexpr Int result{v1}, pick{v1}, step{v0}, gap{v0}, left{v0}, distance{a0}, bits_8200{v1};
    constexpr Int cosine{v0}, drawn{v0}, sine{v0}, answer{v0};

    ROUTINE(0x80117290, 12) {
        frame.open();
        self = a0;
        result = 0;
        step = self->step();
        at_60 = self.get().address + from_60_offset;
        if (step == not_set_up) goto set_up;
        BLOCK(0x801172C0, 3);
        if (step == running) goto cruise;
        BLOCK(0x801172CC, 2);
        goto count_down;

    set_up:
        BLOCK(0x801172D4, 4);
        self->half_54() = 0;
        // The 13 is the length of the set-up's block: 0x801172E4 + 4 * 13 = 0x80117318, where the
        // next block begins.
        RUN(0x801172E4, 0x801172E4, start_sequence(self, cruise_sequence, cruise_parameter, 13));
        BLOCK(0x80117318, 4);
        self->step() = self->step() + 1;

    cruise:
        JOIN(0x80117328, 6);
        // Closes a sixteenth of the gap a frame, rounded toward zero. From 0 the first step is 112
        // >> 4 = 7; a gap under 16 adds nothing, so a climbing speed settles at 97.
        gap = cruise_speed - self->travel_speed();
        if (gap < 0) {
            BLOCK(0x80117340, 1);
            gap = gap + 15;
        }
        JOIN(0x80117344, 7);
        self->travel_speed() = u16(self->travel_speed()) + (gap >> 4);
        position = self.get().address + 0x2C;
        RUN(0x80117360, 0x801173F8, variant_height(self, cruise_height_rules, height));
        JOIN(0x801173FC, 3);
        CALL(resident_cos(s16(self->bob_phase())), 0x80117408, 5);
        bobbed_target = (cosine >> 5) + height;
        // Keeps the height from before the move, since the climb angle below is 16 times this
        // frame's change: a gap of 320 moves y by 10 and gives 160.
        old_y = self->y();
        CALL(resident_rand(), 0x8011741C, 9);
        self->bob_phase() = u16(self->bob_phase()) + (drawn >> 9);
        gap = bobbed_target - self->y();
        if (gap < 0) {
            BLOCK(0x80117440, 1);
            gap = gap + 31;
        }
        JOIN(0x80117444, 14);
        self->y() = u16(self->y()) + (gap >> 5);
        self->climb_angle() = (self->y() - old_y) << 4;
        if ((self->flag_half() & direction_bit) == 0) goto toward_target;
        BLOCK(0x8011747C, 4);
        a0 = steering_difference(self, true);
        goto steer;
    toward_target:
        BLOCK(0x8011748C, 3);
        a0 = steering_difference(self, false);
    steer:
        JOIN(0x80117498, 2);
        CALL(resident_sin(a0), 0x801174A0, 6);
        // The arithmetic shift rounds down, so a sine of -1 still turns the heading by -1 while 31
        // turns it by 0.
        self->heading() = u16(self->heading()) + (sine >> 5);
        CALL(zone_check(self), 0x801174B8, 5);
        result = answer;
        // Only the low half of the zone check's answer counts. When it is not zero it is returned
        // at once, already shifted for sign_extend, and the countdown does not tick in that frame.
        answer = answer << 16;
        if (answer != 0) goto sign_extend;

    count_down:
        BLOCK(0x801174CC, 7);
        left = self->step_countdown() - 1;
        self->step_countdown() = left;
        if (s16(left) > 0) goto finish;
        BLOCK(0x801174E8, 9);
        a2 = self->x();
        v0 = ref_position->x();
        v1 = self->z();
        a1 = ref_position->z();
        a0 = a2 - v0;
        CALL(resident_800781E0(a0, v1 - a1), 0x8011750C, 6);
        distance = v0;
        bits_8200 = main_actor->half_17E() & MainStatus::forbids_pick;
        {
            // pick and bits_8200 are both v1, so the test must be captured before pick is cleared.
            const bool bits_set = bits_8200 != 0;
            pick = 0;
            if (bits_set) goto first_picked;
        }
        BLOCK(0x80117524, 3);
        if (distance >= near_pick_below) goto not_near;
        BLOCK(0x80117530, 2);
        v0 = near_class_table;
        goto draw_class;
    not_near:
        BLOCK(0x80117538, 2);
        if (distance >= middle_pick_below) goto not_middle;
        BLOCK(0x80117540, 3);
        v0 = middle_class_table;
        goto draw_class;
    not_middle:
        BLOCK(0x8011754C, 2);
        pick = 0;
        // At this distance or beyond no class is drawn, and the zero pick leads to no_pick_state.
        if (distance >= far_pick_below) goto first_picked;
        BLOCK(0x80117554, 3);
        v0 = far_class_table;
    draw_class:
        JOIN(0x80117560, 1);
        // The table address moves to s0 because the draw's result overwrites v0.
        table = v0;
        JOIN(0x80117564, 2);
        CALL(resident_rand(), 0x8011756C, 4);
        // Bits 8 to 11 of the draw index 16 bytes: 0x1234 reads entry 2. Only whether the byte is
        // zero matters afterwards.
        pick = at<u8>(table + ((drawn >> 8) & 15));
    first_picked:
        JOIN(0x8011757C, 4);
        if (pick != 0) goto draw_state;
        BLOCK(0x8011758C, 2);
        result = no_pick_state;
        goto finish;
    draw_state:
        BLOCK(0x80117594, 2);
        CALL(resident_rand(), 0x8011759C, 3);
        // A fresh draw, this time by its low four bits: 0x1234 reads entry 4.
        result = at<u8>(next_state_table + (drawn & 15));

    finish:
        JOIN(0x801175A8, 2);
        // Together with the shift back below, this returns the low half of result as a signed
        // value.
        v0 = result << 16;
    sign_extend:
        JOIN(0x801175B0, 1);
        v0 = v0 >> 16;
        JOIN(0x801175B4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace roaming_workers

BODY(stage_e, func_80117290, roaming_workers::cruise_step());
