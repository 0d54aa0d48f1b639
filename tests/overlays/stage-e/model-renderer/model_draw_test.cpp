/*
 * The model drawing routine prepares the values its face renderers read, then hands each part of a
 * model to one of three renderer pairs. The hide word, flicker seed, wave phase and scroll steps
 * are set before the first face is drawn. For each part the triangle renderer runs first, and the
 * pointer it returns is where the quads begin. One path ends by calling the sheet routine, which
 * builds a grid of moving textured quads and links it into the last slot checked here, 2047.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_model = 0x80132358, sheet = 0x801311FC, rand = 0x8009A450, cos = 0x80083F50, sin = 0x80083E80;
constexpr Address reference_triangles = 0x801316A8, reference_quads = 0x80131BB0, uncued_triangles = 0x80130838,
                  uncued_quads = 0x80130D9C, cued_triangles = 0x8012F8D8, cued_quads = 0x8013000C;

constexpr Record model = record(0), polygons = record(1), table = record(4), packets = record(8);
// The hide word, seed, phase and scroll steps live at the same addresses that the face renderers
// read, so what is stored here steers how faces look. The countdown spaces out the scroll steps.
constexpr Place ot_base = mem.u32(0x800ED8C8), next_packet = mem.u32(0x800BF544), byte_873 = mem.u8(0x800BF873),
                byte_871 = mem.u8(0x800BF871), byte_916 = mem.u8(0x800BF916), areas = mem.u16(0x800BFE56),
                hide_word = mem.u32(0x1F80009C), seed = mem.u32(0x1F800080), phase = mem.s16(0x80139004),
                scroll_u = mem.u16(0x801388EC), scroll_v = mem.u16(0x801388EE), countdown = mem.s16(0x801388F0),
                sheet_v = mem.u16(0x80138ABC), back_slot = table.u32(4 * 2047);

TEST(StageEModelDraw, HandsEachPartToOnePair) {
    // Two parts: 3 triangles and 5 quads at word 0, none and 2 at word 100.
    const Values two_parts = {{model.u8(6), 2},
                              {model.u32(12), polygons},
                              {model.u16(16), {0, 100}},
                              {polygons.u32(0), 0x00050003},
                              {polygons.u32(400), 0x00020000},
                              {ot_base, table},
                              {byte_871, 15},
                              {phase, 100},
                              {countdown, 2}};
    // Each triangle renderer returns its own marker, so the quad call's first argument proves that
    // the pointer was passed on, and by which renderer. The three rand results differ so that the
    // use of each can be told apart.
    const Answers renderers = {{rand, {0x3000, 0x1234, 0x5678}},
                               {reference_triangles, 0x111},
                               {uncued_triangles, 0x222},
                               {cued_triangles, 0x333}};
    // A part's offset counts words, so 100 means polygons + 400, and its faces start 4 bytes
    // later, after a word with triangles in the low half and quads in the high half. The first
    // rand adds its upper bits to the phase, 100 + 32 + 3, and the next two form the seed
    // 0x12345678. Byte 0x800BF873 freezes the countdown. Otherwise, when it runs out it returns to
    // 3 and u advances by 64, wrapping after 192; each wrap switches v between 0 and 64.
    play({"stage-e-01", draw_model, {model}, two_parts, renderers},
         {
             {.name = "nothing to draw", .given = {model.u8(6), 0}, .calls = {}, .holds = only()},
             {.name = "the state of the draw",
              .given = {byte_916, 2},
              .holds = {{hide_word, 1}, {phase, 100 + 32 + 3}, {seed, 0x12345678}, {countdown, 1}}},
             {"byte 0x800BF916 below 2: polygon_hide_word 0", {byte_916, 1}, {}, {etc}, {hide_word, 0}},
             {.name = "byte 0x800BF873 set",
              .given = {byte_873, 1},
              .calls = {rand,
                        rand,
                        rand,
                        {reference_triangles, polygons + 4, table, 3, 0},
                        {reference_quads, 0x111, table, 5, 0},
                        {reference_triangles, polygons + 404, table, 0, 0},
                        {reference_quads, 0x111, table, 2, 0}},
              .holds = {{countdown, 2}, {gte::far_colour, {0, 0, 0}}}},
             {.name = "bit 1 of 0x800BFE56",
              .given = {areas, 2},
              .calls = {rand,
                        rand,
                        rand,
                        {uncued_triangles, polygons + 4, table, 3},
                        {uncued_quads, 0x222, table, 5},
                        {uncued_triangles, polygons + 404, table, 0},
                        {uncued_quads, 0x222, table, 2}}},
             {.name = "the third pair and the sheet",
              .given = {byte_871, 14},
              .calls = {rand,
                        rand,
                        rand,
                        {cued_triangles, polygons + 4, table, 3},
                        {cued_quads, 0x333, table, 5},
                        {cued_triangles, polygons + 404, table, 0},
                        {cued_quads, 0x333, table, 2},
                        {sheet, any, table}},
              .holds = {gte::far_colour, {1280, 0, 0}}},
             {.name = "no sheet further in",
              .calls = {rand, rand, rand, cued_triangles, cued_quads, cued_triangles, cued_quads}},
             {"the scroll steps",
              {{countdown, 1}, {scroll_u, 64}},
              {},
              {etc},
              {{countdown, 3}, {scroll_u, 128}, {scroll_v, 0}}},
             {"the scroll wraps",
              {{countdown, 1}, {scroll_u, 192}, {scroll_v, 64}},
              {},
              {etc},
              {{countdown, 3}, {scroll_u, 0}, {scroll_v, 0}}},
             {"and wraps back",
              {{countdown, 0}, {scroll_u, 192}, {scroll_v, 0}},
              {},
              {etc},
              {{countdown, 3}, {scroll_u, 0}, {scroll_v, 64}}},
         });
}

TEST(StageEModelDraw, PicksThePairAgainFromItsSecondEntry) {
    // State for entering at the loop over the parts: s1 points at the first part offset and s3
    // just past the second, so two parts are walked. The counts at polygons + 0 are not seeded.
    const Values walk = {{model.u16(16), {0, 100}},
                         {polygons.u32(400), 0x00020000},
                         {s1, model + 16},
                         {s3, model + 20},
                         {s2, table},
                         {s4, polygons},
                         {v0, 0x800C0000},
                         {stack.u32(36), caller},
                         {byte_871, 15}};
    // The answer 0x222 takes the place of a real end pointer. Both rows expect four calls, which
    // shows that the pair is selected for each part and that empty lists are still handed over.
    play({"stage-e-06", 0x80132548, {}, walk, {uncued_triangles, 0x222}},
         {
             {"bit 1 of 0x800BFE56",
              {areas, 2},
              {},
              {uncued_triangles, uncued_quads, {uncued_triangles, polygons + 404}, uncued_quads}},
             {"the third pair", {}, {}, {cued_triangles, cued_quads, cued_triangles, cued_quads}},
         });
}

TEST(StageEModelDraw, AnimatesTheSheetAtTheBack) {
    // The 0x1234 stands for whatever was linked in the back slot before; the first packet has to
    // keep it as its link.
    const Values scene = {{next_packet, packets}, {ot_base, table}, {back_slot, 0x1234}, {sheet_v, 4}, {scroll_u, 64}};
    // The buffer holds a 12-byte window packet, then 44 quads of 52 bytes, then a second window
    // packet. Its final size is therefore 12 + 2288 + 12 bytes.
    const Record first_quad = packets + 12, closing = packets + 12 + 44 * 52;
    // Each packet is linked in front of the previous one, so the GPU meets them in reverse: the
    // closing packet sets the texture window, the quads use it, and the first packet resets it. In
    // 0xE2002318 the offset field is 8 units of 8 pixels, matching scroll_u 64; 192 gives 24 units
    // and 0xE2006318. The quads' v starts at the advanced sheet_v, 5, and ends at 5 + 63 = 0x44.
    // Bit n of a face's corner byte lights corner n with 0x80 grey. Rejected quads leave just the
    // two window packets.
    play({"stage-e-01", sheet, {}, scene, {rand, 0}, {cos, sin}},
         {
             {.name = "the packets",
              .holds = {{sheet_v, 5},
                        {packets.u32(0), 0x02001234},
                        {packets.u32(4), 0xE2000000},
                        {first_quad.u32(4), {0x3C000000, 0, 0x30730540, 0, 0, 0x000C057F, 0, 0, 0x00004440}},
                        {first_quad.u32(48), 0x0000447F},
                        {(packets + 12 + 52).u32(0), first_quad | 0x0C000000},
                        {closing.u32(0), (closing - 52) | 0x02000000},
                        {closing.u32(4), {0xE2002318, 0}},
                        {back_slot, closing},
                        {next_packet, closing + 12}},
              .result = closing + 12},
             // Both window commands read the rectangle as the command word lays it out.
             {.name = "the rectangle's y, x, h and w",
              .accesses = {etc, load(frame(80).s16(18)), load(frame(80).s16(16)), load(frame(80).s16(22)),
                           load(frame(80).s16(20)), etc, load(frame(80).s16(18)), load(frame(80).s16(16)),
                           load(frame(80).s16(22)), load(frame(80).s16(20)), etc}},
             {.name = "the scroll read before the closing rectangle is stored",
              .accesses = {etc, load(mem.u16(0x801388EC)), load(mem.u16(0x801388EE)), store(frame(80).s16(20), 64),
                           store(frame(80).s16(22), 64), store(mem.u32(0x800BF544)), store(frame(80).s16(16)),
                           store(frame(80).s16(18)), etc}},
             {.name = "a face's four point numbers read before its points",
              .given = {mem.u8(0x801389E0), {0, 1, 2, 3}},
              .accesses = {etc, load(mem.u8(0x801389E0)), load(mem.u8(0x801389E1)), load(mem.u8(0x801389E2)),
                           load(mem.u8(0x801389E3)), load(mem.u32(0x80139094)), load(mem.u32(0x80139098)),
                           load(mem.u32(0x8013909C)), load(mem.u32(0x801390A0)), load(mem.u32(0x801390A4)),
                           load(mem.u32(0x801390A8)), etc, load(mem.u32(0x801390AC)), load(mem.u32(0x801390B0)), etc}},
             {"the window follows the scroll",
              {{scroll_u, 192}, {scroll_v, 0}},
              {},
              {etc},
              {closing.u32(4), 0xE2006318}},
             {"every face off the screen",
              {},
              {{gte::rtpt, sets({gte::sxy0, {xy(400, 9), xy(400, 9), xy(400, 9)}})},
               {gte::rtps, sets({gte::sxy2, xy(400, 9)})}},
              {etc},
              {{back_slot, packets + 12}, {(packets + 12).u32(0), packets | 0x02000000}, {next_packet, packets + 24}}},
             {"all corner bits set",
              {{mem.u8(0x801389E4), 0x0F}},
              {},
              {etc},
              {{first_quad.u32(4), 0x3C808080},
               {first_quad.u32(16), 0x808080},
               {first_quad.u32(28), 0x808080},
               {first_quad.u32(40), 0x808080}}},
             {"the corner bits of corners 0 and 3",
              {{mem.u8(0x801389E4), 0x09}},
              {},
              {etc},
              {{first_quad.u32(4), 0x3C808080},
               {first_quad.u32(16), 0},
               {first_quad.u32(28), 0},
               {first_quad.u32(40), 0x808080}}},
             {.name = "the points circle and turn",
              .given = {mem.u16(0x801388F4), {10, 20, 30, 40}},
              .answers = {rand, 1024},
              .holds = {{mem.s16(0x80139094), {10 + 256, -1936, 20}},
                        {mem.s16(0x80139014), {-17, 17}},
                        {mem.s16(0x8013909C), {30 + 256, -1936, 40}}}},
         });
}

}  // namespace
}  // namespace test
