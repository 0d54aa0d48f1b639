/*
 * Checks a routine that adds a step to a value, in phase 1 until the value is no longer negative
 * and in phase 2 up to a cap of 8192. It is entered at 0x80127450, and in some overlays its tail
 * from 0x80127474 on is a body of its own that takes the phase in v1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.s16(0x64), value = self.s16(0x4A), step = self.s16(0x50);

// Phase 1 tests the value before the add, so 0 enters phase 2 and gets its step in the same call.
// The cap is compared with the wrapped 16-bit sum: 32700 + 100 becomes -32736, which is below 8192
// and stays.
TEST(RampStep, Ramps) {
    play({"stage-d-15 stage-d-44", 0x80127450, {self}, {step, 100}},
         {
             {"waits below zero", {{phase, 1}, {value, -150}}, {}, {}, only({value, -50})},
             {"starts at zero", {phase, 1}, {}, {}, only({{phase, 2}, {value, 100}})},
             {"ramps", {{phase, 2}, {value, 8000}}, {}, {}, only({value, 8100})},
             {"reaches the cap", {{phase, 2}, {value, 8092}}, {}, {}, only({value, 8192})},
             {"is cut", {{phase, 2}, {value, 8093}}, {}, {}, only({value, 8192})},
             {"wraps uncut", {{phase, 2}, {value, 32700}}, {}, {}, only({value, -32736})},
             {"idle", {{phase, 3}, {value, 5}}, {}, {}, only()},
         });
}

TEST(RampStep, SplitInTwo) {
    // Where the code from 0x80127474 on is a body of its own, the first leaves to it.
    play({"stage-d-07 stage-d-45", 0x80127450, {self}, {step, 100}},
         {
             {"hands over",
              {phase, 1},
              {{0x80127474, stops}},
              {etc},
              only({phase, 2}),
              any,
              any_stores(),
              {etc},
              0x80127474},
             {"runs on", {phase, 1}, {}, {etc}, only({{phase, 2}, {value, 100}})},
             {"branches on", {{phase, 1}, {value, -1}}, {}, {etc}, only({value, 99})},
         });
    // The idle row has phase 2 in memory but 3 in v1, which shows that the tail goes by the
    // register.
    play({"stage-d-07 stage-d-27 stage-d-45", 0x80127474, {self}, {{step, 100}, {phase, 2}, {v1, 2}}},
         {{"ramps", {}, {}, {}, only({value, 100})}, {"idle", {v1, 3}, {}, {}, only()}});
}

// The step is added to the value that was read first.
TEST(RampStep, ReadsTheValueFirst) {
    play({"stage-d-15", 0x80127450, {self}, {step, 100}},
         {{.name = "running",
           .given = {phase, 2},
           .accesses = {load(self.u16(0x64)), load(self.u16(0x4A)), load(self.u16(0x50)), store(self.u16(0x4A))}}});
}

}  // namespace
}  // namespace test
