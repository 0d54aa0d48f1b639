// What the tests of the four-variant actor share: its records, callees and cells, and the phase follower's frames,
// which the behaviour routine and the follower's own frame routine both run.
#pragma once

#include "tests/support/machine.h"

namespace test::four_variant_actor {

constexpr Record self = record(0), parent = record(1), companion = record(2), linked = record(3);
constexpr Address four_variant_actor_behaviour = 0x8010CA1C, shade_step = 0x8010D1F0;
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_actor_alloc = 0x80072DDC,
                  resident_80077B38 = 0x80077B38, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C,
                  resident_8004ED94 = 0x8004ED94, resident_8004BD64 = 0x8004BD64, resident_8007A624 = 0x8007A624;
constexpr Address table_8010D8AC = 0x8010D8AC;

constexpr Place flag_01 = self.u8(1), variant = self.u8(3), main_state = self.u8(4), follower_sub_state = self.u8(5),
                x = self.u16(0x2E), y = self.u16(0x32), z = self.u16(0x36);
constexpr Place transfer_pending = mem.u32(0x800BF850), end_trigger = mem.u8(0x800BFB0C),
                progress_800BFE55 = mem.u8(0x800BFE55), resource_800ECF80 = mem.u32(0x800ECF80);

/// The words that the follower hands on: the main actor's and its parent's +0xDC and +0xD0.
constexpr u32 main_word_DC = 0x80181000, main_word_D0 = 0x80182000, parent_word_DC = 0x80183000,
              parent_word_D0 = 0x80184000;
inline const Values handed_words{{mem.u32(0x800E7F5C), main_word_DC},
                                 {mem.u32(0x800E7F50), main_word_D0},
                                 {parent.u32(0xDC), parent_word_DC},
                                 {parent.u32(0xD0), parent_word_D0},
                                 {self.u32(0x10), parent}};

inline const Calls on_main_actor{{resident_8004BD64, self, 0, main_word_DC, main_word_D0, 0}};
inline const Calls on_parent{{resident_8004BD64, self, 0, parent_word_DC, parent_word_D0, 0}};

/// The follower's frames, from either routine; every one of them sets its flag +0x01.
inline const Rows follower_frames{
    {"it waits for the phase", {{follower_sub_state, 0}, {transfer_pending, 0}}, {}, on_main_actor, only({flag_01, 1})},
    {"a phase word of 2 does not start it",
     {{follower_sub_state, 0}, {transfer_pending, 2}},
     {},
     on_main_actor,
     only({flag_01, 1})},
    // The sub-state is raised before the call of resident_8004BD64.
    {"the phase word reads 1: still on the main actor",
     {{follower_sub_state, 0}, {transfer_pending, 1}},
     {},
     {{resident_8004ED94, 0x6F, 0x42},
      {resident_8004BD64, self, 0, main_word_DC, main_word_D0, 0, with({follower_sub_state, 1})}},
     only({{follower_sub_state, 1}, {flag_01, 1}})},
    {"it passes its parent's words and moves on x",
     {{follower_sub_state, 1}, {transfer_pending, 1}, {x, 0x0010}},
     {},
     on_parent,
     only({{x, 0xFFE0}, {flag_01, 1}})},
    // The parent is read before the call of resident_8004ED94, the state is written before the call of
    // resident_8004BD64, and x moves after it.
    {"the phase word reads 2: resident_8004BD64 and the move once more",
     {{follower_sub_state, 1}, {transfer_pending, 2}, {x, 0x0100}},
     {resident_8004ED94, sets({self.u32(0x10), companion})},
     {{resident_8004ED94, 0x2C, 0x42},
      {resident_8004BD64, self, 0, parent_word_DC, parent_word_D0, 0, with({{main_state, 3}, {x, 0x0100}})}},
     only({{main_state, 3}, {x, 0x00D0}, {flag_01, 1}, {self.u32(0x10), companion}})},
    {"a later sub-state is inert", {{follower_sub_state, 2}, {transfer_pending, 2}}, {}, {}, only({flag_01, 1})},
};

}  // namespace test::four_variant_actor
