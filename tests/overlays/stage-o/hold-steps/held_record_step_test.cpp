#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), held = record(1);
constexpr Address run_second_machine = 0x8010C268, run_first_machine = 0x8010C7EC;
constexpr Place type_02 = held.u8(2);

TEST(HeldRecordStep, TheHeldTypeChoosesTheStep) {
    play({"stage-o-04",
          0x8010CE90,
          {subject, 5},
          {subject.u32(0x158), held},
          {{run_second_machine, 7}, {run_first_machine, 9}}},
         {
             {"type 71", {type_02, 71}, {}, {{{run_second_machine, subject, held, 5}}}, only(), 7},
             {"type 1", {type_02, 1}, {}, {{{run_first_machine, subject, held, 5}}}, only(), 9},
             {"type 8", {type_02, 8}, {}, {}, only(), 1},
             {"type 0", {type_02, 0}, {}, {}, only(), 1},
             // The held word is not tested: 0 reads the type at guest address 2.
             {"a held word of 0",
              {{subject.u32(0x158), 0}, {mem.u8(2), 71}},
              {},
              {{{run_second_machine, subject, 0, 5}}},
              only(),
              7},
         });
}

TEST(HeldRecordStep, TheType1TestCanBeEnteredAlone) {
    // Entered at the type 1 test with the frame open: the type in v1 is held against the 1 in v0.
    play({"stage-o-04", 0x8010CE90, {subject, held, 3}},
         {
             {.name = "type 1",
              .given = {{v1, 1}, {v0, 1}},
              .calls = {{{run_first_machine, subject, held, 3}}},
              .start = 0x8010CEC4},
             {.name = "other", .given = {{v1, 71}, {v0, 1}}, .calls = {}, .result = 1, .start = 0x8010CEC4},
             {.name = "same",
              .given = {{v1, 5}, {v0, 5}},
              .calls = {{{run_first_machine, subject, held, 3}}},
              .start = 0x8010CEC4},
         });
}

}  // namespace
}  // namespace test
