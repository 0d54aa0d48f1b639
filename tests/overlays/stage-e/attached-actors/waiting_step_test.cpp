#include "tests/overlays/stage-e/attached-actors/attached.h"

namespace test::attached {
namespace {

const Values step_table{
    {mem.u32(0x80108FA0), {0x8010A584, 0x8010A594, 0x8010A5A4, 0x8010A5D0, 0x8010A62C, 0x8010A6B8, 0x8010A7A4}}};
constexpr Address react = 0x8010A32C;

TEST(WaitingStep, RunsItsStateThenPlacesTheActor) {
    play({"stage-e-01", 0x8010A530, {self, link, 0}, {attached(), step_table, {self.u8(0x160), 7}}},
         {
             {"placing only",
              {{step, 3}, {a2, 1}},
              {},
              {{move_on, self, link, 3}, cos, sin},
              only({placed(), {self.u8(0x160), 0}}),
              0},
             {"no step", {step, 7}, {}, {cos, sin}, {placed()}, 0},
             {"unlinked", {{step, 7}, {link_word, 0}}, {}, {}, only({{y, 2040}, {self.u8(0x160), 0}}), 1},
             {"handed on", {step, 0}, {}, {{0x80063098, self}, {resident_80076D68, self}, cos, sin}},
             {"handed back", {step, 1}, {}, {{0x80063158, self}, resident_80076D68, cos, sin}},
             {"starts",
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
             {"back to waiting",
              {{step, 4}, {timer, 1}, {counter, 7}},
              {random, 2},
              {random, {change_state, self, 0x29, 4}, react, resident_80076D68, cos, sin},
              {{step, 3}, {timer, 150}, {counter, 8}}},
             {"back to waiting, counted",
              {{step, 4}, {timer, 1}, {counter, 9}},
              {random, 7},
              {etc},
              {{timer, 180}, {counter, 9}}},
             {"moves forward",
              {{step, 5}, {buttons, 0x50}},
              {},
              {{resident_80076D68, self},
               {resident_80074590, 0x27, -5, -0x46},
               {change_state, self, 0x34, 0},
               {move_on, self, link, 0},
               cos,
               sin},
              {{step, 5}}},
             {"moves back unpaced",
              {{step, 5}, {buttons, 0x40}, {pace, 1}},
              {},
              {resident_80076D68, {change_state, self, 0x3D, 0}, {move_on, self, link, 1}, cos, sin}},
             {"stops moving",
              {{step, 5}},
              {},
              {resident_80076D68, {change_state, self, 0x29, 4}, {move_on, self, link, 3}, cos, sin},
              {{step, 3}, {counter, 8}, {timer, 0x5A}}},
             {"no choice made",
              {step, 6},
              {},
              {{change_state, self, 0xA9, 0}, {move_on, self, link, 3}, cos, sin},
              {{step, 3}, {counter, 8}, {timer, 0x5A}}},
             {"own side chosen",
              {{step, 6}, {buttons, 0x110}, {self.u8(0), 0x21}, {self.u16(0x154), 5}, {counter, 3}},
              {},
              {{change_state, self, 0x37, 0}, cos, sin},
              {{step, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 0x25}}},
             {"forward while choosing",
              {{step, 6}, {buttons, 0x210}},
              {},
              {{change_state, self, 0x34, 0}, {move_on, self, link, 0}, cos, sin},
              {{step, 5}}},
             {"back while choosing",
              {{step, 6}, {buttons, 0x140}, {side, 1}},
              {},
              {{change_state, self, 0x3D, 0}, {move_on, self, link, 1}, cos, sin},
              {{step, 5}}},
             {"choice held",
              {{step, 6}, {buttons, 0x20}},
              {},
              {resident_80076D68, {move_on, self, link, 3}, cos, sin},
              {{step, 6}}},
             {.name = "a word of its own",
              .given = {{step, 0}, {mem.u32(0x80108FA0), 0x80109000}},
              .calls = {},
              .exit = 0x80109000},
         });
}

TEST(WaitingStep, ReadsWhatItTestsBeforeTheStoresOfItsBlock) {
    // The same code as stage H's linked object: the step, the count and the flags are read ahead of the wait or the
    // step stored beside them, and the choice tests its masks against the buttons that it read first.
    play({"stage-e-01", 0x8010A530, {self, link, 0}, {attached(), step_table}},
         {
             {.name = "starting",
              .given = {step, 2},
              .accesses = {etc, change_state, load(step), store(timer, 90), store(step, 3), load(timer), etc}},
             {.name = "the wait's end draws a state",
              .given = {{step, 3}, {timer, 1}},
              .accesses = {etc, store(timer, 0), load(step), store(timer, 90), store(step, 4), random, etc}},
             {.name = "the state's end counts before it waits",
              .given = {{step, 4}, {timer, 1}, {counter, -5}},
              .accesses = {etc, random, load(counter), store(timer, 90), store(counter, 8), change_state, etc}},
             {.name = "the own side's choice reads the flags first",
              .given = {{step, 6}, {buttons, 0x110}, {side, 0}},
              .accesses = {etc, load(buttons), load(mask_a), load(side), load(self.u8(0)), store(step, 0),
                           store(self.u16(0x154), 0), store(counter, 0), store(self.u8(0)), change_state, etc}},
             {.name = "a move while choosing reads the buttons again",
              .given = {{step, 6}, {buttons, 0x210}, {side, 0}},
              .accesses = {etc, load(step), load(mem.u32(0x80108FB8)), load(buttons), load(mask_a), load(mask_b),
                           load(side), load(buttons), store(step, 5), change_state, etc}},
         });
}

TEST(WaitingStep, EndsOnItsStatesUnlessTheAreaHasChanged) {
    const Values ending{attached(), {a2, 1}, {self.u8(5), 9}};
    const Values ended{{self.u8(5), {4, 3, 0}}};
    play({"stage-e-01", 0x8010A530, {self, link, 1}, ending},
         {
             {"ends", {}, {}, {move_on, cos, sin}, {ended}, 1},
             {"from state 4 on", {{self.u8(5), 4}, {step, 2}}, {}, {move_on, cos, sin}, {ended}, 1},
             {"too early in state 4", {{self.u8(5), 4}, {step, 1}}, {}, {move_on, cos, sin}, {{self.u8(5), 4}}, 0},
             {"area changed", {mem.u16(0x800BFE56), 2}, {}, {move_on, cos, sin}, {{self.u8(5), 9}}, 0},
             {"at the lowest height", {parent.u16(0x30), -0xB7B - 40}, {}, {move_on, cos, sin}, {ended}, 1},
             {"fallen", {parent.u16(0x30), -0xB7C - 40}, {}, {move_on, cos, sin}, {{self.u8(5), 9}}, 0},
         });
}

TEST(WaitingStep, ReactsToTheButtons) {
    play({"stage-e-01", 0x8010A32C, {self, link}, {{mask_a, 0x100}, {mask_b, 0x200}, {counter, 5}}},
         {
             {"hands on",
              {buttons, 0x100},
              {},
              {{change_state, self, 0x37, 0}},
              only({{step, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 4}})},
             {.name = "handing on reads the flags before the stores",
              .given = {buttons, 0x100},
              .accesses = {etc,
                           load(side),
                           load(self.u8(0)),
                           store(step, 0),
                           store(self.u16(0x154), 0),
                           store(counter, 0),
                           store(self.u8(0), 4),
                           {change_state, self, 0x37, 0},
                           etc}},
             {"too early to hand on",
              {{buttons, 0x100}, {counter, 4}},
              {},
              {{move_on, self, link, 3}},
              only({counter, 5})},
             {"choosing",
              {{buttons, 0x100}, {side, 1}},
              {},
              {{change_state, self, 0xA8, 0}},
              only({{counter, 6}, {step, 6}})},
             {"other mask, own side", {{buttons, 0x200}, {side, 1}}, {}, {{change_state, self, 0x37, 0}}},
             {"forward", {buttons, 0x10}, {}, {{change_state, self, 0x34, 0}, {move_on, self, link, 0}}, {{step, 5}}},
             {"back", {buttons, 0x40}, {}, {{change_state, self, 0x3D, 0}, {move_on, self, link, 1}}, {{step, 5}}},
             {"the long wait writes 0x48",
              {counter, 150},
              {},
              {move_on},
              only({{counter, 151}, {mem.u8(0x800BF840), 0x48}})},
             {"not yet a long wait", {counter, 149}, {}, {move_on}, only({counter, 150})},
             {"object_gate_byte set", {mem.u8(0x1F800137), 1}, {}, {}, only({counter, 6})},
         });
}

TEST(WaitingStep, RunsOnlyForItsLink) {
    play({"stage-e-01", 0x8010ACB8, {self, 1}, {attached(), {link.u8(0xC), 4}, {link.u8(2), 0x17}}},
         {
             {"its kind", {}, {{0x8010A530, 1}}, {{0x8010A530, self, link, 1}}, only(), 1},
             {"the other kind", {link.u8(2), 0x16}, {}, {}, only(), 0},
             {"another category", {link.u8(0xC), 5}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test::attached
