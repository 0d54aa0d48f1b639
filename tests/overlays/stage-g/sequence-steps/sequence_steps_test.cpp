#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), frame_record = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_800440E4 = 0x800440E4, resident_80041768 = 0x80041768,
                  resident_8006CBA8 = 0x8006CBA8, resident_80074590 = 0x80074590;
constexpr Place step = self.u8(6), timer = self.u16(0x40), counter = self.u16(0x42), partner_word = mem.u32(0x800BF844),
                heading = mem.u16(0x800E7ED6), byte_1EC = mem.u8(0x800E806C), flag_1FE = mem.u8(0x800E807E),
                half_D2 = mem.u16(0x1F8000D2), half_D6 = mem.u16(0x1F8000D6), half_DA = mem.u16(0x1F8000DA),
                scratch_1F80017C = mem.u16(0x1F80017C);

// The partner stands at x 100, z 50 and the main actor at x 40, z 110: the heading asked for is atan2(60, 60).
const Values standing{
    {partner.s16(0x2E), 100}, {partner.s16(0x36), 50}, {mem.s16(0x1F800160), 40}, {mem.s16(0x1F800164), 110}};
const Calls face{{math::atan2, 60, 60}};
const Values value_table{mem.u16(0x8012AD40), {1, 2, 3, 4, 5, 6, 7, 8, 9}};

TEST(SequenceSteps, ObjectIsCreatedAndTheScratchpadTakesTheTable) {
    const Values gate_open{{self.u32(0x38), frame_record}, {frame_record.u16(4), 1}};
    play({"stage-g-01", 0x8011DF98, {self}, {standing, value_table, {partner_word, partner}}, {math::atan2, 0x1234}},
         {
             {"the gate at +0x38 still shut", {{step, 0}, {self.u32(0x38), frame_record}}, {}, {}, only(), 0},
             {"the open gate creates the object and turns the main actor to it",
              {gate_open, {partner_word, 0}, {partner.u8(3), 9}},
              {resident_actor_alloc, partner},
              {{resident_actor_alloc, self, 0, 2, 32},
               {resident_800440E4, 0x800E7E80, 196, 0},
               face,
               {resident_80041768, self, 1, 8, with({heading, 0x234})}},
              only({{partner.u8(0), 1},
                    {partner.u8(3), 1},
                    {partner.u32(0x1C), 0x80123470},
                    {partner_word, partner},
                    {heading, 0x234},
                    {timer, 40},
                    {counter, 0},
                    {step, 1}}),
              0,
              {{partner.u8(0), 1},
               {partner.u8(3), 1},
               {partner.u32(0x1C), 0x80123470},
               {partner_word, partner},
               {heading, 0x234},
               {timer, 40},
               {counter, 0},
               {step, 1}}},
             {"without a free record the old object is kept and the step goes on",
              {gate_open, fill(0, 0x40, 0)},
              {resident_actor_alloc, 0},
              {resident_actor_alloc, resident_800440E4, math::atan2, resident_80041768},
              only({{heading, 0x234}, {timer, 40}, {counter, 0}, {step, 1}}),
              0},
             {"the first wait", {{step, 1}, {timer, 1}}, {}, face, only({{timer, 0}, {heading, 0x234}}), 0},
             {"main_actor +0x1EC takes 8 and the scratchpad takes the first entry",
              {{step, 1}, {timer, 0}},
              {},
              {{resident_8006CBA8, partner + 0x2C}, face},
              only({{byte_1EC, 8},
                    {timer, 100},
                    {half_D2, 1},
                    {half_D6, 2},
                    {half_DA, 3},
                    {counter, 1},
                    {step, 2},
                    {heading, 0x234}}),
              0},
             {"without an object resident_8006CBA8 is not called",
              {{step, 1}, {timer, 0}, {partner_word, 0}, fill(0, 0x40, 0)},
              {},
              {math::atan2},
              only({{byte_1EC, 8},
                    {timer, 100},
                    {half_D2, 1},
                    {half_D6, 2},
                    {half_DA, 3},
                    {counter, 1},
                    {step, 2},
                    {heading, 0x234}}),
              0},
             {"the later waits hand it to resident_8006CBA8",
              {{step, 2}, {timer, 5}},
              {},
              {{resident_8006CBA8, partner + 0x2C}, face},
              only({{timer, 4}, {heading, 0x234}}),
              0},
             {"the second entry",
              {{step, 2}, {timer, 0}, {counter, 1}},
              {},
              {resident_8006CBA8, face},
              only({{timer, 140}, {half_D2, 4}, {half_D6, 5}, {half_DA, 6}, {counter, 2}, {heading, 0x234}}),
              0},
             {"the last entry ends the copies",
              {{step, 2}, {timer, 0}, {counter, 2}},
              {},
              {resident_8006CBA8, face},
              only({{timer, 140}, {half_D2, 7}, {half_D6, 8}, {half_DA, 9}, {step, 3}, {heading, 0x234}}),
              0},
             {"the index is signed: below 0 the entry before the table is copied and the copies go on",
              {{step, 2}, {timer, 0}, {counter, 0xFFFF}, {mem.u16(0x8012AD3A), {10, 11, 12}}},
              {},
              {resident_8006CBA8, face},
              only({{timer, 140}, {half_D2, 10}, {half_D6, 11}, {half_DA, 12}, {counter, 0}, {heading, 0x234}}),
              0},
             {"waits while the partner's +0x5E is nonzero", {{step, 3}, {partner.u8(0x5E), 1}}, {}, {}, only(), 0},
             {"and hands it to resident_8006CBA8", {step, 3}, {}, {{resident_8006CBA8, partner + 0x2C}}, only(), 0},
             {"ends once it has been handed back", {{step, 3}, {partner_word, 0}}, {}, {}, only({step, 0}), 1},
             {"no step above", {step, 4}, {}, {}, only(), 0},
         });
}

TEST(SequenceSteps, FlagIsRaisedForNinetyOneRuns) {
    constexpr Place flag_step = self.u8(0x78);
    play({"stage-g-01", 0x8011E3C8, {self}, {{flag_step, 1}, {flag_1FE, 1}}},
         {
             {"the first run raises the flag, with the resident call",
              {{flag_step, 0}, {flag_1FE, 0}, {scratch_1F80017C, 8}},
              {},
              {{resident_80074590, 134, 0, 0}},
              only({{flag_1FE, 1}, {timer, 89}, {flag_step, 1}}),
              0},
             {"no resident call between", {{timer, 5}, {scratch_1F80017C, 3}}, {}, {}, only({timer, 4}), 0},
             {"the resident call comes before the end",
              {{timer, 1}, {scratch_1F80017C, 16}},
              {},
              {resident_80074590},
              only({timer, 0}),
              0},
             {"the end", {{timer, 0}, {scratch_1F80017C, 1}}, {}, {}, only({{timer, 0xFFFF}, {flag_1FE, 0}}), 1},
             {"and again after it",
              {{timer, 0xFFFF}, {scratch_1F80017C, 1}},
              {},
              {},
              only({{timer, 0xFFFE}, {flag_1FE, 0}}),
              1},
             {"no step above", {flag_step, 2}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
