// The two arrival sequences of the transfer actors: placing the main actor, the hold, the wait for the resident
// program and the release that clears the pending transfer.
#include "tests/support/machine.h"

namespace test {
namespace {

// Steps 0 to 2 and the values past the last step go through one table that both routines must
// pass, and step 3 is tested per routine because its release condition differs. The step byte at
// +5 carries the sequence from call to call: 0 places the main actor, 1 holds, 2 waits for
// resident_80072F14 and 3 waits for the release. Each call answers 0 until the release, which puts
// the step back to 0, clears the pending word and answers 1. The last test drives one routine
// through all of this with the state kept between calls.
constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address arrive_until_zone_left = 0x8010A36C, arrive_until_handshake_clear = 0x8010A4F4;
constexpr Address resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14;
// The start copies the actor's zone byte into the main actor's +0x2A. The two are therefore equal
// when step 3 is reached, and the zone condition cannot hold until the main actor's byte changes.
constexpr Place step = self.u8(5), timer = self.u16(0x40), half_50 = self.u16(0x50), zone = self.u8(0x2A),
                link = self.u8(3);
constexpr Place gate = mem.u8(0x1F800137), progress_800BF81F = mem.u8(0x800BF81F), pending = mem.u32(0x800BF850),
                handshake = mem.u8(0x800BF80F);

// The actor with link id 3 is at (100, 200, 300) with a height term of 20; T, the halfword at offset 2 of entry 3
// of transfer_offset_table, is 50; the main actor's own height term is 30.
constexpr Place t = mem.u16(0x8010D2D4 + 3 * 12 + 2);
// The expected y is 200 + 20 + 50 - 30 = 240. The main actor's words at +0x2C and +0x34 have
// nonzero low halves, 0xAAAA and 0xBBBB, so a store of a whole word instead of the upper half at
// +0x2E or +0x36 would show. The progress byte starts at 0x10 so that its clearing is visible.
const Values actor_of_link_3{{link, 3},
                             {zone, 7},
                             {self.u16(0x2E), 100},
                             {self.u16(0x32), 200},
                             {self.u16(0x36), 300},
                             {self.s16(0x84), 20},
                             {t, 50},
                             {main_actor.s16(0x84), 30},
                             {main_actor.u32(0x2C), 0x0005AAAA},
                             {main_actor.u32(0x34), 0x0006BBBB},
                             {progress_800BF81F, 0x10}};

Values placed_at(s32 y) {
    return {{timer, 15},
            {step, 1},
            {half_50, 1024},
            {main_actor.u8(0x2A), 7},
            {main_actor.u16(0x2E), 100},
            {main_actor.u16(0x32), y},
            {main_actor.u8(4), {4, 36, 0}},
            {progress_800BF81F, 0},
            {main_actor.u16(0x36), 300}};
}

// The resident call is expected with the step already 1 and the main actor's zone byte still 0,
// which puts it before the placement. The y sum keeps 16 bits: 0xFFF0 + 0x20 gives 0x0010, and 8 +
// 0xFFF0 gives 0xFFF8, that is 8 - 16. The hold ends when the decrement gives exactly 0xFFFF, so a
// timer of 0xFFFD goes to 0xFFFC and the step stays 1.
const Rows shared_steps{
    {"the start places the main actor at the actor, and its fractions stay",
     actor_of_link_3,
     {},
     {{resident_80072EFC, self}},
     only(placed_at(20 + 200 + 50 - 30)),
     0},
    {.name = "in this order, after the resident call",
     .given = actor_of_link_3,
     .calls = {{resident_80072EFC, with({{step, 1}, {main_actor.u8(0x2A), 0}})}},
     .result = 0,
     .stores = {{timer, 15},
                {step, 1},
                {half_50, 1024},
                {main_actor.u8(0x2A), 7},
                {main_actor.u16(0x2E), 100},
                {main_actor.u16(0x32), 240},
                {main_actor.u8(4), 4},
                {main_actor.u8(5), 36},
                {main_actor.u8(6), 0},
                {progress_800BF81F, 0},
                {main_actor.u16(0x36), 300}}},
    {"the y half wraps above 0xFFFF",
     actor_of_link_3 + Values{{self.u16(0x32), 0xFFF0}, {t, 0x20}, {main_actor.s16(0x84), 0}, {self.s16(0x84), 0}},
     {},
     {resident_80072EFC},
     {main_actor.u16(0x32), 0x0010},
     0},
    {"and a T of 0xFFF0 lowers it by 16",
     actor_of_link_3 + Values{{self.u16(0x32), 8}, {t, 0xFFF0}, {main_actor.s16(0x84), 0}, {self.s16(0x84), 0}},
     {},
     {resident_80072EFC},
     {main_actor.u16(0x32), 0xFFF8},
     0},

    {"the hold counts down", {{step, 1}, {timer, 5}}, {}, {}, only({timer, 4}), 0},
    {"it ends at -1 and clears the gate",
     {{step, 1}, {timer, 0}, {gate, 2}},
     {},
     {},
     only({{timer, 0xFFFF}, {step, 2}, {gate, 0}}),
     0},
    {"below -1 it counts on through the wrap", {{step, 1}, {timer, 0xFFFD}}, {}, {}, only({timer, 0xFFFC}), 0},

    {"until the resident program reports, it waits",
     {step, 2},
     {resident_80072F14, 0},
     {{resident_80072F14, self}},
     only(),
     0},
    {"then the release", {step, 2}, {resident_80072F14, 5}, {{resident_80072F14, self}}, only({step, 3}), 0},

    {"beyond the steps nothing happens", {{step, 4}, {pending, 1}}, {}, {}, only(), 0},
    {"nor at 255", {{step, 255}, {pending, 1}}, {}, {}, only(), 0},
};

TEST(StageSTransferArrival, StepsAreTheSameInBoth) {
    for (const Address arrival : {arrive_until_zone_left, arrive_until_handshake_clear}) {
        // Both passes use the same row names, so the trace is what tells which routine failed.
        SCOPED_TRACE(arrival);
        play({"stage-s", arrival, {self}}, shared_steps);
    }
}

TEST(StageSTransferArrival, Arrival8010A36CReleasesOnceTheMainActorHasLeftTheZone) {
    // The handshake stays at 1 in both rows, which shows that this routine releases without it.
    // The pending word must become 0 as a whole, hence a value with all four bytes nonzero.
    play({"stage-s", arrive_until_zone_left, {self}, {{step, 3}, {zone, 7}, {handshake, 1}}},
         {
             {"still in the zone", {main_actor.u8(0x2A), 7}, {}, {}, only(), 0},
             {"gone: the transfer is taken off whatever the word held",
              {{main_actor.u8(0x2A), 8}, {pending, 0x12345678}},
              {},
              {},
              only({{step, 0}, {pending, 0}}),
              1},
         });
}

TEST(StageSTransferArrival, Arrival8010A4F4ReleasesOnceTheHandshakeIsClear) {
    // The mirror case: the zone bytes are equal throughout, so the handshake byte alone decides
    // between the two rows.
    play({"stage-s",
          arrive_until_handshake_clear,
          {self},
          {{step, 3}, {zone, 7}, {main_actor.u8(0x2A), 7}, {pending, 1}}},
         {
             {"the handshake is still set", {handshake, 1}, {}, {}, only(), 0},
             {"clear: released at once, though the main actor is in the zone",
              {handshake, 0},
              {},
              {},
              only({{step, 0}, {pending, 0}}),
              1},
         });
}

// A whole arrival: the main actor's zone is the actor's own from the start, so func_8010A36C waits at the release
// until something else changes the main actor's zone byte.
TEST(StageSTransferArrival, AWholeArrivalTakesSixteenFramesOfHold) {
    Machine machine("stage-s");
    // resident_80072F14 answers 0 the first time and 1 the second, so step 2 takes two calls.
    machine.given(actor_of_link_3 + Values{pending, 1}).answer(resident_80072F14, {0, 1});
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
    // The first call stored 15 in the timer. These 15 calls take it from 15 down to 0 with the
    // step still 1, and the sixteenth, after the loop, takes it to 0xFFFF and moves to step 2.
    for (int frame = 1; frame < 16; ++frame) {
        EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
        EXPECT_EQ(machine[step], 1) << frame;
    }
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
    EXPECT_EQ(machine[step], 2);
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
    EXPECT_EQ(machine[step], 3);
    // Step 3 still answers 0 here because the placement gave the main actor zone 7, the actor's
    // own. The change to 9 below is what lets the next call release.
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 0);
    machine.given({main_actor.u8(0x2A), 9});
    EXPECT_EQ(machine.call(arrive_until_zone_left, self), 1);
    EXPECT_THAT(machine, Holds({{step, 0}, {pending, 0}}));
}

}  // namespace
}  // namespace test
