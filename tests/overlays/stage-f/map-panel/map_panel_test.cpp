/*
 * Checks the routine that draws a map panel with a marker for the reference position. It builds
 * three primitives in the buffer that prim points to, links them into one slot of the table in
 * front of what was there, and moves prim past them. The rows vary the position and a flag word
 * and compare the marker, the links and the order of accesses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start_map_panel = 0x801140A0, resident_80083DE0 = 0x80083DE0;
constexpr Address buffer = 0x80150000, table = 0x80160000, before = 0x80170000;
constexpr Place prim = mem.u32(0x800BF544), ot = mem.u32(0x800ED8C8), slot = mem.u32(table + 16),
                ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), scratch_1F80017C = mem.u16(0x1F80017C);
// Marker and panel take 20 bytes each and the draw mode 12, which gives the advance of 52. They
// are linked in the opposite order: draw mode, panel, marker, then the old chain.
constexpr Record marker{buffer}, panel{buffer + 20}, draw_mode{buffer + 40};

const Values setting{{prim, buffer}, {ot, table}, {slot, before}, {ref_x, 2560}, {ref_z, 5760}};

Values at(s32 x, s32 y) { return {{marker.s16(8), x}, {marker.s16(10), y}}; }

TEST(MapPanel, DrawsThePanelAndTheMarker) {
    const Values panel_fields{{panel.u8(7), 101},
                              {panel.s16(8), {240, 164}},
                              {panel.u8(12), {192, 80}},
                              {panel.u16(14), 0x7527},
                              {panel.u16(16), {64, 64}}};
    const Values marker_fields{
        {marker.u8(7), 100}, {marker.u8(12), {80, 88}}, {marker.u16(14), 0x74E7}, {marker.u16(16), {8, 8}}};
    const Values chain{{slot, draw_mode},
                       {draw_mode.u32(0), 0x02000000 | panel},
                       {panel.u32(0), 0x04000000 | marker},
                       {marker.u32(0), 0x04000000 | before},
                       {prim, buffer + 52}};
    // The axes are swapped: z moves the marker across and x moves it down, one pixel for 182
    // units. So z lower by 182 gives 236 - 1 = 235, and x lower by 364 gives 160 - 2 = 158. The
    // quotient is cut toward zero, which keeps 236 at -181.
    play({"stage-f-01 stage-f-02", start_map_panel, {}, setting},
         {
             {"at the corner",
              {},
              {},
              {{resident_80083DE0, draw_mode, 0, 0, 25, 0}},
              Values{{marker.u8(4), {255, 32, 32}}} + at(236, 160) + marker_fields + panel_fields + chain,
              buffer + 52},  // the advanced buffer value is left in v0
             {"at the centre",
              {{ref_x, 2560 + 182 * 32}, {ref_z, 5760 + 182 * 32}},
              {},
              {resident_80083DE0},
              at(268, 192)},
             {"short of a pixel", {ref_z, 5760 - 181}, {}, {resident_80083DE0}, at(236, 160)},
             {"a pixel short", {{ref_z, 5760 - 182}, {ref_x, 2560 - 364}}, {}, {resident_80083DE0}, at(235, 158)},
             {"the second colour", {scratch_1F80017C, 2}, {}, {resident_80083DE0}, {marker.u8(4), {128, 64, 64}}},
             {.name = "saves s3, then reads the position and the buffer, then saves the rest",
              .calls = {resident_80083DE0},
              .accesses = {load(ref_z), save(s3), load(ref_x), load(prim), save(ra), save(s2), save(s1), save(s0),
                           store(marker.u8(7), 100), etc}},
             {"only bit 1 counts", {scratch_1F80017C, 0xFFFD}, {}, {resident_80083DE0}, {marker.u8(4), {255, 32, 32}}},
         });
}

}  // namespace
}  // namespace test
