// Another record taken over as the multi-phase object, already falling into its aimed-shots phase.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Rewrites a live record so that the dispatcher runs it as this object, starting in the same
// phase, sub-state, motion mode and gravity that `fall_start` picks for its mode 1, but with
// `inner_step` at 0. The speeds are zeroed, so the fall begins from rest. The pose is started
// before the heading is read, and the angles and the home point are then taken from the record's
// present state.
constexpr u8 byte_02_value = 45, sub_state_4 = 4, row_7 = 7;
constexpr s16 gravity_value = 0x180, return_count_value = 3, shot_speed_value = 47, value_96 = 96, value_192 = 192;
constexpr int value_140 = 140;

/// (actor): from the next step on the host runs the object's behaviour for it.
Answer takeover_start() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<MultiPhase> self{s1};
    constexpr Int one{s0}, heading{v1}, sense{v0};

    ROUTINE(0x8011C988, 28) {
        frame.open();
        self = a0;
        one = 1;
        self->behaviour() = phase_dispatcher;
        self->byte_02() = byte_02_value;
        self->phase() = aimed_shots;
        self->sub_state() = sub_state_4;
        self->motion_mode() = MotionMode::falling;
        self->gravity() = gravity_value;
        // This word is also `shots_left`, so the aimed-shots phase that starts here finds a count
        // of 3.
        self->return_count() = return_count_value;
        self->main_state() = MainState::phases;
        self->inner_step() = 0;
        self->horizontal_speed() = 0;
        self->vertical_speed() = 0;
        self->shot_speed() = shot_speed_value;
        CALL(resident_800518FC(self), 0x8011C9F8, 3);
        CALL(aim_pose(self, row_7), 0x8011CA04, 12);
        heading = u16(self->heading());
        sense = self->turn_sense();
        // A nonzero aim source makes `test_facing` answer that no turn is wanted.
        self->aim_source() = one;
        self->kind_active_byte() = one;
        self->half_80() = value_96;
        self->half_82() = value_192;
        self->contact_height() = value_96;
        self->half_86() = value_192;
        self->target_heading() = heading;
        if (sense != 0) {
            BLOCK(0x8011CA34, 3);
            // This reverses what `move_step` does: there the heading is the contact angle plus
            // half a circle when `turn_sense` is set, so here the contact angle is derived from
            // the heading.
            self->contact_angle() = heading + 0x800;
        } else {
            BLOCK(0x8011CA40, 1);
            self->contact_angle() = self->heading();
        }
        JOIN(0x8011CA44, 14);
        {
            const s16 x = self->x(), z = self->z();
            const u8 post_step = self->post_step_flag();
            self->effect_countdown() = 0;
            self->contact_flags() = 0;
            self->flag_byte_5F() = 0;
            self->busy_flag() = 0;
            self->turn_state() = turn_idle;
            // The place of the takeover becomes the home point.
            self->home_x() = x;
            self->home_z() = z;
            v0 = post_step;
        }
        if (v0 != 0) {
            BLOCK(0x8011CA7C, 4);
            CALL(resident_80074590(value_140, 0, 0), 0x8011CA8C);
        }
        BLOCK(0x8011CA8C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011C988, stage_z::multi_phase::takeover_start());
