/*
 * Checks the stage-k backdrop: a scroll routine that turns the camera's heading and pitch into
 * wrapped offsets, and drawing routines that build packets in a buffer and link them into an
 * ordering table. The set-up fills the record that scrolling and tile drawing read later. Drawing
 * takes packet space from prim_buffer_ptr and moves it on, so the sky and the tiles share one
 * buffer and must run one after the other. The area section decides which of the two is drawn.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), data = record(1), packets = record(2), table = record(8);
// Slot n of the table is the word at 4 * n: slot 2047 is at 0x1FFC and slot 2046 at 0x1FF8.
constexpr Place camera_heading = mem.s16(0x1F8000F2), camera_pitch = mem.s16(0x1F8000F0), scroll = self.u16(0x28),
                flag = self.u8(3), countdown = self.u8(0x38), area_section = mem.u8(0x800BF871),
                progress_800BFA55 = mem.u8(0x800BFA55), prim_buffer_ptr = mem.u32(0x800BF544),
                slot_2047 = table.u32(0x1FFC), slot_2046 = table.u32(0x1FF8);
constexpr Address resident_80083DE0 = 0x80083DE0, draw_four_bands = 0x8010BB64, draw_three_bands = 0x8010BCA8,
                  draw_backdrop = 0x8010BE30;

// ---- scrolling ----

const Values source = {{mem.u32(0x800ECF84), data},
                       {data.u16(0), {1, 2, 3, 4, 5, 6}},
                       {data.u8(12), {16, 16}},
                       {data.u16(14), {0x180, 0x40}}};
// Serves as the expected stores of the set-up, in order, and as the starting state of the
// "scrolls" case. The pointers chain through the two sizes in source: data + 0x14, then 0x14 +
// 0x40 = 0x54, then 0x54 + 0x180 = 0x1D4.
const Values set_up = {{self.u8(0), 1},
                       {flag, 0},
                       {self.u16(4), {1, 2, 3, 4, 5, 6}},
                       {self.u8(0x10), {16, 16}},
                       {self.u16(0x2C), {2304, 2280}},
                       {self.u32(0x1C), data + 0x1D4},
                       {self.u32(0x18), data + 0x14},
                       {self.u32(0x14), data + 0x54},
                       {self.u32(0x34), data + 0x1D4},
                       {self.u16(0x30), {256, 253}},
                       {countdown, 1}};

// The state is the record's first byte: the set-up moves it on, so the next call scrolls.
TEST(StageKBackdrop, SetsUpOnceAndThenScrolls) {
    constexpr Address bare_return = 0x8010BB5C;
    // The set-up call stops at bare_return with its 8-byte frame still open, while the scrolling
    // path comes back with sp restored. Scrolling starts from the countdown of 1 that the set-up
    // left, so the first scroll already reaches 0 and raises the flag.
    play({"stage-k", 0x8010B918, {self}, source},
         {
             {.name = "sets up", .holds = {sp, frame(8)}, .stores = set_up, .exit = bare_return},
             {.name = "state 2 returns at once", .given = {self.u8(0), 2}, .stores = {}, .exit = bare_return},
             {.name = "scrolls",
              .given = set_up,
              .holds = {sp, stack},
              .stores = {{countdown, 0}, {flag, 1}, {scroll, {32, 96}}}},
         });
}

// Entered from the set-up's branch, with the record in a3 and the set-up's frame open.
TEST(StageKBackdrop, ScrollsWithTheCameraAndWraps) {
    const Values backdrop = {
        {a3, self}, {self.u8(0x11), 16}, {self.u16(0x2C), {2304, 2280}}, {self.u16(0x30), {256, 253}}, {countdown, 10}};
    // At heading 0 the horizontal offset is 1312 % 256 = 32, and at -4096 a further 2304, nine
    // whole widths, leaves it at 32. Vertically, pitch -2048 gives 96 - 1140 = -1044, and adding 5
    // * 253 brings it to 221, so a negative remainder must be lifted into range. The countdown is
    // tested after the decrement as a signed byte: 0 becomes 255, which counts as -1 and sets the
    // flag, but 0x80 becomes 0x7F, which is positive and leaves the flag at 7. Sp ends at stack +
    // 8 because this entry skips the code that opened the frame.
    play({"stage-k", 0x8010BA4C, {}, backdrop},
         {
             {"heading and pitch 0", {}, {}, {}, only({{scroll, {32, 96}}, {countdown, 9}, {sp, stack + 8}})},
             {"half a turn", {camera_heading, 2048}, {}, {}, {scroll, {160, 96}}},
             {"heading -4096", {camera_heading, -4096}, {}, {}, {scroll, {(1312 + 2304) % 256, 96}}},
             {"pitch -2048", {camera_pitch, -2048}, {}, {}, {scroll, {32, 221}}},
             {"pitch 2048, past the wrap size", {camera_pitch, 2048}, {}, {}, {scroll, {32, (1140 + 96) % 253}}},
             {"counting", {countdown, 2}, {}, {}, {{countdown, 1}, {flag, 0}}},
             {"counted out", {countdown, 1}, {}, {}, {{countdown, 0}, {flag, 1}}},
             {"past zero", {countdown, 0}, {}, {}, {{countdown, 255}, {flag, 1}}},
             {"wrapped round", {{countdown, 0x80}, {flag, 7}}, {}, {}, {{countdown, 0x7F}, {flag, 7}}},
         });
}

// ---- the skies ----

Values band(Record quad, s32 top, s32 bottom, u32 top_colour, u32 bottom_colour) {
    // A shaded four-corner polygon for the PlayStation GPU, with corners in the order top left,
    // top right, bottom left, bottom right. It fills eight words after the tag, which makes 36
    // bytes a band and gives the 0x08 in the tag's top byte.
    return {{quad.u32(4),
             {0x38000000 | top_colour, xy(0, top), top_colour, xy(320, top), bottom_colour, xy(0, bottom),
              bottom_colour, xy(320, bottom)}}};
}

// The two slots start with different old links, so a packet put into the wrong slot shows in its
// tag.
const Values sky_scene = {
    {prim_buffer_ptr, packets}, {mem.u32(0x800ED8C8), table}, {slot_2047, 0x123456}, {slot_2046, 0x654321}};

TEST(StageKBackdrop, FourBandsFollowThePitch) {
    // Each new band is put at the head of the slot's list: the first tag takes the old link
    // 0x123456, the later ones the band before, and the slot ends on the last band. Pitch 100
    // moves the third band from 120 up to 64, a shift of 56, while pitch -100 moves it down to
    // 175, a shift of 55. The shift is therefore rounded down, not towards zero.
    play({"stage-k", draw_four_bands, {}, sky_scene},
         {
             {.name = "pitch 0",
              .holds = only({band(packets, -320, 60, 0xAC0606, 0xAC0606),
                             band(packets + 36, 60, 120, 0xAC0606, 0xEA9898),
                             band(packets + 72, 120, 180, 0xEA9898, 0x390000),
                             band(packets + 108, 180, 600, 0x390000, 0x390000),
                             {packets.u32(0), 0x08123456},
                             {(packets + 36).u32(0), 0x08000000 | packets.address},
                             {(packets + 72).u32(0), 0x08000000 | (packets.address + 36)},
                             {(packets + 108).u32(0), 0x08000000 | (packets.address + 72)},
                             {slot_2047, packets + 108},
                             {prim_buffer_ptr, packets + 144}})},
             {.name = "pitch 100",
              .given = {camera_pitch, 100},
              .holds = band(packets + 72, 64, 124, 0xEA9898, 0x390000)},
             {.name = "pitch -100",
              .given = {camera_pitch, -100},
              .holds = band(packets + 72, 175, 235, 0xEA9898, 0x390000)},
         });
}

// The mode packet leads the slot's list, ahead of the bands; the buffer has passed the bands when it is filled.
TEST(StageKBackdrop, ThreeBandsComeWithTheirModePacket) {
    // Three bands of 36 bytes take up 108, so the mode packet starts there; its 12 bytes bring the
    // buffer to packets + 120.
    constexpr Record mode = packets + 108;
    play({"stage-k", draw_three_bands, {}, sky_scene},
         {
             {.name = "pitch 0",
              .calls = {{resident_80083DE0, mode, 0, 1, 0, 0, with({prim_buffer_ptr, mode})}},
              .holds = only({band(packets, 144, 204, 0xF8F8A8, 0xF87C54),
                             band(packets + 36, 204, 264, 0xF87C54, 0xBA3E2A),
                             band(packets + 72, 264, 464, 0xBA3E2A, 0x7C0000),
                             {packets.u32(0), 0x08654321},
                             {(packets + 36).u32(0), 0x08000000 | packets.address},
                             {(packets + 72).u32(0), 0x08000000 | (packets.address + 36)},
                             {mode.u32(0), 0x02000000 | (packets.address + 72)},
                             {slot_2046, mode},
                             {prim_buffer_ptr, packets + 120}})},
             {.name = "pitch 100", .given = {camera_pitch, 100}, .holds = band(packets, 88, 148, 0xF8F8A8, 0xF87C54)},
         });
}

// ---- the tiles ----

constexpr int columns = 20, rows = 3;
constexpr u32 clut_base = 0x1000;

// Each entry names its own place: the column in its texture nibbles, the row in its palette.
Values tile_map() {
    // Row 2, column 19 holds 0x0213: the low nibble 3, the next nibble 1 and the bits above them 2
    // end up in three different fields of the sprite.
    Values map;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) map += {{data.u16(2 * (columns * j + i)), j << 8 | i}};
    return map;
}

// Sprites are 16 bytes long and stored row by row, 22 to a row, so sprite(7, 3) is 16 * 157 = 2512
// bytes in.
Record sprite(int row, int column) { return packets + 16 * (22 * row + column); }
Values shows(int row, int column, s32 x, s32 y, int map_row, int map_column) {
    // Row 1, column 19 gives 0x30 from the low nibble, 0x1000 from the next one and a palette of
    // 0x1000 + 64 = 0x1040, together 0x10401030.
    const u32 texture = (map_column & 15) << 4 | (map_column >> 4) << 12 | (clut_base + 64 * map_row) << 16;
    return {{sprite(row, column).u32(8), {xy(x, y), texture}}};
}

// The halfword at offset 4 reaches the mode packet's call as 0x8015, and the one after it is the
// palette base. A scroll of (160, 120) puts map tile (0, 0) on the first sprite.
const Values tile_scene = {sky_scene,
                           tile_map(),
                           {{self.u16(4), {0x8015, clut_base}},
                            {self.u8(0x10), {columns, rows}},
                            {self.u32(0x14), data},
                            {area_section, 4},
                            {scroll, {160, 120}}}};

TEST(StageKBackdrop, TheSectionChoosesTheBackground) {
    // 16 rows of 22 sprites at 16 bytes each make 5632 bytes, and the mode packet follows them.
    constexpr Record mode = packets + 5632;
    const Values tiles_linked = {
        {mode.u32(0), 0x02000000 | packets.address}, {slot_2047, mode}, {prim_buffer_ptr, packets + 5644}};
    // The sky and tile routines are checked here by their calls, so the sky leaves the buffer
    // where it was. Section 4 comes from tile_scene, which is why "tiles" gives nothing of its
    // own. In section 1 the value 4 in byte 0x800BFA55 suppresses the sky.
    play({"stage-k", draw_backdrop, {self}, tile_scene},
         {
             {"section 0", {area_section, 0}, {}, {}, only({sp, stack})},
             {"section 2", {area_section, 2}, {}, {}, only()},
             {"section 3", {area_section, 3}, {}, {}, only()},
             {"sky only", {area_section, 1}, {}, {{draw_four_bands, self}}, only()},
             {"sky only, the byte 0x800BFA55 at 4", {{area_section, 1}, {progress_800BFA55, 4}}, {}, {}, only()},
             {"tiles", {}, {}, {{resident_80083DE0, mode, 0, 0, 0x8015, 0}}, tiles_linked},
             {"section 6, the tiles only",
              {area_section, 6},
              {},
              {{resident_80083DE0, mode, 0, 0, 0x8015, 0}},
              tiles_linked},
             {"three bands and the tiles",
              {area_section, 5},
              {},
              {draw_three_bands, {resident_80083DE0, mode, 0, 0, 0x8015, 0}},
              tiles_linked},
         });
    // Here the sky routines really run. In section 5 they use 120 bytes first, so the first sprite
    // must sit at packets + 120; a buffer pointer loaded before the sky call would overwrite the
    // bands.
    play({"stage-k", draw_backdrop, {self}, tile_scene},
         {
             {.name = "four bands drawn",
              .given = {{area_section, 1}, {progress_800BFA55, 3}},
              .answers = {draw_four_bands, runs},
              .holds = {{prim_buffer_ptr, packets + 144}, {slot_2047, packets + 108}}},
             {.name = "three bands in slot 2046, the tiles in slot 2047",
              .given = {area_section, 5},
              .answers = {draw_three_bands, runs},
              .holds = {{slot_2046, packets + 108},
                        {slot_2047, packets + 120 + 5632},
                        {prim_buffer_ptr, packets + 120 + 5644},
                        {(packets + 120).u32(8), {xy(-8, -8), clut_base << 16}}}},
         });
}

// The chain runs through the sprites in the order written and ends on the slot's old list. The last tag keeps the
// top byte that the unmasked address raised.
TEST(StageKBackdrop, CoversTheScreenWithWrappedTiles) {
    // The map position under screen point (-8, -8) is the scroll minus (160, 120). With scroll (0,
    // 0) the row starts at -120, which rounds down to tile row -8; modulo 3 that is row 1, and the
    // 8 left-over pixels move the sprite up to -16. Column -10 wraps to 10. With scroll (480, 200)
    // the position (320, 80) is column 20 and row 5, which wrap to column 0 and row 2.
    play({"stage-k", draw_backdrop, {self}, tile_scene},
         {
             {.name = "chain",
              .holds = {{packets.u32(0), {0x03000000 | (packets.address + 16), 0x7C808080}},
                        {sprite(7, 3).u32(0), 0x03000000 | (sprite(7, 4).address)},
                        {sprite(15, 21).u32(0), ((0x03000000 | packets.address) & 0xFF000000) | 0x123456}}},
             {.name = "centred",
              .holds = {shows(0, 0, -8, -8, 0, 0), shows(0, 1, 8, -8, 0, 1), shows(1, 0, -8, 8, 1, 0),
                        shows(0, 19, 296, -8, 0, 19), shows(0, 20, 312, -8, 0, 0), shows(3, 2, 24, 40, 0, 2),
                        shows(15, 21, 328, 232, 0, 1)}},
             {.name = "a few pixels on",
              .given = {scroll, {165, 120}},
              .holds = {shows(0, 0, -13, -8, 0, 0), shows(0, 1, 3, -8, 0, 1), shows(0, 2, 19, -8, 0, 2)}},
             {.name = "before the map",
              .given = {scroll, {0, 0}},
              .holds = {shows(0, 0, -8, -16, 1, 10), shows(0, 9, 136, -16, 1, 19), shows(0, 10, 152, -16, 1, 0),
                        shows(2, 0, -8, 16, 0, 10)}},
             {.name = "beyond the map", .given = {scroll, {480, 200}}, .holds = shows(0, 0, -8, -8, 2, 0)},
         });
}

// Every store of a drawing over a one-tile map, in order: seven per sprite, then the chain's closing,
// the mode packet's link, the slot and the buffer.
TEST(StageKBackdrop, WritesEachSpriteInOrder) {
    // Three different nibbles show where each part of an entry goes: C becomes 0xC0, B becomes
    // 0xB000, and A becomes 0xA * 64 = 0x280 on top of the palette base.
    constexpr u32 tile = 0x0ABC;
    constexpr Record mode = packets + 5632;
    Values stores;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 22; ++column) {
            const Record p = sprite(row, column);
            // The colour word is written with 0x7D in its top byte, and the byte store that
            // follows turns it into 0x7C, so these two must keep their order. The tag comes last
            // and points at the next 16 bytes, even for the final sprite.
            stores += {{p.u32(8), xy(-8 + 16 * column, -8 + 16 * row)},
                       {p.u16(0xC), 0xB0C0},
                       {p.u8(3), 3},
                       {p.u32(4), 0x7D808080},
                       {p.u8(7), 0x7C},
                       {p.u16(0xE), clut_base + 0x280},
                       {p.u32(0), 0x03000000 | (p.address + 16)}};
        }
    }
    // The final sprite's tag is written a second time: its low 24 bits change from the address
    // past the sprites to the slot's old link. The slot is changed after the mode packet has been
    // linked to the first sprite.
    stores += {{sprite(15, 21).u32(0), ((0x03000000 | packets.address) & 0xFF000000) | 0x123456},
               {mode.u32(0), 0x02000000 | packets.address},
               {slot_2047, mode},
               {prim_buffer_ptr, packets + 5644}};
    // A map of one column and one row makes the 352 sprites wrap back to the same entry.
    play({"stage-k", draw_backdrop, {self}, {tile_scene, {{self.u8(0x10), {1, 1}}, {data.u16(0), tile}}}},
         {{.name = "every store", .stores = stores}});
}

}  // namespace
}  // namespace test
