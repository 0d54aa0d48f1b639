/*
 * Tests an actor that builds three part records, waits for an activation, then turns two of the
 * parts open and closed again. The dispatcher picks set-up or the per-frame routine from the state
 * byte; the per-frame routine then goes by sub_state: 0 at rest, 1 checking, 2 running the
 * sequence, 3 done. Within the sequence, step selects a handler through a table in memory. Step 2
 * writes 3 into 0x800BF9D5, and a set-up that finds 3 there starts the actor as already done.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), variant = record(4);
constexpr Address opening_actor = 0x8011BAB4, set_up = 0x8011B650, per_frame = 0x8011B7CC;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, spawn_variant_actor = 0x8011718C,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8004ED94 = 0x8004ED94,
                  resident_object_set_state_table = 0x80040CDC, resident_80042310 = 0x80042310,
                  resident_80041098 = 0x80041098, resident_8004D604 = 0x8004D604, resident_80074590 = 0x80074590,
                  resident_8007A624 = 0x8007A624;
// The byte at +0x70 paces the sequence: steps 0, 2 and 4 wait until it reads 255. The angle counts
// 4096 units to a full turn.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), activation_byte = self.u8(0x2B),
                status = self.u8(0x70), angle = self.u16(0x60), delay = self.u16(0x40);
constexpr Place stack_count = mem.s16(0x800ED098), progress_800BF9D5 = mem.u8(0x800BF9D5),
                opening_allowed = mem.u8(0x800BFAE7), progress_800BF822 = mem.u8(0x800BF822);

// State 3 is also what set-up stores when there are too few records, so such an actor goes to
// resident_8007A624 on its next dispatch. States 2 and 4 cause no call and no store.
TEST(OpeningActor, Dispatcher) {
    play({"stage-f-01", opening_actor, {self}},
         {
             {"set-up", {}, {}, {{set_up, self}}, only()},
             {"built", {state, 1}, {}, {{per_frame, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

// This test drives the machine directly because it compares the whole sequence of stores, not just
// the final contents. The store of state 1 comes last, after the parts are filled in.
TEST(OpeningActor, SetUpStoresInTheGamesOrder) {
    Machine machine("stage-f-01");
    // A 3 in 0x800BF9D5 takes the branch that spawns no variant actor, so sub_state 3 and byte 0 =
    // 2 appear among the stores. The three answers are handed out one per call, in part order.
    machine
        .given({{mem.u16(0x8013313C), {0xFFFF, 1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9}},
                {stack_count, 3},
                {progress_800BF9D5, 3}})
        .answer(resident_8007AAE8, {part0, part1, part2});
    machine.call(set_up, self);
    Values stores{{self.u8(8), 3},      {self.u8(9), 3},       {self.u8(0xD), 0},     {self.u8(0xB), 0},
                  {self.u16(0x54), 0},  {self.u16(0x56), 0},   {self.u16(0x58), 0},   {sub_state, 3},
                  {self.u8(0), 2},      {self.u16(0x80), 300}, {self.u16(0x82), 600}, {self.u16(0x84), 450},
                  {self.u16(0x86), 600}};
    const Record parts[] = {part0, part1, part2};
    const u16 halves[3][4] = {{0xFFFF, 1, 2, 3}, {0, 4, 5, 6}, {1, 7, 8, 9}};
    // The first halfword of each group of four goes to +6 and is stored before the other three,
    // which go to +0, +2 and +4. Part 0 thus turns {0xFFFF, 1, 2, 3} into 1, 2, 3, 0xFFFF in
    // memory order. The halfwords at +8 to +0xC start at 0.
    for (int i = 0; i < 3; ++i)
        stores = stores
                 + Values{{self.u32(0xC0 + 4 * i), parts[i]},
                          {parts[i].u16(6), halves[i][0]},
                          {parts[i].u16(0), halves[i][1]},
                          {parts[i].u16(2), halves[i][2]},
                          {parts[i].u16(4), halves[i][3]},
                          {parts[i].u16(8), 0},
                          {parts[i].u16(0xA), 0},
                          {parts[i].u16(0xC), 0}};
    EXPECT_THAT(machine, Stored(stores + Values{{activation_byte, 0}, {state, 1}}));
}

TEST(OpeningActor, SetUp) {
    const Values layout{{mem.u16(0x8013313C), {0xFFFF, 1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9}}};
    const Values built{{self.u8(8), 3},
                       {self.u8(9), 3},
                       {self.u16(0x80), {300, 600, 450, 600}},
                       {self.u32(0xC0), {part0, part1, part2}},
                       {part0.u16(0), {1, 2, 3, 0xFFFF}},
                       {part1.u16(0), {4, 5, 6, 0}},
                       {part2.u16(0), {7, 8, 9, 1}},
                       {part2.u16(8), {0, 0, 0}},
                       {activation_byte, 0},
                       {state, 1}};
    // Each record is obtained and passed on before the next is requested, and the last argument
    // rises with the part: 23, 24, 25.
    const Calls parts{resident_8007AAE8, {resident_80051B04, part0, 12, 23},
                      resident_8007AAE8, {resident_80051B04, part1, 12, 24},
                      resident_8007AAE8, {resident_80051B04, part2, 12, 25}};
    // The count is signed and checked before anything is taken: both 2 and -1 lead to state 3 with
    // no calls. The variant actor is requested before the parts, and a 0 answer is stored at +0x14
    // without stopping set-up. When the sequence is already done, +0x14 is not written, so 0x1234
    // stays there.
    play({"stage-f-01",
          set_up,
          {self},
          layout + Values{{stack_count, 3}, {activation_byte, 1}, fill(part2, 0x10, 0xEE)},
          {{resident_8007AAE8, {part0, part1, part2}}, {spawn_variant_actor, variant}}},
         {
             {"three records, the sequence not yet done",
              {progress_800BF9D5, 2},
              {},
              Calls{{spawn_variant_actor, self}} + parts,
              built + Values{{self.u32(0x14), variant}, {self.u8(0), 1}}},
             {"no variant actor to be had",
              {},
              {spawn_variant_actor, 0},
              {spawn_variant_actor, etc},
              {{self.u32(0x14), 0}, {self.u8(0), 1}, {state, 1}}},
             {"the sequence already done",
              {{progress_800BF9D5, 3}, {self.u32(0x14), 0x1234}},
              {},
              parts,
              built + Values{{sub_state, 3}, {self.u8(0), 2}, {self.u32(0x14), 0x1234}}},
             {"two records are too few", {stack_count, 2}, {}, {}, only({{self.u8(8), 3}, {state, 3}})},
             {"a negative count", {stack_count, -1}, {}, {}, only({{self.u8(8), 3}, {state, 3}})},
         });
}

// The activation byte counts only at rest, where 1 and 9 both work; in sub_state 1 and 3 it is
// left as it stands. Accepting it clears it.
TEST(OpeningActor, ActivationAndCheck) {
    // The angle is preset to 300 to tell the two ways into sub_state 2 apart: starting straight
    // from rest keeps 300, while passing through the check resets it to 0. The check waits only if
    // 0x800BF822 is set. A delay of 118 becomes 119 and nothing else happens; 119 becomes 120 and
    // the opening flag is looked at in that same frame. Activation clears the delay, so a leftover
    // 5 does not shorten the next wait.
    play({"stage-f-01", per_frame, {self}, {{angle, 300}}},
         {
             {"resident_8007778C answers 1: it calls resident_800517F8",
              {},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800517F8, self}},
              only()},
             {"at rest without an activation", {}, {}, {{resident_8007778C, self}}, only()},
             {"an activation while the opening is not allowed",
              {{activation_byte, 1}, {delay, 5}, {step, 4}},
              {},
              {resident_8007778C, {resident_8004ED94, 43, 65}},
              only({{self.u8(0), 2}, {activation_byte, 0}, {delay, 0}, {step, 0}, {sub_state, 1}})},
             {"an activation while the opening is allowed starts at once, at the angle it holds",
              {{activation_byte, 9}, {opening_allowed, 1}},
              {},
              {resident_8007778C, {resident_object_set_state_table, self, 0, 0x80133154}},
              only({{self.u8(0), 2}, {activation_byte, 0}, {status, 2}, {sub_state, 2}})},
             {"the check while the opening is not allowed goes back to rest",
              {{sub_state, 1}, {activation_byte, 1}},
              {},
              {resident_8007778C, resident_80042310},
              only({{self.u8(0), 1}, {sub_state, 0}})},
             {"the check while the opening is allowed",
              {{sub_state, 1}, {opening_allowed, 1}},
              {},
              {resident_8007778C},
              only({{angle, 0}, {sub_state, 2}})},
             {"the delay counts up",
              {{sub_state, 1}, {progress_800BF822, 1}, {delay, 118}},
              {},
              {resident_8007778C},
              only({delay, 119})},
             {"and checks on its 120th frame",
              {{sub_state, 1}, {progress_800BF822, 1}, {delay, 119}, {opening_allowed, 1}, {status, 7}},
              {},
              {resident_8007778C},
              only({{delay, 120}, {angle, 0}, {sub_state, 2}})},
             // The counter is tested as it was stored, not read back.
             {.name = "the raised delay is not read again",
              .given = {{sub_state, 1}, {progress_800BF822, 1}, {delay, 118}},
              .accesses = {etc, load(delay, 118), store(delay, 119)}},
             {"done", {{sub_state, 3}, {activation_byte, 1}}, {}, {resident_8007778C}, only()},
         });
}

// Opening adds 16 a frame up to 1024, a quarter turn, which takes 64 frames from 0; closing takes
// 16 off until 0. Parts 1 and 2 get a quarter of the sine with opposite signs at +0xA, so a sine
// of 4096 turns them to 1024 and -1024. Reaching either end sets status back to 2, so the 255 that
// ended the previous wait is not still there when the next waiting step tests it.
TEST(OpeningActor, OpeningSequence) {
    // The five words are the handlers of steps 0 to 4. Step 5 has none, and the per-frame routine
    // then does nothing beyond its first call.
    const Values opening{{mem.u32(0x80109724), {0x8011B938, 0x8011B97C, 0x8011B9D0, 0x8011BA04, 0x8011BA80}},
                         {sub_state, 2},
                         {self.u32(0x14), variant},
                         {self.u32(0xC4), part1},
                         {self.u32(0xC8), part2}};
    // The sine is a fixed answer, not computed: 400 yields 100 and -100 whatever the angle. In
    // step 0 a zero pointer at +0x14 skips only the store into the variant actor, and the step
    // still advances. In the last case the word at 0x80109724 + 2 * 4 = 0x8010972C is replaced,
    // and control leaves for the address found there, so the table is really read from memory.
    play({"stage-f-01", per_frame, {self}, opening, {{math::sin, 400}}},
         {
             {"step 0 waits for the status byte",
              {{step, 0}, {status, 2}},
              {},
              {resident_8007778C, {resident_80041098, self}},
              only()},
             {"then puts the variant actor into state 3",
              {{step, 0}, {status, 0xFF}},
              {},
              {resident_8007778C, resident_80041098, {resident_8004D604, 51, 1}, {resident_80074590, 26, -5, 0}},
              only({{variant.u8(4), 3}, {step, 1}})},
             {"a missing variant actor is left alone",
              {{step, 0}, {status, 0xFF}, {self.u32(0x14), 0}},
              {},
              {resident_8007778C, resident_80041098, resident_8004D604, resident_80074590},
              only({step, 1})},
             {"opens by 16 a frame",
              {{step, 1}, {angle, 16}},
              {},
              {resident_8007778C, {math::sin, 32}},
              only({{angle, 32}, {part1.u16(0xA), 100}, {part2.u16(0xA), -100}})},
             {"and stops at a quarter turn",
              {{step, 1}, {angle, 1008}},
              {{math::sin, 4096}},
              {resident_8007778C, {resident_object_set_state_table, self, 0, 0x80133198}, {math::sin, 1024}},
              only({{angle, 1024}, {status, 2}, {step, 2}, {part1.u16(0xA), 1024}, {part2.u16(0xA), -1024}})},
             // Each turn step tests the angle as it was stored; the turning tail reads it for the sine.
             {.name = "the turned angle is read again only for the sine",
              .given = {{step, 1}, {angle, 16}},
              .accesses = {etc, load(angle, 16), store(angle, 32), load(angle, 32), math::sin, etc}},
             {.name = "and so is the angle that closes",
              .given = {{step, 3}, {angle, 32}},
              .accesses = {etc, load(angle, 32), store(angle, 16), load(angle, 16), math::sin, etc}},
             {"step 2: a status of 255 writes 3 into 0x800BF9D5",
              {{step, 2}, {status, 0xFF}},
              {},
              {resident_8007778C, resident_80041098},
              only({{progress_800BF9D5, 3}, {step, 3}})},
             {"closes by 16 a frame",
              {{step, 3}, {angle, 32}},
              {{math::sin, -8}},
              {resident_8007778C, {math::sin, 16}},
              only({{angle, 16}, {part1.u16(0xA), -2}, {part2.u16(0xA), 2}})},
             {"until it is closed",
              {{step, 3}, {angle, 16}},
              {{math::sin, 0}},
              {resident_8007778C,
               {resident_80074590, 26, -5, 0},
               {resident_object_set_state_table, self, 0, 0x800A3E58},
               {math::sin, 0}},
              only({{angle, 0}, {status, 2}, {step, 4}, {part1.u16(0xA), 0}, {part2.u16(0xA), 0}})},
             {"step 4: a status of 255 ends the sequence",
              {{step, 4}, {status, 0xFF}},
              {},
              {resident_8007778C, resident_80041098},
              only({sub_state, 3})},
             {"step 4 waits while the status is not 255",
              {{step, 4}, {status, 1}},
              {},
              {resident_8007778C, resident_80041098},
              only()},
             {"past the steps", {step, 5}, {}, {resident_8007778C}, only()},
             {.name = "a foreign table word leaves to the host",
              .given = {{step, 2}, {mem.u32(0x8010972C), 0x80139000}},
              .calls = {resident_8007778C},
              .exit = 0x80139000},
         });
}

}  // namespace
}  // namespace test
