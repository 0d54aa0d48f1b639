/*
 * Drives the worker routine at 0x801198B8, which jumps through a table in memory by its step byte
 * and then, from step 4 on, advances a timer. The steps request a sequence, set status to 2 and
 * wait for 255 before going on; later ones count, lower a level and spawn records. The first test
 * covers steps 0 to 6, the second the sub-steps of step 7, and the third the effects tied to the
 * timer alone. All share one record, so a step's result is also the starting point that the next
 * case sets by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), scratch_actor = record(2);
// awaited holds the address of a spawned record, with 0 meaning none. count is used both upwards
// (step 4) and downwards (steps 6 and 7), so each step has to load it before handing over.
constexpr Place index = self.u8(5), step = self.u8(6), sub_step = self.u8(7), awaited = self.u32(0x14),
                count = self.u16(0x40), timer = self.s16(0x42), level = self.u16(0x60), status = self.u8(0x70),
                word_800BF850 = mem.u32(0x800BF850), byte_800BF9C4 = mem.u8(0x800BF9C4),
                byte_800BF9C6 = mem.u8(0x800BF9C6), pass = mem.u16(0x1F80017C);
constexpr Place shaken_x = mem.s16(0x800E8042), shaken_y = mem.s16(0x800E8046), shaken_z = mem.s16(0x800E804A);
constexpr Address resident_80040D68 = 0x80040D68, spawn_with_sub_type = 0x80130A2C, request_record_by_id = 0x80130AA0,
                  resident_800521F4 = 0x800521F4, resident_800725D4 = 0x800725D4, resident_800440E4 = 0x800440E4,
                  resident_80041768 = 0x80041768, resident_rand = 0x8009A450;
// Nine 32-bit entries, one for each step from 0 to 8. The routine reads them from memory when it
// jumps, which is why the "foreign step word" case can replace entry 0 and expect to leave through
// it. Step 9 lies past the table and does no step work.
const Values cases{
    mem.u32(0x8010997C),
    {0x80119904, 0x80119924, 0x80119954, 0x801199E4, 0x80119A08, 0x80119A50, 0x80119A7C, 0x80119B6C, 0x80119C84}};
// The timer goes from 0 to 1. The step is tested after its work is done: step 3 turning into 4
// already ticks, while step 2 turning into 3 doesn't.
const Values ticked{timer, 1};

// Step 2 waits for bit 0x80 of word_800BF850 and then clears the upper bits. If low bits remain,
// as in 0xF3, it stores 0x03, then 0x13, and stays; 0x80 leaves 0 and goes on. There bit 0x10
// separates the two values of byte_800BF9C4: 0x35 leads to step 3, while 0x25 keeps step 2 and
// sets index to 1.
TEST(FixedPlaceWorker, RunsItsEventSteps) {
    // Step 4 compares its count as signed: 0x7FFF becomes 0x8000, which is negative and so still
    // below four, and the step keeps waiting. In step 6 the level falls by 4 per call once count
    // is 0: 300 becomes 296, but 204 would reach 200 and ends the step instead. A pass of 1 keeps
    // the periodic spawn out of the other cases, while 0x20 lets it through.
    play(
        {"stage-z-01", 0x801198B8, {self}, cases + Values{{pass, 1}, {mem.u32(0x1F800214), scratch_actor}}},
        {
            {"opens", {}, {}, {{resident_80040D68, self, 0x8013DB64}}, only({{status, 2}, {step, 1}})},
            {"waits for it", {{step, 1}, {status, 2}, {timer, 870}}, {}, {}, only()},
            {"flags its end",
             {{step, 1}, {status, 255}, {word_800BF850, 0x100}},
             {},
             {},
             only({{word_800BF850, 0x110}, {step, 2}})},
            {"no progress yet", {{step, 2}, {word_800BF850, 0x7F}}, {}, {}, only()},
            {.name = "progress with low bits",
             .given = {{step, 2}, {word_800BF850, 0xF3}},
             .calls = {},
             .stores = {{word_800BF850, 0x03}, {word_800BF850, 0x13}}},
            {"one byte_800BF9C4",
             {{step, 2}, {word_800BF850, 0x80}, {byte_800BF9C4, 0x35}},
             {},
             {{resident_80040D68, self, 0x8013DC40}},
             only({{word_800BF850, 0}, {status, 2}, {step, 3}})},
            {"the other byte_800BF9C4",
             {{step, 2}, {word_800BF850, 0x80}, {byte_800BF9C4, 0x25}},
             {},
             {{resident_80040D68, self, 0x8013DFA8}},
             only({{word_800BF850, 0}, {status, 2}, {step, 2}, {index, 1}})},
            {"lowers",
             {{step, 3}, {status, 255}, {count, 9}},
             {},
             {{resident_800725D4, self + 0x60, with({count, 0})}},
             only(ticked + Values{{count, 0}, {level, 255}, {step, 4}})},
            {"counts", {{step, 4}, {count, 2}}, {}, {}, only(ticked + Values{count, 3})},
            {"a count that wraps waits", {{step, 4}, {count, 0x7FFF}}, {}, {}, only(ticked + Values{count, 0x8000})},
            {"counted to four",
             {{step, 4}, {count, 3}},
             {},
             {{resident_80040D68, self, 0x8013DE00}},
             only(ticked + Values{{count, 4}, {level, 0xFFFF}, {status, 2}, {step, 5}})},
            {"loaded", {{step, 5}, {status, 255}}, {}, {}, only(ticked + Values{{level, 255}, {count, 60}, {step, 6}})},
            {"the countdown starts the resident_80042354",
             {{step, 6}, {count, 60}},
             {},
             {{resident_800440E4, 0x800E7E80, 226, 0},
              {resident_80041768, scratch_actor, 14, 0},
              {resident_80041768, self, 34, 0}},
             only(ticked + Values{{count, 59}, {byte_800BF9C6, 21}})},
            {"counting down", {{step, 6}, {count, 5}}, {}, {}, only(ticked + Values{count, 4})},
            {"counted down, a spawn on the pass",
             {{step, 6}, {pass, 0x20}, {level, 300}},
             {resident_rand, 3},
             {resident_rand, {spawn_with_sub_type, self, 2}},
             only(ticked + Values{level, 296})},
            {"the level runs out",
             {{step, 6}, {level, 204}, {sub_step, 1}},
             {},
             {{resident_80040D68, self, 0x8013DE28}},
             only(ticked + Values{{level, 0xFFFE}, {status, 2}, {sub_step, 0}, {step, 7}})},
            {"past the steps", {step, 9}, {}, {}, only(ticked)},
            {.name = "a foreign step word",
             .given = {mem.u32(0x8010997C), nowhere},
             .calls = {},
             .holds = only(),
             .exit = nowhere},
        });
}

// Sub-step 1 waits as long as byte +5 of the awaited record is 0. If the spawn gave no record,
// awaited is 0 and the worker goes on at once, with the same sequence request, instead of waiting
// for good.
TEST(FixedPlaceWorker, SpawnsAndWaits) {
    // Apart from the sub-steps, byte_800BF9C6 at 21 switches on a countdown that runs even while
    // status is 2. A pass of 0x10 spawns with sub-type 2 as count falls from 3 to 2; at count 0 a
    // random answer picks the next count and sub-type 1 is spawned.
    play({"stage-z-01", 0x801198B8, {self}, cases + Values{{step, 7}, {status, 255}, {pass, 1}}},
         {
             {"spawns the child",
              {},
              {spawn_with_sub_type, child},
              {{spawn_with_sub_type, self, 0}},
              only(ticked + Values{{awaited, child}, {sub_step, 1}})},
             {"waits for the child", {{sub_step, 1}, {awaited, child}}, {}, {}, only(ticked)},
             {.name = "reads the child's word once",
              .given = {{sub_step, 1}, {awaited, child}},
              .accesses = {etc, load(sub_step), load(awaited), load(child.u8(5)), etc}},
             {"the child has moved on",
              {{sub_step, 1}, {awaited, child}, {child.u8(5), 1}},
              {},
              {{resident_80040D68, self, 0x8013DEA0}},
              only(ticked + Values{{awaited, 0}, {status, 2}, {sub_step, 2}})},
             {"no child came",
              {sub_step, 1},
              {},
              {{resident_80040D68, self, 0x8013DEA0}},
              only(ticked + Values{{status, 2}, {sub_step, 2}})},
             {"done", {sub_step, 2}, {}, {}, only(ticked + Values{index, 5})},
             {"past its sub-steps", {sub_step, 3}, {}, {}, only(ticked)},
             {"before the resident_80042354", {status, 2}, {}, {}, only(ticked)},
             {"spawns on the pass while counting",
              {{status, 2}, {byte_800BF9C6, 21}, {pass, 0x10}, {count, 3}},
              {},
              {{spawn_with_sub_type, self, 2}},
              only(ticked + Values{count, 2})},
             {"a new wave",
              {{status, 2}, {byte_800BF9C6, 21}},
              {resident_rand, 0xF5},
              {resident_rand, {spawn_with_sub_type, self, 1}},
              only(ticked + Values{count, 21})},
         });
}

// Each offset is a random number taken from a fixed middle. In the small shake 0, 63 and 31 give
// +31, -32 and 0. The big one keeps seven bits and subtracts from 63: 1000 & 127 is 104, so the
// offset is -41 and z goes from 30 to -11.
TEST(FixedPlaceWorker, ShakesOnItsTimer) {
    // The base position 10, 20, 30 is kept apart from the shaken one, so offsets don't add up and
    // timer 1000 can put it back exactly. Step 9 has no work of its own, which leaves the timer's
    // effects alone in these cases.
    const Values held{{self.u16(0x4E), 10}, {self.u16(0x50), 20}, {self.u16(0x52), 30}, {step, 9}};
    // The timer stops at 3000 and stays there, so the effects don't come round again. The last
    // case shows that a timer already at 870 does nothing while the step is still 3.
    play({"stage-z-01", 0x801198B8, {self}, cases + held},
         {
             {"quiet", {timer, 869}, {}, {}, only({timer, 870})},
             {"the shake",
              {timer, 870},
              {},
              {{resident_800521F4, 0, 1, 128, 5},
               {request_record_by_id, 0, 1544},
               {request_record_by_id, 0, 1544},
               {request_record_by_id, 0, 1544}},
              only({timer, 871})},
             {"a low resident_800521F4", {timer, 890}, {}, {{resident_800521F4, 0, 1, 129, 3}}, only({timer, 891})},
             {"a small shake",
              {timer, 900},
              {resident_rand, {0, 63, 31}},
              {{resident_800521F4, 0, 1, 129, 3}, resident_rand, resident_rand, resident_rand},
              only({{shaken_x, 41}, {shaken_y, -12}, {shaken_z, 30}, {timer, 901}})},
             {"a big shake",
              {timer, 931},
              {resident_rand, {127, 0, 1000}},
              {resident_800521F4, resident_rand, resident_rand, resident_rand},
              only({{shaken_x, -54}, {shaken_y, 83}, {shaken_z, -11}, {timer, 932}})},
             {"held at 1000",
              {timer, 1000},
              {},
              {{resident_800521F4, 0, 0, 240, 4}},
              only({{shaken_x, 10}, {shaken_y, 20}, {shaken_z, 30}, {timer, 1001}})},
             {"a deep resident_800521F4", {timer, 1100}, {}, {{resident_800521F4, 0, 0, 160, 6}}, only({timer, 1101})},
             {"after it", {timer, 1101}, {}, {}, only({timer, 1102})},
             {"the end", {timer, 3000}, {}, {}, only()},
             {"not before the fourth step", {{step, 3}, {status, 2}, {timer, 870}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
