#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address fall = 0x80113490, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250,
                  resident_8007778C = 0x8007778C;
constexpr Place state = self.u8(5), speed = self.s16(0x4A), y = self.s32(0x30), flag_29 = self.u8(0x29);

TEST(FallingObject, AcceleratesAlongYUpToItsCap) {
    const Values halves_84_86 = {{self.u16(0x84), 30}, {self.u16(0x86), 10}};
    play({"stage-e-02", fall, {self}, {halves_84_86, {y, 5 << 16}}, {resident_8007778C, 0x44}},
         {
             {"sets up and moves",
              {},
              {},
              {{resident_8004766C, self}, {resident_80049250, self, 0, -20}, {resident_8007778C, self}},
              only({{state, 1}, {self.u8(0), 1}, {speed, 768}, {y, (5 << 16) + (3 << 16)}}),
              0x44},
             {"at its limit", {{state, 1}, {speed, 11600}}, {}, {etc}, {{speed, 12288}, {y, (5 << 16) + (48 << 16)}}},
             {"past it", {{state, 1}, {speed, 12000}}, {}, {etc}, {speed, 12288}},
             {"a negative speed",
              {{state, 1}, {speed, -2000}},
              {},
              {etc},
              {{speed, -1232}, {y, (5 << 16) - 1232 * 256}}},
             {"+0x29 set", {{state, 1}, {flag_29, 1}}, {}, {{resident_8007778C, self}}, {{flag_29, 0}, {speed, 768}}},
             {"other states", {{state, 2}, {flag_29, 1}}, {}, {{resident_8007778C, self}}, only({flag_29, 0})},
         });
    Machine machine("stage-e-02");
    for (int frame = 1; frame <= 17; ++frame) machine.call(fall, self);
    EXPECT_THAT(machine, Holds({speed, 12288}));
}

}  // namespace
}  // namespace test
