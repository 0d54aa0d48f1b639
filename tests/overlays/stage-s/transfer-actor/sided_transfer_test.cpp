// The transfer actor's state routine with a side selector: the watch, the arrival, the departure that publishes a
// transfer, and the in-place sequence.
#include "tests/support/machine.h"

namespace test {
namespace {

// The sub-state byte at +0x5E picks one of six cases through a table: 0 watches, 1 runs the
// arrival, 2 and 3 are the departure, 4 and 5 the in-place sequence. The watch follows a published
// transfer first and otherwise waits for the main actor to be in the zone at state 0. The side
// selector at +0x66 and two bits of the main actor's +0x174 then decide between departure and
// in-place. Sub-states 2 and 4 hold until the go byte is set. All paths lead back to the watch
// with the step at 0.
constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address sided_transfer = 0x8010A7E8, arrive_until_zone_left = 0x8010A36C;
constexpr Address resident_80040B48 = 0x80040B48, resident_80040C00 = 0x80040C00, resident_80074590 = 0x80074590,
                  resident_8004ED94 = 0x8004ED94, resident_80072E60 = 0x80072E60;
// The step at +5 is shared by the arrival, the departure and the in-place sequence. Each puts it
// back to 0 when it ends, and must, since the next sequence begins at whatever step it finds. The
// selector is read as signed; 0 and 1 name the two sides, and other values such as 2 or -1 have
// rows of their own.
constexpr Place sub_state = self.u8(0x5E), step = self.u8(5), notice_phase = self.u8(7), side = self.s16(0x66),
                target = self.s16(0x6A), cue = self.u8(0xBF), timer = self.u16(0x40), zone = self.u8(0x2A),
                link = self.u8(3);
constexpr Place main_actor_zone = main_actor.u8(0x2A), main_actor_state = main_actor.u8(5),
                byte_174 = main_actor.u8(0x174);
// The go byte and the handshake are neighbours with different roles: the go releases sub-states 2
// and 4, while the handshake is written and waited for by the departure in sub-state 3.
constexpr Place go = mem.u8(0x800BF80E), handshake = mem.u8(0x800BF80F), pending = mem.u32(0x800BF850),
                target_id = mem.u32(0x800BF854), gate = mem.u8(0x1F800137), progress_800BF81F = mem.u8(0x800BF81F);

// One code address for each of the sub-states 0 to 5, in that order. The routine jumps through the
// word at 0x801090C8 + 4 * sub-state, so all rows that reach a case depend on this table being in
// memory.
const Values cases{mem.u32(0x801090C8), {0x8010A830, 0x8010A94C, 0x8010A95C, 0x8010A9B4, 0x8010AAD0, 0x8010AAF8}};

// ---- the watch ----

const Values in_zone_at_state_0{{link, 3}, {zone, 7}, {main_actor_zone, 7}, {main_actor_state, 0}};

/// The main actor in the zone with its state byte +5 at 0 and these bits of its +0x174, before an actor with
/// this side selector.
Row triggered(const char* name, s32 side_value, u8 bits, Calls calls, Values holds) {
    // The gate goes to 2 on every trigger, whichever way it leads, so it is added here and the
    // rows list what differs. The expectation is wrapped in only, so a row that leaves out the
    // main actor's bytes also states that they are untouched.
    return {name,
            in_zone_at_state_0 + Values{{side, side_value}, {byte_174, bits}},
            {},
            calls,
            only(Values{gate, 2} + holds)};
}

// Bit 0 wins over bit 1 and gives the main actor state 56; bit 1 alone gives 57. The side gives
// the meaning of the bit: selector 0 departs on bit 1, selector 1 on bit 0, and the opposite bit
// leads to sub-state 4. With neither bit, or with another selector, the actor goes straight to
// sub-state 5 and skips the wait for the go.
TEST(StageSSidedTransfer, TheWatchTakesAPublishedTransferOrTheMainActor) {
    // The target is compared as a whole word: 0x103 has 3 as its low byte but does not match link
    // id 3. In the last row the selector is 0 for the call, hence argument 87, and becomes 1
    // during it. Bit 0 then means a departure, sub-state 2, where selector 0 would have given 4. A
    // selector value kept from before the call would fail this row.
    play({"stage-s", sided_transfer, {self}, cases + Values{sub_state, 0}},
         {
             {"a transfer for it: the arrival, and a notice",
              in_zone_at_state_0 + Values{{pending, 1}, {target_id, 3}},
              {},
              {},
              only({{sub_state, 1}, {notice_phase, 1}})},
             {"one for another: it ignores the main actor",
              in_zone_at_state_0 + Values{{pending, 1}, {target_id, 4}},
              {},
              {},
              only()},
             {"a negative target matches no link",
              in_zone_at_state_0 + Values{{link, 255}, {pending, 1}, {target_id, 0xFFFFFFFF}},
              {},
              {},
              only()},
             {"a link id is no byte of a longer target",
              in_zone_at_state_0 + Values{{pending, 1}, {target_id, 0x103}},
              {},
              {},
              only()},
             {"the main actor elsewhere", in_zone_at_state_0 + Values{main_actor_zone, 8}, {}, {}, only()},
             {"the main actor's state byte +5 not 0", in_zone_at_state_0 + Values{main_actor_state, 1}, {}, {}, only()},

             triggered("selector 0, bit 0: in place, after the go", 0, 1, {{resident_80040B48, 87}},
                       {{main_actor_state, 56}, {main_actor.u8(6), 2}, {sub_state, 4}}),
             triggered("selector 0, bit 1: a departure", 0, 2, {{resident_80040B48, 87}},
                       {{main_actor_state, 57}, {main_actor.u8(6), 2}, {sub_state, 2}}),
             triggered("selector 1, bit 0: a departure", 1, 1, {{resident_80040B48, 86}},
                       {{main_actor_state, 56}, {main_actor.u8(6), 2}, {sub_state, 2}}),
             triggered("selector 1, bit 1: in place", 1, 2, {{resident_80040B48, 86}},
                       {{main_actor_state, 57}, {main_actor.u8(6), 2}, {sub_state, 4}}),
             triggered("both bits go as bit 0", 0, 3, {{resident_80040B48, 87}},
                       {{main_actor_state, 56}, {main_actor.u8(6), 2}, {sub_state, 4}}),
             triggered("neither: in place at once, the main actor untouched", 1, 0, {{resident_80040B48, 86}},
                       {sub_state, 5}),
             triggered("another selector: no resident_80040B48 call, and in place", 2, 1, {},
                       {{main_actor_state, 56}, {main_actor.u8(6), 2}, {sub_state, 5}}),
             triggered("nor with bit 1", -1, 2, {}, {{main_actor_state, 57}, {main_actor.u8(6), 2}, {sub_state, 5}}),
             {.name = "the trigger sets the gate to 2 before it sets the main actor's state and its own",
              .given = in_zone_at_state_0 + Values{{side, 1}, {byte_174, 1}},
              .calls = {{resident_80040B48, 86}},
              .stores = {{gate, 2}, {main_actor_state, 56}, {main_actor.u8(6), 2}, {sub_state, 2}}},
             {"the side is read again after resident_80040B48",
              in_zone_at_state_0 + Values{{side, 0}, {byte_174, 1}},
              {resident_80040B48, sets({side, 1})},
              {{resident_80040B48, 87}},
              {{sub_state, 2}, {gate, 2}}},
         });
}

// ---- the arrival ----

TEST(StageSSidedTransfer, TheArrivalRunsUntilItEnds) {
    // The answer of the arrival routine is the whole link between the two: 0 keeps sub-state 1 and
    // 1 returns to the watch. This actor uses the arrival that waits for the main actor to leave
    // the zone, not the one that ends on the handshake.
    play({"stage-s", sided_transfer, {self}, cases + Values{sub_state, 1}},
         {
             {"under way", {}, {arrive_until_zone_left, 0}, {{arrive_until_zone_left, self}}, only()},
             {"ended: back to the watch",
              {},
              {arrive_until_zone_left, 1},
              {{arrive_until_zone_left, self}},
              only({sub_state, 0})},
         });
}

// ---- the departure ----

TEST(StageSSidedTransfer, TheDepartureOpensAfterTheGoWithItsSidesCalls) {
    // The two opening calls treat every selector but 0 as 1: a selector of 4 gives 128 and 79 as
    // well. That differs from the watch and from the closing call of the departure, where a
    // selector other than 0 or 1 makes no call.
    play({"stage-s", sided_transfer, {self}, cases + Values{sub_state, 2}},
         {
             {"no go yet", {side, 0}, {}, {}, only()},
             {"selector 0",
              {{go, 1}, {side, 0}},
              {},
              {{resident_80074590, 129, 0, 0}, {resident_8004ED94, 80, 65}},
              only({sub_state, 3})},
             {"selector 1",
              {{go, 1}, {side, 1}},
              {},
              {{resident_80074590, 128, 0, 0}, {resident_8004ED94, 79, 65}},
              only({sub_state, 3})},
             {"any other selector makes the calls of selector 1",
              {{go, 1}, {side, 4}},
              {},
              {{resident_80074590, 128, 0, 0}, {resident_8004ED94, 79, 65}},
              only({sub_state, 3})},
         });
}

// The step is not given, so the rows start at step 0 unless they set it. +0x50, +0x56 and +0x5A
// hold distinct values, so that the clear of the first and the copy from +0x5A to +0x56 both show.
const Values departing{
    {sub_state, 3}, {link, 3}, {target, 9}, {self.u16(0x50), 1024}, {self.u16(0x5A), 0x0400}, {self.u16(0x56), 0x0123}};

TEST(StageSSidedTransfer, TheDeparturePublishesATransferOnceTheHandshakeIsClear) {
    // Serves both as the end state and as the state that resident_80040C00 must find when it is
    // called. The sub-state is part of it, so the actor is already back at the watch when that
    // call is made.
    const Values published_state{{step, 0},      {self.u16(0x50), 0}, {self.u16(0x56), 0x0400},
                                 {handshake, 1}, {pending, 1},        {target_id, 9},
                                 {sub_state, 0}};
    // The handshake passes through 2, 0 and 1: step 0 sets 2, step 2 waits until it reads 0, and
    // the publishing stores 1. If step 0 did not set it, a handshake already at 0 would let step 2
    // publish without the other party having answered. The target word is stored after the pending
    // word, so both stores must be done before another actor's watch runs.
    play({"stage-s", sided_transfer, {self}, cases + departing},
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
             {"and for another party to clear the handshake", {{step, 2}, {handshake, 2}}, {}, {}, only()},
             {.name = "then it publishes, in this order, and makes its side's call",
              .given = {{step, 2}, {side, 0}},
              .calls = {{resident_80040C00, 87, with(published_state)}},
              .holds = only(published_state),
              .stores = {{step, 0},
                         {self.u16(0x50), 0},
                         {self.u16(0x56), 0x0400},
                         {handshake, 1},
                         {pending, 1},
                         {target_id, 9},
                         {sub_state, 0}}},
             {"selector 1's call", {{step, 2}, {side, 1}}, {}, {{resident_80040C00, 86}}, only(published_state)},
             {"another selector, no call", {{step, 2}, {side, 3}}, {}, {}, only(published_state)},
             {"a negative target is published sign-extended",
              {{step, 2}, {side, 3}, {target, -1}},
              {},
              {},
              {target_id, 0xFFFFFFFF}},
             {"beyond the steps it stays", {{step, 3}, {cue, 1}}, {}, {}, only()},
         });
}

// ---- the in-place sequence ----

TEST(StageSSidedTransfer, InPlaceItHoldsNineFramesAndWaitsForTheZoneToChange) {
    // The timer starts at 8 and the hold ends on the decrement to 0xFFFF, which makes nine calls.
    // Its end gives the main actor the bytes 4, 36 and 0 at +4, as a placement does, but writes no
    // coordinates and no zone, since the main actor stays where it is. The wait that follows
    // compares the zone bytes; otherwise the watch could trigger again on a main actor that never
    // left. The opening calls are made with the cue flag at 0, unlike the departure's cue.
    play({"stage-s", sided_transfer, {self}, cases + Values{{zone, 7}, {main_actor_zone, 7}}},
         {
             {"no go yet", {sub_state, 4}, {}, {}, only()},
             {"the go", {{sub_state, 4}, {go, 1}}, {}, {}, only({sub_state, 5})},
             {"it starts without a cue flag",
              {{sub_state, 5}, {cue, 0}},
              {},
              {{resident_8004ED94, 81, 65}, {resident_80074590, 25, 0, 15}},
              only({{step, 1}, {timer, 8}})},
             {"the hold", {{sub_state, 5}, {step, 1}, {timer, 8}}, {}, {}, only({timer, 7})},
             {"its end gives the main actor its arrival state in place",
              {{sub_state, 5}, {step, 1}, {timer, 0}, {gate, 2}, {progress_800BF81F, 0x10}},
              {},
              {},
              only({{timer, 0xFFFF}, {step, 2}, {main_actor.u8(4), {4, 36, 0}}, {progress_800BF81F, 0}, {gate, 0}})},
             {.name = "the hold's end, in this order",
              .given = {{sub_state, 5}, {step, 1}, {timer, 0}},
              .calls = {},
              .stores = {{timer, 0xFFFF},
                         {step, 2},
                         {main_actor.u8(4), 4},
                         {main_actor_state, 36},
                         {main_actor.u8(6), 0},
                         {progress_800BF81F, 0},
                         {gate, 0}}},
             {"the main actor still in the zone", {{sub_state, 5}, {step, 2}}, {}, {}, only()},
             {"its zone byte changed: back to the watch",
              {{sub_state, 5}, {step, 2}, {main_actor_zone, 8}},
              {},
              {},
              only({{step, 0}, {sub_state, 0}})},
             {"beyond the steps it stays", {{sub_state, 5}, {step, 3}, {main_actor_zone, 8}}, {}, {}, only()},
         });
}

TEST(StageSSidedTransfer, SubStatesBeyondTheTableAndForeignWords) {
    // The table ends at sub-state 5, so 6 is the first value that must be refused before a word is
    // read. The replaced word at 0x801090D0 is 0x801090C8 + 4 * 2, the one for sub-state 2, and
    // the jump goes to it with nothing stored before.
    play({"stage-s", sided_transfer, {self}, cases + in_zone_at_state_0 + Values{pending, 1}},
         {
             {"6 does nothing", {sub_state, 6}, {}, {}, only()},
             {"nor 200", {sub_state, 200}, {}, {}, only()},
             {.name = "a word of no case leaves for it",
              .given = {{sub_state, 2}, {mem.u32(0x801090D0), 0x80123450}},
              .calls = {},
              .holds = only(),
              .exit = 0x80123450},
         });
}

}  // namespace
}  // namespace test
