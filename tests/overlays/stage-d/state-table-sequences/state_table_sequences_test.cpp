#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place step = self.u8(6), event = self.u8(0x2B), status = self.u8(0x70);
constexpr Address set_table = 0x80040CDC, run_table = 0x80041098, begin = 0x80042354, end = 0x80042310;

TEST(StateTableSequences, CuedOnce) {
    play({"stage-d-29", 0x801230A4, {self}},
         {
             {"no cue", {event, 2}, {}, {}, only(), 0},
             {"the cue", {event, 3}, {}, {{begin, 1, 1}}, only({step, 1}), 0},
             {"plays",
              {step, 1},
              {},
              {{set_table, self, 0x8014E4EC, 0x80149564, with({step, 2})}},
              only({{step, 2}, {status, 1}}),
              0},
             {"running", {step, 2}, {}, {{run_table, self}}, only(), 0},
             {"ended, and stays so", {{step, 2}, {status, 255}}, {}, {run_table, end}, only(), 1},
             {"beyond the steps", {{step, 3}, {event, 3}}, {}, {}, only(), 0},
         });
}

TEST(StateTableSequences, Repeated) {
    play({"stage-d-29", 0x801233DC, {self}},
         {
             {"plays",
              {},
              {},
              {{set_table, self, 0x8014E4EC, 0x80149854, with({step, 1})}},
              only({{step, 1}, {status, 1}}),
              0},
             {"running", {step, 1}, {}, {{run_table, self}}, only(), 0},
             {"the end seen", {{step, 1}, {status, 255}}, {}, {run_table, end}, only({step, 2}), 0},
             {"answers and starts over", {step, 2}, {}, {}, only({step, 0}), 1},
             {"beyond the steps", {step, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
