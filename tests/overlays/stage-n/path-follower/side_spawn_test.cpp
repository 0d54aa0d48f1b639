/*
 * Checks the routine at 0x8010C678, which asks for a new record, places it beside the follower and
 * gives it a vector built from the node's orientation and four random draws. The side argument
 * shifts the position along the follower's third column and picks the sign of the lateral term.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), new_record = record(1), node = record(2);
constexpr Address resident_800310F4 = 0x800310F4, resident_rand = 0x8009A450;

// The follower at (1000, 2000, 3000), turned by rows (100 200 300) (400 500 600) (700 800 900); its node's
// orientation, rows stored back to front, has column 0 = (1000, -2000, 3000) and column 2 = (-800, 1600, 2400).
const Values scene{{self.u8(4), 1},
                   {self.s16(0x2E), 1000},
                   {self.s16(0x32), 2000},
                   {self.s16(0x36), 3000},
                   {self.s16(0x98), {100, 200, 300, 400, 500, 600, 700, 800, 900}},
                   {self.u32(0x60), node},
                   {node.s16(16), {-800, 0, 1000, 1600, 0, -2000, 2400, 0, 3000}}};
// f = 769, u = 15873; the fourth draw makes the lateral term 64 or -64 by the side.
const Answers draws{{resident_800310F4, new_record}, {resident_rand, {0x100, 0x100, 0x100, 0x8000}}};
// The record is asked for before any random draw. When none is made, or the main state is not 1,
// the random sequence is left unadvanced.
const Calls asked{{resident_800310F4, 1024, -40}, resident_rand, resident_rand, resident_rand, resident_rand};

TEST(SideSpawn, PlacesTheNewRecordAndGivesItAVector) {
    // Side 0 gives the position without the side offset, (1006, 2012, 3018). Side 160 adds 160 *
    // (300, 600, 900) / 4096 = (11, 23, 35). Side -160 adds (-12, -24, -36), because the division
    // rounds down and not toward zero.
    play({"stage-n", 0x8010C678, {self, 160}, scene, draws},
         {
             {"side 160",
              {},
              {},
              asked,
              only({{new_record.s16(0x2C), {1017, 2035, 3053}}, {new_record.s16(0x34), {9, -71, 39}}})},
             {"side -160, the lateral term mirrored",
              {a1, -160},
              {},
              asked,
              only({{new_record.s16(0x2C), {994, 1988, 2982}}, {new_record.s16(0x34), {12, -78, 30}}})},
             {"side 0 counts as positive and adds no side offset",
              {a1, 0},
              {},
              asked,
              only({{new_record.s16(0x2C), {1006, 2012, 3018}}, {new_record.s16(0x34), {9, -71, 39}}})},
             {"nothing made", {}, {resident_800310F4, 0}, {{resident_800310F4, 1024, -40}}, only()},
             {"made, but the follower is not in main state 1",
              {self.u8(4), 2},
              {},
              {{resident_800310F4, 1024, -40}},
              only()},
         });
}

}  // namespace
}  // namespace test
