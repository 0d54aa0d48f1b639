/*
 * Plays an actor made of four linked parts that swings from a folded pose to a flat one, shakes
 * briefly and then rests. The dispatch routine picks a handler by state: set_up takes and links
 * the parts, and swing_frame advances the motion through sub_state. Story byte 0x800BF9D6 ties the
 * two together: set_up reads it to choose the folded or the finished pose, swing_frame waits for
 * 12 and writes 13 at the end. After a swing frame, dispatch can also run a distance pass that
 * sets byte +0x3F of the parts.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4);
constexpr Address dispatch = 0x8011D2D8, set_up = 0x8011CF1C, swing_frame = 0x8011D10C;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590,
                  resident_cos = 0x80083F50, resident_rand = 0x8009A450, resident_800779D0 = 0x800779D0,
                  resident_800517F8 = 0x800517F8, resident_800781E0 = 0x800781E0, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), sub_state = self.u8(5), part_count = self.u8(8), sequence_run = self.u8(0x5E),
                swing_angle = self.u16(0x60), shake_counter = self.u16(0x40), distance_pass_gate = self.u8(1);
constexpr Place object_stack_count = mem.s16(0x800ED098), story_step = mem.u8(0x800BF9D6),
                frame_pacing = mem.u16(0x1F80017C);

// swing_frame reaches the parts through these four words, so tests that skip set_up must supply
// them.
const Values linked{{self.u32(0xC0), {p0, p1, p2, p3}}};
// swing_frame ends with these two calls in its waiting, moving and finished sub-states alike.
const Calls services{{resident_800779D0, self, 0, 0, -608}, {resident_800517F8, self}};

// Gives the half at +0x0C of the four parts, in link order. Negative values and their 16-bit forms
// mean the same here: 0xF800 is -2048.
Values angles(s32 a, s32 b, s32 c, s32 d) {
    return {{p0.u16(0xC), a}, {p1.u16(0xC), b}, {p2.u16(0xC), c}, {p3.u16(0xC), d}};
}

TEST(SwingActor, SetsUpFoldedOrFlatByProgressByte800BF9D6) {
    // Four halves per part, with the first one meant for +0x06 and the other three for +0x00 to
    // +0x04. The row 1, 2, 3, 4 thus appears in p0 as 2, 3, 4, 1.
    const Values layout{{mem.u16(0x80133254), {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}}};
    const Values built{{state, 1},
                       {part_count, 4},
                       {self.u8(9), 4},
                       {self.u8(0xD), 4},
                       {self.u8(0xB), 0},
                       {self.u8(0), 1},
                       {self.u16(0x80), {192, 384, 1216, 1216}},
                       {self.u32(0xC0), {p0, p1, p2, p3}},
                       {p0.u16(0), {2, 3, 4, 1, 0, 0}},
                       {p3.u16(0), {32, 33, 34, 31}},
                       {p2.u8(0x3F), 40}};
    // Four records are required and exactly four suffice; the count is signed, so -1 fails as
    // well. On failure part_count is still written, but no record is taken and state becomes 3.
    // With story byte 13 the actor starts in sub_state 10 with sequence_run 1, the same values
    // that a completed swing leaves.
    play({"stage-f-01",
          set_up,
          {self},
          layout + Values{{object_stack_count, 4}, fill(self, 0x100, 0xEE), {state, 0}},
          {{resident_8007AAE8, {p0, p1, p2, p3}}}},
         {
             {"four records are enough; before the swing, folded",
              {story_step, 12},
              {},
              {resident_8007AAE8,
               {resident_80051B04, p0, 12, 44},
               resident_8007AAE8,
               {resident_80051B04, p1, 12, 45},
               resident_8007AAE8,
               {resident_80051B04, p2, 12, 46},
               resident_8007AAE8,
               {resident_80051B04, p3, 12, 47}},
              built + angles(1024, 0xF800, 2048, 0xF800) + Values{{sub_state, 0}, {sequence_run, 0}}},
             {"once the swing has run, flat",
              {story_step, 13},
              {},
              {etc},
              built + angles(0, 0, 0, 0) + Values{{sub_state, 10}, {sequence_run, 1}}},
             {"three records: not built",
              {{object_stack_count, 3}, {story_step, 12}},
              {},
              {},
              only({{part_count, 4}, {state, 3}})},
             {"a negative count", {object_stack_count, -1}, {}, {}, only({{part_count, 4}, {state, 3}})},
         });
}

TEST(SwingActor, SwingsOnceProgressByte800BF9D6Reads12) {
    // A swing frame adds 8 to the angle, asks for its cosine and gives the parts a quarter, minus
    // a half, a half and minus a half of it: 4000 becomes 1000, -2000, 2000, -2000. From 0 to 1024
    // this takes 128 frames, and cosine 0 at the end leaves the parts flat. The frame that starts
    // the swing just resets the angle and doesn't move the parts. In the last frame id 134
    // replaces id 23, even though frame_pacing is 0.
    play({"stage-f-01", swing_frame, {self}, linked + angles(1024, 0xF800, 2048, 0xF800)},
         {
             {"waits for 12", {{sub_state, 0}, {story_step, 11}}, {}, services, only()},
             {"12 starts the swing, parts still folded",
              {{sub_state, 0}, {story_step, 12}, {swing_angle, 77}},
              {},
              services,
              only({{sub_state, 1}, {swing_angle, 0}})},
             {"a swing step calls id 23 on a paced frame",
              {{sub_state, 1}, {swing_angle, 0}, {frame_pacing, 8}},
              {resident_cos, 4000},
              {{resident_80074590, 23, -10, 0}, {resident_cos, 8}, services},
              only(Values{{swing_angle, 8}} + angles(1000, -2000, 2000, -2000))},
             {"low bits of frame_pacing set: no call",
              {{sub_state, 1}, {swing_angle, 500}, {frame_pacing, 3}},
              {resident_cos, -4},
              {{resident_cos, 508}, services},
              only(Values{{swing_angle, 508}} + angles(-1, 2, -2, 2))},
             {"reaching the end angle calls id 134 and starts the shake",
              {{sub_state, 1}, {swing_angle, 1016}, {shake_counter, 9}, {frame_pacing, 0}},
              {resident_cos, 0},
              {{resident_80074590, 134, 0, 0}, {resident_cos, 1024}, services},
              only(Values{{swing_angle, 1024}, {shake_counter, 0}, {sub_state, 2}} + angles(0, 0, 0, 0))},
         });
}

TEST(SwingActor, ShakesAndWrites13) {
    // A shake frame keeps the low bits of the random answer, 0x1234 giving 0x34, and spreads them
    // over the parts in the ratio 1, -2, 2, -2. The counter is raised first: when 5 becomes 6, no
    // random number is drawn, the parts are laid flat and the story byte moves to 13, which keeps
    // a later set_up from repeating the swing.
    play({"stage-f-01", swing_frame, {self}, linked + Values{{sub_state, 2}, {story_step, 12}}},
         {
             {"a shake frame",
              {shake_counter, 0},
              {resident_rand, 0x1234},
              {resident_rand, services},
              only(Values{{shake_counter, 1}, {swing_angle, 0x34}} + angles(0x34, -0x68, 0x68, -0x68))},
             {"the sixth ends it flat",
              {{shake_counter, 5}, {swing_angle, 9}},
              {},
              services,
              only(Values{{shake_counter, 6}, {swing_angle, 0}, {sequence_run, 1}, {story_step, 13}, {sub_state, 10}}
                   + angles(0, 0, 0, 0))},
             {"done: only the services", {sub_state, 10}, {}, services, only()},
         });
}

TEST(SwingActor, RunsTheDistancePassWhileByte01IsNonzero) {
    // These numbers give differences that can be told apart: 100 - 40 = 60 for x and -50 - 30 =
    // -80 for z, reference minus actor.
    const Values setting = linked
                           + Values{{state, 1},
                                    {part_count, 4},
                                    {distance_pass_gate, 1},
                                    {mem.s16(0x1F800160), 100},
                                    {mem.s16(0x1F800164), -50},
                                    {self.s16(0x2E), 40},
                                    {self.s16(0x36), 30}};
    const Values near{{p0.u8(0x3F), 40}, {p1.u8(0x3F), 40}, {p2.u8(0x3F), 40}, {p3.u8(0x3F), 40}};
    const Values far{{p0.u8(0x3F), 0}, {p1.u8(0x3F), 0}, {p2.u8(0x3F), 0}, {p3.u8(0x3F), 0}};
    // The answer is compared with 1000 as an unsigned number: 999 is near and writes 40, 1000 is
    // far and writes 0, and -1 becomes a huge value and so counts as far. The pass comes after
    // swing_frame and covers part_count parts, so with a count of 2 the bytes of p2 and p3 stay at
    // 40.
    play({"stage-f-01", dispatch, {self}, setting + near},
         {
             {"close", {}, {resident_800781E0, 999}, {{swing_frame, self}, {resident_800781E0, 60, -80}}, only(near)},
             // The reference point's x and z are read before the actor's halves.
             {.name = "the reference before the actor",
              .given = {},
              .accesses = {etc, load(mem.s16(0x1F800160)), load(mem.s16(0x1F800164)), load(self.s16(0x2E)),
                           load(self.s16(0x36)), resident_800781E0, etc}},
             {"exactly the range is far", {}, {resident_800781E0, 1000}, {swing_frame, resident_800781E0}, only(far)},
             {"a negative answer is far", {}, {resident_800781E0, -1}, {swing_frame, resident_800781E0}, only(far)},
             {"+1 clear: untouched", {distance_pass_gate, 0}, {}, {{swing_frame, self}}, only()},
             {"the count bounds the pass",
              {part_count, 2},
              {resident_800781E0, 2000},
              {swing_frame, resident_800781E0},
              only({{p0.u8(0x3F), 0}, {p1.u8(0x3F), 0}})},
         });
    // The gate byte is set in these rows too, yet resident_800781E0 isn't expected: the distance
    // pass belongs to state 1. States 2 and 4 make no call at all.
    play({"stage-f-01", dispatch, {self}, setting},
         {
             {"new", {state, 0}, {}, {{set_up, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
