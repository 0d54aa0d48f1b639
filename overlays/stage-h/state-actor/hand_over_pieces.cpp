// The pieces of the state actor's hand-over routine that this overlay's modules hold apart from the whole: its head,
// and its tail from the end of the forward move on, with the restart, slow-down, reset and wait steps and the frame's
// end.
#include "game/stage_h_state_actor.h"
#include "game/stage_objects.h"

namespace stage_h::state_actor {
namespace {

/// The hand-over routine's steps by `running_state`; overlay data, and every step lies outside the head.
constexpr Table<u32> hand_over_steps{0x8010912C};
constexpr u32 hand_over_step_count = 12;

constexpr u8 restart_flags = 2, reset_flags = 10, held_frame_flag = 2;
constexpr u8 restarted_sub_state = 3, waited_sub_state = 5;
constexpr s16 restart_frames = 90;
constexpr s16 slow_speed = 16, slow_down_step = 8;
/// The slow-down ends once its turn comes within this many units of a whole turn, either way.
constexpr u16 settle_window = 128;
constexpr s32 released_signal = 128;

constexpr Ref<StateActor> self{s2};
constexpr Int other{s3}, two{s0}, step_x{s1};

/// The hand-over routine of lifecycle 2: its head, which leaves to its steps, and its tail.
Answer hand_over() {
    constexpr Frame frame{56, 32, s2, ra, s3, s1, s0};
    constexpr Int state{v1}, sine{v0}, cosine{v0}, speed{v1}, z{v1}, turn{v0}, flag{v0};

    ROUTINE(0x8010FE34, 12) {
        frame.open();
        self = a0;
        other = a1;
        state = self->running_state();
        if (u32(state) >= hand_over_step_count) goto frame_end;
        BLOCK(0x8010FE64, 8);
        JUMP_OUT(hand_over_steps[state])
        END_JUMP

        // ---- the end of the forward move: x is in v0, the heading in a0 ----
        BLOCK(0x80110938, 2);
        self->fine_x() = v0;
        CALL(resident_sin(a0), 0x80110940, 9);
        speed = self->speed();
        sine = mul(sine, speed) >> 4;
        z = self->fine_z();
        self->fine_z() = z - sine;
        goto frame_end;

        // ---- restart: back to running, in state 1 after a 90-frame wait ----
        BLOCK(0x80110964, 5);
        two = restart_flags;
        self->skip_countdown() = 0;
        self->frame_flag() = u8(two);
        CALL(choose_next_move(self), 0x80110978, 13);
        self->timer() = restart_frames;
        self->lifecycle() = running;
        self->running_state() = 1;
        self->flags() = u8(two);
        self->sub_state() = restarted_sub_state;
        self->state_count() = 0;
        self->pitch() = 0;
        self->roll() = 0;
        self->heading() = 0;
        goto frame_end;

        // ---- slow-down: down to the slow speed while the roll turns round to 0 ----
        BLOCK(0x801109AC, 2);
        CALL(stage_objects::focus_camera_on(self->position()), 0x801109B4, 9);
        speed = u16(self->speed()) - slow_down_step;
        self->speed() = speed;
        if (s16(speed) >= slow_speed) goto speed_set;
        BLOCK(0x801109D8, 1);
        self->speed() = slow_speed;
    speed_set:
        JOIN(0x801109DC, 9);
        turn = u16(self->roll());
        speed = u16(self->speed());
        self->roll() = (turn + (speed << 3)) & 0xFFF;
        if (self->speed() != slow_speed) goto move;
        BLOCK(0x80110A00, 5);
        if (((u16(self->roll()) + settle_window) & 0xFFF) > 2 * settle_window) goto move;
        BLOCK(0x80110A14, 4);
        self->roll() = 0;
        ++self->sub_state();
    move:
        JOIN(0x80110A24, 3);
        CALL(resident_cos(self->heading()), 0x80110A30, 7);
        speed = self->speed();
        step_x = mul(cosine, speed) >> 12;
        CALL(resident_sin(self->heading()), 0x80110A4C, 13);
        speed = self->speed();
        sine = mul(sine, speed);
        self->x() = u16(self->x()) + step_x;
        self->z() = u16(self->z()) + (s32(0u - u32(sine)) >> 12);
        goto frame_end;

        // ---- reset: back to running, in state 1 from its first step ----
        BLOCK(0x80110A80, 9);
        follow_mode_byte = 0;
        self->frame_flag() = held_frame_flag;
        self->skip_countdown() = 0;
        self->flags() = reset_flags;
        CALL(choose_next_move(self), 0x80110AA4, 8);
        self->lifecycle() = running;
        self->running_state() = 1;
        self->sub_state() = 0;
        self->state_count() = 0;
        self->pitch() = 0;
        self->roll() = 0;
        goto frame_end;

        // ---- wait for the area's signal ----
        BLOCK(0x80110AC4, 7);
        self->frame_flag() = held_frame_flag;
        if (area_signal != released_signal) goto frame_end;
        BLOCK(0x80110AE0, 2);
        self->sub_state() = waited_sub_state;
        self->state_count() = 0;

        // ---- the frame's end ----
    frame_end:
        JOIN(0x80110AE8, 5);
        flag = self->frame_flag();
        self->selector() = 0;
        self->floor_flag() = 0;
        self->wall_flag() = 0;
        if (flag != 0) goto leave;
        BLOCK(0x80110AFC, 2);
        CALL(submit_actor(self), 0x80110B04, 4);
        self->frame_flag() = 1;
        CALL(animate_actor(self), 0x80110B14, 2);
        CALL(update_jointed_model(self), 0x80110B1C);
    leave:
        BLOCK(0x80110B1C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_8010FE34, stage_h::state_actor::hand_over());
