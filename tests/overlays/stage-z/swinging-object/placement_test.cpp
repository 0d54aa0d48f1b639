/*
 * Checks how the routine at 0x8012DD44 turns a pivot, an arm length and two angles into a
 * position, with the sine and cosine answered by the test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;

TEST(SwingingObjectPlacement, PlacesItAtTheEndOfItsArm) {
    // Sine and cosine take 4096 as one. At rest the whole 300 goes into Y, -200 + 300 = 100.
    // Tilted, it goes sideways and the heading splits it: 300 * 1024 / 4096 = 75 on X and 300 *
    // 2048 / 4096 = 150 on Z.
    const Values arm{{self.s16(0x60), {1000, -200, 2000, 0, 300}}, {self.s16(0x56), 512}};
    play({"stage-z-02", 0x8012DD44, {self}, arm},
         {{"at rest",
           {self.s16(0x58), 0},
           {{resident_sin, {0, 2048}}, {resident_cos, {4096, 1024}}},
           {{resident_sin, 0}, {resident_cos, 0}, {resident_sin, 512}, {resident_cos, 512}},
           only({{self.s16(0x2E), 1000}, {self.s16(0x32), 100}, {self.s16(0x36), 2000}})},
          {"tilted toward its heading",
           {self.s16(0x58), 1024},
           {{resident_sin, {4096, 2048}}, {resident_cos, {0, 1024}}},
           {{resident_sin, 1024}, {resident_cos, 1024}, {resident_sin, 512}, {resident_cos, 512}},
           only({{self.s16(0x2E), 1000 + 75}, {self.s16(0x32), -200}, {self.s16(0x36), 2000 + 150}})}});
}

}  // namespace
}  // namespace test
