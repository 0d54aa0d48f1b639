/*
 * Checks two stage-n helpers with single calls. One counts the touched marker bits of a record,
 * passes the count on and merges the byte into a global one. The other changes a record's pose
 * through two resident calls, and only when the wanted id differs from the stored byte.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address hand_on_touched_markers = 0x80109BC8, change_pose = 0x80109C48, pose_table = 0x8011C0E8;
constexpr Address resident_8004D4F4 = 0x8004D4F4, resident_80054790 = 0x80054790, resident_80077C40 = 0x80077C40,
                  resident_80077CFC = 0x80077CFC;
constexpr Place touched_markers = self.u8(0x2B), pose = self.u8(0x46), touched_marker_bits = mem.u8(0x800BF9F8);

// The count covers bits 0 to 6 while the merge takes the whole byte: 0x81 passes 1 but turns 0x10
// into 0x91. With a count of 0 nothing happens, so 0x80 alone is not merged. The byte is read
// again after the call, hence 0x10 | 0x22 = 0x32 although the count of 2 came from 0x05.
TEST(MarkerHandOn, CountsSevenBitsAndMergesEight) {
    play({"stage-n", hand_on_touched_markers, {self}, {{touched_marker_bits, 0x10}}},
         {
             {"only bit 7: nothing", {touched_markers, 0x80}, {}, {}, only()},
             {"none", {touched_markers, 0}, {}, {}, only()},
             {"seven",
              {touched_markers, 0x7F},
              {},
              {{resident_8004D4F4, 54, 7, with({ra, 0x80109C1C})}},
              only({touched_marker_bits, 0x7F})},
             {"bit 7 merged with bit 0",
              {touched_markers, 0x81},
              {},
              {{resident_8004D4F4, 54, 1}},
              only({touched_marker_bits, 0x91})},
             {"the byte as the call left it",
              {touched_markers, 0x05},
              {resident_8004D4F4, sets({touched_markers, 0x22}, 0)},
              {{resident_8004D4F4, 54, 2}},
              only({{touched_markers, 0x22}, {touched_marker_bits, 0x32}})},
         });
}

// The extra value is the low half of a2, sign-extended: 0x10000 is 0 and takes resident_80077C40,
// 0x1FFFC is -4 and takes resident_80077CFC. The id is compared whole but stored as a byte, so
// 0x105 against a pose of 5 is a change and leaves 5 again.
TEST(PoseChange, OnlyOnAChange) {
    play({"stage-n", change_pose, {self, 5, 0}, {{pose, 2}}},
         {
             {"already recorded", {pose, 5}, {}, {}, only(), 0},
             {"extra value 0",
              {},
              {},
              {{resident_80054790, self, 5, with({ra, 0x80109C8C})},
               {resident_80077C40, self, pose_table, 5, 0, with({ra, 0x80109CAC})}},
              only({pose, 5}),
              1},
             {.name = "extra value 4",
              .given = {a2, 4},
              .calls = {{resident_80054790, self, 5},
                        {resident_80077CFC, self, pose_table, 5, 4, with({ra, 0x80109CC4})}},
              .holds = only({pose, 5}),
              .result = 1},
             {.name = "only the low half of the extra value counts",
              .given = {a2, 0x10000},
              .calls = {{resident_80054790, self, 5}, {resident_80077C40, self, pose_table, 5, 0}},
              .result = 1},
             {.name = "a negative extra value",
              .given = {a2, 0x1FFFC},
              .calls = {{resident_80054790, self, 5}, {resident_80077CFC, self, pose_table, 5, -4}},
              .result = 1},
             {.name = "an id beyond a byte never matches",
              .given = {{a1, 0x105}, {pose, 5}},
              .calls = {{resident_80054790, self, 0x105}, {resident_80077C40, self, pose_table, 0x105, 0}},
              .holds = only({pose, 5}),
              .result = 1},
         });
}

}  // namespace
}  // namespace test
