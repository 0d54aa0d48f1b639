/*
 * Plays a routine that draws one object as a fixed list of textured quads followed by a sprite,
 * and checks its GTE commands, packets and scratchpad words. It composes the object's matrix with
 * the camera's, loads the product, then projects 36-byte faces one by one, turns the average depth
 * into an ordering table slot and links a 52-byte packet there. The sprite calls come after the
 * faces and depend on a second look at the byte at 0x800BFA55. The tests share one scene and one
 * set of answers, and a row overrides just the entries it is about.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), packets = record(1), table = record(2);
constexpr Address draw_quad_model = 0x8010C1D8, model_face_list = 0x801154E0, resident_80085480 = 0x80085480,
                  resident_80084520 = 0x80084520, resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC,
                  resident_800328EC = 0x800328EC;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                progress_800BFA55 = mem.u8(0x800BFA55);
constexpr Place word_1F800084 = mem.s32(0x1F800084), word_1F800088 = mem.s32(0x1F800088);
constexpr u32 rotate_column = 0x049E012;

// Table entries are 4 bytes wide, so slot 923 lies 3692 bytes into the table.
Place slot(s32 depth) { return table.u32(4 * depth); }

/// One face: texture words, colours with the vertices' z in their top bytes, then x0 x1 y0 y1 x2 x3 y2 y3.
Values face(u32 at, s32 texture1, u32 texture0 = 0x12340050) {
    // A record is 12 bytes of texture words, 16 of colours and 8 of coordinates, 36 in all, which
    // is the stride the list tests use. The sign bit of texture1 marks the last face.
    const Record f{at};
    return {{f.u32(0), {texture0, u32(texture1), 0x60507060}},
            {f.u32(0x0C), {0x01102030, 0x02405060, 0x03708090, 0xFCA0B0C0}},
            {f.s8(0x1C), {-1, 2, 3, 4, 5, 6, 7, -128}}};
}

// Slot 923 starts with 0x00ABCDEF so that a packet's tag shows the link it took over: 0x0C000000 |
// 0xABCDEF = 0x0CABCDEF.
const Values scene = {{prim_buffer_ptr, packets},
                      {ot_base_ptr, table},
                      {progress_800BFA55, 4},
                      {self.u8(0x41), 1},
                      {word_1F800084, 0x1000},
                      {self.s16(0x70), 1024},
                      {mem.u32(0x80115864), {0x111, 0x222, 0x333}},
                      {mem.u32(0x8011587C), {0x444, 0x555, 0x666}},
                      {slot(923), 0x00ABCDEF}};
// OTZ 1023 loses a bias of 100 and lands in slot 923, the one the scene fills beforehand.
const Answers seen = {{gte::rtpt, sets({gte::sxy0, {xy(1, 2), xy(3, 4), xy(5, 6)}})},
                      {gte::rtps, sets({gte::sxy2, xy(7, 8)})},
                      {gte::avsz4, sets({gte::otz, 1023})}};

TEST(QuadModel, DrawsItsFacesAndItsSprite) {
    // The 112-byte stack frame holds the four scaled vertices from 0x10 on, 8 bytes apart, and the
    // slot at 0x4C. Vertex 3 has x 6, y -128 and z 0xFC, which is -4 as a signed byte, so it
    // becomes 48, -1024, -32.
    const Record sp = frame(112);
    // Each u grows by 32 times the frame number within its byte: 0xF0 + 0x20 wraps to 0x10 without
    // a carry into v, frame 8 adds 256 and so nothing, and frame -1 turns 0x50 into 0x30. The word
    // at 0x1F800084 is multiplied by the factor at +0x70 and divided by 2048, 0x1000 * 1024 / 2048
    // = 0x800, and the result goes to 0x1F800088 as well. A nonzero answer from resident_800317CC
    // skips this scaling and the resident_800328EC call.
    play(
        {"stage-k", draw_quad_model, {self}, scene + face(model_face_list, 0), seen},
        {
            {"one face, its coordinates times 8, its u raised by the frame number",
             {{self.s16(0x68), {0x1000, -2, 3}}},
             {},
             {{resident_80085480, self + 0x54, 0x1F800000},
              {resident_80084520, 0x1F800000, words({0x1000, -2, 3})},
              {resident_800329E0, 6},
              {resident_800317CC, -100},
              {resident_800328EC, 0x222}},
             {{packets.u32(0),
               {0x0CABCDEF, 0x3E102030, xy(1, 2), 0x12340070, 0x02405060, xy(3, 4), 0x00000020, 0x03708090, xy(5, 6),
                0x60507080, 0xFCA0B0C0, xy(7, 8), 0x00006070}},
              {slot(923), packets},
              {prim_buffer_ptr, packets + 52},
              {word_1F800084, 0x800},
              {word_1F800088, 0x800},
              {sp.s16(0x10), {-8, 24, 8}},
              {sp.s16(0x18), {16, 32, 16}},
              {sp.s16(0x20), {40, 56, 24}},
              {sp.s16(0x28), {48, -1024, -32}},
              {sp.s32(0x4C), 923}}},
            {"u wraps in its byte", face(model_face_list, 0, 0x123400F0), {}, {etc}, {{packets.u32(0x0C), 0x12340010}}},
            {"frame 8 adds nothing to u and takes the ninth word",
             {{self.u8(0x41), 8}, {mem.u32(0x80115864 + 32), 0x999}},
             {},
             {etc, {resident_800328EC, 0x999}},
             {{packets.u32(0x0C), 0x12340050}, {packets.u32(0x30), 0x00006050}}},
            {"frame -1 raises u by 224 and takes the word before the table",
             {{self.s8(0x41), -1}, {mem.u32(0x80115860), 0x777}},
             {},
             {etc, {resident_800328EC, 0x777}},
             {{packets.u32(0x0C), 0x12340030}}},
            {"the second descriptor table", {self.u8(3), 8}, {}, {etc, {resident_800328EC, 0x555}}, {}},
            {"factor -2048 turns the sign of the word at 0x1F800084",
             {{self.s16(0x70), -2048}},
             {},
             {etc},
             {{word_1F800084, -0x1000}, {word_1F800088, -0x1000}}},
            {"resident_800317CC answers nonzero: the faces stay linked",
             {},
             {resident_800317CC, 1},
             {etc, {resident_800317CC, -100}},
             {{word_1F800084, 0x1000}, {word_1F800088, 0}, {prim_buffer_ptr, packets + 52}, {slot(923), packets}}},
        });
}

TEST(QuadModel, DrawsOnlyWhileByte800BFA55IsFourOrMore) {
    play({"stage-k", draw_quad_model, {self}, scene + face(model_face_list, 0), seen},
         {
             {"3: nothing", {progress_800BFA55, 3}, {}, {}, only()},
             {"the byte falls below 4 while the faces are drawn: no sprite",
              {},
              {gte::avsz4,
               [](Machine& m) {
                   // Changing the byte in the middle of the only face proves that it is read again
                   // before the sprite, not remembered from the entry test.
                   m.set(progress_800BFA55, 3);
                   // This answer replaces the shared one for AVSZ4, so it has to supply the depth
                   // too, or the face would not reach its slot.
                   m.set(gte::otz, 1023);
               }},
              {resident_80085480, resident_80084520},
              {{prim_buffer_ptr, packets + 52}, {word_1F800084, 0x1000}}},
         });
}

// The object's matrix lies row by row at 0x1F800000, so its columns are 1 4 7, 2 5 8 and 3 6 9.
// The position is rotated by the camera and the camera's translation is added afterwards: 1 + 100,
// 2 + 200 and 3 + 300 give 101, 202, 303.
TEST(QuadModel, ComposesTheModelsMatrixWithTheCamera) {
    const auto column = [&](s32 x, s32 y, s32 z) { return Call{rotate_column, with({gte::ir1, {x, y, z}})}; };
    play({"stage-k", draw_quad_model, {self}, scene + face(model_face_list, 0), seen},
         {{.name = "columns, then the position",
           .given = {{self.s16(0x2E), 7},
                     {self.s16(0x32), 8},
                     {self.s16(0x36), 9},
                     {mem.s16(0x1F800000), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                     {mem.s32(0x1F8000F8), {11, 12, 13, 14, 15, 100, 200, 300}}},
           .answers = {{gte::mvmva, sets({gte::mac1, {1, 2, 3}})}},
           .holds = {{mem.s32(0x1F800014), {101, 202, 303}}},
           .commands = {
               column(1, 4, 7),
               column(2, 5, 8),
               column(3, 6, 9),
               {gte::mvmva, with({{gte::vxy0, xy(7, 8)}, {gte::vz0, 9}, {gte::rotation, {11, 12, 13, 14, 15}}})},
               {gte::rtpt, with({{gte::vxy0, xy(-8, 24)}, {gte::vz0, 8}, {gte::vxy2, xy(40, 56)}})},
               {gte::rtps, with({{gte::vxy0, xy(48, -1024)}, {gte::vz0, -32}})},
               gte::avsz4}}});
}

TEST(QuadModel, LoadsTheComposedMatrixBeforeTheFaces) {
    int column = 0;
    // Answers column c with 10 + c, 20 + c and 30 + c in IR1 to IR3, so a swapped row or column
    // becomes visible in the stored matrix. The counter is never reset, so another row in the same
    // play would go on from column 3.
    const auto product = [&](Machine& m) {
        for (int row = 0; row < 3; ++row) m.set(gte::data(9 + row), 10 * (row + 1) + column);
        ++column;
    };
    // The matrix is reloaded as packed pairs of halfwords, which is why 12 and 20 share a word
    // although they belong to different rows.
    play({"stage-k", draw_quad_model, {self}, scene + face(model_face_list, 0), seen},
         {{.name = "each column's product goes back in its place, then the whole matrix is loaded",
           .given = {{mem.s16(0x1F8000F8), {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {mem.s32(0x1F80010C), {100, 200, 300}}},
           .answers = {{rotate_column, product}, {gte::mvmva, sets({gte::mac1, {1, 2, 3}})}},
           .holds = {{mem.s16(0x1F800000), {10, 11, 12, 20, 21, 22, 30, 31, 32}},
                     {mem.s32(0x1F800014), {101, 202, 303}}},
           .commands = {etc,
                        {gte::rtpt, with({{gte::rotation, {xy(10, 11), xy(12, 20), xy(21, 22), xy(30, 31), 32}},
                                          {gte::translation, {101, 202, 303}}})},
                        etc}}});
}

TEST(QuadModel, MapsDepthsIntoSlots) {
    struct Depth {
        const char* name;
        u32 otz;
        s32 slot;  // -1: dropped
    };
    // After the bias of 100, depths 4 to 4095 are accepted. 1124 leaves 1024, which gives 1024 / 2
    // + 512 = 1024, and 2148 leaves 2048, which gives 2048 / 4 + 1024 = 1536.
    const Depth depths[] = {{"103 is dropped", 103, -1},     {"104: slot 4", 104, 4},
                            {"1124: halved", 1124, 1024},    {"2148: quartered", 2148, 1536},
                            {"4195: slot 2047", 4195, 2047}, {"4196 is dropped", 4196, -1}};
    for (const Depth& d : depths) {
        // A dropped face leaves the packet pointer where it was and -1 in the frame's slot word.
        const Values holds =
            d.slot < 0
                ? Values{{prim_buffer_ptr, packets}, {frame(112).s32(0x4C), -1}}
                : Values{{prim_buffer_ptr, packets + 52}, {slot(d.slot), packets}, {frame(112).s32(0x4C), d.slot}};
        const Rows rows{
            {.name = d.name, .answers = {gte::avsz4, sets({gte::otz, d.otz})}, .calls = {etc}, .holds = holds}};
        play({"stage-k", draw_quad_model, {self}, scene + face(model_face_list, 0), seen}, rows);
    }
}

TEST(QuadModel, DropsFailedProjectionsAndWalksTheListToItsEnd) {
    // Three packets of 52 bytes end at 156. In the second row the first face fails at RTPT and
    // gets no RTPS, so the first RTPS answer, the failing one, belongs to the second face; the
    // third face then takes the first packet's place in the buffer.
    play({"stage-k",
          draw_quad_model,
          {self},
          scene + face(model_face_list, 0x100) + face(model_face_list + 36, 0x200) + face(model_face_list + 72, -1),
          seen},
         {
             {"three faces, the last one marked by bit 31",
              {},
              {},
              {etc},
              {{prim_buffer_ptr, packets + 156},
               {slot(923), packets + 104},
               {packets.u32(104), 0x0C000000 | (packets + 52)}}},
             {"the first fails in vertices 0 to 2, the second in vertex 3",
              {},
              {{gte::rtpt, {sets({gte::flag, 0x80000000}), sets({gte::sxy0, xy(1, 2)})}},
               {gte::rtps, {sets({gte::flag, 0x80000000}), sets({gte::sxy2, xy(7, 8)})}}},
              {etc},
              {{prim_buffer_ptr, packets + 52}, {slot(923), packets}}},
         });
    // The marked face is still drawn before the walk stops, and the record behind it is not
    // reached: a second packet would have moved the pointer to 104.
    play({"stage-k",
          draw_quad_model,
          {self},
          scene + face(model_face_list, -1) + face(model_face_list + 36, 0x100),
          seen},
         {{"a first face with bit 31 is the only one",
           {},
           {},
           {etc},
           {{prim_buffer_ptr, packets + 52}, {packets.u32(0), 0x0CABCDEF}}}});
}

}  // namespace
}  // namespace test
