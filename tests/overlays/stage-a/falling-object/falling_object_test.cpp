/*
 * Runs routines of the stage-a module at fixed addresses against seeded memory, then checks the
 * calls they make, the values they leave and, in some cases, the order of their loads and stores.
 * The behaviour routine is driven by its record's state bytes: main state 0 drops the object, and
 * main state 1 shows boxes and takes a button choice. Two of its steps call the choice-box drawer
 * and the animation sequence, which are also tested alone. The byte at 0x800BFA4F links several
 * tests: the data-block scan sets bits in it, the animation sequence reads them and the 0x4000
 * choice clears them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The behaviour takes self as its argument. The code reaches mode through the pointer seeded at
// 0x1F800138, so tests that use mode must store it there first.
constexpr Record self = record(0), effect = record(1), mode = record(2), block = record(3);
constexpr Address behaviour = 0x80120BC8, resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8,
                  resident_80077EBC = 0x80077EBC;
constexpr Address resident_80073750 = 0x80073750, resident_80079374 = 0x80079374, resident_8005019C = 0x8005019C;
// The three state bytes are adjacent, so a list starting at main_state also covers phase_step:
// {main_state, {1, 0}} means main state 1 with its steps restarted at 0.
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), phase_step = self.u8(5), sub_state = self.u8(6);
// The first byte is compared and moved forward as a number: the fall waits until it is past 14,
// and the end of the pause sets it to 20. The second is a set of bits, one for each animation.
constexpr Place progress_800BFA4E = mem.u8(0x800BFA4E), progress_800BFA4F = mem.u8(0x800BFA4F),
                buttons = mem.u16(0x800E7E68);

// Covers main state 0, where phase_step goes from set-up (0) to waiting (1), falling (2) and the
// pause (3). The pause ends by moving to main state 1, step 0. Step 4 and main state 2 change no
// memory.
TEST(FallingObject, FallsOntoItsRestingHeight) {
    constexpr Address resident_80051B70 = 0x80051B70, resident_8003116C = 0x8003116C;
    // The height has to be signed, because set-up lifts the object 512 above its resting height:
    // 100 becomes -412.
    constexpr Place y = self.s16(0x32), resting_height = self.s16(0x8A), fall_speed = self.s16(0x4A),
                    pause_timer = self.s16(0x40);
    // Becomes 1 on landing and 0 when the pause ends, so it marks the time between the two.
    constexpr Place main_actor_byte_1FE = mem.u8(0x800E807E);
    // The object is one unit above its resting height here: y is 100 from the shared set-up and
    // resting_height is 101. The 512 at 0x50 is added to the fall speed on each falling step.
    const Values sizes{self.u16(0x80), {140, 280, 237, 237}},
        falling{{phase_step, 2}, {self.s16(0x50), 512}, {resting_height, 101}};
    // Speed counts 256 to one unit of height. From rest it grows to 512, which moves y by 2 to
    // 102; that passes 101, so y is set to exactly 101 and the pause starts at 15.
    const Values landed{{fall_speed, 512},        {y, 101},       {pause_timer, 15}, {phase_step, 3},
                        {main_actor_byte_1FE, 1}, {self.u8(1), 1}};
    // After its name, a case lists its own starting values, the answers given to calls, the
    // expected calls, the expected values and, last, the expected result. In the clamp case 0x1F00
    // + 512 is 0x2100, cut to 0x2000, which moves y by 32 to 132. The resting height of 133 keeps
    // it from landing in the same step. The pause cases show that a timer of 1 still holds main
    // state 0, while a timer of 0 ends it.
    play({"stage-a", behaviour, {self}, {y, 100}},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 41}},
              only(),
              140},
             {"lowered at set-up",
              {},
              {},
              {resident_80051B70},
              only({sizes, {phase_step, 1}, {resting_height, 100}, {y, -412}})},
             {"the entry phase skipped",
              {mem.u8(0x800BF938), 255},
              {},
              {resident_80051B70},
              only({sizes, {main_state, 1}, {kind_active_byte, 1}, {v1, 255}}),
              255},
             {"waits for the progress byte", {{phase_step, 1}, {progress_800BFA4E, 14}}, {}, {}, only(), 2},
             {"past its steps", {phase_step, 4}, {}, {}, only({v1, -1}), 3},
             {"main state 2", {main_state, 2}, {}, {}, only({v1, 2}), 3},
             {"the progress byte past 14",
              {{phase_step, 1}, {progress_800BFA4E, 15}, {fall_speed, 9}},
              {},
              {},
              only({{phase_step, 2}, {fall_speed, 0}, {self.s16(0x50), 512}}),
              2},
             {"the fall speed clamped to 0x2000",
              {falling, {fall_speed, 0x1F00}, {resting_height, 133}},
              {},
              {resident_800517F8, resident_80077EBC},
              only({{fall_speed, 0x2000}, {y, 132}, {self.u8(1), 1}})},
             {"lands",
              falling,
              {resident_8003116C, effect},
              {{resident_8003116C, 0, self + 0x2C, -50},
               {resident_80074590, 50, -14, 0},
               resident_800517F8,
               resident_80077EBC},
              only({landed, {effect.u8(0x28), 0x80}})},
             // Nothing is written at 0x28 when the answer is 0.
             {"lands, resident_8003116C answering no record",
              falling,
              {},
              {resident_8003116C, resident_80074590, resident_800517F8, resident_80077EBC},
              only(landed)},
             // Each step is read before the stores of its block.
             {.name = "lowered at set-up, in order",
              .holds = Values{{v0, 1}, {v1, -412}, {a0, 100}},
              .accesses = {etc, store(self.u8(0x2B), 0), load(mem.u8(0x800BF938)), load(y, 100), load(phase_step, 0),
                           store(phase_step, 1), store(resting_height, 100), store(y, -412)}},
             {.name = "lands, in order",
              .given = falling,
              .accesses = {etc,
                           {resident_80074590, 50, -14, 0},
                           load(phase_step, 2),
                           store(pause_timer, 15),
                           store(phase_step, 3),
                           etc}},
             {"pauses",
              {{phase_step, 3}, {pause_timer, 1}},
              {},
              {resident_800517F8, resident_80077EBC},
              {main_state, 0}},
             {"the pause ends",
              {{phase_step, 3}, {main_actor_byte_1FE, 1}},
              {},
              {resident_800517F8, resident_80077EBC},
              {{main_state, {1, 0}}, {kind_active_byte, 1}, {progress_800BFA4E, 20}, {main_actor_byte_1FE, 0}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

// Covers main state 1. Steps 0 and 1 each wait for event 3, step 2 shows the message until button
// bit 0x2000, step 3 takes the choice, step 4 plays the animations and step 5 finishes by setting
// the first byte to 2. The 0x2000 choice goes straight to step 5, skipping the animations.
TEST(FallingObject, ShowsItsBoxesAndTakesAChoice) {
    constexpr Address draw_choice_box = 0x80120848, animation_sequence = 0x80120998;
    // Cleared as it is used, so one event 3 moves the object on by one step only; the next step
    // needs the event to be set again.
    constexpr Place event = self.u8(0x2B);
    // The six addresses are the table the behaviour picks its case block from, four bytes for each
    // phase_step: step 5 reads at 5 * 4 = 20. They must be seeded, or there is no block to go to.
    const Values given{{main_state, 1},
                       {self.u8(1), 1},
                       {mem.u32(0x800A29B4), 77},
                       {mem.u32(0x1F800138), mode},
                       {mem.u32(0x80109D1C), {0x80120E40, 0x80120E4C, 0x80120E90, 0x80120F48, 0x80120FD0, 0x80120FEC}}};
    // The message is centred on x 160 at 8 per count: 10 gives 160 - 40 = 120 and a width of 80. A
    // negative count is used by its size and doubles the height from 16 to 32, so -5 gives x 140
    // and width 40. With both button bits set, 0x4000 is taken first. That choice also zeroes the
    // mode's halfword at 0x50, the value from which the mode entry runs its set-up.
    play({.modules = "stage-a",
          .start = behaviour,
          .arguments = {self},
          .given = given,
          .ignore = {resident_800517F8, resident_80077EBC}},
         {
             {"waits", {}, {}, {}, only({kind_active_byte, 1})},
             {"event 3 in step 0",
              {{event, 3}, {progress_800BFA4E, 39}},
              {},
              {},
              only({{kind_active_byte, 1}, {phase_step, 1}, {event, 0}, {progress_800BFA4E, 40}})},
             {"event 3",
              {{phase_step, 1}, {event, 3}, {progress_800BFA4E, 41}},
              {},
              {},
              only({{phase_step, 2}, {event, 0}})},
             {"message box",
              {phase_step, 2},
              {resident_80073750, 10},
              {{resident_80073750, 77},
               {resident_80079374, 120, 80, 0, 77, 0},
               {resident_8005019C, halves({120, 80, 80, 16}), 7, 1, 0}},
              only()},
             {"a negative count, button bit 0x2000 pressed",
              {{phase_step, 2}, {buttons, 0x2000}},
              {resident_80073750, -5},
              {resident_80073750,
               resident_80079374,
               {resident_8005019C, halves({140, 80, 40, 32})},
               {resident_80074590, 17, 0, 0}},
              only({phase_step, 3})},
             {"the 0x4000 choice wins",
              {{phase_step, 3}, {buttons, 0x6000}, {progress_800BFA4F, 3}, {mode.u16(0x50), 9}},
              {},
              {draw_choice_box},
              only({{phase_step, 4},
                    {mem.u8(0x1F800136), 2},
                    {mode.u8(0x6B), 10},
                    {mode.u16(0x50), 0},
                    {progress_800BFA4F, 0}})},
             {"the 0x2000 choice",
              {{phase_step, 3}, {buttons, 0x2000}},
              {},
              {draw_choice_box, {0x80074BF8, 1}},
              only({phase_step, 5})},
             {"the animation sequence running", {phase_step, 4}, {}, {{animation_sequence, self}}, only()},
             {"the animation sequence over",
              {phase_step, 4},
              {animation_sequence, 1},
              {animation_sequence},
              only({phase_step, 5})},
             {"the last case block", {phase_step, 5}, {}, {}, only({{phase_step, 6}, {kind_active_byte, 2}})},
             {.name = "the last case block, in order",
              .given = {phase_step, 5},
              .accesses = {etc, load(mem.u32(0x80109D1C + 20)), load(phase_step, 5), store(kind_active_byte, 2),
                           store(phase_step, 6), etc}},
         });
}

// Tests the drawer that step 3 of main state 1 calls, here started directly and without arguments.
TEST(FallingObject, DrawsItsChoiceBox) {
    constexpr Address resident_80033AFC = 0x80033AFC;
    // A count of 20 gives x 160 - 80 = 80 and width 160, with the choices 20 and 40 below the
    // title. A count of -9 measures 72, so the title starts at 124, but the box is widened to 80
    // and starts at 120. The negative sign also adds 16 to the box height, from 60 to 76, and
    // moves the choices and their button marks down by 16, as from 80 to 96.
    play({"stage-a", 0x80120848, {}, {{mem.u32(0x800A29B8), 70}, {mem.u32(0x800A2864), {71, 72}}}},
         {
             {"a count of 20",
              {},
              {resident_80073750, 20},
              {{resident_80073750, 70},
               {resident_80079374, 80, 60, 0, 70, 0},
               {resident_80079374, 128, 80, 0, 71, 0},
               {resident_80079374, 128, 100, 0, 72, 0},
               {resident_80033AFC, 0x4000, 188, 88, 0},
               {resident_80033AFC, 0x2000, 188, 108, 0},
               {resident_8005019C, halves({80, 60, 160, 60}), 7, 1, 1}}},
             {"a negative count of 9, the box widened",
              {},
              {resident_80073750, -9},
              {resident_80073750,
               {resident_80079374, 124},
               {resident_80079374, 128, 96},
               resident_80079374,
               resident_80033AFC,
               {resident_80033AFC, any, any, 124},
               {resident_8005019C, halves({120, 60, 80, 76})}}},
             // Each choice line reads its word before the box's y.
             {.name = "the choice line before the box's y",
              .answers = {resident_80073750, 20},
              .accesses = {etc, resident_80079374, load(mem.u32(0x800A2864)), load(frame(48).u16(26)), etc,
                           resident_80079374, load(mem.u32(0x800A2868)), load(frame(48).u16(26)), etc}},
         });
}

// Tests the sequence that step 4 of main state 1 calls until it answers 1. Sub-state 0 looks at
// bit 0, sub-state 1 at the later bits, and sub-states 2 and 3 wait for an animation to finish, 3
// being used for the last bit.
TEST(FallingObject, PlaysAnAnimationForEachSetBit) {
    constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                      resident_80042354 = 0x80042354;
    // The countdown chooses the bit as 4 - countdown, so 3, 2 and 1 stand for bits 1, 2 and 3. A
    // status of 255 means the running animation has finished; starting one sets it to 1.
    constexpr Place countdown = self.s16(0x42), status = self.u8(0x70), object_gate_byte = mem.u8(0x1F800137);
    // Sub-state 1 is where the next bit is picked; the cases that use this run with the gate byte
    // at 1.
    const Values choosing{{sub_state, 1}, {object_gate_byte, 1}};
    // The animation's address is 0x80145430 plus 0x18 for each bit number, so bit 3 gives
    // 0x80145478. In the clear-bit case 11 is binary 1011: bit 2 is 0, so only the countdown
    // drops, from 2 to 1, and no animation starts. The answer is 1 both when the countdown is
    // already 0 and when slot 1's animation ends, and each time sub_state returns to 0 for the
    // next run.
    play({"stage-a", 0x80120998, {self}},
         {
             {"bit 0",
              {progress_800BFA4F, 1},
              {},
              {{resident_object_set_state_table, self, 0, 0x80145430}, {resident_80042354, 1, 3}},
              only({{sub_state, 2}, {countdown, 3}, {status, 1}}),
              0},
             {"bit 1",
              {choosing, {countdown, 3}, {progress_800BFA4F, 2}},
              {},
              {{resident_object_set_state_table, self, 0, 0x80145448}},
              {{sub_state, 2}, {a0, 1}},
              0},
             {"bit 2 clear", {choosing, {countdown, 2}, {progress_800BFA4F, 11}}, {}, {}, only({countdown, 1}), 0},
             {"bit 3",
              {choosing, {countdown, 1}, {progress_800BFA4F, 8}},
              {},
              {{resident_object_set_state_table, self, 0, 0x80145478}},
              {{sub_state, 3}, {status, 1}},
              0},
             {"the countdown at 0", choosing, {}, {}, only({{sub_state, 0}, {a0, 1}}), 1},
             {"waiting", {sub_state, 2}, {resident_80041098, 1}, {{resident_80041098, self}}, only(), 0},
             {"the animation finished",
              {{sub_state, 2}, {status, 255}},
              {},
              {resident_80041098},
              only({{sub_state, 1}, {v1, 255}}),
              0},
             {"slot 1's animation finished",
              {{sub_state, 3}, {status, 255}},
              {},
              {resident_80041098, 0x80042310},
              only({sub_state, 0}),
              1},
         });
}

// The mode's sub-state selects the work: 0 calls set-up, 1 calls the running routine, and 2 or 3
// end the mode by choosing the next step selector, 11 or 2, and returning the sub-state to 0.
TEST(ModeEntry, RunsTheModeUntilItEnds) {
    constexpr Place overlay_sub_state = mode.u16(0x50), enter_step_selector = mode.u8(0x6B);
    // The selector is stored before the sub-state is zeroed. The value 0x8000 matches none of the
    // four sub-states, so nothing is called or written.
    play({"stage-a", 0x80121040, {}, {mem.u32(0x1F800138), mode}},
         {
             {.name = "set-up",
              .calls = {0x80140834},
              .holds = only(),
              .accesses = {save(s0), load(mem.u32(0x1F800138)), save(ra), save(s1), load(mode.u16(0x50)), etc}},
             {"running", {overlay_sub_state, 1}, {}, {0x8014095C}, only()},
             {.name = "ended with 2",
              .given = {overlay_sub_state, 2},
              .calls = {{resident_80074590, 17, 0, 0}},
              .holds = only({{enter_step_selector, 11}, {overlay_sub_state, 0}, {v0, mode}, {v1, 11}}),
              .stores = {{enter_step_selector, 11, marked(0x801210D4)}, {overlay_sub_state, 0, marked(0x801210F8)}}},
             {"ended with 3",
              {overlay_sub_state, 3},
              {},
              {{resident_80074590, 17, 0, 0}},
              only({{enter_step_selector, 2}, {overlay_sub_state, 0}, {v0, mode}})},
             {"no such sub-state", {overlay_sub_state, 0x8000}, {}, {}, only({a0, 17}), 3},
         });
}

// Four bytes of the block are each compared with 255. A match sets a flag byte to 1 and adds a bit
// to the progress byte; a near miss such as 254 does neither.
TEST(FileDataBlock, EntriesOf255SetTheirFlags) {
    // First of four adjacent flag bytes. Flag n goes with bit n: entry 0x452 sets flag 0 and bit
    // 0x01, and entry 0x449 sets flag 2 and bit 0x04.
    constexpr Place flag_bytes = mem.u8(0x800BF8AC);
    // The seeded 0x40 shows that bits are added to those already there: 0x40 with 0x01 and 0x04
    // becomes 0x45. The progress byte is read again for each match, so the second store builds on
    // the first.
    play({"stage-a", 0x80121110, {block}, {progress_800BFA4F, 0x40}},
         {
             {.name = "two",
              .given = {{block.u8(0x452), 255}, {block.u8(0x449), 255}, {block.u8(0x4FA), 254}},
              .holds = only({{flag_bytes, {1, 0, 1, 0}},
                             {progress_800BFA4F, 0x45},
                             {a0, 1},
                             {a1, block},
                             {a2, 255},
                             {v1, 0x45},
                             {v0, 1}}),
              .stores = {{flag_bytes, 1, marked(0x80121130)},
                         {progress_800BFA4F, 0x41, marked(0x80121138)},
                         {mem.u8(0x800BF8AE), 1, marked(0x80121180)},
                         {progress_800BFA4F, 0x45, marked(0x80121188)}}},
             {"the others",
              {{block.u8(0x4FA), 255}, {block.u8(0x44E), 255}},
              {},
              {},
              only({{flag_bytes, {0, 1, 0, 1}}, {progress_800BFA4F, 0x4A}, {v1, 0x4A}})},
             {"none", {}, {}, {}, only({{a0, block}, {a1, block}, {a2, 255}})},
             {.name = "reads the bits before the flag",
              .given = {block.u8(0x452), 255},
              .accesses = {load(block.u8(0x452)), load(progress_800BFA4F), store(flag_bytes, 1),
                           store(progress_800BFA4F, 0x41), etc}},
         });
}

// The scan covers 256 bytes, from 0x444 to 0x543 of the block, and keeps both counts in a single
// pass.
TEST(FileDataBlock, NonzeroEntriesAndEntriesOf255AreCounted) {
    // Byte +0x30 of the selected file_entry_table entry, which takes the count of 255s; +0x32 takes the nonzero count.
    constexpr Record entry_30 = self;
    // The values at 0x443 and 0x544 lie just outside the range and must not count. Inside are 1,
    // 254 and the 255 at 0x543, giving three nonzero entries and one 255. The counts are stored as
    // bytes, so 256 matches wrap to 0. The 9 between the two results shows that the byte at +1 is
    // left alone.
    play({"stage-a", 0x801211BC, {block, entry_30 + 2, entry_30}, {entry_30.u8(0), {9, 9, 9}}},
         {
             {"to both ends",
              {{block.u8(0x443), {255, 1, 254}}, {block.u8(0x543), {255, 255}}},
              {},
              {},
              only({{entry_30.u8(0), {1, 9, 3}}, {a3, 3}, {t0, 1}, {v1, 256}, {t1, 255}, {v0, block + 256}})},
             {"all of them wrap", fill(block + 0x444, 256, 255), {}, {}, only({entry_30.u8(0), {0, 9, 0}})},
         });
}

}  // namespace
}  // namespace test
