#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1), part = record(2), main = Record{0x800E7E80};
constexpr Address spawn = 0x8010EB90, switch_variant = 0x8010EBF0, alloc = 0x80072DDC, parts_alone = 0x801094B8,
                  set_part_id = 0x80051B04;
constexpr Place choice = self.u8(0xBF), step = mem.u8(0x800BFA58);

TEST(KindFiveSpawner, MakesAnObjectWhoseVariantIsTheChoiceLessOne) {
    const Calls allocates{{alloc, self, 0, 3, 16}};
    play({"stage-k", spawn, {self}, fill(made, 0x60, 0xEE)},
         {
             {"choice 3",
              {choice, 3},
              {alloc, made},
              allocates,
              only({{made.u32(0x1C), 0x80111744}, {made.u8(3), 5}, {made.u8(0x5E), 2}}),
              1,
              {{made.u32(0x1C), 0x80111744}, {made.u8(3), 5}, {made.u8(0x5E), 2}}},
             {"choice 0 wraps", {choice, 0}, {alloc, made}, allocates, {made.u8(0x5E), 255}, 1},
             {"no record", {choice, 3}, {alloc, 0}, allocates, only(), 0},
         });
}

TEST(PartVariantSwitch, ChoiceOneStartsTheSequenceOver) {
    play({"stage-k", switch_variant, {self}, {step, 7}},
         {
             {"choice 1", {choice, 1}, {}, {{parts_alone, main}}, only({step, 0}), 1},
             {"choice 0", {choice, 0}, {}, {{parts_alone, main}}, only({step, 1}), 1},
             {"choice 2", {choice, 2}, {}, {{parts_alone, main}}, only({step, 1}), 1},
             {"choice 255", {choice, 255}, {}, {{parts_alone, main}}, only({step, 1}), 1},
         });
}

TEST(PartVariantSwitch, TheChoiceSetsEventStepAndTheLinkedRecordsVariant) {
    const Values one_part{{main.u8(9), 1}, {main.u32(0xC0), part}};
    play(
        {"stage-k", switch_variant, {self}, {}, {parts_alone, runs}},
        {
            {"variant 38", {one_part + Values{choice, 1}}, {}, {parts_alone, {set_part_id, part, 38, 0}}, {step, 0}, 1},
            {"variant 39", {one_part + Values{choice, 4}}, {}, {parts_alone, {set_part_id, part, 39, 0}}, {step, 1}, 1},
            {"no parts", {{choice, 1}, {main.u8(9), 0}}, {}, {parts_alone}, only({step, 0}), 1},
        });
}

}  // namespace
}  // namespace test
