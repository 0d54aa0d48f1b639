#include "tests/overlays/stage-h/swinging-object/swinging_object.h"

namespace test::swinging_object {
namespace {

constexpr Address draw_anchor_strips = 0x80116ABC, draw_shaded_line = 0x80112D10;
constexpr s32 depth = 5969;

/// Type 1's anchors: x 100 and `b_x`, both at height 50.
Values anchors(s32 b_x) { return {mem.s16(0x80120984), {100, 50, s16(b_x)}}; }

Call drawn(std::initializer_list<Word> from, std::initializer_list<Word> to) {
    return {draw_shaded_line, halves(from), halves(to)};
}

TEST(SwingingObject, DrawsTwoAnchorStripsAndTheirJoin) {
    // Sines of 0, 1000, 2000 and 3000 over a reach of 100 drop the vertices 0, 24, 48 and 73 from the anchors.
    play({"stage-h-01",
          draw_anchor_strips,
          {self},
          {{type, 1}, {x, 200}, {y, 244}},
          {resident_sin, {0, 1000, 2000, 3000}}},
         {
             {"toward the object",
              anchors(300),
              {},
              {{resident_sin, 0},
               {resident_sin, 256},
               drawn({125, 74, depth}, {100, 50, depth}),
               drawn({275, 74, depth}, {300, 50, depth}),
               {resident_sin, 512},
               drawn({150, 98, depth}, {125, 74, depth}),
               drawn({250, 98, depth}, {275, 74, depth}),
               {resident_sin, 768},
               drawn({175, 123, depth}, {150, 98, depth}),
               drawn({225, 123, depth}, {250, 98, depth}),
               drawn({225, 123, depth}, {175, 123, depth})},
              only()},
             {"a negative reach is divided toward zero",
              anchors(205),
              {},
              {etc, drawn({204, 74, depth}, {205, 50, depth}), etc, drawn({203, 98, depth}, {204, 74, depth}), etc,
               drawn({202, 123, depth}, {203, 98, depth}), drawn({202, 123, depth}, {175, 123, depth})}},
             {"no reach",
              {anchors(200), {mem.s16(0x80120984), 200}, {y, 144}},
              {},
              {{resident_sin, 0},
               resident_sin,
               drawn({200, 50, depth}, {200, 50, depth}),
               drawn({200, 50, depth}, {200, 50, depth}),
               etc,
               drawn({200, 50, depth}, {200, 50, depth})}},
         });
}

}  // namespace
}  // namespace test::swinging_object
