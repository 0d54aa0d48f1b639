/*
 * Checks the request routine at 0x8010E408, which moves the main actor into new states. It serves
 * the request halfword at +0x6A and also tests the actor's position against a circle and against a
 * level at y -2020, with the code byte at +0x2A choosing between them. A byte at 0x800BF80D stops
 * the routine before it writes anything.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_80023290 = 0x80023290,
                  resident_80022C0C = 0x80022C0C;
// Bits 12 to 14 of the request are the selector: 0xD100 gives 5 and 0xB100 gives 3. Selector 0
// leads to the first way, the other selectors tested here to the second.
constexpr Place request = self.u16(0x6A), progress_800BF81E = mem.u8(0x800BF81E), flag_bits = self.u16(0x17E),
                state = self.u8(5), main_state = self.u8(4), byte_149 = self.u8(0x149), byte_144 = self.u8(0x144),
                code_byte = self.u8(0x2A), triple = self.u16(0x7A), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36);
constexpr Place snap_triples = mem.u16(0x80146EF8), default_triple = mem.u16(0x800A4FF0),
                default_code_byte = mem.u8(0x800A4FF6);

TEST(Requests, MoveTheMainActorIntoNewStates) {
    // The triples differ so that a copied one shows its source. +6 and +7 start at 9 and
    // 0x800BF81E at 5, so that clearing them shows too.
    const Values tables = {{snap_triples, {1, 2, 3, 4, 5, 6}},
                           {default_triple, {7, 8, 9}},
                           {default_code_byte, 0x22},
                           {progress_800BF81E, 5},
                           {self.u8(6), {9, 9}}};
    // A served request is zeroed; a refused one clears 0x800BF81E alone and stays in place.
    const Values cleared = {{request, 0}, {progress_800BF81E, 0}};
    const Values second_way = {cleared, {main_state, 2}, {self.u8(6), {0, 0}}};
    // The first way needs bit 0x100 of +0x17E, and +0x181 set bars it. From state 6 it goes to 50
    // and clears +7 but not +6; from state 3 it goes to 29 and clears both. Selector 2 with code
    // 0x1D copies the first snap triple and selector 3 with code 0x1F the second, while code 0x10
    // gets the default triple and is itself replaced by 0x22.
    play({"stage-d", 0x8010E408, {self}, tables},
         {
             {"progress_800BF80D set", {{mem.u8(0x800BF80D), 1}, {request, 0x8100}}, {}, {}, only()},
             {"another kind", {request, 0x8300}, {}, {}, only({progress_800BF81E, 0})},
             {"main state 2", {{request, 0x8100}, {main_state, 2}}, {}, {}, only({progress_800BF81E, 0})},
             {"the first way from state 6",
              {{request, 0x8200}, {flag_bits, 0x100}, {state, 6}, {byte_149, 0xF1}, {byte_144, 1}},
              {},
              {},
              only({cleared, {state, 50}, {byte_149, 3}, {main_state, 1}, {self.u8(7), 0}, {byte_144, 0}})},
             {"not state 6",
              {{request, 0x8100}, {flag_bits, 0x100}, {state, 3}, {byte_144, 2}},
              {},
              {},
              only({cleared, {state, 29}, {self.u8(6), {0, 0}}, {main_state, 1}})},
             {"+0x181 set",
              {{request, 0x8100}, {flag_bits, 0x100}, {self.u8(0x181), 1}},
              {},
              {},
              only({progress_800BF81E, 0})},
             {"blocked with +0x146 = 4",
              {{request, 0x8100}, {flag_bits, 0x100}, {self.u8(0x146), 4}, {mem.u8(0x1F80027B), 1}},
              {},
              {},
              only({progress_800BF81E, 0})},
             {"selector 1", {request, 0x9100}, {}, {}, only(second_way)},
             {"selector 5", {request, 0xD100}, {}, {}, only({second_way, {self.u8(0), 3}, {state, 4}})},
             {"selector 7", {request, 0xF100}, {}, {}, only(second_way)},
             {"selector 2 with code 0x1D",
              {{request, 0xA100}, {code_byte, 0x1D}, {self.u8(0x147), 1}},
              {},
              {},
              only({second_way, {self.u8(0), 5}, {self.u8(0x147), 0}, {state, 3}, {triple, {1, 2, 3}}})},
             {"selector 3 with code 0x1F",
              {{request, 0xB100}, {code_byte, 0x1F}},
              {},
              {},
              only({second_way, {self.u8(0), 5}, {state, 3}, {triple, {4, 5, 6}}})},
             {"another code byte",
              {{request, 0xA100}, {code_byte, 0x10}},
              {},
              {},
              only({second_way, {self.u8(0), 5}, {state, 3}, {triple, {7, 8, 9}}, {code_byte, 0x22}})},
         });
}

TEST(Requests, ActOnTheCircle) {
    // x is 50 units from the circle's centre at 15552, and z is level with it. The reach is the
    // radius 10 plus 40, so 50 is just inside and 51 is out.
    const Values in_circle = {{code_byte, 0x1C}, {x, 15552 + 50},      {z, 11442},
                              {y, -3000},        {self.s16(0x80), 10}, {self.s16(0x4A), -1}};
    // The distance is taken first, so even rows that fail a later test call isqrt. The angle 0x123
    // is stored whole and, shifted right by 4, as 0x12 in +0x2B. Both stores stand even when
    // resident_80023290 answers 0; only the last call is dropped.
    play({"stage-d", 0x8010E408, {self}, in_circle, {{math::atan2, 0x123}, {resident_80023290, 1}}},
         {
             {"at radius + 40",
              {},
              {},
              {{math::isqrt, 2500}, {math::atan2, 0, 50}, {resident_80023290, self}, {resident_80022C0C, self, 1}},
              only({{mem.s32(0x1F800080), 0x123}, {self.u8(0x2B), 0x12}})},
             {"resident_80023290 answers 0",
              {},
              {resident_80023290, 0},
              {etc, resident_80023290},
              only({{mem.s32(0x1F800080), 0x123}, {self.u8(0x2B), 0x12}})},
             {"outside it", {x, 15552 + 51}, {}, {math::isqrt}, only()},
             {.name = "outside the masked test",
              .given = {y, -2885},
              .calls = {math::isqrt},
              .holds = only(),
              // the radius, then the length, the offset and the y of the masked test
              .accesses = {etc, math::isqrt, load(self.u16(0x80)), load(self.u16(0x86)), load(self.u16(0x84)),
                           load(self.u16(0x32)), etc}},
             {"+0x4A not negative", {self.s16(0x4A), 0}, {}, {math::isqrt}, only()},
         });
}

TEST(Requests, SnapToTheLevel) {
    const Values entered = {
        {self.u8(0), 7}, {main_state, 2}, {state, 3}, {triple, {0x4097, 0xF5BE, 0x2BC0}}, {self.u8(6), {0, 0}}};
    // y -2019 is one unit above the level and is set to -2020; y already there is left alone. With
    // code 0x1D an x under 16700 moves to 16800, and this must come before resident_8003116C is
    // called, which is given 16800 and -2020 + 130 = -1890. With code 0x1F it is z that is held,
    // to at most 10242. The state-6 row goes to state 50 instead of the entered values and also
    // writes the level to 0x1F80019E.
    play({"stage-d",
          0x8010E408,
          {self},
          {{code_byte, 0x1D}, {y, -2019}, {x, 16699}, {z, 11000}, {progress_800BF81E, 5}}},
         {
             {"code 0x1D",
              {},
              {},
              {{resident_8003116C, 263, halves({any, 16800, any, -1890, any, 11000}), -10},
               {resident_80074590, 7, 0, 0}},
              only({entered, {y, -2020}, {x, 16800}, {progress_800BF81E, 0}})},
             {"y at -2020", {y, -2020}, {}, {}, only()},
             {"byte 0x800BF9DF set", {mem.u8(0x800BF9DF), 1}, {}, {}, only()},
             {"bit 0 of +0x145 set", {self.u8(0x145), 1}, {}, {}, only()},
             {"the first way from state 6, x at 16700",
              {{flag_bits, 0x100}, {state, 6}, {x, 16700}, {byte_149, 1}},
              {},
              {resident_8003116C, resident_80074590},
              only({{y, -2020},
                    {progress_800BF81E, 0},
                    {request, 0},
                    {state, 50},
                    {byte_149, 3},
                    {mem.s16(0x1F80019E), -2020}})},
             {"code 0x1F",
              {{code_byte, 0x1F}, {z, 10243}, {x, 16000}},
              {},
              {resident_8003116C, resident_80074590},
              only({entered, {y, -2020}, {z, 10242}, {progress_800BF81E, 0}, {triple, {0x4F00, 0xF5BE, 0x2923}}})},
             {"z at 10242",
              {{code_byte, 0x1F}, {z, 10242}, {x, 16000}},
              {},
              {resident_8003116C, resident_80074590},
              only({entered, {y, -2020}, {progress_800BF81E, 0}, {triple, {0x4F00, 0xF5BE, 0x2923}}})},
         });
}

}  // namespace
}  // namespace test
