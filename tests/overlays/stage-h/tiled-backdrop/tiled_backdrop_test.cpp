#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), data = record(1), packets = record(2), table = record(8);
constexpr Place heading = mem.s16(0x1F8000F2), value_F0 = mem.s16(0x1F8000F0), state = self.u8(0),
                scroll = self.u16(0x28), ready = self.u8(3), rows = self.u8(0x11), countdown = self.u8(0x38);

const Values source = {{mem.u32(0x800ECF84), data},
                       {data.u16(0), {1, 2, 3, 4, 5, 6}},
                       {data.u8(12), {16, 15}},
                       {data.u16(14), {0x180, 0x40}}};
const Values set_up = {{state, 1},
                       {ready, 0},
                       {self.u16(4), {1, 2, 3, 4, 5, 6}},
                       {self.u8(0x10), {16, 15}},
                       {self.u16(0x2C), 640},
                       {self.u16(0x30), 640},
                       {self.u32(0x18), data + 20},
                       {self.u16(0x2E), 2280},
                       {countdown, 1},
                       {self.u32(0x1C), data + 0x1D4},
                       {self.u32(0x14), data + 0x54},
                       {self.u32(0x34), data + 0x1D4},
                       {self.u16(0x32), 237}};

TEST(TiledBackdrop, SetsUpOneTurnWide) {
    const Rows rows_of_map = {
        {.name = "sets up", .holds = {sp, frame(8)}, .stores = set_up, .exit = 0x80116770},
        {.name = "one row", .given = {data.u8(13), 1}, .holds = {self.u16(0x32), 15}, .exit = 0x80116770},
        {.name = "sixteen rows", .given = {data.u8(13), 16}, .holds = {self.u16(0x32), 253}, .exit = 0x80116770},
        {.name = "all rows", .given = {data.u8(13), 255}, .holds = {self.u16(0x32), 4037}, .exit = 0x80116770},
        {.name = "idle", .given = {state, 2}, .holds = {sp, frame(8)}, .stores = {}, .exit = 0x80116770},
        {.name = "idle at 255", .given = {state, 255}, .stores = {}, .exit = 0x80116770},
    };
    play({"stage-h-01", 0x80116560, {self}, source}, rows_of_map);
    play({"stage-h-01", 0x80116578, {}, {source, {a3, self}, {v1, 0}, {t0, data}}},
         {{.name = "entered after the test", .holds = {sp, frame(8)}, .stores = set_up, .exit = 0x80116770}});
}

// The view heading scrolls a turn across 640 pixels, and the s16 at 0x1F8000F0 across 2280 from 8 times the rows.
TEST(TiledBackdrop, ScrollsWithTheView) {
    const Values running = {{state, 1}, {rows, 15}, {self.u16(0x2C), {640, 2280, 640, 237}}, {countdown, 1}};
    play({"stage-h-01", 0x80116560, {self}, running},
         {
             {"heading 0", {}, {}, {}, only({{countdown, 0}, {ready, 1}, {scroll, {480, 120}}})},
             {"a quarter turn", {heading, 1024}, {}, {}, {scroll, {320, 120}}},
             {"half a turn", {heading, 2048}, {}, {}, {scroll, {160, 120}}},
             {"three quarters", {heading, 3072}, {}, {}, {scroll, {0, 120}}},
             {"all but a unit", {heading, 4095}, {}, {}, {scroll, {481, 120}}},
             {"a quarter back", {heading, -1024}, {}, {}, {scroll, {0, 120}}},
             {"value -1024", {value_F0, -1024}, {}, {}, {scroll, {480, 24}}},
             {"value 1024", {value_F0, 1024}, {}, {}, {scroll, {480, 216}}},
             {"counted past zero", {countdown, 0}, {}, {}, {{countdown, 255}, {ready, 1}}},
             {"not ready yet", {countdown, 128}, {}, {}, {{countdown, 127}, {ready, 0}}},
         });
    // Entered at the scroll step itself, with the record in a3 and the frame open.
    play({"stage-h-01", 0x80116664, {}, {running, {a3, self}}},
         {{"from its head", {}, {}, {}, only({{countdown, 0}, {ready, 1}, {scroll, {480, 120}}, {sp, stack + 8}})}});
}

// Stage M's step takes 32 from y, and leaves x in a1, y in v1 and the height in a0. A wrap width or height of 0 would
// keep its wrap adding or taking away for ever: the position is then stored as it stands.
TEST(TiledBackdrop, StageMLeavesAPositionUnwrappedForAWidthOrHeightOf0) {
    constexpr Place wrap_width = self.u16(0x30), wrap_height = self.u16(0x32);
    const Values running = {{state, 1}, {rows, 15}, {self.u16(0x2C), {640, 2280, 640, 237}}, {countdown, 1}};
    play({"stage-m-01", 0x80114098, {}, {running, {a3, self}, {sp, stack - 8}}},
         {
             {"wraps", {}, {}, {}, only({{countdown, 0}, {ready, 1}, {scroll, {480, 88}}, {sp, stack}, {a0, 237}})},
             {"wrap width 0", {wrap_width, 0}, {}, {}, {{scroll, {480, 88}}, {a1, 480}}},
             {"wrap width 0, below 0", {{wrap_width, 0}, {heading, 4096}}, {}, {}, {{scroll, {-160, 88}}, {a1, -160}}},
             {"wrap height 0",
              {{wrap_height, 0}, {value_F0, -1024}},
              {},
              {},
              {{scroll, {480, -482}}, {v1, -482}, {a0, 0}}},
             {"wrap height 0, past 0", {{wrap_height, 0}, {value_F0, 1024}}, {}, {}, {{scroll, {480, 658}}, {v0, 1}}},
         });
}

// Stage J's copy sets up the same way, and leaves state 1 to its stage's own scroll step.
TEST(TiledBackdrop, StageJLeavesTheScrollToItsOwn) {
    const Rows rows = {
        {.name = "sets up", .stores = set_up, .exit = 0x801142E4},
        {.name = "scrolls elsewhere",
         .given = {state, 1},
         .answers = {0x801141D4, stops},
         .holds = {sp, frame(8)},
         .stores = {},
         .exit = 0x801141D4},
    };
    play({"stage-j-01", 0x801140D0, {self}, source}, rows);
}

Record sprite(int row, int column) { return packets + 16 * (22 * row + column); }
Values shows(int row, int column, s32 x, s32 y, u32 texture) {
    return {sprite(row, column).u32(8), {xy(x, y), texture}};
}

// A map of three by two tiles repeats over the screen's columns and rows; a tile's texture row counts from v = 0.
TEST(TiledBackdrop, CoversTheScreenWithTiles) {
    constexpr Address resident_80083DE0 = 0x80083DE0;
    constexpr Place buffer = mem.u32(0x800BF544), slot = table.u32(0x1FFC);
    constexpr Record head = packets + 5632;
    for (const auto& [module, start] : {std::pair{"stage-h-01", 0x80116778}, {"stage-j-01", 0x801142EC}}) {
        play({module,
              start,
              {self},
              {{buffer, packets},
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
                  {{resident_80083DE0, head, 0, 0, 0x8015, 0}},
                  {{packets.u32(0), {0x03000000 | (packets.address + 16), 0x7C808080}},
                   {sprite(15, 21).u32(0), ((0x03000000 | head.address) & 0xFF000000) | 0x123456},
                   {head.u32(0), 0x02000000 | packets.address},
                   {slot, head},
                   {buffer, packets + 5644}}},
                 {.name = "tiles",
                  .holds = {shows(0, 0, -8, -8, 0x10402030), shows(0, 1, 8, -8, 0x13C0F0F0),
                            shows(0, 3, 40, -8, 0x10402030), shows(1, 2, 24, 8, 0x10000050),
                            shows(2, 0, -8, 24, 0x10402030), shows(15, 21, 328, 232, 0x10000030)}},
                 {.name = "a column short", .given = {scroll, {175, 120}}, .holds = shows(0, 0, -23, -8, 0x10402030)},
                 {.name = "the next column", .given = {scroll, {176, 120}}, .holds = shows(0, 0, -8, -8, 0x13C0F0F0)},
                 {.name = "before the map", .given = {scroll, {5, 3}}, .holds = shows(0, 0, -13, -19, 0x10000020)},
             });
    }
}

// A width or height of 0 would keep the start column's or row's wrap adding or taking away for ever: the index is then
// left as it is, and the grid is drawn from it. The map starts 0x40 into its block, so cells before it can be read.
TEST(TiledBackdrop, LeavesTheStartIndexUnwrappedForAWidthOrHeightOf0) {
    constexpr Place buffer = mem.u32(0x800BF544), columns = self.u8(0x10);
    play({"stage-h-01",
          0x80116778,
          {self},
          {{buffer, packets},
           {mem.u32(0x800ED8C8), table},
           {self.u16(4), {0x8015, 0x1000}},
           {self.u8(0x10), {3, 2}},
           {self.u32(0x14), data + 0x40},
           {data.u16(0x40), {0x0123, 0xFFFF, 2, 3, 4, 5}},
           {data.u16(0x10), 0x0045},
           {data.u16(0x2C), 0x0067},
           {scroll, {160, 120}}}},
         {
             // Row 0 stays; the row offset grows by the row's 6 bytes a grid row, and a map of 0 bytes takes none away.
             {.name = "height 0",
              .given = {rows, 0},
              .holds = {shows(0, 0, -8, -8, 0x10402030),
                        shows(0, 3, 40, -8, 0x10402030),
                        shows(1, 0, -8, 8, 0x10000030),
                        {buffer, packets + 5644}}},
             // Row -8 stays: the grid starts 48 bytes before the map.
             {.name = "height 0, above the map",
              .given = {{rows, 0}, {scroll, {160, 0}}},
              .holds = {shows(0, 0, -8, -16, 0x10004050), {buffer, packets + 5644}}},
             // Column 0 stays, and a row of 0 bytes brings every cell back to it.
             {.name = "width 0",
              .given = {columns, 0},
              .holds = {shows(0, 0, -8, -8, 0x10402030),
                        shows(0, 1, 8, -8, 0x10402030),
                        shows(15, 21, 328, 232, 0x10402030),
                        {buffer, packets + 5644}}},
             // Column -10 stays: the row starts 20 bytes before the map and reaches it at its eleventh cell.
             {.name = "width 0, left of the map",
              .given = {{columns, 0}, {scroll, {0, 120}}},
              .holds = {shows(0, 0, -8, -8, 0x10006070),
                        shows(0, 10, 152, -8, 0x10402030),
                        shows(0, 21, 328, -8, 0x10402030),
                        {buffer, packets + 5644}}},
         });
}

}  // namespace
}  // namespace test
