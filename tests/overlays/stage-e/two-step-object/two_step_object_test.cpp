#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1);
constexpr Address state_table = 0x80040CDC, script = 0x80040D68, run = 0x80041098, animate = 0x8004190C,
                  jointed = 0x800518FC, release = 0x8007A624, resident_80042354 = 0x80042354, visibility = 0x8007778C,
                  part_model = 0x80051B04, motion = 0x80041718;
constexpr Place life = self.u8(4), state = self.u8(5), step = self.u8(6), status = self.u8(0x70), event = self.u8(0x2B);

TEST(TwoStepObject, TakesItsPlaceWithoutRunning) {
    play({"stage-e-01", 0x8011EB00, {self}, {{self.u32(0xBC), link}, {self.u32(0x2C), {0x1111, 0x2222, 0x3333}}}},
         {
             {"set up",
              {{life, 0}, {event, 3}},
              {},
              {{part_model, link, 26, 3}, {state_table, self, 0x801393C0, 0x800A3D70}, {motion, self, 1, 0}},
              only({{self.u8(0x7B), 1},
                    {self.u8(0x2A), 16},
                    {self.s16(0x2E), 13800},
                    {self.s16(0x32), -6147},
                    {self.s16(0x36), 15200},
                    {event, 0},
                    {life, 1}})},
             {"idle", {life, 2}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{release, self}}, only()},
         });
}

TEST(TwoStepObject, PlaysTwoTablesOnEachTrigger) {
    play({"stage-e-01", 0x8011EB00, {self}, {{life, 1}, {event, 3}}, {{visibility, 1}}},
         {
             {"out of view", {self.u8(1), 1}, {{visibility, 0}}, {visibility, jointed}, only({event, 0})},
             {"triggered",
              {step, 5},
              {},
              {visibility, {resident_80042354, 1, 1}, {script, self, 0x800A3D70}, animate},
              only({{status, 2}, {step, 0}, {state, 1}, {event, 0}})},
             {"untriggered", {event, 1}, {}, {visibility, animate}, only({event, 0})},
             {"first table playing", {state, 1}, {}, {visibility, run, animate}, only({event, 0})},
             {"second table",
              {{state, 1}, {status, 255}},
              {},
              {visibility, {script, self, 0x801367D8}, run, animate},
              only({{status, 2}, {step, 1}, {event, 0}})},
             {"both played",
              {{state, 1}, {step, 1}, {status, 255}},
              {},
              {visibility, run, animate},
              only({{state, 0}, {event, 0}})},
             {"no such step", {{state, 1}, {step, 2}, {status, 255}}, {}, {visibility, run, animate}},
             {"no such state", {state, 2}, {}, {visibility, animate}},
         });
}

}  // namespace
}  // namespace test
