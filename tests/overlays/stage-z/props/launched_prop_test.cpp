/*
 * Covers three routines of a launched prop: 0x8012F0F4 places it by sub-type, 0x8012F280 slides it
 * and then throws it, and 0x8012F404 flies it with weaker rebounds. The last two share the flight:
 * 0x80041A1C is called, the y speed moves the position, and landing puts y at -12090 and raises
 * the sub-state by one. The tests plant their own starting values, so they can run in any order.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place life = self.u8(4), sub_state = self.u8(5), sub_type = self.u8(0x5E), x = self.s16(0x2E),
                y = self.s16(0x32), z = self.s16(0x36), speed = self.s16(0x44), velocity_y = self.s16(0x4A);
constexpr Place progress_800BF816 = mem.u8(0x800BF816);
constexpr Address resident_80051B70 = 0x80051B70, resident_rand = 0x8009A450, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_80041A1C = 0x80041A1C, resident_800521F4 = 0x800521F4;

TEST(LaunchedProp, IsPlacedBySubType) {
    // The planted cosine and sine are divided by 16 here, 4096 to 256 and 2048 to 128, and the
    // sine is negated for +0x4C.
    const Values velocity{
        {self.s16(0x48), 4096 >> 4}, {self.s16(0x4C), -(2048 >> 4)}, {velocity_y, -6144}, {self.s16(0x50), 896}};
    // The order of the random numbers matters, as each has its own use. The first picks the last
    // argument of 0x80051B70, 47 for 1 and 48 for 0; a nonzero answer from that call is returned
    // at once with nothing written. Sub-types 2 and 3 spend one more on the choice of point. The
    // next offsets y, and the last sets the speed. Sub-type 1 keeps the low 8 bits for y, so 0x1FF
    // adds 255; sub-type 2 keeps 7, so 0xFF adds 127. Sub-type 0 draws none.
    play({"stage-z-02",
          0x8012F0F4,
          {self},
          {{mem.u16(0x1F800160), 0x0010}, {mem.u16(0x1F800164), 100}},
          {{resident_cos, 4096}, {resident_sin, 2048}}},
         {{"beside the reference",
           {},
           {},
           {{resident_80051B70, self, 12, 47}},
           only({{x, -46}, {y, -13135}, {z, 182}}),
           0},
          {"refused",
           {sub_type, 1},
           {{resident_rand, 1}, {resident_80051B70, 5}},
           {resident_rand, {resident_80051B70, self, 12, 47}},
           only(),
           5},
          {"sub-type 1 at its fixed point",
           {sub_type, 1},
           {resident_rand, {0, 0x1FF, 3}},
           {resident_rand,
            {resident_80051B70, self, 12, 48},
            resident_rand,
            resident_rand,
            {resident_cos, 641},
            {resident_sin, 641}},
           only({velocity, {x, 12607}, {y, 255 - 12500}, {z, 16622}, {speed, 8192 - 3 * 288}}),
           896},
          {"at one of two points, bit 0 set",
           {sub_type, 2},
           {resident_rand, {1, 1, 0xFF, 0x7FF}},
           {resident_rand,
            {resident_80051B70, self, 12, 47},
            resident_rand,
            resident_rand,
            resident_rand,
            resident_cos,
            resident_sin},
           only({velocity, {x, 13240}, {y, -12700 + 0x7F}, {z, 16733}, {speed, 8192 + 0x3FF}}),
           896},
          {"at the other, bit 0 clear",
           {sub_type, 3},
           {resident_rand, {1, 0, 0, 0}},
           {etc},
           {{x, 12840}, {y, -12400}, {z, 16800}, {speed, 8192}},
           896}});
}

TEST(LaunchedProp, SlidesAndBounces) {
    const Calls flight{{resident_80041A1C, self, 1}};
    // A slide adds 40 to y and 56 to +0x58: -12500 becomes -12460 and goes on sliding, -12397
    // becomes -12357 and launches. In flight +0x50 is added to the y speed, which is held at
    // 10240: 10000 + 896 would be 10896. Landing from -12091 with speed 0x200 would reach -12089,
    // so y is set back to -12090; just the upper half is rewritten, and the fraction 0x1234 stays.
    play({"stage-z-02", 0x8012F280, {self}, {{progress_800BF816, 1}}, {{resident_cos, 100}, {resident_sin, 200}}},
         {{"slides", {y, -12500}, {}, {}, only({{y, -12460}, {self.s16(0x58), 56}})},
          {"launches itself",
           {y, -12397},
           {},
           {{resident_cos, 2100}, {resident_sin, 2100}, {resident_800521F4, 0, 0, 192, 4}},
           only({{y, -12357},
                 {self.s16(0x58), 56},
                 {velocity_y, -8192},
                 {self.s16(0x50), 896},
                 {self.s16(0x48), 100},
                 {self.s16(0x4C), -200},
                 {speed, 40},
                 {sub_state, 1}})},
          {"flies",
           {{sub_state, 1}, {self.u32(0x30), u32(-12200) << 16}, {velocity_y, 0x100}, {self.s16(0x50), 896}},
           {},
           flight,
           only({{self.u32(0x30), u32(-12199) << 16},
                 {velocity_y, 0x100 + 896},
                 {self.s16(0x56), 32},
                 {self.s16(0x58), -168}})},
          {.name = "reads its y speed again for the sum",
           .given = {{sub_state, 1}, {velocity_y, 0x100}},
           .accesses = {etc, resident_80041A1C, load(velocity_y), load(self.s32(0x30)), load(self.u16(0x4A)),
                        load(self.u16(0x50)), store(velocity_y), etc}},
          {"falls no faster",
           {{sub_state, 1}, {self.u32(0x30), u32(-12200) << 16}, {velocity_y, 10000}, {self.s16(0x50), 896}},
           {},
           flight,
           {velocity_y, 10240}},
          {"lands",
           {{sub_state, 2}, {self.u32(0x30), (u32(-12091) << 16) | 0x1234}, {velocity_y, 0x200}, {self.s16(0x56), 5}},
           {},
           flight,
           {{y, -12090},
            {self.u16(0x30), 0x1234},
            {self.s16(0x56), 0},
            {self.s16(0x58), 0},
            {velocity_y, -7168},
            {sub_state, 3}}},
          {"waits for byte 0x800BF816", {sub_state, 3}, {}, {}, only()},
          {"ends once byte 0x800BF816 is 0", {{sub_state, 3}, {progress_800BF816, 0}}, {}, {}, only({life, 3})},
          {"sub-state 4", {{sub_state, 4}, {progress_800BF816, 0}}, {}, {}, only()}});
}

TEST(LaunchedProp, FliesAndWeakensEveryRebound) {
    const Calls flight{{resident_80041A1C, self, 1}};
    // Speed 0x200 moves y by 2, from -12091 to -12089, which is past the landing height of -12090.
    const Values landing{{self.u32(0x30), u32(-12091) << 16}, {velocity_y, 0x200}};
    // Reversal needs sub-type 1, a positive speed and z below 16181, so a prop already turned
    // round is not turned back. It does not end the frame: sub-state 3 still sets +4 to 3. A
    // landing halves the speed by shifting, so 101 becomes 50 but -1 stays -1, where a division
    // would give 0. The rebound weakens with the sub-state entered: -6968 on entering 1, -6568 on
    // entering 3.
    play({"stage-z-02", 0x8012F404, {self}},
         {{"reverses below z 16181",
           {{sub_type, 1}, {speed, 100}, {z, 16180}, {sub_state, 3}},
           {},
           {},
           only({{speed, -100}, {life, 3}})},
          {.name = "tests its place before it reads +0x44 again",
           .given = {{sub_type, 1}, {speed, 100}, {z, 16180}, {sub_state, 3}},
           .accesses = {load(sub_type), load(speed), load(z), load(speed), store(speed, -100), etc}},
          {"not once reversed", {{sub_type, 1}, {speed, -100}, {z, 16180}, {sub_state, 3}}, {}, {}, only({life, 3})},
          {"not beyond it", {{sub_type, 1}, {speed, 100}, {z, 16181}, {sub_state, 4}}, {}, {}, only()},
          {"not sub-type 2", {{sub_type, 2}, {speed, 100}, {z, 0}, {sub_state, 4}}, {}, {}, only()},
          {"landing from sub-state 0",
           {landing, {speed, 101}, {sub_type, 2}},
           {},
           flight,
           {{y, -12090}, {sub_state, 1}, {speed, 50}, {velocity_y, -6968}}},
          {"landing from sub-state 2",
           {landing, {speed, -1}, {sub_state, 2}, {sub_type, 2}},
           {},
           flight,
           {{sub_state, 3}, {speed, -1}, {velocity_y, -6568}}}});
}

}  // namespace
}  // namespace test
