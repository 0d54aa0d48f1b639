/*
 * Checks two small helpers in several modules that hold them: one turns an angle toward a target
 * by a step that shrinks with the gap, the other keeps a position's x and z within bounds set by a
 * margin. The row builders put the arguments in registers, and the tables are shared by all
 * modules tested.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address approach_angle = 0x8010A828, position_clamp = 0x8010F7B0;

// The gap is (target - current) & 0xFFF; below 0x800 the angle goes on, from 0x800 it goes back.
// The base steps are 16, 8, 4, 2 and 1 for gaps from 0x100, 0x30, 0x20, 0x10 and below. A step
// scale multiplies the middle ones, so gap 0x2F with scale 3 moves 4 * 3 = 12.
Row turn(const char* name, u32 target, u32 current, u32 step_scale, u32 result) {
    return {.name = name, .given = {{a0, target}, {a1, current}, {a2, step_scale}}, .result = result};
}

// Held whole, cut at the band choice, and cut with entries into the bands: every form turns alike.
const Rows turns{
    turn("on target", 0x1234, 0x234, 5, 0x234),
    turn("gap 0x100, no step scale", 0x100, 0, 0, 0x10),
    turn("gap 0x100, step scale 2", 0x100, 0, 2, 0x40),
    turn("gap 0xFF", 0xFF, 0, 0, 8),
    turn("gap 0x2F, step scale 3", 0x2F, 0, 3, 12),
    turn("gap 0x1F", 0x1F, 0, 0, 2),
    turn("gap 0x10, step scale 3", 0x10, 0, 3, 6),
    turn("last steps take one whatever the step scale", 0xF, 0, 9, 1),
    turn("a step scale carries it past the target", 0x30, 0, 8, 0x40),
    turn("high bits drop out", 0x1020, 0x1010, 0, 0x12),
    turn("back, gap 0xFF0", 0, 0x10, 0, 0xE),
    turn("back, last step", 0, 0xF, 0, 0xE),
    turn("back to the target", 0, 1, 0, 0),
    turn("a gap of 0x800 goes back by the largest step", 0x800, 0, 0, 0xFF0),
    turn("back, gap 0xF00, step scale 1", 0, 0x100, 1, 0xE0),
    turn("back, gap 0xFCF", 0, 0x31, 0, 0x29),
    turn("back, gap 0xFDF, step scale 2", 0, 0x21, 2, 0x19),
    turn("on across zero", 0x20, 0xFFF, 0, 3),
};

TEST(AngleApproach, StepsByTheGap) {
    for (const char* modules : {"stage-i-07", "stage-i-01", "stage-i-08"}) {
        play({modules, approach_angle}, turns);
    }
}

// Both entries lie past the subtraction, so the gap must already be in a0 and v0. Gap 0xFF0 means
// 16 back, and 0x20 becomes 0x1E.
TEST(AngleApproach, EntersTheCutsWithTheGapInA0AndV0) {
    play({"stage-i-01", 0x8010A840},
         {{"second half", {{a0, 0x100}, {v0, 0x100}, {a1, 0x20}, {a2, 0}}, {}, {}, {}, 0x30}});
    play({"stage-i-08", 0x8010A8F0},
         {{"into the mirrored bands", {{a0, 0xFF0}, {v0, 0xFF0}, {a1, 0x20}, {a2, 0}}, {}, {}, {}, 0x1E}});
}

constexpr Record vector = record(0);
constexpr Place x = vector.s16(2), z = vector.s16(0xA);

Row kept(const char* name, s32 margin, s32 x_in, s32 z_in, s32 x_out, s32 z_out) {
    return {.name = name,
            .given = {{a0, vector}, {a1, u32(margin)}, {x, x_in}, {z, z_in}},
            .holds = only({{x, x_out}, {z, z_out}})};
}

// The bounds are 5800 + margin and 26200 - margin, or 6200 and 25800 for 400. With 10300 they
// cross at 16100 and 15900: 16000 is raised to 16100 and not tested again, while 16100 passes the
// low test and drops to 15900.
const Rows clamps{
    kept("inside", 400, 6200, 25800, 6200, 25800),
    kept("below", 400, 6199, 6199, 6200, 6200),
    kept("above", 400, 25801, 25801, 25800, 25800),
    kept("each half apart", 400, -5, 30000, 6200, 25800),
    kept("bounds crossed: low first", 10300, 16000, 16100, 16100, 15900),
    kept("bounds crossed: then high", 10300, 16200, 16200, 15900, 15900),
    kept("the upper half of the margin has no effect", 0x10000 + 400, 0, 30000, 6200, 25800),
};

TEST(PositionClamp, HoldsXAndZInside) {
    for (const char* modules : {"stage-i-07", "stage-i-01", "stage-i-08"}) {
        play({modules, position_clamp}, clamps);
    }
}

}  // namespace
}  // namespace test
