#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address step = 0x80119F10, travel = 0x80116620, resident_8004766C = 0x8004766C, path_angles = 0x80049760;
constexpr Address behind = 0x800493E8, ahead = 0x80049250;
constexpr Place state = self.u8(5), sub_state = self.u8(6), contact = self.u8(0x29), target = self.u16(0x64);
constexpr Place ground_heading = mem.u16(0x1F8001A0);

TEST(StageEActorStep, EitherTestPutsTheActorBackIntoItsFirstState) {
    const Values given{{state, 4}, {sub_state, 2}, {contact, 1}, {ground_heading, 0x9ABC}};
    const Values reset{{state, 0}, {sub_state, 0}, {contact, 0}, {target, 0x9ABC}};
    play({"stage-e-01", step, {self}, given},
         {
             {"neither holds",
              {},
              {},
              {{travel, self},
               {resident_8004766C, self},
               {path_angles, self},
               {behind, self, 0, -90},
               {ahead, self, 0, 90}},
              only({{contact, 0}, {target, 0x9ABC}}),
              0,
              {{target, 0x9ABC}, {contact, 0}}},
             {"the first holds and the second is not asked",
              {},
              {behind, 7},
              {travel, resident_8004766C, path_angles, {behind, with({target, 0x9ABC})}},
              only(reset),
              7},
             {"the second holds", {}, {ahead, 0x10000}, {etc, ahead}, only(reset), 0x10000},
         });
}

}  // namespace
}  // namespace test
