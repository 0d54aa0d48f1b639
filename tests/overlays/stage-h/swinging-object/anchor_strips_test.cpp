/*
 * Checks the routine that draws a chain of line segments from each of two anchors toward the
 * swinging object and then joins the two ends. The sines are scripted, so the expected vertices
 * follow from plain arithmetic. After the starting vertices, each step fetches one sine and draws
 * one segment per side, from the new vertex back to the one before.
 */
#include "tests/overlays/stage-h/swinging-object/swinging_object.h"

namespace test::swinging_object {
namespace {

constexpr Address draw_anchor_strips = 0x80116ABC, draw_shaded_line = 0x80112D10;
constexpr s32 strip_z = 5969;

/// Type 1's anchors: x 100 and `b_x`, both at y 50.
Values anchors(s32 b_x) { return {mem.s16(0x80120984), {100, 50, s16(b_x)}}; }

Call drawn(std::initializer_list<Word> from, std::initializer_list<Word> to) {
    return {draw_shaded_line, halves(from), halves(to)};
}

// In step k, x covers k / 4 of the horizontal reach, so 100 toward 200 gives 125, 150 and 175. The
// vertical reach ends 94 short of the object's y: 244 - 94 - 50 = 100, and a y of 144 leaves 0.
// From 205 the reach is -5, and -5 / 4 counts as -1, giving 204; rounding down would give 203.
TEST(SwingingObject, DrawsTwoAnchorStripsAndTheirJoin) {
    // Sines of 0, 1000, 2000 and 3000 over a vertical reach of 100 move the vertices' y by 0, 24, 48 and 73 from the
    // anchors'.
    play({"stage-h-01",
          draw_anchor_strips,
          {self},
          {{type_index, 1}, {x, 200}, {y, 244}},
          {resident_sin, {0, 1000, 2000, 3000}}},
         {
             {"toward the object",
              anchors(300),
              {},
              {{resident_sin, 0},
               {resident_sin, 256},
               drawn({125, 74, strip_z}, {100, 50, strip_z}),
               drawn({275, 74, strip_z}, {300, 50, strip_z}),
               {resident_sin, 512},
               drawn({150, 98, strip_z}, {125, 74, strip_z}),
               drawn({250, 98, strip_z}, {275, 74, strip_z}),
               {resident_sin, 768},
               drawn({175, 123, strip_z}, {150, 98, strip_z}),
               drawn({225, 123, strip_z}, {250, 98, strip_z}),
               drawn({225, 123, strip_z}, {175, 123, strip_z})},
              only()},
             {"a negative reach is divided toward zero",
              anchors(205),
              {},
              {etc, drawn({204, 74, strip_z}, {205, 50, strip_z}), etc, drawn({203, 98, strip_z}, {204, 74, strip_z}),
               etc, drawn({202, 123, strip_z}, {203, 98, strip_z}), drawn({202, 123, strip_z}, {175, 123, strip_z})}},
             {"no reach",
              {anchors(200), {mem.s16(0x80120984), 200}, {y, 144}},
              {},
              {{resident_sin, 0},
               resident_sin,
               drawn({200, 50, strip_z}, {200, 50, strip_z}),
               drawn({200, 50, strip_z}, {200, 50, strip_z}),
               etc,
               drawn({200, 50, strip_z}, {200, 50, strip_z})}},
         });
}

}  // namespace
}  // namespace test::swinging_object
