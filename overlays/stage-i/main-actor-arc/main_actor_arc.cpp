// The arc that carries the main actor to a landing point that another record gives: a step worked out once for 32
// calls, a vertical speed that starts at -48 units a call and grows by 3, and a landing on the point when the count
// ends or the main actor has come down to the landing height.
#include "game/game.h"

namespace stage_i::main_actor_arc {
namespace {

/// The record that gives the landing point and keeps the arc's progress.
struct ArcTarget : Actor {
    FIELD(u16, arc_timer, 0x40)           // calls left; 1 once the main actor is down at the landing height
    FIELD(s16, arc_vertical_speed, 0x4A)  // added to the main actor's 16.16 y shifted left by 8
    FIELD(s16, arc_step_x, 0x4E)          // the same, per call, for each axis
    FIELD(s16, arc_step_y, 0x50)
    FIELD(s16, arc_step_z, 0x52)
    FIELD(u8, arc_phase, 0x78)
    FIELD(s16, arc_height_offset, 0x8A)  // the landing height is y + this - 100
};

/// Values of arc_phase.
enum : u8 { start_phase, flight_phase };

/// The value of +3 that selects the heading 3072; any other selects the heading 0.
constexpr u8 selects_heading_3072 = 4;
constexpr s16 heading_3072 = 3072, heading_0 = 0, approach_a2 = 64;
constexpr s32 start_state = 99, landing_state = 231, landing_a2 = 5;  // object states, and a2 of the landing change
constexpr s16 first_vertical_speed = -12288, vertical_speed_gain = 768;
constexpr u16 flight_calls = 34;
constexpr s32 landing_height_term = -100;

/// (d * 256) / 32, a signed division that rounds toward zero.
s32 step_for(s32 difference) {
    s32 scaled = s32(word(difference) << 8);
    if (scaled < 0) scaled += 31;
    return scaled >> 5;
}

/// a0: the target record. 1 on the call that lands the main actor, else 0.
Answer arc_to_target() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ArcTarget> target{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int phase{v1}, difference{v0}, landing_y{v0};

    ROUTINE(0x80113854, 11) {
        frame.open();
        target = a0;
        main = main_actor;
        phase = target->arc_phase();
        v0 = 1;
        if (phase == start_phase) goto start;
        BLOCK(0x80113880, 2);
        if (phase == flight_phase) goto fly;
        BLOCK(0x80113888, 2);
        v0 = 0;
        goto epilogue;

    start:
        BLOCK(0x80113890, 6);
        target->arc_phase() = flight_phase;
        CALL(resident_object_change_state(main, start_state, 0), 0x801138A8, 11);
        target->arc_vertical_speed() = first_vertical_speed;
        target->arc_timer() = flight_calls;
        {
            s32 to = target->x();
            s32 from = main->x();
            difference = to - from;
        }
        if (s32(word(difference) << 8) >= 0) goto x_scaled;
        BLOCK(0x801138D4, 1);
    x_scaled:
        JOIN(0x801138D8, 10);
        target->arc_step_x() = s16(step_for(s32(difference)));
        {
            s32 y = target->y();
            s32 offset = target->arc_height_offset();
            s32 from = main->y();
            difference = y + offset + landing_height_term - from;
        }
        if (s32(word(difference) << 8) >= 0) goto y_scaled;
        BLOCK(0x80113900, 1);
    y_scaled:
        JOIN(0x80113904, 9);
        target->arc_step_y() = s16(step_for(s32(difference)));
        {
            s32 to = target->z();
            s32 from = main->z();
            difference = to - from;
        }
        if (s32(word(difference) << 8) >= 0) goto z_scaled;
        BLOCK(0x80113928, 1);
    z_scaled:
        JOIN(0x8011392C, 4);
        target->arc_step_z() = s16(step_for(s32(difference)));
        v0 = 0;
        goto epilogue;

    fly:
        BLOCK(0x8011393C, 19);
        {
            s32 step = target->arc_step_x();
            main->fine_x() += s32(word(step) << 8);
        }
        {
            s32 step = target->arc_step_y();
            main->fine_y() += s32(word(step) << 8);
        }
        {
            s32 step = target->arc_step_z();
            main->fine_z() += s32(word(step) << 8);
        }
        a0 = heading_0;
        if (target->variant() != selects_heading_3072) goto turn;
        BLOCK(0x80113988, 1);
        a0 = heading_3072;
    turn:
        JOIN(0x8011398C, 3);
        CALL(resident_angle_approach(a0, main->heading(), approach_a2), 0x80113998, 12);
        main->heading() = s16(v0);
        {
            s32 speed = target->arc_vertical_speed();
            main->fine_y() += s32(word(speed) << 8);
        }
        v0 = u16(target->arc_vertical_speed()) + vertical_speed_gain;
        target->arc_vertical_speed() = s16(v0);
        if (s16(v0) <= 0) goto count_down;
        BLOCK(0x801139C8, 9);
        {
            s32 y = target->y();
            s32 offset = target->arc_height_offset();
            landing_y = y + offset + landing_height_term;
        }
        if (main->y() < s32(landing_y)) goto count_down;
        BLOCK(0x801139EC, 2);
        target->arc_timer() = 1;

    count_down:
        JOIN(0x801139F4, 7);
        v0 = u16(u16(target->arc_timer()) - 1);
        target->arc_timer() = u16(v0);
        if (v0 != 0) goto not_landed;
        BLOCK(0x80113A10, 12);
        main->x() = target->x();
        {
            s32 y = target->y();
            s32 offset = target->arc_height_offset();
            main->y() = s16(y + offset + landing_height_term);
        }
        main->z() = target->z();
        CALL(resident_object_change_state(main, landing_state, landing_a2), 0x80113A40, 4);
        v1 = heading_0;
        if (target->variant() != selects_heading_3072) goto face;
        BLOCK(0x80113A50, 1);
        v1 = heading_3072;
    face:
        JOIN(0x80113A54, 4);
        main->heading() = s16(v1);
        v0 = 1;
        goto epilogue;

    not_landed:
        BLOCK(0x80113A64, 1);
        v0 = 0;
    epilogue:
        JOIN(0x80113A68, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::main_actor_arc

BODY(stage_i, func_80113854, stage_i::main_actor_arc::arc_to_target());
