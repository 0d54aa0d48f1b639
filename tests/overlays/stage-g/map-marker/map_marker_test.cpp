/*
 * Checks a routine that builds three packets in the primitive buffer: the marker, the map and a
 * mode packet whose address goes to a resident routine. Each is put at the head of one
 * ordering-table slot, so the list runs in reverse of building: mode, map, marker, then what the
 * slot held before. The buffer pointer moves on after each packet and is read again after the
 * resident call. Separate tests cover the final fields, the store order, the memory accesses and
 * an entry inside the routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start_map = 0x80113628, resident_80083DE0 = 0x80083DE0;
constexpr Address buffer = 0x80150000, table = 0x80160000, before = 0x80170000;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8), slot = mem.u32(table + 16),
                ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), scratch_1F80017C = mem.u16(0x1F80017C);
// The packets lie end to end and take 20, 20 and 12 bytes, so the buffer pointer finishes 52 past
// its start.
constexpr Record marker{buffer}, map{buffer + 20}, mode{buffer + 40};

// This reference point puts the marker at 236, 204. A pixel is 182 units, and z counts up the
// screen: 63 * 182 further on both axes gives 299, 141. The division cuts towards zero, so 181
// units short changes nothing and 182 units short gives 235, 205.
const Values setting{{prim_buffer_ptr, buffer}, {ot_base_ptr, table}, {slot, before}, {ref_x, 2112}, {ref_z, 2687}};

Values at(s32 x, s32 y) { return {{marker.s16(8), x}, {marker.s16(10), y}}; }

TEST(MapMarker, DrawsTheMapAndTheMarker) {
    // The map's three colour bytes are not written: the first row fills them with 0xEE and expects
    // them back.
    const Values map_fields{{map.u8(7), 101},
                            {map.s16(8), {240, 144}},
                            {map.u8(12), {0, 176}},
                            {map.u16(14), 0x3D7F},
                            {map.u16(16), {64, 64}}};
    const Values marker_fields{
        {marker.u8(7), 100}, {marker.u8(12), {64, 104}}, {marker.u16(14), 0x3D3F}, {marker.u16(16), {8, 8}}};
    // The top byte of each tag counts the words after the tag: 4 for the 20-byte packets and 2 for
    // the 12-byte one.
    const Values chain{{slot, mode},
                       {mode.u32(0), 0x02000000 | map},
                       {map.u32(0), 0x04000000 | marker},
                       {marker.u32(0), 0x04000000 | before},
                       {prim_buffer_ptr, buffer + 52}};
    play({"stage-g-01 stage-g-08", start_map, {}, setting},
         {
             {"at the corner",
              fill(map + 4, 3, 0xEE),
              {},
              {{resident_80083DE0, mode, 0, 0, 15, 0, with({prim_buffer_ptr, buffer + 40})}},
              Values{{marker.u8(4), {255, 32, 32}}, {map.u8(4), {0xEE, 0xEE, 0xEE}}} + at(236, 204) + marker_fields
                  + map_fields + chain},
             {"at the far corner",
              {{ref_x, 2112 + 63 * 182}, {ref_z, 2687 + 63 * 182}},
              {},
              {resident_80083DE0},
              at(299, 141)},
             {"short of a pixel", {{ref_x, 2112 - 181}, {ref_z, 2687 - 181}}, {}, {resident_80083DE0}, at(236, 204)},
             {"a pixel short", {{ref_x, 2112 - 182}, {ref_z, 2687 - 182}}, {}, {resident_80083DE0}, at(235, 205)},
             {"far outside", {{ref_x, -32768}, {ref_z, 32767}}, {}, {resident_80083DE0}, at(236 - 191, 204 - 165)},
             {"tint bit set", {scratch_1F80017C, 2}, {}, {resident_80083DE0}, {marker.u8(4), {128, 64, 64}}},
             {"only the tint bit counts",
              {scratch_1F80017C, 0xFFFD},
              {},
              {resident_80083DE0},
              {marker.u8(4), {255, 32, 32}}},
         });
}

TEST(MapMarker, StoresInTheOrderThatTheGameMakesThem) {
    // The marker's command and colours come first; the map's fields follow the marker's order.
    const Values order{{marker.u8(7), 100},
                       {marker.u8(4), 128},
                       {marker.u8(5), 64},
                       {marker.s16(8), 237},
                       {marker.s16(10), 202},
                       {marker.u16(14), 0x3D3F},
                       {marker.u8(12), 64},
                       {marker.u8(13), 104},
                       {marker.u8(6), 64},
                       {marker.u16(16), 8},
                       {marker.u16(18), 8},
                       {marker.u32(0), 0x04000000 | before},
                       {slot, marker},
                       {prim_buffer_ptr, buffer + 20},
                       {map.u8(7), 101},
                       {map.s16(8), 240},
                       {map.s16(10), 144},
                       {map.u16(14), 0x3D7F},
                       {map.u8(12), 0},
                       {map.u8(13), 176},
                       {map.u16(16), 64},
                       {map.u16(18), 64},
                       {map.u32(0), 0x04000000 | marker},
                       {slot, map},
                       {prim_buffer_ptr, buffer + 40},
                       {mode.u32(0), 0x02000000 | map},
                       {slot, mode},
                       {prim_buffer_ptr, buffer + 52}};
    play({"stage-g-01", start_map, {}, setting},
         {{.name = "tint bit set, a pixel in",
           .given = {{scratch_1F80017C, 2}, {ref_x, 2112 + 182}, {ref_z, 2687 + 2 * 182}},
           .calls = {resident_80083DE0},
           .stores = order}});
}

TEST(MapMarker, ReadsTheBufferPointerOnlyAtTheStartAndAfterTheCall) {
    play({"stage-g-01", start_map, {}, setting},
         {{.name = "the map and the mode packet follow the marker's place",
           .accesses = {etc, store(slot, marker), store(prim_buffer_ptr, buffer + 20), store(map.u8(7)), etc,
                        store(prim_buffer_ptr, buffer + 40), resident_80083DE0, load(ot_base_ptr), load(slot),
                        store(mode.u32(0)), store(slot, mode), load(prim_buffer_ptr),
                        store(prim_buffer_ptr, buffer + 52)}}});
}

// The division by 182 adds HI to the dividend and shifts right by 7. With 1000 in v1 and 24 in HI
// that is 1024 >> 7 = 8, where the true HI, -297, would give 703 >> 7 = 5. The 8 thus shows that x
// comes from the registers and not from ref_x, which is 0. For z the body does the whole division,
// and its 1000 gives 5.
TEST(MapMarker, BodyTakesTheHeadsRegisters) {
    // Entered after the head, the body finishes the x division from v1 and HI as they stand and multiplies z by a1.
    play({"stage-g-01", 0x80113640, {}, setting},
         {{"the head's x",
           {{v1, 1000}, {hi, 24}, {a1, 0xB40B40B5}, {ref_x, 0}, {ref_z, 2687 + 1000}},
           {},
           {resident_80083DE0},
           at(236 + 8, 204 - 5)}});
}

// The same 1000, entered at the head, gives the true quotient 5, against 8 in the test above.
TEST(MapMarker, HeadLeavesTheDivisionUnderWay) {
    Machine machine("stage-g-01");
    machine.given(setting + Values{{ref_x, 2112 + 1000}});
    machine.call(start_map);
    EXPECT_EQ(machine[marker.s16(8)], 236 + 5);
}

}  // namespace
}  // namespace test
