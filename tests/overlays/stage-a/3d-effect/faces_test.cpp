/*
 * Runs the routines that turn lists of triangles and quads into depth-cued drawing packets, then
 * two model routines that choose between these and the plain drawers. A drawer projects each face,
 * then either rejects it or links its packet into a table slot and moves the packet pointer on.
 * Its result is the address after the last entry read, which the model routines pass from the
 * triangle drawer to the quad drawer. The GTE's answers are scripted, so a row picks the points,
 * depths and facing it needs. Triangles and quads share one set of rows.
 */
#include <algorithm>

#include "tests/support/machine.h"

namespace test {
namespace {

// Record 1 serves as both part_data and model, which works because no test uses the two together.
constexpr Record part_model = record(0), part_data = record(1), model = record(1), actor = record(2), entry = record(3),
                 packet = record(4), table = record(8);
// The mode is the top byte of the entry's second colour word. That byte is 0 in both face tests,
// so the average depth is used unless a row sets another mode.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), depth_mode_byte = entry.u8(7), cued = mem.u8(0x800BF873);
constexpr Address draw_depth_cued_triangles = 0x80129BAC, draw_depth_cued_quads = 0x8012A06C,
                  draw_triangles = 0x80140FBC, draw_quads = 0x801411D8, resident_80078240 = 0x80078240;

// Vertices are passed on relative to this position: (1, 2, 3) becomes (1 - 100, 2 - 200, 3 + 300)
// = (-99, -198, 303).
const Values ref_position = {mem.s16(0x1F800160), {100, 200, -300}};
// A rejected face leaves the packet pointer where it was, so the next face takes the same space.
const Values not_drawn = {prim_buffer_ptr, packet};
Values drawn_in(int slot, int size) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, packet + size}}; }
// DPCS blends the colour in RGBC towards the far colour by the factor in IR0, so both must be in
// place when the command runs.
Calls depth_cue(int factor, Address colour) { return {{gte::dpcs, with({{gte::ir0, factor}, {gte::rgbc, colour}})}}; }

/// The scenes give an average depth of 200 and vertex depths from 400 to 1200.
Rows common_cases(int size, Address average) {
    // A non-zero a3 is used as the factor for each vertex, and resident_80078240 is then not
    // called. When the middle one of three faces fails NCLIP, the second packet follows the first
    // directly, and the slot ends up pointing at it because a new packet is linked in at the head.
    // With no faces the pointer is still stored back, unchanged.
    return {
        {.name = "no faces", .given = {a2, 0}, .result = entry, .stores = not_drawn, .commands = {}},
        {.name = "GTE error",
         .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
         .holds = not_drawn,
         .commands = {gte::rtpt}},
        {.name = "NCLIP 0", .answers = {gte::nclip, 0}, .holds = not_drawn},
        {.name = "largest depth", .given = {depth_mode_byte, 1}, .holds = drawn_in(300, size)},
        {.name = "smallest depth", .given = {depth_mode_byte, 0xFE}, .holds = drawn_in(100, size)},
        {.name = "mode 3 as mode 1", .given = {depth_mode_byte, 3}, .holds = drawn_in(300, size)},
        {.name = "raw depth 3 skipped", .answers = {average, 3}, .holds = not_drawn},
        {.name = "last slot", .answers = {average, 4095}, .holds = drawn_in(2047, size)},
        {.name = "raw depth 4096 skipped", .answers = {average, 4096}, .holds = not_drawn},
        {.name = "one factor for all",
         .given = {a3, 0x6000},
         .calls = {},
         .commands = {etc, {gte::dpcs, with({gte::ir0, 0x6000})}, {gte::dpcs, with({gte::ir0, 0x6000})}}},
        {.name = "the table before the slot index",
         .accesses = {etc, load(frame(64).u32(68)), load(mem.s32(0x1F800004)), load(table.u32(4 * 200)), etc}},
        {.name = "a skipped entry leaves no gap",
         .given = {a2, 3},
         .answers = {gte::nclip, {1, -1, 1}},
         .holds = {{prim_buffer_ptr, packet + 2 * size}, {table.u32(800), packet + size}}},
    };
}

// The slot starts out as 0x123456, which a drawn packet must carry in the low 24 bits of its first
// word. The top byte counts the words after it: 9 for 40 bytes, 12 for 52.
const Values buffers = {ref_position, {prim_buffer_ptr, packet}, {table.u32(800), 0x123456}};

TEST(CuedFaces, Triangles) {
    // The second and third points lie to the right of a 320-wide screen, so the first alone
    // decides whether the triangle is drawn.
    const auto projects = [](Address first, int a, int b, int c) {
        return Answers{gte::rtpt, sets({{gte::sxy0, {first, xy(400, 300), xy(330, 9)}}, {gte::sz1, {a, b, c}}})};
    };
    // A vertex's factor is twice the call's result, held to at most 0x4000: 0x2001 gives 0x4000,
    // while -5 gives -10. The second colour word packs two colours at four bits a channel, so
    // 0x00A1B2C3 yields 0xA0B0C0 from its high nibbles and 0x102030 from its low ones.
    Rows rows = common_cases(40, gte::avsz3)
                + Rows{
                    {.name = "drawn",
                     .answers = {{resident_80078240, {0x2001, 0x2000, -5}}, {gte::dpcs, {1, 2, 3}}},
                     .calls = {{resident_80078240, -99, -198, 303},
                               {resident_80078240, -96, -195, 306},
                               {resident_80078240, -93, -192, 309}},
                     .holds = {drawn_in(200, 40),
                               {packet.u32(0),
                                {0x09123456, 1, xy(5, 240), 0x1111, 2, xy(400, 300), 0x2222, 3, xy(330, 9), 0x3333}}},
                     .result = entry + 36,
                     .commands = {gte::rtpt, gte::nclip, gte::avsz3, depth_cue(0x4000, 0x34010203),
                                  depth_cue(0x4000, 0xA0B0C0), depth_cue(-10, 0x102030)}},
                    {.name = "off the sides", .answers = projects(xy(-16, 0), 0, 0, 0), .holds = not_drawn},
                    {.name = "on a wide screen",
                     .given = {margin, 8},
                     .answers = projects(xy(-8, 0), 0, 0, 0),
                     .holds = drawn_in(200, 40)},
                };
    // The array must start in ascending order: next_permutation then visits the other five orders
    // and stops on coming back to this one, which the shared rows already cover.
    int depths[] = {400, 800, 1200};
    while (std::ranges::next_permutation(depths).found) {
        const Answers order = projects(0, depths[0], depths[1], depths[2]);
        rows =
            rows
            + Rows{
                {.name = "largest depth", .given = {depth_mode_byte, 1}, .answers = order, .holds = drawn_in(300, 40)}};
        rows = rows
               + Rows{{.name = "smallest depth",
                       .given = {depth_mode_byte, 2},
                       .answers = order,
                       .holds = drawn_in(100, 40)}};
    }
    for (const auto& [module, start] :
         {std::pair{"stage-a", draw_depth_cued_triangles}, {"stage-z-01", 0x8013544C}, {"stage-f-01", 0x8012CDF4}}) {
        // The z values of the first two vertices share a word, so (1, 2, 3) and (4, 5, 6) are laid
        // out as 1, 2, 3, 6, 4, 5. The arguments ask for one face with factor 0, which makes the
        // drawer work out a factor for each vertex.
        play({module,
              start,
              {entry, table, 1, 0},
              {buffers,
               {entry.u32(0), {0x34010203, 0x00A1B2C3, 0x1111, 0x2222}},
               {entry.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x3333}}},
              {projects(xy(5, 240), 400, 800, 1200), {gte::nclip, 1}, {gte::avsz3, 200}}},
             rows);
    }
}

TEST(CuedFaces, Quads) {
    // RTPT takes three vertices, so the fourth goes through RTPS. The depth queue holds all four
    // only after that, which is why the depths are set here.
    const auto fourth_vertex = [](Address point, int a, int b, int c, int d) {
        return Answers{gte::rtps, sets({{gte::sxy2, point}, {gte::sz0, {a, b, c, d}}})};
    };
    // Both colour words of a quad are packed: 0x3C456789 gives 0x406080, which keeps the code byte
    // 0x3C, and 0x507090. The word 0x44443333 is stored whole with the third vertex, and its upper
    // half, 0x4444, with the fourth.
    Rows rows = common_cases(52, gte::avsz4)
                + Rows{
                    {.name = "drawn",
                     .answers = {{resident_80078240, {1, 2, 3, 0x3000}}, {gte::dpcs, {1, 2, 3, 4}}},
                     .calls = {{resident_80078240, -99, -198, 303},
                               {resident_80078240, -96, -195, 306},
                               {resident_80078240, -93, -192, 309},
                               {resident_80078240, -90, -189, 312}},
                     .holds = {drawn_in(200, 52),
                               {packet.u32(0),
                                {0x0C123456, 1, 400, 0x1111, 2, 401, 0x2222, 3, 402, 0x44443333, 4, 319, 0x4444}}},
                     .result = entry + 44,
                     .commands = {gte::rtpt, gte::nclip, gte::rtps, gte::avsz4, depth_cue(2, 0x3C406080),
                                  depth_cue(4, 0x507090), depth_cue(6, 0xA0B0C0), depth_cue(0x4000, 0x102030)}},
                    // Vertex 2's z word before vertex 2, the frame's mask after the projection,
                    // vertex 3's z word before its point and the mask after both.
                    {.name = "in the game's order",
                     .accesses = {etc, load(entry.u32(0x18)), load(entry.u32(0x14)), load(entry.u32(0x1C)),
                                  load(entry.u32(0x24)), load(entry.u32(0x20)), load(entry.u32(0)),
                                  store(packet.u32(4)), gte::rtpt, load(frame(64).u32(20)), store(packet.u32(0x10)),
                                  etc, store(packet.u32(0x20)), load(entry.u32(0x24)), load(entry.u32(0x28)),
                                  load(frame(64).u32(20)), store(packet.u32(0x1C)), gte::rtps, etc}},
                    {.name = "GTE error on vertex 3",
                     .answers = {gte::rtps, sets({gte::flag, 0x80000000})},
                     .holds = not_drawn},
                    {.name = "off the side", .answers = fourth_vertex(320, 0, 0, 0, 0), .holds = not_drawn},
                    {.name = "on a wide screen",
                     .given = {margin, 8},
                     .answers = fourth_vertex(327, 0, 0, 0, 0),
                     .holds = drawn_in(200, 52)},
                };
    // Four depths have 23 further orders, which put the extremes at each vertex in turn, so a
    // comparison that left one out would pick a wrong slot.
    int depths[] = {400, 600, 800, 1200};
    while (std::ranges::next_permutation(depths).found) {
        const Answers order = fourth_vertex(0, depths[0], depths[1], depths[2], depths[3]);
        rows =
            rows
            + Rows{
                {.name = "largest depth", .given = {depth_mode_byte, 1}, .answers = order, .holds = drawn_in(300, 52)}};
        rows = rows
               + Rows{{.name = "smallest depth",
                       .given = {depth_mode_byte, 2},
                       .answers = order,
                       .holds = drawn_in(100, 52)}};
    }
    for (const auto& [module, start] :
         {std::pair{"stage-a", draw_depth_cued_quads}, {"stage-z-01", 0x8013590C}, {"stage-f-01", 0x8012D2B4}}) {
        // The first three points are at x 400 to 402, so the quad is drawn only thanks to the
        // fourth at 319, the last column of 320.
        play({module,
              start,
              {entry, table, 1, 0},
              {buffers,
               {entry.u32(0), {0x3C456789, 0x00A1B2C3, 0x1111, 0x2222, 0x44443333}},
               {entry.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
              {{gte::rtpt, sets({gte::sxy0, {400, 401, 402}})},
               fourth_vertex(319, 400, 600, 800, 1200),
               {gte::nclip, 1},
               {gte::avsz4, 200}}},
             rows);
    }
}

// The triangle drawers answer with entry, so a quad call that starts at entry shows that the
// result was passed on.
const Answers past_triangles = {{draw_depth_cued_triangles, entry}, {draw_triangles, entry}};
// Cued drawing must set the far colour to black. Starting from 9, 9, 9 shows whether that store
// took place, and the plain rows expect the 9s to remain.
const Values bright = {gte::far_colour, {9, 9, 9}}, black = {gte::far_colour, {0, 0, 0}};

TEST(StageADrawers, PartModel) {
    constexpr Place uv_scroll = mem.u8(0x80145A6C);
    // Part offsets count words: 10 leads to byte 40, which holds the face counts, with the faces
    // from 44. Of 0x01020304 the cued drawers get the halfwords, 772 and 258, the plain ones just
    // the low byte of each, 4 and 2. Afterwards the scroll's first byte rises by 0x40; on reaching
    // 0xC0 it returns to 0 and the second byte moves on by 0x40 in the same way. The last two
    // bytes are a copy of the first two, so 1, 1 becomes 0, 0.
    play({"stage-a",
          0x8012A7CC,
          {part_model},
          {bright,
           {part_model.u8(6), 2},
           {part_model.u32(12), part_data},
           {part_model.u16(16), {10, 0}},
           {part_data.u32(40), 0x01020304},
           {mem.u32(0x800ED8C8), table},
           {mem.u32(0x1F8000F8), {1, 2, 3, 4, 5, 6, 7, 8}}},
          past_triangles},
         {
             {"no parts", {part_model.u8(6), 0}, {}, {}, only(), 0},
             {"plain",
              {},
              {},
              {{draw_triangles, part_data + 44, table, 4},
               {draw_quads, entry, table, 2},
               {draw_triangles, part_data + 4, table, 0},
               draw_quads},
              {bright, {gte::rotation, {1, 2, 3, 4, 5, 6, 7, 8}}, {uv_scroll, {0x40, 0, 0x40, 0}}}},
             {"cued",
              {cued, 1},
              {},
              {{draw_depth_cued_triangles, part_data + 44, table, 772, 0},
               {draw_depth_cued_quads, entry, table, 258, 0},
               {draw_depth_cued_triangles, part_data + 4},
               draw_depth_cued_quads},
              black},
             {.name = "the horizontal step wraps into the vertical",
              .given = {uv_scroll, {0x80, 0x40}},
              .holds = {uv_scroll, {0, 0x80, 0, 0x80}},
              // The vertical step is read before the horizontal one is cleared.
              .accesses = {etc, store(uv_scroll, 0xC0), load(mem.u8(0x80145A6D)), store(uv_scroll, 0),
                           store(mem.u8(0x80145A6D), 0x80), etc}},
             {.name = "both steps wrap", .given = {uv_scroll, {0x80, 0x80, 1, 1}}, .holds = {uv_scroll, {0, 0, 0, 0}}},
             // The part walks leave the high half of the scroll's address in a0.
             {.name = "the high half of the scroll's address", .holds = {{a0, 0x80140000}, {v1, 0x40}}, .result = 0},
             {.name = "the high half of the scroll's address after depth cueing",
              .given = {cued, 1},
              .holds = {a0, 0x80140000}},
         });
}

/// Stage F's copy calls its own plain drawers and its own depth-cued pair.
TEST(StageADrawers, Model) {
    // A row must take its addresses from stage: the bare names still mean the stage-a constants
    // and would be wrong for the other two modules.
    struct Stage {
        const char* module;
        Address entry, draw_triangles, draw_quads, draw_depth_cued_triangles, draw_depth_cued_quads;
    };
    for (const Stage& stage :
         {Stage{"stage-a", 0x8012A9DC, draw_triangles, draw_quads, draw_depth_cued_triangles, draw_depth_cued_quads},
          Stage{"stage-f-01", 0x8012E1A0, 0x801311D0, 0x801313A0, 0x8012CDF4, 0x8012D2B4},
          Stage{"stage-f-02", 0x8012E1A0, 0x801311D0, 0x801313A0, 0x8012CDF4, 0x8012D2B4}}) {
        SCOPED_TRACE(stage.module);
        // The actor's coordinates lie 4 bytes apart, hence the zeros between 1, 2 and 3. One
        // factor is found for the whole model: 0x3000 doubles to 0x6000, without the limit of
        // 0x4000 that the drawers put on their own factors. Both drawers receive it in a3, where a
        // 0 would make them work out one per vertex. Unlike the part walk, the plain drawers here
        // get the full halfword counts.
        play({stage.module,
              stage.entry,
              {model, table},
              {bright,
               ref_position,
               {model.u32(0), 0x01020304},
               {mem.u32(0x1F80028C), actor},
               {actor.s16(0x2E), {1, 0, 2, 0, 3}}},
              Answers{{stage.draw_depth_cued_triangles, entry}, {stage.draw_triangles, entry}}},
             {
                 {"plain",
                  {},
                  {stage.draw_quads, 7},
                  {{stage.draw_triangles, model + 16, table, 772}, {stage.draw_quads, entry, table, 258}},
                  bright,
                  7},
                 {"cued",
                  {cued, 1},
                  {resident_80078240, 0x3000},
                  {{resident_80078240, -99, -198, 303},
                   {stage.draw_depth_cued_triangles, model + 16, table, 772, 0x6000},
                   {stage.draw_depth_cued_quads, entry, table, 258, 0x6000}},
                  black},
                 {.name = "reads the byte 0x800BF873 between the saves",
                  .accesses = {save(s2), save(s3), save(s1), load(cued), save(ra), save(s0), etc}},
             });
    }
}

}  // namespace
}  // namespace test
