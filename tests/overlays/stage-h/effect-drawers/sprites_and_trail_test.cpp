/*
 * Checks three stage H drawing routines, and copies of them in other stages, mainly through the
 * arguments they pass to resident routines. The first scales two sprites by a pulse made from two
 * sines. The second picks table entries by the phase in byte +7 and makes up to two passes. The
 * third turns the history that the trail actor of state_actor_followers_test.cpp fills into
 * colours and bytes for one drawing call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_sin = 0x80083E80,
                  resident_8002847C = 0x8002847C, resident_80031AC4 = 0x80031AC4, resident_80027768 = 0x80027768,
                  resident_80029664 = 0x80029664;
constexpr Place first_scale_value = mem.u32(0x1F800084), second_scale_value = mem.u32(0x1F800088),
                sprite_parameter = mem.u32(0x1F800090);

TEST(PulsingSprites, ScaleByTheirPulseAndTakeTheirBytesFromTheTable) {
    // The sines of the angles at +0x48 and +0x4E make the pulse: 4096 and 0 give 512, and 0x100 *
    // 512 / 256 is the scale 0x200. The least pulse, 16, gives 0x10. Half of byte +5 and half of
    // byte +6, rounded down, index the byte table: 5 picks entry 2, which is 12, and 9 picks entry
    // 4, which is 14.
    const Values carried{{self.u8(5), 5},
                         {self.u8(6), 9},
                         {self.s16(0x2C), {10, 20, 30, -7}},
                         {self.s16(0x48), 1024},
                         {self.s16(0x4E), 0},
                         {first_scale_value, 0x100},
                         {sprite_parameter, 5},
                         {gte::far_colour, {1, 2, 3}},
                         {mem.u8(0x8012086C), {10, 11, 12, 13, 14}}};
    const Rows rows{
        {.name = "a quarter turn: an eighth of the sine",
         .calls = {{resident_800329E0, 6, with({{gte::far_colour, {0, 0, 0}}, {sprite_parameter, 0}})},
                   {resident_800317CC, -7, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})},
                   {resident_sin, 1024},
                   {resident_sin, 0},
                   {resident_8002847C, 0x801207CC, 12, 0,
                    with({{a3, 0x100 * 512}, {first_scale_value, 0x200}, {second_scale_value, 0x200}})},
                   {resident_8002847C, 0x80120784, 14, 0}},
         .holds = only({{sprite_parameter, 0}, {first_scale_value, 0x200}, {second_scale_value, 0x200}})},
        {.name = "both sines at -4096: the least pulse, 16",
         .answers = {resident_sin, -4096},
         .holds = {{first_scale_value, 0x10}, {second_scale_value, 0x10}}},
        {.name = "resident_800317CC answers nonzero: only the far colour and the sprite parameter are cleared",
         .answers = {resident_800317CC, 1},
         .calls = {resident_800329E0, resident_800317CC},
         .holds = only({sprite_parameter, 0})},
    };
    play({"stage-h-01", 0x80113B78, {self}, carried}, rows);
}

TEST(PulsingSprites, StageLTakesItsOwnTablesAndIsEnteredAtTheLeastPulse) {
    // The second row starts inside the routine, so it has to supply the registers that the skipped
    // code would have set. The 500 in s1 must not last: a scale of 0x10 means the pulse became 16.
    play(
        {"stage-l-01", 0x8011282C, {self}, {{self.u8(5), 2}, {first_scale_value, 0x100}, {mem.u8(0x8011CEA4), {7, 8}}}},
        {{.name = "whole",
          .calls = {resident_800329E0,
                    resident_800317CC,
                    resident_sin,
                    resident_sin,
                    {resident_8002847C, 0x8011CDA0, 8, 0},
                    {resident_8002847C, 0x8011CD58, 7, 0}}},
         {.name = "at the least pulse",
          .given = {{s0, self}, {s1, 500}},
          .calls = {{resident_8002847C, 0x8011CDA0, 8, 0}, resident_8002847C},
          .holds = {first_scale_value, 0x10},
          .start = 0x801128BC}});
}

Values phase_tables() {
    Values values{{mem.u32(0x80109210), {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}}};
    // Entry i holds i in its low byte and 0x10 * i in its top byte, so an expected value shows
    // which entry it came from.
    for (u32 i = 0; i < 8; ++i) values += Values{mem.u32(0x80109228 + 4 * i), (0x10 * i) << 24 | i};
    return values;
}

TEST(PhaseSprites, RunOneOrTwoPassesByPhase) {
    const Record copy = frame(96) + 40;
    // Half the phase, rounded down, is the index: phase 5 takes 0xA2 from the first table and
    // entry 2 of the second, whose top byte 0x20 goes to the second pass. The first table has six
    // entries, so phase 13, index 6, skips the first pass. Phase 16 would be index 8, past both
    // tables, and neither pass runs.
    play({"stage-h-01",
          0x80113C8C,
          {self},
          phase_tables() + Values{{sprite_parameter, 5}, {gte::far_colour, {1, 2, 3}}}},
         {
             {.name = "phase 5: both passes, the first with T2 entry 0",
              .given = {self.u8(7), 5},
              .calls = {{resident_80031AC4, self + 0x2C, copy, self + 0x48,
                         with({{gte::far_colour, {0, 0, 0}}, {sprite_parameter, 0}})},
                        {resident_80027768, 0xA2, 0, 0, 0},
                        {resident_80031AC4, self + 0x2C, copy + 8, self + 0x48},
                        {resident_80027768, 0x80120760, 0x20, 0, 0}},
              .holds = {{(frame(96) + 16).u32(0), {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}}, {copy.u32(24), 0x60000006}}},
             {.name = "phase 13: the second only",
              .given = {self.u8(7), 13},
              .calls = {{resident_80031AC4, self + 0x2C, copy + 24, self + 0x48},
                        {resident_80027768, 0x80120760, 0x60, 0, 0}}},
             {.name = "phase 16: none, the tables and the sprite parameter still written",
              .given = {self.u8(7), 16},
              .calls = {},
              .holds = {{sprite_parameter, 0}, {copy.u32(28), 0x70000007}}},
         });
}

TEST(PhaseSprites, StageLTakesItsOwnDescriptor) {
    play({"stage-l-01", 0x80112940, {self}, {{self.u8(7), 12}}},
         {{.name = "stage L", .calls = {resident_80031AC4, {resident_80027768, 0x8011CD34}}}});
}

constexpr Address trail_history = 0x801299D4, colours = 0x801297B4, bytes = 0x80129834;

// An end of -1 matches no point, so all 32 flags are set. The tables start as 0xEE so that an
// entry the routine skips can be told from one it clears.
Values trail(u32 brightness, s32 end = -1) {
    Values values{fill(colours, 128, 0xEE), fill(bytes, 32, 0xEE), {self.u8(5), brightness}};
    for (s32 i = 0; i < 32; ++i) values += Values{mem.s16(trail_history + 8 * i + 6), i == end ? 0 : 1};
    return values;
}

TEST(Trail, FadesAlongItsPointsAndEndsAtTheFirstZeroFlag) {
    // Points 0 and 1 are black with a byte of 16. From point 2 on, the byte is 33 minus the point
    // number, and at full brightness the colour's low byte is 8 * (32 - number): 31 and 240 for
    // point 2. A zero flag at point 5 clears colour words 4 to 6, so point 4 keeps only its byte,
    // 29, and 5 is passed as the count.
    play({"stage-h-01", 0x80113FDC, {self}},
         {
             {.name = "full",
              .given = trail(255),
              .calls = {{resident_80029664, trail_history, 32, colours, bytes}},
              .holds = {{mem.u32(colours), {0, 0, 0xD2E1F0}},
                        {mem.u32(colours + 4 * 31), 0x070808},
                        {mem.u8(bytes), {16, 16, 31, 30}},
                        {mem.u8(bytes + 31), 2}}},
             {.name = "brightness 1: one in every colour",
              .given = trail(1),
              .holds = {{mem.u32(colours + 8), {0x010101, 0x010101}}, {mem.u32(colours + 4 * 31), 0x010101}}},
             {.name = "ended at point 5: its colour word and the two beside it cleared",
              .given = trail(255, 5),
              .calls = {{resident_80029664, trail_history, 5, colours, bytes}},
              .holds = {{mem.u32(colours + 12), {0xCBDAE8 /* point 3 */, 0, 0, 0, 0xEEEEEEEE}},
                        {mem.u8(bytes + 4), {29, 0xEE}}}},
             {.name = "ended at once",
              .given = trail(255, 0),
              .calls = {{resident_80029664, trail_history, 0, colours, bytes}},
              .holds = {{mem.u32(colours), {0, 0, 0xEEEEEEEE}}, {mem.u8(bytes), 0xEE}}},
         });
}

TEST(Trail, StageJFillsItsOwnTables) {
    // Only the first point's flag is given, so the trail ends at point 1: the count is 1, and the
    // colour words around the end are zero.
    play({"stage-j-01", 0x80112DF4, {self}, {{self.u8(5), 1}, {mem.s16(0x80127984 + 6), 1}}},
         {{.name = "one point",
           .calls = {{resident_80029664, 0x80127984, 1, 0x801278D4, 0x80127954}},
           .holds = {{mem.u32(0x801278D4), {0, 0}}, {mem.u8(0x80127954), 16}}}});
}

}  // namespace
}  // namespace test
