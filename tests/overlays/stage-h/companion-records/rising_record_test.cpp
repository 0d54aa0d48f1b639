/*
 * Drives a record that turns towards a target and, in one of its modes, climbs with growing speed
 * until a byte of its own tells it to stop. Lifecycle 0 sets it up and may have to be repeated, 1
 * runs the modes, 2 and 3 end it, and later values do nothing. Each running call aims first and
 * then acts on the mode. Leaving the climb stores lifecycle 3 and signals another record through a
 * global pointer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), other = record(2);
constexpr Address rising_record = 0x8010E380, resident_80051B70 = 0x80051B70, resident_800782B0 = 0x800782B0,
                  resident_8007778C = 0x8007778C, resident_8004BD64 = 0x8004BD64, resident_8006E1C0 = 0x8006E1C0,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
// The fine height is a 32-bit value whose upper half is the whole coordinate. The speed is added
// to it times 256, so a speed of -512 moves the record 2 units per call, towards negative y.
constexpr Place lifecycle = self.u8(4), mode = self.u8(5), byte_1 = self.u8(1), speed = self.s16(0x4A),
                fine_y = self.s32(0x30), heading = self.s16(0x56);

// Two argument pairs are easy to swap: 7 and 9 are the target coordinates given to the aiming
// routine, while the words at +0xD0 and +0xDC reach the mode 0 call in reverse order, +0xDC first.
const Values scene = {{self.u32(0xC0), linked},
                      {mem.u8(0x800BF870), 12},
                      {mem.u32(0x8011F054 + 8), 0x80130000},
                      {mem.s16(0x1F8000D2), 7},
                      {mem.s16(0x1F8000DA), 9},
                      {mem.u32(0x800E7E80 + 0xD0), 0x80100000},
                      {mem.u32(0x800E7E80 + 0xDC), 0x80100100},
                      {mem.u32(0x1F800248), other}};
// The angle answered by the first call is stored less 1024, a quarter of a 4096-step turn: 0x800
// becomes a heading of 0x400. Set-up makes the first call without the second.
const Calls aim{{resident_800782B0, self + 0x2C, 7, 9}, {resident_8007778C, self}};

// A nonzero answer from the first resident routine leaves lifecycle at 0 and the other fields
// untouched, so the next call starts set-up afresh. Only a completed set-up clears the speed and
// the neighbouring angles and writes 40 through the pointer at +0xC0.
TEST(RisingRecord, SetsUpWithTheAreasWord) {
    play({"stage-h-01", rising_record, {self}, scene, {resident_800782B0, 0x100}},
         {
             {"set up, a quarter turn short",
              {{lifecycle, 0}, fill(self + 0x54, 6, 0xEE), {speed, 5}},
              {},
              {{resident_80051B70, self, 12, 0x80130000}, {resident_800782B0, self + 0x2C, 7, 9}},
              only({{lifecycle, 1},
                    {self.s16(0x54), 0},
                    {heading, 0x100 - 1024},
                    {self.s16(0x58), 0},
                    {speed, 0},
                    {linked.u16(0), 40}})},
             {"set-up not done: tried again next frame",
              {lifecycle, 0},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 0x80130000}},
              only()},
             {"2 ends", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 ends", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 and above idle", {lifecycle, 4}, {}, {}, only()},
         });
}

// Each climbing call takes 512 from the speed, stops it at -12288, and then adds speed x 256 to
// the height: -100 becomes -612, while -12200 would become -12712 and is held. The last call still
// moves the record before storing lifecycle 3. Mode itself is left unchanged by these rows.
TEST(RisingRecord, CallsThenRises) {
    play({"stage-h-01", rising_record, {self}, scene + Values{lifecycle, 1}, {resident_800782B0, 0x800}},
         {
             {"mode 0 calls resident_8004BD64 with the main actor's words +0xD0 and +0xDC",
              {mode, 0},
              {},
              {aim, {resident_8004BD64, self, 0, 0x80100100, 0x80100000, 0}},
              only({heading, 0x400})},
             {"other modes only aim", {mode, 2}, {}, aim, only({heading, 0x400})},
             {"rising while byte +0x01 is nonzero",
              {{mode, 1}, {byte_1, 1}, {speed, -100}},
              {},
              {aim, {resident_800517F8, self}},
              only({{heading, 0x400}, {speed, -612}, {fine_y, -612 * 256}})},
             {"byte +0x01 is 0: it ends and writes 2 to the other record",
              {{mode, 1}, {speed, -12200}},
              {},
              {aim, {resident_8006E1C0, 7}},
              only({{heading, 0x400}, {speed, -12288}, {fine_y, -12288 * 256}, {lifecycle, 3}, {other.u8(5), 2}})},
         });

    // The rise's block has no room for a wait: byte +0x01 is read before the new height is stored.
    play({"stage-h-01",
          rising_record,
          {self},
          scene + Values{{lifecycle, 1}, {mode, 1}, {byte_1, 1}},
          {resident_800782B0, 0x800}},
         {{.name = "byte +0x01 read before the new height is stored",
           .accesses = {etc, store(speed, -512), load(speed), load(fine_y), load(byte_1), store(fine_y, -512 * 256),
                        resident_800517F8, etc}}});

    // Set-up leaves the speed at 0, and 24 steps of 512 make exactly 12288. The counts check the
    // call before the limit (23 x 512 = 11776), the call that reaches it, and one more that must
    // not pass it.
    Machine machine("stage-h-01");
    machine.given(scene + Values{{lifecycle, 1}, {mode, 1}, {byte_1, 1}});
    for (int frame = 0; frame < 23; ++frame) machine.call(rising_record, self);
    EXPECT_EQ(machine[speed], -11776);
    machine.call(rising_record, self);
    EXPECT_EQ(machine[speed], -12288);
    machine.call(rising_record, self);
    EXPECT_EQ(machine[speed], -12288);
}

// The host enters the lifecycle switch at its blocks, with the frame open and the registers as they stand. From there
// the routine goes on by the branches, whatever s1 holds: the jump to the shared case of 2 and 3 ends the record.
TEST(RisingRecord, EnteredInsideTheLifecycleSwitch) {
    // The stack words stand for registers saved on entry. The last is the return address, which is
    // why both rows expect to leave at that value.
    const Values caller = scene + Values{{stack.u32(24), {self, 0, 0x800E7E80, 0x80109000}}, {s0, self}};
    play({"stage-h-11", 0x8010E3D4, {}, caller}, {
                                                     {.name = "at the jump to the end, 0 ends",
                                                      .given = {s1, 0},
                                                      .calls = {{resident_8007A624, self}},
                                                      .exit = 0x80109000},
                                                     {.name = "at the test for 0, 2 leaves",
                                                      .given = {s1, 2},
                                                      .calls = {},
                                                      .exit = 0x80109000,
                                                      .start = 0x8010E3B8},
                                                 });
}

}  // namespace
}  // namespace test
