/*
 * Checks a routine that passes fixed table addresses to a resident routine and returns its answer,
 * and another that hands its primitive pointer back when a size on the stack is below one.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address hand_on_trail_tables = 0x801139B4, draw_quad_pair = 0x80112F3C, early_exit_tail = 0x80113070;
constexpr Address resident_80029664 = 0x80029664;

// The answer 0x2468 has to come back unchanged as the result.
TEST(SmallRoutines, HandsTheTrailTablesOnWhateverItIsGiven) {
    play({"stage-l", hand_on_trail_tables, {}, {}, {resident_80029664, 0x2468}},
         {
             {.name = "no arguments",
              .calls = {{resident_80029664, 0x80126C0C, 62, 0x80126E0C, 0x80126F0C, with({ra, 0x801139DC})}},
              .holds = only(),
              .result = 0x2468},
             {.name = "arguments are ignored",
              .given = {{a0, 1}, {a1, 2}, {a2, 3}, {a3, 4}},
              .calls = {{resident_80029664, 0x80126C0C, 62, 0x80126E0C, 0x80126F0C}},
              .result = 0x2468},
         });
}

// a0 to a3 carry the first four arguments and the stack the rest from sp+0x10, so the half at
// sp+0x14 is the sixth. It is read signed: -5 exits early as 0 does, instead of counting as 65531.
TEST(SmallRoutines, QuadPairWithItsHalfAtSp14BelowOneGivesItsPrimitivePointerBack) {
    constexpr Record primitive_pointer = record(0);
    const Values untouched{{a0, 0x11}, {a1, 0x22}, {a2, 0x33}, {a3, 0x44}, {v1, 0x55}, {t0, 0x66}, {t8, 0x77}};
    // The tail returns what t7 holds, so code that reaches it must have put the pointer there.
    play({"stage-l", early_exit_tail, {}, untouched + Values{{t7, 0x80131234}}},
         {{.name = "the tail alone", .calls = {}, .holds = only(untouched), .result = 0x80131234}});
    play({"stage-l", draw_quad_pair, {primitive_pointer, 160, 120, 20}, {{stack.u32(0x10), 30}, {stack.u32(0x18), 3}}},
         {
             {"a half of 0 at sp+0x14", {stack.s16(0x14), 0}, {}, {}, only(), primitive_pointer},
             {"a negative half at sp+0x14", {stack.s16(0x14), -5}, {}, {}, only(), primitive_pointer},
         });
}

}  // namespace
}  // namespace test
