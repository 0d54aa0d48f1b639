/*
 * Checks how rows of 16 colours are blended toward grey, how sixteen weighted copies of two colour
 * blocks are made in video memory, and how a later routine queues moves that bring chosen copies
 * back to where the blocks came from. The coordinates tie the tests together: the copies written
 * at x 640 to 880 are the sources of the moves, and the blocks at (752, 178) and (560, 436) are
 * their targets. Another test covers the routine that greys a fixed list of rectangles.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_read_vram_rect = 0x80081278, resident_80081218 = 0x80081218, resident_80080F6C = 0x80080F6C,
                  resident_setup_rect_primitive = 0x80083CE0;
constexpr Record packets = record(1), table = record(4);

/// A row of 16 colours as the read leaves it: the listed ones first, the rest as the buffer held them.
Answers row_of(std::initializer_list<Word> colours) {
    return {resident_read_vram_rect, sets({behind(a1).u16(0), colours})};
}

// A 5-bit channel moves toward 25 by weight / 32: at 16, 31 becomes (31 + 25) / 2 = 28 and 1
// becomes 13. Weights above 32 overshoot, so at 40 a 31 drops to 23 and a 0 rises to 31. A result
// outside 0 to 31 ends as 31, even one below zero, as red shows at 200. The colours 0x0000 and
// 0x9234, which has bit 15 set, stay unchanged even at 32.
TEST(ColourRows, BlendTowardGrey) {
    // The weight is the fifth argument, so by the MIPS calling convention it lies on the stack at
    // offset 16, past the space kept for the four register arguments.
    const auto blend = [](int weight, std::initializer_list<Word> in, std::initializer_list<Word> out) {
        return Row{"weight",
                   {stack.u32(16), weight},
                   row_of(in),
                   {{resident_read_vram_rect, halves({10, 20, 16, 1})},
                    {resident_80080F6C, 0},
                    {resident_80081218, halves({30, 40, 16, 1}), halves(out)},
                    {resident_80080F6C, 0}}};
    };
    play({"stage-z-01", 0x80134F1C, {10, 20, 30, 40}},
         {
             blend(0, {0x0000, 0x9234, 0x7FFF, 0x001F}, {0x0000, 0x9234, 0x7FFF, 0x001F}),
             blend(32, {0x0000, 0x9234, 0x7FFF, 0x001F}, {0x0000, 0x9234, 0x6739, 0x6739}),
             blend(16, {0x7FFF, 0x0421}, {28 | 28 << 5 | 28 << 10, 13 | 13 << 5 | 13 << 10}),
             blend(40, {0x001F}, {23 | 31 << 5 | 31 << 10}),
             blend(200, {0x001F}, {0x7FFF}),
         });
}

TEST(ColourRows, MakeSixteenCopiesOfBothBlocks) {
    constexpr Address blend_row = 0x80134F1C;
    Machine machine("stage-z-01");
    machine.given({mem.u8(0x8013F510), {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}});
    machine.call(0x801350B4);
    // The first block has 78 rows (178 to 255) and the second 76 (436 to 511), which makes 2464
    // calls for sixteen copies. Copy n goes to x 640 + 16 * n with weight byte n of the table, so
    // the last one lands at 880 with weight 30.
    EXPECT_EQ(machine.count(blend_row), 16u * 78 + 16 * 76);
    EXPECT_THAT(machine, Called({{blend_row, 752, 178, 640, 256, 0},
                                 etc,
                                 {blend_row, 752, 255, 640, 333, 0},
                                 {blend_row, 752, 178, 656, 256, 2},
                                 etc,
                                 {blend_row, 752, 255, 880, 333, 30},
                                 {blend_row, 560, 436, 640, 384, 0},
                                 etc,
                                 {blend_row, 560, 511, 880, 459, 30}}));

    // The same machine runs the routine a second time, so the expected 0 relies on the count
    // covering the latest call alone.
    machine.given({mem.u16(0x800BFE56), 0x20}).call(0x801350B4);
    EXPECT_EQ(machine.count(blend_row), 0u);
}

TEST(ColourRows, GreyTheListedRectangles) {
    constexpr Address grey_out = 0x80135ED8;
    const Place byte_873 = mem.u8(0x800BF873);
    play({"stage-z-01", 0x80136434, {}},
         {{"byte 0x800BF873 clear", {byte_873, 0}, {}, {}, only()},
          {"byte 0x800BF873 set",
           {byte_873, 1},
           {},
           {{grey_out, 0x8013F530}, {grey_out, 0x8013F538}, etc, {grey_out, 0x8013F560}},
           only()}});
    // The value 2 must give the same seven rectangles, 0x8013F530 to 0x8013F560 in steps of 8
    // bytes: the byte is tested for nonzero, not for 1.
    Machine machine("stage-z-01");
    machine.given({byte_873, 2}).call(0x80136434);
    EXPECT_EQ(machine.count(grey_out), 7u);
}

TEST(ColourRows, BandsBringTheCopiesBack) {
    const Place next = mem.u32(0x800BF544);
    Machine machine("stage-z-01");
    // Slots 256 and 2047 start with a high byte and a link of their own, which shows whether
    // linking keeps the one and passes on the other. The answer puts 0x0B in the high byte of the
    // new primitive's tag, where PlayStation draw lists keep the packet length.
    machine
        .given({{next, packets},
                {mem.u32(0x800ED8C8), table},
                {table.u32(4 * 256), 0x12123456},
                {table.u32(4 * 2047), 0x34000010}})
        .answer(resident_setup_rect_primitive, [](Machine& m) { m.set(behind(a0).u32(0), 0x0B000000); });
    machine.call(0x801351DC);
    // Primitives lie 24 bytes apart and come in pairs, one for either block. The copy number lags
    // behind the pair number: pairs 0 and 1 take copy 0, pair 2 takes copy 1, pair 15 takes copy
    // 11 (x 816), and the last pair jumps to copy 15 (x 880).
    const auto move = [](int number, int x, int y, int height, int to_x, int to_y) {
        return Call{resident_setup_rect_primitive, packets + 24 * number, halves({x, y, 16, height}), to_x, to_y};
    };
    EXPECT_THAT(
        machine,
        Called({move(0, 640, 256, 78, 752, 178), move(1, 640, 384, 76, 560, 436), move(2, 640, 256, 78, 752, 178),
                move(3, 640, 384, 76, 560, 436), move(4, 656, 256, 78, 752, 178), etc, move(30, 816, 256, 78, 752, 178),
                move(31, 816, 384, 76, 560, 436), move(32, 880, 256, 78, 752, 178), move(33, 880, 384, 76, 560, 436)}));
    // A new primitive becomes the head of its slot: packet 0 takes over the old link 0x123456,
    // packet 1 points at packet 0, and slot 256 ends at packet 1 with its 0x12 intact. The second
    // pair goes 48 slots further, to 304, and the last to 2047. The 34 packets advance the pointer
    // by 34 * 24 = 816.
    EXPECT_THAT(machine, Holds({{next, packets + 816},
                                {table.u32(4 * 256), 0x12000000 | ((packets + 24).address & 0xFFFFFF)},
                                {packets.u32(24), 0x0B000000 | (packets.address & 0xFFFFFF)},
                                {packets.u32(0), 0x0B123456},
                                {table.u32(4 * 304), (packets + 72).address & 0xFFFFFF},
                                {table.u32(4 * 2047), 0x34000000 | ((packets + 33 * 24).address & 0xFFFFFF)},
                                {packets.u32(32 * 24), 0x0B000010}}));

    // The bands fill the rectangle as y, width, x, height; the last pair as y, x, width, height, and it advances the
    // packet pointer between the second primitive's tag and its slot.
    const Record rect = frame(64) + 16;
    // Final memory is not enough to pass here: marked ties a store to the address of its
    // instruction, so the sequence of the writes counts as well.
    EXPECT_THAT(machine, Accessed({etc,
                                   store(rect.u16(2), 256, marked(0x80135254)),
                                   store(rect.s16(4), 16, marked(0x8013525C)),
                                   store(rect.u16(0), 640, marked(0x80135264)),
                                   store(rect.s16(6), 78, marked(0x80135268)),
                                   etc,
                                   store(rect.u16(2), 384, marked(0x801352C8)),
                                   store(rect.s16(4), 16, marked(0x801352D0)),
                                   store(rect.u16(0), 640, marked(0x801352D8)),
                                   store(rect.s16(6), 76, marked(0x801352E0)),
                                   etc,
                                   store(rect.u16(2), 256, marked(0x8013535C)),
                                   store(rect.u16(0), 880, marked(0x80135364)),
                                   store(rect.s16(4), 16, marked(0x80135368)),
                                   store(rect.s16(6), 78, marked(0x8013536C)),
                                   etc,
                                   store(rect.u16(2), 384, marked(0x801353CC)),
                                   store(rect.u16(0), 880, marked(0x801353D4)),
                                   store(rect.s16(4), 16, marked(0x801353D8)),
                                   store(rect.s16(6), 76, marked(0x801353E0)),
                                   etc,
                                   store(packets.u32(33 * 24), any, marked(0x80135400)),
                                   etc,
                                   store(next, packets + 816, marked(0x8013540C)),
                                   etc,
                                   store(table.u32(4 * 2047), any, marked(0x80135418)),
                                   etc}));
}

}  // namespace
}  // namespace test
