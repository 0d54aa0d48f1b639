/*
 * Checks the walk over the third list, which hands a record to test_against_lists according to its
 * kind, sub-kind and flag bits. The outer cursor counts the records left after the current one, so
 * it reads 3 at the first of four. It lives in memory that the callee can change, and the walk
 * obeys it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address pass_third_list = 0x80110CB8, test_against_lists = 0x8010EFBC;
constexpr Record fourth = record(4);  // the fourth listed record

TEST(StageEThirdListPass, HandsKindsZeroAndFourAndTheTestedSubKindOn) {
    const Values given{listed(list_2, {first, second, third, fourth}), taking_part(first, 0), taking_part(second, 4),
                       taking_part(third, 1, 1), taking_part(fourth, 1, 0)};
    // The walk has to read the cursor again after each call: a callee that sets it to 0 stops the
    // rest from being visited. An empty list still writes 0 over an old cursor of 7. The fourth
    // record, kind 1 with sub-kind 0, is passed over in the first row.
    play({"stage-e-02", pass_third_list, {}, given},
         {
             {"kinds 0 and 4, and kind 1 with sub-kind 1",
              {},
              {},
              {{test_against_lists, first, with({outer_pass_cursor, 3})},
               {test_against_lists, second},
               {test_against_lists, third}},
              only({outer_pass_cursor, 0})},
             {"passed over: bit 0x02 of +0, kinds 7 and 2, and kind 1 with +3 at 0",
              {{first.u8(0), 3}, {second.u8(2), 7}, {third.u8(2), 2}},
              {},
              {},
              only({outer_pass_cursor, 0})},
             {"empty", {{mem.u8(list_2.count), 0}, {outer_pass_cursor, 7}}, {}, {}, only({outer_pass_cursor, 0})},
             {"a callee that ends the walk",
              {},
              {{test_against_lists, sets({outer_pass_cursor, 0})}},
              {{test_against_lists, first}},
              only({outer_pass_cursor, 0})},
         });
}

}  // namespace
}  // namespace test::passes
