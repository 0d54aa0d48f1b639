/*
 * Drives one code-match object through its life cycle at +4: 0 sets it up, 1 runs it each frame, 3
 * hands it to resident_8007A624, and 2 or an unknown value does nothing. Set-up and run each jump
 * through their own table, indexed by the variant at +3, so both tables are planted in memory
 * first. Set-up fills the fields that the timed-release and flag-sequence machines later read, and
 * each run frame ends in a shared tail whatever the variant did.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), linked_C0 = record(1);
constexpr Address sub_state_machine_driver = 0x8011718C, resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8,
                  resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624, timed_release = 0x801169D8,
                  flag_sequence = 0x80116C14;
constexpr Place life = object.u8(4), variant = object.u8(3), state = object.u8(5),
                progress_800BF8BE = mem.u8(0x800BF8BE), progress_800BF816 = mem.u8(0x800BF816);

TEST(StageGCodeMatchDriver, LifeCycle) {
    // The jump table has one set-up case for each variant from 0 to 3, and the bytes at 0x80129BF4
    // are ids by variant: variant 1 passes 31 to resident_80051B70. A nonzero answer from that
    // call leaves the life cycle at 0, so the next frame tries the set-up again.
    const Values set_up_words{
        {mem.u32(0x801095CC), {0x80117264, 0x80117290, 0x80117300, 0x80117328}},
        {mem.u8(0x80129BF4), {30, 31, 32, 33}},
        {object.s16(0x56), 700},
        {object.u32(0xC0), linked_C0},
        {object.u8(0x28), 0x01},
    };
    // Expected from each variant that passes the gate. The heading 700 at +0x56 is copied to +0x5A
    // as the base for later turns, +0x28 gains bit 0x80 (0x01 becomes 0x81), and the outcome at
    // +0x5E starts at 2, neither accepted (0) nor rejected (1).
    const Values common_stores{{object.u8(0x5E), 2},   {object.u16(0x50), 0},   {object.u32(0x14), 0},
                               {object.u8(0xBF), 1},   {object.u8(0x28), 0x81}, {life, 1},
                               {object.u16(0x5A), 700}};
    // The byte at +0xBE is the index that the flag-sequence machine will demand of the first code.
    // Variants 2 and 3 list +0xBF again as 0 after common_stores, which has it as 1.
    play({"stage-g-01 stage-g-02", sub_state_machine_driver, {object}, set_up_words},
         {
             // The lifecycle test leaves 3 in v0 past its test for 2.
             {.name = "lifecycle 2 does nothing", .given = {life, 2}, .calls = {}, .holds = only(), .result = 3},
             {.name = "beyond the life cycle", .given = {life, 7}, .calls = {}, .holds = only(), .result = 3},
             {"lifecycle 3", {life, 3}, {}, {{resident_8007A624, object}}, only()},
             {"the set-up gate answers nonzero",
              {variant, 1},
              {resident_80051B70, 1},
              {{resident_80051B70, object, 12, 31}},
              only()},
             {.name = "the first set-up case",
              .calls = {{resident_80051B70, object, 12, 30}, {resident_800517F8, object}},
              .stores = {common_stores, {object.u8(0x46), 1}, {object.u8(0xBE), 0}}},
             {.name = "a falling turn with index 4",
              .given = {variant, 1},
              .calls = {{resident_80051B70, object, 12, 31}, {resident_800517F8, object}},
              .stores = {common_stores, {object.u8(0x46), 1}, {object.u8(0xBE), 4}}},
             {.name = "one that makes no resident_80074590 calls",
              .given = {variant, 2},
              .stores = {common_stores, {object.u8(0xBF), 0}, {linked_C0.u32(0x40), 0}, {object.u8(0xBE), 3}}},
             {.name = "the last case runs on into the index",
              .given = {variant, 3},
              .stores = {common_stores, {object.u8(0xBF), 0}, {linked_C0.u32(0x40), 0}, {object.u8(0xBE), 8}}},
             {.name = "no case beyond the variants, but the id is still read",
              .given = {{variant, 14}, {mem.u8(0x80129BF4 + 14), 44}},
              .calls = {{resident_80051B70, object, 12, 44}, {resident_800517F8, object}},
              .stores = common_stores},
         });
}

TEST(StageGCodeMatchDriver, Run) {
    // The run targets by variant: copies 1, 5 and 10 of the standard run step, the flag-sequence machine, the
    // timed-release machine alone, and the tail alone.
    const Values run_words{
        {mem.u32(0x80109604), {0x8011737C, 0x8011743C, 0x80117518, 0x80117544, 0x80117554, 0x8011756C}},
        {life, 1},
        {object.u8(1), 1},
        {object.u8(0x29), 1},
        {object.u8(0x5E), 2},
    };
    // In the second row the change of state uses up the frame: only the tail's call is expected,
    // and the flag-sequence machine starts on the next one.
    const Rows rows{
        {"state 0 runs the timed-release machine",
         {},
         {},
         {{timed_release, object}, {resident_8007778C, object}},
         {state, 0}},
        {"0x800BF8BE at 0xFF moves to state 1",
         {progress_800BF8BE, 0xFF},
         {},
         {{resident_8007778C, object}},
         only({{state, 1}, {object.u8(0x29), 0}})},
        {"state 1", {state, 1}, {}, {{flag_sequence, object}, {resident_8007778C, object}}, {}},
        {"a later state runs neither", {state, 2}, {}, {{resident_8007778C, object}}, only({object.u8(0x29), 0})},
    };
    // Variants 0 to 2 lead to three separate copies of the same step, so each must pass the same
    // rows.
    for (u32 copy : {0u, 1u, 2u}) {
        SCOPED_TRACE(copy);
        play({"stage-g-01 stage-g-02", sub_state_machine_driver, {object}, {run_words, {variant, copy}}}, rows);
    }
    // The tail calls resident_8007778C and clears +0x29. If the answer is nonzero, the outcome at
    // +0x5E decides: at 0 it also calls resident_800517F8 and byte +1 ends at 0, while at 2, as
    // run_words sets it, that second call is not made. Variant 14 lies past the six table words
    // and still gets the tail.
    play({"stage-g-01 stage-g-02", sub_state_machine_driver, {object}, run_words},
         {
             {"the flag-sequence machine whatever the state",
              {{variant, 3}, {state, 0}, {progress_800BF8BE, 0xFF}},
              {},
              {{flag_sequence, object}, {resident_8007778C, object}},
              only({object.u8(0x29), 0})},
             {"the timed-release machine, 0x800BF8BE not read",
              {{variant, 4}, {progress_800BF8BE, 0xFF}},
              {},
              {{timed_release, object}, {resident_8007778C, object}},
              only({object.u8(0x29), 0})},
             {"the timed-release machine only in state 0",
              {{variant, 4}, {state, 1}},
              {},
              {{resident_8007778C, object}},
              {}},
             {"the tail alone", {variant, 5}, {}, {{resident_8007778C, object}}, {}},
             {"no target beyond the variants", {variant, 14}, {}, {{resident_8007778C, object}}, {}},
             // A run frame ends with the byte of 0x800BF816 in v0.
             {.name = "resident_8007778C nonzero with an accepted code",
              .given = {{variant, 5}, {object.u8(0x5E), 0}, {progress_800BF816, 0x21}},
              .answers = {resident_8007778C, 1},
              .calls = {{resident_8007778C, object}, {resident_800517F8, object}},
              .holds = only({{object.u8(1), 0}, {object.u8(0x29), 0}}),
              .result = 0x21},
             {.name = "the tail leaves the byte of 0x800BF816 in v0",
              .given = {{variant, 4}, {state, 1}},
              .calls = {{resident_8007778C, object}},
              .result = 0},
             {"resident_8007778C nonzero after the turn back",
              {variant, 5},
              {resident_8007778C, 1},
              {{resident_8007778C, object}},
              {}},
         });
}

}  // namespace
}  // namespace test
