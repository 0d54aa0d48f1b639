#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address pass = 0x80110CB8, record_pass = 0x8010EFBC;

TEST(StageEThirdListPass, HandsKindsZeroAndFourAndTheTestedSubKindOn) {
    const Values given{listed(list_2, {first, second, third, part}), active(first, 0), active(second, 4),
                       active(third, 1, 1), active(part, 1, 0)};
    play({"stage-e-02", pass, {}, given},
         {
             {"kinds 0 and 4, and kind 1 with sub-kind 1",
              {},
              {},
              {{record_pass, first, with({outer_left, 3})}, {record_pass, second}, {record_pass, third}},
              only({outer_left, 0})},
             {"passed over, other kinds and stage D's kind 7",
              {{first.u8(0), 3}, {second.u8(2), 7}, {third.u8(2), 2}},
              {},
              {},
              only({outer_left, 0})},
             {"empty", {{mem.u8(list_2.count), 0}, {outer_left, 7}}, {}, {}, only({outer_left, 0})},
             {"a callee that ends the walk",
              {},
              {{record_pass, sets({outer_left, 0})}},
              {{record_pass, first}},
              only({outer_left, 0})},
         });
}

}  // namespace
}  // namespace test::passes
