/*
 * Follows one object through its life by the byte at +4: set-up in state 0, running in state 1,
 * one closing pass in state 2 and the hand-over to resident_8007A624 in state 3. While running, it
 * waits for flag byte 1, starts a state table and watches the byte at +0x70 until it is 0xFF. It
 * then records the event in a progress bit and moves on to closing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address triggered_animation = 0x8011B480;
constexpr Address resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354, resident_8007778C = 0x8007778C,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8004B374 = 0x8004B374, resident_80042310 = 0x80042310, resident_8004A3D4 = 0x8004A3D4,
                  resident_8007A624 = 0x8007A624;
// flag_byte is the request from outside, and only the value 1 is acted on. status_byte is set to 2
// when the table starts, and 0xFF in it means that the table has ended.
constexpr Place state = self.u8(4), sub_state = self.u8(5), flag_byte = self.u8(0x2B), status_byte = self.u8(0x70);
constexpr Place progress_800BFA45 = mem.u8(0x800BFA45);

TEST(TriggeredAnimation, SetUp) {
    // The object is filled with 0xEE from +0x40 to +0x8F, so fields that must become 0, such as
    // +0x47 and +0x5A, can't pass by being 0 already. The word from 0x800ECF80 must be at +0x3C
    // before resident_80077B38 is called. The flag byte starts at 1 and has to be cleared, or the
    // first running pass would take the old value for a trigger.
    play({"stage-f-01",
          triggered_animation,
          {self},
          {{mem.u32(0x800ECF80), 0x80150000}, {flag_byte, 1}, fill(self + 0x40, 0x50, 0xEE)}},
         {{"fields, then state 1",
           {},
           {},
           {{resident_80077B38, self, 0x8013FF68, 4, with({self.u32(0x3C), 0x80150000})},
            {resident_8004B354, self, 0, with({{flag_byte, 0}, {self.u16(0x86), 200}})}},
           only({{self.u32(0x3C), 0x80150000},
                 {self.u8(0xB), 16},
                 {self.u16(0x80), {170, 340, 100, 200}},
                 {self.u8(0xD), 0},
                 {self.u16(0x5A), {0, 0}},
                 {self.u8(0x47), 0},
                 {self.u8(8), 0},
                 {self.u8(0), 1},
                 {flag_byte, 0},
                 {state, 1}}),
           any,
           {{self.u32(0x3C), 0x80150000},
            {self.u8(0xB), 16},
            {self.u16(0x80), 170},
            {self.u16(0x82), 340},
            {self.u16(0x84), 100},
            {self.u8(0xD), 0},
            {self.u16(0x5C), 0},
            {self.u16(0x5A), 0},
            {self.u8(0x47), 0},
            {self.u8(8), 0},
            {self.u8(0), 1},
            {self.u16(0x86), 200},
            {flag_byte, 0},
            {state, 1}}}});
}

// Each running pass begins with resident_8007778C and ends with resident_8004B374, whatever the
// sub-state does between them. Starting the table and advancing it with resident_80041098 fall in
// separate passes.
TEST(TriggeredAnimation, Running) {
    // progress_800BFA45 starts at 0x41, so the result 0x43 shows that bit 0x02 is added and the
    // other bits are kept. State 2 is already stored when resident_80041098 is called, so the
    // status byte is tested before that call: a 0xFF written by the call itself is acted on one
    // pass later. Flag values 2 and 0xFF are ignored and also left in place, not cleared.
    play({"stage-f-01", triggered_animation, {self}, {{state, 1}, {progress_800BFA45, 0x41}}},
         {
             {"the flag byte hands the table over",
              {flag_byte, 1},
              {},
              {{resident_8007778C, self},
               {resident_object_set_state_table, self, 0, 0x80133114},
               {resident_8004B374, self, 0}},
              only({{status_byte, 2}, {self.u8(0), 2}, {flag_byte, 0}, {sub_state, 1}})},
             // The sub-state is read once, before the call, and not again for its store.
             {.name = "the sub-state is not read again",
              .given = {flag_byte, 1},
              .accesses = {etc, load(sub_state, 0), load(flag_byte, 1), etc, resident_object_set_state_table,
                           store(status_byte, 2), store(self.u8(0), 2), store(flag_byte, 0), store(sub_state, 1),
                           resident_8004B374, etc}},
             {"another flag byte value does nothing",
              {flag_byte, 2},
              {},
              {{resident_8007778C, self}, {resident_8004B374, self, 0}},
              only()},
             {"0xFF does nothing either",
              {flag_byte, 0xFF},
              {},
              {resident_8007778C, {resident_8004B374, self, 0}},
              only()},
             {"+0x70 short of 0xFF calls resident_80041098 alone",
              {{sub_state, 1}, {status_byte, 0xFE}},
              {},
              {{resident_8007778C, self}, {resident_80041098, self}, {resident_8004B374, self, 0}},
              only()},
             {"+0x70 at 0xFF sets bit 0x02 and state 2",
              {{sub_state, 1}, {status_byte, 0xFF}},
              {},
              {{resident_8007778C, self}, {resident_80041098, self, with({state, 2})}, {resident_8004B374, self, 0}},
              only({{progress_800BFA45, 0x43}, {state, 2}})},
             {"past the sub-states",
              {sub_state, 2},
              {},
              {{resident_8007778C, self}, {resident_8004B374, self, 0}},
              only()},
         });
}

TEST(TriggeredAnimation, ClosingAndEnded) {
    // State 2 lasts a single pass: it sets +0x68 to 51 before calling resident_8004A3D4, then
    // stores state 3. State 3 doesn't change itself, so each further pass calls resident_8007A624
    // again. States above 3 make no call and no change.
    play({"stage-f-01", triggered_animation, {self}},
         {
             {"one closing frame",
              {state, 2},
              {},
              {resident_80042310, {resident_8004A3D4, self, with({self.u16(0x68), 51})}},
              only({{self.u16(0x68), 51}, {state, 3}})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
