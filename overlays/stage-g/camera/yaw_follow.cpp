// How stage G's camera yaw follows the main actor: toward its heading while it moves fast, after a settle delay toward
// a side that the obstruction probe finds clear, and held there while it stands; and the banded step that turns one
// angle toward another.
#include "overlays/stage-g/camera/stage_camera.h"

namespace stage_g_camera {
namespace {

/// Values of StageCamera::sub_state while the controller follows.
enum YawState : u8 { yaw_follow, yaw_settle, yaw_clear_side_search, yaw_side_hold };

/// The step modes that the yaw follow hands to the turn; any nonzero mode scales the steps.
enum StepMode : u8 { step_mode_0, step_mode_1, step_mode_2 };

/// Speeds that end or keep the yaw states, and the start of the settle timer.
constexpr s32 fast_speed = 3584, settle_break_speed = 3329, search_break_speed = 2816, settle_timer = 20;

constexpr Routine turn_toward{0x80115620}, obstruction_probe{0x80115AAC};
constexpr Address stepped_turn_on_routine = 0x80115638;

/// The step of a turn through d (1 to 2048) for mode 0, and the multiplier of a nonzero mode.
struct TurnStep {
    s32 fixed, scaled;
};

TurnStep turn_step(s32 d) {
    if (d < 16) return {1, 0};
    if (d < 32) return {2, 2};
    if (d < 48) return {4, 4};
    if (d < 256) return {8, 8};
    return {16, 32};
}

/// Turns a1 one step toward a0 by the mode in a2; the step comes from the angular distance in stepped_turn_on.
Answer turn_toward_body() {
    constexpr Int target{a0}, current{a1}, d{v0};

    ROUTINE(0x80115620, 4) {
        d = (target - current) & angle_mask;
        target = d;
        if (d != 0) return leave(stepped_turn_on_routine);
        BLOCK(0x80115630, 2);
        v0 = current & angle_mask;
        return ret();
    }
}

/// v0 and a0: d, how far a1 lies short of the target angle (1 to 4095); a2: the step mode. Turns the short way, by the
/// step of the band that the distance lies in; with modes 0 to 2 a step never passes the target.
Answer stepped_turn_on() {
    constexpr Int d{a0}, current{a1}, mode{a2}, step{v1}, factor{t0};

    ROUTINE(0x80115638, 12) {
        if (u32(v0) >= u32(half_turn)) goto minus_direction;
        BLOCK(0x80115668, 15);
        {
            const TurnStep band = turn_step(d);
            step = band.fixed;
            factor = band.scaled;
        }
        if (mode == 0 || factor == 0) goto add_step;
        BLOCK(0x801156A4, 2);
        step = mul(mode, factor);
    add_step:
        JOIN(0x801156AC, 18);
        v0 = (current + step) & angle_mask;
        return ret();
    minus_direction:
        BLOCK(0x801156F4, 14);
        {
            const TurnStep band = turn_step(full_turn - d);
            step = band.fixed;
            factor = band.scaled;
        }
        if (mode == 0 || factor == 0) goto subtract_step;
        BLOCK(0x8011572C, 10);
        step = mul(mode, factor);
    subtract_step:
        JOIN(0x80115754, 16);
        v0 = (current - step) & angle_mask;
        return ret();
    }
}

/// Once a frame of the follow state: decides how the yaw follows `actor` and turns it one step.
Answer follow_yaw_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StageCamera> record{s1};
    constexpr Ref<MainActor> actor{s2};
    constexpr Var<u8> sub_state{s0};
    constexpr Int speed{v1};

    ROUTINE(0x80115D84, 11) {
        frame.open();
        record = a0, actor = a1;
        if (scratch_1F8001C6 == 0) goto by_sub_state;
        BLOCK(0x80115DB0, 4);
        a0 = actor->heading(), a1 = s16(record->yaw()), a2 = step_mode_2;
        goto turn;
    by_sub_state:
        BLOCK(0x80115DC0, 4);
        if (progress_800BF80F != 0) goto finish;
        BLOCK(0x80115DD0, 4);
        if (actor->byte_17A() != 0) goto finish;
        BLOCK(0x80115DE0, 4);
        sub_state = record->sub_state();
        speed = actor->speed();
        if (sub_state == yaw_settle) goto settle;
        BLOCK(0x80115DF0, 3);
        if (sub_state >= yaw_clear_side_search) goto side_states;

        // Following: a slower actor starts the settle delay.
        BLOCK(0x80115DFC, 3);
        if (speed >= fast_speed) goto follow_fast;
        BLOCK(0x80115E08, 5);
        record->sub_state() = yaw_settle;
        record->timer() = settle_timer;
        goto finish;
    follow_fast:
        BLOCK(0x80115E1C, 12);
        CALL(obstruction_probe(record), 0x80115E4C, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x80115E54, 4);
        a0 = actor->heading(), a1 = s16(record->yaw()), a2 = step_mode_1;
        goto turn;

    settle:
        BLOCK(0x80115E64, 3);
        if (speed < settle_break_speed) goto count_down;
    back_to_follow:
        BLOCK(0x80115E70, 2);
        record->sub_state() = yaw_follow;
        goto finish;
    count_down:
        BLOCK(0x80115E78, 6);
        if (--record->timer() != 0) goto finish;
        BLOCK(0x80115E90, 3);
        record->sub_state() = sub_state + 1;
        goto finish;

    side_states:
        BLOCK(0x80115E9C, 3);
        if (sub_state == yaw_side_hold) goto side_hold;
        BLOCK(0x80115EA8, 2);
        if (sub_state != yaw_clear_side_search) goto finish;

        // Searching: the probe either clears the heading or finds a side to turn to.
        BLOCK(0x80115EB0, 3);
        if (speed >= search_break_speed) goto back_to_follow;
        BLOCK(0x80115EBC, 2);
        CALL(obstruction_probe(record), 0x80115EC4, 2);
        if (v0 == 0) goto toward_heading;
        BLOCK(0x80115ECC, 4);
        if (record->obstruction_result() != side_found) goto finish;
        BLOCK(0x80115EDC, 6);
        record->sub_state() = sub_state + 1;
        a0 = s16(record->side_yaw()), a1 = s16(record->yaw()), a2 = step_mode_0;
        goto turn;
    toward_heading:
        BLOCK(0x80115EF4, 4);
        a0 = actor->heading(), a1 = s16(record->yaw()), a2 = step_mode_0;
        goto turn;

        // Holding the side while the actor stands.
    side_hold:
        BLOCK(0x80115F04, 2);
        if (speed != 0) goto back_to_follow;
        BLOCK(0x80115F0C, 3);
        CALL(obstruction_probe(record), 0x80115F18, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x80115F20, 3);
        a0 = s16(record->side_yaw()), a1 = s16(record->yaw()), a2 = step_mode_0;
    turn:
        JOIN(0x80115F2C, 2);
        CALL(turn_toward(a0, a1, a2), 0x80115F34, 3);
        record->yaw() = v0;
    finish:
        JOIN(0x80115F40, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_camera

BODY(stage_g, func_80115620, stage_g_camera::turn_toward_body());
BODY(stage_g, func_80115638, stage_g_camera::stepped_turn_on());
BODY(stage_g, func_80115D84, stage_g_camera::follow_yaw_body());
