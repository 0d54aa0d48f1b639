/*
 * Checks which pair of renderers the draw routine picks for a model, and what it hands them. Byte
 * 0x800BF873 is looked at first and selects the reference pair; failing that, byte 0x800BF816 has
 * the whole model drawn by resident_800803DC; with neither set the leaf pair is used. In both
 * pairs the triangles go first, since the pointer their renderer returns is where the quads start.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw = 0x80132DC0, resident_80078240 = 0x80078240, resident_800803DC = 0x800803DC;
constexpr Address reference_triangles = 0x801316A8, reference_quads = 0x80131BB0, leaf_triangles = 0x80132690,
                  leaf_quads = 0x801329C4;
constexpr Record model = record(0), anchor = record(1), table = record(4);
constexpr Place progress_800BF873 = mem.u8(0x800BF873), progress_800BF816 = mem.u8(0x800BF816);

// The model's first word packs two counts, 3 triangles in the low half and 5 quads in the high
// half. The positions give the differences passed to resident_80078240: 100 - 40 = 60, -50 - 50 =
// -100 and 300 - (-20) = 320.
const Values scene{{model.u32(0), 0x00050003}, {mem.u32(0x1F80028C), anchor}, {anchor.s16(0x2E), 100},
                   {anchor.s16(0x32), -50},    {anchor.s16(0x36), 300},       {mem.s16(0x1F800160), {40, 50, -20}}};
// Triangles start after a 16-byte header and take 36 bytes each, so three of them end at model +
// 124.
const Answers past_triangles{{reference_triangles, model + 16 + 3 * 36}, {leaf_triangles, model + 16 + 3 * 36}};

TEST(ObjectModelDraw, PicksTheRenderersByTwoProgressBytes) {
    // The factor is twice the answer of resident_80078240: 0x3000 becomes 0x6000.
    const auto fixed = [](const char* name, u32 length, u32 factor) {
        return Row{.name = name,
                   .given = {progress_800BF873, 1},
                   .answers = {resident_80078240, length},
                   .calls = {{resident_80078240, 60, -100, 320},
                             {reference_triangles, model + 16, table, 3, factor},
                             {reference_quads, model + 16 + 3 * 36, table, 5, factor}},
                   .commands = {}};
    };
    // GTE control registers 21 to 23 hold the far colour's red, green and blue. With both bytes
    // set the reference pair still draws, but the colour is black instead of red 1280. A count of
    // 0 does not skip a renderer: it is still called, and its returned pointer is still used.
    play({"stage-e-01", draw, {model, table}, scene, past_triangles},
         {
             fixed("byte 0x800BF873 set, shaded by one factor", 0x3000, 0x6000),
             fixed("byte 0x800BF873 set, resident_80078240 answers 0", 0, 0),
             {"byte 0x800BF873 set: a black far colour",
              {{progress_800BF873, 1}, {progress_800BF816, 1}, {model.u32(0), 0}},
              {reference_triangles, model + 16},
              {resident_80078240, {reference_triangles, model + 16, table, 0}, {reference_quads, model + 16, table, 0}},
              {{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}}},
             {"byte 0x800BF816 set: drawn whole",
              {progress_800BF816, 1},
              {},
              {{resident_800803DC, model, table,
                with({{gte::control(21), 1280}, {gte::control(22), 0}, {gte::control(23), 0}})}},
              {}},
             {"neither byte set",
              {},
              {},
              {{leaf_triangles, model + 16, table, 3}, {leaf_quads, model + 16 + 3 * 36, table, 5}},
              {{gte::control(21), 1280}}},
             {"quads only",
              {model.u32(0), 0x00050000},
              {leaf_triangles, model + 16},
              {{leaf_triangles, model + 16, table, 0}, {leaf_quads, model + 16, table, 5}},
              {}},
         });
}

}  // namespace
}  // namespace test
