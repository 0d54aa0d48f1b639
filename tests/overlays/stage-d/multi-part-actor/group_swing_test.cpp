/*
 * Runs two routines of a multi-part actor: a driver that calls the group step once, twice or not
 * at all, and the step itself, which takes the members of a group through a swing out, a hold and
 * a way back. The step's rows lay their own values over a shared picture of part records, case
 * addresses and partner numbers. They state what called routines answer, which calls are expected
 * and which memory changes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record part(int k) { return record(1 + k); }
constexpr Address resident_80074590 = 0x80074590, group_step = 0x80130D5C;
constexpr Place mode = self.u16(0x60);

TEST(GroupSwing, DriverPicksTheGroups) {
    // Bit 2 of the mode halfword turns the groups on and bit 1 splits them: 3 lacks bit 2 and
    // calls nothing, 4 steps one group from member 3, and 6 steps two, from members 4 and 8.
    play({"stage-d-03", 0x801316CC, {self}},
         {
             {"groups off", {mode, 3}, {}, {}, only(), 0},
             {"one group", {mode, 4}, {}, {{{group_step, self, 3}}}, only(), 3},
             {"two groups", {mode, 6}, {}, {{group_step, self, 4}, {group_step, self, 8}}, only(), 0x40000},
         });
}

// The state number shares this byte with flag bits, so a mark on a partner must leave the other
// bits alone: clearing bit 7 of 0xC1 leaves 0x41.
constexpr Place state(int k) { return part(k).u8(0x3E); }
constexpr Place current_value(int k) { return part(k).u16(0xC); }
constexpr Place target(int k) { return part(k).u16(0x10); }
constexpr Place step(int k) { return part(k).u16(0x14); }
constexpr Place timer(int k) { return part(k).u16(0x38); }
constexpr Place partner(int k) { return part(k).s16(6); }

constexpr Place effect_gate = self.u8(1), actor_state = self.u8(5), sub_state = self.u8(6), byte_46 = self.u8(0x46),
                byte_47 = self.u8(0x47), half_6C = self.u16(0x6C), designated = self.s16(0x72), hold = self.s16(0x78),
                selector = self.u16(0x7A), object_gate_byte = mem.u8(0x1F800137);

// Pointer k of the array at +0xC0 leads to part(k). The case table is indexed by the state less 1;
// states 2 and 7 share an address, as do 3 and 6, and 4 and 5: rising, holding and falling.
// Members 5 and 6 have the same partner, 7, so one row can end both on it.
const Values group = {
    {self.u32(0xC0), {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7)}},
    {mem.u32(0x80109E1C), {0x80130DD0, 0x80130E5C, 0x80130EA0, 0x80130F2C, 0x80130F2C, 0x80130EA0, 0x80130E5C}},
    {partner(3), 1},
    {partner(4), 2},
    {partner(5), 7},
    {partner(6), 7},
    {designated, 3},
};

/// A member in state 7 with the timer 1, one step from its target.
Values ending(int k) {
    // 0x0F00 plus the step 0x100 is exactly 0x1000, so the member arrives in one call and its
    // state drops to 0.
    return {{state(k), 7}, {current_value(k), 0x0F00}, {target(k), 0x1000}, {step(k), 0x100}, {timer(k), 1}};
}
// Expected when the designated member ends while object_gate_byte is 0; with that byte at 1, just
// the last two entries still change. The selector is shifted up four bits, so a row must start it
// at 0x16 to get 0x160.
const Values designated_moved = {{actor_state, 3}, {sub_state, 0},  {byte_46, 0},     {byte_47, 0x40},
                                 {half_6C, 2},     {designated, 0}, {selector, 0x160}};

TEST(GroupSwing, MembersStep) {
    // Member 3, first of the group, swings down and member 4 up: 0x1000 less or plus 0x400.
    // Overshoot is clamped: 0x1380 + 0x100 = 0x1480 becomes 0x1400. The comparison is signed, so
    // 0x7F00 is already past 0x8200, a negative number. When the designated member ends, its
    // partner gains bit 0, then loses bit 6: 0x42, 0x43, 0x03. A member that ends right after it
    // leaves its own partner's 0x80 alone.
    play({"stage-d-03", group_step, {self, 3}, group},
         {
             {"idle", {}, {}, {}, only(), 0},
             {"set up, even and odd",
              {{state(3), 1}, {current_value(3), 0x1000}, {state(4), 1}, {current_value(4), 0x1000}},
              {},
              {},
              only({{state(3), 5},
                    {target(3), 0x0C00},
                    {step(3), 0x100},
                    {state(4), 2},
                    {target(4), 0x1400},
                    {step(4), 0x100}})},
             {"rises",
              {{state(4), 2}, {current_value(4), 0x1200}, {target(4), 0x1400}, {step(4), 0x100}},
              {},
              {},
              only({current_value(4), 0x1300})},
             {"reaches and holds",
              {{state(4), 2}, {current_value(4), 0x1380}, {target(4), 0x1400}, {step(4), 0x100}},
              {},
              {},
              only({{current_value(4), 0x1400}, {timer(4), 5}, {state(4), 3}})},
             {"rise counts signed",
              {{state(4), 2}, {current_value(4), 0x7E00}, {target(4), 0x8200}, {step(4), 0x100}},
              {},
              {},
              only({{current_value(4), 0x8200}, {timer(4), 5}, {state(4), 3}})},
             {"falls",
              {{state(3), 5}, {current_value(3), 0x1000}, {target(3), 0x0C00}, {step(3), 0x100}},
              {},
              {},
              only({current_value(3), 0x0F00})},
             {"holds", {{state(4), 3}, {timer(4), 2}}, {}, {}, only({timer(4), 1})},
             {.name = "the hold is tested as stored, unread",
              .given = {{state(4), 3}, {timer(4), 2}},
              .accesses = {etc, store(timer(4), 1), load(self.u32(0xC0 + 4 * 5)), etc}},
             {"hold ends, odd",
              {{state(4), 3}, {timer(4), 1}, {current_value(4), 0x1400}},
              {},
              {},
              only({{timer(4), 1}, {target(4), 0x1000}, {state(4), 4}})},
             {"hold ends, even",
              {{state(3), 6}, {timer(3), 1}, {current_value(3), 0x0C00}},
              {},
              {},
              only({{timer(3), 1}, {target(3), 0x1000}, {state(3), 7}})},
             {"flagged members wait", {{state(3), 0x11}, {state(4), 8}}, {}, {}, only()},
             {"designated member ends",
              ending(3) + Values{{effect_gate, 1}, {sub_state, 9}, {hold, 1}, {selector, 0x16}, {state(1), 0x42}},
              {},
              {{{resident_80074590, 24, 0, 20}}},
              only(designated_moved
                   + Values{{current_value(3), 0x1000}, {state(3), 0}, {state(1), 0x03}, {state(0), 9}})},
             {"held by object_gate_byte",
              ending(3) + Values{{object_gate_byte, 1}, {selector, 0x16}, {state(1), 0x40}},
              {},
              {},
              only({{current_value(3), 0x1000}, {state(3), 0}, {state(1), 0x01}, {designated, 0}, {selector, 0x160}})},
             {"the next to end only clears the end-done flag",
              ending(3) + ending(4) + Values{{effect_gate, 1}, {selector, 0x16}, {state(2), 0x80}},
              {},
              {{{resident_80074590, 24, 0, 20}}},
              only(designated_moved
                   + Values{{current_value(3), 0x1000},
                            {state(3), 0},
                            {state(1), 0x01},
                            {current_value(4), 0x1000},
                            {state(4), 0}})},
             {"others end, one effect",
              ending(5) + ending(6) + Values{{effect_gate, 1}, {state(7), 0xC1}},
              {},
              {{{resident_80074590, 24, 3, -4}}},
              only({{current_value(5), 0x1000},
                    {state(5), 0},
                    {current_value(6), 0x1000},
                    {state(6), 0},
                    {state(7), 0x41}})},
             {"no effect while byte +1 is clear",
              ending(5) + Values{{state(7), 0x80}},
              {},
              {},
              only({{current_value(5), 0x1000}, {state(5), 0}, {state(7), 0}})},
             {.name = "the partner's record is read once for both of its marks",
              .given = ending(3) + Values{{object_gate_byte, 1}},
              .accesses = {etc, store(selector), load(self.u32(0xC4)), load(state(1)), store(state(1), 0x01),
                           load(state(1)), store(state(1), 0x01), etc}},
             {.name = "and once to clear its bit 7",
              .given = ending(5),
              .accesses = {etc, store(state(5), 0), load(partner(5)), load(designated), load(self.u32(0xDC)),
                           load(state(7)), store(state(7), 0), etc}},
             {.name = "a foreign case word",
              .given = {{state(3), 1}, {mem.u32(0x80109E1C), 0x80100000}},
              .answers = {{0x80100000, stops}},
              .holds = only(),
              .exit = 0x80100000},
         });
}

}  // namespace
}  // namespace test
