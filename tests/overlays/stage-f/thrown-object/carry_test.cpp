/*
 * Follows a thrown object from its spawning through set-up, carrying, resting and release. The
 * spawn function records the parent and a variant in a new record, and the behaviour's first frame
 * turns that variant into a mode: 0 and 3 carried, 1 resting, 2 in flight. Main state 1 runs the
 * mode each frame and main state 3 gives the record up. The flight itself is recorded here as a
 * call to swing_and_fly. Carrying depends on the parent at +0x10 and the linked record at +0xC0,
 * so both must be in place before it runs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked_record = record(2), object = record(3);
constexpr Address thrown_object_behaviour = 0x8012BE08, spawn_thrown_object = 0x8012C104,
                  resident_actor_alloc = 0x80072DDC;
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, probe_ahead = 0x80130EBC,
                  swing_and_fly = 0x8012B49C;
constexpr Address resident_80077EFC = 0x80077EFC, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), mode = self.u8(0x5E), byte_1 = self.u8(1);
constexpr Place progress_800BF816 = mem.u8(0x800BF816), release_bits = mem.u8(0x800BFA45),
                progress_800BF8D8 = mem.u8(0x800BF8D8);

TEST(ThrownObject, SetsUpByVariant) {
    // The 200 at +0x86 is the distance that the swing later takes off the parent's y to find the
    // centre of its circle.
    const Values set_up_stores = {{self.u8(0xD), 0},     {self.u8(0xB), 0},     {self.u16(0x80), 100},
                                  {self.u16(0x82), 200}, {self.u16(0x84), 100}, {self.u16(0x86), 200},
                                  {self.u16(0x58), 0},   {self.u16(0x56), 0},   {self.u16(0x54), 0}};
    // With the record filled with 0xEE, stores of 0 show and so do bytes left alone: variant 5
    // keeps 0xEE in both +0x00 and the mode. The variant byte is used up, as +0x03 is zeroed after
    // the choice.
    play({"stage-f-01", thrown_object_behaviour, {self}, fill(self, 0x100, 0xEE) + Values{{main_state, 0}}},
         {
             {"variant 0 rests",
              {self.u8(3), 0},
              {},
              {{resident_80051B70, self, 12, 39}},
              only(set_up_stores + Values{{self.u8(0), 1}, {mode, 1}, {self.u8(3), 0}, {main_state, 1}})},
             {"variant 1 is carried in mode 0",
              {self.u8(3), 1},
              {},
              {resident_80051B70},
              only(set_up_stores + Values{{self.u8(0), 2}, {mode, 0}, {self.u8(3), 0}, {main_state, 1}})},
             {"variant 3 is carried in mode 3",
              {self.u8(3), 3},
              {},
              {resident_80051B70},
              only(set_up_stores + Values{{self.u8(0), 2}, {mode, 3}, {self.u8(3), 0}, {main_state, 1}})},
             {"another variant keeps the allocator's kind and mode",
              {self.u8(3), 5},
              {},
              {resident_80051B70},
              only(set_up_stores + Values{{self.u8(3), 0}, {main_state, 1}})},
         });
}

TEST(ThrownObject, WaitsWhileProgress800BF816IsSet) {
    // Byte 1 is set, yet resident_800517F8 is not called, so this wait comes ahead of the usual
    // end of the frame. Release only moves to main state 3; the call to resident_8007A624 belongs
    // to a later frame. The resting point is (8256, -2660, 7273), the x and z at which the roaming
    // actors stand. Storing just the upper halves leaves the fractions, such as the 0x5678 in x,
    // as they were.
    play({"stage-f-01", thrown_object_behaviour, {self}, {{main_state, 1}, {progress_800BF816, 1}, {byte_1, 1}}},
         {
             {"carried in mode 3, it does nothing", {mode, 3}, {}, {}, only()},
             {"released", {{mode, 0}, {release_bits, 0xFF}}, {}, {}, only({main_state, 3})},
             {.name = "resting, it is held on its resting point, the halves alone stored",
              .given = {{mode, 1}, {self.u32(0x2C), 0x1234'5678}, {self.u8(5), 3}, {self.u8(6), 2}},
              .calls = {},
              .stores = {{self.u16(0x2E), 0x2040},
                         {self.u16(0x32), 0xF59C},
                         {self.u16(0x36), 0x1C69},
                         {self.u8(6), 0},
                         {self.u8(5), 0}}},
             {"carried in mode 0, it stays", {mode, 0}, {}, {}, only()},
         });
}

TEST(ThrownObject, RunsItsMode) {
    // Positions are 16.16 words, given with nonzero fractions to show that carrying copies whole
    // words. The parent's speed of -0x100 is divided by 32 and added to the linked record's angle:
    // 0x20 - 8 = 0x18.
    const Values carried = {{main_state, 1},
                            {self.u32(0x10), parent},
                            {self.u32(0xC0), linked_record},
                            {parent.u32(0x2C), 0x0010'8000},
                            {parent.u32(0x30), 0xFF00'1234},
                            {parent.u32(0x34), 0x0030'0001},
                            {parent.s16(0x44), -0x100},
                            {parent.u16(0x56), 0x345},
                            {linked_record.u16(0xC), 0x20}};
    // The offset is added to the whole part of y: 0xFF00 + 204 is 0xFFCC, and 0xFF00 + 245 is
    // 0xFFF5. Carrying first copies the parent's +0x01 into byte 1; when that is 0 both resident
    // calls drop out, but the object still follows its parent. In the other modes byte 1 alone
    // decides whether resident_800517F8 ends the frame. When 0x800BF8D8 is set, a mode 0 object
    // stops where it is, with its heading and the linked angle zeroed.
    play({"stage-f-01", thrown_object_behaviour, {self}, carried},
         {
             {"resting", {{mode, 1}, {byte_1, 0}}, {}, {{resident_8007778C, self}, {probe_ahead, self}}, only()},
             {"thrown", {{mode, 2}, {byte_1, 1}}, {}, {{swing_and_fly, self}, {resident_800517F8, self}}, only()},
             {"carried in mode 0, the parent's position with 204 added to y and its speed turning the linked record "
              "back",
              {{mode, 0}, {parent.u8(1), 1}},
              {},
              {{resident_80077EFC, self}, {resident_800517F8, self}},
              only({{byte_1, 1},
                    {self.u32(0x2C), 0x0010'8000},
                    {self.u32(0x30), 0xFFCC'1234},
                    {self.u32(0x34), 0x0030'0001},
                    {self.u16(0x56), 0x345},
                    {linked_record.u16(0xC), 0x18}})},
             {"carried in mode 3, 245 added to y, with the parent's +0x01 at 0",
              {{mode, 3}, {parent.u8(1), 0}, {byte_1, 1}},
              {},
              {},
              only({{byte_1, 0},
                    {self.u32(0x2C), 0x0010'8000},
                    {self.u32(0x30), 0xFFF5'1234},
                    {self.u32(0x34), 0x0030'0001},
                    {self.u16(0x56), 0x345},
                    {linked_record.u16(0xC), 0x18}})},
             {.name = "with +0x01 at 0, the copy runs in its own block",
              .given = {{mode, 3}, {parent.u8(1), 0}, {byte_1, 1}},
              .accesses = {etc, store(self.u32(0x2C), 0x0010'8000, marked(0x8012C084)), etc}},
             // The offset goes with the mode that led into the carry, not with what the resident_80077EFC call leaves
             // there.
             {"carried in mode 3, the offset taken before the resident_80077EFC call",
              {{mode, 3}, {parent.u8(1), 1}},
              {resident_80077EFC, sets({{mode, 0}})},
              {{resident_80077EFC, self}, {resident_800517F8, self}},
              {{self.u32(0x30), 0xFFF5'1234}}},
             {"carried in mode 0, the offset taken before the resident_80077EFC call",
              {{mode, 0}, {parent.u8(1), 1}},
              {resident_80077EFC, sets({{mode, 3}})},
              {{resident_80077EFC, self}, {resident_800517F8, self}},
              {{self.u32(0x30), 0xFFCC'1234}}},
             {"to mode 1 at its place, without the carry",
              {{mode, 0}, {progress_800BF8D8, 1}, {byte_1, 1}, {self.u16(0x56), 7}, {self.u8(5), 2}, {self.u8(6), 1}},
              {},
              {{resident_800517F8, self}},
              only({{self.u8(0), 1},
                    {self.u16(0x56), 0},
                    {linked_record.u16(0xC), 0},
                    {mode, 1},
                    {self.u8(6), 0},
                    {self.u8(5), 0}})},
             {"another mode", {{mode, 9}, {byte_1, 1}}, {}, {{resident_800517F8, self}}, only()},
         });
}

TEST(ThrownObject, IdlesAndIsReleased) {
    // Main state 3 is where a release leads, and it makes a single call. States 2 and 7 touch
    // nothing.
    play({"stage-f-01", thrown_object_behaviour, {self}},
         {
             {"idle", {main_state, 2}, {}, {}, only()},
             {"another state", {main_state, 7}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(ThrownObject, IsSpawnedForItsParent) {
    // Only the low byte of the argument is kept: 0x103 is stored as variant 3. Bit 0x80 is added
    // to +0x28 without losing the bit already there, 0x01 to 0x81. When the allocator answers 0,
    // nothing is stored and 0 is returned, which a caller has to expect.
    play({"stage-f-01",
          spawn_thrown_object,
          {parent, 0x103},
          {{object.u8(0x28), 0x01}},
          {{resident_actor_alloc, object}}},
         {
             {"an object",
              {},
              {},
              {{resident_actor_alloc, parent, 1, 5, 5}},
              only({{object.u8(3), 3},
                    {object.u32(0x1C), 0x8012BE08},
                    {object.u32(0x10), parent},
                    {object.u8(0x28), 0x81}}),
              object},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test
