// The swing actor's swing behaviour: an idle sway by a cosine with random pauses, a push of four calls, the free
// swing of the pendulum step, and the attached mode, in which the swing follows the main actor and the actor moves
// up or down between its limits.
#include "overlays/stage-d/swing-actor/swing_actor.h"

namespace stage_d::swing_actor {
namespace {

// The order matters: the end of a push subtracts 1 from sub_state, which turns push (3) into
// free_swing (2).
enum SwingSubState : u8 { idle_sway, attached_mode, free_swing, push };
// sway and pause must stay 1 and 2, because the random choice stores (v0 & 1) + 1 as the step.
enum SwayStep : u8 { sway_start, sway, pause };
enum PushStep : u8 { push_start, push_calls, launch };

constexpr Routine pendulum_step{0x80131F34};
// Four push calls of 256 units turn the record by 1024, a quarter of the 4096-unit turn.
constexpr s32 turn_a1 = 26, start_phase_step = 64, push_call_count = 4, push_angle_step = 256, launch_speed = 64;
constexpr u8 vertical_motion_level = 3;

// Runs one step of the current sub-state per call. A change of sub-state takes effect on the next
// call, and the changes also set step to 0 or, on release, set the speed that the pendulum step
// starts from.
Answer swing_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SwingActor> self{s0};
    constexpr Ref<MainActor> main{a2}, main_read{a0};
    constexpr Int sub_state{v1}, step{v1}, done{a0};

    ROUTINE(0x80132020, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // Kept in a0 as the value of attached_mode, which the attach block stores. The attached
        // and push states reuse a0 for other things.
        a0 = 1;
        main = main_actor;
        if (sub_state == attached_mode) goto attached_state;
        BLOCK(0x80132044, 3);
        if (s32(sub_state) >= 2) goto later_states;
        BLOCK(0x80132050, 2);
        if (sub_state == idle_sway) goto sway_state;
        BLOCK(0x80132058, 2);
        goto back;
    later_states:
        BLOCK(0x80132060, 2);
        if (sub_state == free_swing) goto swing_freely;
        BLOCK(0x80132068, 2);
        if (sub_state == push) goto push_state;
        BLOCK(0x80132070, 2);
        goto back;

    sway_state:
        BLOCK(0x80132078, 4);
        // Tested before the push request, so attachment wins when both are set.
        if (self->attach_flag() != 0) goto attach;
        BLOCK(0x80132088, 4);
        if (self->push_request() == 0) goto sway_steps;
        BLOCK(0x80132098, 4);
        // The heading byte is widened to 4096 units to the turn: 64 becomes 1024, a quarter turn.
        // Only whether the answer is 0 matters later, when it picks the sign of the push.
        CALL(resident_turn_direction(u32(self->push_heading()) << 4, turn_a1, 0), 0x801320A8, 5);
        self->push_direction() = v0;
        self->sub_state() = push;
        self->step() = 0;
        goto back;
    sway_steps:
        BLOCK(0x801320BC, 4);
        step = self->step();
        if (step == sway) goto swaying;
        BLOCK(0x801320CC, 2);
        if (s32(step) >= 2) goto later_steps;
        BLOCK(0x801320D4, 2);
        if (step == sway_start) goto start_sway;
    later_steps:
        BLOCK(0x801320DC, 2);
        if (step == pause) goto pausing;
        BLOCK(0x801320E4, 2);
        goto phase_test;
    start_sway:
        BLOCK(0x801320EC, 2);
        self->step() = sway;
        JOIN(0x801320F4, 3);
        // Control falls into the swaying block, so the first call already writes an angle, from
        // the cosine of phase 0.
        self->sway_phase_step() = start_phase_step;
        self->sway_phase() = 0;
    swaying:
        JOIN(0x80132100, 3);
        CALL(resident_cos(self->sway_phase()), 0x8013210C, 8);
        // The signed shift divides by 64 and keeps the sign. A negative angle is stored as its
        // 16-bit pattern, which the pendulum step masks to 12 bits when it reads it.
        self->linked_record()->swing_angle() = s32(v0) >> 6;
        // With the starting step of 64 the phase grows by 192 per call and first returns to
        // exactly 0 after 64 calls, three full cosine cycles.
        v0 = 3 * self->sway_phase_step();
        goto add_phase;
    pausing:
        BLOCK(0x8013212C, 3);
        // A pause leaves the angle where the last sway call put it. The phase only serves as a
        // timer here: 512 per call brings it back to 0 after 8 calls.
        v0 = 8 * self->sway_phase_step();
    add_phase:
        JOIN(0x80132138, 3);
        self->sway_phase() = (u16(self->sway_phase()) + v0) & 0xFFF;
    phase_test:
        JOIN(0x80132144, 4);
        // Only an exact 0 ends the sway or pause, so the phase increments must be able to land on
        // 0 after the 4096 wrap.
        if (s16(self->sway_phase()) != 0) goto back;
        BLOCK(0x80132154, 2);
        CALL(resident_rand(), 0x8013215C, 4);
        // An even random number gives sway and an odd one gives pause, so either can follow
        // itself. Sway is entered past its start block, with the phase already 0.
        self->step() = (v0 & 1) + 1;
        goto back;
    attach:
        BLOCK(0x8013216C, 4);
        self->sub_state() = a0;
        self->step() = 0;
        goto back;

    attached_state:
        BLOCK(0x8013217C, 6);
        if (self->attach_flag() != 0) goto follow;
        BLOCK(0x80132194, 2);
        // On release the main actor's level sets the starting speed: 0 gives 64, 1 gives 96, 2
        // gives 128 and any other value 256.
        self->sub_state() = free_swing;
        self->vertical_motion() = 0;
        v1 = main->level_168();
        if (v1 == 1) goto ninety_six;
        BLOCK(0x8013219C, 2);
        if (s32(v1) >= 2) goto level_2_or_more;
        BLOCK(0x801321A4, 2);
        if (v1 == 0) goto sixty_four;
    level_2_or_more:
        BLOCK(0x801321AC, 2);
        if (v1 != 2) goto speed_256;
        BLOCK(0x801321B4, 2);
        v0 = 128;
        goto release_speed;
    sixty_four:
        BLOCK(0x801321BC, 2);
        v0 = 64;
        goto release_speed;
    ninety_six:
        BLOCK(0x801321C4, 2);
        v0 = 96;
        goto release_speed;
    speed_256:
        BLOCK(0x801321CC, 1);
        v0 = 256;
    release_speed:
        JOIN(0x801321D0, 1);
        self->swing_speed() = v0;
        JOIN(0x801321D4, 4);
        if (main->side() != 0) goto back;
        BLOCK(0x801321E4, 5);
        // Side 0 reverses the release, so 96 becomes -96; with another side the speed stays
        // positive.
        self->swing_speed() = 0 - u16(self->swing_speed());
        goto back;
    follow:
        BLOCK(0x801321F8, 4);
        main_read = main;
        if (main->side() != 0) goto side_set;
        BLOCK(0x80132208, 4);
        self->linked_record()->swing_angle() = u16(main->half_58());
        goto level_test;
    side_set:
        BLOCK(0x80132218, 4);
        // The angle mirrors the main actor's when side is not 0, and copies it unchanged when side
        // is 0.
        self->linked_record()->swing_angle() = 0 - u16(main->half_58());
    level_test:
        JOIN(0x80132228, 5);
        if (main_read->level_168() < vertical_motion_level) goto no_vertical_motion;
        BLOCK(0x8013223C, 4);
        if (main_read->side() != 0) goto y_decreasing;
        BLOCK(0x8013224C, 12);
        // With the set-up step of 1920, the shift gives 491520, which is 7.5 units in 16.16.
        // Crossing the 720 units between the limits takes 96 calls.
        self->fine_y() = self->fine_y() + (s32(self->vertical_step()) << 8);
        self->vertical_motion() = 2;
        v0 = self->upper_limit();
        // Must be read after the fine_y store, so that the limit test sees the height just
        // reached.
        v1 = self->y();
        v1 = s16(v0) < s16(v1);
        goto limit;
    y_decreasing:
        BLOCK(0x8013227C, 11);
        self->fine_y() = self->fine_y() - (s32(self->vertical_step()) << 8);
        self->vertical_motion() = 1;
        v1 = self->y();
        v0 = self->lower_limit();
        v1 = s16(v1) < s16(v0);
    limit:
        JOIN(0x801322A8, 2);
        if (v1 == 0) goto back;
        BLOCK(0x801322B0, 2);
        // v0 still holds the limit that was passed, upper or lower by branch. Only the integer
        // half is replaced, and vertical_motion keeps its direction while the actor is held at the
        // limit.
        self->y() = v0;
        goto back;
    no_vertical_motion:
        BLOCK(0x801322B8, 2);
        self->vertical_motion() = 0;
        goto back;

    swing_freely:
        BLOCK(0x801322C0, 4);
        if (self->attach_flag() == 0) goto swing_step;
        BLOCK(0x801322D0, 3);
        self->sub_state() = attached_mode;
        self->step() = 0;
        goto back;
    swing_step:
        BLOCK(0x801322DC, 2);
        CALL(pendulum_step(self), 0x801322E4, 2);
        // An answer of 0 means the swing goes on. Once it has come to rest, the idle sway restarts
        // from its first step.
        if (v0 == 0) goto back;
        BLOCK(0x801322EC, 3);
        self->sub_state() = idle_sway;
        self->step() = 0;
        goto back;

    push_state:
        BLOCK(0x801322F8, 4);
        step = self->step();
        // done shares a0 with the 1 loaded at entry. Without this clear, done_test would end the
        // push on its first call.
        done = 0;
        if (step == push_calls) goto push_on;
        BLOCK(0x80132308, 2);
        if (s32(step) >= 2) goto later_push;
        BLOCK(0x80132310, 2);
        if (step == push_start) goto start_push;
    later_push:
        BLOCK(0x80132318, 2);
        if (step == launch) goto launch_swing;
        BLOCK(0x80132320, 2);
        goto done_test;
    start_push:
        BLOCK(0x80132328, 2);
        self->step() = push_calls;
        JOIN(0x80132330, 4);
        // This call only loads the counter; the angle starts to move on the next one.
        self->push_counter() = push_call_count;
        goto done_test;
    push_on:
        BLOCK(0x80132340, 4);
        if (self->push_direction() != 0) goto angle_plus;
        BLOCK(0x80132350, 5);
        {
            const Ptr<LinkedRecord> linked = self->linked_record();
            // Wraps in 16 bits: from 0 the first push gives 65280, which the pendulum step would
            // read as 3840.
            linked->swing_angle() = u16(linked->swing_angle()) - push_angle_step;
        }
        goto count;
    angle_plus:
        BLOCK(0x80132364, 5);
        {
            const Ptr<LinkedRecord> linked = self->linked_record();
            linked->swing_angle() = u16(linked->swing_angle()) + push_angle_step;
        }
    count:
        JOIN(0x80132378, 8);
        v0 = self->push_counter() - 1;
        self->push_counter() = v0;
        // The counter runs 4, 3, 2, 1, 0, so the fourth push call moves the angle and also
        // advances step to launch.
        if (u16(v0) != 0) goto done_test;
        BLOCK(0x80132398, 5);
        self->step() = self->step() + 1;
        goto done_test;
    launch_swing:
        BLOCK(0x801323AC, 4);
        done = 1;
        v0 = launch_speed;
        if (self->push_direction() == 0) goto set_speed;
        BLOCK(0x801323BC, 2);
        // The speed is opposite to the push. Direction 0 lowered the angle, so it launches at +64;
        // the other direction launches at -64, back the way it came.
        v0 = -launch_speed;
    set_speed:
        JOIN(0x801323C4, 1);
        self->swing_speed() = v0;
    done_test:
        JOIN(0x801323C8, 3);
        if (done != 1) goto back;
        BLOCK(0x801323D4, 1);
        v0 = self->sub_state();
        JOIN(0x801323D8, 2);
        self->step() = 0;
        JOIN(0x801323E0, 4);
        // Gives free_swing. attach_flag is not looked at during a push, so an attachment made
        // meanwhile is taken up by the free swing's first call.
        self->sub_state() = v0 - 1;
    back:
        JOIN(0x801323F0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::swing_actor

BODY(stage_d, func_80132020, stage_d::swing_actor::swing_behaviour());
