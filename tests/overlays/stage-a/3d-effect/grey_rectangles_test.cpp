/*
 * Checks a routine that turns a rectangle of video memory grey, reading strips of 16 by 1 pixels,
 * converting them and sending them back, and a caller that applies it to six fixed rectangles
 * while a byte is set. Four modules hold a copy of the routine and share the same rows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record rect = record(0);
constexpr Address grey_out = 0x8012A638, resident_read_vram_rect = 0x80081278, resident_80081218 = 0x80081218,
                  resident_80080F6C = 0x80080F6C;

TEST(GreyRectangles, WorkInStripsOfSixteen) {
    // Red 31 gives grey 9, green 18 and blue 3. These add up to 30, yet white stays 31, so the
    // weighted parts must be summed before the fraction is dropped. Bit 15 is kept, as 0xFC00
    // becomes 0x8C63. Byte 30 is the strip's last pixel.
    const auto strip = [](int x, int y) {
        return Calls{{resident_read_vram_rect, halves({x, y, 16, 1})},
                     {resident_80080F6C, 0},
                     {resident_80081218, halves({x, y, 16, 1}),
                      points_to({{pointee.u16(0), {0x7FFF, 0x2529, 0x4A52, 0x8000}}, {pointee.u16(30), 0x8C63}})},
                     {resident_80080F6C, 0}};
    };
    for (const auto& [module, start] : {std::pair{"stage-a", grey_out},
                                        {"stage-z-01", 0x80135ED8},
                                        {"stage-e-01", 0x801321C4},
                                        {"stage-f-01", 0x8012D880}}) {
        // A width of 17 takes two full strips, at x 64 and 80, and both rows of the first are done
        // before the second begins.
        play({module,
              start,
              {rect},
              {},
              {resident_read_vram_rect,
               sets({{behind(a1).u16(0), {0x7FFF, 0x001F, 0x03E0, 0x8000}}, {behind(a1).u16(30), 0xFC00}})}},
             {
                 {"ragged width",
                  {rect.s16(0), {64, 9, 17, 2}},
                  {},
                  {strip(64, 9), strip(64, 10), strip(80, 9), strip(80, 10)},
                  only(),
                  0},
                 {"no width", {rect.s16(4), {-3, 2}}, {}, {}, only(), -3},
                 {"no height", {rect.s16(4), {32, 0}}, {}, {}, only(), 0},
             });
    }
}

// The working strip's width is stored between the first save and the others, its height after them.
TEST(GreyRectangles, SetTheStripsSizeAmongTheSaves) {
    for (const auto& [module, start] : {std::pair{"stage-a", grey_out},
                                        {"stage-z-01", 0x80135ED8},
                                        {"stage-e-01", 0x801321C4},
                                        {"stage-f-01", 0x8012D880}}) {
        // A width of -1 leaves no strip to work on, so the row is about the prologue alone.
        play({module, start, {rect}, {rect.s16(4), -1}},
             {
                 {.name = "prologue",
                  .accesses = {save(s2), store(frame(80).u16(20), 16), save(ra), save(s3), save(s1), save(s0),
                               store(frame(80).u16(22), 1), load(rect.s16(4), -1), etc}},
             });
    }
}

TEST(GreyRectangles, OnlyWhileTheByte0x800BF873IsSet) {
    Calls six = {};
    // Each rectangle is four halfwords, hence the step of 8, and each pass appends one call to
    // those before it.
    for (int i = 0; i < 6; ++i) six = {six, {grey_out, 0x80145A70 + 8 * i}};
    play({"stage-a", 0x8012AADC},
         {{"0x800BF873 clear", {}, {}, {}}, {"0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, six}});
}

}  // namespace
}  // namespace test
