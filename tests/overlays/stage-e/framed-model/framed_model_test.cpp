/*
 * Runs the routine at 0x8012D9E8 over a hand-built face list and checks the packets it writes, the
 * table entry it links them into and the buffer pointer it moves on. The GTE operations give
 * canned answers, so a case decides a face's fate by changing one projected point, flag or depth.
 * The cases share one set of starting cells and override only what they are about. A sprite drawn
 * through resident calls is checked along with the faces.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), packets = record(1), table = record(2);
constexpr Address draw = 0x8012D9E8, model_face_list = 0x80137E24, resident_800329E0 = 0x800329E0,
                  resident_800317CC = 0x800317CC, resident_800328EC = 0x800328EC;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8);

/// One face: texture words, colours with the vertices' z bytes, and the x and y bytes.
Values face(u32 at, s32 texture1, u32 texture0 = 0x12340050) {
    // Three texture words, four colour words and eight coordinate bytes make 12 + 16 + 8 = 36
    // bytes, the distance at which a second face must follow. The value of texture1 steers the
    // walk: 0 and -1 end the list after their own face, while 0x100 lets it go on.
    const Record f{at};
    return {{f.u32(0), {texture0, u32(texture1), 0x60507060}},
            {f.u32(0x0C), {0x01102030, 0x02405060, 0x03708090, 0x04A0B0C0}},
            {f.s8(0x1C), {1, 2, 3, 4, 5, 6, 7, 8}}};
}

// The entry at 923 belongs to the depth 1023 answered below, as the index is the compressed depth
// less 100. Its old value 0x00ABCDEF is a marker that must turn up again as the link in the first
// packet's header.
const Values cells_read = {{prim_buffer_ptr, packets},
                           {ot_base_ptr, table},
                           {self.u8(0x41), 1},
                           {mem.s32(0x1F800080), 103},
                           {mem.s32(0x1F800084), 0x1000},
                           {self.s16(0x70), 1024},
                           {mem.u32(0x80138790 + 4), 0x777},
                           {mem.u32(0x801387A8 + 4), 0x888},
                           {table.u32(4 * 923), 0x00ABCDEF}};
// rtpt projects three corners at once and rtps the fourth, so a face needs both before avsz4 can
// average its depths.
const Answers gte_answers = {{gte::rtpt, sets({gte::sxy0, {xy(1, 2), xy(3, 4), xy(5, 6)}})},
                             {gte::rtps, sets({gte::sxy2, xy(7, 8)})},
                             {gte::avsz4, sets({gte::otz, 1023})}};

// The sprite depends on resident_800317CC: a nonzero answer leaves it out, and the scratch words
// then keep 103 and 0x1000. With +3 at 8 its word comes from the table at 0x801387A8 instead of
// the one at 0x80138790.
TEST(FramedModel, DrawsItsFacesAndItsSprite) {
    // The header 0x0CABCDEF is a length of 12 words above the old table entry; with the header
    // itself that makes 13 words, the 52 bytes the pointer moves by. The u of each corner goes up
    // by 0x20, as from 0x12340050 to 0x12340070, without a carry into v: 0xF0 becomes 0x10. Code
    // 0x3E replaces the z byte of the first colour, while the other three colours keep theirs.
    play({"stage-e-20", draw, {self}, cells_read + face(model_face_list, 0), gte_answers},
         {
             {"one face",
              {},
              {},
              {{0x80085480, self + 0x54, 0x1F800000},
               {0x80084520, 0x1F800000, any},
               {resident_800329E0, 6},
               {resident_800317CC, 0},
               {resident_800328EC, 0x777}},
              {{packets.u32(0),
                {0x0CABCDEF, 0x3E102030, xy(1, 2), 0x12340070, 0x02405060, xy(3, 4), 0x00000020, 0x03708090, xy(5, 6),
                 0x60507080, 0x04A0B0C0, xy(7, 8), 0x00006070}},
               {table.u32(4 * 923), packets},
               {prim_buffer_ptr, packets + 52},
               {mem.s32(0x1F800080), 4},
               {mem.s32(0x1F800084), {0x800, 0x800}}}},
             {"u wraps in its byte",
              {{self.u8(0x41), 1}, face(model_face_list, 0, 0x123400F0)},
              {},
              {etc},
              {{packets.u32(0x0C), 0x12340010}}},
             {"second sprite table", {self.u8(3), 8}, {}, {etc, {resident_800328EC, 0x888}}, {}},
             {.name = "sprite scale reads its word before the factor",
              .accesses = {etc, store(mem.s32(0x1F800080), 4), load(mem.s32(0x1F800084)), load(self.s16(0x70)),
                           store(mem.s32(0x1F800084)), store(mem.s32(0x1F800088)), etc}},
             {"resident_800317CC answers nonzero: no sprite",
              {},
              {resident_800317CC, 1},
              {etc, {resident_800317CC, 0}},
              {{mem.s32(0x1F800080), 103}, {mem.s32(0x1F800084), 0x1000}}},
         });
}

TEST(FramedModel, RejectsFacesOutOfRange) {
    // A rejected face leaves the buffer pointer where it was, so its space is used again. The
    // answers 4095 and 4096 sit on either side of the upper bound: 4095 compresses to 2047 and
    // lands in entry 2047 - 100 = 1947. Bit 31 of the GTE flag sums up its projection errors, and
    // setting it is enough to drop a face.
    play({"stage-e-20", draw, {self}, cells_read + face(model_face_list, 0), gte_answers},
         {
             {"compressed depth below 4",
              {},
              {gte::avsz4, sets({gte::otz, 3})},
              {etc},
              {{prim_buffer_ptr, packets}, {table.u32(4 * 923), 0x00ABCDEF}}},
             {"compressed depth past 2047",
              {},
              {gte::avsz4, sets({gte::otz, 4096})},
              {etc},
              {{prim_buffer_ptr, packets}}},
             {"compressed depth 2047",
              {},
              {gte::avsz4, sets({gte::otz, 4095})},
              {etc},
              {{prim_buffer_ptr, packets + 52}, {table.u32(4 * 1947), packets}}},
             {"failed projection", {}, {gte::rtpt, sets({gte::flag, 0x80000000})}, {etc}, {{prim_buffer_ptr, packets}}},
         });
}

TEST(FramedModel, WalksTheListToItsEnd) {
    // Both faces have the same depth and so share entry 923. Each goes in at the head: the entry
    // ends at the second packet, 52 bytes on, whose header links back to the first.
    play({"stage-e-20",
          draw,
          {self},
          cells_read + face(model_face_list, 0x100) + face(model_face_list + 36, -1),
          gte_answers},
         {{"two faces",
           {},
           {},
           {etc},
           {{prim_buffer_ptr, packets + 104},
            {table.u32(4 * 923), packets + 52},
            {packets.u32(52), 0x0C000000 | packets}}}});
}

}  // namespace
}  // namespace test
