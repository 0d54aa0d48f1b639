/*
 * Follows the quads that a member's strip is drawn from, all built in one packet and one vertex
 * block in scratchpad memory and handed to a resident routine one at a time. The role, extent and
 * width decide the number and place of the quads: a column draws whole 80-unit segments around its
 * middle, while roles 0 and 1 draw a base and then a body running towards smaller y. A non-zero
 * amplitude bends that body with sines, and one of the bent quads can also set the global
 * sideways_offset.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1);
constexpr Address draw_strip = 0x80114E64, resident_8003B320 = 0x8003B320, resident_sin = 0x80083E80,
                  strip_quad_packet = 0x1F800000, strip_quad_vertices = 0x1F800028;
constexpr Place drive_role = self.u8(0x47), trigger = self.u8(0x29), strip_width = self.s16(0x6C),
                wobble_phase = self.s16(0x7C), wobble_amplitude = self.s16(0x7E), extent = link.u16(0x3A),
                origin_y = link.s32(0x30), ref_y = mem.s16(0x1F800162), byte_147 = mem.u8(0x800E7FC7),
                sideways_offset = mem.s16(0x800E7FD2);

// sideways_offset starts at 0x1234, so a row that expects this value shows that nothing was
// written. The first two texture halfwords end up at packet +0x16 and +0xE, in the reverse of
// their order in the member.
const Values member{{self.u32(0xC0), link},
                    {self.u16(0x60), {9, 0x39F3, 0x64A0, 0x64AF, 0xFA05, 0x1003}},
                    {strip_width, 40},
                    {self.u16(0x80), {300, 1000}},
                    {sideways_offset, 0x1234}};

/// A quad handed over with its four vertices: x of the smaller-y edge, their y, x of the larger-y edge, their
/// y.
Call quad_at(s16 small_y_left, s16 small_y_right, s16 small_y, s16 large_y_left, s16 large_y_right, s16 large_y,
             s16 large_y_z = 0) {
    // Only x, y and z of each vertex are compared; the fourth halfword may hold anything. The
    // larger-y edge alone takes a z, because the base is the one quad that leans.
    return {resident_8003B320, strip_quad_packet,
            halves({small_y_left, small_y, 0, any, small_y_right, small_y, 0, any, large_y_left, large_y, large_y_z,
                    any, large_y_right, large_y, large_y_z, any}),
            0};
}

TEST(DriveMemberStrip, ColumnsEndTheirFirstQuadAtHalfTheExtent) {
    // The number of segments is extent / 80 rounded down, and drawing starts at half the extent.
    // For 200 that is 100 down to 20, then 20 down to -60, with the odd 40 units not drawn; 79
    // draws nothing. Half the width is rounded towards zero, so -5 gives -2 and the x values 2 and
    // -2, not 3 and -3.
    play({"stage-j-01 stage-j-05", draw_strip, {self}, member + Values{drive_role, 2}},
         {
             {"two segments, odd negative width",
              {{extent, 200}, {strip_width, -5}},
              {},
              {{resident_8003B320, strip_quad_packet, strip_quad_vertices, 0,
                with({{mem.u8(strip_quad_packet + 7), 0x2D},
                      {mem.u16(strip_quad_packet + 0xE), 0x39F3},
                      {mem.u16(strip_quad_packet + 0x16), 9},
                      {mem.u16(strip_quad_packet + 0xC), 0x64A0},
                      {mem.u16(strip_quad_packet + 0x14), 0x64AF},
                      {mem.u16(strip_quad_packet + 0x1C), 0xFA05},
                      {mem.u16(strip_quad_packet + 0x24), 0x1003}})},
               quad_at(2, -2, -60, 2, -2, 20)},
              {}},
             {"segment 0", {extent, 200}, {}, {quad_at(-20, 20, 20, -20, 20, 100), resident_8003B320}},
             {"below one segment", {extent, 79}, {}, {}, {}},
             {"exactly one", {extent, 80}, {}, {quad_at(-20, 20, -40, -20, 20, 40)}, {}},
         });
}

TEST(DriveMemberStrip, StillSwayingRolesDrawABaseAndAStraightBody) {
    // The base starts at y = extent and reaches 50 further, from 100 to 150, and its far edge is
    // moved to z = 20.
    const Call base = quad_at(-20, 20, 100, -20, 20, 150, 20);
    // The count is whole segments plus five: the base, three more body quads and a last one, so an
    // extent of 50 still draws five. Each body quad covers 80, which takes an extent of 100 down
    // to 100 - 5 * 80 = -300. The base begins at the body's second pair of texture coordinates and
    // adds 10 to v within a byte: 0xFA + 10 becomes 4, and 0x10 + 10 becomes 0x1A.
    play({"stage-j-01 stage-j-05", draw_strip, {self}, member + Values{{drive_role, 1}, {trigger, 1}, {ref_y, 1000}}},
         {
             {"the base's far edge wraps its v",
              {extent, 100},
              {},
              {{resident_8003B320, strip_quad_packet, strip_quad_vertices, 0,
                with({{mem.u16(strip_quad_packet + 0xC), 0xFA05},
                      {mem.u16(strip_quad_packet + 0x14), 0x1003},
                      {mem.u8(strip_quad_packet + 0x1C), {5, 4}},
                      {mem.u8(strip_quad_packet + 0x24), {3, 0x1A}}})},
               {resident_8003B320, strip_quad_packet, strip_quad_vertices, 0,
                with({{mem.u16(strip_quad_packet + 0xC), 0x64A0},
                      {mem.u16(strip_quad_packet + 0x14), 0x64AF},
                      {mem.u16(strip_quad_packet + 0x1C), 0xFA05}})},
               etc},
              {sideways_offset, 0x1234}},
             {"one segment: four body quads and the last",
              {extent, 100},
              {},
              {base, quad_at(-20, 20, 20, -20, 20, 100), quad_at(-20, 20, -60, -20, 20, 20), resident_8003B320,
               resident_8003B320, quad_at(-20, 20, -300, -20, 20, -220)},
              {}},
             {"no segment still draws them",
              {extent, 50},
              {},
              {resident_8003B320, resident_8003B320, resident_8003B320, resident_8003B320, resident_8003B320},
              {}},
         });
}

TEST(DriveMemberStrip, WobbleSwaysTheBodyAndWritesTheMainActorOffset) {
    // Extent 80: one segment; amplitude 16 at phase 1024 sways 16 units at the crest of the sine.
    const Values swaying =
        member + Values{{drive_role, 0}, {extent, 80},     {wobble_amplitude, 16}, {wobble_phase, 1024},
                        {trigger, 1},    {origin_y, 1000}, {byte_147, 1}};
    // For each quad the sine of the phase is taken first, then one for its smaller-y edge and one
    // for its larger-y edge. The edges at y = 80, 0 and -80 use angles 0, 1024 and 2048, so only
    // the middle one moves by 16, from -20 and 20 to -4 and 36. Neighbouring quads agree on their
    // common edge, which keeps the strip closed.
    const Calls sway{resident_8003B320,
                     {resident_sin, 1024},
                     {resident_sin, 1024},
                     {resident_sin, 0},
                     quad_at(-4, 36, 0, -20, 20, 80),
                     {resident_sin, 1024},
                     {resident_sin, 2048},
                     {resident_sin, 1024},
                     quad_at(-20, 20, -80, -4, 36, 0),
                     etc};
    // With origin_y at 1000, body quad 0 covers 1000 up to but not including 1080, and quad 1 ends
    // just below 1000. The offset uses the sway of the larger-y edge: 300 + 16 = 316 in quad 1 and
    // 300 + 0 in quad 0. With the bit clear it is mirrored in the member's second value, 1000 -
    // 316 = 684. Both trigger and amplitude must be non-zero for a write; without amplitude no
    // sine is asked for either.
    play({"stage-j-01 stage-j-05", draw_strip, {self}, swaying},
         {
             {"in body quad 1", {ref_y, 999}, {}, sway, {sideways_offset, 316}},
             {"body quad 0's smaller-y edge counts", {ref_y, 1000}, {}, {etc}, {sideways_offset, 300}},
             {"bit 0 of +0x147 clear", {{ref_y, 999}, {byte_147, 0}}, {}, {etc}, {sideways_offset, 684}},
             {"body quad 0's larger-y edge does not", {ref_y, 1080}, {}, {etc}, {sideways_offset, 0x1234}},
             {"no trigger", {{ref_y, 999}, {trigger, 0}}, {}, {etc}, {sideways_offset, 0x1234}},
             {"no amplitude",
              {{ref_y, 999}, {wobble_amplitude, 0}},
              {},
              {resident_8003B320, resident_8003B320, resident_8003B320, resident_8003B320, resident_8003B320,
               resident_8003B320},
              {sideways_offset, 0x1234}},
         });
}

}  // namespace
}  // namespace test
