#include "tests/support/face_lists.h"

#include <string_view>
#include <vector>

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x8010BC40, draw_quads = 0x8010BF28;
constexpr Address draw_block_triangles = 0x8010C3A4, draw_block_quads = 0x8010C664, draw_polygon_block = 0x8010C9B4;

/// The rows that every list renderer of this kind shares, and the last column and row of the screen, but for the two
/// nearest depths: here a depth from -399 to 39 is raised to 40 before it is compressed.
Rows shared_rows(u32 average, int face_size, int packet_size) {
    std::vector<Row> kept;
    for (const Row& row : list_rows(average, face_size, packet_size))
        if (std::string_view(row.name) != "too near" && std::string_view(row.name) != "nearest slot")
            kept.push_back(row);
    kept.push_back({"last column and row", {}, points(xy(319, 239), xy(-1, -1), xy(-1, -1)), {}, in_slot(100)});
    return {kept.data(), kept.size()};
}

/// A face that takes one vertex's depth meets the near clamp with its quarter depth.
const Row raised_vertex_depth = {
    "a vertex's quarter depth is raised too", depths(1, {0, 156, 156, 156, 156}), {}, {}, in_slot(40)};

/// `reach` is how far back the near window goes: 399 here and in stage T, 599 in stage U.
Rows near_clamp_rows(u32 average, int reach = 399) {
    return {
        {"the average at 0 is raised to 40", {}, {average, 0}, {}, in_slot(40)},
        {"39 is raised to 40", {}, {average, 39}, {}, in_slot(40)},
        {"41 stays", {}, {average, 41}, {}, in_slot(41)},
        {"the window's far end is raised to 40", {}, {average, -reach}, {}, in_slot(40)},
        {"past the window is too near", {}, {average, -reach - 1}, {}, {dropped, {depth_word, -1}}},
    };
}

/// The overlays that hold the model part pair, with the reach of their near windows.
struct PartPair {
    const char* modules;
    Address triangles, quads;
    int reach;
};
constexpr PartPair part_pairs[] = {
    {"stage-s", draw_triangles, draw_quads, 399},
    {"stage-t", 0x8010B3DC, 0x8010B6C4, 399},
    {"stage-u", 0x8010AF58, 0x8010B240, 599},
};

// The lists keep their scratch words, the colour mask and two followers of the cursors in registers, and the link
// word's length byte in a0.
Values held_registers(int face_size, int face_tail, int packet_size, int packet_tail) {
    return {{a0, (packet_size / 4 - 1) << 24},
            {t1, 0x1F800004},
            {t6, 0x1F800000},
            {t7, 0x00F0F0F0},
            {t5, face + face_size},
            {t3, face + face_size + face_tail},
            {t2, packet + packet_size},
            {t0, packet + packet_size + packet_tail}};
}

const Values triangle_link = {{packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}};

/// Both quad lists read the first z word before its point and the third point before its z word, then the colours;
/// the fourth vertex's point comes before the z word that it shares with the third.
const Row quad_words_in_order = {.name = "the words of a quad in order",
                                 .accesses = {load(mem.u32(0x800BF544)), load(face.u32(0x18)), load(face.u32(0x14)),
                                              load(face.u32(0x1C)), load(face.u32(0x20)), load(face.u32(0x24)),
                                              load(face.u32(0)), etc, load(face.u32(0x28)), load(face.u32(0x24)), etc}};

TEST(ModelPartFaces, DrawsTriangles) {
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(36, 0x22, 40, 0x24),
         .stores = {triangle_packet, triangle_link},
         .commands = triangle_commands},
        // Each mode that takes one vertex's depth keeps the three depths in its own words of the frame.
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, {in_slot(225), {frame(24).u32(0), {400, 900, 100}}}},
        {"first is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest", depths(2, {0, 400, 900, 800}), {}, {}, {in_slot(100), {frame(24).u32(12), {400, 900, 800}}}},
        {"first is nearest", depths(2, {0, 200, 900, 800}), {}, {}, in_slot(50)},
        {"mode 3 takes the average", depths(3, {0, 400, 900, 800}), {}, {}, in_slot(100)},
        {"mode 0xFF takes the average", depths(0xFF, {0, 400, 900, 800}), {}, {}, in_slot(100)},
        raised_vertex_depth,
    };
    for (const PartPair& pair : part_pairs) {
        SCOPED_TRACE(pair.modules);
        play({pair.modules, pair.triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
             rows + near_clamp_rows(gte::avsz3, pair.reach) + shared_rows(gte::avsz3, 36, 40));
    }
}

TEST(ModelPartFaces, DrawsQuadsOfEveryMode) {
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(44, 0x10, 52, 0x30),
         .stores = {quad_packet,
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"the fourth vertex raises a GTE error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        // As for triangles, with the four depths.
        {"farthest",
         depths(1, {400, 3200, 800, 1200}),
         {},
         {},
         {in_slot(800), {frame(32).u32(0), {400, 3200, 800, 1200}}}},
        {"farthest, the first vertex", depths(1, {4000, 3200, 800, 1200}), {}, {}, in_slot(1000)},
        {"farthest, the last vertex", depths(1, {400, 3200, 800, 3600}), {}, {}, in_slot(900)},
        {"nearest",
         depths(2, {3600, 800, 400, 1200}),
         {},
         {},
         {in_slot(100), {frame(32).u32(16), {3600, 800, 400, 1200}}}},
        {"nearest, the first vertex", depths(2, {240, 800, 400, 1200}), {}, {}, in_slot(60)},
        {"nearest, the last vertex", depths(2, {3600, 800, 400, 280}), {}, {}, in_slot(70)},
        {"mode 0x81 takes the average", depths(0x81, {3600, 800, 400, 280}), {}, {}, in_slot(100)},
        raised_vertex_depth,
        quad_words_in_order,
    };
    for (const PartPair& pair : part_pairs) {
        SCOPED_TRACE(pair.modules);
        play({pair.modules, pair.quads, {face, table, 1}, {scene, quad_face}, quad_answers},
             rows + near_clamp_rows(gte::avsz4, pair.reach) + shared_rows(gte::avsz4, 44, 52));
    }
}

TEST(PolygonBlockFaces, DrawsTrianglesByTheirNearestVertexPastMode1) {
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(36, 0x22, 40, 0x24),
         .stores = {triangle_packet, triangle_link},
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"first is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest by mode 2", depths(2, {0, 400, 900, 800}), {}, {}, in_slot(100)},
        {"first is nearest", depths(2, {0, 200, 900, 800}), {}, {}, in_slot(50)},
        {"nearest by mode 3", depths(3, {0, 400, 900, 800}), {}, {}, in_slot(100)},
        {"nearest by mode 0xFF", depths(0xFF, {0, 900, 400, 800}), {}, {}, in_slot(100)},
        raised_vertex_depth,
    };
    play({"stage-s", draw_block_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         rows + near_clamp_rows(gte::avsz3) + shared_rows(gte::avsz3, 36, 40));
}

TEST(PolygonBlockFaces, DrawsOnlyQuadsThatTakeTheAverageDepth) {
    // A quad that takes one vertex's depth is dropped once its depth is stored, its packet written up to the fourth
    // vertex.
    const Values written = {quad_packet, {packet.u32(24), 0x222210FF}};
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(44, 0x10, 52, 0x30),
         .stores = {written,
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"the fourth vertex raises a GTE error", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth vertex", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {.name = "farthest is only stored",
         .given = depths(1, {400, 3200, 800, 1200}),
         .holds = {dropped, {depth_word, 800}},
         .stores = {written, {depth_word, 800}, {next_packet, packet}}},
        {"nearest is only stored", depths(2, {3600, 800, 400, 1200}), {}, {}, {dropped, {depth_word, 100}}},
        {"so is nearest by mode 3", depths(3, {3600, 800, 400, 280}), {}, {}, {dropped, {depth_word, 70}}},
        {"a stored depth is not raised", depths(1, {0, 8, 8, 8, 8}), {}, {}, {dropped, {depth_word, 2}}},
        quad_words_in_order,
    };
    play({"stage-s", draw_block_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         rows + near_clamp_rows(gte::avsz4) + shared_rows(gte::avsz4, 44, 52));
}

// The farthest and nearest choices hold a triangle's first two depths in a3 and a0 and its last in v1, and a
// quad's first two depths, the second read first, in a3 and v1: a run resumed inside a choice, at the block entries
// that other modules export among them, finds the depths there, the rest still on the stack.
TEST(PolygonBlockFaces, AChoiceResumedInsideFindsItsDepthsInTheirRegisters) {
    const Values triangle_run = {{t5, face},          {t3, face + 0x22}, {t2, packet},
                                 {t0, packet + 0x24}, {t1, 0x1F800004},  {t6, 0x1F800000},
                                 {t7, 0x00F0F0F0},    {a1, table},       {a2, 0}};
    const Values quad_run = {{t5, face},       {t3, face + 0x10}, {t2, packet},     {t0, packet + 0x30},
                             {t1, 0x1F800004}, {t6, 0x1F800000},  {t7, 0x00F0F0F0}, {a1, table},
                             {a2, 0},          {a0, 0x0C000000}};
    play({"stage-s", draw_block_triangles, {}, {scene, triangle_face, triangle_run}},
         {{.name = "farthest, the first against the third",
           .given = {{a3, 900}, {a0, 400}, {v1, 1200}, {v0, 0}},
           .holds = {in_slot(1200 / 4), {depth_word, 1200 / 4}},
           .result = face + 36,
           .start = 0x8010C53C},
          {.name = "nearest, the second against the third",
           .given = {{a3, 500}, {a0, 200}, {v1, 800}, {v0, 1}},
           .holds = {in_slot(200 / 4), {depth_word, 200 / 4}},
           .result = face + 36,
           .start = 0x8010C588}});
    play({"stage-s", draw_block_quads, {}, {scene, quad_face, quad_run}},
         {{.name = "farthest, the first of vertices 0 and 1 wins",
           .given = {{v1, 1000}, {a3, 800}, {stack.u32(8), 200}, {stack.u32(12), 300}},
           .holds = {dropped, {depth_word, 1000 / 4}},
           .result = face + 44,
           .start = 0x8010C878}});
}

TEST(PolygonBlockFaces, DispatcherDrawsTheTrianglesThenTheQuads) {
    constexpr Record block = record(2);
    play({"stage-s",
          draw_polygon_block,
          {block, table},
          {{block.u32(0), 0x0002FFFF}},
          {{draw_block_triangles, block + 100}, {draw_block_quads, block + 188}}},
         {
             {.name = "both lists, whole 16-bit counts",
              // the counts word stays in s0 and the table in s1 across the calls
              .calls = {{draw_block_triangles, block + 16, table, 0xFFFF,
                         with({{ra, 0x8010C9D8}, {s0, 0x0002FFFF}, {s1, table}})},
                        {draw_block_quads, block + 100, table, 2,
                         with({{ra, 0x8010C9E8}, {s0, 0x0002FFFF}, {s1, table}})}},
              .result = block + 188},
         });
    play({"stage-s",
          draw_polygon_block,
          {block, table},
          {{block.u16(2), 3}},
          {{draw_block_triangles, runs}, {draw_block_quads, block + 148}}},
         {{.name = "no triangles",
           .calls = {{draw_block_triangles, block + 16, table, 0}, {draw_block_quads, block + 16, table, 3}}}});
    play({"stage-s", draw_polygon_block, {block, table}, {}, {{all_others, runs}}},
         {{.name = "empty block", .holds = only(), .result = block + 16}});
}

}  // namespace
}  // namespace test
