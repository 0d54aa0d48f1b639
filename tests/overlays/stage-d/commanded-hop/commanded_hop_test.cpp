/*
 * Checks a vertical hop driven by a command byte, run by the code at 0x801347E4, which picks a
 * block from a table by the phase byte. At phase 0 a command sets the speed, the acceleration and
 * the next phase. Phases 1 and 2 carry the short hop and 3 and 4 the high one, which runs on into
 * phase 1. The rows pin down single calls, while the last test runs a whole short hop on one
 * machine, so that the state left by one call feeds the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main = Record{0x800E7E80};
constexpr Place phase = self.u8(6), command = self.u8(0x29), y = self.u16(0x32), vertical_speed = self.s16(0x4A),
                vertical_acceleration = self.s16(0x50), scratchpad_gate = mem.u8(0x1F80027A);
// The five words are the blocks for phases 0 to 4, so phase 5 is the first past the end. Command
// starts at 9, which differs from the 0 expected afterwards, so a pass that fails to clear it
// shows up.
const Values table = {{mem.u32(0x80109E8C), {0x8013482C, 0x8013488C, 0x801348B8, 0x801348F0, 0x8013493C}},
                      {command, 9}};

TEST(CommandedHop, Commands) {
    // The gated row expects command to stay 1, so the gate has to be tested before the command is
    // cleared. Command 1 looks at the main actor's +0x44 and +0x145 to choose between short, high
    // and no hop, while 2 starts the high hop with neither of them given. In the row with the
    // foreign table word, control goes to 0x80120000 before command is cleared, hence the empty
    // only().
    play({"stage-d-16", 0x801347E4, {self}, table},
         {
             {"gated", {{scratchpad_gate, 1}, {command, 1}}, {}, {}, only()},
             {"beyond the table, leaving the main actor and the record in a0 and a2",
              {phase, 5},
              {},
              {},
              only({{command, 0}, {a0, main}, {a2, self}})},
             {"short hop while the main actor's +0x44 is nonzero",
              {{command, 1}, {main.s16(0x44), 3}},
              {},
              {},
              only({{vertical_speed, 16}, {phase, 1}, {vertical_acceleration, -4}, {command, 0}})},
             {"high hop with the main actor's +0x145 at 1",
              {{command, 1}, {main.u8(0x145), 1}},
              {},
              {},
              only({{vertical_speed, 24}, {phase, 3}, {vertical_acceleration, -4}, {command, 0}})},
             {"no hop with +0x145 at another value", {{command, 1}, {main.u8(0x145), 2}}, {}, {}, only({command, 0})},
             {"high hop",
              {command, 2},
              {},
              {},
              only({{vertical_speed, 24}, {phase, 3}, {vertical_acceleration, -4}, {command, 0}})},
             {"other commands", {command, 3}, {}, {}, only({command, 0})},
             {.name = "a table word outside the body leaves for it",
              .given = {mem.u32(0x80109E8C), 0x80120000},
              .holds = only(),
              .exit = 0x80120000},
         });
    // The stub stores what it finds in v0 and v1.
    play({"stage-d-16", 0x8013484C, {}, table + Values{{a2, self}, {v0, 7}, {v1, 2}}},
         {{"stub", {}, {}, {}, only({{vertical_speed, 7}, {phase, 2}, {vertical_acceleration, -4}, {command, 0}})}});
}

TEST(CommandedHop, Hops) {
    // y moves by the speed held before the acceleration is added: from 1000 with speed -8, y
    // becomes 992 and the speed -12. The new speed is what meets the limit, so -12 turns into -16
    // and reverses the short hop in the same call. For the high hop -23 does not yet reverse and
    // -24 does. At the end of phase 4 the speed would reach 24 but is set to 16 with acceleration
    // -4, the same start that command 1 gives the short hop.
    play({"stage-d-16", 0x801347E4, {self}, table + Values{{y, 1000}}},
         {
             {"short hop, first half",
              {{phase, 1}, {vertical_speed, -8}, {vertical_acceleration, -4}},
              {},
              {},
              only({{vertical_speed, -12}, {y, 992}, {command, 0}})},
             {"short hop, first half reverses",
              {{phase, 1}, {vertical_speed, -12}, {vertical_acceleration, -4}},
              {},
              {},
              only({{vertical_speed, -16}, {y, 988}, {phase, 2}, {vertical_acceleration, 4}, {command, 0}})},
             {"short hop, second half",
              {{phase, 2}, {vertical_speed, 8}, {vertical_acceleration, 4}},
              {},
              {},
              only({{vertical_speed, 12}, {y, 1008}, {command, 0}})},
             {"short hop, second half ends",
              {{phase, 2}, {vertical_speed, 12}, {vertical_acceleration, 4}},
              {},
              {},
              only({{vertical_speed, 16}, {y, 1012}, {phase, 0}, {command, 0}})},
             {"high hop, first half at -23",
              {{phase, 3}, {vertical_speed, -19}, {vertical_acceleration, -4}},
              {},
              {},
              only({{vertical_speed, -23}, {y, 981}, {command, 0}})},
             {"high hop, first half reverses",
              {{phase, 3}, {vertical_speed, -20}, {vertical_acceleration, -4}},
              {},
              {},
              only({{vertical_speed, -24}, {y, 980}, {phase, 4}, {vertical_acceleration, 4}, {command, 0}})},
             {"high hop, second half",
              {{phase, 4}, {vertical_speed, 16}, {vertical_acceleration, 4}},
              {},
              {},
              only({{vertical_speed, 20}, {y, 1016}, {command, 0}})},
             {"high hop, second half goes on short",
              {{phase, 4}, {vertical_speed, 20}, {vertical_acceleration, 4}},
              {},
              {},
              only({{vertical_speed, 16}, {y, 1020}, {phase, 1}, {vertical_acceleration, -4}, {command, 0}})},
         });
}

TEST(CommandedHop, ShortHopReturnsToItsStart) {
    Machine machine("stage-d-16");
    const Record actor = machine.record();
    machine.given({{mem.u32(0x80109E8C), {0x8013482C, 0x8013488C, 0x801348B8, 0x801348F0, 0x8013493C}},
                   {actor.u16(0x32), 500},
                   {actor.s16(0x4A), 16},
                   {actor.s16(0x50), -4},
                   {actor.u8(6), 1}});
    // The count runs on across both loops, so the second expectation covers the whole hop and not
    // just its second half.
    int calls = 0;
    while (machine[actor.u8(6)] == 1) machine.call(0x801347E4, actor), ++calls;
    // The speeds applied are 16, 12, 8, 4, 0, -4, -8 and -12; the eighth call brings the speed to
    // -16 and changes the phase. They sum to 16, so y ends this half at 516 and not at 500.
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(machine[actor.u16(0x32)], 516);
    while (machine[actor.u8(6)] == 2) machine.call(0x801347E4, actor), ++calls;
    // The second half applies -16, -12, -8, -4, 0, 4, 8 and 12, which sum to -16 and take y from
    // 516 back to 500.
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(machine[actor.u16(0x32)], 500);
    EXPECT_EQ(machine[actor.u8(6)], 0);
}

}  // namespace
}  // namespace test
