/*
 * Drives one object of a chain through its states and checks the spawner that makes the first
 * member. State 0 places the object and runs straight on into the step of state 1, which counts
 * frames, moves y, may make the next member and, if resident_8007778C accepts the object, handles
 * contact and effects. States 2 and 3 hand the object to resident_8007A624. Members share one
 * parent through +0x10, and the byte at +3 counts their place from 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address kind_26_behaviour = 0x8013362C, spawn_kind_26_chain = 0x80133900, resident_rand = 0x8009A450,
                  resident_actor_alloc_alt = 0x8007A980, resident_8007778C = 0x8007778C,
                  third_list_contact_pass = 0x8010EEA8, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590,
                  resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Place main_state = self.u8(4), place = self.u8(3), frame_counter = self.s16(0x40), y = self.s16(0x32),
                call_countdown = self.s16(0x6E), scratch_1F80017C = mem.u16(0x1F80017C);

// An object that stays in state 1: +0x64 is not 0, y has not yet risen far enough to end the run,
// and the frame counter, left out here, starts at 0. Rows override single entries of this set.
const Values running{{main_state, 1},
                     {self.u32(0x10), parent},
                     {self.s16(0x2E), {21048, 0, -7000, 0, 9024}},
                     {self.u32(0x64), 0x80137C30},
                     {self.u16(0x68), {500, 600, 700}},
                     {call_countdown, 5},
                     {scratch_1F80017C, 1}};

TEST(Kind26Chain, SetsUpAtItsFixedPoint) {
    // The same call sets up and takes the first step, so y ends at -7307 + 16 = -7291 and the
    // frame counter at 1. The three random answers feed +0x68, +0x6A and +0x6C in that order,
    // based on y before the step: 21048 + 64 - 16 = 21096, -7307 + 256 + 32 = -7019 and 9024 + 16
    // - 5 = 9035.
    play(
        {"stage-e-01", kind_26_behaviour, {self}, {mem.u16(0x80137C2C), {11, 22}}, {resident_rand, {0x10, 0x20, 0x05}}},
        {{"set up",
          {},
          {},
          {resident_rand, resident_rand, resident_rand, {resident_8007778C, self}},
          only({{self.u8(0), 1},
                {main_state, 1},
                {self.u8(0x0B), 32},
                {self.u32(0x18), 0x8012E5F8},
                {self.s16(0x80), {100, 200, 200, 400}},
                {frame_counter, 1},
                {self.s16(0x2E), {21048, 0, -7307 + 16, 0, 9024}},
                {self.u32(0x60), {0x80137C30, 0x80137C30}},
                {self.s16(0x68), {21048 + 64 - 0x10, -7307 + 256 + 0x20, 9024 + 16 - 5, 0}},
                {self.u16(0x70), {11, 22}}})}});
}

// A counter of 6 becomes 7 and a member is made; 2 becomes 3 and none is. The new member takes its
// maker's place plus one, here 3 + 1 = 4, and the maker's parent, not the maker itself. Place 12
// makes no further member. When allocation fails the counter still moves to 7, so the step runs on
// without that member.
TEST(Kind26Chain, MakesTheNextMemberInItsSeventhFrame) {
    play({"stage-e-01",
          kind_26_behaviour,
          {self},
          {running, {frame_counter, 6}, {place, 3}},
          {resident_actor_alloc_alt, made}},
         {
             {"made",
              {},
              {},
              {{resident_actor_alloc_alt, 1, 2, 0}, resident_8007778C},
              {{made.u32(0x1C), 0x8013362C}, {made.u32(0x10), parent}, {made.u8(2), {26, 4}}, {frame_counter, 7}}},
             {"the chain is full", {place, 12}, {}, {resident_8007778C}, {{made.u32(0x1C), 0}, {frame_counter, 7}}},
             {"no record allocated",
              {},
              {resident_actor_alloc_alt, 0},
              {resident_actor_alloc_alt, resident_8007778C},
              only({{frame_counter, 7}, {y, -7000 + 16}, {self.u32(0x60), 0x80137C30}})},
             {"frame 3", {frame_counter, 2}, {}, {resident_8007778C}, {frame_counter, 3}},
             // The frame counter that has just been counted up is tested, not read again.
             {.name = "by the frame counter counted up",
              .accesses = {etc, load(frame_counter, 6), store(frame_counter, 7), load(place), load(self.u32(0x10)),
                           resident_actor_alloc_alt, etc}},
         });
}

// An answer of 0 from resident_8007778C skips the contact pass and leaves the countdown alone, yet
// y still moves by 16. Three things lead to state 2: the counter reaching 16, a 0 at +0x64, or y
// having risen far enough. The y step is still made in that last call.
TEST(Kind26Chain, StepsItsYAndEmitsEffectsWhileAccepted) {
    // The effect gets the position from before the step: its y is 600, while +0x6A ends at 500.
    // The other two halves come out unchanged with these answers, 500 + 128 - 128 and 700 + 64 -
    // 64. A countdown of 1 reaches 0, which calls resident_80074590 and reloads it with 9.
    play({"stage-e-01", kind_26_behaviour, {self}, running, {{resident_8007778C, 1}, {resident_rand, {0x80, 0x40}}}},
         {
             {"resident_8007778C answers 0",
              {},
              {resident_8007778C, 0},
              {resident_8007778C},
              only({{frame_counter, 1}, {y, -6984}, {self.u32(0x60), 0x80137C30}})},
             {"accepted, between effects",
              {},
              {},
              {{resident_8007778C, self}, {third_list_contact_pass, self}},
              {{call_countdown, 4}, {y, -6984}}},
             {"an effect, then resident_80074590 with 2",
              {{scratch_1F80017C, 7}, {place, 1}, {call_countdown, 1}},
              {},
              {resident_8007778C,
               third_list_contact_pass,
               resident_rand,
               resident_rand,
               {resident_8003116C, 13, halves({any, 500, any, 600, any, 700}), -30},
               {resident_80074590, 2, -14, 0}},
              {{self.u16(0x68), {500 + 128 - 0x80, 600 - 100, 700 + 64 - 0x40}}, {call_countdown, 9}, {y, -6984}}},
             {.name = "the countdown as counted down",
              .given = {call_countdown, 1},
              .accesses = {etc, load(call_countdown, 1), store(call_countdown, 0), resident_80074590, etc}},
             {"the sixteenth frame",
              {frame_counter, 15},
              {},
              {},
              only({{frame_counter, 16}, {main_state, 2}, {y, -6984}})},
             {"+0x64 at 0", {self.u32(0x64), 0}, {}, {}, {{main_state, 2}, {y, -6984}}},
             {"y at -6000", {y, -6000}, {}, {}, {{main_state, 2}, {y, -5984}}},
             {"state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(Kind26Chain, SpawnsItsFirstMember) {
    // The record holds 9 at +3 beforehand, which proves that place 0 is really written. The result
    // is the new record, or 0 when none was allocated.
    play({"stage-e-01", spawn_kind_26_chain, {parent}, {made.u8(3), 9}, {resident_actor_alloc_alt, made}},
         {
             {"made",
              {},
              {},
              {{resident_actor_alloc_alt, 1, 2, 0}},
              only({{made.u32(0x1C), 0x8013362C}, {made.u32(0x10), parent}, {made.u8(2), {26, 0}}}),
              made},
             {"no record allocated", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
}

}  // namespace
}  // namespace test
