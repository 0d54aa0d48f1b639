/*
 * Runs the actor's behaviour routine from its entry and checks how it dispatches. The main state
 * selects set-up, running, idling or the hand-over to resident_8007A624, and within the first two
 * the variant selects the work. Set-up raises the main state to 1, so the next call runs the
 * variant's frame; the follower and the end trigger variant later move it to 3 themselves. An
 * anchor creates its companion, which then runs this same routine and reads its parent through the
 * link at +0x10.
 */
#include "tests/overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace test::four_variant_actor {
namespace {

constexpr u32 resource_word_value = 0x80190000;

// With these two helpers a row names only its variant; fields added after them complete the case.
Values set_up(int kind) { return {{main_state, 0}, {variant, kind}}; }
Values running(int kind) { return {{main_state, 1}, {variant, kind}}; }

// A variant without a body of its own still leaves state 0, so it is set up once and then stays
// inert.
TEST(FourVariantActor, MainStates) {
    play({"stage-r", four_variant_actor_behaviour, {self}},
         {
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 2 is idle", {{main_state, 2}, {variant, 1}}, {}, {}, only()},
             {"so is state 4", {{main_state, 4}, {variant, 1}}, {}, {}, only()},
             {"a variant beyond 3 is set up as nothing", set_up(4), {}, {}, only({main_state, 1})},
             {"and runs as nothing", running(200), {}, {}, only()},
         });
}

// The main state is already 1 when the first resident routine is called. The link at +0xC0 must
// lead to a record, since +0x3F of it is written whether or not a companion is made. y and z have
// their top bit set, so the copies are seen to keep all 16 bits.
TEST(FourVariantActor, AnchorSetUp) {
    const Values anchor =
        set_up(0) + Values{{self.u8(0x0D), 0x21}, {self.u32(0xC0), linked}, {x, 0x1234}, {y, 0xFEDC}, {z, 0x8001}};
    const Calls calls{{resident_80051B70, self, 12, 0, with({main_state, 1})},
                      {resident_800517F8, self},
                      {resident_actor_alloc, self, 1, 3, 0x10}};
    // Only bit 0x04 is added at +0x0D: 0x21 becomes 0x25, with the other bits kept.
    const Values marked{{main_state, 1}, {self.u8(0x0D), 0x25}, {linked.u8(0x3F), 0xE0}};
    play({"stage-r", four_variant_actor_behaviour, {self}, anchor},
         {
             {"it makes its companion in its place",
              {},
              {resident_actor_alloc, companion},
              calls,
              only(marked
                   + Values{{companion.u8(3), 1},
                            {companion.u32(0x1C), four_variant_actor_behaviour},
                            {companion.u16(0x2E), 0x1234},
                            {companion.u16(0x32), 0xFEDC},
                            {companion.u16(0x36), 0x8001}})},
             {"resident_actor_alloc returns 0", {}, {resident_actor_alloc, 0}, calls, only(marked)},
         });
}

// The three variants differ in the index given to resident_80077B38 (5, 6 and 4) and in the byte
// at +0x08. The resource word must be in +0x3C before that call. Filling the first 0x40 bytes with
// 0xEE lets the zeros written at +0x08 and +0x0D show. For the end trigger variant, y is 0x0100 -
// 280 = -24, or 0xFFE8.
TEST(FourVariantActor, TableIndexSetUps) {
    play({"stage-r",
          four_variant_actor_behaviour,
          {self},
          fill(self, 0x40, 0xEE) + Values{{resource_800ECF80, resource_word_value}, {self.u32(0x10), parent}}},
         {
             {.name = "the companion",
              .given = set_up(1),
              .calls = {{resident_80077B38, self, table_8010D8AC, 5, with({self.u32(0x3C), resource_word_value})}},
              .stores = {{main_state, 1},
                         {self.u32(0x3C), resource_word_value},
                         {self.u8(0x0B), 0x10},
                         {self.u8(0x0D), 1},
                         {self.u16(0x5C), 0},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0xC0}}},
             {.name = "the phase follower",
              .given = set_up(2),
              .calls = {{resident_80077B38, self, table_8010D8AC, 6, with({self.u32(0x3C), resource_word_value})}},
              .stores = {{main_state, 1},
                         {self.u32(0x3C), resource_word_value},
                         {self.u8(0x0D), 0},
                         {self.u16(0x5C), 0},
                         {self.u8(0x0B), 0x10},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0}}},
             // It reads its parent before the resident_80077B38 call, which here changes the link.
             {.name = "the end trigger variant, at its parent's y less 280",
              .given = set_up(3)
                       + Values{{parent.u16(0x2E), 0x0500}, {parent.u16(0x32), 0x0100}, {parent.u16(0x36), 0xF000}},
              .answers = {resident_80077B38, sets({self.u32(0x10), companion})},
              .calls = {{resident_80077B38, self, table_8010D8AC, 4, with({self.u32(0x3C), resource_word_value})}},
              .stores = {{main_state, 1},
                         {self.u32(0x3C), resource_word_value},
                         {self.u8(0x0B), 0x10},
                         {self.u8(0x0D), 0},
                         {self.u16(0x5C), 0},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u8(0x08), 0xE0},
                         {x, 0x0500},
                         {y, 0xFFE8},
                         {z, 0xF000}}},
         });
}

// A companion takes over its parent's byte at +0x01 as it is, 3 as 3, and runs the shade step only
// if that is nonzero; resident_80077B5C is called either way. The end trigger counts as set at any
// nonzero value, here 7, and the main state 3 it causes sends the next call to resident_8007A624.
TEST(FourVariantActor, Frames) {
    play({"stage-r", four_variant_actor_behaviour, {self}, {{self.u32(0x10), parent}}},
         {
             {"the anchor", running(0), {}, {{resident_8007778C, self}}, only()},
             {"a companion of an anchor whose flag +0x01 is clear",
              running(1) + Values{{parent.u8(1), 0}, {flag_01, 1}},
              {},
              {{resident_80077B5C, self}},
              only({flag_01, 0})},
             {"a companion of an anchor with its flag +0x01 set",
              running(1) + Values{{parent.u8(1), 3}},
              {},
              {{shade_step, self}, {resident_80077B5C, self}},
              only({flag_01, 3})},
             {"an end trigger variant waits", running(3), {}, {}, only({flag_01, 1})},
             {.name = "its trigger ends it",
              .given = running(3) + Values{end_trigger, 7},
              .calls = {},
              .stores = {{main_state, 3}, {progress_800BFE55, 1}, {flag_01, 1}}},
         });
    // In sub-state 1 each of these frames lowers x by 0x30, so 0x0010 becomes 0xFFE0. The last of
    // them also sets the main state to 3, and still makes its move.
    play({"stage-r", four_variant_actor_behaviour, {self}, running(2) + handed_words}, follower_frames);
}

}  // namespace
}  // namespace test::four_variant_actor
