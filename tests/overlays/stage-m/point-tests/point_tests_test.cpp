/*
 * Checks how two stage-m-01 routines pass points to resident code, from the registers set before
 * each call to the words stored after it. One routine loops over a table of fourteen offsets in
 * the record, and the other uses the record's position and its own data word. In both, an answer
 * of 1 from resident_800317CC stops the hand-over to resident_800328BC and leaves the scale words
 * as they were. A completed hand-over rewrites both scale words, which the loop reads again for
 * its next entry.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_800328BC = 0x800328BC,
                  resident_80031780 = 0x80031780;
// The table index is multiplied by 8 to reach an entry, as index 2 giving data_table + 16 shows.
constexpr Address data_table = 0x8011A8DC;
constexpr Place scale_word = mem.u32(0x1F800084), second_scale_word = mem.u32(0x1F800088),
                third_parameter_word = mem.u32(0x1F800090);

// The two scale words start out different because both results are computed from scale_word alone;
// 0x5555 must leave no trace in them. The 7 after the three coordinates likewise enters no
// expected value.
const Values placed = {{self.s16(0x2C), {100, -200, 300, 7}},
                       {scale_word, 0x1000},
                       {second_scale_word, 0x5555},
                       {third_parameter_word, 0x66}};

// Four bytes make one entry, and the coordinates are doubled before they are added to the
// position. With -1, 2, -3 the sums are 100 - 2 = 98, -200 + 4 = -196 and 300 - 6 = 294.
Values point(int index, s32 dx, s32 dy, s32 dz, s32 table_index) {
    return {self.u8(0x50 + 4 * index), {dx, dy, dz, table_index}};
}

// Every entry starts off: a table index of -1.
Values all_off() {
    Values off;
    for (int i = 0; i < 14; ++i) off = off + point(i, 0, 0, 0, -1);
    return off;
}

// An entry's place in the list sets its factor, in steps of 16 from 128: entry 1 has 144 and entry
// 3 has 176. The full product is the third argument to resident_800328BC, while the scale words
// keep it divided by 256. third_parameter_word and the three control registers from 21 are cleared
// even when every entry is off, which is why they start out nonzero.
TEST(OffsetPoints, HandOnTheEntriesThatAreOn) {
    play({"stage-m-01", 0x801106A4, {self}, placed + all_off() + Values{{gte::control(21), {9, 9, 9}}}},
         {
             {.name = "all off",
              .calls = {{resident_800329E0, 6}},
              .holds = only({{third_parameter_word, 0}, {gte::control(21), {0, 0, 0}}})},
             {.name = "the last alone takes the largest factor",
              .given = point(13, 1, 0x80, 3, 5),
              .calls = {{resident_800329E0, 6},
                        {resident_800317CC, 7, with({{gte::data(0), xy(102, -456)}, {gte::data(1), 306}})},
                        {resident_800328BC, self, data_table + 40, 336 * 0x1000}},
              .holds = only({{third_parameter_word, 0},
                             {second_scale_word, 336 * 16},
                             {scale_word, 336 * 16},
                             {gte::control(21), {0, 0, 0}}}),
              .stores = {{third_parameter_word, 0}, {second_scale_word, 336 * 16}, {scale_word, 336 * 16}}},
             {.name = "the first at table index 0",
              .given = point(0, -1, 2, -3, 0),
              .calls = {{resident_800329E0, 6},
                        {resident_800317CC, 7, with({{gte::data(0), xy(98, -196)}, {gte::data(1), 294}})},
                        {resident_800328BC, self, data_table, 128 * 0x1000}},
              .holds = {{second_scale_word, 128 * 16}, {scale_word, 128 * 16}}},
             {.name = "a point that fails the test",
              .given = point(2, 0, 0, 0, 3),
              .answers = {resident_800317CC, 1},
              .calls = {{resident_800329E0, 6}, resident_800317CC},
              .holds = only({{third_parameter_word, 0}, {gte::control(21), {0, 0, 0}}})},
             {.name = "each entry grows the factor on the last scale word",
              .given = point(1, 0, 0, 0, 1) + point(3, 0, 0, 0, 2),
              .calls = {{resident_800329E0, 6},
                        resident_800317CC,
                        {resident_800328BC, self, data_table + 8, 144 * 0x1000},
                        resident_800317CC,
                        {resident_800328BC, self, data_table + 16, 176 * 144 * 16}}},
         });
}

// The first factor sets scale_word and the second sets second_scale_word. last_result takes
// whatever resident_800328BC returns, here 0x80120010, and keeps its old 0x11 when the point fails
// the test.
constexpr Place data_word = self.u32(0x34), last_result = self.u32(0x38), factors = self.s16(0x48);

// A zero data word ends the routine before any call. A failed test calls resident_80031780 with
// the record instead and stores nothing. The position goes in without offsets, as 100, -200, 300.
// Results are wider than 16 bits, since 0x12300 must survive whole, and 0x800 with a factor of 3
// gives 8 * 3 = 24.
TEST(PositionPoint, HandsOnOrCallsResident80031780) {
    const Values ready = placed + Values{{data_word, 0x80120000}, {last_result, 0x11}, {factors, {256, 0}}};
    play(
        {"stage-m-01", 0x801127BC, {self}, ready},
        {
            {.name = "no data word", .given = {data_word, 0}, .calls = {}, .holds = only()},
            {.name = "a failed test",
             .answers = {resident_800317CC, 1},
             .calls = {{resident_800329E0, 6},
                       {resident_800317CC, 7, with({{gte::data(0), xy(100, -200)}, {gte::data(1), 300}})},
                       {resident_80031780, self}},
             .holds = only()},
            {.name = "the scale word keeps its top",
             .given = {scale_word, 0x12345},
             .answers = {resident_800328BC, 0x80120010},
             .calls = {{resident_800329E0, 6}, resident_800317CC, {resident_800328BC, self, 0x80120000}},
             .holds = only(
                 {{second_scale_word, 0}, {scale_word, 0x12300}, {third_parameter_word, 0}, {last_result, 0x80120010}}),
             .stores =
                 {{second_scale_word, 0}, {scale_word, 0x12300}, {third_parameter_word, 0}, {last_result, 0x80120010}}},
            {.name = "factors scale apart",
             .given = {{scale_word, 0x800}, {factors, {3, -2}}},
             .holds = {{second_scale_word, -16}, {scale_word, 24}}},
        });
}

}  // namespace
}  // namespace test
