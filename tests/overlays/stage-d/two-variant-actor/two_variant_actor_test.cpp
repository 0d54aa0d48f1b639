/*
 * Exercises an actor whose driver at 0x8011D578 sets it up and then runs it by its variant byte.
 * Variant 0 is a state machine at 0x8011D108 that idles, reacts to triggers and runs two step
 * sequences; the first goes through 0x8011CE94, the second through a table of its own. The last
 * step of the second sequence rewrites the variant byte, so the next driver call treats the same
 * record as variant 1. Requests at +1 lead to 0x8011D82C, which repoints two linked records.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), link_D0 = record(2), link_DC = record(3), block = record(4);
// state and variant_1_step are the same byte, +5. The change to variant 1 therefore has to set it
// to 0, or variant 1 would start in the middle of its own steps.
constexpr Place lifecycle_byte = self.u8(4), variant = self.u8(3), state = self.u8(5), variant_1_step = self.u8(5),
                step = self.u8(7), action_status = self.u8(0x70);
constexpr Address resident_80040D68 = 0x80040D68, spawn_child = 0x8011C610, seven_steps = 0x8011CE94;
const Calls closing = {{0x80041098, self}, {0x8004190C, self}};

TEST(TwoVariantActor, Driver) {
    // When 0x800519E0 answers nonzero nothing is stored, so lifecycle stays 0 and set-up can be
    // tried again. Variant 0 passes 7 to 0x80041718, while variant 2 passes the 5 it already has
    // at +0x7B. Variant 1 clears +0x2B after acting on it, so one trigger does not start the
    // action twice.
    play({"stage-d-01", 0x8011D578, {self}, {{mem.u32(0x800ECFB8), 0x8000}, {mem.u32(0x800ECFBC), 0x9000}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {0x800519E0, 1},
              {{0x800519E0, self, 13, 0x8000, 0x8014C0BC}},
              only()},
             {"variant 0 takes heading 0xC00",
              {},
              {},
              {0x800519E0, {0x80041718, self, 7, 0}},
              {{self.u32(0x7C), 0x8014DE54},
               {self.u32(0x3C), 0x9000},
               {self.u16(0x56), 0xC00},
               {lifecycle_byte, 1},
               {self.u32(0x2C), 0x26DE0000},
               {self.u32(0x34), 0x16440000}}},
             {"another variant keeps its +0x7B",
              {{variant, 2}, {self.u8(0x7B), 5}},
              {},
              {0x800519E0, {0x80041718, self, 5, 0}},
              {self.u16(0x56), 0}},
             {"variant 1 acts on trigger 3",
              {{lifecycle_byte, 1}, {variant, 1}, {self.u8(0x2B), 3}},
              {0x8007778C, 1},
              {0x8007778C, {0x80042354, 1, 1}, {resident_80040D68, self, 0x80148D2C}, closing},
              only({{self.u8(0x7A), 20}, {action_status, 2}, {variant_1_step, 1}, {self.u8(0x2B), 0}})},
             {"variant 1 ends when resident_8007778C answers 0 and the byte reads 255",
              {{lifecycle_byte, 1}, {variant, 1}, {mem.u8(0x800BF8BC), 255}},
              {},
              {0x8007778C, closing},
              only({lifecycle_byte, 3})},
             {"request flag set",
              {{lifecycle_byte, 1}, {variant, 5}, {self.u8(1), 1}},
              {},
              {{0x800518FC, self}, {0x8011D82C, self}},
              only()},
         });
    // The words in block are offsets from its own start: 0x100 at +0x14 becomes the address block
    // + 0x100.
    const Values linked = {{mem.u32(0x800ECFB8), block}, {self.u32(0xD0), link_D0}, {self.u32(0xDC), link_DC},
                           {block.u32(0x14), 0x100},     {block.u32(0x20), 0x200},  {block.u32(0x38), 0x300},
                           {block.u32(0x3C), 0x400}};
    // t is the byte at 0x8014934C plus the actor's +0x46, so 3 there reads 0x8014934F. A t of 2
    // leaves both links alone and gives result 1.
    play({"stage-d-01", 0x8011D82C, {self}, linked},
         {
             {"t = 0: the words at 0x14 and 0x20",
              {},
              {},
              {},
              only({{link_D0.u32(0x40), block + 0x100}, {link_DC.u32(0x40), block + 0x200}})},
             {"t = 1: the words at 0x38 and 0x3C",
              {{self.u8(0x46), 3}, {mem.u8(0x8014934F), 1}},
              {},
              {},
              only({{link_D0.u32(0x40), block + 0x300}, {link_DC.u32(0x40), block + 0x400}})},
             {"neither", {mem.u8(0x8014934C), 2}, {}, {}, only(), 1},
         });
}

TEST(TwoVariantActor, Variant0Machine) {
    // One routine address per step, so step 3 is read from second_steps + 12.
    constexpr Address second_steps = 0x80109958;
    // The first answer of 0x8009A450 indexes these bytes: answer 2 picks 13, which is passed to
    // 0x80041768.
    const Values idle = {mem.u8(0x80109954), {11, 12, 13, 14}};
    // The child's address waits at +0x14 between steps 1 and 2. Step 2 writes the child's two
    // bytes and clears the address; if it is 0 the writes are skipped, yet the step still moves on
    // to 3. Step 3 then waits for action status 255 before it changes the variant. The closing
    // calls are expected in each of these rows, whatever the state.
    play({"stage-d-01", 0x8011D108, {self}, idle},
         {
             {"idles",
              {self.u16(0x40), 1},
              {{0x8007778C, 1}, {0x8009A450, {2, 0xFF}}},
              {0x8007778C, 0x8009A450, {0x80041768, self, 13, 4}, 0x8009A450, closing},
              only({self.u16(0x40), 47})},
             {"the scratchpad tests skip the resident test",
              {{mem.u8(0x1F800207), 10}, {mem.s16(0x1F8000D2), 6999}},
              {},
              closing,
              only()},
             {"the second trigger",
              {{mem.u32(0x800BF808), 0x63010000}},
              {0x8007778C, 1},
              {0x8007778C, {0x80042354, 1, 3}, {resident_80040D68, self, 0x8014932C}, closing},
              only({{self.u8(6), 1}, {action_status, 2}, {state, 1}})},
             {"the follow-up at progress 10",
              {{state, 1}, {action_status, 255}, {mem.u8(0x800BF9E0), 10}},
              {},
              {0x80077E7C, {resident_80040D68, self, 0x801491AC}, closing},
              only({{self.u8(1), 1}, {self.u8(0x7A), 5}, {self.u8(6), 10}, {action_status, 2}})},
             {"the child is spawned",
              {{state, 3}, {step, 1}, {mem.u32(second_steps + 4), 0x8011D4A8}},
              {spawn_child, child},
              {{spawn_child, self, 2}, closing},
              only({{self.u32(0x14), child}, {action_status, 2}, {step, 2}})},
             {"the child is given its two bytes",
              {{state, 3}, {step, 2}, {mem.u32(second_steps + 8), 0x8011D4D0}, {self.u32(0x14), child}},
              {},
              {{0x80041768, self, 0, 4}, closing},
              only({{child.u8(4), 2}, {child.u8(5), 2}, {self.u32(0x14), 0}, {action_status, 2}, {step, 3}})},
             {"a child that was never made is left alone",
              {{state, 3}, {step, 2}, {mem.u32(second_steps + 8), 0x8011D4D0}},
              {},
              {0x80041768, closing},
              only({{action_status, 2}, {step, 3}})},
             {"becomes variant 1",
              {{state, 3}, {step, 3}, {mem.u32(second_steps + 12), 0x8011D51C}, {action_status, 255}},
              {},
              closing,
              only({{state, 0}, {variant, 1}})},
             {"the first sequence", {{state, 2}, {step, 3}}, {}, {{seven_steps, self, 0}, closing}, only()},
         });
}

TEST(TwoVariantActor, OnlyTheFourTargetsOfTheSecondSequenceContinueInTheBody) {
    // Uses the machine directly because the check is on recorded jumps, not on calls or stores.
    Machine machine("stage-d-01");
    const Record actor = machine.record();
    // State 3 with step 0 reads the table's first word. The address put there is none of the
    // routines that the rows above place in the table.
    machine.given({{actor.u8(5), 3}, {actor.u8(7), 0}, {mem.u32(0x80109958), 0x8011D534}});
    machine.call(0x8011D108, actor);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8011D534});
}

TEST(TwoVariantActor, SevenSteps) {
    constexpr Address table = 0x80109938;
    // With +0x40 at 1, the next count reaches 0 and the ramp ticks at once. Step is not given, so
    // it is 0 and selects the table's first entry.
    const Values ramp = {{mem.u32(table), 0x8011D014}, {self.u32(0x38), block}, {self.u16(0x40), 1}};
    // A tick adds 8 to the byte at +0x18 and writes the result to three bytes. From 120 the sum
    // 128 is held at 127 and the step ends; from 119 it is exactly 127 and the timer restarts at
    // 5; from 250 it wraps to 2 and goes on. The halfword at block + 4 picks the record for
    // 0x8003116C: 2 takes +0xD0, 1 takes +0xDC. The low halves of its words at +0x2C, +0x30 and
    // +0x34 go into every second halfword.
    play({"stage-d-01", 0x8011CE94, {self, 0}},
         {
             {"past the last step", {step, 7}, {}, {}, only()},
             {"the colour ramp is full",
              {ramp, {self.u8(0x18), 120}, {self.u8(0x0D), 0xFF}},
              {},
              {},
              only({{self.u16(0x40), 0},
                    {self.u8(0x18), {127, 127, 127}},
                    {action_status, 2},
                    {self.u8(0x0D), 0xFD},
                    {step, 1}})},
             {.name = "the full ramp reads its byte +0x0D and its step before it stores them",
              .given = {ramp, {self.u8(0x18), 120}, {self.u8(0x0D), 0xFF}},
              .accesses = {etc, store(action_status, 2), load(self.u8(0x0D)), load(step),
                           store(self.u8(0x0D), 0xFD, marked(0x8011D0E4)), store(step, 1, marked(0x8011D0EC)), etc}},
             {"a tick short",
              {ramp, {self.u8(0x18), 119}},
              {},
              {},
              only({{self.u16(0x40), 5}, {self.u8(0x18), {127, 127, 127}}})},
             {"a sum that wraps ticks on",
              {ramp, {self.u8(0x18), 250}},
              {},
              {},
              only({{self.u16(0x40), 5}, {self.u8(0x18), {2, 2, 2}}})},
             {"the ramp from the record at +0xD0",
              {ramp,
               {block.u16(4), 2},
               {self.u32(0xD0), link_D0},
               {link_D0.u32(0x2C), {0x00090001, 0x00080002, 0x00070003}},
               {self.u16(0x40), 3}},
              {},
              {{0x8003116C, 14, halves({any, 1, any, 2, any, 3}), 0}},
              only({self.u16(0x40), 2})},
             {"the ramp from the record at +0xDC",
              {ramp, {block.u16(4), 1}, {self.u32(0xDC), link_DC}, {link_DC.u16(0x30), 5}},
              {},
              {{0x8003116C, 14, halves({any, any, any, 5, any, any}), 0}}},
             {"publishes the actor",
              {mem.u32(table), 0x8011CEDC},
              {},
              {},
              only({{mem.u32(0x800BF860), self}, {action_status, 2}, {step, 1}})},
             {"waits for the progress byte", {{mem.u32(table), 0x8011CF48}, {mem.u8(0x800BF9E0), 13}}, {}, {}, only()},
         });
    // The result is 1 in both rows, so the answer 5 of 0x80040B48 is dropped.
    play({"stage-d-24", 0x8011CE64, {self}},
         {
             {"byte +0x7A at 1", {self.u8(0x7A), 1}, {0x80040B48, 5}, {{0x80040B48, 78}}, only(), 1},
             {"byte +0x7A at 2", {self.u8(0x7A), 2}, {}, {}, only(), 1},
         });
}

}  // namespace
}  // namespace test
