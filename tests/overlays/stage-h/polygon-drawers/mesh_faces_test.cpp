/*
 * Checks the drawers that turn lists of triangle and quad faces into GPU packets linked into an
 * ordering table, and the driver that runs both drawers on one mesh block. A drawer takes a face
 * list, the table and a count, and returns the address just past its list. The driver gives the
 * triangle drawer's result to the quad drawer as its list, so a drawer has to step over the faces
 * it drops as well. Most rows also run against the copies in other stage modules.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x801157CC, draw_quads = 0x80115A70, draw_mesh_block = 0x80115DA4;

TEST(MeshFaces, DrawsTriangles) {
    // The slot is a quarter of the chosen depth: 900 gives 225, 100 gives 25. The leading 0 in the
    // depth sets is no vertex's depth; a search that took it would put the nearest rows in slot 0.
    // 16380 / 4 would be slot 4095, where compression gives 2047. In the tag 0x09001234 the top
    // byte counts the 9 words after it (4 + 36 = 40 bytes), and the rest is the link to what the
    // slot held before.
    const Rows rows = {
        {.name = "a packet",
         .stores = {triangle_packet, {packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}},
         .commands = triangle_commands},
        // Depth mode 1 stores the three depths at +0, +4 and +8 of the frame.
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, {in_slot(225), {frame(16).u32(0), {400, 900, 100}}}},
        {"first is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest by mode 2", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(25)},
        {"nearest by any other mode", depths(0xFF, {0, 100, 900, 400}), {}, {}, in_slot(25)},
        {"the farthest vertex's depth is compressed", depths(1, {0, 16380, 16, 16}), {}, {}, in_slot(2047)},
    };
    for (const auto& [module, drawer] : {std::pair{"stage-h-01", draw_triangles},
                                         {"stage-t-01 stage-t-02", 0x8010BB40},
                                         {"stage-u", 0x8010B6BC},
                                         {"stage-v-01", 0x80113EB4}})
        play({module, drawer, {face, table, 1}, {scene, triangle_face}, triangle_answers},
             rows + list_rows(gte::avsz3, 36, 40));
}

TEST(MeshFaces, DrawsQuads) {
    // With a depth mode set, a quad's packet is not linked: the drawer notes the depth in
    // depth_word (800 / 4 = 200, 100 / 4 = 25) and drops the face. In the first row it is linked
    // into slot 100. Its tag counts 12 words, so the next packet starts 4 + 48 = 52 bytes on.
    const Rows rows = {
        {.name = "a packet",
         .stores = {quad_packet,
                    {packet.u32(24), 0x222210FF},
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"the fourth vertex's FLAG error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest is only noted", depths(1, {100, 800, 200, 300}), {}, {}, {dropped, {depth_word, 200}}},
        {"nearest is only noted",
         depths(2, {900, 200, 100, 300}),
         {},
         {},
         {dropped, {depth_word, 25}, {frame(16).u32(0), {900, 200, 100, 300}}}},
    };
    for (const auto& [module, drawer] : {std::pair{"stage-h-01", draw_quads},
                                         {"stage-t-01 stage-t-02", 0x8010BDE4},
                                         {"stage-u", 0x8010B960},
                                         {"stage-v-01", 0x80114158}})
        play({module, drawer, {face, table, 1}, {scene, quad_face}, quad_answers},
             rows + list_rows(gte::avsz4, 44, 52));
}

// The searches hold a triangle's first two depths in a3 and a0 and its last in v1, and a quad's first pair read
// second first into a3 and v1: a run resumed inside a search finds the depths there, the rest still on the stack.
TEST(MeshFaces, ASearchResumedInsideFindsItsDepthsInTheirRegisters) {
    // a2 is the count of faces left. At 0 the resumed face is the last one, so the drawer returns
    // the address one face further on.
    const Values held = {{t0, face}, {t1, packet}, {a1, table}, {a2, 0}};
    play({"stage-h-04", draw_triangles, {}, {scene, triangle_face, held}},
         {{.name = "farthest, the first against the third",
           .given = {{a3, 900}, {a0, 400}, {v1, 1200}, {v0, 0}},
           .holds = in_slot(1200 / 4),
           .result = face + 36,
           .start = 0x80115964},
          {.name = "nearest, the second against the third",
           .given = {{a3, 500}, {a0, 200}, {v1, 800}, {v0, 1}},
           .holds = in_slot(200 / 4),
           .result = face + 36,
           .start = 0x801159B0}});
    // The depths are 1000 and 800 in registers and 200 and 300 on the stack, so the noted value is
    // 1000 / 4 = 250. Here a0 holds no depth but the length byte of the packet tag, 12 words.
    play({"stage-h-04", draw_quads, {}, {scene, quad_face, held}},
         {{.name = "farthest, the first of the first pair wins",
           .given = {{v1, 1000}, {a3, 800}, {a0, 0x0C000000}, {stack.u32(8), 200}, {stack.u32(12), 300}},
           .holds = {dropped, {depth_word, 1000 / 4}},
           .result = face + 44,
           .start = 0x80115C84}});
}

TEST(MeshFaces, DrawsABlocksTwoLists) {
    constexpr Record block = record(2);
    // The answers do not fit the counts: three triangles of 36 bytes from +16 would end at +124,
    // not +100. The quad list at +100 can therefore come from the returned address alone, not from
    // arithmetic on the count.
    play({"stage-h-01",
          draw_mesh_block,
          {block, table},
          {{block.u16(0), 3}, {block.u16(2), 2}},
          {{draw_triangles, block + 100}, {draw_quads, block + 188}}},
         {
             {.name = "both lists",
              // the counts word stays in s0 and the table in s1 across the calls
              .calls = {{draw_triangles, block + 16, table, 3, with({{ra, 0x80115DC8}, {s0, 0x00020003}, {s1, table}})},
                        {draw_quads, block + 100, table, 2, with({{ra, 0x80115DD8}, {s0, 0x00020003}, {s1, table}})}},
              .result = block + 188},
         });
    // Here the drawers themselves run. With both counts 0 each returns its list unchanged, so the
    // result is the end of the 16-byte header.
    play({"stage-h-01", draw_mesh_block, {block, table}, {}, {{all_others, runs}}},
         {{.name = "empty block", .holds = only(), .result = block + 16}});
}

TEST(MeshFaces, CopiesInOtherStagesCallTheirOwnDrawers) {
    // Whole 16-bit counts are passed on.
    constexpr Record block = record(2);
    struct Copy {
        const char* module;
        Address driver, triangles, after_triangles, quads, after_quads;
    };
    // The return addresses tie each call to the copy's own call site. The triangle count 0x012C is
    // 300; a driver that read a byte would pass 44.
    for (const Copy& copy : {Copy{"stage-j-01", 0x801109CC, 0x801103F4, 0x801109F0, 0x80110698, 0x80110A00},
                             Copy{"stage-l-01", 0x80114A30, 0x80114458, 0x80114A54, 0x801146FC, 0x80114A64},
                             Copy{"stage-t-01", 0x8010C118, 0x8010BB40, 0x8010C13C, 0x8010BDE4, 0x8010C14C},
                             Copy{"stage-t-02", 0x8010C118, 0x8010BB40, 0x8010C13C, 0x8010BDE4, 0x8010C14C},
                             Copy{"stage-u", 0x8010BC94, 0x8010B6BC, 0x8010BCB8, 0x8010B960, 0x8010BCC8}}) {
        SCOPED_TRACE(copy.module);
        play({copy.module,
              copy.driver,
              {block, table},
              {{block.u32(0), 0x0002012C}},
              {{copy.triangles, block + 500}, {copy.quads, block + 588}}},
             {{.name = "both lists",
               .calls = {{copy.triangles, block + 16, table, 300, with({ra, copy.after_triangles})},
                         {copy.quads, block + 500, table, 2, with({ra, copy.after_quads})}},
               .result = block + 588}});
    }
}

TEST(MeshFaces, TheQuadListOfACopyStartsWhereItsTrianglesEnd) {
    // The copies' own drawers run: faces that the GTE leaves edge on are dropped, and still passed over.
    constexpr Record block = record(2);
    for (const auto& [module, driver] : {std::pair{"stage-t-01", 0x8010C118}, {"stage-u", 0x8010BC94}}) {
        SCOPED_TRACE(module);
        // Two triangles end at 16 + 72 = 88 and three quads at 88 + 132 = 220. The count in a2
        // runs down past 0, so it is -1 when the drawers are done.
        play({module, driver, {block, table}, {{next_packet, packet}}, {{all_others, runs}}},
             {{.name = "empty block", .holds = only({next_packet, packet}), .result = block + 16},
              {.name = "triangles only",
               .given = {block.u32(0), 0x00000002},
               .holds = {dropped, {a2, 0xFFFFFFFF}},
               .result = block + 16 + 2 * 36},
              {.name = "both lists",
               .given = {block.u32(0), 0x00030002},
               .holds = {dropped, {a2, 0xFFFFFFFF}},
               .result = block + 16 + 2 * 36 + 3 * 44}});
    }
}

}  // namespace
}  // namespace test
