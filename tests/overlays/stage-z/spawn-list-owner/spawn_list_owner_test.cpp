/*
 * Drives an object that spawns numbered lists and watches a few progress bytes, going by its state
 * byte at +0x04. State 0 spawns the opening list and moves to state 1, which spawns the current
 * list again on demand and then adjusts the progress bytes and z. State 3 passes the record to
 * another routine, and the other values tried do nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_owner = 0x80112020, spawn_list = 0x80111B48, resident_80026AD0 = 0x80026AD0,
                  resident_80026A68 = 0x80026A68;
// sliding_block_test places its block by the same byte 0x800BF9C5, so the step from 3 to 4 made
// here selects that block's last placement.
constexpr Place state = self.u8(4), list_number = self.u8(3), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817), z = mem.s16(0x800E7EB6), byte_9C5 = mem.u8(0x800BF9C5),
                byte_839 = mem.u8(0x800BF839);

TEST(SpawnListOwner, SetsUpAndSpawnsItsLists) {
    // These calls come between the first spawn and the optional second one, whichever way the
    // progress bytes stand.
    const Calls opening{{0x8004D8D8, 8, 0}, 0x801350B4, 0x80136434, {0x800752B4, 0}};
    // The state is already 1 when the first list is spawned. List 3 follows only with 0x800BF816
    // set and 0x800BF817 at exactly 2. During that call +0x05 is still 0, and it becomes 3
    // afterwards.
    play({"stage-z", run_owner, {self}},
         {{.name = "byte 0x800BF816 clear",
           .calls = {{spawn_list, self, 0, with({state, 1})}, opening, {0x80075D24, 0x1FFF}},
           .holds = only({state, 1})},
          {.name = "byte 0x800BF817 at 2 with byte 0x800BF816 set",
           .given = {{progress_800BF816, 1}, {progress_800BF817, 2}},
           .calls = {{spawn_list, self, 0},
                     opening,
                     {spawn_list, self, 3, with({{list_number, 3}, {self.u8(5), 0}})},
                     {0x80075D24, 0x1FFF}},
           .holds = only({{state, 1}, {list_number, 3}, {self.u8(5), 3}})},
          {.name = "another value of 0x800BF817",
           .given = {{progress_800BF816, 1}, {progress_800BF817, 3}},
           .calls = {{spawn_list, self, 0}, opening, 0x80075D24},
           .holds = only({state, 1})}});
}

TEST(SpawnListOwner, RespawnsWhenResident80026AD0ReportsSoAndAdvancesItsProgress) {
    // List 5 shows that a respawn takes its number from the record's +0x03 and not from a
    // constant.
    const Values running{{state, 1}, {list_number, 5}};
    // resident_80026A68 is called whether or not a respawn came first. z is capped at 12950 only
    // while 0x800BF816 is set and 0x800BF817 is 0: 12951 becomes 12950. The comparison is signed,
    // so -20000 stays; read as unsigned it would be 45536 and be capped. 0x800BF9C5 goes to 4 only
    // from 3, and only with 0x800BF839 set.
    play({"stage-z", run_owner, {self}, running},
         {{.name = "resident_80026AD0 answering 1",
           .answers = {resident_80026AD0, 1},
           .calls = {{resident_80026AD0, self}, {spawn_list, self, 5}, {resident_80026A68, self}}},
          {.name = "resident_80026AD0 answering 0",
           .calls = {{resident_80026AD0, self}, {resident_80026A68, self}},
           .holds = only()},
          {"byte 0x800BF817 at 0, z past 12950", {{progress_800BF816, 1}, {z, 12951}}, {}, {etc}, only({z, 12950})},
          {"byte 0x800BF817 at 0, z at 12950", {{progress_800BF816, 1}, {z, 12950}}, {}, {etc}, only()},
          {"byte 0x800BF817 at 0, z below it", {{progress_800BF816, 1}, {z, -20000}}, {}, {etc}, only()},
          {"another value of 0x800BF817",
           {{progress_800BF816, 1}, {progress_800BF817, 1}, {z, 20000}},
           {},
           {etc},
           only()},
          {"byte 0x800BF816 clear", {z, 20000}, {}, {etc}, only()},
          {"byte 0x800BF9C5 from 3 to 4", {{byte_9C5, 3}, {byte_839, 1}}, {}, {etc}, only({byte_9C5, 4})},
          {"byte 0x800BF9C5 at 3, byte 0x800BF839 clear", {byte_9C5, 3}, {}, {etc}, only()},
          {"byte 0x800BF9C5 at 2", {{byte_9C5, 2}, {byte_839, 1}}, {}, {etc}, only()}});
}

TEST(SpawnListOwner, IdlesOrCallsResident8007ADD0) {
    // State 255 shows that a value far outside the handled states is ignored just like 2 and 4.
    play({"stage-z", run_owner, {self}}, {{"idle", {state, 2}, {}, {}, only()},
                                          {"state 3", {state, 3}, {}, {{0x8007ADD0, self}}, only()},
                                          {"state 4", {state, 4}, {}, {}, only()},
                                          {"state 255", {state, 255}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
