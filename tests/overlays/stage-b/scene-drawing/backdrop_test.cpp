/*
 * Checks how the far background is prepared and drawn: palette rows faded in video memory, packets
 * that copy them back by depth, a textured band and a colour gradient. The fading code leaves
 * sixteen faded columns from x 640 on, and the copying packets read the same columns, so both must
 * agree on the rectangles. The drawing functions share the buffer pointer at 0x800BF544, which
 * they move past what they write, and the ordering table whose slots they link their packets into.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record packet = record(4), table = record(8);
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544);
const Values drawing = {{prim_buffer_ptr, packet}, {mem.u32(0x800ED8C8), table}};

TEST(FadeLevels, BlendAPaletteTowardTheFogColour) {
    constexpr Address resident_read_vram_rect = 0x80081278, resident_80081218 = 0x80081218,
                      resident_80080F6C = 0x80080F6C;
    // One palette row is 16 colours wide and 1 high. It is read from (1, 2) and written to (3, 4),
    // with a resident_80080F6C call after each transfer, so the order of the four calls is part of
    // the check.
    const auto writes = [](Argument colours) {
        return Calls{{resident_read_vram_rect, halves({1, 2, 16, 1})},
                     {resident_80080F6C, 0},
                     {resident_80081218, halves({3, 4, 16, 1}), colours},
                     {resident_80080F6C, 0}};
    };
    // The read is answered through its second argument. Entries 0 to 3 cover zero and full colour
    // with bit 15 clear and set, and entry 15 shows that the whole row is treated.
    const Values colours = {{behind(a1).u16(0), {0, 0x8000, 0x7FFF, 0xFFFF}}, {behind(a1).u16(30), 1}};
    // The level is the fifth argument, on the stack, and counts in 32nds. A colour with bit 15
    // clear moves toward 0x5E32, which is red 18, green 17, blue 23: at 16, white's 31 becomes 24,
    // 24, 27, or 0x6F18. With bit 15 set it moves toward black and keeps the bit, so 0xFFFF gives
    // 0xBDEF. Both 0 and 0x8000 stay as they are at every level.
    play({"stage-b-01", 0x80117C58, {1, 2, 3, 4}, {}, {resident_read_vram_rect, sets(colours)}},
         {
             {"none", {stack.u32(16), 0}, {}, writes(halves({0, 0x8000, 0x7FFF, 0xFFFF}))},
             {"half", {stack.u32(16), 16}, {}, writes(halves({0, 0x8000, 0x6F18, 0xBDEF}))},
             {"full",
              {stack.u32(16), 32},
              {},
              writes(points_to({{pointee.u16(0), {0, 0x8000, 0x5E32, 0x8000}}, {pointee.u16(30), 0x5E32}}))},
             {"too much saturates", {stack.u32(16), 33}, {}, writes(halves({0, 0x8000, any, 0xFFFF}))},
         });
}

TEST(FadeLevels, AreOnlyBuiltInTheDepthCuedForm) {
    constexpr Address fade_palette_row = 0x80117C58;
    Machine machine("stage-b-01");
    machine.given({{mem.u8(0x80140BC4), {2, 3}}, {mem.u8(0x80140BD3), 30}}).call(0x80117E18);
    // The count is 16 levels times 75 + 79 rows. The levels are the sixteen bytes from 0x80140BC4
    // to 0x80140BD3, one per 16-pixel column, and the 75-row block is finished for all columns
    // before the 79-row block starts.
    EXPECT_EQ(machine.count(fade_palette_row), 2464u);
    EXPECT_THAT(machine, Called({{fade_palette_row, 752, 181, 640, 256, 2},
                                 etc,
                                 {fade_palette_row, 752, 255, 640, 330, 2},
                                 {fade_palette_row, 752, 181, 656, 256, 3},
                                 etc,
                                 {fade_palette_row, 560, 433, 640, 384, 2},
                                 etc,
                                 {fade_palette_row, 560, 511, 880, 462, 30}}));
    // The same level bytes are still in place, so the form alone stops the work.
    machine.set(mem.u16(0x800BFE56), 0x10).call(0x80117E18);
    EXPECT_THAT(machine, Called({}));
}

TEST(FadeLevels, SaveTheirFramesInTheCompiledOrder) {
    constexpr Address resident_read_vram_rect = 0x80081278;
    constexpr Place form = mem.u16(0x800BFE56);
    const Record rectangle = frame(80) + 16;
    // Form 0x10 builds nothing, yet the second row still expects all seven registers to be saved:
    // the form is loaded first, but the saves do not depend on it.
    play({"stage-b-01", 0x80117C58, {1, 2, 3, 4}, {form, 0x10}},
         {
             {.name = "one palette: the saves among the first loads and stores",
              .accesses = {save(s0), load(stack.u32(16)), save(s2), save(s3), store(rectangle.u16(0), 1), save(s1),
                           store(rectangle.u16(2), 2), store(rectangle.u16(4), 16), save(ra),
                           store(rectangle.u16(6), 1), resident_read_vram_rect, etc}},
             {.name = "all levels: the stage's form is read before the saves",
              .start = 0x80117E18,
              .accesses = {load(form), save(ra), save(s5), save(s4), save(s3), save(s2), save(s1), save(s0), etc}},
         });
}

TEST(Backdrop, CopiesTheFadeLevelsBackByDepth) {
    constexpr Address resident_setup_rect_primitive = 0x80083CE0;
    // Seventeen slots serve sixteen faded columns; the last pass takes x 880 again for slot 2047.
    const int slots[] = {256, 311, 366, 421, 477, 532, 587, 642, 698, 753, 808, 863, 919, 974, 1029, 1084, 2047};
    Values given = drawing, linked = {prim_buffer_ptr, packet + 17 * 48};
    Calls calls;
    for (int i = 0; i < 17; ++i) {
        const Record first = packet + 48 * i, second = first + 24;
        const int x = i < 16 ? 640 + 16 * i : 880;
        // The top byte 0x77 is there to show that linking replaces just the low 24 bits of a table
        // entry.
        given += {table.u32(4 * slots[i]), 0x77123456};
        // The pointer is checked during the call: it still names the packet being set up and moves
        // on by 24 afterwards.
        calls += Calls{
            {resident_setup_rect_primitive, first, halves({x, 256, 16, 75}), 752, 181, with({prim_buffer_ptr, first})},
            {resident_setup_rect_primitive, second, halves({x, 384, 16, 79}), 560, 433,
             with({prim_buffer_ptr, second})}};
        // The first packet takes over the slot's old link, the second points to the first, and the
        // slot points to the second. The 5 in the top byte is the length that the answered call
        // put there, and linking must keep it.
        linked += {{first.u32(0), 0x05123456},
                   {second.u32(0), 0x05000000 | (first & 0xFFFFFF)},
                   {table.u32(4 * slots[i]), 0x77000000 | (second & 0xFFFFFF)}};
    }
    play({"stage-b-01", 0x80117F68},
         {{"all levels", given, {resident_setup_rect_primitive, sets({behind(a0).u8(3), 5})}, calls, only(linked)}});
}

TEST(Backdrop, Band) {
    constexpr Address resident_80084700 = 0x80084700;
    constexpr Place texture_offsets_and_countdown = mem.u16(0x80140BF4), view_z = mem.s16(0x1F8000DA),
                    heading = mem.s16(0x1F8000F2);
    // The current x and z, 11 and 13, go into the first vector and the saved 21 and 23 into the
    // second. Then 11 and 13 replace the saved pair, so that pair has to be read before it is
    // overwritten.
    const Values points_stored = {{mem.u16(0x80140BD4), {11, 0, 13, 0, 21, 0, 23}}, {mem.u16(0x801442CC), {11, 13}}};
    // Strips are 160 wide, so from -400 the first two end left of the screen and three are drawn,
    // at -80, 80 and 240, taking 3 * 52 = 156 bytes. The countdown also runs when the start is too
    // far right, but not when the word at sp+36 is negative. When it runs out it is set to 2 and
    // the texture offset moves by 64; after 192 it returns to 0 and the row offset moves on by 64.
    play({"stage-b-01",
          0x801181E8,
          {},
          {drawing,
           {mem.u16(0x1F800160), {11, 12, 13}},
           {mem.u16(0x801442CC), {21, 23}},
           {heading, 1024},
           {view_z, 10591 + 320},
           {texture_offsets_and_countdown, {64, 128, 2}}},
          {resident_80084700, sets({{behind(a1).s16(2), 100}, {behind(a3).s32(0), 0}})}},
         {
             {"starts at -400",
              {},
              {},
              {{resident_80084700, 0x80140BD4, frame(48) + 16, frame(48) + 32, frame(48) + 36}},
              {points_stored,
               {prim_buffer_ptr, packet + 156},
               {table.u32(36), packet + 104},
               {packet.s16(104 + 8), 240},
               {texture_offsets_and_countdown, {64, 128, 1}},
               {packet.u32(0),
                {0x0C000000, 0x3E808080, xy(-80, 4), 0x39F7807F, 0x808080, xy(80, 4), 0x002C8040, 0x808080,
                 xy(-80, 148), 0xBF7F, 0x808080, xy(80, 148), 0xBF40}}}},
             {.name = "heading 1000", .given = {heading, 1000}, .holds = {packet.s16(8), -87}},
             {.name = "a start of 320 or more draws nothing",
              .given = {{view_z, 10591 - 2560}, {texture_offsets_and_countdown, {64, 128, 1}}},
              .holds = {{prim_buffer_ptr, packet}, {texture_offsets_and_countdown, {128, 128, 2}}}},
             {.name = "the next texture row",
              .given = {texture_offsets_and_countdown, {192, 128, 0}},
              .holds = {texture_offsets_and_countdown, {0, 192, 2}}},
             {.name = "the last texture offsets",
              .given = {texture_offsets_and_countdown, {192, 192, 1}},
              .holds = {texture_offsets_and_countdown, {0, 0, 2}}},
             {.name = "a negative word at sp+36 draws nothing",
              .answers = {resident_80084700, sets({behind(a3).s32(0), -1})},
              .holds = only(points_stored)},
         });
}

TEST(Backdrop, Gradient) {
    constexpr u32 colour_a = 0xEA9898, colour_b = 0xCB4F4F, colour_c = 0xAC0606;
    // A quad is 36 bytes: a link word with length 8 and four pairs of colour and corner. Quad 0
    // ends the chain, and later ones point to the quad before them.
    const auto quad = [](int i, u32 colours_01, u32 colours_23, int y_01, int y_23) {
        return Values{packet.u32(36 * i),
                      {0x08000000 | (i ? packet + 36 * (i - 1) : 0u), 0x38000000 | colours_01, xy(0, y_01), colours_01,
                       xy(320, y_01), colours_23, xy(0, y_23), colours_23, xy(320, y_23)}};
    };
    // Neighbouring quads share their edge colour and y, which leaves no gap from -200 to 600. The
    // 12-byte packet after them, at 4 * 36 = 144, links to the last quad and is the one the
    // table's last slot points to. A view angle of 100 moves the edge at 120 up to 64.
    play({"stage-b-01", 0x80118448, {}, drawing},
         {
             {"second view angle 0",
              {},
              {},
              {{0x80083DE0, packet + 144, 0, 1, 0, 0, with({prim_buffer_ptr, packet + 144})}},
              only({quad(0, colour_a, colour_a, -200, 0),
                    quad(1, colour_a, colour_b, 0, 120),
                    quad(2, colour_b, colour_c, 120, 360),
                    quad(3, colour_c, colour_c, 360, 600),
                    {packet.u32(144), 0x02000000 | (packet + 108)},
                    {table.u32(4 * 2047), packet + 144},
                    {prim_buffer_ptr, packet + 156}})},
             {.name = "second view angle 100", .given = {mem.s16(0x1F8000F0), 100}, .holds = {packet.s16(72 + 10), 64}},
         });
}

}  // namespace
}  // namespace test
