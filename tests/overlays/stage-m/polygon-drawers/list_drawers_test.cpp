/*
 * Checks the two stage-m-01 routines that turn lists of triangle and quad faces into GPU packets
 * linked into an ordering table. Each face is projected by the GTE, dropped or given a depth,
 * written as a packet and put at the head of the table slot for that depth. Table-driven rows
 * change one input at a time against a common scene and expect a slot, a drop or exact stores.
 * Rows that fit both routines come from list_rows, which is given the face and packet sizes.
 */
#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address draw_triangles = 0x80112A24, draw_quads = 0x80112CF0;

// The drawers keep their scratch words, the colour mask and two followers of the cursors in registers.
Values held_registers(int face_size, int face_tail, int packet_size, int packet_tail) {
    // The tag's top byte holds the packet length in words without the tag itself: 40 / 4 - 1 = 9
    // for triangles and 52 / 4 - 1 = 12 for quads. t3 and t0 run a fixed tail ahead of the next
    // face and packet, so a change to either size moves them too.
    return {{a0, (packet_size / 4 - 1) << 24},
            {t1, 0x1F800004},
            {t6, 0x1F800000},
            {t7, 0x00F0F0F0},
            {t5, face + face_size},
            {t3, face + face_size + face_tail},
            {t2, packet + packet_size},
            {t0, packet + packet_size + packet_tail}};
}

// The first number in depths is no vertex here: mode 2 ignores the 0 and picks 100. Modes 1 and 2
// divide the chosen depth by 4, rounding down, so 50 lands in slot 12. Far depths are squeezed:
// 16380 / 4 = 4095 lands in slot 2047. A single vertex at 319, 239 is enough to keep a triangle.
// The tag takes the slot's old link before the slot is pointed at the packet, or the earlier chain
// would be lost.
TEST(ListDrawers, DrawsTriangles) {
    const Rows rows = {
        {.name = "a packet",
         .holds = held_registers(36, 0x22, 40, 0x24),
         .stores = {triangle_packet, {packet.u32(0), 0x09001234}, {table.u32(400), packet}, {next_packet, packet + 40}},
         .commands = triangle_commands},
        {"farthest", depths(1, {0, 400, 900, 100}), {}, {}, in_slot(225)},
        {"vertex 0 is farthest", depths(1, {0, 900, 400, 100}), {}, {}, in_slot(225)},
        {"nearest", depths(2, {0, 400, 900, 100}), {}, {}, in_slot(25)},
        {"vertex 0 is nearest", depths(2, {0, 50, 900, 100}), {}, {}, in_slot(12)},
        // Unlike stage H's drawers, a mode other than 1 or 2 sorts by the average, and the whole byte is the mode.
        {"mode 3 takes the average", depths(3, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"mode 5 takes the average", depths(5, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"mode 6 takes the average", depths(6, {0, 100, 900, 400}), {}, {}, in_slot(100)},
        {"the farthest vertex's depth is compressed", depths(1, {0, 16380, 16, 16}), {}, {}, in_slot(2047)},
        {"last column and row", {}, points(xy(319, 239), xy(-1, -1), xy(-1, -1)), {}, in_slot(100)},
        {"too far, with the tag's length left in a0", {}, {gte::avsz3, 4096}, {}, {dropped, {a0, 0x09000000}}},
        // The flags come out into t4, which keeps them.
        {"overflow, its flags left in t4",
         {},
         {gte::rtpt, sets({gte::flag, 0x80001000})},
         {},
         {dropped, {t4, 0x80001000}}},
    };
    play({"stage-m-01", draw_triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         rows + list_rows(gte::avsz3, 36, 40));
}

// All four depths count here, vertex 0 first. Vertex 3 goes through its own rtps after the others,
// so its overflow must drop the face separately, and it alone can bring the quad on screen. The
// mode is compared as a whole byte: 0x81 is not mode 1 and takes the average.
TEST(ListDrawers, DrawsQuads) {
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
        {"vertex 3 overflows, its flags left in t4",
         {},
         {gte::rtps, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {t4, 0x80000000}}},
        {"by vertex 3", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest is linked", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"farthest, vertex 0", depths(1, {1000, 800, 200, 300}), {}, {}, in_slot(250)},
        {"farthest, vertex 3", depths(1, {100, 800, 200, 1200}), {}, {}, in_slot(300)},
        {"nearest is linked", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"nearest, vertex 0", depths(2, {40, 200, 100, 300}), {}, {}, in_slot(10)},
        {"nearest, vertex 3", depths(2, {900, 200, 100, 60}), {}, {}, in_slot(15)},
        {"mode 3 takes the average", depths(3, {900, 200, 100, 60}), {}, {}, in_slot(100)},
        {"mode 0x81 takes the average", depths(0x81, {900, 200, 100, 60}), {}, {}, in_slot(100)},
        {"too near, with the tag's length left in a0", {}, {gte::avsz4, 3}, {}, {dropped, {a0, 0x0C000000}}},
    };
    play({"stage-m-01", draw_quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         rows + list_rows(gte::avsz4, 44, 52));
}

}  // namespace
}  // namespace test
