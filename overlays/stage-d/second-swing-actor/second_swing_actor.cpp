// The second kind of swing actor: its linked record swings like a pendulum. Idle, it wobbles by a cosine; attached,
// its angle copies the main actor's +0x58 and its height moves with the main actor's level, within limits; let go or
// pushed, it swings under friction and a constant pull until it comes to rest.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::second_swing_actor {
namespace {

/// The linked record, whose swing angle counts 4096 to the turn.
struct LinkedRecord : Record {
    // The free swing keeps this from -2048 to 2048, so its sign tells the side of the rest
    // position.
    FIELD(s16, swing_angle, 0x0C)
};

struct SwingActor : Actor {
    FIELD(u8, height_row, 0x03)       // of the rest heights and the height limits
    FIELD(u8, swing_sub_state, 0x06)  // SwingSubState
    FIELD(u8, attach_flag, 0x29)
    FIELD(u8, push_request, 0x2B)
    FIELD(u16, wobble_phase, 0x42)
    FIELD(s16, swing_speed, 0x44)
    FIELD(u8, wobble_delay, 0x46)
    FIELD(u8, push_angle, 0x5F)  // 256 to the turn
    FIELD(s16, half_60, 0x60)
    FIELD(s16, reset_request, 0x62)
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

/// The limits of the height while attached, one row per height_row.
struct HeightLimits : Record {
    // The distance between rows: two halfwords.
    static constexpr u32 size = 4;
    FIELD(s16, upper, 0)
    FIELD(s16, lower, 2)
};

// The last name counts the five sub-states before it and bounds the table jump.
enum SwingSubState : u8 { state_0, idle, attached, release, free_swing, swing_sub_states };

// height_row indexes this table and the limits alike. The limits begin 16 bytes further on, which
// leaves room for at most eight rest heights.
constexpr Table<u16> rest_heights{0x8014A6E4};
constexpr Array<HeightLimits> height_limits{0x8014A6F4};
constexpr Table<u32> swing_sub_state_table{0x80109E58};

// ---- the swing ----

constexpr s32 push_speed = 256, wobble_step = 68, height_step = 6, friction = 8, pull = 20;
// Both must be undercut in the same call before the swing stops.
constexpr s32 rest_angle = 32, rest_speed = 20;
constexpr u8 height_step_level = 3;

Answer swing_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SwingActor> self{s0};
    constexpr Ref<MainActor> main{a0};
    constexpr Ref<LinkedRecord> linked{v1};
    // state and level share v1 with linked, so each is good only until the next of them is loaded;
    // speed shares v0 with call results.
    constexpr Int state{v1}, level{v1}, speed{v0}, angle{a1}, next_speed{a2};

    ROUTINE(0x801337E4, 9) {
        frame.open();
        self = a0;
        main = main_actor;
        // A request made by behave() at the end of one call is carried out here at the start of
        // the next, before the sub-state is read.
        if (self->reset_request() == 0) goto dispatch;
        BLOCK(0x80133808, 12);
        self->reset_request() = 0;
        v0 = rest_heights[self->height_row()];
        linked = self->linked_record();
        // The dispatch below reads this 0 in the same call, so a reset actor goes straight on to
        // idle. The attach flag and the push request are kept.
        self->swing_sub_state() = state_0;
        self->y() = v0;
        linked->swing_angle() = 0;
        self->swing_speed() = 0;
    dispatch:
        JOIN(0x80133838, 5);
        state = self->swing_sub_state();
        if (u32(state) >= swing_sub_states) goto out;
        BLOCK(0x8013384C, 7);
        JUMP(swing_sub_state_table[state])
        CASE(0x80133868, 7) {
            // A new idle spell starts its cosine at phase 0. The case then runs on into idle at
            // the landing.
            self->wobble_phase() = 0;
            self->swing_sub_state() = idle;
            LANDING(0x80133874, 4);
            v0 = attached;
            // Attachment is tested before a push, so a push request that comes with it stays
            // pending and is found after the release.
            if (self->attach_flag() != 0) goto attach;
            BLOCK(0x80133884, 4);
            v0 = free_swing;
            if (self->push_request() == 0) goto wobble;
            BLOCK(0x80133894, 6);
            self->swing_sub_state() = v0;
            // The shift brings the push angle from 256 to 4096 units to the turn: 64, a quarter
            // turn, becomes 1024. The answer picks the sign of the speed.
            CALL(resident_turn_direction(u32(self->push_angle()) << 4, self->heading(), 0), 0x801338AC, 2);
            if (v0 == 0) goto negative_push;
            BLOCK(0x801338B4, 2);
            speed = push_speed;
            goto push;
        negative_push:
            BLOCK(0x801338BC, 1);
            speed = -push_speed;
        push:
            JOIN(0x801338C0, 4);
            // A push replaces the speed and does not add to it. The angle first moves at the next
            // call, in the free swing.
            self->swing_speed() = speed;
            self->push_request() = 0;
            goto out;
        wobble:
            BLOCK(0x801338D0, 1);
            v0 = self->wobble_delay();
            JOIN(0x801338D4, 2);
            if (v0 == 0) goto wobble_on;
            BLOCK(0x801338DC, 4);
            // While the delay runs down the angle is left as it is; the wobble starts at the call
            // that finds 0.
            self->wobble_delay() = v0 - 1;
            goto out;
        wobble_on:
            BLOCK(0x801338EC, 2);
            JOIN(0x801338F4, 3);
            CALL(resident_cos(self->wobble_phase()), 0x80133900, 4);
            self->linked_record()->swing_angle() = (u32(v0) & 0xFFFF) >> 5;
            CALL(resident_rand(), 0x80133910, 6);
            // The random part makes the wobble uneven: an answer of 2560 adds 10, so the phase
            // moves by 78.
            self->wobble_phase() = u16(self->wobble_phase()) + wobble_step + (s32(v0) >> 8);
            goto out;

        attach:
            BLOCK(0x80133928, 5);
            // v0 still holds attached from the idle test. The case runs on into the attached step,
            // so the angle is copied in this very call.
            self->swing_sub_state() = v0;
            LANDING(0x8013392C, 4);
            v0 = release;
            if (self->attach_flag() != 0) goto copy_angle;
            BLOCK(0x8013393C, 2);
            // The angle and height stay as they are for this call; the release speed is chosen at
            // the next one.
            self->swing_sub_state() = v0;
            goto out;
        copy_angle:
            BLOCK(0x80133944, 4);
            v1 = main->direction_flag();
            v0 = u16(main->half_58());
            if (v1 == 0) goto direction_flag_clear;
            BLOCK(0x80133954, 4);
            // The record takes the angle with its sign turned when the main actor's direction flag
            // is set.
            self->linked_record()->swing_angle() = 0 - v0;
            goto height;
        direction_flag_clear:
            BLOCK(0x80133964, 2);
            self->linked_record()->swing_angle() = v0;
        height:
            JOIN(0x8013396C, 7);
            level = main->level_168();
            // Below level 3 the height is left alone and the limits are not applied either.
            if (u32(level) < height_step_level) goto out;
            BLOCK(0x80133988, 4);
            v1 = main->direction_flag();
            // Level 3 moves the height by 6 and level 4 by 12. The direction flag decides between
            // subtracting and adding.
            v0 = height_step * (s32(main->level_168()) - 2);
            if (v1 == 0) goto add_step;
            BLOCK(0x80133998, 9);
            self->y() = u16(self->y()) - v0;
            goto limits;
        add_step:
            BLOCK(0x801339BC, 8);
            self->y() = u16(self->y()) + v0;
        limits:
            JOIN(0x801339DC, 12);
            v0 = u16(height_limits[self->height_row()]->lower());
            // The field named lower is the smallest y allowed and upper the largest. The limits
            // are loaded unsigned, so they are cast back to signed for the comparison.
            if (self->y() >= s16(v0)) goto upper_limit;
            BLOCK(0x80133A0C, 1);
            self->y() = v0;
        upper_limit:
            JOIN(0x80133A10, 9);
            v0 = u16(height_limits[self->height_row()]->upper());
            if (s16(v0) >= self->y()) goto out;
            BLOCK(0x80133A34, 2);
            self->y() = v0;
            goto out;
        }
        ALSO(0x80133874);
        ALSO(0x8013392C);
        CASE(0x80133A3C, 4) {  // the release: the speed comes from the main actor's level
            level = main->level_168();
            // Levels 0, 1 and 2 give speeds of 32, 48 and 64; from 3 on the speed is 128.
            if (level == 1) goto level_1;
            BLOCK(0x80133A4C, 2);
            if (s32(level) >= 2) goto level_2_or_more;
            BLOCK(0x80133A54, 2);
            if (level == 0) goto level_0;
            BLOCK(0x80133A5C, 2);
            goto level_3_or_more;
        level_2_or_more:
            BLOCK(0x80133A64, 2);
            if (level != 2) goto level_3_or_more;
            BLOCK(0x80133A6C, 2);
            speed = 0x40;
            goto release_speed;
        level_0:
            BLOCK(0x80133A74, 2);
            speed = 0x20;
            goto release_speed;
        level_1:
            BLOCK(0x80133A7C, 2);
            speed = 0x30;
            goto release_speed;
        level_3_or_more:
            BLOCK(0x80133A84, 1);
            speed = 0x80;
        release_speed:
            JOIN(0x80133A88, 1);
            self->swing_speed() = speed;
            JOIN(0x80133A8C, 4);
            v0 = free_swing;
            if (main->direction_flag() == 0) goto swing_freely;
            BLOCK(0x80133A9C, 5);
            // The level gives the size of the speed, the direction flag its sign.
            self->swing_speed() = 0 - u16(self->swing_speed());
            v0 = free_swing;
        swing_freely:
            JOIN(0x80133AB0, 5);
            // v0 is free_swing on both ways in. The case runs on, so the first swing step follows
            // in the same call.
            self->swing_sub_state() = v0;
            LANDING(0x80133AB4, 4);
            v0 = idle;
            // An actor attached again in mid-swing first goes back to idle, and idle attaches it
            // at the next call. Speed and angle are left as they are.
            if (self->attach_flag() == 0) goto push_check;
            BLOCK(0x80133AC4, 2);
            self->swing_sub_state() = v0;
            goto out;
        push_check:
            BLOCK(0x80133ACC, 4);
            v0 = free_swing;
            if (self->push_request() == 0) goto integrate;
            BLOCK(0x80133ADC, 6);
            self->swing_sub_state() = v0;
            CALL(resident_turn_direction(u32(self->push_angle()) << 4, self->heading(), 0), 0x80133AF4, 2);
            if (v0 == 0) goto negative_kick;
            BLOCK(0x80133AFC, 2);
            speed = push_speed;
            goto kick;
        negative_kick:
            BLOCK(0x80133B04, 1);
            speed = -push_speed;
        kick:
            JOIN(0x80133B08, 4);
            // The old speed is dropped, and the angle does not move in this call.
            self->swing_speed() = speed;
            self->push_request() = 0;
            goto out;

        integrate:
            BLOCK(0x80133B18, 1);
            linked = self->linked_record();
            JOIN(0x80133B1C, 2);
            speed = u16(self->swing_speed());
            angle = u16(linked->swing_angle());
            JOIN(0x80133B24, 10);
            // The angle moves by the old speed, before friction and pull change it.
            angle = u32(speed) + u32(angle);  // kept where (sum + 0x800) AND 0xFFFF is at most 0x1000
            // Adding 0x800 turns the signed range -2048 to 2048 into 0 to 0x1000, so one unsigned
            // comparison tests both ends.
            if (((u32(angle) + 0x800) & 0xFFFF) <= 0x1000) goto friction;
            BLOCK(0x80133B4C, 4);
            // Brings the angle back into one turn. 2050 is 0x802, which is above 0x800, so it
            // becomes 0xF802, or -2046; -2050 is 0xF7FE and becomes 0x7FE, or 2046.
            angle = u32(angle) & 0xFFF;
            if (u32(angle) <= 0x800) goto friction;
            BLOCK(0x80133B5C, 1);
            angle = u32(angle) | 0xF000;

            // friction on the old speed
        friction:
            JOIN(0x80133B60, 3);
            // Friction takes 8 off the speed but does not turn it round: 5 becomes 0. A speed of 0
            // goes the other way, is raised to 8 and then set back to 0.
            if (s16(speed) <= 0) goto speed_not_positive;
            BLOCK(0x80133B6C, 4);
            next_speed = speed - friction;
            if (s16(next_speed) >= 0) goto restoring_pull;
            BLOCK(0x80133B7C, 2);
            next_speed = 0;
            goto restoring_pull;
        speed_not_positive:
            BLOCK(0x80133B84, 5);
            next_speed = speed + friction;
            if (s16(next_speed) <= 0) goto restoring_pull;
            BLOCK(0x80133B98, 1);
            next_speed = 0;

            // the restoring pull
        restoring_pull:
            JOIN(0x80133B9C, 2);
            // The pull has the same size at any angle and works against its sign; an angle of 0
            // counts as negative and gets +20. With speed 100 and angle 300, the angle becomes 400
            // and the speed 100 - 8 - 20 = 72.
            if (s16(angle) <= 0) goto angle_not_positive;
            BLOCK(0x80133BA4, 2);
            next_speed = next_speed - pull;
            goto rest_test;
        angle_not_positive:
            BLOCK(0x80133BAC, 1);
            next_speed = next_speed + pull;

        rest_test:
            JOIN(0x80133BB0, 4);
            v0 = s16(angle);
            if (s16(angle) >= 0) goto angle_measured;
            BLOCK(0x80133BC0, 1);
            v0 = 0 - v0;
        angle_measured:
            JOIN(0x80133BC4, 3);
            // The new angle must lie within 31 of zero on either side; otherwise the swing goes on
            // whatever its speed.
            if (s32(v0) >= rest_angle) goto store;
            BLOCK(0x80133BD0, 3);
            v0 = s16(next_speed);
            if (s16(next_speed) >= 0) goto speed_measured;
            BLOCK(0x80133BDC, 1);
            v0 = 0 - v0;
        speed_measured:
            JOIN(0x80133BE0, 3);
            // Speed 20 at angle 10 gives angle 30 and speed 20 - 8 - 20 = -8, which is rest. Speed
            // 5 gives angle 15 but speed 0 - 20 = -20, which is not below the limit, so the swing
            // goes on.
            if (s32(v0) >= rest_speed) goto store;
            BLOCK(0x80133BEC, 3);
            angle = 0;
            next_speed = 0;
            // Angle and speed are both cleared with the change, so the swing ends exactly at zero.
            // The next call enters idle afresh.
            self->swing_sub_state() = state_0;
        store:
            JOIN(0x80133BF8, 3);
            linked = self->linked_record();
            // Both results are held in registers until here, so the tests above work on the new
            // values while the records still hold the old ones.
            self->swing_speed() = next_speed;
            linked->swing_angle() = angle;
        }
        ALSO(0x80133AB4);
        END_JUMP
    out:
        JOIN(0x80133C04, 4);
        return frame.ret();
    }
}

// ---- the behaviour routine ----

constexpr Routine run_swing_behaviour{0x801337E4};
constexpr s32 set_up_a1 = 12, set_up_a2 = 20;
// The two run states of the main actor that behave() singles out: 34 skips the test by
// resident_800778E4, anything below 28 asks for a reset.
constexpr u8 calls_80077EBC = 34, reset_below = 28;  // of the main actor
constexpr s16 half_60_value = -200;
constexpr u8 byte_2A_value = 34;  // of its own +0x2A, at set-up

void set_up_actor(Ptr<SwingActor> self) {
    self->byte_2A() = byte_2A_value;
    self->half_80() = 30;
    self->half_82() = 60;
    self->half_84() = 50;
    // Set here and nowhere else in this file, so the actor starts running at the call after a
    // successful set-up.
    self->main_state() = Life::running;
    self->kind_active_byte() = 1;
    self->attach_flag() = 0;
    self->wobble_delay() = 0;
    self->half_86() = 100;
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SwingActor> self{s1};
    constexpr Int state{s0}, one{s2}, run_state{v1};

    ROUTINE(0x80133C14, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == one) goto run;
        BLOCK(0x80133C3C, 2);
        // States 2 and 3 share one branch. A state of 4 or more, or one below 0, does nothing.
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x80133C44, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80133C4C, 2);
        goto out;
    later_states:
        BLOCK(0x80133C54, 3);
        if (s32(state) >= 4) goto out;
        BLOCK(0x80133C60, 2);
        goto states_2_and_3;

    set_up:
        BLOCK(0x80133C68, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x80133C74, 2);
        // A nonzero answer leaves before any field is written, so this routine keeps the main
        // state and tries the set-up again at the next call.
        if (v0 != 0) goto out;
        BLOCK(0x80133C7C, 15);
        set_up_actor(self);
        CALL(resident_8004766C(self), 0x80133CB8, 11);
        self->wobble_phase() = 0;
        // The same table entry that a reset uses, so set-up and reset put the actor at the same
        // height.
        v0 = rest_heights[self->height_row()];
        self->half_60() = half_60_value;
        self->y() = v0;
        goto out;

    run:
        BLOCK(0x80133CE4, 2);
        // The swing moves before the tests below, so a reset decided there shows at the next call.
        CALL(run_swing_behaviour(self), 0x80133CEC, 6);
        run_state = main_actor->handler_run_state();
        if (u32(run_state) < reset_below) goto reset;
        BLOCK(0x80133D04, 2);
        if (run_state == calls_80077EBC) goto set_byte_01;
        BLOCK(0x80133D0C, 3);
        CALL(resident_800778E4(self, self->half_60()), 0x80133D18, 2);
        // The half set to -200 at set-up goes along as the second argument. A zero answer falls
        // through to the reset.
        if (v0 != 0) goto call_8004766C;
    reset:
        BLOCK(0x80133D20, 2);
        // Asks swing_behaviour() to put the actor back at rest next time. This way out also skips
        // the two calls made for an actor that goes on.
        self->reset_request() = one;
        goto out;
    set_byte_01:
        BLOCK(0x80133D28, 3);
        // In main actor state 34 the byte is set without a test, and the actor then joins the
        // common path with its two calls.
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x80133D34);
    call_8004766C:
        BLOCK(0x80133D34, 2);
        CALL(resident_8004766C(self), 0x80133D3C, 2);
        CALL(resident_800517F8(self), 0x80133D44, 2);
        goto out;

    states_2_and_3:
        BLOCK(0x80133D4C, 2);
        CALL(resident_8007A624(self), 0x80133D54);
    out:
        BLOCK(0x80133D54, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::second_swing_actor

BODY(stage_d, func_801337E4, stage_d::second_swing_actor::swing_behaviour());
BODY(stage_d, func_80133C14, stage_d::second_swing_actor::behave());
