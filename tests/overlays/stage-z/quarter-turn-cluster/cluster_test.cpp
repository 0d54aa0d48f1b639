/*
 * Checks the drawing routine and the step routine of stage-z-01 that work on the same record. The
 * step copies next_selection into selection; drawing reads the byte selection points to, draws the
 * chosen model four times and stores the address of the following byte in next_selection for the
 * next step. A null selection leaves only the fixed model to draw.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sequence = record(1), models = record(2);
constexpr Address resident_80085480 = 0x80085480, resident_800321D8 = 0x800321D8, resident_800323FC = 0x800323FC,
                  resident_80027768 = 0x80027768, resident_8007A624 = 0x8007A624;
constexpr Place prepared = self.u8(5), selection = self.u32(0x3C), next_selection = self.u32(0x40),
                rotation_fourth_half = self.u16(0x4E), draw_param = mem.u32(0x1F800090);

TEST(QuarterTurnCluster, DrawsTheFixedModelAndFourTurnedCopies) {
    // A selection byte of 0x05 picks word 5 of the table at models. In 0x85 the top bit marks the
    // last byte: the same model 5 is drawn, but next_selection becomes 0. The far colour starts at
    // 9, so clearing it before the fixed model is drawn shows at the first call.
    const Values drawing = {{prepared, 1},        {self.u32(0x54), models},       {models.u32(4 * 5), 0x80150000},
                            {self.u32(0x5C), 77}, {rotation_fourth_half, 0xF000}, {gte::far_colour, {9, 9, 9}}};
    // The angle starts from the 0xF000 already in the record and grows by 0x400 per copy, a
    // quarter of the 4096 units in a full turn. After the fourth copy 0xFC00 + 0x400 overflows 16
    // bits, which leaves the 0 expected in rotation_fourth_half.
    const auto copy = [](s32 angle) {
        return Calls{{resident_800323FC, self + 0x2C, self + 0x50, self + 0x48, with({rotation_fourth_half, angle})},
                     {resident_80027768, 0x80150000, 0, 0, 0}};
    };
    const Calls fixed = {{resident_800321D8, self + 0x2C, self + 0x50, self + 0x48,
                          with({{draw_param, 77}, {gte::far_colour, {0, 0, 0}}})},
                         {resident_80027768, 0x8013FAF4, 0, 0, 0}};
    // While prepared is 0 the routine only prepares and draws nothing. The last row fixes the
    // order of accesses: selection is loaded once, after the fixed model is drawn, and
    // next_selection is stored before the model table address is read.
    play({"stage-z-01", 0x80138B38, {self}, drawing},
         {
             {"prepares", {prepared, 0}, {}, {{resident_80085480, self + 0x48, 0x1F800000}}, only({prepared, 1})},
             {"no selection byte", {}, {}, fixed, only({draw_param, 77})},
             {"a selection",
              {{selection, sequence}, {sequence.u8(0), 0x05}},
              {},
              fixed + copy(0xF000) + copy(0xF400) + copy(0xF800) + copy(0xFC00),
              {{next_selection, sequence + 1}, {rotation_fourth_half, 0}}},
             {"the last selection",
              {{selection, sequence}, {sequence.u8(0), 0x85}, {next_selection, 1}},
              {},
              fixed + copy(0xF000) + copy(0xF400) + copy(0xF800) + copy(0xFC00),
              {{next_selection, 0}, {rotation_fourth_half, 0}}},
             {.name = "reads the selection once",
              .given = {{selection, sequence}, {sequence.u8(0), 0x05}},
              .accesses = {etc,
                           {resident_80027768, 0x8013FAF4},
                           load(selection),
                           load(sequence.u8(0)),
                           store(next_selection, sequence + 1),
                           load(self.u32(0x54)),
                           etc}},
         });
}

TEST(QuarterTurnCluster, CountsDownAndMovesItsSelectionOn) {
    constexpr Place state = self.u8(4), countdown = self.u8(7);
    // Set-up goes straight on into a first advance, since +0x50 already holds the start value plus
    // 0x00070607. A counting run adds the same step: 0x00100410 + 0x00070607 = 0x00170A17. The
    // countdown is lowered before it is tested, so 1 ends in state 2 without touching the colour
    // word or +0x01, while 0 wraps to 255 and keeps running in state 1.
    play(
        {"stage-z-01", 0x8013A460, {self}, {{next_selection, 0x80140341}}},
        {
            {.name = "sets up",
             .given = {fill(self + 4, 4, 0xEE), {state, 0}},
             .calls = {},
             .holds = {{state, 1},
                       {prepared, {0, 0, 9}},
                       {self.u32(0x54), 0x80140328},
                       {rotation_fourth_half, 0},
                       {self.u32(0x50), 0x00100410 + 0x00070607},
                       {self.u32(0x5C), 409},
                       {next_selection, 0x80140340},
                       {selection, 0x80140340},
                       {self.u8(1), 1}},
             .result = 0x00100410 + 0x00070607},
            {"counts",
             {{state, 1}, {countdown, 2}, {self.u32(0x50), 0x00100410}},
             {},
             {},
             only({{countdown, 1},
                   {selection, 0x80140341},
                   {self.u8(1), 1},
                   {self.u32(0x50), 0x00170A17},
                   {self.u32(0x5C), 409}}),
             0x00170A17},
            {"ends",
             {{state, 1}, {countdown, 1}},
             {},
             {},
             only({{countdown, 0}, {selection, 0x80140341}, {state, 2}}),
             2},
            {"wraps", {{state, 1}, {countdown, 0}}, {}, {}, {{countdown, 255}, {state, 1}}},
            {"handed to resident_8007A624", {state, 3}, {resident_8007A624, 5}, {{resident_8007A624, self}}, only(), 5},
            {"idle", {state, 4}, {}, {}, only(), 0},
        });
}

}  // namespace
}  // namespace test
