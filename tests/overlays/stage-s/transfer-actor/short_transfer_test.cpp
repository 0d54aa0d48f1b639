// The transfer actor's short state routine, and a hand-over from one actor to another through the transfer words.
#include "tests/support/machine.h"

namespace test {
namespace {

// The short routine has three sub-states at +0x5E: 0 watches, 1 runs an arrival and 2 runs a
// departure, which has its own steps at +5. Actors do not call each other; a departure writes the
// pending and target words, and the actor whose link id equals the target picks them up in its own
// watch. The handshake byte orders this: the departure sets it to 2, waits for 0 and sets it to 1
// as it publishes. The last test runs both sides of that exchange over the same memory.
constexpr Record self = record(0), receiver = record(1), main_actor{0x800E7E80};
constexpr Address short_transfer = 0x8010AC00, sided_transfer = 0x8010A7E8, arrive_until_handshake_clear = 0x8010A4F4,
                  arrive_until_zone_left = 0x8010A36C;
constexpr Address resident_80074590 = 0x80074590, resident_80072E60 = 0x80072E60, resident_80072F14 = 0x80072F14;
constexpr Place sub_state = self.u8(0x5E), step = self.u8(5), notice_phase = self.u8(7), flag_29 = self.u8(0x29),
                cue = self.u8(0xBF), link = self.u8(3), target = self.s16(0x6A);
constexpr Place main_actor_flag_29 = main_actor.u8(0x29), main_actor_byte_17B = main_actor.u8(0x17B);
constexpr Place handshake = mem.u8(0x800BF80F), pending = mem.u32(0x800BF850), target_id = mem.u32(0x800BF854),
                gate = mem.u8(0x1F800137);

// Everything a departure needs, for an actor with link id 3. A row adds the one value that it
// changes, so each refusal below has a single cause.
const Values flags_set{{link, 3}, {flag_29, 1}, {main_actor_flag_29, 1}, {main_actor_byte_17B, 0}};

// The pending word is looked at first. While it is nonzero the flag bytes do not count, so an
// actor that is not the target cannot start a departure over a transfer under way. The link id is
// compared as an unsigned byte with the whole target word: 255 does not equal 0xFFFFFFFF.
TEST(StageSShortTransfer, TheWatchTakesAPublishedTransferOrStartsADeparture) {
    play({"stage-s", short_transfer, {self}, Values{sub_state, 0}},
         {
             {"a transfer for it",
              flags_set + Values{{pending, 1}, {target_id, 3}},
              {},
              {},
              only({{sub_state, 1}, {notice_phase, 1}})},
             {"one for another: it ignores the flag bytes",
              flags_set + Values{{pending, 1}, {target_id, 2}},
              {},
              {},
              only()},
             {"a negative target matches no link",
              flags_set + Values{{link, 255}, {pending, 1}, {target_id, 0xFFFFFFFF}},
              {},
              {},
              only()},
             {"both flag bytes set and the main actor's +0x17B at 0: a departure at once",
              flags_set,
              {},
              {},
              only({{gate, 2}, {sub_state, 2}})},
             {.name = "the gate is set to 2 before the departure is chosen",
              .given = flags_set,
              .calls = {},
              .stores = {{gate, 2}, {sub_state, 2}}},
             {"no flag byte of its own", flags_set + Values{flag_29, 0}, {}, {}, only()},
             {"none of the main actor", flags_set + Values{main_actor_flag_29, 0}, {}, {}, only()},
             {"the main actor's +0x17B set", flags_set + Values{main_actor_byte_17B, 1}, {}, {}, only()},
         });
}

TEST(StageSShortTransfer, TheArrivalEndsOnTheHandshake) {
    // The arrival routine is replaced by a fixed answer here. An answer of 1 is what returns the
    // actor to the watch; the step and the pending word are the arrival's own business, so no
    // change to them is expected.
    play({"stage-s", short_transfer, {self}, Values{sub_state, 1}},
         {
             {"under way", {}, {arrive_until_handshake_clear, 0}, {{arrive_until_handshake_clear, self}}, only()},
             {"ended",
              {},
              {arrive_until_handshake_clear, 1},
              {{arrive_until_handshake_clear, self}},
              only({sub_state, 0})},
         });
}

TEST(StageSShortTransfer, TheDeparturePublishesWithoutTheSidesWork) {
    // +0x56 takes the value of +0x5A, so 0x0123 becomes 0x0400, and the target word takes the 9
    // from +0x6A. +0x50 is absent because this routine leaves its 1024, where the sided routine
    // stores 0.
    const Values published{{step, 0},    {self.u16(0x56), 0x0400}, {handshake, 1},
                           {pending, 1}, {target_id, 9},           {sub_state, 0}};
    // No step is given in the first rows, so they start at step 0. The target is a signed halfword
    // published as a word: -1 becomes 0xFFFFFFFF, which no link byte can match.
    play({"stage-s",
          short_transfer,
          {self},
          {{sub_state, 2}, {target, 9}, {self.u16(0x50), 1024}, {self.u16(0x5A), 0x0400}, {self.u16(0x56), 0x0123}}},
         {
             {"it sets the handshake to 2", {cue, 0}, {}, {}, only({{step, 1}, {handshake, 2}})},
             {"with the cue flag, the cue call",
              {cue, 1},
              {},
              {{resident_80074590, 23, 0, 15}},
              only({{step, 1}, {handshake, 2}})},
             {"it waits for the resident program",
              {step, 1},
              {resident_80072E60, 0},
              {{resident_80072E60, self}},
              only()},
             {"which lets it go on", {step, 1}, {resident_80072E60, 1}, {{resident_80072E60, self}}, only({step, 2})},
             {"and for the handshake to clear", {{step, 2}, {handshake, 2}}, {}, {}, only()},
             {.name = "then it publishes, in this order, and leaves +0x50 as it was",
              .given = {step, 2},
              .calls = {},
              .holds = only(published),
              .stores =
                  {{step, 0}, {self.u16(0x56), 0x0400}, {handshake, 1}, {pending, 1}, {target_id, 9}, {sub_state, 0}}},
             {"a negative target is published sign-extended",
              {{step, 2}, {target, -1}},
              {},
              {},
              {target_id, 0xFFFFFFFF}},
             {"beyond the steps it stays", {{step, 3}, {cue, 1}}, {}, {}, only()},
         });
}

TEST(StageSShortTransfer, SubStatesBeyondTheThree) {
    // The step is 0 here, so an out-of-range sub-state that ran the departure would show as a step
    // of 1 and a handshake of 2.
    play({"stage-s", short_transfer, {self}, flags_set + Values{pending, 1}},
         {
             {"3 does nothing", {sub_state, 3}, {}, {}, only()},
             {"nor 255", {sub_state, 255}, {}, {}, only()},
         });
}

// A short actor departs towards link 5; the sided actor with that link takes the main actor in with the arrival that
// waits for the main actor to leave its zone, and clears the pending transfer.
TEST(StageSShortTransfer, HandsTheMainActorToTheActorItNames) {
    Machine machine("stage-s");
    // The receiver runs the sided routine, which finds its sub-state's code through this table.
    // The short routine needs no such table in these tests.
    const Values sided_cases{mem.u32(0x801090C8),
                             {0x8010A830, 0x8010A94C, 0x8010A95C, 0x8010A9B4, 0x8010AAD0, 0x8010AAF8}};
    // Both resident waits are answered with 1, so each takes one call. The receiver's link id 5
    // equals the short actor's target, and its zone 4 is what the main actor will be given.
    machine.given(flags_set + sided_cases + Values{{target, 5}, {receiver.u8(3), 5}, {receiver.u8(0x2A), 4}})
        .answer({{resident_80072E60, 1}, {resident_80072F14, 1}, {arrive_until_zone_left, runs}});
    // The first call chooses the departure, the second sets the handshake to 2 and the third
    // passes the resident wait to step 2.
    for (int frame = 0; frame < 3; ++frame) machine.call(short_transfer, self);
    EXPECT_THAT(machine, Holds({{step, 2}, {handshake, 2}}));
    // Neither actor clears the handshake, so the test does it in the place of the other party.
    // Without this the departure would stay at step 2.
    machine.given({handshake, 0});
    machine.call(short_transfer, self);
    EXPECT_THAT(machine, Holds({{sub_state, 0}, {handshake, 1}, {pending, 1}, {target_id, 5}}));

    machine.call(sided_transfer, receiver);
    EXPECT_THAT(machine, Holds({{receiver.u8(0x5E), 1}, {receiver.u8(7), 1}}));
    machine.call(sided_transfer, receiver);
    EXPECT_THAT(machine, Holds({{main_actor.u8(0x2A), 4}, {main_actor.u8(5), 36}, {receiver.u8(5), 1}}));
    // Sixteen calls use up the hold, the seventeenth passes the resident wait to step 3, and the
    // eighteenth finds the main actor still in zone 4 and waits.
    for (int frame = 0; frame < 18; ++frame) machine.call(sided_transfer, receiver);
    EXPECT_THAT(machine, Holds({{receiver.u8(5), 3}, {pending, 1}}));
    // Leaving zone 4 is the last condition. The release clears the pending word, and until then
    // the watches of other actors stay blocked by it.
    machine.given({main_actor.u8(0x2A), 6});
    machine.call(sided_transfer, receiver);
    EXPECT_THAT(machine, Holds({{receiver.u8(0x5E), 0}, {receiver.u8(5), 0}, {pending, 0}}));
}

}  // namespace
}  // namespace test
