/*
 * Checks one behaviour that keeps an actor at a point given by a record its parent points to.
 * main_state selects the work: 0 sets up and places in the same call, 1 places, and 2 or 3 hands
 * the actor to resident_8007A624. The parent's state and byte +0x01 then decide whether the placed
 * actor is also passed to resident_80077E7C.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address attached_companion_behaviour = 0x80133D74, resident_80077E7C = 0x80077E7C,
                  resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), parent = record(1), anchor = record(2);
constexpr Place main_state = self.u8(4), parent_state = parent.u8(4), parent_byte_01 = parent.u8(1),
                object_gate_byte = mem.u8(0x1F800137);

// self leads to parent through +0x10 and parent to anchor through +0xD8, so both pointers must be
// in place before a call. The 7s in self's place differ from every expected coordinate, which
// makes a skipped store show.
const Values scene{{self.u32(0x10), parent},
                   {parent.u32(0xD8), anchor},
                   {anchor.s16(0x18), 640},
                   {anchor.s16(0x1E), -64},
                   {anchor.s16(0x24), 100},
                   {anchor.u16(0x2C), 1000},
                   {anchor.u16(0x30), 2000},
                   {anchor.u16(0x34), 3000},
                   {self.s16(0x2E), {7, 0, 7, 0, 7}},
                   {self.u32(0x68), 0x80138C00},
                   {main_state, 1},
                   {parent_state, 1},
                   {parent_byte_01, 1}};
// Each coordinate is the anchor's plus a 64th of its signed half: 1000 + 640 / 64 = 1010, 2000 -
// 64 / 64 = 1999, and 3000 + 100 / 64 = 3001 with the fraction dropped. The word at +0x64 is taken
// from +0x68.
const Values placed{{self.s16(0x2E), {1010, 0, 1999, 0, 3001}}, {self.u32(0x64), 0x80138C00}};

TEST(AttachedCompanion, StandsAtTheAnchorPointAndCopiesItsParentsByte01) {
    // In the set-up case the four words from +0x60 come after placed and replace its +0x64. A
    // parent in state 2 still has the actor placed, but the byte is not copied: self's 1 stays.
    play({"stage-e-01", attached_companion_behaviour, {self}, scene},
         {
             {"set up",
              {main_state, 0},
              {},
              {{resident_80077E7C, self}},
              only({placed,
                    {self.u8(0), 3},
                    {self.u8(1), 1},
                    {self.s16(0x80), {56, 112, 140, 240}},
                    {self.u8(0x0B), 32},
                    {self.u32(0x18), 0x8012E868},
                    {self.u32(0x60), {0x00800030, 0x80138BB4, 0x80138BB4, 0x80138B94}},
                    {main_state, 1}})},
             {"placed, the byte copied", {}, {}, {{resident_80077E7C, self}}, only({placed, {self.u8(1), 1}})},
             {"its frame pointer restarts",
              {self.u32(0x68), 0},
              {},
              {resident_80077E7C},
              {self.u32(0x64), {0x80138BB4, 0x80138BB4}}},
             {"its parent's byte +0x01 clear",
              {{parent_byte_01, 0}, {self.u8(1), 1}},
              {},
              {},
              only({placed, {self.u8(1), 0}})},
             {"its parent in state 2", {{parent_state, 2}, {self.u8(1), 1}}, {}, {}, only(placed)},
             {"held by object_gate_byte", {object_gate_byte, 2}, {}, {}, only()},
             {"ending, 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"ending, 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 9", {main_state, 9}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
