/*
 * Checks the routine at 0x80117C3C, whose set-up turns a type into an identifier and the
 * identifier into two sizes by way of two tables. resident_80051B70 is called between the two
 * lookups, and its answer decides whether set-up finishes or is left for another call. After
 * set-up, lifecycle selects which resident routines a call reaches.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address table_initialised_object = 0x80117C3C, resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), type = self.u8(3);

// Type 2 names identifier 12, whose sizes are the second entry of the size table.
const Values type_2{{type, 2}, {mem.s16(0x80129C20 + 4), 12}, {mem.u16(0x80129C40 + 4), {0x4001, 300}}};

TEST(StageGTableInitialisedObject, SetsUpFromItsTables) {
    // The identifier is at 0x80129C20 + 2 * type and its sizes at 0x80129C40 + 4 * (identifier -
    // 11), so identifier 9 gives an offset of -8. The first size is stored as read and then
    // doubled within 16 bits: 0x4001 gives 0x8002 and 0x8000 gives 0. The second size is stored
    // twice. The identifier is signed, so -3 reaches the call as -3.
    play({"stage-g-01 stage-g-02", table_initialised_object, {self}, type_2},
         {
             {"resident_80051B70 answers 1: tried again",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 12}},
              only()},
             {.name = "set up, in the order of its stores",
              .given = {self.u8(0x29), 7},
              .calls = {{resident_80051B70, self, 12, 12}},
              .holds = only(
                  {{self.u8(0), 1}, {self.u8(0x29), 0}, {lifecycle, 1}, {self.u16(0x80), {0x4001, 0x8002, 300, 300}}}),
              .stores = {{self.u8(0), 1},
                         {self.u8(0x29), 0},
                         {lifecycle, 1},
                         {self.u16(0x80), 0x4001},
                         {self.u16(0x82), 0x8002},
                         {self.u16(0x84), 300},
                         {self.u16(0x86), 300}}},
             {"a first size of 0x8000 doubles to 0",
              {mem.u16(0x80129C40 + 4), 0x8000},
              {},
              {resident_80051B70},
              {self.u16(0x82), 0}},
             {"identifier 11 takes the first size",
              {{mem.s16(0x80129C20 + 4), 11}, {mem.u16(0x80129C40), {50, 60}}},
              {},
              {{resident_80051B70, self, 12, 11}},
              {self.u16(0x80), {50, 100, 60, 60}}},
             {"below 11 reads before the table",
              {{mem.s16(0x80129C20 + 4), 9}, {mem.u16(0x80129C40 - 8), {20, 30}}},
              {},
              {{resident_80051B70, self, 12, 9}},
              {self.u16(0x80), {20, 40, 30, 30}}},
             {"a negative identifier is handed on as it is",
              {mem.s16(0x80129C20 + 4), -3},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, -3}},
              only()},
         });
}

// The call changes the identifier from 12 to 13 and answers 0. The sizes must then come from
// offset 4 * (13 - 11) = 8, which gives 70, 140, 80, 80; an identifier kept from before the call
// would pick the entry at offset 4.
TEST(StageGTableInitialisedObject, ReadsTheIdentifierAgainAfterTheCall) {
    // Whatever the call leaves in the tables is what sizes the object.
    play({"stage-g-01", table_initialised_object, {self}, type_2},
         {{"changed meanwhile",
           {mem.u16(0x80129C40 + 8), {70, 80}},
           {resident_80051B70, sets({mem.s16(0x80129C20 + 4), 13}, 0)},
           {resident_80051B70},
           {self.u16(0x80), {70, 140, 80, 80}}}});
}

TEST(StageGTableInitialisedObject, RunsByItsLifecycle) {
    // Lifecycle 2 makes no call at all here, and the values tried above 3 have no effect, up to
    // 255, the largest that the byte can hold.
    play({"stage-g-01 stage-g-02", table_initialised_object, {self}},
         {
             {"resident_8007778C answers 0", {lifecycle, 1}, {}, {{resident_8007778C, self}}, only()},
             {"resident_8007778C answers 1",
              {lifecycle, 1},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {lifecycle, 4}, {}, {}, only()},
             {"last", {lifecycle, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
