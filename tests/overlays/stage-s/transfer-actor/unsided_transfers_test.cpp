// The two transfer state routines without a side selector: the watch, the arrival and the departure that both have,
// and the in-place sequence of func_8010ADC4.
#include "tests/support/machine.h"

namespace test {
namespace {

// Record 0 stands for the actor under test and is the single argument of both routines; the places
// below are offsets into it.
constexpr Record self = record(0);
constexpr Address run_transfer_or_in_place = 0x8010ADC4, run_transfer_without_in_place = 0x8010B08C;
// The rows supply what this routine answers: 1 takes sub_state from 1 back to 0, and with no
// answer given the arrival stays in sub-state 1 and is called again.
constexpr Address arrive_until_zone_left = 0x8010A36C, resident_80072E60 = 0x80072E60, resident_80074590 = 0x80074590,
                  resident_8004ED94 = 0x8004ED94;
// sub_state picks the phase: 0 watches, 1 arrives, 2 departs, 3 is the in-place sequence, and 4
// does nothing. The departure and the in-place sequence share `step`, so each must put it back to
// 0 before the watch resumes, or the next sequence would start in its middle.
constexpr Place sub_state = self.u8(0x5E), step = self.u8(5), link = self.u8(3), notice_phase = self.u8(7),
                zone = self.u8(0x2A), cue = self.u8(0xBF), timer = self.u16(0x40);
// The main actor's bytes count from 0x800E7E80, so 0x800E7EAA is its +0x2A, the same offset as
// `zone` here. The departure sets `handshake` to 2, waits until it reads 0, and writes 1 as it
// publishes the transfer.
constexpr Place main_zone = mem.u8(0x800E7EAA), main_actor_state = mem.u8(0x800E7E85), byte_174 = mem.u8(0x800E7FF4),
                transfer_pending = mem.u32(0x800BF850), target_id = mem.u32(0x800BF854), handshake = mem.u8(0x800BF80F),
                gate = mem.u8(0x1F800137);

// The value 6 matters only in being equal on both sides; the rows for a main actor elsewhere use 6
// against 7.
const Values in_zone{{zone, 6}, {main_zone, 6}};
// The target is compared with `link`: 3 starts the arrival, while 4 ends the watch for that call,
// even with the main actor in the zone. The pending test therefore comes before the zone test.
const Values pending_for_three{{transfer_pending, 1}, {target_id, 3}};

// With bit 0x04 of the main actor's +0x174 set, both routines go the same way.
const Rows shared{
    {.name = "a pending transfer for it: the arrival",
     .given = pending_for_three + Values{link, 3},
     .calls = {},
     .stores = {{sub_state, 1}, {notice_phase, 1}}},
    {"a pending transfer for another: it looks no further",
     pending_for_three + in_zone + Values{link, 4},
     {},
     {},
     only()},
    {"the main actor elsewhere", {{zone, 6}, {main_zone, 7}}, {}, {}, only()},
    {"the main actor's state byte +5 not 0", in_zone + Values{main_actor_state, 1}, {}, {}, only()},
    {.name = "the main actor in its zone: the objects gated, then the departure",
     .given = in_zone,
     .calls = {},
     .stores = {{gate, 2}, {sub_state, 2}}},

    {"the arrival goes on", {sub_state, 1}, {}, {{arrive_until_zone_left, self}}, only()},
    {"and ends", {sub_state, 1}, {arrive_until_zone_left, 1}, {{arrive_until_zone_left, self}}, only({sub_state, 0})},

    {.name = "the departure starts with a cue",
     .given = {{sub_state, 2}, {cue, 1}},
     .calls = {{resident_80074590, 23, 0, 15}},
     .stores = {{step, 1}, {handshake, 2}}},
    {"or without", {sub_state, 2}, {}, {}, only({{step, 1}, {handshake, 2}})},
    {"then waits", {{sub_state, 2}, {step, 1}}, {}, {{resident_80072E60, self}}, only()},
    {"until the resident program answers",
     {{sub_state, 2}, {step, 1}},
     {resident_80072E60, 1},
     {resident_80072E60},
     only({step, 2})},
    {"then waits for the handshake to clear", {{sub_state, 2}, {step, 2}, {handshake, 2}}, {}, {}, only()},
    {.name = "and publishes the transfer, a target of -1 as all bits",
     .given = {{sub_state, 2}, {step, 2}, {self.u16(0x50), 1024}, {self.u16(0x5A), 0x300}, {self.s16(0x6A), -1}},
     .calls = {},
     .stores = {{step, 0},
                {self.u16(0x50), 0},
                {self.u16(0x56), 0x300},
                {handshake, 1},
                {transfer_pending, 1},
                {target_id, 0xFFFFFFFF},
                {sub_state, 0}}},
    {"a departure step beyond", {{sub_state, 2}, {step, 3}}, {}, {}, only()},
    {"a sub-state beyond", {sub_state, 4}, {}, {}, only()},
};

// Bit 0x04 has to be in the base values, because without it a main actor in the zone sends the
// first routine to sub-state 3 and the shared rows would no longer fit both.
TEST(StageSUnsidedTransfers, WatchArrivalAndDeparture) {
    play({"stage-s", run_transfer_or_in_place, {self}, {byte_174, 0x04}}, shared);
    play({"stage-s", run_transfer_without_in_place, {self}, {byte_174, 0x04}}, shared);
}

TEST(StageSUnsidedTransfers, Bit04ChoosesTheDepartureOverTheInPlaceSequence) {
    play({"stage-s", run_transfer_or_in_place, {self}, in_zone},
         {{"without it the in-place sequence", {}, {}, {}, only({{gate, 2}, {sub_state, 3}})}});
    // Here bit 0x04 is clear as well, yet the watch still picks sub-state 2. Sub-state 3 is set by
    // hand, since this routine's watch does not lead there.
    play({"stage-s", run_transfer_without_in_place, {self}, in_zone},
         {
             {"func_8010B08C departs all the same", {}, {}, {}, only({{gate, 2}, {sub_state, 2}})},
             {"and has no sub-state 3", {sub_state, 3}, {}, {}, only()},
         });
}

TEST(StageSUnsidedTransfers, TheInPlaceSequence) {
    // The second byte is `main_actor_state`, which the watch requires to be 0. At 36 it keeps the
    // watch from starting another transfer until something clears it.
    const Values at_hold_end{
        {mem.u8(0x800E7E84), 4}, {mem.u8(0x800E7E85), 36}, {mem.u8(0x800E7E86), 0}, {mem.u8(0x800BF81F), 0}, {gate, 0}};
    // The gate starts at 2, as the watch leaves it, and 0x800BF81F at 0x55, so that clearing them
    // shows up. The timer is tested before it is lowered: from 8, eight calls bring it to 0, and
    // the ninth wraps it to 0xFFFF and moves to step 2.
    play({"stage-s", run_transfer_or_in_place, {self}, {{sub_state, 3}, {gate, 2}, {mem.u8(0x800BF81F), 0x55}}},
         {
             {"starts with its two calls, cue flag or not",
              {},
              {},
              {{resident_8004ED94, 81, 65, 1}, {resident_80074590, 25, 0, 15}},
              only({{step, 1}, {timer, 8}})},
             {"holds", {{step, 1}, {timer, 8}}, {}, {}, only({timer, 7})},
             {.name = "and on its 9th call sets the main actor's state bytes",
              .given = {{step, 1}, {timer, 0}},
              .calls = {},
              .stores = Values{{timer, 0xFFFF}, {step, 2}} + at_hold_end},
             {"then waits while the main actor's zone byte is its own", in_zone + Values{step, 2}, {}, {}, only()},
             {"and goes back to the watch once it differs",
              {{step, 2}, {zone, 6}, {main_zone, 7}},
              {},
              {},
              only({{step, 0}, {sub_state, 0}})},
             {"a step beyond", {step, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
