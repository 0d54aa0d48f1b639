// The main actor limits and trigger step, and the area limits of the record in a0.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main{0x800E7E80};
// 0x800BF817 is read as a mode by the limits, which the rows see acting at 2 and doing nothing at
// 1.
constexpr Place x = main.s16(0x2E), y = main.s16(0x32), z = main.s16(0x36), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF871 = mem.u8(0x800BF871), stage_mode = mem.u8(0x800BF817);

TEST(AreaLimits, StageModesHoldXZAndY) {
    constexpr Address resident_80022C78 = 0x80022C78;
    // The scene sets x and z one step past their bounds: 0x2D2A is raised to 0x2D2B and 0x4B35
    // lowered to 0x4B34. y sits exactly on its limit, -1000 - 80 = -1080, and is still stored.
    const Values with_stage_mode_2{{progress_800BF816, 1},
                                   {stage_mode, 2},
                                   {mem.s16(0x800BF812), -1000},
                                   {main.s16(0x62), 80},
                                   {x, 0x2D2A},
                                   {y, -1080},
                                   {z, 0x4B35}};
    // The limit holds back greater y: 0 becomes -1080, while -1081 passes and resident_80022C78 is
    // not called. The second argument is a parameter because the two entries pass different ones.
    const auto rows = [](Word second_argument) {
        return Rows{
            {.name = "x and z bounds and the y limit",
             .calls = {{resident_80022C78, main, second_argument}},
             .stores = {{x, 0x2D2B}, {z, 0x4B34}, {y, -1080}}},
            {"clear of all", {{x, 0x2D2C}, {y, -1081}, {z, 0x4B33}}, {}, {}, only()},
            {"x and z bounds off", {{mem.u8(0x800BF8CD), 255}, {y, 0}}, {}, {resident_80022C78}, only({y, -1080})},
            {"stage mode 0, byte 0x145 bit 0 set", {{stage_mode, 0}, {main.u8(0x145), 1}}, {}, {}, only()},
            {"another stage mode", {stage_mode, 1}, {}, {}, only()},
            {"step byte 2", {main.u8(0), 2}, {}, {}, only()}};
    };
    // 0xFC18 is -1000 in 16 bits, the value the scene puts at 0x800BF812.
    play({"stage-z-01", 0x8010A854, {main}, with_stage_mode_2}, rows(0xFC18));
    play({"stage-z-01", 0x8010E698, {main}, with_stage_mode_2}, rows(main));
    // The limit is worked out before y is read, and +0x62 read again for the store.
    const Accesses at_limit{load(main.s16(0x62)), load(y),           load(main.s16(0x62)),
                            store(y, -1080),      resident_80022C78, etc};
    // Both entries must read memory in the same order, so a change to one of them has to keep this
    // sequence too.
    for (const Address start : {0x8010A854, 0x8010E698})
        play({"stage-z-01", start, {main}, with_stage_mode_2},
             {{.name = "at the y limit", .accesses = {etc, load(main.u8(0x145)), at_limit}}});
}

TEST(AreaLimits, TriggerCheckStartsStep3OrSetsBit3) {
    constexpr Address resident_80022D08 = 0x80022D08;
    constexpr Place trigger_word = main.u16(0x6A), byte_81E = mem.u8(0x800BF81E);
    // Step 1 with bit 3 added gives 9. Byte +7 records the outcome: 0 for a nonzero answer, 1 for
    // a zero answer or when the question is skipped.
    const auto step_bit_3_set = [](int state_byte_7) {
        return Values{{main.u8(7), state_byte_7}, {main.u8(4), {2, 6, 0}}, {main.u8(0), 9}};
    };
    // z 0x1929 and byte 4 leave the check open; the rows and the loop below start from this open
    // state.
    const Scene scene{"stage-z-01", 0x8010A854, {main}, {{main.u8(0), 1}, {z, 0x1929}, {progress_800BF871, 4}}};
    // The trigger word is 0 in the first three rows. 0x8700 starts step 3 and clears the word,
    // while 0x8600 just clears byte_81E.
    play(scene,
         {{.name = "a nonzero answer",
           .answers = {resident_80022D08, 1},
           .calls = {{resident_80022D08, main, 0, 1, 1}},
           .stores = step_bit_3_set(0)},
          {.name = "a zero answer", .stores = step_bit_3_set(1)},
          {.name = "byte 0x800BFAD5 set", .given = {mem.u8(0x800BFAD5), 1}, .calls = {}, .stores = step_bit_3_set(1)},
          {.name = "trigger code 7",
           .given = {trigger_word, 0x8700},
           .stores = {{byte_81E, 0}, {main.u8(0), 3}, {main.u8(4), 2}, {trigger_word, 0}, {main.u8(5), {5, 0, 0}}}},
          {.name = "other trigger", .given = {trigger_word, 0x8600}, .stores = {byte_81E, 0}}});
    // One value at a time closes the check, so a failure points at a single condition. z is tested
    // at its edge: 0x1928 blocks where 0x1929 passes.
    for (const Values& blocking : {Values{z, 0x1928},
                                   {progress_800BF871, 1},
                                   {progress_800BF871, 3},
                                   {mem.u8(0x1F800137), 1},
                                   {mem.s8(0x800BF80D), -1},
                                   {mem.u16(0x800BFE56), 0x20},
                                   {main.u16(0x17E), 0x400},
                                   {main.u8(0x177), 2}})
        play(scene, {{"blocked", blocking, {}, {}, only()}});
}

}  // namespace
}  // namespace test
