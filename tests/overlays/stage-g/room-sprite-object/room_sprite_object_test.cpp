/*
 * Calls the routine at 0x8011C100 on one record and compares its calls and stores with a table.
 * The byte at +4 picks the lifecycle: 0 sets up, 1 runs, 2 closes, 3 releases and 4 does nothing.
 * Within lifecycle 1 the byte at +5 is 0 while the object waits and 1 while it is shown;
 * entry_flag together with entry_byte 3 moves it to 1, and a clear entry_flag moves it back to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address attach = 0x80077B38, begin_mode = 0x8004B354, keep_mode = 0x8004B374, show = 0x80077EBC,
                  event = 0x80040B48, close = 0x8004A3D4, release = 0x8007A624;
constexpr Place life = self.u8(4), step = self.u8(5), flags = self.u8(0), entry_flag = mem.u8(0x800BF816),
                entry_byte = mem.u8(0x800BF817);

TEST(RoomSpriteObject, ShowsInItsRoomAndCloses) {
    // Life 1 is the shared start, so the rows about the room need not set it, and the other rows
    // replace it. Set-up starts from fills such as 0xEE and 0xFFFFFFFF, so that a zero the routine
    // failed to store would be noticed.
    play({"stage-g-01", 0x8011C100, {self}, {{life, 1}}},
         {
             {"set-up in one frame, the step left as it was",
              {{life, 0},
               {step, 1},
               fill(self + 0x08, 6, 0xEE),
               {self.u8(0x47), 9},
               {self.u32(0x5A), 0xFFFFFFFF},
               {mem.u32(0x800ECF80), 0x80150000}},
              {},
              {{attach, self, 0x80139100, 5, with({self.u32(0x3C), 0x80150000})}, {begin_mode, self, 0}},
              only({{self.u32(0x3C), 0x80150000},
                    {self.u8(0x0B), 16},
                    {self.u16(0x68), 121},
                    {flags, 2},
                    {self.u8(0x0D), 0},
                    {self.u8(0x47), 0},
                    {self.u8(0x08), 0},
                    {self.u32(0x5A), 0},
                    {self.s16(0x80), {50, 100, 50, 100}},
                    {life, 1}})},
             {"waits outside, the room unread", {entry_byte, 3}, {}, {}, only()},
             {"waits in another room", {{entry_flag, 1}, {entry_byte, 2}}, {}, {}, only()},
             {"its room brings it in", {{entry_flag, 1}, {entry_byte, 3}}, {}, {}, only({{flags, 1}, {step, 1}}), 1},
             {"shown while the room lasts",
              {{step, 1}, {entry_flag, 1}},
              {},
              {{keep_mode, self, 0}, {show, self, with({self.u8(1), 1})}},
              only({self.u8(1), 1})},
             {"leaving the room sets it aside, the record left in a0",
              {{step, 1}, {flags, 1}},
              {},
              {},
              only({{flags, 2}, {step, 0}}) + Values{a0, self},
              2},
             {"a later step does nothing", {{step, 2}, {entry_flag, 1}, {entry_byte, 3}}, {}, {}, only()},
             {"closing takes one frame", {life, 2}, {}, {{event, 79}, {close, self}}, only({life, 3}), 3},
             {"the last lifecycle lets it go", {life, 3}, {}, {{release, self}}, only()},
             {"above that nothing, the tree's 3 left in v0", {life, 4}, {}, {}, only(), 3},
         });
}

}  // namespace
}  // namespace test
