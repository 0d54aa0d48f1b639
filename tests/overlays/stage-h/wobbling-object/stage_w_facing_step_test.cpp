#include "tests/support/machine.h"

// Stage W's fragment holds the facing step at the same address, with one more entry: the return from its call.

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address facing_step = 0x80117E40, resident_800517F8 = 0x800517F8;
constexpr Place heading = self.s16(0x56), facing_angle_source = mem.u16(0x1F8000F2);

TEST(StageWFacingStep, TakesTheNegatedFacingAngleSource) {
    play({"stage-w-05", facing_step, {self}, {{facing_angle_source, 0xF000}, {self.u32(0x78), 0x1234}}},
         {
             {"faces",
              {},
              {},
              {{resident_800517F8, self, with({{heading, 0x1000}, {ra, 0x80117E5C}})}},
              only({heading, 0x1000})},
             {"the facing angle source is taken unsigned",
              {facing_angle_source, 0x8000},
              {},
              {resident_800517F8},
              only({heading, 0x8000})},
         });
}

TEST(StageWFacingStep, EnteredAfterTheCallOnlyReturns) {
    play({"stage-w-05", 0x80117E5C, {}},
         {{.name = "returns", .given = {v0, 7}, .calls = {}, .holds = only({sp, stack + 24}), .result = 7}});
}

}  // namespace
}  // namespace test
