/*
 * Drives the guest routines for a main actor on a pole: swinging round it, slipping down, resting,
 * climbing and leaning, and a separate swing that ends on the first path. One routine judges the
 * held object and calls the clinging routine, which acts by step and passes a resting actor on to
 * the input routine. The steps run from 0 to 6: take hold, swing, swing over, rest, glance, climb,
 * lean. The tests tie these together through step, counter, timer, rate and side, which one call
 * leaves for the next to read.
 */
#include "tests/overlays/stage-b/main-actor-moves/player.h"

namespace test::moves {
namespace {

// await_input and cling serve both as entry points and as expected calls of the routine above
// them, so each can be tested alone.
constexpr Address travel = 0x80062A30, await_input = 0x801131E0, cling = 0x801133CC;
// rate is what a swing adds to counter in a call. tick decides whether a slipping frame makes its
// sound; a value of 2 keeps it quiet.
constexpr Place rate = self.s16(0x154), tick = mem.u16(0x1F80017C);
constexpr int up = 0x10, right = 0x20, down = 0x40, left = 0x80;
// The pair in masks goes by side: on side 0 right swings and left leans, and on side 1 the two are
// exchanged. swing_begun sets step back to 0, so the next cling call takes hold afresh before it
// swings.
const Values masks{mem.u16(0x1F80016C), {right, left}}, swing_begun{{step, 0}, {rate, 0}, {counter, 0}, {flags, 4}};
// Descending and slipping use the same pose, 61, and are told apart by the last argument of
// travel, 129 or 133.
const Calls climbs{{change_state, self, 52, 0}, {travel, self, held, 0}},
    descends{{change_state, self, 61, 0}, {travel, self, held, 129}},
    slips{{change_state, self, 61, 0}, {travel, self, held, 133}}, swings{{change_state, self, 55, 0}};

TEST(Pole, ARestingMainActorAwaitsInput) {
    // A swing is refused until counter has reached 5: at 4, pressing right just raises it. When
    // buttons compete, swinging wins over leaning, leaning over climbing, and up over down, as the
    // rows with two buttons show. With no button the count goes on: 149 becomes 150 and writes
    // nothing more, while 150 becomes 151 and also writes the 72.
    play({"stage-b-01", await_input, {self, held}, {masks, {step, 3}, {counter, 5}, {rate, 9}}},
         {
             {"swings", {buttons, right | left}, {}, swings, only(swing_begun)},
             {"from the other side", {{buttons, left}, {side, 1}}, {}, swings, only(swing_begun)},
             {"too soon", {{buttons, right}, {counter, 4}}, {}, {}, only({counter, 5})},
             {"leans out", {buttons, left | up}, {}, {{change_state, self, 168, 0}}, {step, 6}},
             {"to the other side", {{buttons, right}, {side, 1}}, {}, {{change_state, self, 168, 0}}, {step, 6}},
             {"up", {buttons, up | down}, {}, climbs, {step, 5}},
             {"down", {buttons, down}, {}, descends, {step, 5}},
             {"waits", {counter, 149}, {}, {}, only({{counter, 150}, {v1, 0x800C0000}}), 1},
             {"the long wait writes 72",
              {counter, 150},
              {},
              {},
              only({{counter, 151}, {mem.u8(0x800BF840), 72}, {v1, 0x800C0000}}),
              72},
         });
}

// A full turn is 4096 and the limit of 2048 must be exceeded, not just reached: 2000 + 48 swings
// on, 2000 + 49 ends.
TEST(Pole, ASwingEndsPastHalfATurn) {
    const Values swinging{{step, 1}, {rate, 48}, {counter, 2000}, {flags, 0xFF}, {self.s16(0x140), 5}},
        ended{{step, 3}, {rate, 0}, {counter, 0}, {flags, 3}};
    // The byte at 0x15C turns the swing round, giving 48 in place of -48. At the end side flips,
    // and the two bytes at 0x149 become 2 plus the new side. The final heading is the base angle,
    // with half a turn added for side 1: 5 + 2048 = 2053, against 5 for side 0.
    play({"stage-b-01", 0x8011604C, {self}, swinging},
         {
             {.name = "one way", .holds = only({{counter, 2048}, {heading, -48}}), .result = 0},
             {.name = "the other", .given = {self.u8(0x15C), 1}, .holds = {heading, 48}, .result = 0},
             {.name = "to side 1",
              .given = {rate, 49},
              .holds = only({ended, {side, 1}, {self.u8(0x149), {3, 3}}, {heading, 2053}, {v1, 3}, {a0, 3}}),
              .result = 1},
             {.name = "to side 0",
              .given = {{rate, 49}, {side, 1}},
              .holds = only({ended, {side, 0}, {self.u8(0x149), {2, 2}}, {heading, 5}})},
         });
    // Through cling, the frame that ends the swing already passes 133 to travel, where a frame
    // under way passes 69.
    play({"stage-b-01", cling, {self, held, 0, 0}, {swinging, {self.u32(0x10), anchor}}},
         {
             {"under way", {}, {}, {resident_80076D68, {travel, self, held, 69}}, {heading, -48}},
             {"ended", {rate, 49}, {}, {resident_80076D68, {travel, self, held, 133}}, ended},
         });
}

TEST(Pole, ReadsEachFieldBeforeTheStoresThatPrecedeItsOwn) {
    constexpr Place hold_mode = self.u8(0x15C), facing_cell = self.s16(0x140), inputs = self.u8(0x149);
    const Values swinging{{step, 1}, {rate, 49}, {counter, 2000}, {flags, 0xFF}, {facing_cell, 5}};
    // counter is written back once rate, side and hold_mode have been read as well.
    const Accesses stepped = {load(counter), load(rate), load(side), load(hold_mode), store(counter)};
    // flags is read ahead of the clearing stores, although its own store comes last.
    const Accesses ended = {load(flags), store(counter, 0), store(step, 3), store(rate, 0), store(flags, 3)};
    // The two directions are not mirror images: side is stored before facing_cell is read when it
    // becomes 1, and after that read when it becomes 0. One shared order would fail one of the
    // rows.
    const Rows rows = {
        {.name = "to side 1",
         .accesses = {etc, stepped, etc, store(side, 1), load(facing_cell), store(inputs, 3), etc, ended, etc}},
        {.name = "to side 0",
         .given = {side, 1},
         .accesses = {etc, stepped, etc, load(facing_cell), store(side, 0), store(inputs, 2), etc, ended, etc}},
    };
    play({"stage-b-01", 0x8011604C, {self}, swinging}, rows);
    // Step 1 of cling must keep the same order as the swing routine called directly, so the rows
    // are used again.
    play({"stage-b-01", cling, {self, held, 0, 0}, {swinging, {self.u32(0x10), anchor}}}, rows);
    // One handler for each step from 0 to 6.
    const Values table{mem.u32(0x80109C5C),
                       {0x8011360C, 0x8011361C, 0x8011362C, 0x80113658, 0x801136C4, 0x80113730, 0x801137E0}};
    // The scene sets 0x40 in status and the first row clears it, which sends step 2 back to 0
    // instead of on to 3. The glancing row sees timer stored twice, as the expired 0 and then as
    // the new 90. The last row replaces the word for step 2, 8 bytes into the table, to show that
    // the jump follows memory.
    play({"stage-b-01",
          cling,
          {self, held, 0, 0},
          {holding(), table, masks, {status, 0x40}},
          {},
          {math::sin, math::cos}},
         {
             {.name = "swung",
              .given = {{step, 2}, {rate, 1}, {counter, 1}, {status, 0}},
              .accesses = {etc, load(step), load(flags), store(step, 0), etc}},
             {.name = "comes to rest",
              .given = {{step, 2}, {counter, 9}},
              .accesses = {etc, change_state, load(step), store(timer, 90), store(step, 3), etc}},
             {.name = "glances",
              .given = {{step, 3}, {timer, 1}},
              .accesses = {etc, store(timer, 0), load(step), store(timer, 90), store(step, 4), random, etc}},
             {.name = "rests again",
              .given = {{step, 4}, {timer, 1}},
              .accesses = {etc, random, load(counter), store(timer), etc}},
             // A step that the table sends elsewhere finds its slot in v1.
             {.name = "a foreign step",
              .given = {{step, 2}, {counter, 9}, {mem.u32(0x80109C5C + 8), nowhere}},
              .holds = {v1, 0x80109C64},
              .exit = nowhere},
         });
}

TEST(Pole, ASlipperyOneLetsTheMainActorDown) {
    // Here status lacks 0x40, so step 3 slides down instead of waiting for input. The last two
    // rows begin at a different address to run a single slipping step. The quiet one still finds
    // 39 in a0, because the sound's number is loaded before tick is tested.
    play({"stage-b-01",
          cling,
          {self, held, 0, 0},
          {holding(), {self.u8(0x160), 1}},
          trigonometry(),
          {math::sin, math::cos}},
         {
             {"takes hold",
              {},
              {},
              {0x80063098, resident_80076D68, {travel, self, held, 69}},
              only({round_the_part(), {self.u8(0x160), 0}})},
             {"swung",
              {{step, 2}, {rate, 1}, {counter, 1}, {self.u8(0x5E), 1}},
              {},
              {{change_state, self, 41, 4}},
              {swing_begun, {self.u8(0x5E), 0}}},
             {"slips", {step, 3}, {}, {slips, {sound, 39, -3, -70}, resident_80076D68}},
             {"quietly", {{step, 3}, {tick, 2}}, {}, {slips, resident_80076D68}},
             {"nothing held",
              {{step, 4}, {self.u32(0x158), 0}},
              {},
              {},
              only({{y, 2040}, {self.u8(0x160), 0}, {v1, 40}}),
              2040},
             {.name = "a single step", .calls = {slips, {sound, 39, -3, -70}}, .start = 0x80115FE0},
             {.name = "a single quiet step",
              .given = {tick, 2},
              .calls = {slips},
              .holds = {a0, 39},
              .result = 2,
              .start = 0x80115FE0},
         });
    // The angle is heading plus 2048 as a signed 16-bit value, so 0x7800 + 0x800 = 0x8000 wraps to
    // -32768. Both calls must receive the wrapped number.
    play({"stage-b-01", cling, {self, held, 1, 0}, {holding(), {heading, 0x7800}}},
         {{"held still", {}, {}, {{math::cos, -32768}, {math::sin, -32768, with({t0, 4096 * 100})}}}});
}

TEST(Pole, AClimbableOneFollowsTheInput) {
    // rests leaves counter at 8, beyond the 5 that await_input asks for, so a swing can follow a
    // climb or a lean at once. After a swing counter is 0 instead, and the actor has to wait.
    const Values table{mem.u32(0x80109C5C),
                       {0x8011360C, 0x8011361C, 0x8011362C, 0x80113658, 0x801136C4, 0x80113730, 0x801137E0}},
        rests{{step, 3}, {counter, 8}, {timer, 90}};
    const Calls waits{{await_input, self, held}, resident_80076D68};
    // Coming to rest runs on into the resting step within the same call: timer is set to 90 and
    // counted down to 89, and input is already awaited. For the glance, the odd answer 1 picks
    // pose 39 and the even 2 picks 40. In a lean, holding the same direction keeps it, letting go
    // leads back to rest, and up, down or the swing direction leave it directly.
    play(
        {"stage-b-01",
         cling,
         {self, held, 0, 0},
         {holding(), table, masks, {status, 0x40}},
         {},
         {math::sin, math::cos}},
        {
            {"takes hold", {}, {}, {0x80063098, resident_80076D68}},
            {"swings, in the plain form", {{step, 1}, {status, 0}, {areas, 0x10}}, {}, {0x80063158, resident_80076D68}},
            {"comes to rest",
             {{step, 2}, {counter, 9}},
             {},
             {{change_state, self, 41, 4}, waits},
             {{step, 3}, {timer, 89}, {counter, 0}}},
            {"glances",
             {{step, 3}, {timer, 1}},
             {random, 1},
             {random, {change_state, self, 39, 0}, waits},
             {{step, 4}, {timer, 90}}},
            {"the other way", {{step, 3}, {timer, 1}}, {random, 2}, {random, {change_state, self, 40, 0}, waits}},
            {"rests again",
             {{step, 4}, {timer, 1}},
             {random, 7},
             {random, {change_state, self, 41, 4}, waits},
             {rests, {timer, 180}}},
            {"up", {{step, 5}, {buttons, up}}, {}, {resident_80076D68, {sound, 39, -5, -70}, climbs}},
            {"down", {{step, 5}, {buttons, down}}, {}, {resident_80076D68, {sound, 39, -3, -70}, descends}},
            {"stops", {step, 5}, {}, {resident_80076D68, {change_state, self, 41, 4}}, rests},
            {"leans on", {{step, 6}, {buttons, left}}, {}, {resident_80076D68}, {step, 6}},
            {"leans back", {step, 6}, {}, {{change_state, self, 169, 0}}, rests},
            {"swings from a lean", {{step, 6}, {buttons, left}, {side, 1}}, {}, swings, swing_begun},
            {"climbs from a lean", {{step, 6}, {buttons, up}}, {}, climbs, {step, 5}},
            {"descends from a lean", {{step, 6}, {buttons, down}}, {}, descends, {step, 5}},
        });
}

TEST(Pole, TheHeldObjectDecidesTheManner) {
    // With 97 in the object's second listed byte cling gets 0 as its last argument, with 98 it
    // gets 1. In the sure-grip row 0x40 appears in status during the call, and the result changes
    // from 1 to 0, so status has to be read after cling returns. A first byte of 2 means that
    // cling is not called.
    play({"stage-b-01", 0x80115EF0, {self, 7}, {holding(), {held.u8(2), {1, 97}}}},
         {
             {"slippery", {}, {}, {{cling, self, held, 7, 0, with({v0, 1})}}, {v1, 0}, 1},
             {"climbable", {held.u8(3), 98}, {cling, 1}, {{cling, self, held, 7, 1, with({v0, 0})}}, {}, 0},
             {"a sure grip", {}, {cling, sets({status, 0x40})}, {cling}, {v1, 0x40}, 0},
             {"plain form", {areas, 0x10}, {cling, 1}, {cling}, {}, 0},
             {"no pole", {held.u8(2), 2}, {}, {}, {v1, 2}, 0},
         });
}

// The same machine is used for the whole swing, so each call continues from the heading and rate
// that the last one left.
TEST(Pole, ASlowingSwingEndsOnTheFirstPath) {
    Machine machine("stage-b-01");
    machine.given({holding(), {flags, 0xFF}, {side, 1}, {sub_state, 1}, {self.u8(0x61), 1}}).answer(trigonometry());
    // The rate starts at 256 and drops by 32 before it is applied, but not below 32: the first
    // call turns by 224, the next by 192 to -416, and from -864 on the steps are 32.
    for (const int angle : {-224, -416, -576, -704, -800, -864, -896, -928, -960, -992}) {
        machine.call(0x80113FA4, self);
        // The sine call finds the cosine's product with the hold distance in a1.
        EXPECT_THAT(machine,
                    Called({{math::cos, angle + 2048}, {math::sin, angle + 2048, 2048 * 100}, resident_80076D68}));
    }
    EXPECT_THAT(machine, Holds(round_the_part()));
    // The eleventh call reaches -1024 and settles. It places nothing, so no sine or cosine is
    // expected.
    machine.call(0x80113FA4, self);
    EXPECT_THAT(machine, Called({resident_80076D68}));
    // The final heading is the same angle within one turn, 4096 - 1024 = 3072. side changes from 1
    // to 0, and the bytes at 0x149 are again 2 plus the new side.
    EXPECT_THAT(machine, Holds({{flags, 3},
                                {state, {4, 0, 0}},
                                {heading, 3072},
                                {self.s16(0x140), 3072},
                                {self.u8(0x2A), 1},
                                {side, 0},
                                {self.u8(0x149), {2, 2}},
                                {self.u8(0x61), 0}}));
}

// The swing to the first path reads its step again before it starts, takes the placement's angle from the heading
// that it has just worked out, and reads the flags before it settles.
TEST(Pole, TheSwingToTheFirstPathReadsWhereItsCodeDoes) {
    const Values start = {holding(), {flags, 0xFF}, {self.u8(7), 0}};
    // The settling row needs one call: the rate falls from 64 to 32, and -1000 - 32 = -1032 is
    // past the end at -1024.
    play({"stage-b-01", 0x80113FA4, {self}, start, trigonometry()},
         {
             {.name = "starts",
              .accesses = {etc, load(self.u8(7)), load(self.u8(7)), store(self.u16(0x154), 0x100), store(heading, 0),
                           store(self.u8(7), 1), etc, store(heading), load(self.u32(0x10)), math::cos, etc}},
             {.name = "settles",
              .given = {{self.u8(7), 1}, {self.u16(0x154), 64}, {heading, -1000}},
              .accesses = {etc, store(heading), load(flags), store(self.u8(0x149), 2), etc, store(flags, 3), etc}},
         });
}

}  // namespace
}  // namespace test::moves
