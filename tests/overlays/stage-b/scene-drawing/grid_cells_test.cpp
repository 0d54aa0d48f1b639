/*
 * Checks how the ground grid is chosen and drawn. A list record gets its grid size and block from
 * one function, the view wedge fills it with the cells in sight, and the cell drawer walks it,
 * passing the faces of a cell to a triangle drawer and then to a quad drawer. The drawers append
 * packets at the shared buffer pointer and link them into the table by depth. The form word, the
 * zone and the reference position select the variants, so most rows change one of them and sit on
 * a limit.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Records serve as separate memory areas, so a pointer in an expected call or store shows by
// itself which area it belongs to.
constexpr Record list = record(0), block_800ECF78 = record(1), block_800ECFA4 = record(2), face = record(3),
                 packet = record(4), table = record(8);
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), zone = mem.u8(0x800E7EAA), ref_y = mem.s16(0x1F800162),
                ref_z = mem.s16(0x1F800164), polygon_hide_word = mem.u32(0x1F80009C),
                prim_buffer_ptr = mem.u32(0x800BF544);
constexpr Address draw_triangles = 0x801175FC, draw_quads = 0x801178A0;

// The first two halfwords of a block are its grid size. The sizes differ, 30 by 40 and 5 by 6, so
// that a list filled from the wrong block shows up.
const Values blocks = {{mem.u32(0x800ECF78), block_800ECF78},
                       {mem.u32(0x800ECFA4), block_800ECFA4},
                       {block_800ECF78.u16(0), {30, 40}},
                       {block_800ECFA4.u16(0), {5, 6}}};

TEST(CellList, TakesItsGridSizeFromTheBlock) {
    // The copies stand at their own addresses; the count and the first entry stay as they were, and the byte before
    // the sizes is cleared whatever it held.
    for (const auto& [module, start] : {std::pair{"stage-b-01", 0x801175D0},
                                        {"stage-g-01", 0x80124678},
                                        {"stage-i-01", 0x801173A8},
                                        {"stage-j-01", 0x80111238},
                                        {"stage-l-01", 0x80115270},
                                        {"stage-r", 0x8010B960},
                                        {"stage-s-01", 0x8010D21C},
                                        {"stage-s-02", 0x8010D21C},
                                        {"stage-s-05", 0x8010D21C},
                                        {"stage-t-01", 0x8010C980},
                                        {"stage-t-02", 0x8010C980},
                                        {"stage-u", 0x8010C4FC},
                                        {"stage-v-01", 0x80114CCC},
                                        {"stage-z-01", 0x80136CB0},
                                        {"stage-z-02", 0x80136CB0}}) {
        SCOPED_TRACE(module);
        // The function gives back both sizes in registers, 40 as its result and 30 in v1. The list
        // of stores fixes their order as well: the block pointer first, and the byte at 7 cleared
        // between the two sizes. The 9 and the 7 around them must survive.
        play({module, start, {list}, {blocks, {list.u8(6), 9}, {list.u8(7), 0x55}, {list.u16(16), 7}}},
             {
                 {.name = "sets up",
                  .holds = {{v1, 30}, {list.u8(6), 9}, {list.u16(16), 7}},
                  .result = 40,
                  .stores = {{list.u32(12), block_800ECF78}, {list.u16(8), 30}, {list.u8(7), 0}, {list.u16(10), 40}}},
             });
    }
}

// The wedge is a triangle given by a range and a half-angle, where 4096 is a full turn: 341 is
// about 30 degrees and 455 about 40.
TEST(ViewWedge, ChoosesItsSizeAndCoversCells) {
    constexpr Address cover_triangle = 0x801170A8, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
    constexpr Place view_z = mem.s16(0x1F8000DA), heading = mem.s16(0x1F8000F2), wedge_range_word = mem.u32(0x800A3F90);
    // The scene sits on the edge of all three conditions for the wide wedge: view z 6800, heading
    // 0x13FF, which is 1023 within a turn, and y -9599. Moving one of them by a single unit gives
    // 7040 and 341. Zone 44 takes its own range and the other block, whatever the form. In the
    // vertices row the sides lie at minus the heading plus and minus the half-angle: -100 + 341 =
    // 241, and -100 - 341 = -441, which wraps to 3655. The cell count is already 0 when
    // cover_triangle is called.
    play({"stage-b-01",
          0x80116CCC,
          {list},
          {blocks, {view_z, 6800}, {heading, 0x13FF}, {ref_y, -9599}, {zone, 43}, {list.u8(6), 9}}},
         {
             {.name = "range 15360 and half-angle 455",
              .holds = only({{wedge_range_word, {15360, 455}},
                             {list.u8(6), 0},
                             {list.u16(8), {30, 40}},
                             {list.u32(12), block_800ECF78}})},
             {.name = "view z below 6800", .given = {view_z, 6799}, .holds = {wedge_range_word, {7040, 341}}},
             {.name = "heading 1024", .given = {heading, 0x1400}, .holds = {wedge_range_word, {7040, 341}}},
             {.name = "ref_position y below -9599", .given = {ref_y, -9600}, .holds = {wedge_range_word, {7040, 341}}},
             {.name = "plain form", .given = {progress_800BFE56, 0x10}, .holds = {wedge_range_word, {14080, 341}}},
             {.name = "zone 44",
              .given = {{zone, 44}, {progress_800BFE56, 0x10}},
              .holds = {{wedge_range_word, {20480, 341}}, {list.u16(8), {5, 6}}, {list.u32(12), block_800ECFA4}}},
             // The half-angle is stored between the first save and the others; the zone is read between the
             // heading and the view's z, and the 0x800ECFA4 word before the range is stored.
             {.name = "in order",
              .given = {zone, 44},
              .accesses = {save(s4), store(mem.u32(0x800A3F94), 341), save(ra), save(s3), save(s2), save(s1), save(s0),
                           load(heading), load(zone), load(view_z), load(mem.u32(0x800ECFA4)),
                           store(wedge_range_word, 20480), store(list.u32(12), block_800ECFA4), etc}},
             // The shift moves all vertices by (-3200, 1600).
             {"vertices",
              {{zone, 44}, {mem.s16(0x1F8000D2), 2881}, {heading, 100}, {mem.s16(0x1F8000F0), 77}},
              {{resident_sin, {-2048, 1024, 4096, -2048, 4096}}, {resident_cos, {4096, 2048, -4096, -2048}}},
              {{resident_sin, 3655},
               {resident_cos, 3655},
               {resident_sin, 241},
               {resident_cos, 241},
               {resident_sin, -100},
               {resident_cos, -100},
               {resident_sin, 77},
               {resident_sin, -100},
               {resident_cos, -100},
               {cover_triangle, list, words({-1, 14}), words({-16, 45}), words({7, 29}), with({list.u8(6), 0})}}},
         });
}

TEST(GridCells, DrawsTheListedCellsAndTheBackdrop) {
    constexpr Address draw_depth_cued_triangles = 0x8013F418, draw_depth_cued_quads = 0x8013F6E4,
                      draw_rectangle_pairs = 0x80117F68, draw_band = 0x801181E8, draw_gradient = 0x80118448;
    // A list entry counts in words from the start of the block: entry 10 is the header at 10 * 4 =
    // 40 and entry 20 the one at 80. In 0xFF02FF03 the low byte gives 3 triangles and the third
    // byte 2 quads; the 0xFF bytes must be masked off. The second header is zero, and its cell
    // still gets both calls with a count of 0.
    const Values two_cells = {{list.u8(6), 2}, {list.u16(16), {10, 20}}, {block_800ECF78.u32(40), 0xFF02FF03}};
    // Faces start right after the 4-byte header, at 44 and 84. The quad drawer begins where the
    // triangle drawer's result points, here the answered face, so the order of the two calls
    // cannot be swapped.
    const auto cells = [](Address first, Address second) {
        return Calls{{first, block_800ECF78 + 44, table, 3},
                     {second, face, table, 2},
                     {first, block_800ECF78 + 84, table, 0},
                     {second, face, table, 0}};
    };
    // Byte 0x800BF917 sets the hide word to 1 at 2 and to 0 at 1, where the 7 given before shows
    // that it is really written. The band starts past z 10326 in the depth-cued form and past
    // 10200 in the plain one, and needs a y of -7299 or more. The rectangle pairs belong to the
    // depth-cued form outside zone 44, and in zone 44 the gradient replaces both them and the
    // band.
    play({"stage-b-01",
          0x801185F0,
          {list},
          {{list.u32(12), block_800ECF78},
           {mem.u32(0x800ED8C8), table},
           {zone, 43},
           {mem.u32(0x1F8000F8), {1, 2, 3, 4, 5, 6, 7, 8}}},
          {{draw_triangles, face}, {draw_depth_cued_triangles, face}}},
         {
             {"depth-cued form",
              {two_cells, {mem.u8(0x800BF917), 2}, {ref_z, 10326}},
              {},
              {cells(draw_depth_cued_triangles, draw_depth_cued_quads), draw_rectangle_pairs},
              {{polygon_hide_word, 1},
               {gte::rotation, {1, 2, 3, 4, 5, 6, 7, 8}},
               {gte::far_colour, {0x800, 0x800, 0x800}}}},
             {"plain form",
              {two_cells, {progress_800BFE56, 0x10}, {mem.u8(0x800BF917), 1}, {polygon_hide_word, 7}, {ref_z, 10200}},
              {},
              cells(draw_triangles, draw_quads),
              {polygon_hide_word, 0}},
             {"the band in the depth-cued form",
              {{ref_z, 10327}, {ref_y, -7299}},
              {},
              {draw_rectangle_pairs, draw_band}},
             {"the band in the plain form", {{progress_800BFE56, 0x10}, {ref_z, 10201}}, {}, {draw_band}},
             {"ref_position y below -7299", {{ref_z, 10327}, {ref_y, -7300}}, {}, {draw_rectangle_pairs}},
             {"the gradient", {zone, 44}, {}, {draw_gradient}},
             {"the gradient, plain form", {{zone, 44}, {progress_800BFE56, 0x10}}, {}, {draw_gradient}},
             {"no backdrop while byte 0x800BF816 is set", {{zone, 44}, {mem.u8(0x800BF816), 1}}, {}, {}},
         });
}

// A table slot is one 4-byte word. The size is what a single packet adds to the buffer pointer.
Values drawn_in(int slot, int size) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, packet + size}}; }
// A rejected face must leave the buffer pointer where it was, or the next packet would start after
// a gap.
const Values not_drawn = {prim_buffer_ptr, packet};
// This is the top byte of the face's second word. Its low two bits choose how depth is taken, bit
// 3 ties the face to the zone and bit 0x20 to the hide word.
constexpr Place face_flags = face.u8(7);

/// What both drawers do alike. The scenes give an average depth of 200 and corner depths from 400 to 1200.
Rows common_cases(int size, Address average) {
    // Zone 17 is the one in which faces with bit 3 are left out. Bit 0x20 on its own does not look
    // at the zone, as its drawn row shows.
    const Values zone_17 = {mem.u8(0x1F800207), 17};
    // Corner depths are divided by 4 to match the average: the farthest, 1200, gives slot 300 and
    // the nearest, 400, slot 100. Depth 3 is too near and 4096 too far, while 4095 goes to slot
    // 2047, so large depths share slots. In the last row the middle one of three faces is turned
    // away and uses no buffer space, which puts the second packet at one size and the pointer at
    // two.
    return {
        {.name = "no faces", .given = {a2, 0}, .result = face, .stores = not_drawn, .commands = {}},
        {.name = "the transform's FLAG negative",
         .answers = {gte::rtpt, sets({gte::flag, 0x80000000})},
         .holds = not_drawn,
         .commands = {gte::rtpt}},
        {.name = "edge on", .answers = {gte::nclip, 0}, .holds = not_drawn},
        {.name = "farthest", .given = {face_flags, 1}, .holds = drawn_in(300, size)},
        {.name = "nearest", .given = {face_flags, 2}, .holds = drawn_in(100, size)},
        {.name = "depth 3", .answers = {average, 3}, .holds = not_drawn},
        {.name = "depth 4095 in the last slot", .answers = {average, 4095}, .holds = drawn_in(2047, size)},
        {.name = "depth 4096", .answers = {average, 4096}, .holds = not_drawn},
        {.name = "bit 3 in zone 17", .given = {{face_flags, 8}, zone_17}, .holds = not_drawn},
        {.name = "bit 0x20 with the hide word set",
         .given = {{face_flags, 0x20}, {polygon_hide_word, 1}},
         .holds = not_drawn},
        {.name = "bit 0x20 with the hide word clear",
         .given = {{face_flags, 0x20}, zone_17},
         .holds = drawn_in(200, size)},
        {.name = "bit 3 set, bit 0x20 is not looked at",
         .given = {{face_flags, 0x28}, {polygon_hide_word, 1}, {mem.u8(0x1F800207), 18}},
         .holds = drawn_in(200, size)},
        {.name = "packets stay together",
         .given = {a2, 3},
         .answers = {gte::nclip, {1, -1, 1}},
         .holds = {{prim_buffer_ptr, packet + 2 * size}, {table.u32(800), packet + size}}},
    };
}

TEST(PlainFaces, Triangles) {
    // The first corner lies at (900, 900), off the screen, and the triangle is drawn all the same;
    // this drawer has no screen test like that of the quads.
    const auto depths = [](int a, int b, int c) {
        return Answers{gte::rtpt, sets({{gte::sxy0, {xy(900, 900), 2, 3}}, {gte::sz1, {a, b, c}}})};
    };
    // The 0xEEEE is placed in the upper half of the packet's last word to show that the drawer
    // writes just the lower half there. The vertices are stored as x0 y0 z0 z1 x1 y1 x2 y2 z2,
    // which keeps two z values in one word, so the 6 comes before 4 and 5.
    const Scene scene{"stage-b-01",
                      draw_triangles,
                      {face, table, 1},
                      {{prim_buffer_ptr, packet},
                       {table.u32(800), 0x123456},
                       {face.u32(0), {0x34010203, 0x00A1B2C3, 0x1111, 0x2222}},
                       {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x3333}},
                       {packet.u16(38), 0xEEEE}},
                      {depths(800, 1200, 400), {gte::nclip, 1}, {gte::avsz3, 200}}};
    // The second word packs two colours, 4 bits a channel: in 0xA1B2C3 the high digits give
    // 0xA0B0C0 and the low ones 0x102030. The first colour is used whole, together with its
    // command byte. A triangle face takes 36 bytes and its packet 40.
    play(scene, common_cases(40, gte::avsz3)
                    + Rows{
                        {.name = "drawn, even off the screen",
                         .holds = {drawn_in(200, 40),
                                   {packet.u32(0),
                                    {0x09123456, 0x34010203, xy(900, 900), 0x1111, 0xA0B0C0, 2, 0x2222, 0x102030, 3,
                                     0xEEEE3333}}},
                         .result = face + 36,
                         .commands = {{gte::rtpt, with({{gte::vxy0, xy(1, 2)}, {gte::vxy1, {xy(4, 5), 6, xy(7, 8)}}})},
                                      gte::nclip,
                                      gte::avsz3}},
                        {.name = "mode 3 averages", .given = {face_flags, 3}, .holds = drawn_in(200, 40)},
                    });
    // With the scene's own 800, 1200, 400 these make all six orders of three depths, so each
    // comparison in the search for the nearest and the farthest goes both ways.
    for (const Answers& order : {depths(1200, 400, 800), depths(800, 400, 1200), depths(400, 800, 1200),
                                 depths(400, 1200, 800), depths(1200, 800, 400)}) {
        play(scene, {{"farthest", {face_flags, 1}, order, {}, drawn_in(300, 40)},
                     {"nearest", {face_flags, 2}, order, {}, drawn_in(100, 40)}});
    }
}

TEST(PlainFaces, Quads) {
    // The first three corners are one apart in x. The depths come with the fourth vertex, and the
    // nearest of them, 400, is that vertex's own, so a search over three corners would give a
    // wrong slot.
    const auto corners = [](u32 first_three, u32 last) {
        return Answers{{gte::rtpt, sets({gte::sxy0, {first_three, first_three + 1, first_three + 2}})},
                       {gte::rtps, sets({{gte::sxy2, last}, {gte::sz0, {800, 1200, 600, 400}}})}};
    };
    // Here the first word is packed too: 0x3CD4E5F6 gives 0x3CD0E0F0, with the command byte kept,
    // and 0x405060. The face takes 44 bytes and the packet 52. With a margin of 40, x may run from
    // -40 up to 359. A quad is kept when some corner fits in x and some corner in y, not
    // necessarily the same one: (0, -1) and (500, 239) are enough. Mode 3 takes the nearest depth
    // here, where the triangles average.
    play({"stage-b-01",
          draw_quads,
          {face, table, 1},
          {{prim_buffer_ptr, packet},
           {table.u32(800), 0x123456},
           {face.u32(0), {0x3CD4E5F6, 0x00A1B2C3, 0x1111, 0x2222, 0x44443333}},
           {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
          {corners(1, 4), {gte::nclip, 1}, {gte::avsz4, 200}}},
         common_cases(52, gte::avsz4)
             + Rows{
                 {.name = "drawn",
                  .holds = {drawn_in(200, 52),
                            {packet.u32(0),
                             {0x0C123456, 0x3CD0E0F0, 1, 0x1111, 0x405060, 2, 0x2222, 0xA0B0C0, 3, 0x44443333, 0x102030,
                              4, 0x4444}}},
                  .result = face + 44,
                  .commands = {gte::rtpt, gte::nclip, {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})}, gte::avsz4}},
                 {.name = "mode 3 takes the nearest", .given = {face_flags, 3}, .holds = drawn_in(100, 52)},
                 {.name = "the fourth vertex's FLAG negative",
                  .answers = {gte::rtps, sets({gte::flag, 0x80000000})},
                  .holds = not_drawn},
                 {"beside the screen", {}, corners(xy(320, 0), xy(-40, 0)), {}, not_drawn},
                 {"within the margin", {margin, 40}, corners(xy(400, 0), xy(-40, 0)), {}, drawn_in(200, 52)},
                 {"beyond the margin", {margin, 40}, corners(xy(360, 0), xy(-41, 0)), {}, not_drawn},
                 {"no y on the screen", {}, corners(xy(0, -1), xy(0, 240)), {}, not_drawn},
                 {"one corner in each", {}, corners(xy(0, -1), xy(500, 239)), {}, drawn_in(200, 52)},
             });
}

TEST(ZoneGroupTest, OnlyAsksWithinAGroup) {
    // Bits in a mask are groups, and a zone may belong to two: zone 8 has mask 5 and so shares bit
    // 1 with zone 7 and bit 4 with zone 21, but nothing with zone 10, whose mask is 2.
    const auto group_mask = [](int z) {
        // The first number of a pair is the last zone the mask applies to, so the pairs must stay
        // in rising order.
        const int masks[][2] = {{0, 0}, {7, 1}, {8, 5}, {9, 3}, {12, 2}, {14, 6}, {21, 4}, {25, 8}, {38, 1}, {42, 8}};
        for (const auto& [last, mask] : masks)
            if (z <= last) return mask;
        // Zones 43 and 44 come after the last pair and have no group, so the result is 0 for them
        // even when both zones are equal.
        return 0;
    };
    constexpr Record actor = record(0);
    Machine machine("stage-b-01");
    // The 5 is a value the function could not produce by a plain yes or no, which shows that the
    // resident function's own answer is passed on.
    machine.answer(0x8007778C, 5);
    // All 45 * 45 = 2025 pairs run on one machine, so both zone bytes are set again before each
    // call.
    for (int own = 0; own < 45; ++own) {
        for (int current = 0; current < 45; ++current) {
            machine.given({{actor.u8(0x2A), own}, {mem.u8(0x1F800207), current}});
            // Having a common bit is enough. The failure message names the pair, since the loop
            // itself would not show it, and the test stops at the first pair that differs.
            ASSERT_EQ(machine.call(0x80116B48, actor), group_mask(own) & group_mask(current) ? 5 : 0)
                << own << " from " << current;
        }
    }
}

}  // namespace
}  // namespace test
