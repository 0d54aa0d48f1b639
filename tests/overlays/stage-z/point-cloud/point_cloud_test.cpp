#include <array>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
constexpr Place draw_scale_x = mem.s32(0x1F800084), draw_scale_y = mem.s32(0x1F800088),
                draw_param = mem.s32(0x1F800090);

// Seed 0 and no spread: every point lies on the base point, and passes 0 and 1 give sizes 94 by 91 and
// 152 by 125 with parameters 269 and 439.
const Values seed_0 = {{self.u16(0x2C), 1000}, {self.u16(0x2E), 2000},     {self.u16(0x30), 0xFFFF},
                       {self.s16(0x32), -7},   {mem.u32(0x80140004), 0xA}, {mem.u32(0x80140010), 0xB},
                       {draw_scale_x, 0x100}};

/// The pass angles: the second of each pass's six steps of the generator, from seed 0.
std::array<u32, 22> pass_angles() {
    std::array<u32, 22> angles{};
    u32 state = 0;
    for (int pass = 0; pass < 22; ++pass) {
        for (int step = 0; step < 6; ++step) {
            state = 5 * state + 1;
            if (step == 1) angles[pass] = state;
        }
    }
    return angles;
}

TEST(PointCloud, DrawsAcceptedPointsWithTheImageOfTheirPass) {
    const std::array<u32, 22> angles = pass_angles();
    const auto pass = [&](int k) {
        return Calls{
            {math::cos, angles[k]}, {math::sin, angles[k]}, {resident_800317CC, -7, with({gte::vxy0, xy(1000, 2000)})}};
    };
    // The image call finds the unshifted product S x hA in a2 and the address of draw_scale_y in a3.
    Calls calls = Calls{{resident_800329E0, 6, 0xB}} + pass(0)
                  + Calls{{resident_80027A4C, 0x80140014, 0xB, 94 * 0x100, 0x1F800088,
                           with({{draw_scale_x, {94, 91}}, {draw_param, 269}})}}
                  + pass(1)
                  + Calls{{resident_80027A4C, 0x80140008, 0xA, 152 * 94, 0x1F800088,
                           with({{draw_scale_x, {55, 45}}, {draw_param, 439}})}};
    for (int k = 2; k < 22; ++k) calls += pass(k);
    play({"stage-z-01", 0x80139C0C, {self}, seed_0, {resident_800317CC, {0, 0, 1}}},
         {
             {.name = "two accepted, the rest refused",
              .calls = calls,
              .holds = {{draw_scale_x, 55}, {draw_scale_y, 45}, {draw_param, 439}, {v0, 0}}},
         });
}

// A spread of 10 with cosine 2048 and sine -2048: pass 0 (m 3, r1 1) lies at x + 15, y + 90 and z - 15 from the
// base point, pass 1 (m 5, r1 11) at x + 25, y - 10 and z - 25. Even passes draw the image at
// 0x80140010, odd ones the image at 0x80140004, and a2 is the size product before its shift. Pass 1 scales
// from the 94 that pass 0 left in draw_scale_x, as the stub projection writes none.
TEST(PointCloud, PlacesEachPointFromItsPass) {
    constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80;
    play({"stage-z-01", 0x80139C0C, {self}, seed_0 + Values{{self.s32(0x50), 10}}, {resident_800317CC, {0, 0, 1}}},
         {
             {.name = "passes 0 and 1",
              .answers = {{resident_cos, 2048}, {resident_sin, -2048}},
              .calls = {{resident_800329E0, 6, 0xB},
                        {resident_cos, 6},
                        {resident_sin, 6},
                        {resident_800317CC, -7, with({{gte::vxy0, xy(1015, 2090)}, {gte::vz0, -16}})},
                        {resident_80027A4C, 0x80140014, 0xB, 256 * 94, 0x1F800088,
                         with({{draw_scale_x, 94}, {draw_scale_y, 91}, {draw_param, 269}})},
                        {resident_cos, 97656},
                        {resident_sin, 97656},
                        {resident_800317CC, -7, with({{gte::vxy0, xy(1025, 1990)}, {gte::vz0, -26}})},
                        {resident_80027A4C, 0x80140008, 0xA, 94 * 152, 0x1F800088,
                         with({{draw_scale_x, 55}, {draw_scale_y, 45}, {draw_param, 439}})},
                        etc},
              .holds = {v0, 0}},
         });
}

}  // namespace
}  // namespace test
