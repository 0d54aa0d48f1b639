// The populator of the stage's breakable blocks and falling objects.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), new_1 = record(1), new_2 = record(2);
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_8007ADD0 = 0x8007ADD0;
constexpr Place main_state = self.u8(4), progress_800BF871 = mem.u8(0x800BF871), progress_800BF873 = mem.u8(0x800BF873);

// Each entry is 8 bytes: three position halfwords, then two bytes. Only the first entry of each
// table is filled in; the second table starts 0x148 bytes after the first, which is 41 entries of
// 8.
const Values entries{{mem.u16(0x8013EFF0), {300, 100, 500}},
                     {mem.u8(0x8013EFF6), {9, 0xA5}},
                     {mem.u16(0x8013F138), {1, 2, 3}},
                     {mem.u8(0x8013F13E), {4, 0x12}}};

Values placed(Record r, Address behaviour, int byte_02, int byte_03, Values position, int byte_5E, int byte_BF) {
    return {{r.u32(0x1C), behaviour},
            {r.u8(2), {byte_02, byte_03}},
            position,
            {r.u8(0x5E), byte_5E},
            {r.u8(0xBF), byte_BF}};
}

TEST(Populator, PlacesOnceWhileByte0x800BF871IsOneToThree) {
    // Traced from the first entry: 300 and 500 are copied, while the middle half becomes 100 - 160
    // = -60, stored as 0xFFC4. Byte 9 lands at +3, and 0xA5 is split into its low four bits, 5, at
    // +0x5E and its high four, 0xA0, at +0xBF.
    const Values block = placed(new_1, 0x8012ABFC, 47, 9,
                                {{new_1.u16(0x2E), 300}, {new_1.u16(0x32), 0xFFC4}, {new_1.u16(0x36), 500}}, 5, 0xA0);
    const Values falling = placed(new_1, 0x8012B824, 48, 4,
                                  {{new_1.u16(0x2E), 1}, {new_1.u16(0x32), 0xFF62}, {new_1.u16(0x36), 3}}, 2, 0x10);
    // An allocator answer of 0 ends the whole pass, yet main state still becomes 1: the answers
    // {new_1, new_2, 0} give three calls and two blocks. With 0x800BF873 set, the first allocation
    // already goes to a falling object.
    play({"stage-z-01", 0x8012AEFC, {self}, {entries, {progress_800BF871, 2}}},
         {{.name = "blocks first",
           .answers = {resident_actor_alloc_alt, {new_1, new_2, 0}},
           .calls = {resident_actor_alloc_alt, resident_actor_alloc_alt, resident_actor_alloc_alt},
           .holds = {{main_state, 1}, block, {new_2.u32(0x1C), 0x8012ABFC}}},
          {.name = "byte 0x800BF873 set",
           .given = {progress_800BF873, 1},
           .answers = {resident_actor_alloc_alt, {new_1, 0}},
           .calls = {resident_actor_alloc_alt, resident_actor_alloc_alt},
           .holds = {{main_state, 1}, falling}},
          {"byte 0x800BF871 at 0", {progress_800BF871, 0}, {}, {}, only({main_state, 3})},
          {"byte 0x800BF871 at 4", {progress_800BF871, 4}, {}, {}, only({main_state, 3})},
          {"main state 1", {main_state, 1}, {}, {}, only({main_state, 3})},
          {"main state 3", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
          {"main state 4", {main_state, 4}, {}, {}, only()}});
}

// Every allocation answers the same record, so each placement overwrites the one before and the
// record ends up holding the last falling object. The count is 41 + 7 = 48.
TEST(Populator, MakesFortyOneBlocksAndSevenFallingObjects) {
    Machine machine("stage-z-01");
    machine.given({entries, {progress_800BF871, 2}}).answer(resident_actor_alloc_alt, new_1);
    machine.call(0x8012AEFC, self);
    EXPECT_EQ(machine.count(resident_actor_alloc_alt), 48);
    EXPECT_EQ(machine.at_call(47, a1), 4u);
    EXPECT_THAT(machine, Holds({{main_state, 1}, {new_1.u32(0x1C), 0x8012B824}, {new_1.u8(2), 48}}));
}

}  // namespace
}  // namespace test
