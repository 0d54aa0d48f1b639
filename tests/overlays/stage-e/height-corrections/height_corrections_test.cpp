/*
 * Checks three routines that correct a record's height: one snaps it onto a linked record within
 * reach, one lowers its +0x4A on a hit, and one holds it at a global height limit. The cases sit
 * on each side of a boundary, and many use only() to show that nothing else was written. The last
 * test counts cycles instead of values, so that each path is known to run through to the end of
 * its code.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record a = record(0), b = record(1), record_l = record(2);
constexpr Address snap_to_linked_record = 0x80110694, lower_4A_on_hit = 0x80110968, clamp_to_height_limit = 0x8011080C;
constexpr Address resident_isqrt = 0x80084080, resident_800240FC = 0x800240FC, resident_80022C78 = 0x80022C78;
constexpr Place height_limit_800BF812 = mem.u16(0x800BF812), progress_800BF817 = mem.u8(0x800BF817);

// There are two tests in a row: the distance in x and z against the reach, then the height above
// the target against the span. A failure in either leaves the record untouched.
TEST(StageEHeightCorrections, SnapsOntoTheLinkedRecordWithinReachAndSpan) {
    // Reach 40 - 10 + 20 = 50; the target is 1000 less 5 + (60 - 15) = 950; the span 60 + 30 = 90.
    const Values given{{b.u32(0xC0), record_l},   {record_l.u16(0x2C), 100}, {record_l.u16(0x30), 1000},
                       {record_l.u16(0x34), 200}, {a.u16(0x2E), 130},        {a.u16(0x36), 240},
                       {a.s16(0x82), 40},         {a.s16(0x80), 10},         {b.s16(0x80), 20},
                       {b.u16(0x84), 5},          {a.u16(0x84), 15},         {a.s16(0x86), 60},
                       {b.s16(0x86), 30},         {a.u16(0x32), 990}};
    // The differences are 30 and 40, so the root of 900 + 1600 is 50, exactly the reach. With z at
    // 250 the root is 58 and the record is missed. The result is 1 for a snap, but a miss returns
    // the last value worked out, here 58 or 950, and not 0. The span test is unsigned: y 1040 lies
    // 90 above the target and passes, 1041 does not, and 949 gives -1, which wraps to a large
    // number and fails.
    play({"stage-e-05", snap_to_linked_record, {a, b}, given},
         {
             {.name = "at the edge of reach",
              .calls = {{resident_isqrt, 900 + 1600}},
              .holds = only({{a.u16(0x32), 950}, {a.u8(0x29), 1}}),
              .result = 1,
              .accesses = {load(b.u32(0xC0)), load(a.u16(0x2E)), load(record_l.u16(0x2C)), load(a.u16(0x36)),
                           load(record_l.u16(0x34)), resident_isqrt, load(a.s16(0x82)), load(a.s16(0x80)),
                           load(b.s16(0x80)), load(b.u16(0x84)), load(a.u16(0x86)), load(a.u16(0x84)),
                           load(record_l.u16(0x30)), load(a.u16(0x32)), load(a.s16(0x86)), load(b.s16(0x86)),
                           store(a.u16(0x32), 950), etc}},  // dx before dz; L's y read once
             {"beyond it", {a.u16(0x36), 250}, {}, {{resident_isqrt, 900 + 2500}}, only(), 58},
             {"the differences are halves",
              {{a.u16(0x2E), 100 - 0x8000}, {record_l.u16(0x2C), 100}},
              {},
              {{resident_isqrt, 0x40000000 + 1600}},
              only()},
             {"the top of the span", {a.u16(0x32), 1040}, {}, {etc}, only({{a.u16(0x32), 950}, {a.u8(0x29), 1}})},
             {"above it", {a.u16(0x32), 1041}, {}, {etc}, only(), 950},
             {"below the target the difference wraps", {a.u16(0x32), 949}, {}, {etc}, only(), 950},
         });
}

TEST(StageEHeightCorrections, AHitWithRaisedHeightOffsetAndSpanLowers4A) {
    // The second record's offset and span are raised by 300 for the length of the hit test only,
    // 10 to 310 and 20 to 320.
    const Values given{{b.u16(0x84), 10}, {b.u16(0x86), 20}, {a.s16(0x4A), -0x1000}};
    // A miss has to put both values back just as a hit does, or the record would grow with each
    // test.
    const Values restored{{b.u16(0x84), 10}, {b.u16(0x86), 20}};
    // A hit takes 0x800 off +0x4A and stops at -0x2000, so -0x1900 does not reach -0x2100. The
    // floor is compared after the sum is cut to 16 bits: -0x8000 wraps to 0x7800, which is above
    // the floor and stays. The raised offset wraps in the same way, 0xFF00 + 300 giving 0x002C,
    // and is still restored to 0xFF00.
    play({"stage-e-05", lower_4A_on_hit, {a, b}, given, {resident_800240FC, 1}},
         {
             {"a hit",
              {},
              {},
              {{resident_800240FC, a, b, with({{b.u16(0x84), 310}, {b.u16(0x86), 320}})}},
              only({{a.s16(0x4A), -0x1800}, {a.u8(0x29), 1}}),
              1},
             {"not below -0x2000", {a.s16(0x4A), -0x1900}, {}, {etc}, only({{a.s16(0x4A), -0x2000}, {a.u8(0x29), 1}})},
             {"a value that wraps stays",
              {a.s16(0x4A), -0x8000},
              {},
              {etc},
              only({{a.s16(0x4A), 0x7800}, {a.u8(0x29), 1}})},
             {"no hit", {}, {resident_800240FC, 0}, {{resident_800240FC}}, only(restored), 0},
             {"the offset wraps while it is raised",
              {b.u16(0x84), 0xFF00},
              {resident_800240FC, 0},
              {{resident_800240FC, a, b, with({b.u16(0x84), 0x002C})}},
              only()},
             {"sub-kind 8 is left alone", {b.u8(3), 8}, {}, {}, only(), 8},
         });
}

TEST(StageEHeightCorrections, TheHeightLimitClampsTheRecord) {
    // The limit at 500 and +0x62 at 20: a y of 480 or more is clamped to 480.
    const Values given{{height_limit_800BF812, 500}, {a.s16(0x62), 20}, {a.s16(0x32), 480}, {a.u8(0x29), 0x01}};
    // The flag 0x80 is added to what +0x29 already holds, which is why the starting 0x01 ends as
    // 0x81.
    const Values held{{a.s16(0x32), 480}, {a.u8(0x29), 0x81}};
    // The resident call receives the limit itself, 500, and not the clamped y of 480. Selector 2
    // raises the limit by 40 only when z is above 0x41E6, so y 530 is held at 540 - 20 = 520.
    // Selector 5 works on x, and does so even when bit 0 of +0x145 turns the height clamp off.
    play({"stage-e-05", clamp_to_height_limit, {a}, given},
         {
             {.name = "at the limit",
              .calls = {{resident_80022C78, a, 500}},
              .holds = only(held),
              .result = 0x81,
              .accesses = {etc, load(a.u8(0x145)), load(a.s16(0x62)), load(a.s16(0x32)), store(a.s16(0x32), 480),
                           resident_80022C78, etc}},  // +0x62 read once
             {"below the limit", {a.s16(0x32), 479}, {}, {}, only(), 480},
             {"+0x145 bit 0 leaves y alone", {a.u8(0x145), 1}, {}, {}, only(), 500 << 16},
             {"selector 2 with z above 0x41E6 raises the limit",
              {{progress_800BF817, 2}, {a.s16(0x36), 0x41E7}, {a.s16(0x32), 530}},
              {},
              {{resident_80022C78, a, 540}},
              only({{a.s16(0x32), 520}, {a.u8(0x29), 0x81}})},
             {"selector 2 with z at 0x41E6",
              {{progress_800BF817, 2}, {a.s16(0x36), 0x41E6}},
              {},
              {{resident_80022C78, a, 500}},
              only(held)},
             {"selector 5 raises x to at least 0x19DF",
              {{progress_800BF817, 5}, {a.s16(0x2E), 0x19DE}, {a.u8(0x145), 1}},
              {},
              {},
              only({a.s16(0x2E), 0x19DF})},
             {"x from 0x19DF on is left alone",
              {{progress_800BF817, 5}, {a.s16(0x2E), 0x19E0}, {a.s16(0x32), 0}},
              {},
              {},
              only()},
         });
}

// Each path, instruction by instruction from the block starts: the lowering's entry holds 11, the raise and call 10,
// the test 2 and the restore 2; the limit's entry 10, the selector tests 5 and the limit 5, then 8, 3 and 4. Each
// routine closes with what lies between its last block and the next routine: 6 before 0x80110788 (the snap's close,
// taken alone, as the snap's own multiplies would blur the count), 7 before 0x80110A18, 4 before 0x801108D4.
TEST(StageEHeightCorrections, EachPathRunsToTheEndOfItsCode) {
    // Each total is the sum of the blocks the path passes through, so a lowering that misses takes
    // 11 + 10 + 2 + 2 + 7 = 32. The last number in a sum is the routine's closing stretch, and a
    // path that stopped early would come out short by it. With all cells at 0 the full limit path
    // is taken, because a y of 0 already counts as at the limit.
    const struct {
        const char* name;
        Address start;
        Values given;
        u64 cycles;
    } paths[] = {
        {"the snap's close", 0x80110770, {}, 6},
        {"the lowering of sub-kind 8", lower_4A_on_hit, {b.u8(3), 8}, 11 + 7},
        {"the lowering that misses", lower_4A_on_hit, {}, 11 + 10 + 2 + 2 + 7},
        {"the limit with +0x145 bit 0 set", clamp_to_height_limit, {a.u8(0x145), 1}, 10 + 5 + 5 + 4},
        {"the limit", clamp_to_height_limit, {}, 10 + 5 + 5 + 8 + 3 + 4 + 4},
    };
    for (const auto& path : paths) {
        // A new machine for each path keeps the memory and the cycle count of one from reaching
        // the next.
        Machine machine("stage-e-05");
        machine.given(path.given).answer(resident_isqrt, 0);
        machine.call(path.start, a, b);
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test
