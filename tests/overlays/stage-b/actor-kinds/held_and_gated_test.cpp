/*
 * Plays two stage-b actors as tables of starting memory, stubbed answers, expected calls and
 * expected memory. The first is made from a parent, placed between two anchors, grown while held,
 * then released into flight until a count or a resident test ends it. The second closes by
 * advancing a progress byte and trying to spawn a follow-up. Both move main_state from 0 for
 * set-up through 1 and 2 to 3, and both make the calls in end_calls on the way out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), anchor_a = record(2), anchor_b = record(3), child = record(4);
constexpr Address resident_80051B70 = 0x80051B70, resident_8003116C = 0x8003116C, resident_8004766C = 0x8004766C,
                  resident_8007A624 = 0x8007A624;

// link holds the parent's address while the actor is held and 0 once it is released or ended. Rows
// clear it to reach the paths that have no parent to update.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), link = self.u32(0x10), trigger_flag = self.u8(0x2B);
// +0x60 has two uses: the scale to grow to while held, and the vertical speed in flight. A row
// must therefore give it a value that fits its sub_state.
constexpr Place y = self.s16(0x32), flight_count = self.s16(0x40), flight_vertical_speed = self.s16(0x60),
                target_scale = self.s16(0x60), sizes = self.s16(0x80);
constexpr Place scale = self.s16(0xB8), set_up_id = mem.u8(0x80141AB7);

// The order is part of the expectation: 0x504 comes before 0x503, both at the actor's own
// position.
const Calls end_calls = {{resident_8003116C, 0x504, self + 0x2C, -50}, {resident_8003116C, 0x503, self + 0x2C, -50}};
// The odd sums show how halves are rounded. The midpoint of -3 and 0 is -1, so it rounds toward
// zero where an arithmetic shift would give -2; 10 and 31 give 20. The heights 500 and 700 average
// 600, before the vertical offset is taken off.
const Values anchors = {{parent.u32(0xD8), anchor_a},
                        {parent.u32(0xE4), anchor_b},
                        {anchor_a.s32(0x2C), {-3, 500, 10}},
                        {anchor_b.s32(0x2C), {0, 700, 31}}};

// These halfwords are the upper halves of the words at +0x2C, +0x30 and +0x34, so they are the
// whole parts of a 16.16 position. Only the height varies between rows; x and z stay at the
// anchors' midpoint.
Values at(int height) { return {{self.s16(0x2E), -1}, {y, height}, {self.s16(0x36), 20}}; }

// The height is the midpoint less an offset that depends on the parent's +0xB8: 600 - 100 = 500 by
// default and 600 - 130 = 470 at 0x1000. A failed allocation returns 0 and changes no memory.
TEST(HeldActor, IsPlacedAtTheMidpointOfTheParentsAnchors) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980;
    // Row fields run in the order name, given memory, answers, expected calls, expected memory,
    // result; only() expects no change beyond those listed. The argument 0x107 is kept as a byte,
    // hence the 7 at +3. In the access row the stored 65535 is -1 seen as an unsigned halfword.
    play(
        {"stage-b-01", 0x80138998, {parent, 0x107}, {anchors, {parent.u8(0x2A), 9}}, {resident_actor_alloc_alt, self}},
        {
            {"no record", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
            {"made",
             {},
             {},
             {{resident_actor_alloc_alt, 1, 2, 0}},
             only({{self.u32(0x1C), 0x801387F4}, {link, parent}, {self.u8(2), {49, 7}}, {self.u8(0x2A), 9}, at(500)}),
             self},
            {.name = "takes each axis from anchor A, then anchor B",
             .accesses = {etc, load(anchor_a.u32(0x2C)), etc, load(anchor_b.u32(0x2C)), store(self.u16(0x2E), 65535),
                          etc, load(anchor_a.u32(0x30)), etc, load(anchor_b.u32(0x30)), store(self.u16(0x32), 600), etc,
                          load(anchor_a.u32(0x34)), etc, load(anchor_b.u32(0x34)), store(self.u16(0x36), 20), etc}},
            {"130 off at a parent +0xB8 of 0x1000",
             {parent.u16(0xB8), 0x1000},
             {},
             {resident_actor_alloc_alt},
             at(470)},
        });
}

TEST(HeldActor, GrowsMovesAndEnds) {
    constexpr Address zone_group_test = 0x80116B48, worker = 0x801384EC, resident_800518FC = 0x800518FC,
                      resident_80041A1C = 0x80041A1C, resident_800495DC = 0x800495DC;
    // The parent's +0xBF starts at 1 so that a row can tell whether it was cleared. Ending while
    // held clears it along with link; ending in flight must leave it alone.
    const Values given = {anchors, {link, parent}, {parent.u8(0xBF), 1}, {set_up_id, 33}};
    // This table enters through the handler, which picks its path by main_state; rows that leave
    // it out run set-up. A nonzero answer from resident_80051B70 leaves set-up undone. A set
    // trigger flag moves state 1 to 2 without running the worker, and the closing calls follow in
    // state 2.
    play({"stage-b-09", 0x801387F4, {self}, given},
         {
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 33}}, only()},
             {"set up",
              {trigger_flag, 1},
              {},
              {resident_80051B70},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {trigger_flag, 0},
                    {target_scale, 0x1400},
                    {scale, {512, 512, 512}},
                    {sizes, {100, 200, 100, 200}}})},
             {"a parent +0xB8 of 0x1200", {parent.u16(0xB8), 0x1200}, {}, {resident_80051B70}, {target_scale, 0x1800}},
             {"runs its worker", {main_state, 1}, {}, {zone_group_test, {worker, self}}, only()},
             {"object gate set",
              {{main_state, 1}, {self.u8(1), 1}, {mem.u8(0x1F800137), 1}},
              {},
              {zone_group_test, resident_800518FC}},
             {"trigger flag", {{main_state, 1}, {trigger_flag, 1}}, {}, {zone_group_test}, only({main_state, 2})},
             {"ends while held",
              {main_state, 2},
              {zone_group_test, 1},
              {zone_group_test, resident_800518FC, end_calls},
              only({{main_state, 3}, {link, 0}, {parent.u8(0xBF), 0}})},
             {"ends in flight", {{main_state, 2}, {link, 0}}, {}, {zone_group_test, end_calls}, only({main_state, 3})},
         });
    // The speed pair is -512 at +0x60 and its increment 896 at +0x62. One step adds -512 * 256 =
    // -131072 to the 16.16 height, which is -2 whole units, and then raises the speed to 384.
    // Using the raised speed for the move would give a different height.
    const Values in_flight = {{sub_state, 3}, {flight_count, 2}, {flight_vertical_speed, {-512, 896}}, {sizes, 125}},
                 risen = {{y, -2}, {flight_vertical_speed, 384}};
    // The worker is called directly here, with sub_state choosing the step. Growth adds 384 toward
    // 0x1400 but 320 toward 0x1800, and stops at the target: 5952 + 320 passes 6144, so 6144 is
    // stored. Sizes follow the scale: 100 * 896 / 4096 gives 21, and the second is twice that
    // rounded value, 42, not 43. Release sets the count to 50 without using any of it; later steps
    // count down, and reaching 0 skips the resident test.
    play({"stage-b-09", worker, {self}, given},
         {
             {"grows",
              {{scale, 512}, {target_scale, 0x1400}},
              {},
              {},
              only({{scale, {896, 896, 896}}, {sizes, {21, 42, 21, 42}}, at(500)})},
             {"grows more slowly", {{scale, 512}, {target_scale, 0x1800}}, {}, {}, {scale, 832}},
             {"full grown",
              {{scale, 5952}, {target_scale, 0x1800}},
              {},
              {},
              {{scale, 6144}, {sub_state, 1}, {sizes, {150, 300}}}},
             {"follows", {sub_state, 1}, {}, {}, only(at(500))},
             {"released",
              {in_flight, {sub_state, 2}},
              {},
              {{resident_80041A1C, self, 0}, resident_8004766C},
              only({risen, {link, 0}, {sub_state, 3}, {flight_count, 50}})},
             {"released without a parent",
              {{sub_state, 2}, {link, 0}},
              {},
              {},
              only({{sub_state, 3}, {flight_count, 50}})},
             {"flight step",
              in_flight,
              {},
              {resident_80041A1C, {resident_8004766C, self, -512 * 256, 896}, {resident_800495DC, self, 125, 0}},
              only({risen, {flight_count, 1}})},
             {.name = "reads its vertical speed before the increment",
              .given = in_flight,
              .accesses = {etc, resident_80041A1C, load(flight_vertical_speed), load(self.u32(0x30)),
                           store(self.u32(0x30)), load(flight_vertical_speed), load(self.u16(0x62)),
                           store(flight_vertical_speed, 384), resident_8004766C, etc}},
             {"resident test ends it",
              in_flight,
              {resident_800495DC, 1},
              {resident_80041A1C, resident_8004766C, resident_800495DC},
              {main_state, 2}},
             {"flight count out",
              {in_flight, {flight_count, 1}},
              {},
              {resident_80041A1C, resident_8004766C},
              {main_state, 2}},
         });
}

// State 2 finishes whether or not the follow-up record can be allocated, so a failed allocation
// must not hold back the progress byte or the move to state 3.
TEST(AreaGatedActor, FinishesWithAFollowUp) {
    constexpr Address resident_actor_alloc = 0x80072DDC, resident_8007778C = 0x8007778C;
    constexpr Place flag_byte_2B = self.u8(0x2B), progress_800BF9B4 = mem.u8(0x800BF9B4);
    // ended overrides nothing else in given, so used inside only() it also shows that the position
    // is left as it was.
    const Values given = {{set_up_id, 33}, {progress_800BF9B4, 0x41}, at(7)},
                 ended = {{main_state, 3}, {progress_800BF9B4, 0x43}};
    // The access row fixes an order around the call: main_state is loaded again after
    // resident_80051B70 returns, and it becomes 1 only after the first size is stored and before
    // 0x800517F8 is called.
    play({"stage-b-01", 0x801391E4, {self}, given},
         {
             {"area bit set", {{mem.u8(0x800BF870), 36}, {mem.u16(0x800BFE56), 0x10}}, {}, {}, only({main_state, 3})},
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 33}}, only()},
             {"set up",
              {{flag_byte_2B, 1}, {self.s16(0x54), {1, 2, 3}}},
              {},
              {resident_80051B70, 0x800517F8},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {flag_byte_2B, 0},
                    {self.s16(0x54), {0, 0, 0}},
                    {sizes, {110, 220, 80, 128}}})},
             {.name = "reloads its state before the set-up stores",
              .accesses = {etc, resident_80051B70, load(main_state), store(sizes, 110), etc, store(main_state, 1),
                           0x800517F8}},
             {"active", {main_state, 1}, {}, {resident_8007778C}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {resident_8007A624}},
         });
    // The same rows run through the whole handler and through its finishing step alone, so both
    // entries must agree.
    for (const Address start : {0x801391E4, 0x8013939C}) {
        // resident_8007778C is passed as a call to ignore, because the handler makes it around the
        // step. A nonzero +6 holds the finish back entirely. The child gets the position with zero
        // fractions: -1, 7 and 20 sit in the upper halfwords.
        play({"stage-b-01", start, {self}, {given, {main_state, 2}}, {}, {resident_8007778C}},
             {
                 {"finish gate set", {self.u8(6), 1}, {}, {}, only()},
                 {"no record", {}, {}, {end_calls, {resident_actor_alloc, 0, 0, 4, 55}}, only(ended)},
                 {"follow-up spawned",
                  {},
                  {resident_actor_alloc, child},
                  {end_calls, resident_actor_alloc},
                  only({ended, {child.u32(0x1C), 0x80121A58}, {child.s16(0x2C), {0, -1, 0, 7, 0, 20}}})},
             });
    }
    // The direct entry also has a register result to keep: a0 holds 0x504, the first closing
    // call's argument, although the gate stops that call from being made.
    play({"stage-b-01", 0x8013939C, {self}, {self.u8(6), 1}},
         {{"finish gate set, 0x504 left in a0", {}, {}, {}, {a0, 0x504}}});
}

}  // namespace
}  // namespace test
