#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address project = 0x800317CC;
constexpr Place scale_x = mem.s32(0x1F800084), scale_y = mem.s32(0x1F800088), param = mem.s32(0x1F800090);

// Seed 0 and no spread: every point lies on the base point, and the first two passes give sizes 94 by 91 and
// 152 by 125 with parameters 269 and 439.
const Values still = {{self.u16(0x2C), 1000}, {self.u16(0x2E), 2000},     {self.u16(0x30), 0xFFFF},
                      {self.s16(0x32), -7},   {mem.u32(0x80140004), 0xA}, {mem.u32(0x80140010), 0xB},
                      {scale_x, 0x100}};

TEST(PointCloud, DrawsAcceptedPointsWithTheImageOfTheirPass) {
    play({"stage-z-01", 0x80139C0C, {self}, still, {project, {0, 0, 1}}},
         {
             {.name = "two accepted, the rest refused", .holds = {{scale_x, 55}, {scale_y, 45}, {param, 439}, {v0, 0}}},
         });
}

}  // namespace
}  // namespace test
