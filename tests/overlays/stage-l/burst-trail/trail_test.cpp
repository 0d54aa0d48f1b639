/*
 * Pins a stage-l-02 routine that keeps a 64-entry trail for an actor found through the pointer at
 * 0x1F80024C. The byte at +4 of the routine's own record picks the step: set-up fills the tables
 * and records a first position, 1 shifts the history and records again, and 2 and 3 hand the
 * record to a resident routine. The actor's two state bytes decide when step 1 gives way to 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), actor = record(1);
constexpr Address run_trail = 0x80111CA8, resident_8007A624 = 0x8007A624;
// The tables lie back to back: 64 history entries of 8 bytes end at 0x80126E0C and 64 colour words
// end at 0x80126F0C, so a write one entry too far lands in the next table.
constexpr Address trail_history = 0x80126C0C, trail_colours = 0x80126E0C, trail_sizes = 0x80126F0C;
constexpr Place lifecycle = self.u8(4), stage_actor_ptr = mem.u32(0x1F80024C);

Place colour(int i) { return mem.u32(trail_colours + 4 * i); }
Place size(int i) { return mem.u8(trail_sizes + i); }
Place entry_word(int i, int word) { return mem.u32(trail_history + 8 * i + 4 * word); }

const Values tracked{{stage_actor_ptr, actor}, {actor.u16(0x2E), 111}, {actor.u16(0x32), 0xFF9C},
                     {actor.u16(0x36), 333},   {actor.u8(1), 5},       {actor.u8(4), 1},
                     {actor.u8(5), 6}};

TEST(Trail, SetUpFillsTheColourAndSizeTables) {
    Machine machine("stage-l-02");
    machine.given(tracked + Values{{colour(0), 0xEEEEEEEE}, {colour(63), 0xEEEEEEEE}});
    machine.call(run_trail, self);
    // From entry 2 to 61 the values checked have 5 * i in the low byte, kept to 8 bits (entry 52:
    // 260 - 256 = 4), and 125 - 2 * i in the two bytes above it (entry 52: 21, or 0x15).
    EXPECT_THAT(machine, Holds({{lifecycle, 1},
                                {colour(0), 0},
                                {colour(1), 0},
                                {colour(2), 0x0079790A},
                                {colour(51), 0x001717FF},
                                {colour(52), 0x00151504},  // the red wraps past 255
                                {colour(61), 0x00030331},
                                {colour(62), 0},
                                {colour(63), 0}}));
    for (int i = 0; i < 64; ++i) {
        // After entry 0 the size drops by one every eight entries: 1 to 8 hold 9, 9 to 16 hold 8,
        // and 49 to 56 hold 3.
        const int expected = i == 0 ? 10 : i >= 57 ? 2 : 9 - (i - 1) / 8;
        EXPECT_EQ(machine[size(i)], u32(expected)) << "entry " << i;
    }
    // The set-up call records the first position too.
    EXPECT_THAT(machine, Holds({{mem.s16(trail_history), {111, -100, 333}}, {self.u8(1), 5}}));
}

TEST(Trail, RunStepShiftsTheHistoryAndFollowsTheActorsState) {
    Values old;
    // Distinct values per entry expose a wrong copying order: moving entries up in place from the
    // low end would spread entry 0 through the table.
    for (int i = 0; i < 64; ++i)
        old = old + Values{{entry_word(i, 0), 0x1000u + i}, {entry_word(i, 1), 0xAB000000u + i}};
    Values shifted;
    for (int i = 1; i < 64; ++i)
        shifted = shifted + Values{{entry_word(i, 0), 0x1000u + i - 1}, {entry_word(i, 1), 0xAB000000u + i - 1}};
    // Entry 0 takes the position and keeps the bytes that the shift left there.
    const Values newest{
        {mem.u16(trail_history), {111, 0xFF9C, 333}}, {mem.u16(trail_history + 6), 0xAB00}, {self.u8(1), 5}};
    // The fourth half of entry 0 is the top of its old second word, 0xAB000000, hence the 0xAB00
    // in the expected values.
    play({"stage-l-02", run_trail, {self}, tracked + old + Values{{lifecycle, 1}}},
         {
             {"in the spin-hop state it goes on", {}, {}, {}, only(shifted + newest)},
             {"another state records once more and ends",
              {actor.u8(5), 7},
              {},
              {},
              only(shifted + newest + Values{{lifecycle, 2}})},
             {"another main state too", {actor.u8(4), 2}, {}, {}, only(shifted + newest + Values{{lifecycle, 2}})},
         });
}

TEST(Trail, LaterStatesCallResident8007A624OrDoNothing) {
    play({"stage-l-02", run_trail, {self}, tracked},
         {
             {"2 is handed to resident_8007A624", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 is handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 does nothing", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
