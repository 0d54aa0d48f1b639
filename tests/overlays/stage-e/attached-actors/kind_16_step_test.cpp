/*
 * Checks how an actor follows the object it is linked to, in two halves: the routine at
 * 0x8010AC3C, which accepts or refuses the link, and attached_actor_step, which does the placing.
 * The first test answers for attached_actor_step and the second runs it, in stage E and again in
 * stage J, so a change to either half fails in its own test. The value returned travels from the
 * placing out through the link test.
 */
#include "tests/overlays/stage-e/attached-actors/attached.h"

namespace test::attached {
namespace {

constexpr Address attached_actor_step = 0x8010A0F0, resident_8005444C = 0x8005444C, resident_800232F4 = 0x800232F4;

TEST(Kind16Step, RunsOnlyForItsLinkAndClears16EUnlessYIsBelowMinus0xB7B) {
    const Values linked{attached(), {link.u8(0xC), 4}, {link.u8(2), 0x16}, {self.s16(0x16E), 9}};
    // A height of exactly -0xB7B counts as not below, so +0x16E goes from 9 to 0 there and keeps
    // its 9 at -0xB7C. The returned 0x50 is the same on both sides of that limit.
    play({"stage-e-01", 0x8010AC3C, {self}, linked},
         {
             {"its kind",
              {y, -0xB7B},
              {{attached_actor_step, 0x50}},
              {{attached_actor_step, self, link}, {resident_800232F4, self}},
              only({self.s16(0x16E), 0}),
              0x50},
             {"below -0xB7B", {y, -0xB7C}, {{attached_actor_step, 0x50}}, {attached_actor_step}, only(), 0x50},
             {"the other kind", {link.u8(2), 0x17}, {}, {}, only(), 0},
             {"another category", {link.u8(0xC), 3}, {}, {}, only(), 0},
         });
}

// The result is the part of action_bits that matched: 0x50 for the fixed bits, 8 when the mask at
// 0x1F800172 holds 0x8. A match stops after one cosine and one sine unless byte +0x169 is set.
TEST(Kind16Step, PlacesTheActorBesideItsParent) {
    // x is written only once both the cosine and the sine are in.
    const Values attached_values{attached(), {self.s16(0x64), 5}, {x, 7}};
    const Values plain{{link.u8(0x29), 2}, {x, 900}, {z, 3000}, {y, 2045}};
    // An answer of 3 from resident_8005444C replaces the placing with a state change, so that case
    // lists no cosine or sine.
    const Calls always{{0x800635D4, self, 1}, {resident_80076D68, self}, {resident_8005444C, self}};
    // Stage J holds the same step at its own address.
    for (const auto& [module, entry] : {std::pair{"stage-e-01", 0x8010A0F0u}, std::pair{"stage-j-01", 0x8010B0FCu}}) {
        // The second offset works on the place already stored: x is 7 at the first sine, 900 at a
        // later one and 800 at the end, once the 100 at +0x64 has been taken off.
        play({module, entry, {self, link}, attached_values},
             {
                 {"by the bits 0x50",
                  {action_bits, 0x50},
                  {},
                  {always, {resident_cos, 0}, {resident_sin, 0, with({x, 7})}},
                  only(plain),
                  0x50},
                 {"by the scratchpad mask",
                  {{action_bits, 0x8}, {mem.u16(0x1F800172), 0x8}},
                  {},
                  {always, resident_cos, resident_sin},
                  only(plain),
                  8},
                 {"the second offset",
                  {{self.s16(0x64), 100}, {self.s16(0x58), 0x400}},
                  {},
                  {always,
                   {resident_cos, 0},
                   {resident_sin, 0, with({x, 7})},
                   {resident_sin, 0x400},
                   {resident_cos, 0},
                   {resident_sin, 0, with({x, 900})},
                   {resident_cos, 0x400}},
                  only({{link.u8(0x29), 2}, {x, 800}, {z, 3000}, {y, 2040}}),
                  0},
                 {"byte +0x169 set: the second offset",
                  {{action_bits, 0x50}, {self.u8(0x169), 1}},
                  {},
                  {always, resident_cos, resident_sin, resident_sin, resident_cos, resident_sin, resident_cos},
                  {},
                  0},
                 {"the link ends",
                  {{self.u16(0x4A), 1},
                   {self.u16(0x50), 1},
                   {self.u8(0x148), 1},
                   {self.u8(0x164), 1},
                   {self.u8(5), {3, 3}}},
                  {resident_8005444C, 3},
                  {always, {resident_object_change_state, self, 2, 3}},
                  only({{self.u16(0x4A), 0},
                        {self.u16(0x50), 0},
                        {self.u8(0x148), 0},
                        {self.u8(0x164), 0},
                        {link_word, 0},
                        {self.u8(5), {0, 0}}}),
                  0},
             });
    }
}

}  // namespace
}  // namespace test::attached
