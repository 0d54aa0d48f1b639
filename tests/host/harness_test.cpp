// The harness plays its scripts, and each of its checks can fail.
#include <gtest/gtest-spi.h>

#include "tests/host/routines.h"

namespace test {
namespace {

TEST(Harness, ScriptsCallees) {
    const auto doubles = [](Machine& machine) { machine.set(behind(a1).s16(), 2 * machine[behind(a1).s16()]); };
    const auto until_ten = [](Machine& machine) { return machine[total] < 10; };
    play({"host-whole", poll, {self}, {total, 4}},
         {
             {"poison", {}, {}, {probe}, {{a0, 0xDEAD5A10}, {t9, 0xDEAD5A64}}},
             {"effects", {}, {probe, sets({{behind(a1).s16(), -9}, {t0, 5}})}, {probe}, {{total, -8}, {t0, 5}}},
             {"function", {}, {probe, doubles}, {probe}, {total, 9}},
             {"function with a result", {}, {probe, until_ten}, {etc}, {total, 11}},
             {"stop", {}, {probe, {1, stops}}, {probe, probe}, {{state, 1}, {total, 5}}},
         });
    play({.modules = "host-whole", .start = poll, .arguments = {self}, .answers = {probe, 1}, .stop_after = 3},
         {{"stop after", {}, {}, {probe, probe, probe}, {total, 2}}});
    play({.modules = "host-whole", .start = poll, .arguments = {self}, .ignore = {probe}}, {{"ignore", {}, {}, {}}});
}

TEST(Harness, ScriptsTheGteAndTheWideScreen) {
    play({"host-whole", project, {self, 0xFFFE}, {}, {{gte::rtps, xy(-5, 9)}, {gte::avsz4, 20}}},
         {
             {.name = "narrow",
              .holds = only({{self.s16(0x14), {-5, 9}}, {total, 320}}),
              .result = 0,
              .commands = {{gte::rtps, with({gte::vz0, -2})}, 0x158002E}},
             {"wide", {{margin, 16}, {widened(300), 400}}, {}, {}, {total, 420}, 1},
         });
}

TEST(Harness, ChecksWhatARunHasDone) {
    Machine machine("host-whole");
    machine.given({total, 4}).answer(probe, {1, 1, 0}).call(poll, self);
    const Calls later_calls = {{probe, self, halves({5})}, probe};

    for (const Expectation& right : {
             HoldsOnly({{state, 9}, {total, any}, {state, 2}}),
             Stored({{state, 1}, {total, 5}, {total, any}, {total, 7}, {state, 2}}),
             Called({{probe, self, frame(40) + 24, any, any, 55, with({{state, 1}, {total, 4}})}, later_calls}),
             Called({etc, {probe, any, halves({6})}}),
             Called({etc, {probe, any, halves({5})}, etc}),
         })
        EXPECT_THAT(machine, right);

    const std::pair<Expectation, const char*> wrong[] = {
        {Holds({total, -1}), "half record(0)+0x10 is 7, not 0xFFFF (-1)"},
        {HoldsOnly({total, 7}), "byte record(0)+0x4 has changed too, from 0 to 2"},
        {Stored({{state, 1}, {self.u8(0x10), 5}}), "store 1 should be byte"},
        {Stored({}), "store 0 is one too many"},
        {Called({probe, probe}), "one too many"},
        {Called({probe, probe, probe, notify}), "missing: 80040100"},
        {Called({notify, etc}), "should go to 80040100"},
        {Called({{probe, any, any, any, any, 56}, etc}), "is 0x37 (55), not 0x38 (56)"},
        {Called({{probe, self, halves({6})}, etc}), "is 4, not 6"},
        {Called({{probe, with({state, 2})}, etc}), "is 1, not 2"},
        {Called({etc, {probe, 3}, etc}), "a0 is record(0), not 3"},
        {Issued({gte::rtps}), "missing: 00180001"},
    };
    for (const auto& [expectation, text] : wrong)
        EXPECT_THAT(expectation.differences(machine), testing::HasSubstr(text));
}

TEST(Harness, FailsARowOrARunThatEndsUnexpectedly) {
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .result = 8}}), "v0 is 7, not 8");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .holds = {v0, 8}}}), "v0 is 7, not 8");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll}, {{"row"}}), "outside guest memory");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", dispatch}, {{"row"}}), "should have returned");
    EXPECT_NONFATAL_FAILURE(Machine("host-whole").call(dispatch), "80110100 of host-whole, which left for 00000000");
}

}  // namespace
}  // namespace test
