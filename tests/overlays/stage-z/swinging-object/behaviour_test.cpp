/*
 * Tests the main routine of the swinging object, which branches on byte +4: 0 sets up, 1 runs the
 * steps, 2 restores, 3 calls 0x8007A624, and 4 does nothing. Setup picks one of two forms by byte
 * 0x800BF873 and leaves the swing and bounce states idle. In state 1 the contact step runs first
 * and can start a swing or bounce, which the later steps can then act on in the same call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place main_state = self.u8(4), held_selector = self.u8(5), push = self.u8(0x2B);
constexpr Place byte_873 = mem.u8(0x800BF873);
constexpr Address resident_80077B38 = 0x80077B38, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C;

// The anchor lies one arm length from the placed position: y = 50 - 300 = -250, with x and z
// unchanged.
TEST(SwingingObject, SetsUpAtTheEndOfAnArmFromItsAnchor) {
    const Values placed{{self.u8(3), 1},
                        {mem.u16(0x8013F232), 300},
                        {self.s16(0x2E), {1000, 0, 50, 0, 2000}},
                        {mem.u16(0x1F8001A0), 1024},
                        {mem.u32(0x800ECF80), 0x80150000}};
    // The five halfwords at +0x60 are the anchor's x, y and z, then the rest length and the
    // current length, which start equal. The two -1 values at +0x74 are the idle swing and bounce
    // states.
    const Values common{{main_state, 1},
                        {self.u32(0x3C), 0x80150000},
                        {self.s16(0x80), {40, 80}},
                        {self.u8(8), 240},
                        {self.u8(0), 1},
                        {self.s16(0x60), {1000, -250, 2000, 300, 300}},
                        {self.s16(0x56), 1024},
                        {self.s16(0x74), {-1, -1}},
                        {self.s16(0x48), 0},
                        {self.s16(0x4C), 0},
                        {self.s16(0x52), 0}};
    const Calls first{{resident_80077B38, self, 0x80140E40, 12}, {0x80048750, self}, {0x801339A4, self, 300, 300}};
    // A nonzero byte 0x800BF873 gives form 0 and 12 as the third argument of the first call; 0
    // gives form 1 with 8, other sizes at +0x84 and two extra pointers at +0x78.
    play({"stage-z-02", 0x8012D67C, {self}, placed},
         {{"form 0",
           {byte_873, 1},
           {},
           first,
           only({common, {self.u8(0x0B), 16}, {self.s16(0x84), {40, 80}}, {self.u8(0x0D), 0}})},
          {"form 1",
           {},
           {},
           {{resident_80077B38, self, 0x80140E40, 8}, etc},
           only({common,
                 {self.u8(0x5E), 1},
                 {self.u8(0x0B), 21},
                 {self.s16(0x84), {100, 140}},
                 {self.u8(0x0D), 1},
                 {self.u32(0x78), {0x8013F81C, 0x8013A5F0}}})},
          {"beyond its states", {main_state, 4}, {}, {}, only()}});
}

// `push` starts at 9 to show when it is cleared. The contact step at 0x8012DE08 reads it, so
// clearing it any earlier would lose the push.
TEST(SwingingObject, RunsItsSteps) {
    const Calls steps{{0x8012DE08, self}, {0x8012D908, self}, {0x8012DBA0, self}, {0x8012DD44, self}};
    // The answer of 0x8012DFA0 decides on the two resident calls but not on the four steps. Those
    // are skipped while byte 0x800BF873 is set, and `push` then keeps its 9.
    play({"stage-z-02", 0x8012D67C, {self}, {{main_state, 1}, {push, 9}}},
         {{"swings", {}, {}, Calls{{0x8012DFA0, self}} + steps, only({push, 0})},
          {"selected",
           {},
           {{0x8012DFA0, 1}},
           Calls{0x8012DFA0, {resident_8007778C, self}, {resident_80077B5C, self}} + steps,
           only({push, 0})},
          {"byte 0x800BF873 set",
           {byte_873, 1},
           {{0x8012DFA0, 1}},
           {0x8012DFA0, resident_8007778C, resident_80077B5C},
           only()},
          {"end step", {main_state, 3}, {}, {{0x8007A624, self}}, only()}});
}

// Byte +5 indexes a five-word table of code addresses, used between the two resident calls.
TEST(SwingingObject, IsRestoredWhenHeld) {
    const Values table{{main_state, 2},
                       {mem.u32(0x80109E34), {0x8012D8B4, 0x8012D8C4, 0x8012D8D4, 0x8012D8DC, 0x80050000}}};
    // Selector 3 has a word that goes straight to the second resident call, and 7 is past the
    // table and has the same effect. Selector 4 is in range but names a foreign address, so
    // control leaves after the first resident call.
    play({"stage-z-02", 0x8012D67C, {self}, table},
         {{"to form 0",
           {held_selector, 0},
           {},
           {resident_8007778C, {0x8012DE94, self}, {resident_80077B5C, self}},
           only()},
          {"to form 1", {held_selector, 1}, {}, {resident_8007778C, {0x8012DF18, self}, resident_80077B5C}, only()},
          {"plain restore", {held_selector, 2}, {}, {resident_8007778C, {0x8012DF8C, self}, resident_80077B5C}, only()},
          {"no restore step", {held_selector, 3}, {}, {resident_8007778C, resident_80077B5C}, only()},
          {"beyond the table", {held_selector, 7}, {}, {resident_8007778C, resident_80077B5C}, only()},
          {.name = "a table word of no step",
           .given = {held_selector, 4},
           .calls = {resident_8007778C},
           .holds = only(),
           .exit = 0x80050000}});
}

}  // namespace
}  // namespace test
