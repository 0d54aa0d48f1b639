/*
 * Checks the set-up, scrolling and drawing of a tiled backdrop that stages B, D, F and Z each run
 * at their own addresses. Set-up copies a header from a data block into the layer and points the
 * layer at the pieces behind it. Later updates turn two position halves into a wrapped scroll and
 * count down to a ready flag. Drawing turns the scroll into a start cell of the tile map, writes a
 * grid of 16 rows by 22 sprites, and links them behind one mode packet into a table slot.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// A drawing call fills 5644 bytes from `packets`: 352 sprites of 16 bytes and a mode packet of 12.
constexpr Record self = record(0), data = record(1), packets = record(2), table = record(8);
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), horizontal = mem.s16(0x1F8000F2),
                vertical = mem.s16(0x1F8000F0), scroll = self.u16(0x28), ready = self.u8(3), countdown = self.u8(0x38);

const Values source = {{mem.u32(0x800ECF84), data},
                       {data.u16(0), {1, 2, 3, 4, 5, 6}},
                       {data.u8(12), {16, 12}},
                       {data.u16(14), {0x180, 0x40}}};
// The pieces start at 0x14 in the block: first 0x40 bytes, then the map's 0x180, which is 16 * 12
// cells of 2 bytes. So the map is at 0x54 and the next piece at 0x54 + 0x180 = 0x1D4. The scroll
// factors 0x900 and 0x8E8 are whole multiples of the wrap sizes at +0x30, 9 * 256 and 12 * 190, so
// a position change of 4096 brings the scroll back to the same place.
const Values set_up = {{self.u8(0), 1},
                       {ready, 0},
                       {self.u16(4), {1, 2, 3, 4, 5, 6}},
                       {self.u8(0x10), {16, 12}},
                       {self.u16(0x2C), {0x900, 0x8E8}},
                       {self.u32(0x1C), data + 0x1D4},
                       {self.u32(0x18), data + 0x14},
                       {self.u32(0x14), data + 0x54},
                       {self.u32(0x34), data + 0x1D4},
                       {self.u16(0x30), {256, 190}},
                       {countdown, 1}};

// Byte +0 selects set-up at 0 and scrolling at 1, and 2 does nothing. A clear bit 0x10 stops stage
// B before either. Set-up leaves the countdown at 1, so the first update after it already raises
// `ready`.
TEST(Backdrop, SetsUpAndScrollsWhileBit0x10IsSet) {
    // Before wrapping, x is 1312 less horizontal * 2304 / 4096, and y is 8 per map row plus
    // vertical * 2280 / 4096. Horizontal 57 gives 1312 - 32 = 1280, five widths of 256, and so 0.
    // Vertical 169 gives 96 + 94 = 190, which is the wrap size itself and also becomes 0.
    play({"stage-b-01", 0x8013EE84, {self}, {source, {progress_800BFE56, 0x10}}},
         {
             {"bit 0x10 clear", {progress_800BFE56, 0xFFEF}, {}, {}, only(), 0},
             {"state 2", {self.u8(0), 2}, {}, {}, only(), 0},
             {.name = "sets up", .result = 190, .stores = set_up},
             {.name = "the first update",
              .given = set_up,
              .result = 1,
              .stores = {{countdown, 0}, {ready, 1}, {scroll, {32, 96}}}},
             {"wraps upward", {set_up, {horizontal, 3245}, {vertical, -1024}}, {}, {}, {scroll, {255, 96}}},
             {"wraps downward", {set_up, {horizontal, 57}, {vertical, 169}}, {}, {}, {scroll, {0, 0}}},
             {"not ready yet", {set_up, {countdown, 128}}, {}, {}, {{countdown, 127}, {ready, 0}}},
             {.name = "reads the vertical half before the scroll factor, and the rows after both",
              .given = {set_up, {vertical, 169}},
              .accesses = {etc, load(vertical, 169), load(self.u16(0x2E), 0x8E8), load(self.u8(0x11), 12), etc}},
         });
}

// In stage Z the byte at +3 that `ready` names is its scroll_state, the state byte of these rows.
TEST(Backdrop, TakesThirtyTwoFromTheVerticalPositionInTheOtherStages) {
    const std::tuple<const char*, Address, Place> copies[] = {{"stage-z-01", 0x80136CDC, self.u8(3)},
                                                              {"stage-f-02", 0x8012F6EC, self.u8(0)},
                                                              {"stage-d-12", 0x8011534C, self.u8(0)}};
    for (const auto& [module, start, state] : copies) {
        // Set-up leaves at this address with sp still at frame(8), while the scroll path ends with
        // sp back at `stack`. For stage Z it is 0x80136F20, the exit named in the plays further
        // down.
        const Address bare_return = start + 0x244;
        play({module, start, {self}, source},
             {
                 {.name = "sets up", .holds = {sp, frame(8)}, .stores = set_up, .exit = bare_return},
                 {.name = "state 2", .given = {state, 2}, .stores = {}, .exit = bare_return},
                 {"scrolls", {set_up, {state, 1}}, {}, {}, {{scroll, {32, 64}}, {ready, 1}, {sp, stack}}},
                 {.name = "reads the vertical half before the half at +0x2E",
                  .given = {set_up, {state, 1}, {vertical, 169}},
                  .accesses = {etc, load(vertical, 169), load(self.u16(0x2E), 0x8E8), load(self.u8(0x11), 12), etc}},
             });
    }
    // Stage Z keeps its state in +3, which set-up stores as 0. Byte +0 at 1 therefore does not
    // stop a second set-up, and repeating it must give the same values.
    play({"stage-z-01", 0x80136CDC, {self}, {source, set_up}},
         {{.name = "repeats the set-up while scroll_state is 0", .stores = set_up, .exit = 0x80136F20},
          {.name = "reads the later block's length first, and the map's size back after each span",
           .exit = 0x80136F20,
           .accesses = {etc, store(self.u8(0x11)), load(data.u16(14)), load(data.u16(16)), store(self.u16(0x2C), 0x900),
                        load(self.u8(0x10)), store(self.u16(0x2E), 0x8E8), load(self.u8(0x11)), store(self.u32(0x1C)),
                        etc}}});
    // This entry takes its inputs in registers: the layer in a3, the state in v1 and the data
    // block in t0.
    play({"stage-z-01", 0x80136CF4, {}, {source, {a3, self}, {v1, 0}, {t0, data}}},
         {{.name = "entered after the test", .holds = {sp, frame(8)}, .stores = set_up, .exit = 0x80136F20}});
}

// Stage F's scroll step, entered from its head with the layer in a3: the wraps at their edges, and the countdown.
TEST(Backdrop, StageFWrapsItsScrollAtTheEdges) {
    // With both positions at 0, x is 1312 before it wraps. A wrap size of 1313 leaves it alone,
    // and 1312 turns it into 0.
    constexpr Place wrap_x = self.u16(0x30);
    // Four map rows give y = 4 * 8 - 32 = 0. Three give -8, and one wrap of 64 makes that 56.
    const Values layer = {{a3, self},          {self.u8(0), 1}, {self.u8(0x11), 4}, {self.u16(0x2C), {2304, 2280}},
                          {wrap_x, {256, 64}}, {countdown, 10}};
    // The countdown drops first, and `ready` is raised when the result is zero or negative as a
    // signed byte: 1 becomes 0, and 0x81 becomes 0x80, which is -128. But 0x80 becomes 0x7F, which
    // is positive, so `ready` keeps the 7 it held. Horizontal 2335 takes 1313 from 1312, and the
    // -1 wraps to 255.
    play({"stage-f-01", 0x8012F820, {}, layer},
         {
             {"one below the width", {wrap_x, 1313}, {}, {}, only({{scroll, {1312, 0}}, {countdown, 9}})},
             {"the width", {wrap_x, 1312}, {}, {}, {scroll, {0, 0}}},
             {"4096", {horizontal, 4096}, {}, {}, {scroll, {1312 - 2304 + 4 * 256, 0}}},
             {"-4096", {horizontal, -4096}, {}, {}, {scroll, {(1312 + 2304) % 256, 0}}},
             {"one below zero", {horizontal, 2335}, {}, {}, {scroll, {255, 0}}},
             {"a row short", {self.u8(0x11), 3}, {}, {}, {scroll, {32, 56}}},
             {"counted out", {countdown, 1}, {}, {}, {{countdown, 0}, {ready, 1}}},
             {"past zero", {countdown, 0x81}, {}, {}, {{countdown, 0x80}, {ready, 1}}},
             {"wrapped round", {{countdown, 0x80}, {ready, 7}}, {}, {}, {{countdown, 0x7F}, {ready, 7}}},
         });
}

// Sprites lie row by row, 16 bytes apart, so the last one, (15, 21), starts at 16 * 351 = 5616.
Record sprite(int row, int column) { return packets + 16 * (22 * row + column); }
// The texture word holds u in its low byte, v in the next and the palette in its upper half. With
// palette base 0x1000, tile 0x0123 gives u 0x30, v 0x20 and palette 0x1000 + 0x40, so 0x10402030.
// Tile 0xFFFF gives 0x13C0F0F0, because its top four bits are not used.
Values shows(int row, int column, s32 x, s32 y, u32 texture) {
    return {sprite(row, column).u32(8), {xy(x, y), texture}};
}

// The start cell is (x - 160) >> 4 and (y - 136) >> 4, wrapped into the map, and the grid starts
// at -8 less each remainder. Scroll (5, 3) gives column -10 and row -9. In a map of 3 by 2 these
// wrap to column 2 and row 1, which is tile 5, drawn at (-13, -19).
TEST(Backdrop, CoversTheScreenWithTiles) {
    constexpr Address resident_80083DE0 = 0x80083DE0;
    // Stage B has a second gate besides bit 0x10: it draws with 43 in this byte and stores nothing
    // with 44.
    constexpr Place byte_800E7EAA = mem.u8(0x800E7EAA), prim_buffer_ptr = mem.u32(0x800BF544), slot = table.u32(0x1FFC);
    constexpr Record mode = packets + 5632;
    // A tag holds the next packet's address below a count of the words after the tag, 3 for a
    // sprite and 2 for the mode packet. The slot points at the mode packet, which points at the
    // first sprite, and the last sprite takes over the slot's old 0x123456. Without that last
    // link, whatever the slot already held would drop out of the chain.
    play(
        {"stage-b-01",
         0x8013F0DC,
         {self},
         {{progress_800BFE56, 0x10},
          {byte_800E7EAA, 43},
          {prim_buffer_ptr, packets},
          {mem.u32(0x800ED8C8), table},
          {slot, 0x123456},
          {self.u16(4), {0x8015, 0x1000}},
          {self.u8(0x10), {3, 2}},
          {self.u32(0x14), data},
          {data.u16(0), {0x0123, 0xFFFF, 2, 3, 4, 5}},
          {scroll, {160, 136}}}},
        {
            {"bit 0x10 clear", {progress_800BFE56, 0xFFEF}, {}, {}, only(), 0x800E0000},
            // The map's height stays in v1 from the first loads.
            {"byte 0x800E7EAA at 44", {byte_800E7EAA, 44}, {}, {}, {only(), {v1, 2}}, 0},
            {.name = "bit 0x10 is read between the scroll values",
             .accesses = {load(self.u8(0x10)), load(self.u8(0x11)), load(self.u16(0x28)), load(progress_800BFE56),
                          load(self.u16(0x2A)), load(byte_800E7EAA), etc}},
            {"chain",
             {},
             {},
             {{resident_80083DE0, mode, 0, 0, 0x8015, 0, with({{v0, 0x03123456}, {v1, 0x03000000}, {s0, 0x800F0000}})}},
             {{packets.u32(0), {0x03000000 | (packets.address + 16), 0x7C808080}},
              {sprite(15, 21).u32(0), 0x03123456},
              {mode.u32(0), 0x02000000 | packets.address},
              {slot, mode},
              {prim_buffer_ptr, packets + 5644},
              {v1, packets + 5644},
              {a0, table}},
             0x800C0000},
            {.name = "tiles",
             .holds = {shows(0, 0, -8, -8, 0x10402030), shows(0, 1, 8, -8, 0x13C0F0F0), shows(0, 3, 40, -8, 0x10402030),
                       shows(1, 2, 24, 8, 0x10000050), shows(2, 0, -8, 24, 0x10402030),
                       shows(15, 21, 328, 232, 0x10000030)}},
            {.name = "before the map", .given = {scroll, {5, 3}}, .holds = shows(0, 0, -13, -19, 0x10000050)},
            {.name = "beyond the map", .given = {scroll, {272, 216}}, .holds = shows(0, 0, -8, -8, 0x10000040)},
        });
}

TEST(Backdrop, StageZLeavesItOutWhileProgressIs1To3) {
    constexpr Address resident_80083DE0 = 0x80083DE0;
    // The values 0, 1, 3 and 4 test both edges of the range that suppresses drawing.
    constexpr Place progress_800BF871 = mem.u8(0x800BF871), prim_buffer_ptr = mem.u32(0x800BF544),
                    slot = table.u32(0x1FFC);
    constexpr Record mode = packets + 5632;
    const Values drawn = {{mode.u32(0), 0x02000000 | packets.address}, {slot, mode}, {prim_buffer_ptr, packets + 5644}};
    // The slot starts at 0 here, so the last sprite's tag is a bare 0x03000000. Scroll (176, 152)
    // starts one cell beyond the one-tile map both ways, so each count is loaded once to compare
    // and once to subtract.
    play({"stage-z-01",
          0x80136F28,
          {self},
          {{prim_buffer_ptr, packets},
           {mem.u32(0x800ED8C8), table},
           {self.u16(4), {0x8015, 0x1000}},
           {self.u8(0x10), {1, 1}},
           {self.u32(0x14), data},
           {data.u16(0), 0x0123},
           {scroll, {160, 136}}}},
         {
             {"progress_800BF871 1", {progress_800BF871, 1}, {}, {}, only({sp, stack})},
             {"progress_800BF871 3", {progress_800BF871, 3}, {}, {}, only({sp, stack})},
             {"progress_800BF871 0", {progress_800BF871, 0}, {}, {{resident_80083DE0, mode, 0, 0, 0x8015, 0}}, drawn},
             {.name = "progress_800BF871 4",
              .given = {progress_800BF871, 4},
              .holds = {drawn,
                        shows(0, 0, -8, -8, 0x10402030),
                        shows(15, 21, 328, 232, 0x10402030),
                        {sprite(15, 21).u32(0), 0x03000000}}},
             {.name = "beyond the map, the counts are read again to take them away",
              .given = {scroll, {176, 152}},
              .accesses = {etc, load(self.u8(0x11), 1), load(self.u8(0x11), 1), etc, load(self.u8(0x10), 1),
                           load(self.u8(0x10), 1), etc}},
         });
}

// A width or height of 0 would keep the start column's or row's wrap adding or taking away for ever: the index is then
// left as it is, and the grid is drawn from it. The map starts 0x40 into its block, so cells before it can be read.
TEST(Backdrop, LeavesTheStartIndexUnwrappedForAWidthOrHeightOf0) {
    // Row -9 lies 9 * 3 * 2 = 54 bytes before the map at 0x40, so at 0x0A, and column -10 lies 20
    // bytes before it, at 0x2C. The tiles 0x0045 and 0x0067 put there show up as 0x10004050 and
    // 0x10006070.
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), width = self.u8(0x10), height = self.u8(0x11);
    // Each case also expects the full buffer advance of 5644, which shows that the grid was drawn
    // to its end.
    play({"stage-b-01",
          0x8013F0DC,
          {self},
          {{progress_800BFE56, 0x10},
           {prim_buffer_ptr, packets},
           {mem.u32(0x800ED8C8), table},
           {self.u16(4), {0x8015, 0x1000}},
           {self.u8(0x10), {3, 2}},
           {self.u32(0x14), data + 0x40},
           {data.u16(0x40), {0x0123, 0xFFFF, 2, 3, 4, 5}},
           {data.u16(0x0A), 0x0045},
           {data.u16(0x2C), 0x0067},
           {scroll, {160, 136}}}},
         {
             // Row 0 stays; the row offset grows by the row's 6 bytes a grid row, and a map of 0 bytes takes none away.
             {.name = "height 0",
              .given = {height, 0},
              .holds = {shows(0, 0, -8, -8, 0x10402030),
                        shows(0, 3, 40, -8, 0x10402030),
                        shows(1, 0, -8, 8, 0x10000030),
                        {prim_buffer_ptr, packets + 5644}}},
             // Row -9 stays: the grid starts 54 bytes before the map.
             {.name = "height 0, above the map",
              .given = {{height, 0}, {scroll, {160, 0}}},
              .holds = {shows(0, 0, -8, -16, 0x10004050), {prim_buffer_ptr, packets + 5644}}},
             // Column 0 stays, and a row of 0 bytes brings every cell back to it.
             {.name = "width 0",
              .given = {width, 0},
              .holds = {shows(0, 0, -8, -8, 0x10402030),
                        shows(0, 1, 8, -8, 0x10402030),
                        shows(15, 21, 328, 232, 0x10402030),
                        {prim_buffer_ptr, packets + 5644}}},
             // Column -10 stays: the row starts 20 bytes before the map and reaches it at its eleventh cell.
             {.name = "width 0, left of the map",
              .given = {{width, 0}, {scroll, {0, 136}}},
              .holds = {shows(0, 0, -8, -8, 0x10006070),
                        shows(0, 10, 152, -8, 0x10402030),
                        shows(0, 21, 328, -8, 0x10402030),
                        {prim_buffer_ptr, packets + 5644}}},
         });
}

// Stage D keeps the top byte of the last sprite's tag, which the unmasked address has raised.
TEST(Backdrop, StageDDrawsItWithoutAGate) {
    // Stage D measures rows from y - 120 instead of y - 136 and adds 8 to v, so tile 0x0123 gives
    // 0x10402830. Scroll (5, 3) then starts in row -8, which wraps to row 0, and in column 2,
    // which is tile 2.
    constexpr Address resident_80083DE0 = 0x80083DE0;
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), slot = table.u32(0x1FFC);
    constexpr Record leading = packets + 5632;
    play({"stage-d-12",
          0x80115598,
          {self},
          {{prim_buffer_ptr, packets},
           {mem.u32(0x800ED8C8), table},
           {slot, 0x123456},
           {self.u16(4), {0x8015, 0x1000}},
           {self.u8(0x10), {3, 2}},
           {self.u32(0x14), data},
           {data.u16(0), {0x0123, 0xFFFF, 2, 3, 4, 5}},
           {scroll, {160, 120}}}},
         {
             {"chain",
              {},
              {},
              {{resident_80083DE0, leading, 0, 0, 0x8015, 0}},
              {{packets.u32(0), {0x03000000 | (packets.address + 16), 0x7C808080}},
               {sprite(15, 21).u32(0), ((0x03000000 | packets.address) & 0xFF000000) | 0x123456},
               {leading.u32(0), 0x02000000 | packets.address},
               {slot, leading},
               {prim_buffer_ptr, packets + 5644}}},
             {.name = "tiles",
              .holds = {shows(0, 0, -8, -8, 0x10402830), shows(0, 1, 8, -8, 0x13C0F8F0),
                        shows(0, 3, 40, -8, 0x10402830), shows(1, 2, 24, 8, 0x10000850),
                        shows(2, 0, -8, 24, 0x10402830), shows(15, 21, 328, 232, 0x10000830)}},
             {.name = "before the map", .given = {scroll, {5, 3}}, .holds = shows(0, 0, -13, -19, 0x10000820)},
         });
}

// Every store of a drawing call over a one-tile map scrolled to (0, 0), in order: nine per sprite, at the instructions
// that `marks` names when it is given, then the chain's closing, the mode packet's link, the slot and the buffer.
Values every_store(u32 tile, u32 palette_base, Place slot, Place prim_buffer_ptr,
                   const std::array<Address, 9>& marks = {}) {
    constexpr Record mode = packets + 5632;
    // The nine marks repeat for each of the 352 sprites, one for each store in the loop's body.
    const auto at = [&](int i) { return StoreMark{marks[i]}; };
    Values stores;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 22; ++column) {
            const Record p = sprite(row, column);
            // Some bytes are written twice, which a check of final memory could not show. The word
            // at +4 gets 0x7D808080, and then +7 is set to 0x7C, leaving 0x7C808080. Byte +3 gets
            // 3 before the whole tag at +0 overwrites it.
            stores += {{p.u16(8), -8 + 16 * column, at(0)},
                       {p.u8(0xD), tile & 0xF0, at(1)},
                       {p.u16(0xA), -16 + 16 * row, at(2)},
                       {p.u8(0xC), tile << 4 & 0xF0, at(3)},
                       {p.u8(3), 3, at(4)},
                       {p.u32(4), 0x7D808080, at(5)},
                       {p.u8(7), 0x7C, at(6)},
                       {p.u32(0), 0x03000000 | (p.address + 16), at(7)},
                       {p.u16(0xE), palette_base + ((tile & 0xF00) >> 2), at(8)}};
        }
    }
    // In the loop the last sprite's tag got the address 16 bytes on, which is the mode packet. It
    // has to be replaced here: the mode packet points at the first sprite, so the chain would
    // otherwise run in a circle.
    stores += {{sprite(15, 21).u32(0), 0x03123456},
               {mode.u32(0), 0x02000000 | packets.address},
               {slot, mode},
               {prim_buffer_ptr, packets + 5644}};
    return stores;
}

// Stage F draws it always: no gate, the same sprites as stage B.
TEST(Backdrop, StageFDrawsItAlways) {
    constexpr Address resident_80083DE0 = 0x80083DE0;
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), slot = table.u32(0x1FFC);
    constexpr Record mode = packets + 5632;
    const Values layer = {{prim_buffer_ptr, packets},
                          {mem.u32(0x800ED8C8), table},
                          {slot, 0x123456},
                          {self.u16(4), {0x8015, 0x1000}},
                          {self.u8(0x10), {3, 2}},
                          {self.u32(0x14), data},
                          {data.u16(0), {0x0123, 0xFFFF, 2, 3, 4, 5}}};
    // The digits of 0x0ABC differ for each field, u 0xC0, v 0xB0 and palette 0x1000 + 0x280, so a
    // mix-up between fields would show in 0x1280B0C0.
    const Values single_tile = {{self.u8(0x10), {1, 1}}, {data.u16(0), 0x0ABC}};
    // At scroll y 0, the row is -136 >> 4 = -9 with a remainder of 8, so the grid starts at -16.
    // At 8 the remainder is 0 and it starts at -8. Scroll (15, 7) has the largest remainder both
    // ways, 15, and starts at (-23, -23).
    play({"stage-f-01", 0x8012F938, {self}, layer},
         {
             {"chain",
              {},
              {},
              {{resident_80083DE0, mode, 0, 0, 0x8015, 0}},
              {{packets.u32(0), {0x03000000 | (packets.address + 16), 0x7C808080}},
               {sprite(15, 21).u32(0), 0x03123456},
               {mode.u32(0), 0x02000000 | packets.address},
               {slot, mode},
               {prim_buffer_ptr, packets + 5644}},
              0x800C0000},
             {.name = "from the corner",
              .holds = {shows(0, 0, -8, -16, 0x10000050), shows(0, 1, 8, -16, 0x10000030),
                        shows(1, 0, -8, 0, 0x10000020), shows(1, 1, 8, 0, 0x10402030),
                        shows(15, 21, 328, 224, 0x10000020)}},
             {.name = "half a tile down", .given = {scroll, {0, 8}}, .holds = shows(0, 0, -8, -8, 0x10000020)},
             {.name = "a pixel short", .given = {scroll, {15, 7}}, .holds = shows(0, 0, -23, -23, 0x10000050)},
             {.name = "one tile",
              .given = single_tile,
              .holds = {shows(0, 0, -8, -16, 0x1280B0C0), shows(15, 21, 328, 224, 0x1280B0C0)}},
             {.name = "every store",
              .given = single_tile,
              .stores = every_store(0x0ABC, 0x1000, slot, prim_buffer_ptr,
                                    {0x8012FB2C, 0x8012FB3C, 0x8012FB48, 0x8012FB4C, 0x8012FB58, 0x8012FB60, 0x8012FB68,
                                     0x8012FB74, 0x8012FB90})},
         });
}

// Stage Z, too, links the mode packet into the slot before it moves the buffer on.
TEST(Backdrop, StageZLinksTheSlotBeforeTheBuffer) {
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), slot = table.u32(0x1FFC);
    // The scene has to match what every_store writes out by itself: the slot's old value 0x123456
    // and a scroll of (0, 0), which is why no scroll is given.
    play({"stage-z-01",
          0x80136F28,
          {self},
          {{prim_buffer_ptr, packets},
           {mem.u32(0x800ED8C8), table},
           {slot, 0x123456},
           {self.u16(6), 0x1000},
           {self.u8(0x10), {1, 1}},
           {self.u32(0x14), data},
           {data.u16(0), 0x0ABC}}},
         {{.name = "every store", .stores = every_store(0x0ABC, 0x1000, slot, prim_buffer_ptr)}});
}

}  // namespace
}  // namespace test
