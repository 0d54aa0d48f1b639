/*
 * Tests three helpers on their own: one steps a heading offset back to 0, one maps a value to a
 * small index, and one turns an index and some bits into a code. The flag-sequence and
 * timed-release machines are expected to follow the same arithmetic and mappings.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);

TEST(StageGCodeMatchLeaves, HeadingOffsetStepper) {
    constexpr Place direction = object.u8(0x46), offset = object.s16(0x50), heading = object.s16(0x56),
                    base = object.u16(0x5A);
    // Direction 0 adds 64 to the offset, 1 subtracts 64 and others leave it; then heading = base -
    // offset, as in 2000 - 136 = 1864. Landing exactly on 0 answers 0. Only the next step, which
    // passes 0, is clamped and answers 1, so a turn ends one call after it arrives.
    play({"stage-g-01 stage-g-02", 0x801175D0, {object}, {base, 2000}},
         {
             {"rising onto 0", {offset, -64}, {}, {}, only({{offset, 0}, {heading, 2000}}), 0},
             {.name = "rising past 0 clamps",
              .holds = {a1, 1},
              .result = 1,
              .stores = {{offset, 64}, {offset, 0}, {heading, 2000}}},
             {"falling", {{direction, 1}, {offset, 200}}, {}, {}, only({{offset, 136}, {heading, 1864}}), 0},
             {.name = "falling past 0 clamps",
              .given = {direction, 1},
              .result = 1,
              .stores = {{offset, -64}, {offset, 0}, {heading, 2000}}},
             {"another direction", {{direction, 2}, {offset, 5}}, {}, {}, only({heading, 1995}), 0},
         });
}

TEST(StageGCodeMatchLeaves, IndexOfValue) {
    // Values outside the list give 0, the same index as 5, so the result alone cannot tell them
    // apart.
    const std::pair<u32, u32> map[] = {{5, 0},  {6, 1}, {7, 2},  {8, 3},  {10, 4}, {12, 5},
                                       {13, 6}, {9, 7}, {14, 8}, {11, 0}, {0, 0},  {31, 0}};
    for (auto [value, index] : map) {
        SCOPED_TRACE(value);
        play({"stage-g-01 stage-g-02", 0x80117658, {value}}, {{"", {}, {}, {}, only({v1, index}), index}});
    }
}

TEST(StageGCodeMatchLeaves, CodeOfSelection) {
    const Values cases{
        {mem.u32(0x8010963C),
         {0x80117714, 0x8011771C, 0x80117724, 0x8011772C, 0x80117758, 0x80117768, 0x80117778, 0x80117780}}};
    struct Case {
        u32 case_number, bits, code;
    };
    // Only cases 3, 4 and 5 look at the bits; case 1 gives 2 even with 0x40 set. Case 7 and
    // numbers past the table give 0.
    const Case table[] = {{0, 0, 1},    {1, 0x40, 2}, {2, 0, 11},   {3, 0, 6},     {3, 0x20, 5},
                          {3, 0x40, 4}, {3, 0x10, 3}, {4, 0, 9},    {4, 0x80, 10}, {5, 0, 7},
                          {5, 0x20, 8}, {6, 0, 12},   {7, 0x20, 0}, {8, 0x20, 0},  {200, 0, 0}};
    for (const Case& c : table) {
        // The bits stay below 1000, so each row gets its own trace number.
        SCOPED_TRACE(c.case_number * 1000 + c.bits);
        play({"stage-g-01 stage-g-02", 0x801176EC, {c.bits, c.case_number}, cases},
             {{"", {}, {}, {}, only({v1, c.code}), c.code}});
    }
    // Case 1 reads the second table word, hence the + 4.
    play({"stage-g-01 stage-g-02", 0x801176EC, {0, 1}, {mem.u32(0x8010963C + 4), 0x80004000}},
         {{.name = "an unlisted word leaves to the host", .exit = 0x80004000}});
}

}  // namespace
}  // namespace test
