/*
 * Runs two stage-m-01 routines on prepared memory and checks their calls, arguments and writes.
 * The first walks fourteen byte offsets around one position, and the second handles the position
 * alone. Both call begin, load coordinates into GTE data registers, call project, and go on to
 * draw unless project answers 1. The scale words in scratch memory carry over from one drawn point
 * to the next, so the order of the walk affects the sizes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address begin = 0x800329E0, project = 0x800317CC, draw = 0x800328BC, resident_80031780 = 0x80031780;
// Entries are 8 bytes apart: index 5 is expected at entries + 40. Index 0 means the first entry,
// so only a negative index can mark a point as off.
constexpr Address entries = 0x8011A8DC;
constexpr Place scale_x = mem.u32(0x1F800084), scale_y = mem.u32(0x1F800088), cue = mem.u32(0x1F800090);

const Values placed = {{self.s16(0x2C), {100, -200, 300, 7}}, {scale_x, 0x1000}, {scale_y, 0x5555}, {cue, 0x66}};

// Offsets are signed bytes that count double: a dy of 0x80 is -128, so y becomes -200 + 2 * -128 =
// -456.
Values point(int index, s32 dx, s32 dy, s32 dz, s32 data_word) {
    return {self.u8(0x50 + 4 * index), {dx, dy, dz, data_word}};
}

// Every point starts off: a data_word index of -1.
Values all_off() {
    Values off;
    for (int i = 0; i < 14; ++i) off = off + point(i, 0, 0, 0, -1);
    return off;
}

// The factor is 128 + 16 * index, so point 13 gets 336. draw receives factor * scale_x, and both
// scale words then take that product shifted right by 8. Point 3 after point 1 therefore starts
// from 144 * 16, not from 0x1000.
TEST(ScatteredPoints, DrawsThePointsThatAreOn) {
    play({"stage-m-01", 0x801106A4, {self}, placed + all_off() + Values{{gte::control(21), {9, 9, 9}}}},
         {
             {.name = "all spent", .calls = {{begin, 6}}, .holds = only({{cue, 0}, {gte::control(21), {0, 0, 0}}})},
             {.name = "the last alone is drawn larger",
              .given = point(13, 1, 0x80, 3, 5),
              .calls = {{begin, 6},
                        {project, 7, with({{gte::data(0), xy(102, -456)}, {gte::data(1), 306}})},
                        {draw, self, entries + 40, 336 * 0x1000}},
              .holds = only({{cue, 0}, {scale_y, 336 * 16}, {scale_x, 336 * 16}, {gte::control(21), {0, 0, 0}}}),
              .stores = {{cue, 0}, {scale_y, 336 * 16}, {scale_x, 336 * 16}}},
             {.name = "the first at table index 0",
              .given = point(0, -1, 2, -3, 0),
              .calls = {{begin, 6},
                        {project, 7, with({{gte::data(0), xy(98, -196)}, {gte::data(1), 294}})},
                        {draw, self, entries, 128 * 0x1000}},
              .holds = {{scale_y, 128 * 16}, {scale_x, 128 * 16}}},
             {.name = "a point out of view",
              .given = point(2, 0, 0, 0, 3),
              .answers = {project, 1},
              .calls = {{begin, 6}, project},
              .holds = only({{cue, 0}, {gte::control(21), {0, 0, 0}}})},
             {.name = "each point grows the scale on the last drawn",
              .given = point(1, 0, 0, 0, 1) + point(3, 0, 0, 0, 2),
              .calls = {{begin, 6},
                        project,
                        {draw, self, entries + 8, 144 * 0x1000},
                        project,
                        {draw, self, entries + 16, 176 * 144 * 16}}},
         });
}

constexpr Place data_word = self.u32(0x34), last_result = self.u32(0x38), factors = self.s16(0x48);

// scale_x loses its low byte before it is multiplied: 0x12345 becomes 0x123, and times 256 gives
// 0x12300. Factors are signed, so 0x800 with -2 gives 8 * -2 = -16.
TEST(PositionedPoint, DrawsOrHandsOver) {
    const Values ready = placed + Values{{data_word, 0x80120000}, {last_result, 0x11}, {factors, {256, 0}}};
    play({"stage-m-01", 0x801127BC, {self}, ready},
         {
             {.name = "nothing to draw", .given = {data_word, 0}, .calls = {}, .holds = only()},
             {.name = "out of view",
              .answers = {project, 1},
              .calls = {{begin, 6},
                        {project, 7, with({{gte::data(0), xy(100, -200)}, {gte::data(1), 300}})},
                        {resident_80031780, self}},
              .holds = only()},
             {.name = "the size keeps its top",
              .given = {scale_x, 0x12345},
              .answers = {draw, 0x80120010},
              .calls = {{begin, 6}, project, {draw, self, 0x80120000}},
              .holds = only({{scale_y, 0}, {scale_x, 0x12300}, {cue, 0}, {last_result, 0x80120010}}),
              .stores = {{scale_y, 0}, {scale_x, 0x12300}, {cue, 0}, {last_result, 0x80120010}}},
             {.name = "factors scale apart",
              .given = {{scale_x, 0x800}, {factors, {3, -2}}},
              .holds = {{scale_y, -16}, {scale_x, 24}}},
         });
}

}  // namespace
}  // namespace test
