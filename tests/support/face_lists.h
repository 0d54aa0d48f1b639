// A scene for the shaded textured list drawers: one face in record 0, packets from record 1, the ordering table in
// record 4. Each list takes its first face in a0, the table in a1 and a count in a2; a face's byte +7 (the top byte of
// its word +4) is the depth mode of most stages' drawers, and stage Z's face flags, whose low two bits are the depth
// rule and whose bit 2 biases the depth; the test and depth pass through the first two scratch words. The packet
// stores, commands and answers below are those of `triangle_face` and `quad_face` drawn into slot 100; each drawer adds
// its own cue and link.
#pragma once

#include "tests/support/machine.h"

namespace test::face_lists {

inline constexpr Record face = record(0), packet = record(1), table = record(4);
inline constexpr Place next_packet = mem.u32(0x800BF544), mode = face.u8(7), test_word = mem.s32(0x1F800000),
                       depth_word = mem.s32(0x1F800004);
inline constexpr Place face_flags = mode;  // stage Z's drawers

/// The next packet at record 1, and a packet already in slot 100 of the table.
inline const Values scene = {{next_packet, packet}, {table.u32(4 * 100), 0x1234}};
inline const Values dropped = {next_packet, packet};

/// A triangle and a quad: their words up to the vertices, then the vertices' halfwords from +16 and +20.
inline const Values triangle_face = {{face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
                                     {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}};
inline const Values quad_face = {{face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
                                 {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};

inline Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }

/// What a triangle's packet gets before it is cued or linked: colours and vertices, the test word, the depth twice
/// and the last halfword, in the order of the stores.
inline const Values triangle_packet = {{packet.u32(4), 0x3C123456},
                                       {packet.u32(12), 0x111110FF},
                                       {packet.u32(24), 0x222210FF},
                                       {test_word, 0},
                                       {packet.u32(16), 0x00A0C0E0},
                                       {test_word, 1},
                                       {packet.u32(8), xy(-10, 100)},
                                       {packet.u32(20), xy(100, -20)},
                                       {packet.u32(32), xy(400, 300)},
                                       {packet.u32(28), 0x00B0D0F0},
                                       {depth_word, 100},
                                       {depth_word, 100},
                                       {packet.u16(36), 0x10FF}};
/// What a quad's packet gets up to its fourth vertex.
inline const Values quad_packet = {{packet.u32(4), 0x3C103050},
                                   {packet.u32(16), 0x00204060},
                                   {test_word, 0},
                                   {packet.u32(12), 0x111110FF},
                                   {test_word, 1},
                                   {packet.u32(8), xy(400, 1)},
                                   {packet.u32(20), xy(500, 2)},
                                   {packet.u32(32), xy(10, 3)},
                                   {packet.u32(28), 0x00A0C0E0},
                                   {packet.u32(40), 0x00B0D0F0},
                                   {packet.u32(24), 0x222210FF},
                                   {test_word, 0},
                                   {packet.u32(44), xy(500, 4)}};

/// The commands for the vertices of `triangle_face` and `quad_face`, and the answers that make one packet in slot 100.
inline const Calls triangle_commands = {
    {gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})}, gte::nclip, gte::avsz3};
inline const Calls quad_commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                                    gte::nclip,
                                    {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                                    gte::avsz4};
inline Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {next_packet, any}}; }
inline Values depths(int rule, std::initializer_list<Word> values) { return {{mode, rule}, {gte::sz0, values}}; }
inline const Answers triangle_answers = {
    points(xy(-10, 100), xy(100, -20), xy(400, 300)), {gte::nclip, 1}, {gte::avsz3, 100}};
inline const Answers quad_answers = {points(xy(400, 1), xy(500, 2), xy(10, 3)),
                                     {gte::nclip, 1},
                                     {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
                                     {gte::avsz4, 100}};

/// What holds for every list of these drawers, whatever they make of a depth.
inline Rows walk_and_cull_rows(int face_size, int packet_size) {
    return {
        {.name = "empty list",
         .given = {a2, 0},
         .holds = only({{next_packet, packet}, {a2, 0xFFFFFFFF}}),
         .result = face,
         .stores = {{next_packet, packet}}},
        {"overflow",
         {},
         {gte::rtpt, sets({gte::flag, 0x80000000})},
         {},
         {dropped, {test_word, 0x80000000}},
         face + face_size},
        {"edge on", {}, {gte::nclip, 0}, {}, dropped},
        {"facing away", {}, {gte::nclip, -5}, {}, dropped},
        {"off the screen", {}, points(xy(320, 9), xy(330, 9), xy(-1, 9)), {}, dropped},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9)), {}, in_slot(100)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9)), {}, dropped},
        {"above and below",
         {},
         {points(xy(9, -1), xy(9, 240), xy(9, 300)), {gte::rtps, sets({gte::sxy2, xy(9, -5)})}},
         {},
         dropped},
        {"column and row from two vertices", {}, points(xy(400, 9), xy(9, 300), xy(-4, 300)), {}, in_slot(100)},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(400), packet + packet_size},
          {packet.u32(packet_size), packet | (packet_size / 4 - 1) << 24},
          {packet.u32(0), 0x1234 | (packet_size / 4 - 1) << 24},
          {next_packet, packet + 2 * packet_size},
          {a2, 0xFFFFFFFF}},  // the count runs down past 0
         face + 2 * face_size},
    };
}

/// How an average depth finds its slot, where it is taken unchanged: `average` is AVSZ3 or AVSZ4.
inline Rows squeezed_depth_rows(u32 average) {
    return {
        {"too near", {}, {average, 3}, {}, {dropped, {depth_word, -1}}},
        {"nearest slot", {}, {average, 4}, {}, in_slot(4)},
        {"first squeezed depth", {}, {average, 1025}, {}, in_slot(1024)},
        {"squeezed", {}, {average, 3000}, {}, in_slot(3000 / 4 + 1024)},
        {"farthest slot", {}, {average, 4095}, {}, in_slot(2047)},
        {"too far", {}, {average, 4096}, {}, {dropped, {depth_word, -1}}},
    };
}

/// Both of the above.
inline Rows list_rows(u32 average, int face_size, int packet_size) {
    return walk_and_cull_rows(face_size, packet_size) + squeezed_depth_rows(average);
}

}  // namespace test::face_lists
