/*
 * Plays a routine that keeps two effects running and sets their levels from a reference position.
 * Set-up starts effects 131 and 129 and stores their handles at fixed addresses; later runs pass
 * new levels for each handle and start the effect again when the answer is 0. The first effect
 * follows height alone, the second distance and direction from a fixed point. A closing call
 * passes 0x1FFF, or 0x7FFF while the gate byte is 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address keep_effects_running = 0x80113394;
constexpr Address resident_800752B4 = 0x800752B4, resident_80078240 = 0x80078240, resident_80074A60 = 0x80074A60,
                  resident_80074590 = 0x80074590, resident_8007496C = 0x8007496C, resident_80074A38 = 0x80074A38,
                  resident_80075D24 = 0x80075D24, resident_8007ADD0 = 0x8007ADD0;
// The handles and progress bytes live at fixed addresses, not in the record, so a later run finds
// the effects there. The reference halves are read signed, which the negative y values below
// depend on.
constexpr Place main_state = self.u8(4), effect_handle_a = mem.u32(0x801390D8), effect_handle_b = mem.u32(0x801390DC),
                progress_800BF8BE = mem.u8(0x800BF8BE), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817), object_gate_byte = mem.u8(0x1F800137),
                ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), ref_z = mem.s16(0x1F800164);

/// Both effects running with handles 0x51 and 0x52, for which resident_8007496C answers nonzero.
const Values running{{main_state, 1}, {effect_handle_a, 0x51}, {effect_handle_b, 0x52}};
// A nonzero answer keeps the handle; rows that want a restart override it with 0.
const Answers kept{{resident_8007496C, 1}};

TEST(PositionalEffect, SetUpRunsAtOnce) {
    // Set-up passes -1 in place of the old handles 7 and 8, and both effects start within the same
    // run. The starts answer 0x61 and 0x62 in turn, which shows that effect 131 owns the first
    // handle and 129 the second.
    play({"stage-g-01 stage-g-08",
          keep_effects_running,
          {self},
          {{effect_handle_a, 7}, {effect_handle_b, 8}},
          {{resident_80074590, {0x61, 0x62}}}},
         {{"both started",
           {},
           {},
           {{resident_800752B4, 2},
            {resident_8007496C, 0xFFFFFFFF, 0, 0},
            {resident_80074590, 131, 0, -127},
            {resident_8007496C, 0xFFFFFFFF, 0, 0},
            {resident_80074590, 129, 0, -127},
            {resident_80075D24, 0x1FFF}},
           only({{main_state, 1}, {effect_handle_a, 0x61}, {effect_handle_b, 0x62}})}});
}

TEST(PositionalEffect, LifeCycle) {
    // Main states 2 and 3 both release the record; at 4 and at 255 no call is expected, so the
    // state is bounded above.
    play({"stage-g-01", keep_effects_running, {self}},
         {
             {"released", {main_state, 2}, {}, {{resident_8007ADD0, self}}, only()},
             {"released at 3", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"nothing at 4", {main_state, 4}, {}, {}, only()},
             {"far beyond", {main_state, 255}, {}, {}, only()},
         });
}

TEST(PositionalEffect, LevelA) {
    const Values level_a_given = Values{running} + Values{{progress_800BF8BE, 255}};
    // The level goes out twice, as two equal arguments, and a kept handle is followed by a call on
    // resident_80074A38. The second effect is still updated, at 0 and 0, as its own conditions are
    // unmet.
    auto level_a_calls = [](u32 level, u32 call_value = 0x1FFF) {
        return Calls{{resident_8007496C, 0x51, level, level},
                     {resident_80074A38, 0x51},
                     {resident_8007496C, 0x52, 0, 0},
                     {resident_80074A38, 0x52},
                     {resident_80075D24, call_value}};
    };
    // A level above 0 needs y below -2700, byte 0x800BF8BE at 255 and byte 0x800BF816 at 0: at
    // -3000 it is 8, and 4 with the gate at 1. A restart skips resident_80074A38 for that effect
    // and stores the new handle 0x77 for the next run.
    play({"stage-g-01", keep_effects_running, {self}, level_a_given, kept},
         {
             {"at y -2700", {ref_y, -2700}, {}, level_a_calls(0), only()},
             {"above it", {ref_y, 100}, {}, level_a_calls(0), only()},
             {"below it", {ref_y, -3000}, {}, level_a_calls(8), only()},
             {"halved while the gate is set",
              {{ref_y, -3000}, {object_gate_byte, 1}},
              {},
              level_a_calls(4, 0x7FFF),
              only()},
             {"only the gate value 1 halves", {{ref_y, -3000}, {object_gate_byte, 2}}, {}, level_a_calls(8), only()},
             {"while its progress byte is below 255",
              {{ref_y, -3000}, {progress_800BF8BE, 254}},
              {},
              level_a_calls(0),
              only()},
             {"with byte 0x800BF816 set", {{ref_y, -3000}, {progress_800BF816, 1}}, {}, level_a_calls(0), only()},
             {"resident_8007496C answers 0: started again",
              {ref_y, -3000},
              {{resident_8007496C, {0, 1}}, {resident_80074590, 0x77}},
              {{resident_8007496C, 0x51, 8, 8},
               {resident_80074590, 131, 0, -127},
               {resident_8007496C, 0x52},
               {resident_80074A38, 0x52},
               resident_80075D24},
              only({effect_handle_a, 0x77})},
         });
}

TEST(PositionalEffect, PairB) {
    // At the point's x and z, with the distance and the direction answered.
    const Values pair_b_given = Values{running}
                                + Values{{progress_800BF816, 1},
                                         {progress_800BF817, 7},
                                         {ref_x, 8926 - 30},
                                         {ref_y, -1668 + 40},
                                         {ref_z, 9925 - 50}};
    // The differences run from the reference to the point: 8926 - 8896 = 30, -1668 + 1628 = -40
    // and 9925 - 9875 = 50. The direction call takes the z difference first. Its answer and the
    // level go to resident_80074A60, whose single word carries two halves, split here into
    // separate arguments.
    auto pair_b_calls = [](u32 level, u32 pair, u32 call_value = 0x1FFF) {
        return Calls{{resident_8007496C, 0x51, 0, 0},
                     {resident_80074A38, 0x51},
                     {resident_80078240, 30, s32(-40), 50},
                     {math::atan2, 50, 30},
                     {resident_80074A60, level, 0x345},
                     {resident_8007496C, 0x52, pair >> 16, pair & 0xFFFF},
                     {resident_80074A38, 0x52},
                     {resident_80075D24, call_value}};
    };
    const Answers answers{{resident_8007496C, 1}, {math::atan2, 0x345}, {resident_80074A60, 0x00400020}};
    // The rows fit 96 - (distance - 700) / 32 held between 15 and 96: 732 gives 95, 3292 gives 96
    // - 81 = 15, and 9000 stays at 15. With the gate set the two halves are halved separately;
    // shifting 0x0001FFFF as one word would leave 0xFFFF in the low half instead of 0x7FFF. With
    // byte 0x800BF817 at 6 the distance is not even asked for.
    play({"stage-g-01", keep_effects_running, {self}, pair_b_given, answers},
         {
             {"near", {}, {{resident_80078240, 700}}, pair_b_calls(96, 0x00400020), only()},
             {"a step out", {}, {{resident_80078240, 732}}, pair_b_calls(95, 0x00400020), only()},
             {"far", {}, {{resident_80078240, 3292}}, pair_b_calls(15, 0x00400020), only()},
             {"further", {}, {{resident_80078240, 9000}}, pair_b_calls(15, 0x00400020), only()},
             {"halved while the gate is set",
              {object_gate_byte, 1},
              {{resident_80078240, 100}},
              pair_b_calls(96, 0x00200010, 0x7FFF),
              only()},
             {"each half halved alone",
              {object_gate_byte, 1},
              {{resident_80078240, 100}, {resident_80074A60, 0x0001FFFF}},
              pair_b_calls(96, 0x7FFF, 0x7FFF)},
             {"effect 131 takes level 0 while byte 0x800BF816 is set",
              {{progress_800BF8BE, 255}, {ref_y, -4000}},
              {{resident_80078240, 100}},
              {{resident_8007496C, 0x51, 0, 0},
               resident_80074A38,
               {resident_80078240, 30, 2332, 50},
               math::atan2,
               resident_80074A60,
               resident_8007496C,
               resident_80074A38,
               resident_80075D24}},
             {.name = "the point's differences are taken x, y, z",
              .answers = {{resident_80078240, 100}},
              .accesses = {etc, load(ref_x), load(ref_y), load(ref_z), resident_80078240, etc}},
             {"another progress_800BF817",
              {progress_800BF817, 6},
              {},
              {{resident_8007496C, 0x51, 0, 0},
               resident_80074A38,
               {resident_8007496C, 0x52, 0, 0},
               resident_80074A38,
               resident_80075D24},
              only()},
             {"resident_8007496C answers 0: started again",
              {},
              {{resident_8007496C, {1, 0}}, {resident_80078240, 100}, {resident_80074590, 0x78}},
              {resident_8007496C,
               resident_80074A38,
               resident_80078240,
               math::atan2,
               resident_80074A60,
               resident_8007496C,
               {resident_80074590, 129, 0, -127},
               resident_80075D24},
              only({effect_handle_b, 0x78})},
         });
}

}  // namespace
}  // namespace test
