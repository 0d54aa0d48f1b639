/*
 * Runs three routines of an actor tied to a link object, by their addresses in the stage modules.
 * The one at 0x8010AC3C tests the link and passes it on to the one at 0x8010A0F0, which places the
 * actor and returns the action bits that matched; the one at 0x8010AA20 counts down a sequence
 * kept in step and countdown. Each case lays a few values over a shared scene, chooses what some
 * callees answer, then lists the calls, the memory changed and the value returned.
 */
#include "tests/overlays/stage-e/attached-actors/attached.h"

namespace test::attached {
namespace {

// The first test gives follow_parent a chosen answer, so the link test around it is checked apart
// from the placing; the second test enters the same address as 0x8010A0F0 and runs it.
constexpr Address follow_parent = 0x8010A0F0, resident_8005444C = 0x8005444C, resident_800232F4 = 0x800232F4;

TEST(Following, RunsOnlyForItsLinkAndClears16EUnlessYIsBelowMinus0xB7B) {
    // The link must hold 4 at +0xC and 0x16 at +2; the last two cases break one each and get no
    // calls and 0. The 9 at +0x16E makes a clear visible.
    const Values linked{attached(), {link.u8(0xC), 4}, {link.u8(2), 0x16}, {self.s16(0x16E), 9}};
    // Both height cases return the callee's 0x50, so the height decides just what follows the
    // placing: y at -0xB7B (-2939) still calls resident_800232F4 and clears +0x16E, while one
    // lower (-2940) does neither.
    play({"stage-e-01", 0x8010AC3C, {self}, linked},
         {
             {"its kind",
              {y, -0xB7B},
              {{follow_parent, 0x50}},
              {{follow_parent, self, link}, {resident_800232F4, self}},
              only({self.s16(0x16E), 0}),
              0x50},
             {"below -0xB7B", {y, -0xB7C}, {{follow_parent, 0x50}}, {follow_parent}, only(), 0x50},
             {"the other kind", {link.u8(2), 0x17}, {}, {}, only(), 0},
             {"another category", {link.u8(0xC), 3}, {}, {}, only(), 0},
         });
}

TEST(Following, PlacesTheActorBesideItsParent) {
    // x is written only once both the cosine and the sine are in.
    const Values attached_values{attached(), {self.s16(0x64), 5}, {x, 7}};
    // The height takes in the 5 at +0x64: 2040 + 5 = 2045.
    const Values plain{{link.u8(0x29), 2}, {x, 900}, {z, 3000}, {y, 2045}};
    // These three calls come first in each case, before any cosine. The answer of the last one
    // matters: 3 ends the link, which clears link_word and the state bytes and skips the placing.
    const Calls always{{0x800635D4, self, 1}, {resident_80076D68, self}, {resident_8005444C, self}};
    // Stage J holds the same step at its own address.
    for (const auto& [module, entry] : {std::pair{"stage-e-01", 0x8010A0F0u}, std::pair{"stage-j-01", 0x8010B0FCu}}) {
        // When no bit matches, or byte +0x169 is set, four more sine and cosine calls follow and
        // the result is 0. The first place is stored by then, since the later sine call sees x at
        // 900. With 100 at +0x64 and a quarter turn (0x400) at +0x58, the whole 100 comes off x,
        // 900 - 100 = 800, and none of it reaches the height, 2040.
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

TEST(TimedSequence, SetsUpThenPlacesTheActorFor0x28Calls) {
    constexpr Address byte_800BFAD6 = 0x800BFAD6, resident_8003116C = 0x8003116C;
    const Values ready{attached(), {self.u8(0), 1}, {self.s16(0x62), 8}, {self.s16(0x2E), {900, 0, 2040, 0, 3000}}};
    // The height handed over is self's 2040 plus the 8 at +0x62, which makes 2048; the halves
    // marked any are left unchecked.
    const Call effect_call{resident_8003116C, 0xE, halves({any, 900, any, 2048, any, 3000}), -0x50};
    // The set-up call stores the full 0x28 without counting itself, so the sequence ends on the
    // 40th running call after it.
    const Values set_up{{self.u8(0x146), 0}, {step, 1}, {countdown, 0x28}};
    // 0x80022C0C needs a first byte of 1 and a clear byte at 0x800BFAD6, and it sees the first
    // byte already raised to 7. That 7 stays if +0x16E is positive; at 0 it drops to 3, +0x164 is
    // cleared and +0x2B is set from the heading.
    play({"stage-e-01", 0x8010AA20, {self}, {ready, {self.u8(0x146), 1}, {self.s16(0x16E), 0}, {self.u8(0x164), 2}}},
         {
             {"set up",
              {},
              {},
              {{0x80058304, self, 1},
               {0x80022C0C, self, 1, with({self.u8(0), 7})},
               {resident_object_change_state, self, 0x34, 0},
               effect_call},
              only({set_up, {self.u8(0), 3}, {self.u8(0x164), 0}, {self.u8(0x2B), 0x80}})},
             {"set up, +0x16E positive",
              {self.s16(0x16E), 1},
              {},
              {0x80058304, 0x80022C0C, resident_object_change_state, resident_8003116C},
              only({set_up, {self.u8(0), 7}})},
             {"set up, heading 0x800", {self.s16(0x56), 0x800}, {}, {etc}, {{self.u8(0x2B), 0}}},
             {"set up, byte 0x800BFAD6 set",
              {mem.u8(byte_800BFAD6), 1},
              {},
              {0x80058304, resident_object_change_state, resident_8003116C},
              only(set_up)},
             {"set up, a first byte other than 1",
              {self.u8(0), 5},
              {},
              {0x80058304, resident_object_change_state, resident_8003116C},
              only(set_up)},
             {"running",
              {{step, 1}, {countdown, 5}},
              {},
              {{resident_80062A30, self, link, 2},
               {resident_cos, 0x800},
               {resident_sin, 0x800},
               effect_call,
               {resident_80076D68, self},
               {resident_80076D68, self}},
              only({countdown, 4})},
             {"running, 0x1F80017C's low bits not clear",
              {{step, 1}, {countdown, 5}, {scratch_1F80017C, 2}},
              {},
              {resident_80062A30, resident_cos, resident_sin, resident_80076D68, resident_80076D68}},
             {"ends",
              {{step, 1}, {countdown, 1}, {self.u8(0), 7}, {self.u8(6), 4}},
              {},
              {resident_80062A30, resident_cos, resident_sin, resident_8003116C, resident_80076D68, resident_80076D68},
              only({{countdown, 0}, {step, 0}, {self.u8(6), 0}, {self.u8(0), 3}})},
             {"another sequence state", {step, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::attached
