/*
 * Checks the routine that projects 80 textured, shaded quads and links them into an ordering
 * table: a sheet of seven rows by ten columns, then a strip of ten. Each test plays
 * draw_sheet_object against canned projection answers, so the quads of a case share the same four
 * corners and depth. The primitive pointer and the ordering table carry the result: a kept quad
 * advances the pointer by one packet and becomes the head of its slot, while a dropped quad does
 * neither. The expectations therefore count packets in drawing order.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The packets take two records, the ordering table two more.
constexpr Record self = record(0), packets = record(1), table = record(4);
constexpr Address draw_sheet_object = 0x80110CA4, run_particle_pool = 0x801104D0, resident_80085480 = 0x80085480,
                  resident_80084110 = 0x80084110, resident_80084220 = 0x80084220;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                frame_tick = mem.u16(0x1F80017C), progress_800BF850 = mem.u32(0x800BF850), extra = mem.u32(0x1F800090);
// One tag word and twelve data words: 4 + 12 * 4 = 52. The 12 is also the top byte of the tag
// 0x0C000000 expected below.
constexpr u32 packet_size = 52;

// With nothing dropped, packets 0 to 69 are the sheet, row by row, and 70 to 79 the strip, so row
// a2 = 0, column 1 is packet 3 * 10 + 1 = 31.
Record packet(int n) { return packets + n * packet_size; }
// A slot is one word, so depth 150 lies at byte 600 of the table. It holds the packet linked last.
Place slot(s32 depth) { return table.u32(4 * depth); }

// 0xEEEE is a marker: the pool must find this word at 0, so the drawer has to write it first.
const Values scene = {{prim_buffer_ptr, packets}, {ot_base_ptr, table}, {extra, 0xEEEE}};
// rtpt projects corners 0 to 2 together; rtps then projects corner 3 into sxy2, the newest screen
// position. avsz4 comes last because it averages the depths of all four.
const Answers on_screen = {{gte::rtpt, sets({gte::sxy0, {xy(10, 20), xy(30, 20), xy(10, 40)}})},
                           {gte::rtps, sets({gte::sxy2, xy(30, 40)})},
                           {gte::avsz4, sets({gte::otz, 200})}};

// The called routines are answered without writing a matrix, so the scratchpad values given here
// serve as their results. The translation is added per axis, as in -2000 + 6 = -1994. The pool
// must be called with the pointer already stored 80 * 52 = 4160 bytes on, past the packets of the
// sheet and strip.
TEST(SheetDrawing, BuildsTheObjectsTransformAndRunsThePoolLast) {
    play({"stage-l-01", draw_sheet_object, {self}, scene, on_screen},
         {{.name = "rotation from the angles, the view's translation added, far colour cleared",
           .given = {{mem.u32(0x1F800000), {0x11, 0x22, 0x33, 0x44, 0x55}},
                     {mem.s32(0x1F800014), {1000, -2000, 3000}},
                     {mem.s32(0x1F80010C), {5, 6, 7}},
                     {gte::control(21), {9, 9, 9}}},
           .calls = {{resident_80085480, self + 0x48, 0x1F800000},
                     {resident_80084110, 0x1F8000F8, 0x1F800000, 0x1F800000},
                     {resident_80084220, self + 0x2C, 0x1F800014},
                     {run_particle_pool, self, with({{prim_buffer_ptr, packets + 80 * packet_size}, {extra, 0}})}},
           .holds = {{mem.s32(0x1F800014), {1005, -1994, 3007}},
                     {gte::rotation, {0x11, 0x22, 0x33, 0x44, 0x55}},
                     {gte::translation, {1005, -1994, 3007}},
                     {gte::control(21), {0, 0, 0}}},
           .commands = {{gte::rtpt, with({{gte::vxy0, xy(-6000, -9600)},
                                          {gte::vz0, 0},
                                          {gte::vxy1, xy(-4800, -9600)},
                                          {gte::vz1, 0},
                                          {gte::vxy2, xy(-6000, -7200)},
                                          {gte::vz2, 0}})},
                        {gte::rtps, with({{gte::vxy0, xy(-4800, -7200)}, {gte::vz0, 0}})},
                        gte::avsz4,
                        etc,
                        // The strip's last quad lies in the x/z plane, its corners 2 and 3 at z = 1200.
                        {gte::rtpt, with({{gte::vxy0, xy(4800, 0)},
                                          {gte::vz0, 0},
                                          {gte::vxy1, xy(6000, 0)},
                                          {gte::vxy2, xy(4800, 0)},
                                          {gte::vz2, 1200}})},
                        {gte::rtps, with({{gte::vxy0, xy(6000, 0)}, {gte::vz0, 1200}})},
                        gte::avsz4}}});
}

// The expected values fit 64 by 64 cells, four to a row, each lasting two ticks: tick 8 gives cell
// 4 at u 0, v 64, and tick 30 gives cell 15 at u 192, v 192. Column 0 takes the right half of the
// cell and column 1 the left. The right half ends at base + 63, which for base 192 is 255, the
// most a byte holds.
TEST(SheetDrawing, FillsEachPacketByRowAndColumn) {
    // Packs u into the low byte, v into the next and a further halfword on top: (63, 0, 0x2D)
    // gives 0x002D003F.
    const auto texture = [](u32 u, u32 v, u32 extra_half) { return u | v << 8 | extra_half << 16; };
    // Each corner takes three words, colour, position and texture, so colours sit at bytes 4, 16,
    // 28 and 40 and the u, v pairs at 12, 24, 36 and 48. The first colour word also carries the
    // command in its top byte, 0x3C or, with the semi-transparency bit, 0x3E.
    play({"stage-l-01", draw_sheet_object, {self}, scene + Values{{frame_tick, 0}}, on_screen},
         {{"row a2 = -7200, column 0: u from the cell base + 32, 0x808080",
           {},
           {},
           {etc},
           {{packet(0).u32(0),
             {0x0C000000, 0x3C808080, xy(10, 20), texture(32, 0, 0x3F3E), 0x808080, xy(30, 20), texture(63, 0, 0x2D),
              0x808080, xy(10, 40)}},
            {packet(0).u8(36), {32, 62}},
            {packet(0).u32(40), {0x808080, xy(30, 40)}},
            {packet(0).u8(48), {63, 62}}}},
          {"row a2 = 0, column 1: u from the cell base, 0xDFDFDF at corners 2 and 3",
           {frame_tick, 2},
           {},
           {etc},
           {{packet(31).u32(4), 0x3C808080},
            {packet(31).u8(12), {64, 0}},
            {packet(31).u8(24), {96, 0}},
            {packet(31).u8(36), {64, 62}},
            {packet(31).u8(48), {96, 62}},
            {packet(31).u32(28), 0xDFDFDF},
            {packet(31).u32(40), 0xDFDFDF}}},
          {"row a2 = 2400: v the other way up, 0x201000 at corners 2 and 3",
           {frame_tick, 8},
           {},
           {etc},
           {{packet(40).u32(4), 0x3C808080},
            {packet(40).u8(12), {32, 126}},
            {packet(40).u8(36), {32, 64}},
            {packet(40).u32(16), 0x808080},
            {packet(40).u32(28), 0x201000},
            {packet(40).u32(40), 0x201000}}},
          {"rows a2 = 4800 and 7200 are 0x201000 at every corner",
           {},
           {},
           {etc},
           {{packet(50).u32(4), 0x3C201000}, {packet(50).u32(16), 0x201000}, {packet(69).u32(40), 0x201000}}},
          {"the strip: semi-transparent, 0 at corners 2 and 3",
           {frame_tick, 30},
           {},
           {etc},
           {{packet(70).u32(4), 0x3E808080},
            {packet(70).u8(12), {224, 192}},
            {packet(70).u8(24), {255, 192}},
            {packet(70).u8(36), {224, 254}},
            {packet(70).u32(16), 0x808080},
            {packet(70).u32(28), 0},
            {packet(71).u8(12), {192, 192}},
            {packet(79).u32(40), 0}}},
          {"the cells repeat after 32 ticks", {frame_tick, 32}, {}, {etc}, {{packet(0).u8(12), {32, 0}}}}});
}

// The strip uses the mapped depth as its slot; the sheet adds 30 up to a2 = 0 and 40 past it, then
// stops at 2045. An otz of 200 less 80 gives 120, hence slots 150, 160 and 120.
TEST(SheetDrawing, MapsDepthsIntoSlots) {
    struct Depth {
        const char* name;
        u32 otz, progress_800BF850;
        s32 to_0, past_0, strip;  // slots of the sheet's rows to a2 = 0 and past it, and of the strip; -1: dropped
    };
    const Depth depths[] = {
        {"nearer by 80 while the progress word is below 2", 200, 1, 150, 160, 120},
        {"farther by 120 from 2 on", 0, 2, 150, 160, 120},
        {"the progress word is unsigned: its top bit makes it large", 0, 0x80000000, 150, 160, 120},
        {"-39 becomes 5 on the sheet; the strip drops it", 41, 0, 35, 45, -1},
        {"-40 is dropped everywhere", 40, 0, -1, -1, -1},
        {"1025 takes 1024's slot", 1105, 0, 1054, 1064, 1024},
        {"4095 is the farthest slot; the sheet stops at 2045", 4175, 0, 2045, 2045, 2047},
        {"4096 becomes 2304: the sheet limits it, the strip drops it", 4176, 0, 2045, 2045, -1},
    };
    for (const Depth& d : depths) {
        int count = 0;
        Values holds;
        if (d.to_0 >= 0) {
            // When both groups meet in slot 2045, packet 69 is its head because it was linked
            // last. Otherwise packet 39, the last of row a2 = 0, heads the nearer slot.
            holds = holds + Values{{slot(d.to_0), d.to_0 == d.past_0 ? packet(69) : packet(39)}};
            if (d.to_0 != d.past_0) holds = holds + Values{{slot(d.past_0), packet(69)}};
            count = 70;
        }
        // Dropped quads use up no packets, so the strip starts at whatever count the sheet
        // reached. Byte 7 is the command byte, which tells a strip packet from a sheet packet.
        if (d.strip >= 0) holds = holds + Values{{slot(d.strip), packet(count + 9)}, {packet(count).u8(7), 0x3E}};
        if (d.strip >= 0) count += 10;
        holds = holds + Values{{prim_buffer_ptr, packets + count * packet_size}};
        play({"stage-l-02",
              draw_sheet_object,
              {self},
              scene + Values{{progress_800BF850, d.progress_800BF850}},
              on_screen},
             {{d.name, {}, {gte::avsz4, sets({gte::otz, d.otz})}, {etc}, holds}});
    }
}

// x and y are judged separately over the four corners. With (-1, -1), (400, 100), (100, 300) and
// (321, 241), only the third passes in x and only the second in y, yet the quad is kept although
// no corner is on screen.
TEST(SheetDrawing, DropsQuadsOffScreenOrFlagged) {
    // The first three corners share one position, so the fourth alone can change the outcome.
    const auto corners = [](s32 x0, s32 y0, s32 x3, s32 y3) {
        return Answers{{gte::rtpt, sets({gte::sxy0, {xy(x0, y0), xy(x0, y0), xy(x0, y0)}})},
                       {gte::rtps, sets({gte::sxy2, xy(x3, y3)})}};
    };
    const Values none = {{prim_buffer_ptr, packets}, {slot(150), 0}, {slot(160), 0}, {slot(120), 0}};
    // The top bit of the GTE flag register reports a projection error. When only the fourth corner
    // fails, the first three are already stored, so packet 0 keeps xy(10, 20) although it is
    // neither linked nor counted.
    play({"stage-l-01", draw_sheet_object, {self}, scene, on_screen},
         {{"every x negative or past 320, though the quad spans the screen", {}, corners(-1, 5, 321, 5), {etc}, none},
          {"every y negative or past 240", {}, corners(5, -1, 5, 241), {etc}, none},
          {"the last corner on screen keeps it",
           {},
           corners(321, 241, 320, 240),
           {etc},
           {{prim_buffer_ptr, packets + 80 * 52}}},
          {"any one corner with x below 321 and any one with y below 241 keeps it",
           {},
           {{gte::rtpt, sets({gte::sxy0, {xy(-1, -1), xy(400, 100), xy(100, 300)}})},
            {gte::rtps, sets({gte::sxy2, xy(321, 241)})}},
           {etc},
           {{prim_buffer_ptr, packets + 80 * 52}}},
          {"a failed projection of the first three", {}, {gte::rtpt, sets({gte::flag, 0x80000000})}, {etc}, none},
          {"a failed projection of the fourth",
           {},
           {gte::rtps, sets({gte::flag, 0x80000000})},
           {etc},
           none + Values{{packet(0).u32(8), xy(10, 20)}}}});
}

}  // namespace
}  // namespace test
