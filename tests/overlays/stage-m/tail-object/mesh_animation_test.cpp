/*
 * Checks the routine that advances a mesh animation by one frame per call. The selector byte picks
 * a case through a ten-word jump table; the case looks up the current frame's word, hands it with
 * the mesh to rewrite_triangle_list, counts frame_counter up and then applies its own end rule.
 * That rule holds the last value, returns to selector 0 or moves on to the next selector. The
 * result is 1 when an animation has reached its end, but stays 0 when the selector moves on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The mesh is found in two steps, from self +0xC0 to part and from part +0x40 to mesh, so a scene
// needs both pointers.
constexpr Record self = record(0), part = record(1), mesh = record(2);
constexpr Address step_mesh_animation = 0x80114ECC, rewrite_triangle_list = 0x80114DE8,
                  animation_case_table = 0x80109208;
constexpr Place animation_selector = self.u8(7), frame_counter = self.u16(0x64);

/// The case bodies, and the ten words of the table: each case once, the moving-on one under selectors 5, 6 and 8, and
/// the no-animation case under 9.
constexpr Address held_at_7 = 0x80114F0C, back_to_selector_0_after_6 = 0x80114F60, held_at_5_shared = 0x80114FBC,
                  held_at_13_shared = 0x80115010, held_at_5 = 0x80115064, moving_on_after_24 = 0x801150B8,
                  held_at_9 = 0x80115128, nothing = 0x80115180;
// The table is part of the scene because the routine jumps to whatever address it reads there.
// Word n serves selector n, so a word out of place would run another selector's case.
const Values scene{{self.u32(0xC0), part},
                   {part.u32(0x40), mesh},
                   {mem.u32(animation_case_table),
                    {held_at_7, back_to_selector_0_after_6, held_at_5_shared, held_at_13_shared, held_at_5,
                     moving_on_after_24, moving_on_after_24, held_at_9, moving_on_after_24, nothing}}};

/// A row that plays the selector's animation at `frame`, whose word in the frame table is known.
Row played(const char* name, u8 in_selector, u16 frame, Address frames, Address back, u16 frame_after, s32 result,
           Values also = {}) {
    // Gives each counter value its own word, so a wrong index shows in the argument of
    // rewrite_triangle_list.
    const u32 frame_word = 0x80150000 + u16(frame) * 0x10;
    // The table index is signed: a counter of 0xFFFF reads the word 4 bytes before the table. The
    // expected return address shows which case made the call, which matters where cases share a
    // frame table.
    return {name,
            {{animation_selector, in_selector}, {frame_counter, frame}, {mem.u32(frames + 4 * s16(frame)), frame_word}},
            {},
            {{rewrite_triangle_list, mesh, frame_word, with({ra, back})}},
            only(Values{{frame_counter, frame_after}} + also),
            result};
}

TEST(MeshAnimation, AnimationsCountAndEnd) {
    // The frame drawn is the one before counting. With a limit of 7, a counter of 6 becomes 7 and
    // gives 0, while 7 becomes 8, is put back to 7 and gives 1. Selector 6 at frame 24 counts to
    // 25, then resets to 0 and becomes 7; selector 8 goes back to 24 instead. As the comparison is
    // signed, 0x7FFF + 1 counts as negative and does not end the animation.
    play({"stage-m-01", step_mesh_animation, {self}, scene},
         {
             played("frame 0", 0, 0, 0x8011D128, 0x80114F34, 1, 0),
             played("the last frame", 0, 6, 0x8011D128, 0x80114F34, 7, 0),
             played("past the last frame holds it", 0, 7, 0x8011D128, 0x80114F34, 7, 1),
             played("back to selector 0: counts", 1, 5, 0x8011DEBC, 0x80114F88, 6, 0),
             played("back to selector 0: past frame 6", 1, 6, 0x8011DEBC, 0x80114F88, 0, 1, {{animation_selector, 0}}),
             played("last frame 5: holds at 5", 2, 5, 0x8011F9C0, 0x80114FE4, 5, 1),
             played("last frame 13 shares the table and goes on at 5", 3, 5, 0x8011F9C0, 0x80115038, 6, 0),
             played("last frame 13: holds at 13", 3, 13, 0x8011F9C0, 0x80115038, 13, 1),
             played("last frame 5 of another table", 4, 5, 0x80123EE0, 0x8011508C, 5, 1),
             played("last frame 9: holds at 9", 7, 9, 0x80123DA0, 0x80115150, 9, 1),
             played("last frame 9: counts", 7, 8, 0x80123DA0, 0x80115150, 9, 0),
             played("moving on: counts", 5, 3, 0x80122A04, 0x801150E0, 4, 0),
             played("moving on: past frame 24 moves the selector on", 6, 24, 0x80122A04, 0x801150E0, 0, 0,
                    {{animation_selector, 7}}),
             played("moving on: selector 8 holds its last frame", 8, 24, 0x80122A04, 0x801150E0, 24, 1),
             // The counter picks the frame signed and is compared signed.
             played("a negative counter", 0, 0xFFFF, 0x8011D128, 0x80114F34, 0, 0),
             played("0x7FFF counts on to a negative", 0, 0x7FFF, 0x8011D128, 0x80114F34, 0x8000, 0),
             // The count is stored before the end rule, and the counter before the selector.
             {.name = "a held end counts, then holds",
              .given = {{animation_selector, 0}, {frame_counter, 7}},
              .stores = {{frame_counter, 8}, {frame_counter, 7}}},
             {.name = "back to selector 0: the counter before the selector",
              .given = {{animation_selector, 1}, {frame_counter, 6}},
              .stores = {{frame_counter, 7}, {frame_counter, 0}, {animation_selector, 0}}},
             {.name = "moving on: the counter before the selector",
              .given = {{animation_selector, 5}, {frame_counter, 24}},
              .stores = {{frame_counter, 25}, {frame_counter, 0}, {animation_selector, 6}}},
         });
}

TEST(MeshAnimation, NoAnimation) {
    // Selector 9 goes through the table to a case that does nothing, while 10 and above are turned
    // away before the table is read. Either way the counter stays at 3.
    play({"stage-m-01", step_mesh_animation, {self}, scene},
         {
             {"the no-animation case", {{animation_selector, 9}, {frame_counter, 3}}, {}, {}, only(), 0},
             {"selector 10 reads no table", {{animation_selector, 10}, {frame_counter, 3}}, {}, {}, only(), 0},
             {"nor does 255", {{animation_selector, 255}, {frame_counter, 3}}, {}, {}, only(), 0},
         });
}

TEST(MeshAnimation, ATableWordOfNoCaseLeavesForIt) {
    // The added word replaces the third entry, the one for selector 2, with an address outside the
    // known cases. The run must stop there, with the jump target still in v0 and nothing called.
    play({"stage-m-01",
          step_mesh_animation,
          {self},
          scene + Values{{mem.u32(animation_case_table + 4 * 2), 0x8011C000}}},
         {{.name = "left with the word in v0",
           .given = {animation_selector, 2},
           .calls = {},
           .holds = only({v0, 0x8011C000}),
           .exit = 0x8011C000}});
}

}  // namespace
}  // namespace test
