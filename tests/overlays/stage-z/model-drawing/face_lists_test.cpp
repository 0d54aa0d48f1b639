#include "tests/support/face_lists.h"

namespace test {
namespace {

using namespace face_lists;

constexpr Address triangles = 0x8013484C, quads = 0x80134B74;
const Values unlinked = {{depth_word, 25}, {next_packet, packet}, {table.u32(400), 0x1234}};

/// What holds for both drawers.
Rows common_rows(u32 average, int face_size, int packet_size) {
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
        {"edge on", {}, {gte::nclip, 0}, {}, dropped},
        {"off the screen", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"above and below",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, -5)})}},
         {},
         dropped},
        {"by its last row", {}, points(xy(9, -1), xy(9, 240), xy(9, 239)), {}, in_slot(100)},
        {"near", {}, {average, 20}, {}, in_slot(40)},
        {"biased near", {mode, 4}, {average, 20}, {}, in_slot(30)},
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
    play({"stage-z-01", triangles, {face, table, 1}, {scene, triangle_face}, triangle_answers},
         rows + common_rows(gte::avsz3, 36, 40));
}

TEST(ModelFaces, DrawsQuads) {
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
        {"the fourth corner overflows", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth corner", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"farthest is last", depths(3, {100, 200, 300, 800}), {}, {}, in_slot(200)},
        {"nearest is only noted", depths(2, {900, 200, 100, 300}), {}, {}, unlinked},
        {.name = "tests the squeezed depth that it stored",
         .answers = {gte::avsz4, 3000},
         .accesses = {etc, store(depth_word, 1774), load(depth_word), load(face.u32(16)), etc}},
    };
    play({"stage-z-01", quads, {face, table, 1}, {scene, quad_face}, quad_answers},
         rows + common_rows(gte::avsz4, 44, 52));
}

}  // namespace
}  // namespace test
