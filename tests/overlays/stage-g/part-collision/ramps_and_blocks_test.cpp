/*
 * Checks two routines that treat a part either as a solid block or as a ramp, one along x and one
 * along z. As a block, the part pushes the mover out along one axis. As a ramp, it clamps the
 * mover sideways, carries it 10 units, computes a surface height from a sine and the distance
 * along the slope, and stands the mover there if it has reached that height. A second part, found
 * through the object, can take over as the surface. The last test enters the z routine at inner
 * addresses with registers set by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record mover = record(0), object = record(1), part = record(2), top_part = record(3);
constexpr Address resident_80022C78 = 0x80022C78, resident_sin = 0x80083E80;
// Block or ramp is decided inside each routine on every call. Both look at the mode word at
// 0x1F800094; the z routine also requires the mover's y to be greater than the part's, so with the
// mode set it can still act as a ramp.
constexpr Address ramp_along_x_or_block = 0x80110E20, ramp_along_z_or_block = 0x80111184;
// The mode word is global rather than a field of the object, so a test that wants a block must set
// it, and the ramp tests leave it out of their setting.
constexpr Place m_byte_0D = mover.u8(0x0D), m_x = mover.s16(0x2E), m_y = mover.s16(0x32), m_z = mover.s16(0x36),
                p_x = part.s32(0x2C), p_y = part.s32(0x30), p_z = part.s32(0x34), top_y = top_part.s32(0x30),
                side_block_mode = mem.u32(0x1F800094);

// The part at (1000, 500, 2000), the ramp starting 100 short of it; the mover's offsets are 30 and 40, the object's
// 20 and 60. The reach is 50.
const Values setting{{mover.s16(0x84), 30},
                     {mover.s16(0x86), 40},
                     {object.s16(0x80), 100},
                     {object.s16(0x82), 400},
                     {object.s16(0x84), 20},
                     {object.s16(0x86), 60},
                     {object.u32(0xD0), top_part},
                     {p_x, 1000},
                     {p_y, 500},
                     {p_z, 2000},
                     {top_y, 400}};
// Every sine is answered with 2048, half of 4096, so the surface changes by half the distance
// along the ramp and the expected heights can be worked out by hand. The angle does not affect the
// answer; it is checked as the call's argument instead, 341 along x and 409 along z.
const Answers half_sine{resident_sin, 2048};

// The axis with the shorter way out wins. At x 700 and z 2180 the edges are 670 and 2190, so 30
// loses to 10 and z changes. At z 1840 both distances are 30, and z is taken. The result is 1 when
// the mover was moved and 0 when it was outside. In the x routine height plays no part, which the
// y of -5000 shows; in the z routine a y of 501 is just enough to select the block.
TEST(StageGSideBlocks, PushTheMoverOutOnTheAxisOfLeastOverlap) {
    // Along x the block reaches 330 short of the part and 50 past it, along z 190 either side.
    play({"stage-g-01",
          ramp_along_x_or_block,
          {mover, object, part},
          setting + Values{{side_block_mode, 1}, {m_y, -5000}}},
         {
             {"just past the part on x", {{m_x, 1100}, {m_z, 2000}}, {}, {}, only({m_x, 1050}), 1},
             {"far short of the part on x", {{m_x, 700}, {m_z, 2000}}, {}, {}, only({m_x, 670}), 1},
             {"near the z edge", {{m_x, 700}, {m_z, 2180}}, {}, {}, only({m_z, 2190}), 1},
             {"a tie goes along z", {{m_x, 700}, {m_z, 1840}}, {}, {}, only({m_z, 1810}), 1},
             {"a wide mover", {{m_x, 1100}, {m_z, 2000}, {m_byte_0D, 0x10}}, {}, {}, only({m_x, 1090}), 1},
             {"outside on x", {{m_x, 1331}, {m_z, 2000}}, {}, {}, only(), 0},
             {"outside on z", {{m_x, 1000}, {m_z, 1809}}, {}, {}, only(), 0},
         });
    // Along x 190 either side, along z 320 short of the part and 50 past it; only for a mover whose y is greater than
    // the part's.
    play({"stage-g-01",
          ramp_along_z_or_block,
          {mover, object, part},
          setting + Values{{side_block_mode, 1}, {m_y, 501}}},
         {
             {"just past the part on z", {{m_x, 1000}, {m_z, 2050}}, {}, {}, only({m_z, 2050}), 1},
             {"far short of the part on z", {{m_x, 1100}, {m_z, 1700}}, {}, {}, only({m_z, 1680}), 1},
             {"near the x edge", {{m_x, 820}, {m_z, 2000}}, {}, {}, only({m_x, 810}), 1},
             {"more than 320 off on z", {{m_x, 1000}, {m_z, 1679}}, {}, {}, only(), 0},
             {"outside on x", {{m_x, 1191}, {m_z, 2000}}, {}, {}, only(), 0},
             // Level with the part it is a ramp, whose window this mover misses.
             {"level with the part", {{m_y, 500}, {m_x, 1000}, {m_z, 1700}}, {}, {}, only(), 0},
         });
}

// The y step of 9 comes before the comparison with the surface. From 430 it gives 439, equal to
// the surface, so the mover stands; from 420 it gives 429 and nothing more happens. The top part's
// own standing height is 489 - 20 - 30 = 439, which also stands the mover and is returned; at 488
// it is one less than the slope and is ignored. At x 1159 the mover is 259 along the ramp, one
// short of the 260 needed to be carried, so it is just clamped sideways.
TEST(StageGRamps, CarryTheMoverAlongAndStandItOnTheSlope) {
    // Carried from x 1300 to 1290, 390 along the ramp: half of it is 195, so the slope stands at 500 - 31 - 30.
    const Calls carried_and_stood{{resident_sin, 341}, {resident_sin, 341}, {resident_80022C78, mover, with({a1, 30})}};
    play({"stage-g-01",
          ramp_along_x_or_block,
          {mover, object, part},
          setting + Values{{m_x, 1300}, {m_y, 440}, {m_z, 2000}},
          half_sine},
         {
             {"onto the slope", {m_y, 440}, {}, carried_and_stood, only({{m_x, 1290}, {m_y, 439}}), 31},
             {"y less than the surface: the y step only",
              {m_y, 420},
              {},
              {{resident_sin, 341}, {resident_sin, 341}},
              only({{m_x, 1290}, {m_y, 429}}),
              1},
             {"just onto it", {m_y, 430}, {}, carried_and_stood, {{m_y, 439}}, 31},
             {"the top part caps it", {{m_y, 420}, {top_y, 489}}, {}, carried_and_stood, {{m_y, 439}}, 439},
             {"the top part's standing height less than the surface height",
              {{m_y, 420}, {top_y, 488}},
              {},
              {etc},
              {{m_y, 429}},
              1},
             {"less than 260 along the ramp: only held", {{m_x, 1159}, {m_z, 2180}}, {}, {}, only({m_z, 2140}), 1},
             {"held on the other side", {{m_x, 1159}, {m_z, 1820}}, {}, {}, only({m_z, 1860}), 1},
             // The vertical window reads its difference, its lo, then its span; the distance along the ramp the
             // mover, then the part.
             {.name = "the order of the window's and the distance's reads",
              .given = {{m_x, 1159}, {m_z, 2180}},
              .accesses = {etc, load(mover.u16(0x32)), load(part.u16(0x30)), load(mover.u16(0x84)),
                           load(object.u16(0x84)), load(mover.s16(0x86)), load(object.s16(0x86)), etc,
                           load(mover.u16(0x2E)), load(part.u16(0x2C)), load(object.u16(0x80)), etc}},
             {.name = "the slope and the top take the mover's offset from one read",
              .given = {m_y, 440},
              .accesses = {etc, resident_sin, load(part.u16(0x30)), load(mover.u16(0x84)), load(object.u32(0xD0)),
                           load(top_part.u16(0x30)), load(object.u16(0x84)), load(mover.s16(0x32)), etc}},
             {"out on x", {m_x, 1621}, {}, {}, only(), 0},
             {"out on z", {m_z, 2191}, {}, {}, only(), 0},
             {"a y far less", {m_y, 149}, {}, {}, only(), 0},
             {"a y far greater", {m_y, 851}, {}, {}, only(), 0},
         });
    // Carried from z 2100 to 2090, 190 along the ramp: the slope stands at 500 - (95 - 250) - 30.
    play({"stage-g-01",
          ramp_along_z_or_block,
          {mover, object, part},
          setting + Values{{m_x, 1000}, {m_z, 2100}},
          half_sine},
         {
             {"onto the slope",
              {m_y, 620},
              {},
              {{resident_sin, 409}, {resident_sin, 409}, resident_80022C78},
              only({{m_z, 2090}, {m_y, 625}}),
              -155},
             {"y less than the surface: the y step only",
              {m_y, 600},
              {},
              {{resident_sin, 409}, {resident_sin, 409}},
              only({{m_z, 2090}, {m_y, 609}}),
              1},
             {"held on x", {{m_y, 600}, {m_x, 1150}}, {}, {etc}, {{m_x, 1140}}, 1},
             {"more than 320 along z", {{m_y, 600}, {m_z, 2321}}, {}, {}, only(), 0},
             {"short of the ramp's start", {{m_y, 600}, {m_z, 1849}}, {}, {}, only(), 0},
         });
}

TEST(StageGRamps, ModuleStageG16EntersAtItsBlocks) {
    // The inner entries expect the mover in s1, the object in s0, the part in s2 and the reach of
    // 50 in t2. A row may replace one of them where the routine has already reused the register,
    // as the last row does with s0.
    const Values registers{{s1, mover}, {s0, object}, {s2, part}, {t2, 50}};
    // The first entry already has its distances in a0 to a3, t0 and t1, and moves x to 1000 + 190.
    // The second gets a dz of -330, beyond the 320 the block reaches, and returns 0. At the third,
    // s0 no longer holds the object but half the distance along the ramp, 95, so the height is 500
    // - (95 - 250) - 30 = 625. The comparison with the surface is already behind it: y goes from
    // 600 straight to 625.
    play({"stage-g-16",
          ramp_along_z_or_block,
          {},
          setting + registers + Values{{m_x, 1000}, {m_z, 2100}, {m_y, 600}},
          half_sine},
         {
             {.name = "the block mode's choice",
              .given = {{a0, 180}, {a1, 10}, {a2, 190}, {a3, 190}, {t0, 50}, {t1, 50}},
              .holds = only({m_x, 1190}),
              .result = 1,
              .start = 0x80111298},
             {.name = "a negative dz", .given = {v1, -330}, .result = 0, .start = 0x801113A8},
             {.name = "the stand", .given = {s0, 95}, .holds = only({m_y, 625}), .result = -155, .start = 0x80111480},
         });
}

}  // namespace
}  // namespace test
