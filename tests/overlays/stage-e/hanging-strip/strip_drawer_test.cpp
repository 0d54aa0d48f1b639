/*
 * Checks the routine that draws the hanging strip as a stack of quads 80 units high, built one
 * after another in scratch memory. In the usual mode a base quad comes first, then coloured
 * segments that run upwards and can sway, then a closing quad. The place of the main actor within
 * a swaying segment also sets a coupling value. Mode B draws a plainer strip with no colour or
 * sine calls. As the same scratch quad is used again for each piece, the vertices have to be
 * checked at the moment of each draw call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record strip_actor = record(0), anchor = record(1), quad{0x1F800000};
// project_and_draw (stage E): "the overlay's quad renderer"
constexpr Address colour_quad = 0x80128864, project_and_draw = 0x80133F38, resident_sin = 0x80083E80;
// The packet takes 13 words, 0x34 bytes, and the vertices start right behind it. Each vertex takes
// 8 bytes, with x, y and z as halfwords.
constexpr Address quad_at = 0x1F800000, vertices_at = 0x1F800034;
constexpr Place coupling = mem.s16(0x800E7FD2);

/// The y of the four vertices when a quad is drawn.
Argument edges(int upper, int lower) {
    return with({{mem.s16(vertices_at + 2), upper},
                 {mem.s16(vertices_at + 10), upper},
                 {mem.s16(vertices_at + 18), lower},
                 {mem.s16(vertices_at + 26), lower}});
}

// The strip's length of 200 and its height of 1000 come from the anchor, its width of 40 from the
// actor. The six halfwords at +0x60 are distinct so that each can be recognised in the packet.
const Values strip = {{strip_actor.u32(0xC0), anchor},
                      {anchor.u16(0x3A), 200},
                      {anchor.u32(0x30), 1000},
                      {strip_actor.s16(0x6C), 40},
                      {strip_actor.u16(0x60), {0x11, 0x22, 0x3344, 0x5566, 0x7788, 0x99AA}}};

TEST(StripDrawer, DrawsABaseAndAColumnOfSegments) {
    // The level handed to colour_quad is the height 1000 plus the y of the quad's upper edge: 1000
    // + 120 = 1120 for the first segment. A length of 200 spans 200 to -200, which is 400 / 80 = 5
    // segments. The closing quad above them has no colour call of its own and so keeps the colours
    // of the last segment.
    const Calls segment_from_200 = {{colour_quad, strip_actor, 1120, quad_at},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(120, 200)},
                                    {colour_quad, strip_actor, 1040, quad_at},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(40, 120)},
                                    {colour_quad, strip_actor, 960, quad_at},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(-40, 40)},
                                    {colour_quad, strip_actor, 880, quad_at},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(-120, -40)},
                                    {colour_quad, strip_actor, 800, quad_at},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(-200, -120)},
                                    {project_and_draw, quad_at, vertices_at, 0, edges(-280, -200)}};
    // The base hangs from y 200 to 250 and leans 20 in z. It takes the texture's lower corners,
    // 0x7788 and 0x99AA, and runs 10 rows further down, while the segments start from 0x3344. In
    // the second case the answers go to the draws in turn: the third draw, 40 to 120, is rejected,
    // so -40 to 40 is passed over without a call and the next one drawn is -120 to -40. The fifth
    // draw is rejected too, and as it is the last segment no closing quad follows.
    play({"stage-e-02", 0x80128B08, {strip_actor}, strip},
         {
             {"no sway",
              {},
              {},
              Calls{{colour_quad, strip_actor, 1200, quad_at},
                    {project_and_draw, quad_at, vertices_at, 0,
                     with({{quad.u8(7), 0x3C},
                           {quad.u16(0x0C), 0x7788},
                           {quad.u16(0x0E), 0x22},
                           {quad.u16(0x18), 0x99AA},
                           {quad.u16(0x1A), 0x11},
                           {quad.u8(0x24), 0x88},
                           {quad.u8(0x25), 0x77 + 10},
                           {quad.u8(0x30), 0xAA},
                           {quad.u8(0x31), 0x99 + 10},
                           {mem.s16(vertices_at), {-20, 200, 0}},
                           {mem.s16(vertices_at + 8), {20, 200, 0}},
                           {mem.s16(vertices_at + 16), {-20, 250, 20}},
                           {mem.s16(vertices_at + 24), {20, 250, 20}}})}}
                  + segment_from_200,
              {{quad.u16(0x0C), 0x3344}, {quad.u16(0x24), 0x7788}}},
             {"a rejected segment skips one, and the last leaves out the closing quad",
              {},
              {project_and_draw, {0, 0, 1, 0, 1}},
              {colour_quad,
               project_and_draw,
               colour_quad,
               project_and_draw,
               colour_quad,
               project_and_draw,
               colour_quad,
               {project_and_draw, edges(-120, -40)},
               colour_quad,
               {project_and_draw, edges(-200, -120)}}},
             {"variants 11 and above draw with bias 32",
              {strip_actor.u8(3), 11},
              {colour_quad, -10},
              {colour_quad, {project_and_draw, quad_at, vertices_at, 32}, etc}},
         });
}

TEST(StripDrawer, SwaysAndWritesTheCoupling) {
    // With a length of 100 there are two segments, 20 to 100 and -60 to 20. A sine of 4096 stands
    // for 1, so 2048 halves the 100 at +0x7E to 50, and the edge's own sine halves that again to
    // 25.
    const Values swaying = strip
                           + Values{{strip_actor.s16(0x7C), 512},
                                    {strip_actor.s16(0x7E), 100},
                                    {strip_actor.u16(0x80), {300, 1000}},
                                    {strip_actor.u8(0x29), 1},
                                    {anchor.u16(0x3A), 100}};
    // Each sine answers 2048, so A is 50 and each edge moves by 25.
    play({"stage-e-02", 0x80128B08, {strip_actor}, swaying, {resident_sin, 2048}},
         {
             {"the sines take the phase and the segment's place",
              {mem.s16(0x1F800162), 0},
              {},
              {colour_quad,
               project_and_draw,
               {resident_sin, 512},
               {resident_sin, 1024},
               {resident_sin, 0},
               colour_quad,
               {project_and_draw, with({{mem.s16(vertices_at), 5},
                                        {mem.s16(vertices_at + 8), 45},
                                        {mem.s16(vertices_at + 16), 5},
                                        {mem.s16(vertices_at + 24), 45}})},
               {resident_sin, 512},
               {resident_sin, 2048},
               {resident_sin, 1024},
               etc},
              {}},
             {"inside the first segment", {mem.s16(0x1F800162), 1020}, {}, {etc}, {{coupling, 1000 - 325}}},
             {"not at its lower edge", {mem.s16(0x1F800162), 1100}, {}, {etc}, {{coupling, 0}}},
             {"bit 0 of the main actor's +0x147",
              {{mem.s16(0x1F800162), 1020}, {mem.u8(0x800E7FC7), 1}},
              {},
              {etc},
              {{coupling, 325}}},
             {"+0x29 at 0, no coupling",
              {{mem.s16(0x1F800162), 1020}, {strip_actor.u8(0x29), 0}},
              {},
              {etc},
              {{coupling, 0}}},
         });
}

// The sway amplitude is set here on purpose: the call list has no sine in it, so mode B must
// ignore the value.
TEST(StripDrawer, ModeBNeitherColoursNorSways) {
    const Values mode_b =
        strip + Values{{strip_actor.u8(0x47), 2}, {strip_actor.s16(0x7E), 100}, {strip_actor.s16(0x6C), -3}};
    // The strip starts at half the length, 100, and holds 200 / 80 = 2 whole segments; at 79 there
    // is none, and nothing is drawn. Half of the width -3 is rounded towards zero to -1, so the
    // corners come at 1 and -1, mirrored because the width is negative. Code 0x3D takes the
    // texture unshaded, and the colour bytes beside it are simply 0.
    play({"stage-e-02", 0x80128B08, {strip_actor}, mode_b},
         {
             {"two segments from half the length",
              {},
              {},
              {{project_and_draw, quad_at, vertices_at, 0,
                with({{quad.u8(7), 0x3D},
                      {mem.s16(vertices_at), {1, 20, 0}},
                      {mem.s16(vertices_at + 8), {-1, 20, 0}},
                      {mem.s16(vertices_at + 16), {1, 100, 0}}})},
               {project_and_draw, edges(-60, 20)}},
              {{quad.u32(4), 0x3D000000}}},
             {"variant 1's bias",
              {strip_actor.u8(3), 1},
              {},
              {{project_and_draw, quad_at, vertices_at, 16}, project_and_draw}},
             {"variant 4's",
              {strip_actor.u8(3), 4},
              {},
              {{project_and_draw, quad_at, vertices_at, 92}, project_and_draw}},
             {"shorter than a segment, nothing", {anchor.u16(0x3A), 79}, {}, {}},
         });
}

}  // namespace
}  // namespace test
