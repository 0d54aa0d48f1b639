/*
 * Plays the two face loops and the model-block routine of "stage-i-01" against prepared
 * coprocessor answers, and checks the writes, commands and calls they make. A face goes from its
 * record through projection, facing, screen and depth tests into a packet at next_packet, which is
 * then linked into a slot of table. Both loops share next_packet, the table and two scratchpad
 * words, so common_rows can state their common cases once, given the average command and the
 * record and packet sizes. The block routine either hands its block to resident_draw or runs the
 * triangle loop and then the quad loop over it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address triangles = 0x801163E0, quads = 0x80116708, model_block = 0x80116B14, resident_draw = 0x800803DC;
constexpr Record face = record(0), packet = record(1), block = record(2), table = record(4);
// The mode byte is the top byte of the record's second word. The scenes put 0x00ABCDEF there, so
// mode starts at 0 and the average command decides the slot unless a row sets another mode.
constexpr Place next_packet = mem.u32(0x800BF544), mode = face.u8(7), test_word = mem.s32(0x1F800000),
                depth_word = mem.s32(0x1F800004), stretch = mem.u8(0x800BF871);
constexpr Place rfc = gte::control(21), gfc = gte::control(22), bfc = gte::control(23);

// Slot 100 already holds 0x1234, so the first packet linked there must carry that value on in its
// own first word.
const Values scene = {{next_packet, packet}, {table.u32(4 * 100), 0x1234}};
// A dropped face uses no packet space, so next_packet must stay where it was.
const Values dropped = {next_packet, packet};

// These are the screen points of the first three corners; a quad's fourth point comes from its
// separate rtps answer.
Answers points(u32 a, u32 b, u32 c) { return {gte::rtpt, sets({gte::sxy0, {a, b, c}})}; }
// next_packet may take any value here because the loops advance it by different packet sizes, 40
// and 52 bytes.
Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {next_packet, any}}; }
// The values start at sz0, the oldest of the four depth registers. A triangle's corners land in
// sz1 to sz3, so its rows put 0 first, while a quad fills all four.
Values depths(int rule, std::initializer_list<Word> values) { return {{mode, rule}, {gte::sz0, values}}; }
// The cue factor is twice the slot: slot 100 expects 200 in ir0, so farther faces blend more
// strongly towards the far colour.
Call cue(int slot, Word colour) { return {gte::dpcs, with({{gte::ir0, 2 * slot}, {gte::rgbc, colour}})}; }

/// What holds for both lists.
Rows common_rows(u32 average, int face_size, int packet_size) {
    // One corner may supply the column and another the row: (400, 9) is on a visible row and (9,
    // 300) in a visible column, so that face stays. Margin 16 widens the columns to -16 through
    // 335. An average of 3 or 4096 drops the face and leaves -1 in depth_word. Average 1000 is its
    // own slot, while 3000 gives 750 + 1024 = 1774 and 4095 gives 1023 + 1024 = 2047. A dropped
    // face still moves the record pointer on by face_size.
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
        {"column and row from two corners", {}, points(xy(400, 9), xy(9, 300), xy(-4, 300)), {}, in_slot(100)},
        {"too near", {}, {average, 3}, {}, {dropped, {depth_word, -1}}},
        {"nearest slot", {}, {average, 4}, {}, in_slot(4)},
        {"first squeezed depth", {}, {average, 1025}, {}, in_slot(1024)},
        {"squeezed", {}, {average, 3000}, {}, in_slot(3000 / 4 + 1024)},
        {"farthest slot", {}, {average, 4095}, {}, in_slot(2047)},
        {"too far", {}, {average, 4096}, {}, {dropped, {depth_word, -1}}},
        {.name = "cued by twice the slot",
         .answers = {average, 1000},
         .holds = in_slot(1000),
         .commands = {etc, cue(1000, any), etc}},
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

// The first colour is taken whole. The other two are split from 0x00ABCDEF, whose high nibbles
// give 0x00A0C0E0 and whose low nibbles give 0x00B0D0F0. All three enter the packet uncued and are
// then overwritten by the cue results.
TEST(CuedFaces, DrawsTriangles) {
    // The first packet word holds the length in words without the link, 40 / 4 - 1 = 9, above the
    // old slot value: 0x09001234. In the depth rows mode 1 takes the farthest corner and modes 2,
    // 7 and 255 the nearest, divided by 4, so 900 gives slot 225 and 100 gives 25. A depth of
    // 16380 becomes 4095 and is then squeezed to 2047.
    const Rows rows = {
        {.name = "a packet",
         .stores = {{packet.u32(4), 0x3C123456},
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
                    {packet.u16(36), 0x10FF},
                    // cued before the link
                    {packet.u32(4), 0x3C010101},
                    {packet.u32(16), 0x00020202},
                    {packet.u32(28), 0x00030303},
                    {packet.u32(0), 0x09001234},
                    {table.u32(400), packet},
                    {next_packet, packet + 40}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      gte::nclip,
                      gte::avsz3,
                      cue(100, 0x3C123456),
                      cue(100, 0x00A0C0E0),
                      cue(100, 0x00B0D0F0)}},
        {"farthest", depths(1, {0, 100, 900, 500}), {}, {}, in_slot(225)},
        {"first is farthest", depths(1, {0, 900, 100, 500}), {}, {}, in_slot(225)},
        {"nearest by mode 2", depths(2, {0, 100, 900, 500}), {}, {}, in_slot(25)},
        {"nearest by mode 7", depths(7, {0, 500, 900, 100}), {}, {}, in_slot(25)},
        {"nearest by mode 255", depths(0xFF, {0, 900, 100, 500}), {}, {}, in_slot(25)},
        {"the farthest corner's depth is compressed", depths(1, {0, 16380, 16, 16}), {}, {}, in_slot(2047)},
    };
    // The 36-byte record is four words and ten halfwords. The second corner's depth, 6, stands
    // before its column and row, 4 and 5, which keeps each column and row pair on a word boundary.
    play({"stage-i-01",
          triangles,
          {face, table, 1},
          {scene,
           {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF}},
           {face.s16(16), {1, 2, 3, 6, 4, 5, 7, 8, 9, 0x10FF}}},
          {points(xy(-10, 100), xy(100, -20), xy(400, 300)),
           {gte::nclip, 1},
           {gte::avsz3, 100},
           {gte::dpcs, {0x3C010101, 0x00020202, 0x00030303}}}},
         rows + common_rows(gte::avsz3, 36, 40));
}

// All four colours are nibble pairs here: 0x3C123456 gives 0x3C103050 and 0x00204060, the first
// keeping the top byte. The fourth corner is projected only after the facing test, so test_word
// receives projection flags a second time.
TEST(CuedFaces, DrawsQuads) {
    // The length is 52 / 4 - 1 = 12, hence 0x0C001234. The last texture word, 0x40403030, is
    // stored whole at 36, and its upper half again at 48.
    const Rows rows = {
        {.name = "a packet",
         .stores = {{packet.u32(4), 0x3C103050},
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
                    {packet.u32(44), xy(500, 4)},
                    {packet.u32(24), 0x222210FF},
                    {depth_word, 100},
                    {depth_word, 100},
                    // linked before the cue
                    {packet.u32(0), 0x0C001234},
                    {table.u32(400), packet},
                    {packet.u32(4), 0x3C010101},
                    {packet.u32(16), 0x00020202},
                    {packet.u32(28), 0x00030303},
                    {packet.u32(40), 0x00040404},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {next_packet, packet + 52}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      gte::nclip,
                      {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                      gte::avsz4,
                      cue(100, 0x3C103050),
                      cue(100, 0x00204060),
                      cue(100, 0x00A0C0E0),
                      cue(100, 0x00B0D0F0)}},
        {"the fourth corner overflows", {}, {gte::rtps, sets({gte::flag, 0x80000000})}, {}, dropped},
        {"by the fourth corner", {}, {gte::rtps, sets({gte::sxy2, xy(300, 5)})}, {}, in_slot(100)},
        {"farthest", depths(1, {100, 800, 200, 300}), {}, {}, in_slot(200)},
        {"farthest in the back pair", depths(1, {100, 200, 300, 800}), {}, {}, in_slot(200)},
        {"nearest", depths(2, {900, 200, 100, 300}), {}, {}, in_slot(25)},
        {"nearest by mode 255", depths(0xFF, {100, 900, 200, 300}), {}, {}, in_slot(25)},
    };
    // The fourth corner is stored as depth 12, then column 10 and row 11, and must reach rtps as
    // xy(10, 11), 12. Five words and twelve halfwords make the 44 bytes by which the loop
    // advances.
    play({"stage-i-01",
          quads,
          {face, table, 1},
          {scene,
           {face.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
           {face.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}},
          {points(xy(400, 1), xy(500, 2), xy(10, 3)),
           {gte::nclip, 1},
           {gte::rtps, sets({gte::sxy2, xy(500, 4)})},
           {gte::avsz4, 100},
           {gte::dpcs, {0x3C010101, 0x00020202, 0x00030303, 0x00040404}}}},
         rows + common_rows(gte::avsz4, 44, 52));
}

TEST(CuedFaces, DrawsAModelBlockByStretch) {
    // The far colour starts nonzero so that clearing it, or leaving it alone, shows in the result.
    const Values far_colour = {{rfc, 5}, {gfc, 6}, {bfc, 7}};
    const Values black = {{rfc, 0}, {gfc, 0}, {bfc, 0}};
    // The low half counts triangles and the high half quads: 3 and 2. After the 16-byte header the
    // quads start at 16 + 3 * 36 = 124, and the block ends at 124 + 2 * 44 = 212.
    const Values counts = {block.u32(0), 0x00020003};
    Rows rows;
    // Below 4 the whole block goes to resident_draw, the far colour is untouched and the callee's
    // result is passed back.
    for (int early : {0, 3}) {
        rows += Rows{{.name = "resident drawer",
                      .given = {{stretch, early}, counts},
                      .calls = {{resident_draw, block, table, with({ra, 0x80116B40})}},
                      .holds = only(far_colour),
                      .result = 0x5151}};
    }
    // 255 takes the same path as 4, so the byte is compared unsigned. The far colour must already
    // be black when the triangle loop is entered.
    for (int late : {4, 255}) {
        rows +=
            Rows{{.name = "own lists",
                  .given = {{stretch, late}, counts},
                  // the counts word stays in s0 and the table in s1 across the calls
                  .calls = {{triangles, block + 16, table, 3,
                             with({{ra, 0x80116B78}, {s0, 0x00020003}, {s1, table}, black})},
                            {quads, block + 124, table, 2, with({{ra, 0x80116B88}, {s0, 0x00020003}, {s1, table}})}},
                  .holds = black,
                  .result = block + 212}};
    }
    // A count of 0xFFFF must arrive as 65535, not -1. The quad loop is still called with a count
    // of 0, and it starts from the address the triangle loop returned, not from one computed out
    // of the count.
    rows += Rows{{.name = "whole 16-bit counts",
                  .given = {{stretch, 4}, {block.u32(0), 0x0000FFFF}},
                  .calls = {{triangles, block + 16, table, 0xFFFF}, {quads, block + 124, table, 0}}}};
    play({"stage-i-01",
          model_block,
          {block, table},
          far_colour,
          {{resident_draw, 0x5151}, {triangles, block + 124}, {quads, block + 212}}},
         rows);

    // The lists themselves: a block that draws nothing ends where its faces end.
    play({"stage-i-01", model_block, {block, table}, {{stretch, 4}, far_colour}, {{all_others, runs}}},
         {{.name = "empty block", .holds = only(black), .result = block + 16},
          {.name = "faces all dropped",
           .given = {counts, {next_packet, packet}},
           .holds = {black, {next_packet, packet}},
           .result = block + 212}});
}

}  // namespace
}  // namespace test
