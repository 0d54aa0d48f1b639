/*
 * Enters the actor's set-up and frame routines directly, each at its own address, and checks what
 * they leave in v0 besides their calls and writes. No variant or main state is given, because the
 * choice between the routines has already been made by the entry address. The set-ups here do not
 * raise the main state, which the tests of the behaviour routine do expect. The follower's frames
 * are the same rows in both places.
 */
#include "tests/overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace test::four_variant_actor {
namespace {

constexpr Address set_up_anchor = 0x8010CDCC, run_anchor = 0x8010CE6C, set_up_companion = 0x8010CE8C,
                  run_companion = 0x8010CEEC, set_up_follower = 0x8010CF3C, run_follower = 0x8010CF94,
                  set_up_end_trigger_variant = 0x8010D094;
constexpr u32 resource_word_value = 0x80190000;

// The result depends on the allocation: with a companion it is the last coordinate copied, without
// one it is 1. The mark on the linked record and bit 0x04 at +0x0D (0x01 becomes 0x05) do not wait
// for the allocation to succeed.
TEST(FourVariantActorSteps, Anchor) {
    const Values anchor{{self.u8(0x0D), 0x01}, {self.u32(0xC0), linked}, {x, 0x1234}, {y, 0x0042}, {z, 0x8001}};
    const Calls calls{
        {resident_80051B70, self, 12, 0}, {resident_800517F8, self}, {resident_actor_alloc, self, 1, 3, 0x10}};
    const Values marked{{self.u8(0x0D), 0x05}, {linked.u8(0x3F), 0xE0}};
    play({"stage-r", set_up_anchor, {self}, anchor},
         {
             // The copied z stays in v0, as an unsigned half.
             {"with its companion",
              {},
              {resident_actor_alloc, companion},
              calls,
              only(marked
                   + Values{{companion.u8(3), 1},
                            {companion.u32(0x1C), four_variant_actor_behaviour},
                            {companion.u16(0x2E), 0x1234},
                            {companion.u16(0x32), 0x0042},
                            {companion.u16(0x36), 0x8001}}),
              0x8001},
             {"without one", {}, {resident_actor_alloc, 0}, calls, only(marked), 1},
         });
    // The answer of resident_8007778C is passed on unchanged as the frame's result.
    play({"stage-r", run_anchor, {self}},
         {{"its frame", {}, {resident_8007778C, 6}, {{resident_8007778C, self}}, only(), 6}});
}

// The results are values left over from the stores, not a status. The companion leaves the 0xC0 it
// writes last, but the follower leaves the 0x10 of +0x0B although its last store is a zero, and
// the end trigger variant leaves its parent's z as an unsigned half. The rows' stores are in
// order, so moving a write can fail a row even if memory ends up the same.
TEST(FourVariantActorSteps, TableIndexSetUps) {
    // This entry serves the first row; the other two name their own routine in .start.
    play({"stage-r",
          set_up_companion,
          {self},
          fill(self, 0x40, 0xEE) + Values{{resource_800ECF80, resource_word_value}, {self.u32(0x10), parent}}},
         {
             // The companion's own routine writes +0x0D before +0x0B.
             {.name = "the companion",
              .calls = {{resident_80077B38, self, table_8010D8AC, 5, with({self.u32(0x3C), resource_word_value})}},
              .result = 0xC0,
              .stores = {{self.u32(0x3C), resource_word_value},
                         {self.u8(0x0D), 1},
                         {self.u8(0x0B), 0x10},
                         {self.u16(0x5C), 0},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0xC0}}},
             {.name = "the phase follower",
              .calls = {{resident_80077B38, self, table_8010D8AC, 6}},
              .result = 0x10,
              .stores = {{self.u32(0x3C), resource_word_value},
                         {self.u8(0x0D), 0},
                         {self.u16(0x5C), 0},
                         {self.u8(0x0B), 0x10},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0}},
              .start = set_up_follower},
             {.name = "the end trigger variant",
              .given = {{parent.u16(0x2E), 0x0500}, {parent.u16(0x32), 0x0100}, {parent.u16(0x36), 0x9000}},
              .answers = {resident_80077B38, sets({self.u32(0x10), companion})},
              .calls = {{resident_80077B38, self, table_8010D8AC, 4}},
              .result = 0x9000,
              .stores = {{self.u32(0x3C), resource_word_value},
                         {self.u8(0x0B), 0x10},
                         {self.u8(0x0D), 0},
                         {self.u16(0x5C), 0},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0xE0},
                         {x, 0x0500},
                         {y, 0xFFE8},
                         {z, 0x9000}},
              .start = set_up_end_trigger_variant},
         });
}

// The frame returns the answer of resident_80077B5C, 9 or 4 here, whether or not the shade step
// ran before it. In the second row the companion's own flag starts at 1, which shows that a clear
// parent flag is copied too.
TEST(FourVariantActorSteps, Frames) {
    play({"stage-r", run_companion, {self}, {{self.u32(0x10), parent}}},
         {
             // The shade step finds the record in a0, as the routine was given it.
             {"an anchor with its flag +0x01 set",
              {parent.u8(1), 2},
              {resident_80077B5C, 9},
              {{shade_step, with({a0, self})}, {resident_80077B5C, self}},
              only({flag_01, 2}),
              9},
             {"one whose flag +0x01 is clear",
              {{parent.u8(1), 0}, {flag_01, 1}},
              {resident_80077B5C, 4},
              {{resident_80077B5C, self}},
              only({flag_01, 0}),
              4},
         });
    // handed_words also sets the link at +0x10, which the follower needs to reach its parent's
    // words.
    play({"stage-r", run_follower, {self}, handed_words}, follower_frames);
    // These rows add the result to the frames above. It is 1 both in the frame that ends the
    // follower and in a sub-state that makes no call, because the flag is written in either case.
    play({"stage-r", run_follower, {self}, handed_words},
         {{"v0 is the flag +0x01",
           {{follower_sub_state, 1}, {transfer_pending, 2}},
           {},
           {resident_8004ED94, resident_8004BD64},
           {},
           1},
          {"and in any other sub-state", {follower_sub_state, 5}, {}, {}, {}, 1}});
}

}  // namespace
}  // namespace test::four_variant_actor
