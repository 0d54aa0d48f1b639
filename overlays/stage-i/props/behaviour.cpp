// The behaviour of stage I's props: the set-up and the update of each type, picked through tables in the overlay's
// data. Most updates wait for the event step and then move the prop, or end it.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-i/props.h"
#include "game/stage-i/routines.h"
#include "game/stage_objects.h"

namespace stage_i_props {
namespace {

constexpr Table<u32> set_ups{0x801092D8}, updates{0x801092F8};
// Bounds both tables: eight words from 0x801092D8 end at 0x801092F8, exactly where updates begins.
constexpr u8 type_count = 8;

/// The parts set-up that set-up entry 0x80111904 calls.
constexpr Routine set_up_listed_parts{0x8011133C};
constexpr Routine run_event_trigger{0x801114A0}, follow_and_rise{0x80111658};

constexpr s32 argument_12 = 12, argument_11 = 11, argument_10 = 10, argument_8 = 8, argument_41 = 41;
constexpr s32 descriptor_index_2 = 2, descriptor_index_1 = 1, descriptor_index_356 = 356;
constexpr u8 sprite_0B_value = 16;  // +0x0B of the sprite set-ups
constexpr s16 set_up_80 = 160, set_up_82 = 320, set_up_84 = 400, set_up_86 = 400;
constexpr s16 position_x = 17581, position_y = -1472, position_z = 7641;
constexpr s32 cue_a0 = 28, cue_a1 = -15, cue_a2 = -50;

/// progress_800BF871 from which the set-up that hands 11 to resident_80051B70 goes on, and which the height follower
/// waits for.
constexpr u8 byte_871_value = 4;
/// What the height follower takes off view_y_offset, the height at 0x1F800240, for its y half.
constexpr s16 height_offset = 1472;
constexpr s16 follower_timer = 15, follower_50_value = 1024;

/// The falling prop starts at event step 7 and ends at 8.
constexpr u8 falling_step = 7, end_step_8 = 8;
// Speed climbs by 384 a move, so it goes from -12288 to 0 in 32 moves and is positive after that.
constexpr s16 start_vertical_speed = -12288, start_vertical_acceleration = 384, falling_z_step = 12,
              falling_angle_step = 128;

/// The sinking prop starts at event step 3 and lasts 61 runs more; its cue counter runs 1 to 40 with the cue call at 14
/// and 40.
constexpr u8 sinking_step = 3;
constexpr s16 countdown_runs = 60, sinking_z_step = 10, first_cue_count = 14, reset_cue_count = 40;

/// The two updates that end the prop at event steps 4 and 9, after resident_8004D4C4 with a0 = 109 and 156.
constexpr u8 end_step_4 = 4, end_step_9 = 9;
constexpr s32 end_a0_109 = 109, end_a0_156 = 156;
constexpr s16 y_step = 16, z_step = 16;

// The order matters: follow_height moves from timing to awaiting_nonzero_80072F14 and on to rest
// by adding 1.
enum FollowerSubState : u8 { awaiting_byte_871, timing, awaiting_nonzero_80072F14, rest };
enum FallingSubState : u8 { waiting_for_step_7, falling };
enum SinkingSubState : u8 { waiting_for_step_3, counting_down };

// Held in s0, which the frame saves, so it outlives the calls; a0 cannot be relied on after one.
constexpr Ref<Prop> self{s0};
// The first three share v1, so loading one destroys the others: type replaces lifecycle, and
// sub_state replaces type once an update has been picked.
constexpr Int lifecycle{v1}, type{v1}, sub_state{v1}, result_80072F14{v0};

/// The follower call, with the parent's words +0xD8 and +0xCC.
Call follow_parent() {
    // The prop needs a parent record by now, because its words are read without a null test.
    const Ptr<Actor> record = self->parent();
    const Ptr<PropParent> parent = record.as<PropParent>();
    a2 = parent->word_D8();
    a3 = parent->word_CC();
    return resident_8004BD64(self, 0, a2, a3, 0);
}

void clear_angles() {
    self->angle_54() = 0;
    self->heading() = 0;
    self->angle_58() = 0;
}

void sprite_tail() {
    self->half_5C() = 0;
    self->byte_0B() = sprite_0B_value;
    self->heading_copy() = 0;
    self->byte_47() = 0;
}

/// The motion step of the falling prop: the position takes the speed from before it is accelerated.
void falling_motion_step() {
    self->z() -= falling_z_step;
    self->angle_54() += falling_angle_step;
    const s16 speed = self->vertical_speed();
    // The speed is scaled by 256 before it is added: the starting -12288 takes 3145728 off fine_y,
    // which is 48 times 0x10000.
    self->fine_y() = self->fine_y() + speed * 256;
    const s16 acceleration = self->vertical_acceleration();
    self->vertical_speed() = speed + acceleration;
}

// Keeps the prop's y half tied to view_y_offset in every sub-state, while the sub-state steps
// through a one-time test, a countdown and a poll of resident_80072F14. Every path ends at tail,
// so a resting prop still follows the height.
Answer follow_height() {
    SECTION(0x80111AB0) {
        BLOCK(0x80111AB0, 4);
        sub_state = self->sub_state_05();
        if (sub_state == timing) goto count_timer;
        RUN(0x80111AC0, 0x80111AE0, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(awaiting_byte_871) goto await;
        WHEN(awaiting_nonzero_80072F14) goto await_nonzero_80072F14;
        else goto tail;

    await:
        BLOCK(0x80111AE8, 5);
        // Tested once: any value but 4 on this run sends the prop straight to rest, and a later
        // change to 4 has no effect.
        if (progress_800BF871 != byte_871_value) goto skip;
        BLOCK(0x80111AFC, 7);
        self->timer() = follower_timer;
        self->sub_state_05() = timing;
        self->vertical_acceleration() = follower_50_value;
        CALL(resident_80072EFC(self), 0x80111B18, 2);
        goto tail;
    count_timer:
        BLOCK(0x80111B20, 8);
        // The timer runs out at -1, not 0: from 15 it reads 14 after the first counting run, 0
        // after the fifteenth and -1 after the sixteenth, which advances. The poll starts on the
        // run after that.
        if (s16(--self->timer()) != -1) goto tail;
        BLOCK(0x80111B40, 2);
        goto advance;
    await_nonzero_80072F14:
        BLOCK(0x80111B48, 2);
        CALL(resident_80072F14(self), 0x80111B50, 2);
        // A zero answer leaves the sub-state alone, so the call is made again on the next run.
        if (result_80072F14 == 0) goto tail;
    advance:
        BLOCK(0x80111B58, 3);
        ++self->sub_state_05();
        JOIN(0x80111B64, 2);
        goto tail;
    skip:
        BLOCK(0x80111B6C, 1);
        self->sub_state_05() = rest;
    tail:
        JOIN(0x80111B70, 6);
        self->byte_01() = 1;
        // Written after the calls above, so it replaces whatever they left in the y half. A
        // view_y_offset of 2000 gives 528.
        self->y() = view_y_offset - height_offset;
        // The address is that of the block where prop_behaviour_body resumes after its RUN of this
        // section, so the two must agree.
        return leave_to_callee(resident_800517F8(self), 0x80111B88);
    }
}

// Waits for event step 7, then moves on each run until step 8. The run that sees step 7 only loads
// speed and acceleration; the first move comes a run later. If the step has reached 8 by then, the
// prop finishes without moving.
Answer fall_from_step_7() {
    SECTION(0x80111B90) {
        BLOCK(0x80111B90, 4);
        sub_state = self->sub_state_05();
        if (sub_state == falling) goto falling_;
        BLOCK(0x80111BA0, 2);
        if (sub_state == waiting_for_step_7) goto wait_for_step_7;
        BLOCK(0x80111BA8, 2);
        goto set_byte_01;
    wait_for_step_7:
        BLOCK(0x80111BB0, 6);
        if (prop_event_step < falling_step) goto step_done;
        BLOCK(0x80111BC8, 7);
        self->sub_state_05() = falling;
        self->vertical_speed() = start_vertical_speed;
        self->vertical_acceleration() = start_vertical_acceleration;
        goto step_done;
    falling_:
        BLOCK(0x80111BE4, 6);
        if (prop_event_step < end_step_8) goto move;
        BLOCK(0x80111BFC, 2);
        self->lifecycle() = Life::finishing;
        goto moved;
    move:
        BLOCK(0x80111C04, 15);
        falling_motion_step();
    // The three labels from here on are entries to one tail, four bytes apart, and differ only in
    // where each path joins it. The finishing run passes through it too, so both calls below are
    // still made.
    moved:
        JOIN(0x80111C40, 1);
    step_done:
        JOIN(0x80111C44, 1);
    set_byte_01:
        JOIN(0x80111C48, 2);
        self->byte_01() = 1;
        CALL(resident_80077EBC(self), 0x80111C50, 2);
        return leave_to_callee(resident_800517F8(self), 0x80111C58);
    }
}

// Lowers z on every run, waiting or counting. While it waits, the run counter paces the cue call;
// once the countdown is on, that counter stands still and no more cues are made.
Answer sink_from_step_3() {
    SECTION(0x80111CC0) {
        BLOCK(0x80111CC0, 4);
        sub_state = self->sub_state_05();
        if (sub_state == counting_down) goto counting_;
        BLOCK(0x80111CD0, 2);
        if (sub_state == waiting_for_step_3) goto wait_for_step_3;
        BLOCK(0x80111CD8, 2);
        goto tail;
    wait_for_step_3:
        BLOCK(0x80111CE0, 6);
        // The run that starts the countdown still goes through the cue count below; the timer is
        // first lowered on the next run.
        if (prop_event_step < sinking_step) goto count;
        BLOCK(0x80111CF8, 3);
        self->sub_state_05() = counting_down;
        self->timer() = countdown_runs;
    count:
        JOIN(0x80111D04, 4);
        if (self->run_counter() == first_cue_count) goto cue;
        BLOCK(0x80111D14, 2);
        if (self->run_counter() != reset_cue_count) goto counted;
        BLOCK(0x80111D1C, 1);
        // Cleared before the increment at counted, so the next run sees 1 and the cycle is 40
        // runs: the cue at 14 is followed by one 26 runs later at 40, then one 14 runs after that.
        self->run_counter() = 0;
    cue:
        JOIN(0x80111D20, 4);
        CALL(resident_80074590(cue_a0, cue_a1, cue_a2), 0x80111D30);
    counted:
        BLOCK(0x80111D30, 5);
        ++self->run_counter();
        goto tail;
    counting_:
        BLOCK(0x80111D44, 8);
        // From 60 the timer reaches 0 on the 60th counting run and -1 on the 61st, which ends the
        // prop but still lowers z.
        if (s16(--self->timer()) != -1) goto tail;
        BLOCK(0x80111D64, 1);
        self->lifecycle() = Life::finishing;
        JOIN(0x80111D68, 1);
    tail:
        JOIN(0x80111D6C, 6);
        self->byte_01() = 1;
        self->z() -= sinking_z_step;
        return leave_to_callee(resident_800517F8(self), 0x80111D84);
    }
}

/// a0: the prop. Its set-up on the first run, its update on the others.
Answer prop_behaviour_body() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Address done_at = 0x80111DFC;

    ROUTINE(0x8011187C, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        // A lifecycle that is none of the three handled values falls through to done, leaving the
        // prop untouched.
        if (lifecycle == Life::running) goto update;
        RUN(0x8011189C, 0x801118C8, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::finishing) goto call_8007A624;
        else goto done;

    set_up:
        BLOCK(0x801118D0, 5);
        // Set before the type is looked at, so that end_prop can still overwrite it with
        // finishing. A prop whose type is 8 or more stays running, and each later run leaves
        // through the same bound check in update.
        self->lifecycle() = Life::running;
        type = self->type();
        if (type >= type_count) goto done;
        BLOCK(0x801118E4, 8);
        JUMP_OUT(set_ups[type])
        CASE(0x80111904, 2) {
            CALL(set_up_listed_parts(self), 0x8011190C, 2);
            goto done;
        }
        CASE(0x80111914, 6) {
            // Below 4 the prop is ended during its own set-up: no update runs, and the next run
            // goes to resident_8007A624.
            if (progress_800BF871 < byte_871_value) goto end_prop;
            BLOCK(0x8011192C, 4);
            CALL(resident_80051B70(self, argument_12, argument_11), 0x8011193C, 7);
            self->byte_BF() = 1;
            self->vertical_acceleration() = 0;
            self->byte_46() = 1;
            self->heading_copy() = self->heading();
            goto done;
        }
        CASE(0x80111958, 4) {
            CALL(resident_80051B70(self, argument_12, argument_10), 0x80111968, 10);
            self->kind_active_byte() = 1;
            self->half_80() = set_up_80;
            self->half_82() = set_up_82;
            self->half_84() = set_up_84;
            self->half_86() = set_up_86;
            goto done;
        }
        CASE(0x80111990, 7) {
            self->resource() = resource_800ECF80;
            a1 = stage_sprite_descriptors;
            a2 = descriptor_index_2;
            goto call_80077B38;
        }
        CASE(0x801119AC, 7) {
            self->resource() = resource_ptr_table[0];
            a1 = sprite_descriptor_table.address;
            a2 = descriptor_index_356;
            goto call_80077B38;
        }
        CASE(0x801119C8, 4) {
            CALL(resident_80051B70(self, argument_12, argument_8), 0x801119D8, 14);
            self->x() = position_x;
            self->y() = position_y;
            self->z() = position_z;
            clear_angles();
            // For a prop updated by sink_from_step_3, counting from 0 puts the next cue on its
            // 15th waiting run, the one that sees 14.
            self->run_counter() = 0;
            CALL(resident_80074590(cue_a0, cue_a1, cue_a2), 0x80111A10, 2);
            goto done;
        }
        CASE(0x80111A18, 4) {
            CALL(resident_80051B70(self, argument_12, argument_41), 0x80111A28, 4);
            clear_angles();
            goto done;
        }
        // The last case has no goto and runs on into call_80077B38, which the other two sprite
        // cases jump to. Each must leave its descriptors in a1 and its index in a2, with the
        // resource already set.
        CASE(0x80111A38, 6) {
            self->resource() = resource_800ECF80;
            a1 = stage_sprite_descriptors;
            a2 = descriptor_index_1;
        }
        END_JUMP
    call_80077B38:
        JOIN(0x80111A50, 2);
        CALL(resident_80077B38(self, a1, a2), 0x80111A58, 6);
        // Comes after the call, so these values stand whatever resident_80077B38 wrote to the same
        // fields.
        sprite_tail();
        goto done;

    update:
        BLOCK(0x80111A70, 5);
        type = self->type();
        if (type >= type_count) goto done;
        BLOCK(0x80111A84, 7);
        JUMP(updates[type])
        CASE(0x80111AA0, 2) {
            CALL(run_event_trigger(self), 0x80111AA8, 2);
            goto done;
        }
        WHEN(moved(0x80111AB0)) {
            RUN(0x80111AB0, 0x80111B70, follow_height());
            BLOCK(0x80111B88, 2);
            goto done;
        }
        WHEN(moved(0x80111B90)) {
            RUN(0x80111B90, 0x80111C50, fall_from_step_7());
            BLOCK(0x80111C58, 2);
            goto done;
        }
        CASE(0x80111C60, 7) {
            CALL(follow_parent(), 0x80111C7C, 9);
            // The step of 16 is added to the position as follow_parent leaves it; the gated
            // updates make the same call without a step.
            self->byte_01() = 1;
            self->y() -= y_step;
            self->z() += z_step;
            goto done;
        }
        CASE(0x80111CA0, 6) {
            if (prop_event_step < end_step_4) goto follower_call;
            BLOCK(0x80111CB8, 2);
            a0 = end_a0_109;
            goto call_8004D4C4;
        }
        WHEN(moved(0x80111CC0)) {
            RUN(0x80111CC0, 0x80111D6C, sink_from_step_3());
            BLOCK(0x80111D84, 2);
            goto done;
        }
        CASE(0x80111D8C, 2) {
            CALL(follow_and_rise(self), 0x80111D94, 2);
            goto done;
        }
        CASE(0x80111D9C, 6) {
            // Step 8 still follows the parent; from 9 on, a0 is loaded and control runs on into
            // call_8004D4C4, which the step-4 update reaches by goto with 109.
            if (prop_event_step < end_step_9) goto follower_call_below_9;
            a0 = end_a0_156;
        }
        END_JUMP
    call_8004D4C4:
        BLOCK(0x80111DB4, 2);
        CALL(resident_8004D4C4(a0, 1), 0x80111DBC, 2);
        CALL(resident_8004B0D8(self), 0x80111DC4, 1);
    end_prop:
        // Reached from the refused set-up as well as from the two gated updates. byte_01 is not
        // set on this path.
        JOIN(0x80111DC8, 2);
        self->lifecycle() = Life::finishing;
        goto done;
    follower_call_below_9:
        BLOCK(0x80111DD0, 1);
    follower_call:
        JOIN(0x80111DD4, 5);
        CALL(follow_parent(), 0x80111DE8, 3);
        self->byte_01() = 1;
        goto done;

    call_8007A624:
        BLOCK(0x80111DF4, 2);
        // The lifecycle is not changed here, so a further run that still finds it finishing makes
        // the call again.
        CALL(resident_8007A624(self), done_at);
    done:
        BLOCK(done_at, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_props

BODY(stage_i, func_8011187C, stage_i_props::prop_behaviour_body());
