/*
 * Drives a linked actor's state machine at 0x8010A530 and the reaction routine it calls while
 * waiting. A call runs the state that step names, through a table of code addresses, and then
 * places the actor beside its parent; with a2 at 1 the states are skipped and the call may end the
 * actor's own state instead. timer, counter and step carry the progress from call to call, and the
 * reaction at 0x8010A32C changes them too. The tests take the whole step, its order of memory
 * accesses, its ending, the reaction alone and the link test in turn.
 */
#include "tests/overlays/stage-e/attached-actors/attached.h"

namespace test::attached {
namespace {

// One code address for each step from 0 to 6, four bytes apart: step 6 reads 0x80108FA0 + 6 * 4 =
// 0x80108FB8. Step 7 lies past the table and goes straight to the placing. The table is read from
// memory at run time, as the case that swaps its first word shows by leaving at 0x80109000.
const Values step_table{
    {mem.u32(0x80108FA0), {0x8010A584, 0x8010A594, 0x8010A5A4, 0x8010A5D0, 0x8010A62C, 0x8010A6B8, 0x8010A7A4}}};
// In the tests of the whole step this is a call to be listed, so its own counting does not show
// there: entry leaves counter at 0. ReactsToActionBits runs it directly.
constexpr Address react = 0x8010A32C;

// State 2 stores a wait of 90 and goes on into state 3 in the same call, which takes one off,
// hence 0x59. States 3 and 4 then take turns: the first ends in change 0x27 or 0x28 by the draw's
// low bit, the second returns to 3. An action bit moves the actor to 5 or 6, and both can lead
// back to 3 with counter at 8 and a fresh wait of 90.
TEST(WaitingStep, RunsItsStateThenPlacesTheActor) {
    // A wait ends when the decrement reaches 0, so a timer that starts at 0 wraps to 0xFFFF and
    // waits on. The wait drawn in state 4 fits 90 plus 30 times the draw's low two bits: 2 gives
    // 150, and 7, with low bits 3, gives 180. In states 5 and 6 bit 0x10 wins over 0x40. The 0x37
    // change in state 6 goes through with counter at 3, which the reaction would refuse, and sets
    // bit 4 of the first byte, 0x21 to 0x25.
    play({"stage-e-01", 0x8010A530, {self, link, 0}, {attached(), step_table, {self.u8(0x160), 7}}},
         {
             {"placing only",
              {{step, 3}, {a2, 1}},
              {},
              {{resident_80062A30, self, link, 3}, cos, sin},
              only({placed(), {self.u8(0x160), 0}}),
              0},
             {"no step", {step, 7}, {}, {cos, sin}, {placed()}, 0},
             {"unlinked", {{step, 7}, {link_word, 0}}, {}, {}, only({{y, 2040}, {self.u8(0x160), 0}}), 1},
             {"state 0", {step, 0}, {}, {{0x80063098, self}, {resident_80076D68, self}, cos, sin}},
             {"state 1", {step, 1}, {}, {{0x80063158, self}, resident_80076D68, cos, sin}},
             {"entry",
              {{step, 2}, {counter, 9}, {self.u8(0x5E), 1}},
              {},
              {{change_state, self, 0x29, 4}, {react, self, link}, resident_80076D68, cos, sin},
              {{step, 3}, {timer, 0x59}, {counter, 0}, {self.u8(0x5E), 0}}},
             {"waits", {{step, 3}, {timer, 5}}, {}, {react, resident_80076D68, cos, sin}, {{step, 3}, {timer, 4}}},
             {"countdown wraps", {{step, 3}, {timer, 0}}, {}, {react, etc}, {{timer, 0xFFFF}}},
             {"odd state",
              {{step, 3}, {timer, 1}},
              {random, 3},
              {random, {change_state, self, 0x27, 0}, react, resident_80076D68, cos, sin},
              {{step, 4}, {timer, 0x5A}}},
             {"even state", {{step, 3}, {timer, 1}}, {random, 2}, {random, {change_state, self, 0x28, 0}, etc}},
             {"back to the first waiting state",
              {{step, 4}, {timer, 1}, {counter, 7}},
              {random, 2},
              {random, {change_state, self, 0x29, 4}, react, resident_80076D68, cos, sin},
              {{step, 3}, {timer, 150}, {counter, 8}}},
             {"back to the first waiting state, counted",
              {{step, 4}, {timer, 1}, {counter, 9}},
              {random, 7},
              {etc},
              {{timer, 180}, {counter, 9}}},
             {"bit 0x10",
              {{step, 5}, {action_bits, 0x50}},
              {},
              {{resident_80076D68, self},
               {resident_80074590, 0x27, -5, -0x46},
               {change_state, self, 0x34, 0},
               {resident_80062A30, self, link, 0},
               cos,
               sin},
              {{step, 5}}},
             {"bit 0x40, unpaced",
              {{step, 5}, {action_bits, 0x40}, {passes, 1}},
              {},
              {resident_80076D68, {change_state, self, 0x3D, 0}, {resident_80062A30, self, link, 1}, cos, sin}},
             {"neither bit",
              {{step, 5}},
              {},
              {resident_80076D68, {change_state, self, 0x29, 4}, {resident_80062A30, self, link, 3}, cos, sin},
              {{step, 3}, {counter, 8}, {timer, 0x5A}}},
             {"no bit of 0xF0",
              {step, 6},
              {},
              {{change_state, self, 0xA9, 0}, {resident_80062A30, self, link, 3}, cos, sin},
              {{step, 3}, {counter, 8}, {timer, 0x5A}}},
             {"the mask that byte +0x147 picks: the 0x37 change",
              {{step, 6}, {action_bits, 0x110}, {self.u8(0), 0x21}, {self.u16(0x154), 5}, {counter, 3}},
              {},
              {{change_state, self, 0x37, 0}, cos, sin},
              {{step, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 0x25}}},
             {"bit 0x10 in state 6",
              {{step, 6}, {action_bits, 0x210}},
              {},
              {{change_state, self, 0x34, 0}, {resident_80062A30, self, link, 0}, cos, sin},
              {{step, 5}}},
             {"bit 0x40 in state 6",
              {{step, 6}, {action_bits, 0x140}, {byte_147, 1}},
              {},
              {{change_state, self, 0x3D, 0}, {resident_80062A30, self, link, 1}, cos, sin},
              {{step, 5}}},
             {"state 6, neither bit",
              {{step, 6}, {action_bits, 0x20}},
              {},
              {resident_80076D68, {resident_80062A30, self, link, 3}, cos, sin},
              {{step, 6}}},
             {.name = "a word of its own",
              .given = {{step, 0}, {mem.u32(0x80108FA0), 0x80109000}},
              .calls = {},
              .exit = 0x80109000},
         });
}

TEST(WaitingStep, ReadsWhatItTestsBeforeTheStoresOfItsBlock) {
    // The same code as stage H's linked object: the step, the count and the flags are read ahead of the wait or the
    // step stored beside them, and the choice tests its masks against the action_bits that it read first.
    play({"stage-e-01", 0x8010A530, {self, link, 0}, {attached(), step_table}},
         {
             {.name = "entry",
              .given = {step, 2},
              .accesses = {etc, change_state, load(step), store(timer, 90), store(step, 3), load(timer), etc}},
             {.name = "the wait's end draws a state",
              .given = {{step, 3}, {timer, 1}},
              .accesses = {etc, store(timer, 0), load(step), store(timer, 90), store(step, 4), random, etc}},
             {.name = "the state's end counts before it waits",
              .given = {{step, 4}, {timer, 1}, {counter, -5}},
              .accesses = {etc, random, load(counter), store(timer, 90), store(counter, 8), change_state, etc}},
             {.name = "the 0x37 change reads the flags first",
              .given = {{step, 6}, {action_bits, 0x110}, {byte_147, 0}},
              .accesses = {etc, load(action_bits), load(mask_a), load(byte_147), load(self.u8(0)), store(step, 0),
                           store(self.u16(0x154), 0), store(counter, 0), store(self.u8(0)), change_state, etc}},
             {.name = "state 6 reads action_bits again for action_bits 0x10 and 0x40",
              .given = {{step, 6}, {action_bits, 0x210}, {byte_147, 0}},
              .accesses = {etc, load(step), load(mem.u32(0x80108FB8)), load(action_bits), load(mask_a), load(mask_b),
                           load(byte_147), load(action_bits), store(step, 5), change_state, etc}},
         });
}

TEST(WaitingStep, EndsOnItsStatesUnlessBit2Of800BFE56IsSet) {
    // a2 at 1 skips the states, so the bytes from +5 change through the ending alone.
    const Values ending{attached(), {a2, 1}, {self.u8(5), 9}};
    const Values ended{{self.u8(5), {4, 3, 0}}};
    // State byte 4 needs step at 2 or more to end, while 9 ends with no step given. The height
    // tested is the new one, 40 above the parent's: a parent at -0xB7B - 40 puts the actor exactly
    // on the limit and it ends, one lower and it does not. A refused ending still places the actor
    // and returns 0.
    play({"stage-e-01", 0x8010A530, {self, link, 1}, ending},
         {
             {"ends", {}, {}, {resident_80062A30, cos, sin}, {ended}, 1},
             {"from state 4 on", {{self.u8(5), 4}, {step, 2}}, {}, {resident_80062A30, cos, sin}, {ended}, 1},
             {"too early in state 4",
              {{self.u8(5), 4}, {step, 1}},
              {},
              {resident_80062A30, cos, sin},
              {{self.u8(5), 4}},
              0},
             {"bit 2 of 0x800BFE56", {mem.u16(0x800BFE56), 2}, {}, {resident_80062A30, cos, sin}, {{self.u8(5), 9}}, 0},
             {"at the lowest height", {parent.u16(0x30), -0xB7B - 40}, {}, {resident_80062A30, cos, sin}, {ended}, 1},
             {"below -0xB7B", {parent.u16(0x30), -0xB7C - 40}, {}, {resident_80062A30, cos, sin}, {{self.u8(5), 9}}, 0},
         });
}

TEST(WaitingStep, ReactsToActionBits) {
    // byte_147 picks which mask means the 0x37 change: mask_a at 0, mask_b at 1. The mask not
    // picked leads to 0xA8 and step 6. The 0x37 change tests counter before this call's increment,
    // so 5 passes and 4 is refused and becomes 5. After entry has zeroed counter, five calls must
    // therefore pass first, while the 8 left by state 4 is enough at once. Counting comes before
    // the test of the byte at 0x1F800137, which blocks the reaction but not the count.
    play({"stage-e-01", 0x8010A32C, {self, link}, {{mask_a, 0x100}, {mask_b, 0x200}, {counter, 5}}},
         {
             {"the 0x37 change",
              {action_bits, 0x100},
              {},
              {{change_state, self, 0x37, 0}},
              only({{step, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 4}})},
             {.name = "the 0x37 change reads the flags before the stores",
              .given = {action_bits, 0x100},
              .accesses = {etc,
                           load(byte_147),
                           load(self.u8(0)),
                           store(step, 0),
                           store(self.u16(0x154), 0),
                           store(counter, 0),
                           store(self.u8(0), 4),
                           {change_state, self, 0x37, 0},
                           etc}},
             {"too early for the 0x37 change",
              {{action_bits, 0x100}, {counter, 4}},
              {},
              {{resident_80062A30, self, link, 3}},
              only({counter, 5})},
             {"object state 0xA8",
              {{action_bits, 0x100}, {byte_147, 1}},
              {},
              {{change_state, self, 0xA8, 0}},
              only({{counter, 6}, {step, 6}})},
             {"mask B with byte +0x147 at 1",
              {{action_bits, 0x200}, {byte_147, 1}},
              {},
              {{change_state, self, 0x37, 0}}},
             {"bit 0x10",
              {action_bits, 0x10},
              {},
              {{change_state, self, 0x34, 0}, {resident_80062A30, self, link, 0}},
              {{step, 5}}},
             {"bit 0x40",
              {action_bits, 0x40},
              {},
              {{change_state, self, 0x3D, 0}, {resident_80062A30, self, link, 1}},
              {{step, 5}}},
             {"the long wait writes 0x48",
              {counter, 150},
              {},
              {resident_80062A30},
              only({{counter, 151}, {mem.u8(0x800BF840), 0x48}})},
             {"not yet a long wait", {counter, 149}, {}, {resident_80062A30}, only({counter, 150})},
             {"object_gate_byte set", {mem.u8(0x1F800137), 1}, {}, {}, only({counter, 6})},
         });
}

TEST(WaitingStep, RunsOnlyForItsLink) {
    // The link must hold 4 at +0xC and 0x17 at +2, where the routine at 0x8010AC3C wants 0x16. The
    // caller gives just self and the flag; the link is fetched from self and put between them, and
    // the callee's 1 is returned.
    play({"stage-e-01", 0x8010ACB8, {self, 1}, {attached(), {link.u8(0xC), 4}, {link.u8(2), 0x17}}},
         {
             {"its kind", {}, {{0x8010A530, 1}}, {{0x8010A530, self, link, 1}}, only(), 1},
             {"the other kind", {link.u8(2), 0x16}, {}, {}, only(), 0},
             {"another category", {link.u8(0xC), 5}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test::attached
