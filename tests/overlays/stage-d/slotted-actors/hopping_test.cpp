/*
 * Plays three routines that make actors hop: along z around a parent, in a counted series that
 * ends by flying off, and around a home position from a table. Each uses self.u8(5) as its state,
 * and set-up takes its values from tables by the slot number at 0x60. A frame in the air adds the
 * vertical speed to the height and then the pull to the speed, so a launch frame already shows the
 * speed after one pull. The last test fixes the order of those loads and stores for all three
 * routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), gate = record(2);
// Positions are words with 16 fraction bits, so the halfword at 0x2E is the whole part of x at
// 0x2C. Speeds have 8 fraction bits and are shifted left by 8 before they are added: -1024 moves 4
// units back.
constexpr Place state = self.u8(5), phase = self.u8(0x46), direction = self.u8(0x47), speed = self.s16(0x4A),
                pull = self.s16(0x50), x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34);
constexpr Address visible = 0x8007778C, sprite_step = 0x80077B5C, rand = 0x8009A450, effect = 0x8003116C,
                  sound = 0x80074590;

// The gate record comes first: while its byte at 1 is 0, no state runs and nothing is called.
TEST(SlottedActors, HopsAlongZ) {
    // The parent's position is given in whole units, unlike self's own words. Slot 2 picks the
    // third entry of the table, 3, so x becomes 1000 + 3 = 1003.
    const Values scene = {{self.u32(0x14), gate},
                          {gate.u8(1), 1},
                          {self.u32(0x10), parent},
                          {parent.s32(0x2C), 1000},
                          {parent.s32(0x30), 200},
                          {parent.s32(0x34), 3000},
                          {mem.u16(0x80109B44), {1, 2, 3, 4, 5}},
                          {self.s16(0x60), 2}};
    // Set-up stores state 1 before the effect call and places self 32 above the parent, 200 - 32 =
    // 168. Waiting ends when the progress byte goes from 14 to 15. A launch goes straight up in
    // phase 2, with a pull of 384; phase 3 adds a sideways speed of -1024 and uses 512. In flight
    // z is held within 64 of the parent's 3000, so 2935 becomes 2936 and 3065 becomes 3064. While
    // visible answers 0 the flight stands still. Landing lifts the height by 8, from 100 to 92.
    play({"stage-d-07", 0x801246B4, {self}, scene},
         {
             {"the gate is shut", {{gate.u8(1), 0}, {state, 2}}, {}, {}, only()},
             {"set-up, then waits placed above the parent",
              {},
              {},
              {{effect, 263, self + 0x2C, -10, 1, with({state, 1})},
               {0x80077B38, self, 0x8014C808, 4},
               sprite_step,
               visible},
              only({{state, 1},
                    {self.u8(0), 1},
                    {self.u8(0x0B), 16},
                    {self.u16(0x5A), 0},
                    {direction, 0},
                    {phase, 2},
                    {self.s16(0x2E), {1003}},
                    {self.s16(0x32), 168},
                    {self.s16(0x36), 3000}})},
             {"waits, at 14",
              {{state, 1}, {mem.u8(0x800BF9DD), 14}, {y, 199 << 16}},
              {},
              {sprite_step, visible},
              only()},
             {"at 15 it goes", {{state, 1}, {mem.u8(0x800BF9DD), 15}}, {}, {}, only({state, 2})},
             {"dust while it waits",
              {{state, 1}, {y, 200 << 16}},
              {rand, 0x10},
              {rand, {effect, 8, self + 0x2C, -80}, sprite_step, visible},
              {{self.s16(0x32), 168}}},
             {"launch, straight",
              {{state, 2}, {z, 3000 << 16}},
              {visible, 1},
              {visible, sprite_step},
              only({{state, 3},
                    {speed, -6144 + 384},
                    {self.s16(0x4C), 0},
                    {pull, 384},
                    {y, -6144 << 8},
                    {z, 3000 << 16}})},
             {"launch, sideways back",
              {{state, 2}, {phase, 3}, {z, 3000 << 16}},
              {visible, 1},
              {etc},
              {{self.s16(0x4C), -1024}, {pull, 512}, {z, (3000 << 16) - (1024 << 8)}}},
             {"out of view in flight", {state, 3}, {}, {visible}, only()},
             {"64 away stays", {{state, 3}, {z, 2936 << 16}}, {visible, 1}, {etc}, only({z, 2936 << 16})},
             {"65 away is held at 64", {{state, 3}, {z, 2935 << 16}}, {visible, 1}, {etc}, {self.s16(0x36), 2936}},
             {"65 beyond is held at 64", {{state, 3}, {z, 3065 << 16}}, {visible, 1}, {etc}, {self.s16(0x36), 3064}},
             {"lands",
              {{state, 3}, {z, 3000 << 16}, {y, 100 << 16}, {self.u8(0x29), 1}, {phase, 1}},
              {visible, 1},
              {visible, sprite_step, {sound, 143, 0, 0}},
              only({{state, 2}, {direction, 1}, {phase, 2}, {self.s16(0x32), 92}})},
         });
}

// States 1 and 2 alternate for each low hop until the count runs out, state 3 makes one high
// launch, and state 4 flies on without landing.
TEST(SlottedActors, CountedHops) {
    // The cases in address order for the states 0 to 4; the leaving state 8 flies on.
    const Values cases = {mem.u32(0x80109B58),
                          {0x80124A34, 0x80124AAC, 0x80124AC4, 0x80124B88, 0x80124BB0, 0, 0, 0, 0x80124BB0}};
    // Slot 3 reads its number of hops from 0x80109B52, the 6 in the middle of the three entries.
    const Values scene = {cases,
                          {self.u32(0x10), parent},
                          {parent.s32(0x30), 200},
                          {self.s16(0x60), 3},
                          {mem.u16(0x80109B50), {5, 6, 7}},
                          {self.u8(1), 1}};
    // These three calls end every frame, even in a state beyond the table. An answer of 1 from
    // rand makes no dust, so the cases use it to keep the effect call out; 0x40 does make dust.
    const Calls tail = {rand, visible, sprite_step};
    // Set-up waits until self is level with the parent, at 200 and not yet at 199. Phase 1 moves x
    // by 8 units to the right and phase 0 by 8 to the left. A landing sets the height to the
    // parent's and tests the count for 1 before lowering it: 3 becomes 2 and hops again, 1 stays 1
    // and leads to state 3, and 0 wraps to 0xFFFF and goes on hopping. The leaving state returns
    // to state 0 only when self.u8(1) is 0.
    play({"stage-d-07", 0x801249D4, {self}, scene},
         {
             {"above the parent it waits", {y, 199 << 16}, {rand, 1}, tail, only()},
             {"set-up",
              {y, 200 << 16},
              {rand, 1},
              {{0x80077B38, self, 0x8014C808, 4, 6, with({self.u16(0x40), 6})}, tail},
              only({{state, 1}, {self.u8(0), 1}, {self.u8(0x0B), 16}, {phase, 1}, {self.u16(0x40), 6}})},
             {"low launch", {state, 1}, {rand, 1}, tail, only({{speed, -6144}, {pull, 1024}, {state, 2}})},
             {"in the air",
              {{state, 2}, {speed, -256}, {pull, 1024}, {phase, 1}},
              {rand, 1},
              tail,
              only({{y, -256 << 8}, {speed, 768}, {x, 0x80000}})},
             {"lands, hops left",
              {{state, 2}, {y, 300 << 16}, {self.u16(0x40), 3}},
              {rand, 1},
              {{sound, 143, 0, 0}, tail},
              {{y, 200 << 16}, {self.u16(0x40), 2}, {state, 1}, {direction, 1}, {x, -0x80000}}},
             {"lands the last time",
              {{state, 2}, {y, 300 << 16}, {self.u16(0x40), 1}},
              {rand, 1},
              {sound, tail},
              {{self.u16(0x40), 1}, {state, 3}}},
             {"a count of 0 wraps",
              {{state, 2}, {y, 300 << 16}},
              {rand, 1},
              {sound, tail},
              {{self.u16(0x40), 0xFFFF}, {state, 1}}},
             {"high launch",
              {state, 3},
              {rand, 1},
              tail,
              only({{speed, -8192}, {pull, 512}, {self.u8(0), 2}, {state, 4}})},
             {"beyond the states: only the tail, with dust",
              {state, 9},
              {rand, 0x40},
              {rand, {effect, 8, self + 0x2C, -80}, visible, sprite_step},
              only()},
             {"held in the leaving state", {{state, 8}, {speed, 0}}, {rand, 1}, tail, only({x, -0x80000})},
             {"let go in the leaving state",
              {{state, 8}, {self.u8(1), 0}, {self.u8(6), 3}},
              {rand, 1},
              tail,
              only({{x, -0x80000}, {self.u8(0x5E), 2}, {state, 0}, {self.u8(6), 0}})},
         });
}

TEST(SlottedActors, HopsAtHome) {
    // Slot 3 takes the three halfwords from 0x80109B82 as its home, 500, 200 and 700. The entries
    // 1, 2 and 3 before them would show up if the offset were wrong.
    const Values scene = {{mem.u16(0x80109B7C), {1, 2, 3, 500, 200, 700}}, {self.u8(0x60), 3}};
    // x is held within 64 of the home, so 436 stays, 435 becomes 436 and 565 becomes 564. The
    // launch stores -4096 + 416 as its speed because the first frame of flight belongs to it. At
    // the home height of 200 self lands, is lifted by 8 to 192, and has its phase and direction
    // turned for the way back.
    play(
        {"stage-d-07", 0x80124C6C, {self}, scene},
        {
            {"set-up",
             {},
             {},
             {{0x80077B38, self, 0x8014C808, 4}},
             only({{state, 1},
                   {self.u8(0), 1},
                   {self.u8(0x0B), 16},
                   {self.u16(0x5A), 0},
                   {phase, 1},
                   {direction, 1},
                   {self.s16(0x2E), {500}},
                   {self.s16(0x32), 200},
                   {self.s16(0x36), 700}})},
            {"beyond the states", {state, 3}, {}, {}, only()},
            {"sideways launch",
             {{state, 1}, {phase, 1}, {x, 500 << 16}},
             {visible, 1},
             {visible, sprite_step},
             only({{state, 2},
                   {self.s16(0x48), -1024},
                   {speed, -4096 + 416},
                   {pull, 416},
                   {x, (500 << 16) - (1024 << 8)},
                   {y, -4096 << 8}})},
            {"out of view", {{state, 2}, {speed, 100}}, {}, {visible}, only()},
            {"64 short stays", {{state, 2}, {x, 436 << 16}, {y, 100 << 16}}, {visible, 1}, {etc}, only({x, 436 << 16})},
            {"65 short is held",
             {{state, 2}, {x, 435 << 16}, {y, 100 << 16}},
             {visible, 1},
             {etc},
             {self.s16(0x2E), 436}},
            // Held short, it goes to the block that holds it, which then marks the store.
            {.name = "65 short is held in the holding block",
             .given = {{state, 2}, {x, 435 << 16}, {y, 100 << 16}},
             .answers = {visible, 1},
             .accesses = {etc, store(self.s16(0x2E), 436, marked(0x80124DE4)), etc}},
            {"65 over is held",
             {{state, 2}, {x, 565 << 16}, {y, 100 << 16}},
             {visible, 1},
             {etc},
             {self.s16(0x2E), 564}},
            {"lands",
             {{state, 2}, {x, 500 << 16}, {y, 200 << 16}, {phase, 1}},
             {visible, 1},
             {visible, sprite_step, {sound, 143, 0, 0}},
             only({{state, 1}, {phase, 0}, {direction, 0}, {self.s16(0x32), 192}})},
        });
}

// Every frame in the air reads the vertical speed once, before the height word, and adds the pull to what it read.
TEST(SlottedActors, HoppersReadTheSpeedOnce) {
    // The new height is stored before the pull is even loaded, so the height uses the speed from
    // before this frame's pull.
    const Accesses flies = {load(self.u16(0x4A)), load(y), store(y), load(self.u16(0x50)), store(self.u16(0x4A))};
    play({"stage-d-07",
          0x801246B4,
          {self},
          {{self.u32(0x14), gate}, {gate.u8(1), 1}, {self.u32(0x10), parent}, {parent.s32(0x34), 0}}},
         {{.name = "along z",
           .given = {state, 3},
           .answers = {visible, 1},
           .accesses = {etc, flies, sprite_step, etc}}});
    const Values cases = {mem.u32(0x80109B58), {0x80124A34, 0x80124AAC, 0x80124AC4, 0x80124B88, 0x80124BB0}};
    // The two flights differ in where x is handled: a counted hop reads its phase after the
    // vertical move, while flying off has already stored x before it.
    play({"stage-d-07", 0x801249D4, {self}, {cases, {self.u32(0x10), parent}, {parent.s32(0x30), 200}}},
         {{.name = "counted", .given = {state, 2}, .answers = {rand, 1}, .accesses = {etc, flies, load(phase), etc}},
          {.name = "flying off",
           .given = {state, 4},
           .answers = {rand, 1},
           .accesses = {etc, store(x), flies, rand, etc}}});
    // The home height of 200 keeps self, at height 0, from landing, so sprite_step follows
    // directly on the flight's stores.
    play({"stage-d-07", 0x80124C6C, {self}, {{mem.u16(0x80109B7C), {1, 2, 3, 500, 200, 700}}, {self.u8(0x60), 3}}},
         {{.name = "at home",
           .given = {state, 2},
           .answers = {visible, 1},
           .accesses = {etc, flies, sprite_step, etc}}});
}

}  // namespace
}  // namespace test
