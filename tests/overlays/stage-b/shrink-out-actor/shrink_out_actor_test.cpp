/*
 * Runs an actor's state routine at 0x80121E44 and its shrinking routine at 0x80121CC8 row by row,
 * against the calls and stores expected of them. State 2 of the first calls the second, which
 * takes 128 off a scale, writes it to three halfwords and sets the main state to 3 once it is down
 * to 512. Values given to play as a whole hold for its rows, and a row's own values go on top.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address shrink_out = 0x80121CC8;
constexpr Record linked_record = part;
constexpr Place kind_active_byte = self.u8(0), running_counter = mem.u16(0x1F80017C);

TEST(ShrinkOutActor, States) {
    constexpr Place scratch_1F800207 = mem.u8(0x1F800207), flag_byte = self.u8(0x2B);
    // A nonzero answer from resident_80051B70 must leave state 0 with nothing stored, so the next
    // run tries the set-up again. The limit on 0x1F8000F2 lies between 1023 and 1024. The row at
    // 15 leaves that value alone, so there 0x1F800207 by itself turns the call away.
    play({"stage-b-06", 0x80121E44, {self}, {{self.u32(0xC0), linked_record}, {main_state, 1}}},
         {
             {"set-up",
              {main_state, 0},
              {},
              {{resident_80051B70, self, 12, 29}},
              only({{linked_record.s16(0), -232},
                    {sizes, {250, 500, 1250, 1400}},
                    {kind_active_byte, 1},
                    {main_state, 1}})},
             {"a nonzero answer", {main_state, 0}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"flag answered",
              {{flag_byte, 1}, {byte_01, 1}},
              {},
              {{resident_80040B48, 21}, resident_8007778C, {resident_800518FC, self}},
              only({flag_byte, 0})},
             {"0x1F800207 at 21, 0x1F8000F2 below 1024",
              {{scratch_1F800207, 21}, {scratch_1F8000F2, 1023}},
              {},
              {{resident_8007703C, self}}},
             {"0x1F8000F2 at 1024", {{scratch_1F800207, 16}, {scratch_1F8000F2, 1024}}, {}, {resident_8007778C}},
             {"0x1F800207 at 15", {scratch_1F800207, 15}, {}, {resident_8007778C}},
             {"state 2", {main_state, 2}, {}, {resident_8007778C, resident_800518FC, {shrink_out, self}}},
         });
}

TEST(ShrinkOutActor, ShrinksOut) {
    constexpr Address resident_rand = 0x8009A450, resident_80070698 = 0x80070698;
    constexpr Place scale = self.u16(0xB8);
    // From 641 one run leaves 513 and goes on, while 640 gives 512 and ends. The last answer
    // listed repeats: the first point adds 10, 20 and -30 to the upper halves 1, 2 and 3, and the
    // second adds 1 to each, giving 2, 3 and 4. A running_counter of 1 leaves the points out.
    play({"stage-b-06",
          shrink_out,
          {self},
          {{step, 1}, {scale, 641}, {self.u32(0x2C), {0x10005, 0x20000, 0x30000}}},
          {resident_80070698, {10, 20, -30, 1}}},
         {
             {"step 0",
              {step, 0},
              {},
              {{resident_80074590, 149, 15, 0}, {0x80133A30, self, 0}},
              only({{kind_active_byte, 2}, {step, 1}, {mem.u8(0x800BFA07), 0x80}})},
             {"two points",
              {},
              {resident_rand, 2},
              {resident_rand,
               {resident_80070698, 64},
               resident_80070698,
               resident_80070698,
               {resident_8003116C, 1283, halves({5, 11, 0, 22, 0, -27}), -50},
               resident_80070698,
               resident_80070698,
               resident_80070698,
               {resident_8003116C, 1283, halves({5, 2, 0, 3, 0, 4})}},
              only({scale, {513, 513, 513}})},
             {"three points",
              {},
              {resident_rand, 1},
              {etc, resident_8003116C, etc, resident_8003116C, etc, resident_8003116C}},
             {"ends at a scale of 512", {{running_counter, 1}, {scale, 640}}, {}, {}, {main_state, 3}},
         });
}

}  // namespace
}  // namespace test::objects
