// A prop in four phases: the follower call with the main actor's words +0xDC and +0xD0, then with its parent's words
// +0xD8 and +0xCC, while the event step goes on, and at last a motion step in which it rises and slows, until the
// event step at which it is finishing.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/props.h"

namespace stage_i_props {
namespace {

enum FollowPhase : u8 { on_main_actor, on_parent, phase_2, rising };

/// The event steps that move it on: onto the parent, to phase 2, rising and finishing.
constexpr u8 parent_step = 5, phase_2_step = 6, rising_step = 7, finishing_step = 8;
constexpr s16 main_actor_y_step = 60, parent_y_step = 20;
constexpr s16 phase_2_heading = -1024, phase_2_angle_54 = 512;
constexpr s16 motion_speed = -8192, motion_acceleration = 128;
constexpr s16 motion_z_step = 10, motion_angle_step = 64, call_run = 4;
constexpr s32 a0_42 = 42, a1_14 = 14, a0_15 = 15, a1_3 = 3;

constexpr Ref<Prop> self{s0};
constexpr Ref<PropParent> parent{a1};
constexpr Ref<MainActor> main{a3};
constexpr Int phase{v1};

Call follow_main_actor() {
    a2 = main->word_DC();
    a3 = main->word_D0();
    return resident_8004BD64(self, 0, a2, a3, 0);
}

Call follow_parent() {
    a2 = parent->word_D8();
    a3 = parent->word_CC();
    return resident_8004BD64(self, 0, a2, a3, 0);
}

/// The motion step: the position takes the speed from before it is accelerated.
void rise() {
    self->z() -= motion_z_step;
    self->angle_54() += motion_angle_step;
    const s16 speed = self->vertical_speed();
    self->fine_y() = self->fine_y() + speed * 256;
    const s16 acceleration = self->vertical_acceleration();
    self->vertical_speed() = speed + acceleration;
    ++self->run_counter();
}

/// a0: the prop. One run of its phase.
Answer follow_and_rise() {
    constexpr Frame frame{32, 24, s0, ra};

    ROUTINE(0x80111658, 11) {
        frame.open();
        self = a0;
        parent = self->parent();
        main = main_actor;
        phase = self->sub_state_05();
        if (phase == on_parent) goto follow_parent_phase;
        RUN(0x80111684, 0x801116AC, section::pass_short_tree_of_four(phase));
        SELECT(phase)
        WHEN(on_main_actor) goto follow_main;
        WHEN(phase_2) goto follow_in_phase_2;
        WHEN(rising) goto rising_phase;
        else goto tail;

    follow_main:
        BLOCK(0x801116B4, 6);
        CALL(follow_main_actor(), 0x801116CC, 10);
        self->y() -= main_actor_y_step;
        if (prop_event_step < parent_step) goto tail;
        BLOCK(0x801116F4, 3);
        ++self->sub_state_05();
        goto tail;

    follow_parent_phase:
        BLOCK(0x80111700, 6);
        CALL(follow_parent(), 0x80111718, 10);
        self->y() -= parent_y_step;
        if (prop_event_step < phase_2_step) goto tail;
        BLOCK(0x80111740, 6);
        self->heading() = phase_2_heading;
        self->angle_54() = phase_2_angle_54;
        ++self->sub_state_05();
        goto tail;

    follow_in_phase_2:
        BLOCK(0x80111758, 2);
        JOIN(0x80111760, 6);
        CALL(follow_parent(), 0x80111778, 10);
        self->y() -= parent_y_step;
        if (prop_event_step < rising_step) goto tail;
        BLOCK(0x801117A0, 9);
        self->vertical_speed() = motion_speed;
        self->vertical_acceleration() = motion_acceleration;
        self->run_counter() = 0;
        ++self->sub_state_05();
        goto tail;

    rising_phase:
        BLOCK(0x801117C4, 6);
        if (prop_event_step < finishing_step) goto move;
        BLOCK(0x801117DC, 1);
        self->lifecycle() = Life::finishing;
    move:
        JOIN(0x801117E0, 23);
        rise();
        if (self->run_counter() != call_run) goto called;
        BLOCK(0x8011183C, 4);
        CALL(resident_80074590(a0_42, a1_14, 0), 0x8011184C, 4);
        CALL(resident_80074590(a0_15, a1_3, 0), 0x8011185C, 1);
    called:
        JOIN(0x80111860, 1);
    tail:
        JOIN(0x80111864, 2);
        self->byte_01() = 1;
        CALL(resident_800517F8(self), 0x8011186C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_props

BODY(stage_i, func_80111658, stage_i_props::follow_and_rise());
