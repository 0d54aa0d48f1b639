/*
 * Drives the lifecycle of a marker that copies its parent's position and lies on the ground below
 * it. Lifecycle 0 chooses the base sizes, 1 follows the parent, 2 and 3 end the record, and later
 * values do nothing. While following, the routine copies the position, asks a resident routine for
 * the ground, and takes the ground's height and angles from globals. The height difference then
 * sets the two shrinking sizes and decides whether the marker is shown.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The marker reaches its parent through the pointer at +0x10, which both tests plant in their base
// values. The third record stands in for a state actor that is not the parent.
constexpr Record self = record(0), parent = record(1), other = record(2);
constexpr Address ground_marker = 0x80110B38, resident_800489E4 = 0x800489E4, resident_8007A624 = 0x8007A624;
// The ground point is three halves in a row, x at +0x48, the ground's y at +0x4A and z at +0x4C.
// The angles are two halves, at +0x56 and +0x58.
constexpr Place lifecycle = self.u8(4), shown_flag = self.u8(1), size_40 = self.u16(0x40), size_42 = self.u16(0x42),
                ground_point = self.s16(0x48), shrinking_size_4E = self.s16(0x4E), shrinking_size_50 = self.s16(0x50),
                angles = self.u16(0x56);
// These are globals, not fields of the marker. The ground height and the two angles beside it have
// to be filled by the time the ground query returns, since the marker reads them afterwards.
constexpr Place state_actor = mem.u32(0x1F80024C), keep_other_markers = mem.u32(0x1F800260),
                ground_height = mem.s16(0x1F8001A4);

// Parent +0xB8 is compared with the single value 2048; another value, here 4096, gives sizes twice
// as large. The set-up call leaves the position alone, so following starts with the next call.
// Losing the state actor only stores lifecycle 3, and it is the call after that which hands the
// record to the ending routine.
TEST(GroundMarker, SetsUpAndEnds) {
    play({"stage-h-01", ground_marker, {self}, {{self.u32(0x10), parent}}},
         {
             {"parent +0xB8 at 2048: sizes 80 and 110",
              {{lifecycle, 0},
               {parent.u16(0xB8), 2048},
               fill(self + 0x0E, 1, 0xEE),
               {self.u8(0x2B), 0xEE},
               {self.u8(0x46), 0xEE},
               {self.u16(0x54), 0xEEEE}},
              {},
              {},
              only({{lifecycle, 1},
                    {self.u16(0x54), 0},
                    {size_40, 80},
                    {size_42, 110},
                    {self.u16(0x0E), 0},
                    {self.u8(0x2B), 0},
                    {self.u8(0x46), 0}})},
             {"other values of parent +0xB8: sizes 160 and 220",
              {{lifecycle, 0}, {parent.u16(0xB8), 4096}},
              {},
              {},
              only({{lifecycle, 1}, {size_40, 160}, {size_42, 220}})},
             {"2 ends", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 ends", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 and above idle", {lifecycle, 4}, {}, {}, only()},
             {"a parent that is not the state actor ends it",
              {{lifecycle, 1}, {state_actor, other}},
              {},
              {},
              only({lifecycle, 3})},
         });
}

// With h = (ground height - parent y) / 16, the sizes are 128 - h and 256 - h, held at 0. A parent
// at -2000 over ground at -1000 gives 1000 / 16 = 62, so 66 and 194. The marker is shown up to h =
// 128, where the first size is already 0, and hidden from 129 on, although the second size is
// still written as 127. At h = 257 both are 0.
TEST(GroundMarker, LiesOnTheGroundUnderItsParent) {
    // The parent's word 0x0100 puts 0 in byte +0x00 and 1 in byte +0x01, which lets the marker
    // follow. The coordinates carry a fraction in their low half: 0x00640001 is 100 and 0x012C0002
    // is 300, each with a small remainder that shows whether the copy keeps it.
    const Values running = {{lifecycle, 1},
                            {state_actor, parent},
                            {parent.u32(0), 0x0100},
                            {parent.s32(0x2C), 0x00640001},
                            {parent.s16(0x32), -2000},
                            {parent.s32(0x34), 0x012C0002},
                            {parent.u8(0x2A), 9},
                            {mem.u16(0x1F8001A0), 0x0111},
                            {mem.u16(0x1F8001A2), 0x0222},
                            {ground_height, -1000}};
    // The copy comes before the ground is judged, so these fields change even when the marker ends
    // up hidden. x and z are copied as whole words with their fractions, y as its upper half
    // alone.
    const Values copied = {
        {self.s32(0x2C), 0x00640001}, {self.s16(0x32), -2000}, {self.s32(0x34), 0x012C0002}, {self.u8(0x2A), 9}};
    // The ground point takes the upper halves of the marker's own x and z, so the copy from the
    // parent has to be finished first. It is written only when the ground was found and lies below
    // the parent; otherwise the old point, angles and sizes stay.
    const Values placed = copied + Values{{ground_point, {100, -1000, 300}}, {angles, {0x0111, 0x0222}}};
    // The query receives the parent's y. Rows that move the parent therefore list their own call,
    // and an answer of 2 counts as no ground.
    const Calls query{{resident_800489E4, self, -2000}};
    play(
        {"stage-h-01", ground_marker, {self}, running + Values{{self.u32(0x10), parent}}, {resident_800489E4, 1}},
        {
            {"shown, 1000 above: sizes less 62",
             {},
             {},
             query,
             only(placed + Values{{shown_flag, 1}, {shrinking_size_4E, 66}, {shrinking_size_50, 194}})},
            {.name = "laid on the ground, each value read a store ahead",
             .accesses = {etc, store(self.s16(0x4A), -1000), store(shown_flag, 1), load(self.s16(0x2E)),
                          load(self.s16(0x36)), store(self.s16(0x48)), load(mem.u16(0x1F8001A0)), store(self.s16(0x4C)),
                          load(mem.u16(0x1F8001A2)), store(self.u16(0x56)), store(self.u16(0x58)), etc}},
            {"a parent other than the state actor stays followed while the word at 0x1F800260 is set",
             {{state_actor, other}, {keep_other_markers, 1}},
             {},
             query,
             only(placed + Values{{shown_flag, 1}, {shrinking_size_4E, 66}, {shrinking_size_50, 194}})},
            {"bit 0 of the parent's byte +0x00 lies outside the test",
             {parent.u32(0), 0x0101},
             {},
             query,
             only(placed + Values{{shown_flag, 1}, {shrinking_size_4E, 66}, {shrinking_size_50, 194}})},
            {"2048 above, h of 128: size +0x4E 0, still shown",
             {{parent.s16(0x32), -3048}, {ground_height, -1000}},
             {},
             {{resident_800489E4, self, -3048}},
             only(copied
                  + Values{{self.s16(0x32), -3048},
                           {ground_point, {100, -1000, 300}},
                           {angles, {0x0111, 0x0222}},
                           {shown_flag, 1},
                           {shrinking_size_4E, 0},
                           {shrinking_size_50, 128}})},
            {"h of 129 hides it, size +0x50 still written",
             {parent.s16(0x32), -3064},
             {},
             {{resident_800489E4, self, -3064}},
             only(copied
                  + Values{{self.s16(0x32), -3064},
                           {ground_point, {100, -1000, 300}},
                           {angles, {0x0111, 0x0222}},
                           {shown_flag, 0},
                           {shrinking_size_4E, 0},
                           {shrinking_size_50, 127}})},
            {"h of 257: both sizes 0",
             {parent.s16(0x32), -5112},
             {},
             {{resident_800489E4, self, -5112}},
             only(copied
                  + Values{{self.s16(0x32), -5112},
                           {ground_point, {100, -1000, 300}},
                           {angles, {0x0111, 0x0222}},
                           {shown_flag, 0},
                           {shrinking_size_4E, 0},
                           {shrinking_size_50, 0}})},
            {"ground above the parent hides it, the rest stays",
             {{ground_height, -3000}, {shown_flag, 1}, {shrinking_size_4E, 5}, {shrinking_size_50, 6}},
             {},
             query,
             only(copied + Values{shown_flag, 0})},
            {"no ground hides it",
             {shown_flag, 1},
             {resident_800489E4, 2},
             query,
             only(copied + Values{shown_flag, 0})},
            {"a parent whose byte +0x01 is 0 this frame leaves the marker as it is",
             {{parent.u32(0), 0x0000}, {shown_flag, 1}},
             {},
             {},
             only()},
            {"a parent with bit 2 of its byte +0x00 set leaves the marker as it is",
             {parent.u32(0), 0x0104},
             {},
             {},
             only()},
        });
}

}  // namespace
}  // namespace test
