// Update routines of stage I's props that stand alone, each doing what one update entry of the props' behaviour routine
// does: the height follower sets its y half to view_y_offset less 0x5C0 and, when progress_800BF871 is 4 at its first
// run, counts down and then waits for resident_80072F14; the falling prop moves in y and z from event step 7 until step
// 8; one makes the follower call, resident_8004BD64 with the parent's words +0xD8 and +0xCC; two gated ones make that
// call until the event step reaches their threshold; and the sinking prop counts down from event step 3, lowers its z
// half by 10 on each run and calls resident_80074590 at the counts 14 and 40 of its run counter.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/props.h"
#include "game/stage-i/routines.h"
#include "game/stage_objects.h"

namespace stage_i::prop_updates {
namespace {

// ---- the y half from view_y_offset ----

enum ViewOffsetYState : u8 {
    view_offset_y_state_0,
    view_offset_y_state_1,
    view_offset_y_state_2,
    view_offset_y_state_3
};

/// The value of progress_800BF871 with which the countdown starts; otherwise the prop goes to state 3.
constexpr u8 view_offset_y_byte_871 = 4;
constexpr s16 view_offset_y_countdown = 15;
/// Written to +0x50, the change of the speed.
constexpr u16 view_offset_y_change = 0x400;
/// Taken from view_y_offset for the prop's y half.
constexpr s32 height_offset = 0x5C0;

Answer update_y_from_view_offset() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Int state{v1}, next_state{v0}, one{a1};

    ROUTINE(0x80112120, 8) {
        frame.open();
        self = a0;
        state = self->state();
        one = 1;
        if (state == view_offset_y_state_1) goto count_down;
        BLOCK(0x80112140, 2);
        if (s32(state) >= view_offset_y_state_2) goto late_states;
        BLOCK(0x80112148, 2);
        if (state == view_offset_y_state_0) goto state_0_step;
        BLOCK(0x80112150, 2);
        self->byte_01() = one;
        goto closing;
    late_states:
        BLOCK(0x80112158, 2);
        if (state == view_offset_y_state_2) goto call_80072F14;
        BLOCK(0x80112160, 2);
        self->byte_01() = one;
        goto closing;

    state_0_step:
        BLOCK(0x80112168, 5);
        {
            const u8 byte_871 = progress_800BF871;
            next_state = view_offset_y_state_3;
            if (byte_871 != view_offset_y_byte_871) goto store_state;
        }
        BLOCK(0x8011217C, 7);
        self->countdown() = view_offset_y_countdown;
        self->state() = one;
        self->vertical_acceleration() = view_offset_y_change;
        CALL(resident_80072EFC(self), 0x80112198, 2);
        one = 1;  // the call took a1: it is set to 1 again for +0x01
        goto set_byte_01;

    count_down:
        BLOCK(0x801121A0, 8);
        {
            const s16 left = s16(self->countdown() - 1);
            self->countdown() = left;
            if (left != -1) goto set_byte_01;
        }
        BLOCK(0x801121C0, 2);
        goto advance;

    call_80072F14:
        BLOCK(0x801121C8, 2);
        CALL(resident_80072F14(self), 0x801121D0, 2);
        one = 1;
        if (v0 == 0) goto set_byte_01;
    advance:
        BLOCK(0x801121D8, 3);
        next_state = self->state() + 1;
    store_state:
        JOIN(0x801121E4, 2);
        self->state() = next_state;
    set_byte_01:
        BLOCK(0x801121EC, 1);
        self->byte_01() = one;
    closing:
        JOIN(0x801121F0, 6);
        self->y() = view_y_offset - height_offset;
        CALL(resident_800517F8(self), 0x80112208, 4);
        return frame.ret();
    }
}

// ---- the falling prop ----

enum FallingState : u8 { falling_state_0, falling_state_1 };

/// The event steps at which it starts to move, and at which it is finishing.
constexpr u8 falling_step = 7, finishing_step = 8;
constexpr s16 start_vertical_speed = -12288;
constexpr u16 start_vertical_acceleration = 0x180;
/// What it moves on each run: z 12 less, +0x54 0x80 more.
constexpr s32 falling_z_step = 12, half_54_step = 0x80;

/// One run of the move: y by the speed, the speed by its change, z 12 less and +0x54 0x80 more.
inline void move_one_run(Ptr<Prop> self) {
    constexpr Int z{v0}, speed{a0}, raw_speed{v1}, change{a1};
    z = u16(self->z());
    speed = self->vertical_speed();
    raw_speed = u16(self->vertical_speed());
    change = u16(self->vertical_acceleration());
    self->z() = z - falling_z_step;
    v0 = u16(self->half_54());
    speed = u32(speed) << 8;
    self->half_54() = v0 + half_54_step;
    v0 = self->fine_y();
    self->vertical_speed() = raw_speed + change;
    self->fine_y() = v0 + speed;
}

Answer update_falling_prop() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x80112268, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 1;
        if (state == falling_state_0) goto state_0_step;
        BLOCK(0x80112288, 2);
        if (state == falling_state_1) goto state_1_step;
        BLOCK(0x80112290, 2);
        a0 = self;
        goto set_byte_01;

    state_0_step:
        BLOCK(0x80112298, 6);
        {
            const u8 step = prop_event_step;
            v0 = 1;
            if (step < falling_step) goto load_a0;
        }
        BLOCK(0x801122B0, 7);
        self->state() = falling_state_1;
        self->vertical_speed() = start_vertical_speed;
        self->vertical_acceleration() = start_vertical_acceleration;
        goto set_v0_one;

    state_1_step:
        BLOCK(0x801122CC, 6);
        {
            const u8 step = prop_event_step;
            v0 = Life::finishing;
            if (step < finishing_step) goto move;
        }
        BLOCK(0x801122E4, 2);
        self->lifecycle() = v0;
        goto set_v0_one;
    move:
        BLOCK(0x801122EC, 15);
        move_one_run(self);
    set_v0_one:
        JOIN(0x80112328, 1);
        v0 = 1;
    load_a0:
        JOIN(0x8011232C, 1);
        a0 = self;
    set_byte_01:
        JOIN(0x80112330, 2);
        self->byte_01() = v0;
        CALL(resident_80077EBC(self), 0x80112338, 2);
        CALL(resident_800517F8(self), 0x80112340, 4);
        return frame.ret();
    }
}

// ---- resident_8004BD64 with the parent's words ----

/// The call of resident_8004BD64 with the parent's words +0xD8 and +0xCC, then +1 set.
Answer parent_words_call(int tail) {
    constexpr LocalTable<u32> fifth_argument{16};
    constexpr Ref<Prop> self{s0};
    constexpr Ref<PropParent> parent{v1};

    SECTION(0x14) {
        fifth_argument[0] = 0;
        {
            const u32 d8 = parent->word_D8();
            a2 = d8;
            const u32 cc = parent->word_CC();
            a3 = cc;
        }
        CALL(resident_8004BD64(self, 0, a2, a3, 0), 0x14, tail);
        self->byte_01() = 1;
        return done();
    }
}

/// The call of resident_8004BD64, then y 16 less and z 16 more.
Answer update_with_parent_words() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Ref<PropParent> parent{v1};
    constexpr s32 yz_step = 16;

    ROUTINE(0x801123E4, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        RUN(0x8011240C, 0x8011240C, parent_words_call(12));
        {
            const u16 y = self->y();
            self->y() = y - yz_step;
        }
        {
            const u16 z = self->z();
            self->z() = z + yz_step;
        }
        return frame.ret();
    }
}

Answer update_gated(u8 threshold, s32 a0_argument) {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Ref<PropParent> parent{v1};

    ROUTINE(0x801124D8, 10) {
        {
            const u8 step = prop_event_step;
            frame.open();
            self = a0;
            parent = self->parent();
            a0 = self;
            if (step < threshold) goto below_threshold;
        }
        BLOCK(0x80112500, 3);
        CALL(resident_8004D4C4(a0_argument, 1), 0x8011250C, 2);
        CALL(resident_8004B0D8(self), 0x80112514, 3);
        self->lifecycle() = Life::finishing;
        goto epilogue;
    below_threshold:
        BLOCK(0x80112520, 5);
        RUN(0x80112534, 0x80112534, parent_words_call(2));
    epilogue:
        JOIN(0x8011253C, 4);
        return frame.ret();
    }
}

// ---- the run counter ----

enum CounterState : u8 { counter_state_0, counter_state_1 };

/// The event step at which it starts to count down, and for how many runs.
constexpr u8 counting_step = 3;
constexpr s16 countdown_runs = 60;
constexpr s32 counter_z_step = 10;
/// Its call of resident_80074590, made at these counts of its run counter; at 40 the counter starts again.
constexpr s16 call_count = 14, counter_cycle = 40;
constexpr s32 call_a0 = 28, call_a1 = -15, call_a2 = -50;

Answer update_run_counter_prop() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Int state{v1}, count{v1}, cycle{v0};

    ROUTINE(0x801125FC, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = counter_state_1;
        if (state == counter_state_0) goto state_0_step;
        BLOCK(0x8011261C, 2);
        a0 = self;
        if (state == counter_state_1) goto count_down;
        BLOCK(0x80112624, 2);
        goto closing;

    state_0_step:
        BLOCK(0x8011262C, 6);
        {
            const u8 step = prop_event_step;
            if (step < counting_step) goto run_count;
        }
        BLOCK(0x80112644, 3);
        self->state() = counter_state_1;
        self->countdown() = countdown_runs;
    run_count:
        JOIN(0x80112650, 4);
        count = self->run_counter();
        cycle = counter_cycle;
        if (count == call_count) goto call_80074590;
        BLOCK(0x80112660, 2);
        if (count != cycle) goto next_count;
        BLOCK(0x80112668, 1);
        self->run_counter() = 0;
    call_80074590:
        JOIN(0x8011266C, 4);
        CALL(resident_80074590(call_a0, call_a1, call_a2), 0x8011267C);
    next_count:
        BLOCK(0x8011267C, 5);
        {
            const u16 runs = self->run_counter();
            a0 = self;
            self->run_counter() = runs + 1;
        }
        goto closing;

    count_down:
        BLOCK(0x80112690, 8);
        {
            const s16 left = s16(self->countdown() - 1);
            self->countdown() = left;
            if (left != -1) goto load_a0;
        }
        BLOCK(0x801126B0, 1);
        self->lifecycle() = Life::finishing;
    load_a0:
        JOIN(0x801126B4, 1);
        a0 = self;
    closing:
        JOIN(0x801126B8, 6);
        {
            const u16 z = self->z();
            self->byte_01() = 1;
            self->z() = z - counter_z_step;
        }
        CALL(resident_800517F8(self), 0x801126D0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::prop_updates

using namespace stage_i::prop_updates;

BODY(stage_i, func_80112120, update_y_from_view_offset());
BODY(stage_i, func_80112268, update_falling_prop());
BODY(stage_i, func_801123E4, update_with_parent_words());
BODY(stage_i, func_801124D8, update_gated(4, 109));
BODY(stage_i, func_801125FC, update_run_counter_prop());
BODY(stage_i, func_80112810, update_gated(9, 156));
