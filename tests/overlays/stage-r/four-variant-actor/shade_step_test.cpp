#include "tests/overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace test::four_variant_actor {
namespace {

constexpr Address begin_points = 0x800329E0, project = 0x800317CC, rand = 0x8009A450, draw = 0x8002E680;
constexpr Place greyed = mem.u8(0x800BF873), first_scale = mem.u32(0x1F800084), second_scale = mem.u32(0x1F800088);

const Calls projection{{begin_points, 6}, {project, -32, with({{gte::vxy0, xy(0x0102, 0xFF00)}, {gte::vz0, 0x0304}})}};

TEST(ShadeStep, ProjectsThePlaceAndDrawsAtRandom) {
    play({"stage-r", shade_step, {self}, {{x, 0x0102}, {y, 0xFF00}, {z, 0x0304}, {first_scale, 0x11223344}}},
         {
             {"nothing while the area is greyed out", {greyed, 5}, {}, {}, only(), 5},
             {"a refused point", {}, {project, 1}, projection, only(), 0x1F800000},
             {"the lowest shade",
              {},
              {{rand, 0xFFC0}, {draw, 0x55}},
              projection + Calls{{rand, with({second_scale, 0x11223344})}, {draw, 0, 0x40, 0x4040, 0}},
              only({second_scale, 0x11223344}),
              0x55},
             {"the highest",
              {},
              {rand, 0x7F},
              projection + Calls{rand, {draw, 0, 0x40, 0x7F7F, 0}},
              only({second_scale, 0x11223344})},
         });
}

}  // namespace
}  // namespace test::four_variant_actor
