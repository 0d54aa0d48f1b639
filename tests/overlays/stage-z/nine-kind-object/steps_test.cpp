// The step table's entry, its end and the two routines that run it.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Place step = object.u8(6), flag_29 = object.u8(0x29);
constexpr Address run_steps = 0x801284F0, steps_tail = 0x80128674, resident_800735F4 = 0x800735F4;

TEST(StepTable, LeaveForTheTablesWordOrTheTail) {
    // Each step has a four-byte word, so step 2 reads 0x80109C80 + 2 * 4 = 0x80109C88 and step 6,
    // the last one in range, reads 0x80109C98.
    const Scene scene{"stage-z-01", run_steps, {object}, {{mem.u32(0x80109C80), {0x80128524, 0x80128530, 0x80128600}}}};
    // The registers at the jump are checked too, since the blocks start with what the entry leaves
    // in them. A step of 7 or more must not read a word; it goes to the tail, which is either run
    // through or taken as the exit.
    play(scene, {{.name = "step 2",
                  .given = {step, 2},
                  .holds = {{a1, 0x800E7E80}, {v1, 0x80109C88}, {v0, 0x80128600}},
                  .exit = 0x80128600},
                 {.name = "any word", .given = {{step, 6}, {mem.u32(0x80109C98), 0x1234}}, .exit = 0x1234},
                 {.name = "past the table",
                  .given = {{step, 7}, {flag_29, 1}},
                  .answers = {{steps_tail, runs}},
                  .holds = only({flag_29, 0}),
                  .result = 0},
                 {.name = "past the table, the tail left to the host",
                  .given = {{step, 200}},
                  .answers = {steps_tail, stops},
                  .holds = {{v0, 0x80110000}, {v1, 200}},
                  .exit = steps_tail}});
    // The tail clears the flag at +0x29 and returns 0, but step 3 keeps its flag.
    play({"stage-z-01", steps_tail, {object}, {flag_29, 1}},
         {{"step 3", {step, 3}, {}, {}, only(), 0}, {"step 4", {step, 4}, {}, {}, only({flag_29, 0}), 0}});
}

TEST(StepTable, WrappersRunTheSteps) {
    play({"stage-z-01", 0x8012950C, {object}}, {{"steps", {}, {}, {{run_steps, object}}, {}}});
    play({"stage-z-01", 0x801295C4, {object}},
         {{"steps and resident_800735F4", {}, {}, {{run_steps, object}, {resident_800735F4, object, 90}}, {}}});
}

}  // namespace
}  // namespace test
