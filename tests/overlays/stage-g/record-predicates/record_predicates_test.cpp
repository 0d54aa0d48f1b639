/*
 * Checks four routines that read one record and answer 3 when it matches and 2 when it does not.
 * Each wants one variant and certain values at +0x60, and -1 at +0x62 spoils the match in all but
 * the last.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place variant = self.u8(3), half_60 = self.u16(0x60), half_62 = self.s16(0x62);

// One unsigned comparison after subtracting 129 covers both values: 129 and 130 leave 0 and 1, 131
// leaves 2, and 0 leaves 0xFFFFFF7F.
TEST(StageGRecordPredicates, Half60Pair) {
    play({"stage-g-01 stage-g-02", 0x8011A010, {self}, {variant, 2}},
         {
             {"129", {half_60, 129}, {}, {}, only(), 3},
             {"130", {half_60, 130}, {}, {}, only(), 3},
             {"128", {half_60, 128}, {}, {}, only(), 2},
             {"131", {half_60, 131}, {}, {}, only(), 2},
             {"0 less 129 is a large unsigned value", {half_60, 0}, {}, {}, only(), 2},
             {"+0x62 set", {{half_60, 129}, {half_62, -1}}, {}, {}, only(), 2},
             {"another variant", {{half_60, 129}, {variant, 3}}, {}, {}, only(), 2},
         });
}

// The whole sign-extended halfword is compared: for 74, 0xFF4A arrives in a0 as 0xFFFFFF4A and
// fails although its low byte matches.
TEST(StageGRecordPredicates, Half60Values) {
    for (auto [entry, wanted] : {std::pair<Address, u32>{0x8011A058, 74}, {0x8011A098, 147}}) {
        SCOPED_TRACE(wanted);
        play({"stage-g-01 stage-g-02", entry, {self}, {variant, 2}},
             {
                 {"the value", {half_60, wanted}, {}, {}, only(), 3},
                 {"another", {half_60, wanted + 1}, {}, {}, only(), 2},
                 {"+0x62 set", {{half_60, wanted}, {half_62, -1}}, {}, {}, only(), 2},
                 {"another variant", {{half_60, wanted}, {variant, 1}}, {}, {}, only(), 2},
                 {"the value is read signed into a0", {half_60, 0xFF00 | wanted}, {}, {}, {a0, 0xFFFFFF00 | wanted}, 2},
             });
    }
}

TEST(StageGRecordPredicates, Variant3With123) {
    play({"stage-g-01 stage-g-02", 0x8011A0D8, {self}, {variant, 3}},
         {
             {"123 whatever +0x62 holds", {{half_60, 123}, {half_62, 5}}, {}, {}, only(), 3},
             {"another value", {half_60, 124}, {}, {}, only(), 2},
             {"another variant", {{half_60, 123}, {variant, 2}}, {}, {}, only(), 2},
         });
    // The return body and its second entry, entered alone.
    play({"stage-g-01 stage-g-02", 0x8011A100, {}, {v0, 3}}, {{"the head sets 2", {}, {}, {}, only(), 2}});
    // This entry lies one instruction past the one that sets 2, so a 3 already in v0 survives as
    // the answer.
    play({"stage-g-01 stage-g-02", 0x8011A104, {}, {v0, 3}}, {{"the second entry keeps v0", {}, {}, {}, only(), 3}});
}

}  // namespace
}  // namespace test
