// The sums behind the multi-phase object's arcs and runs, from a frame count that its level and the game-wide word
// shorten.
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

constexpr int arc_frames = 32, run_frames = 34, most_taken_by_level = 19;
constexpr int arc_h_flagged = 546, arc_h_otherwise = 420;

constexpr Ref<PhaseObject> self{a0};
constexpr Int n{v0}, d{v0}, dividend{v1}, q1{a2};

/// The vertical arc: a y speed and a y acceleration that bring the y speed back to about 0 in its frame count, which
/// it keeps for the horizontal speed.
Answer set_up_arc() {
    constexpr Int flag{a1}, h_value{v1};

    ROUTINE(0x80126788, 9) {
        if ((n = 3 * self->level() + 1) >= most_taken_by_level + 1) {
            BLOCK(0x801267AC, 1);
            n = most_taken_by_level;
        }
        JOIN(0x801267B0, 3);
        h_value = arc_h_flagged;
        if (flag == 0) {
            BLOCK(0x801267BC, 1);
            h_value = arc_h_otherwise;
        }
        JOIN(0x801267C0, 7);
        d = arc_frames - frame_shortening - n;
        dividend = h_value << 9;
        RUN(0x801267DC, 0x801267F4, checked_divide(dividend, d));
        JOIN(0x801267F8, 6);
        q1 = quotient();
        RUN(0x80126810, 0x80126828, checked_divide(q1, d));
        JOIN(0x8012682C, 6);
        self->frame_count() = d;
        self->y_speed() = -q1;
        self->y_acceleration() = quotient();
        return ret();
    }
}

/// The horizontal speed: the caller's value times 256 over the frame count that the vertical arc stored.
Answer set_up_arc_speed() {
    constexpr Int v{a1}, e{v0};

    ROUTINE(0x80126844, 5) {
        e = self->frame_count();
        dividend = v << 8;
        RUN(0x80126858, 0x80126870, checked_divide(dividend, e));
        JOIN(0x80126874, 3);
        self->speed() = quotient();
        return ret();
    }
}

/// The decelerated run: a speed from the caller's value and its per-frame change, over a frame count of its own.
Answer set_up_run() {
    constexpr Int h{a1};

    ROUTINE(0x80126880, 7) {
        if ((n = self->level() + 1) >= most_taken_by_level + 1) {
            BLOCK(0x8012689C, 1);
            n = most_taken_by_level;
        }
        JOIN(0x801268A0, 8);
        d = run_frames - frame_shortening - n;
        dividend = h << 9;
        RUN(0x801268C0, 0x801268D8, checked_divide(dividend, d));
        JOIN(0x801268DC, 6);
        q1 = quotient();
        RUN(0x801268F4, 0x8012690C, checked_divide(q1, d));
        JOIN(0x80126910, 5);
        self->speed() = q1;
        self->speed_change() = -quotient();
        return ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80126788, stage_z::phase_object::set_up_arc());
BODY(stage_z, func_80126844, stage_z::phase_object::set_up_arc_speed());
BODY(stage_z, func_80126880, stage_z::phase_object::set_up_run());
