/*
 * Tests a short-lived child object and the function that spawns it. Spawning fills in the
 * behaviour address, parent, subtype, position and velocity, and the behaviour then works from
 * those fields. Subtype 0 grows while it rises toward negative y, subtype 1 jitters and fades into
 * a late phase, and both count down a life byte that leads to state 2 and the hand-over to
 * resident_8007A624. The set-up runs straight on into the first frame, so its expected values
 * already include one countdown and one movement step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address emitted_child_behaviour = 0x80133958, spawn_emitted_child = 0x80133CAC, resident_rand = 0x8009A450,
                  resident_actor_alloc_alt = 0x8007A980, resident_8007778C = 0x8007778C, resident_8004766C = 0x8004766C,
                  resident_8004951C = 0x8004951C, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), parent = record(1), made = record(2), start = record(3), velocity = record(4);
// life is tested before it wraps: a call that finds 0 stores 255 and moves to state 2, so a life
// of 3 still gives three more frames.
constexpr Place main_state = self.u8(4), subtype = self.u8(3), phase = self.u8(5), life = self.u8(6),
                object_gate_byte = mem.u8(0x1F800137);

const Values moving{{self.s16(0x4E), {2, -3, 4}}, {self.u32(0x2C), {0x00100000, 0x00200000, 0x00300000}}};
// Positions are words with 16 fraction bits, and the velocity halves count in 1/256, so each step
// adds velocity * 256. A y velocity of -3 takes 0x300 off: 0x00200000 becomes 0x001FFD00.
const Values moved{self.u32(0x2C), {0x00100200, 0x001FFD00, 0x00300400}};

TEST(EmittedChild, SetsUpEachSubtype) {
    const Values common{{self.s16(0x80), {56, 112, 140, 240}}, {self.u8(0x0B), 32}, {main_state, 1}, {phase, 0}};
    // The random answer 13 becomes an offset of 5 into the frames at 0x80138B8C, so children start
    // at different frames. The two subtypes use the same words differently: growing keeps its
    // frame words at +0x64 and +0x68, jittering at +0x60 and +0x64. The third row shows that the
    // countdown belongs to the same call, as its life goes from 0 to 255 and its state to 2 at
    // once.
    play({"stage-e-01", emitted_child_behaviour, {self}, {}, {resident_rand, 13}},
         {
             {"growing",
              {},
              {},
              {resident_rand, {resident_8007778C, self}},
              only({common,
                    {self.u8(0), 1},
                    {self.u32(0x18), 0x8012E868},
                    {self.u32(0x64), {0x80138B8C + 5, 0x80138B8C + 5, 0x80138B6C}},
                    {life, 4},
                    {self.u8(7), 1},
                    {self.u32(0x60), 0x00190019},
                    {self.s16(0x32), -32}})},
             {"jittering",
              {subtype, 1},
              {{resident_rand, 0x30}, {resident_cos, 4096}, {resident_sin, 0}},
              {resident_8004766C,
               {resident_8004951C, self, 0, -140},
               {resident_cos, 0},
               {resident_sin, 0},
               resident_rand,
               resident_8007778C},
              {common,
               {self.u8(0), 1},
               {self.u32(0x18), 0x8012E974},
               {self.u16(0x44), 2048},
               {self.u32(0x60), {0x80137BEC, 0x80137BEC, 0x80137BE8, 0}},
               {life, 15},
               {self.u16(0x40), 332},
               {self.s16(0x42), 0x30},
               {self.u16(0x70), {320 + 64, 320}}}},
             {"another subtype, its life countdown left at 0, ends at once",
              {subtype, 2},
              {},
              {},
              only({common, {self.u8(0), 1}, {main_state, 2}, {life, 255}})},
         });
}

TEST(EmittedChild, GrowsAndMovesTowardNegativeY) {
    // Growth is one addition of 0x00190019 to the whole word at +0x60, not two separate halves.
    // From 0x0019FFF0 the low half overflows, and its carry makes the high half 0x33 instead of
    // 0x32. On top of the velocity, y loses 16 whole units per frame. The gate byte at 2 stops the
    // countdown and the movement but still lets resident_8007778C run. When the life is over
    // nothing moves and no call is made.
    play({"stage-e-01",
          emitted_child_behaviour,
          {self},
          {moving, {main_state, 1}, {life, 3}, {self.u32(0x68), 0x80138B90}}},
         {
             {"a frame",
              {self.u32(0x60), 0x0019FFF0},
              {},
              {{resident_8007778C, self}},
              only({moved,
                    {self.u32(0x30), 0x001FFD00 - 16 * 0x10000},
                    {life, 2},
                    {self.u32(0x64), 0x80138B90},
                    {self.u32(0x60), 0x00330009},  // the carry goes into the high half
                    {self.u8(7), 1}})},
             {"its frames start again",
              {self.u32(0x68), 0},
              {},
              {resident_8007778C},
              {self.u32(0x64), {0x80138B8C, 0x80138B8C}}},
             {"its life over", {life, 0}, {}, {}, only({{main_state, 2}, {life, 255}})},
             {"held by object_gate_byte", {object_gate_byte, 2}, {}, {{resident_8007778C, self}}, only()},
             {"ending", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(EmittedChild, JittersUntilItsLifeEndsOrResident8004951CStopsIt) {
    // These are the calls of one full jitter frame in order, without their arguments. Rows that
    // list them check the sequence, and the first row alone checks what is passed.
    const Calls jittered{resident_8004766C, resident_8004951C, resident_cos,
                         resident_sin,      resident_rand,     resident_8007778C};
    // The sizes at +0x70 come from the old radius and angle: 400 + 640 / 64 = 410 and 400 - 640 /
    // 64 = 390. Only afterwards does +0x40 grow by 12 and the angle by the low byte of the random
    // answer, 0xFF out of 0x1FF. In the late phase +0x6C covers an eighth of the way to 4096: 96 +
    // (4096 - 96) / 8 = 596. A 1 from resident_8004951C ends the object before it moves, but after
    // life has gone from 9 to 8.
    play({"stage-e-01",
          emitted_child_behaviour,
          {self},
          {moving,
           {main_state, 1},
           {subtype, 1},
           {life, 9},
           {self.u16(0x40), 400},
           {self.s16(0x42), 100},
           {self.u32(0x68), 0x80137BE8},
           {self.u32(0x64), 0x80137C00}},
          {{resident_cos, 640}, {resident_sin, -640}, {resident_rand, 0x1FF}}},
         {
             {"a frame",
              {},
              {},
              {{resident_8004766C, self},
               {resident_8004951C, self, 0, -140},
               {resident_cos, 100},
               {resident_sin, 100},
               resident_rand,
               {resident_8007778C, self}},
              {moved,
               {life, 8},
               {self.u32(0x60), 0x80137C00},
               {self.u16(0x70), {410, 390}},
               {self.u16(0x40), 412},
               {self.s16(0x42), 100 + 0xFF},
               {phase, 0}}},
             {"its frames start again", {self.u32(0x64), 0}, {}, jittered, {self.u32(0x60), {0x80137BEC, 0x80137BEC}}},
             {"late", {life, 3}, {}, jittered, {{self.u8(0), 2}, {phase, 1}, {self.u32(0x6C), 0}}},
             {"the late level closes on 4096",
              {{phase, 1}, {self.u32(0x6C), 96}},
              {},
              jittered,
              {self.u32(0x6C), 96 + 500}},
             // The phase is read once for both of its tests, and the level once for its step.
             {.name = "phase and level read once",
              .given = {{phase, 1}, {self.u32(0x6C), 96}},
              .accesses = {etc, resident_rand, load(self.s16(0x42)), store(self.s16(0x42)), load(phase, 1),
                           load(self.u32(0x6C), 96), store(self.u32(0x6C), 96 + 500), etc}},
             {"stopped by resident_8004951C",
              {},
              {resident_8004951C, 1},
              {resident_8004766C, resident_8004951C},
              only({{self.u8(0), 2}, {main_state, 2}, {life, 8}})},
         });
}

TEST(EmittedChild, SpawnsAtThePointWithTheVelocity) {
    // The start point's halves land at +0x2E, +0x32 and +0x36, the whole-number halves of the
    // position words that the behaviour later moves, and the fraction halves stay 0. The first
    // argument becomes the subtype at +3. The address stored at +0x1C is emitted_child_behaviour
    // itself. If the allocator answers 0, nothing is written and 0 is returned, so a caller has to
    // expect it.
    play({"stage-e-01",
          spawn_emitted_child,
          {1, parent, start, velocity},
          {{start.s16(0), {7, 8, 9}}, {velocity.s16(0), {-1, 2, -3}}},
          {resident_actor_alloc_alt, made}},
         {
             {"made",
              {},
              {},
              {{resident_actor_alloc_alt, 3, 2, 0}},
              only({{made.u32(0x1C), 0x80133958},
                    {made.u32(0x10), parent},
                    {made.u8(2), {33, 1}},
                    {made.s16(0x2E), {7, 0, 8, 0, 9}},
                    {made.s16(0x4E), {-1, 2, -3}}}),
              made},
             {"no record allocated", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
}

}  // namespace
}  // namespace test
