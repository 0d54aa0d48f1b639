/*
 * Runs four stage-b-01 routines on a mover and a target it may hold, stand on or be pushed out of.
 * `meeting` builds the shared scene, and the givens of a row override it, as "busy" does with the
 * target's first byte. Many rows fix the class that `classify` answers, -1 for apart, then check
 * which calls and stores follow from it.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address hand_over = 0x8001FDB4;
const Values holding = {mover.u8(0x144), 1};

Scene meeting(Address start, int flag = 0) {
    return {"stage-b-01",
            start,
            {mover, other, flag},
            {sizes(), other_at_centre(), {other.u8(0), 1}, {angle, direction}},
            fixed_angles()};
}

// `land` is called with y already at 1800, the target's 2000 less the 200 above, so y must be
// stored before the call. Flags at 4 stop the push but not the store of the turn code. The -32767
// handed over is 0x8001 as a signed halfword.
TEST(HoldTarget, Idle) {
    play(meeting(0x8010B168),
         {
             {"apart", holding, {classify, -1}, {{classify, mover, other, 0}}, only()},
             {"busy", {other.u8(0), 3}, {}, {classify}, only()},
             {"held", holding, {classify, 1}, {classify, {hand_over, other, -32767, 3, 30}}, only()},
             {"held when small", {holding, {status, 0x8000}}, {}, {classify, {0x8001F054, mover, other}}, only()},
             {"beside", holding, {classify, 2}, {etc, {turn, direction, facing, 1}}, only({pushed(), {turn_code, 3}})},
             {"beside, immovable", {flags, 4}, {}, {classify, turn}, only({turn_code, 3})},
             {"on top", {}, {classify, 1}, {classify, {land, mover, 150, with({y, 1800})}}, only({y, 1800})},
             {"rising", {jump_phase, 1}, {classify, 1}, {classify}, only()},
             {"underneath", {}, {classify, 3}, {classify}, only()},
         });
}

// A first byte of 5 stops the small mover's contact test here, though not in Heavy. The gate is
// still 0 during the hand-over and becomes 2 after it.
TEST(HoldTarget, Fixed) {
    const Values fixed = {other.u8(0), 5};
    play(meeting(0x8010B2FC, 1),
         {
             {"intangible", {status, 0x8200}, {}, {}, only()},
             {"small", {status, 0x8000}, {}, {{contact_test, mover, other}}, only()},
             {"small and busy", {{status, 0x8000}, fixed}, {}, {}, only()},
             {"apart", fixed, {classify, -1}, {{classify, mover, other, 1}}, only()},
             {"held", holding, {}, {classify, {hand_over, other, 2, 16, 30, with({gate, 0})}}, only({gate, 2})},
             {.name = "dislodged",
              .given = {fixed, {flags, 4}},
              .answers = {classify, 1},
              .stores = {{other.u8(0), 1}, {other.u8(4), {2, 0, 0}}, pushed()}},
         });
    // With the last argument 0 the target keeps its 5, where 1 lets "dislodged" reset it. The push
    // gives x = 1000 + 200 * 2048 / 4096 = 1100. For z, 200 * -1025 / 4096 rounds down to -51, and
    // 3000 + 51 = 3051.
    play(meeting(0x8010B2FC, 0), {{.name = "stays", .given = fixed, .stores = pushed()}});
}

// Holding is looked at before status bit 0x200, since "held" sets both and still hands over. A
// mover already in state 19 breaks the target without entering the state again.
TEST(HoldTarget, Loose) {
    const Values rolling = {{other.u8(0x46), 1}, {mover.u8(4), 1}};
    // The direction 0x123 shifted down by 4 is 0x12, and half a turn in byte angles, 0x80, makes
    // it 0x92.
    const Values broken = {retired(other), {other.u8(0x2B), 0x92}};
    const Values beside = {{x, 1100}, {flag_60, 1}, {z, 3051}, {turn_code, 3}, {other.u8(0x5E), 3}};
    const Values leaning = {{side, 1}, {mover.u8(0x46), 198}};
    play(meeting(0x8010BA18),
         {
             {"in a scene", {gate, 1}, {touch, 1}, {{touch, mover, other}}, only(retired(other))},
             {"in a scene, apart", {gate, 1}, {}, {touch}, only()},
             {"held", {holding, {status, 0x200}}, {}, {{classify, mover, other, 0}, {hand_over, other, 1, 3, 30}}},
             {"intangible", {rolling, {status, 0x200}}, {}, {classify}, only()},
             {"immovable", {rolling, {flags, 4}}, {}, {classify}, only()},
             {.name = "run over", .given = rolling, .stores = {state_19_set(), broken}},
             {.name = "run over again", .given = {rolling, state(19)}, .stores = broken},
             {"upper side", {}, {}, {classify}, only()},
             {"on top", {}, {classify, 1}, {classify, {land, mover, 50}}, only({y, 1800})},
             {.name = "from behind", .given = {leaning, {side, 0}}, .answers = {classify, 3}, .stores = beside},
             {"shoved", leaning, {classify, 2}, {etc}, only({beside, {turn_code, 11}, {other.u8(0x5E), 11}})},
         });
}

// Unlike Idle, this routine lands first and places afterwards: `land` still sees y at 0. The whole
// 32-bit height is then written, which clears the 7 left in its fraction.
TEST(HoldTarget, Heavy) {
    const Values pushed_out_flags = {{flag_60, 1}, {turn_code, 3}};
    play(
        meeting(0x8010BC80),
        {
            {"intangible", {status, 0x200}, {}, {}, only()},
            {"small", {{status, 0x8000}, {other.u8(0), 5}}, {}, {{contact_test, mover, other}}, only()},
            {"apart", {}, {classify, -1}, {{classify, mover, other, 0}}, only()},
            {"held", holding, {}, {classify, {hand_over, other, -32764, 16, 30}}, only()},
            {"on top", {fine_y, 7}, {classify, 1}, {classify, {land, mover, with({y, 0})}}, only({fine_y, 1800 << 16})},
            {"underneath", {}, {classify, 3}, {etc}, only({pushed(), pushed_out_flags})},
            {"immovable", {flags, 4}, {}, {classify, turn}, only(pushed_out_flags)},
        });
}

}  // namespace
}  // namespace test::contacts
