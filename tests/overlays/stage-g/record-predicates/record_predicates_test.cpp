#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place variant = self.u8(3), mark = self.u16(0x60), second_mark = self.s16(0x62);

TEST(StageGRecordPredicates, MarkPair) {
    play({"stage-g-01 stage-g-02", 0x8011A010, {self}, {variant, 2}},
         {
             {"129", {mark, 129}, {}, {}, only(), 3},
             {"130", {mark, 130}, {}, {}, only(), 3},
             {"128", {mark, 128}, {}, {}, only(), 2},
             {"131", {mark, 131}, {}, {}, only(), 2},
             {"0 is far below", {mark, 0}, {}, {}, only(), 2},
             {"a second mark", {{mark, 129}, {second_mark, -1}}, {}, {}, only(), 2},
             {"another variant", {{mark, 129}, {variant, 3}}, {}, {}, only(), 2},
         });
}

TEST(StageGRecordPredicates, SingleMarks) {
    for (auto [entry, wanted] : {std::pair<Address, u32>{0x8011A058, 74}, {0x8011A098, 147}}) {
        SCOPED_TRACE(wanted);
        play({"stage-g-01 stage-g-02", entry, {self}, {variant, 2}},
             {
                 {"the mark", {mark, wanted}, {}, {}, only(), 3},
                 {"another", {mark, wanted + 1}, {}, {}, only(), 2},
                 {"a second mark", {{mark, wanted}, {second_mark, -1}}, {}, {}, only(), 2},
                 {"another variant", {{mark, wanted}, {variant, 1}}, {}, {}, only(), 2},
                 {"the mark is read signed into a0", {mark, 0xFF00 | wanted}, {}, {}, {a0, 0xFFFFFF00 | wanted}, 2},
             });
    }
}

TEST(StageGRecordPredicates, ThirdVariant) {
    play({"stage-g-01 stage-g-02", 0x8011A0D8, {self}, {variant, 3}},
         {
             {"123 whatever the second mark holds", {{mark, 123}, {second_mark, 5}}, {}, {}, only(), 3},
             {"another mark", {mark, 124}, {}, {}, only(), 2},
             {"another variant", {{mark, 123}, {variant, 2}}, {}, {}, only(), 2},
         });
    // The return body and its second entry, entered alone.
    play({"stage-g-01 stage-g-02", 0x8011A100, {}, {v0, 3}}, {{"the head sets 2", {}, {}, {}, only(), 2}});
    play({"stage-g-01 stage-g-02", 0x8011A104, {}, {v0, 3}}, {{"the second entry keeps v0", {}, {}, {}, only(), 3}});
}

}  // namespace
}  // namespace test
