#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address timed_release = 0x801169D8, flag_sequence = 0x80116C14;
constexpr Place state = object.u8(5), progress_800BF8BE = mem.u8(0x800BF8BE);

TEST(StageGCodeMatchBehaviours, ByState) {
    const Rows rows{
        {"0xFF in 0x800BF8BE moves it to state 1", {progress_800BF8BE, 0xFF}, {}, {}, only({state, 1})},
        {"the timed-release machine with the arguments as they came",
         {},
         {},
         {{timed_release, object, 0x11, 0x22, 0x33}},
         only()},
        {"the flag-sequence machine", {state, 1}, {}, {{flag_sequence, object, 0x11, 0x22, 0x33}}, only()},
        {"a later state", {state, 2}, {}, {}, only()},
    };
    for (Address entry : {0x8011778C, 0x801177F8, 0x80117864, 0x801178D0, 0x8011793C, 0x801179A8, 0x80117A14,
                          0x80117A80, 0x80117AEC, 0x80117B58}) {
        SCOPED_TRACE(entry);
        play({"stage-g-01 stage-g-02", entry, {object, 0x11, 0x22, 0x33}}, rows);
    }
}

TEST(StageGCodeMatchBehaviours, FixedMachines) {
    for (Address entry : {0x80117BCC, 0x80117BEC}) {
        play({"stage-g-01 stage-g-02", entry, {object}},
             {{"whatever the state", {{state, 0}, {progress_800BF8BE, 0xFF}}, {}, {{flag_sequence, object}}, only()}});
    }
    play({"stage-g-01 stage-g-02", 0x80117C0C, {object}},
         {
             {"state 0", {progress_800BF8BE, 0xFF}, {}, {{timed_release, object}}, only()},
             {"state 1 runs no machine", {state, 1}, {}, {}, only()},
         });
}

TEST(StageGCodeMatchLeaves, HeadingOffsetStepper) {
    constexpr Place direction = object.u8(0x46), offset = object.s16(0x50), heading = object.s16(0x56),
                    base = object.u16(0x5A);
    play({"stage-g-01 stage-g-02", 0x801175D0, {object}, {base, 2000}},
         {
             {"rising onto 0", {offset, -64}, {}, {}, only({{offset, 0}, {heading, 2000}}), 0},
             {.name = "rising past 0 clamps",
              .holds = {a1, 1},
              .result = 1,
              .stores = {{offset, 64}, {offset, 0}, {heading, 2000}}},
             {"falling", {{direction, 1}, {offset, 200}}, {}, {}, only({{offset, 136}, {heading, 1864}}), 0},
             {.name = "falling past 0 clamps",
              .given = {direction, 1},
              .result = 1,
              .stores = {{offset, -64}, {offset, 0}, {heading, 2000}}},
             {"another direction", {{direction, 2}, {offset, 5}}, {}, {}, only({heading, 1995}), 0},
         });
}

TEST(StageGCodeMatchLeaves, IndexOfValue) {
    const std::pair<u32, u32> map[] = {{5, 0},  {6, 1}, {7, 2},  {8, 3},  {10, 4}, {12, 5},
                                       {13, 6}, {9, 7}, {14, 8}, {11, 0}, {0, 0},  {31, 0}};
    for (auto [value, index] : map) {
        SCOPED_TRACE(value);
        play({"stage-g-01 stage-g-02", 0x80117658, {value}}, {{"", {}, {}, {}, only({v1, index}), index}});
    }
}

TEST(StageGCodeMatchLeaves, CodeOfSelection) {
    const Values cases{
        {mem.u32(0x8010963C),
         {0x80117714, 0x8011771C, 0x80117724, 0x8011772C, 0x80117758, 0x80117768, 0x80117778, 0x80117780}}};
    struct Case {
        u32 case_number, bits, code;
    };
    const Case table[] = {{0, 0, 1},    {1, 0x40, 2}, {2, 0, 11},   {3, 0, 6},     {3, 0x20, 5},
                          {3, 0x40, 4}, {3, 0x10, 3}, {4, 0, 9},    {4, 0x80, 10}, {5, 0, 7},
                          {5, 0x20, 8}, {6, 0, 12},   {7, 0x20, 0}, {8, 0x20, 0},  {200, 0, 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.case_number * 1000 + c.bits);
        play({"stage-g-01 stage-g-02", 0x801176EC, {c.bits, c.case_number}, cases},
             {{"", {}, {}, {}, only({v1, c.code}), c.code}});
    }
    play({"stage-g-01 stage-g-02", 0x801176EC, {0, 1}, {mem.u32(0x8010963C + 4), 0x80004000}},
         {{.name = "an unlisted word leaves to the host", .exit = 0x80004000}});
}

}  // namespace
}  // namespace test
