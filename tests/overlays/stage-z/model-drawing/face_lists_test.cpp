/*
 * Checks the two routines that turn a list of model faces into GPU packets, one for triangles and
 * one for quads. A face is projected by the GTE, dropped if it overflows, has no area or lies off
 * the screen, then given a depth that selects the table slot its packet is linked into. Rows
 * shared by both drawers take the face and packet sizes as parameters, and further rows cover what
 * differs. The last test pins the stores to their instructions, so a change that leaves the same
 * memory behind can still fail it.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x8013484C, draw_quads = 0x80134B74;
// Slot 100 lies at byte 400 of the table. Its old link 0x1234 and the unmoved packet pointer show
// that nothing was queued, although the depth was stored.
const Values unlinked = {{depth_word, 25}, {next_packet, packet}, {table.u32(400), 0x1234}};

/// What holds for both drawers.
Rows common_rows(u32 average, int face_size, int packet_size) {
    // One vertex inside is enough to keep a face. Inside means x from -margin to 319 + margin, so
    // with a margin of 16 both -16 and 335 pass while -17 and 336 do not, and y from 0 to 239. A
    // dropped face still advances the returned address by its size, so the list goes on. Of two
    // faces in one slot the later becomes the head and its tag points at the earlier, whose tag
    // keeps the old 0x1234; a tag's high byte is the packet's length in words without the tag.
    return {
        {.name = "empty list",
         .given = {a2, 0},
         .holds = only({next_packet, packet}),
         .result = face,
         .stores = {{next_packet, packet}}},
        {"overflow",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         face + face_size},
        {"NCLIP of 0", {}, {gte::nclip, 0}, {}, dropped},
        {"off the screen", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"above and below",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, -5)})}},
         {},
         dropped},
        {"by the y of vertex 2", {}, points(xy(9, -1), xy(9, 240), xy(9, 239)), {}, in_slot(100)},
        {"near", {}, {average, 20}, {}, in_slot(40)},
        {"biased near", {face_flags, 4}, {average, 20}, {}, in_slot(30)},
        {"squeezed", {}, {average, 3000}, {}, in_slot(3000 / 4 + 1024)},
        {"too far", {}, {average, 5000}, {}, {dropped, {depth_word, -1}}},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | (packet_size / 4 - 1) << 24},
          {packet.u32(0), 0x1234 | (packet_size / 4 - 1) << 24},
          {next_packet, packet + 2 * packet_size}},
         face + 2 * face_size},
    };
}

TEST(ModelFaces, DrawsTriangles) {
    // Rules 1 and 3 take the farthest vertex and rule 2 the nearest, divided by 4: 900 gives 225
    // and 100 gives 25. The leading 0 is not one of the triangle's vertices, or the nearest would
    // come out as 0. Under rule 2 the depth is written but the face is not linked.
    const Rows rows = {
        {.name = "a packet",
         .stores = {triangle_packet, {packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}},
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"farthest by a rule of 3", depths(3, {0, 400, 100, 900}), {}, {}, in_slot(225)},
        {"first is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest is only noted", depths(2, {0, 400, 900, 100}), {}, {}, unlinked},
        {"nearest is first", depths(2, {0, 100, 900, 400}), {}, {}, {depth_word, 25}},
        {.name = "tests the squeezed depth that it stored",
         .answers = {gte::avsz3, 3000},
         .accesses = {etc, store(depth_word, 1774), load(depth_word), load(face.u16(34)), etc}},
    };
    // A triangle takes 36 bytes in the list and 40 as a packet, so its tag carries 40 / 4 - 1 = 9.
    // The shared rows add the depth limits: an average of 20 is lifted to 40, 3000 is squeezed to
    // 3000 / 4 + 1024 = 1774, and 5000 leaves -1 in the depth word and no packet.
    play({"stage-z-01", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         rows + common_rows(gte::avsz3, 36, 40));
}

TEST(ModelFaces, DrawsQuads) {
    // The fourth vertex is projected by a separate RTPS, so it can overflow on its own and drop
    // the quad, or be the one that keeps it on the screen. All four depths count here, the first
    // included: 800 gives slot 200 whether it belongs to vertex 1 or vertex 3, and a nearest of
    // 100 gives 25.
    const Rows rows = {
        {.name = "a packet",
         .stores = {quad_packet,
                    {depth_word, 100},
                    {depth_word, 100},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 52}},
         .commands = quad_commands},
        {"vertex 3 overflows", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by vertex 3", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"farthest is last", depths(3, {100, 200, 300, 800}), {}, {}, in_slot(200)},
        {"nearest is only noted", depths(2, {900, 200, 100, 300}), {}, {}, unlinked},
        {.name = "tests the squeezed depth that it stored",
         .answers = {gte::avsz4, 3000},
         .accesses = {etc, store(depth_word, 1774), load(depth_word), load(face.u32(16)), etc}},
    };
    // A quad takes 44 bytes in the list and 52 as a packet, hence 52 / 4 - 1 = 12, the 0x0C in its
    // tag. Its average comes from AVSZ4 instead of AVSZ3.
    play({"stage-z-01", draw_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         rows + common_rows(gte::avsz4, 44, 52));
}

/// Where each drawer keeps its depth: the stores of the farthest and nearest vertex (in the delay slots of their
/// jumps), of the average, of the lowest depth, of the squeezed depth, of a depth out of range and of the bias.
struct DepthMarks {
    // The marks are filled in by position, so the order of these fields must match the address
    // lists given in the last test.
    Address farthest, nearest, average, lowest_depth, squeezed, out_of_range, biased;
};

/// The depth stores that depend on the face take the instruction of their own block.
Rows depth_mark_rows(u32 average, DepthMarks at, Values farthest_of_225, Values nearest_of_25) {
    // The biased row follows one depth through its stores: the average 20 is written, lifted to
    // 40, written again as 40 by the squeezing step, which leaves small depths alone, and lowered
    // to 30 by flag 4. The word is read back between these stores, so keeping the depth in a
    // register would break the row. An average of 5000 is first written as 2360, which is 5000 /
    // 16 + 2048, and then replaced by -1.
    return {
        {.name = "farthest vertex",
         .given = farthest_of_225,
         .accesses = {etc, store(depth_word, 225, marked(at.farthest)), etc}},
        {.name = "nearest vertex",
         .given = nearest_of_25,
         .accesses = {etc, store(depth_word, 25, marked(at.nearest)), etc}},
        {.name = "near and biased",
         .given = {face_flags, 4},
         .answers = {average, 20},
         .accesses = {etc, store(depth_word, 20, marked(at.average)), load(depth_word),
                      store(depth_word, 40, marked(at.lowest_depth)), load(depth_word),
                      store(depth_word, 40, marked(at.squeezed)), load(depth_word),
                      store(depth_word, 30, marked(at.biased)), etc}},
        {.name = "out of range",
         .answers = {average, 5000},
         .accesses = {etc, store(depth_word, 2360, marked(at.squeezed)), store(depth_word, -1, marked(at.out_of_range)),
                      etc}},
    };
}

TEST(ModelFaces, MarkEachStoreWithItsInstruction) {
    // The test word is written twice for a triangle, first 0 and then 1, and the second write must
    // not be merged with the first. The tag is written before the slot, and the packet pointer
    // moves last.
    const Rows triangle_rows = {
        {.name = "a packet",
         .accesses = {etc,
                      store(packet.u32(4), any, marked(0x801348AC)),
                      etc,
                      store(packet.u32(12), any, marked(0x801348BC)),
                      etc,
                      store(packet.u32(24), any, marked(0x801348C8)),
                      etc,
                      store(test_word, 0, marked(0x801348D8)),
                      etc,
                      store(packet.u32(16), any, marked(0x801348F4)),
                      store(test_word, 1, marked(0x801348F8)),
                      etc,
                      store(packet.u32(8), any, marked(0x8013490C)),
                      store(packet.u32(20), any, marked(0x80134910)),
                      store(packet.u32(32), any, marked(0x80134914)),
                      etc,
                      store(packet.u32(28), any, marked(0x80134994)),
                      etc,
                      store(packet.u16(36), any, marked(0x80134B1C)),
                      etc,
                      store(packet.u32(0), any, marked(0x80134B3C)),
                      store(table.u32(400), packet, marked(0x80134B40)),
                      store(next_packet, packet + 40, marked(0x80134B64))}},
    };
    // The shared depth rows run with the triangle's own store addresses. Their inputs are chosen
    // so that the farthest vertex, 900, gives 225 and the nearest, 100, gives 25.
    play({"stage-z-01", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         triangle_rows
             + depth_mark_rows(gte::avsz3,
                               {0x80134A38, 0x80134A90, 0x80134A98, 0x80134AB4, 0x80134AD0, 0x80134AE4, 0x80134B00},
                               depths(1, {0, 400, 900, 100}), depths(2, {0, 400, 900, 100})));

    // A quad writes the test word a third time, as 0, once its fourth vertex is projected. The
    // texture and colour words are spread among the position stores, so the packet is not filled
    // from front to back.
    const Rows quad_rows = {
        {.name = "a packet",
         .accesses = {etc,
                      store(packet.u32(4), any, marked(0x80134BE0)),
                      etc,
                      store(packet.u32(16), any, marked(0x80134BF0)),
                      etc,
                      store(test_word, 0, marked(0x80134C00)),
                      etc,
                      store(packet.u32(12), any, marked(0x80134C20)),
                      store(test_word, 1, marked(0x80134C24)),
                      etc,
                      store(packet.u32(8), any, marked(0x80134C38)),
                      store(packet.u32(20), any, marked(0x80134C3C)),
                      store(packet.u32(32), any, marked(0x80134C40)),
                      etc,
                      store(packet.u32(28), any, marked(0x80134C58)),
                      etc,
                      store(packet.u32(40), any, marked(0x80134C68)),
                      etc,
                      store(packet.u32(24), any, marked(0x80134C74)),
                      store(test_word, 0, marked(0x80134C80)),
                      etc,
                      store(packet.u32(44), any, marked(0x80134C94)),
                      etc,
                      store(packet.u32(36), any, marked(0x80134EBC)),
                      store(packet.u32(48), any, marked(0x80134EC4)),
                      etc,
                      store(packet.u32(0), any, marked(0x80134EE4)),
                      store(table.u32(400), packet, marked(0x80134EE8)),
                      store(next_packet, packet + 52, marked(0x80134F0C))}},
    };
    // The same depths are expected as for triangles, 225 and 25, but the quad's first entry is a
    // real vertex: in the nearest case it holds the 900.
    play({"stage-z-01", draw_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         quad_rows
             + depth_mark_rows(gte::avsz4,
                               {0x80134DDC, 0x80134E30, 0x80134E38, 0x80134E54, 0x80134E70, 0x80134E84, 0x80134EA0},
                               depths(1, {100, 900, 200, 300}), depths(2, {900, 200, 100, 300})));
}

}  // namespace
}  // namespace test
