/*
 * Checks two routines that draw a textured strip hanging from a link. The first fills a packet and
 * four corners in its stack frame and passes them to resident_8003B320 once per segment. The
 * second builds the transform for the actor's last link and then calls the first with that link.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), other = record(2);
constexpr Address resident_8003B320 = 0x8003B320;

// The segment count is length / height, truncated towards zero, plus one: 20 / 10 gives 3, 9 / -10
// gives 1 and 20 / -10 gives -1, so nothing is drawn. A zero height draws nothing either. When
// nothing is drawn the expected return value is the length.
Row strip(const char* name, int height, int length, int segments) {
    const Calls one{{resident_8003B320, frame(112) + 0x10, frame(112) + 0x38, -3}};
    std::vector<Call> all;
    // The same two frame addresses are passed for each segment, so these rows fix the number of
    // calls and not the corners.
    for (int i = 0; i < segments; ++i) all.push_back(one[0]);
    return Row{name, {{self.s16(0x6E), height}, {link.u16(0x3A), length}},
               {},   List<Call>(all.data(), all.size()),
               {},   segments > 0 ? 1 : length};
}

TEST(TexturedStrip, DrawsOneSegmentMoreThanTheLengthHoldsHeights) {
    // The -5 at +0x6C is halved towards zero, which puts the corners at x 2 and -2 rather than 3.
    // The -3 at +0x70 is the last argument of each draw call.
    const Values record_words{
        {self.u16(0x60), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}}, {self.s16(0x6C), -5}, {self.s16(0x70), -3}};
    play({"stage-d-41", 0x8012A2D8, {self, link}, record_words},
         {
             strip("three", 10, 20, 3),
             strip("one, short of a height", 10, 9, 1),
             strip("none for a zero height", 0, 20, 0),
             strip("one for a negative height longer than the strip", -10, 9, 1),
             strip("none for a negative height that fits", -10, 20, 0),
             strip("one for no length", -10, 0, 1),
         });
    // The packet and the corners that the first segment finds.
    play({"stage-d-41", 0x8012A2D8, {self, link}, record_words},
         {{"the packet",
           {{self.s16(0x6E), 10}, {link.u16(0x3A), 5}},
           {},
           {{resident_8003B320, with({{frame(112).u8(0x14), {128, 128, 128, 0x2D}},
                                      {frame(112).u16(0x1C), {0x33, 0x22}},
                                      {frame(112).u16(0x24), {0x44, 0x11}},
                                      {frame(112).u16(0x2C), 0x55},
                                      {frame(112).u16(0x34), 0x66},
                                      {frame(112).s16(0x38), {2, 0, 0}},
                                      {frame(112).s16(0x40), {-2, 0, 0}},
                                      {frame(112).s16(0x48), {2, 10, 0}},
                                      {frame(112).s16(0x50), {-2, 10, 0}}})}},
           {},
           1}});
}

TEST(TexturedStrip, DrawsTheLastLinkThroughItsTransform) {
    // With a count of 2 the last link is the second word, at +0xC4. The count reads 1 during the
    // call to 0x8003CCA4 and is 2 again afterwards. The routine itself adds the two translations:
    // 1, 2, 3 plus 10, 20, 30 gives 11, 22, 33.
    play({"stage-d-10",
          0x8012A43C,
          {self},
          {{self.u8(8), 2},
           {self.u32(0xC0), {other, link}},
           {link.s16(0x2C), 7},
           {link.s16(0x30), 8},
           {link.s16(0x34), 9},
           {mem.s32(0x1F800014), {1, 2, 3}},
           {mem.s32(0x1F80010C), {10, 20, 30}}}},
         {{"composed",
           {},
           {},
           {{0x8003CCA4, self, with({self.u8(8), 1})},
            {0x80084110, 0x1F8000F8, link + 0x18, 0x1F800000},
            {0x80084220, 0x1F8000C0, 0x1F800014, with({mem.s16(0x1F8000C0), {7, 8, 9}})},
            {0x80084660, 0x1F800000, 20, 30},
            {0x80084690, 0x1F800000},
            {0x8012A2D8, self, link}},
           {{self.u8(8), 2}, {mem.s32(0x1F800014), {11, 22, 33}}}}});
}

// The record's words are read whole before the link's length, and the last link is found by the count stored.
TEST(TexturedStrip, ReadsTheRecordsWordsBeforeTheLength) {
    const Accesses record_word_loads = {load(self.u16(0x6C)), load(self.u16(0x6E)), load(self.u16(0x60)),
                                        load(self.u16(0x62)), load(self.u16(0x64)), load(self.u16(0x66)),
                                        load(self.u16(0x68)), load(self.u16(0x6A)), load(link.u16(0x3A))};
    play({"stage-d-41", 0x8012A2D8, {self, link}, {{self.s16(0x6E), 10}}},
         {{.name = "the record's words first", .accesses = {record_word_loads, etc}}});
    // The count is loaded again after the call and raised by one, and the link is looked up only
    // after that store, so the value left in memory decides which link is drawn.
    play({"stage-d-10", 0x8012A43C, {self}, {{self.u8(8), 2}, {self.u32(0xC4), link}}},
         {{.name = "by the count stored",
           .accesses = {load(self.u8(8)), store(self.u8(8), 1), 0x8003CCA4, load(self.u8(8)), store(self.u8(8), 2),
                        load(self.u32(0xC4)), etc}}});
}

}  // namespace
}  // namespace test
