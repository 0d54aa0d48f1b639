/*
 * Plays a five-variant object's driver, its set-up, the routine that makes its child, and the
 * routines of variants 0 and 1. The driver goes by the lifecycle byte at +4: 0 calls set-up, which
 * leaves 1 on success or 3 when too few objects are free, and 1 runs the variant's code between
 * two resident calls. Variants 0 and 1 hold still until 0x800BF8BE reads 0xFF and then keep their
 * progress in the state byte at +5. The last cases pin individual stores to the instructions that
 * make them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// descriptions and resource_r stand for data that set-up finds through pointers in memory, while
// part, child and spawned are answers handed back by resident calls.
constexpr Record class_record = record(0), part = record(1), child = record(2), descriptions = record(3),
                 resource_r = record(4), spawned = record(5);
constexpr Address drive = 0x80119880, set_up = 0x80118880;
constexpr Address resident_80077EBC = 0x80077EBC, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8007AAE8 = 0x8007AAE8, resident_80077C40 = 0x80077C40, resident_8007AA38 = 0x8007AA38,
                  resident_80076D68 = 0x80076D68, resident_actor_alloc = 0x80072DDC, resident_rand = 0x8009A450,
                  advance_scrolls_b_and_c = 0x801255C0;
constexpr Place life = class_record.u8(4), variant = class_record.u8(3), state = class_record.u8(5),
                object_stack_count = mem.s16(0x800ED098), progress_800BF8BE = mem.u8(0x800BF8BE);

// The driver picks a running variant's code through a jump table of words at 0x80109674, so a case
// has to supply its own entry: variant 2 reads 0x8010967C.
Values running_case(u8 v, u32 target) { return {{variant, v}, {mem.u32(0x80109674 + 4 * v), target}}; }

TEST(StageGFiveVariantObject, Driver) {
    // Variant 5 is past the five table entries, so it needs no target and still gets both resident
    // calls. Lifecycles 2 and 4 do nothing.
    play({"stage-g-01", drive, {class_record}},
         {
             {"set-up", {life, 0}, {}, {{set_up, class_record}}, only()},
             {"variant 2 runs set 1 between resident_80077EBC and resident_800518FC",
              {running_case(2, 0x80119940), {life, 1}},
              {},
              {{resident_80077EBC, class_record}, {0x80119ADC, class_record}, {resident_800518FC, class_record}},
              only({class_record.u8(1), 1})},
             {"variant 4",
              {running_case(4, 0x80119960), {life, 1}},
              {},
              {resident_80077EBC, {0x80119C7C, class_record}, resident_800518FC}},
             {"variant 5 makes only the two resident calls",
              {{variant, 5}, {life, 1}},
              {},
              {resident_80077EBC, resident_800518FC}},
             {"idle", {life, 2}, {}, {}, only()},
             {"lifecycle 4", {life, 4}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, class_record}}, only()},
         });
}

/// Variant 3 with one part, whose halfword 7 is k = 2 (the word at R + 4 + 4·k), and child description 0.
const Values one_part_of_variant_3{
    {variant, 3},
    {mem.u8(0x8012A114 + 6), 1},
    {mem.u32(0x8012A100 + 12), descriptions},
    {descriptions.u16(0), {0xFFFF, 1, 2, 3, 4, 5, 6, 2}},
    {mem.u32(0x800ECFC8), resource_r},
    {resource_r.u32(12), 0x100},
    {mem.u32(0x800ECFCC), 0x80150000},
    {mem.u32(0x8010965C + 12), 0x80118AD0},
    {mem.u8(0x80129C4C), {0x81, 0x23, 7, 9}},
    {mem.s16(0x80129C50), {10, -20, 30}},
    {mem.u32(0x80129C58), 0x80125000},
    {class_record.u16(0x54), {5, 6, 7}},
};

// Set-up finds its data by variant in three tables: part counts in halfwords at 0x8012A114,
// description pointers at 0x8012A100 and jump targets at 0x8010965C. For variant 3 these are read
// at offsets 6, 12 and 12. The junk 5, 6, 7 at +0x54 shows that the zeros expected there are
// really written.
TEST(StageGFiveVariantObject, SetUp) {
    // The routine at 0x80118280 is really run, so its own resident calls and the child's fields
    // appear in the results. A part description's first halfword goes to +6, the next three to +0
    // to +4 and three more to +8 to +0xC. Its last, k = 2, selects the word at R + 12, whose 0x100
    // is added to R for +0x40. Child positions are whole numbers shifted into 16.16. A part count
    // of 0 succeeds even with no objects free. Variant 4 also passes 3 to resident_80077C40, so
    // that argument is not simply the variant.
    play({"stage-g-01",
          set_up,
          {class_record},
          one_part_of_variant_3,
          {{resident_8007AAE8, part}, {resident_8007AA38, child}, {0x80118280, runs}}},
         {
             {"parts, child and constants",
              {object_stack_count, 1},
              {},
              {resident_8007AAE8,
               etc,
               {resident_8007AA38, class_record, 0x123, 0, 0},
               {resident_80077C40, class_record, 0x80139F38, 3}},
              {{class_record.u8(8), 1},
               {class_record.u8(9), 1},
               {class_record.u32(0xC0), part},
               {part.u16(0), {1, 2, 3, 0xFFFF, 4, 5, 6}},
               {part.u16(0x38), {0x1000, 0x1000, 0x1000}},
               {part.u32(0x40), resource_r.address + 0x100},
               {class_record.u16(0x54), {0, 0, 0}},
               {class_record.u16(0xB8), {0x1000, 0x1000, 0x1000}},
               {class_record.u32(0x3C), 0x80150000},
               {class_record.s16(0x80), {220, 440, 435, 435}},
               {class_record.u8(0x47), 0},
               {class_record.u8(0), 1},
               {life, 1},
               {class_record.u32(0x14), child},
               {child.u32(0x10), class_record},
               {child.u8(2), {7, 9}},
               {child.u8(0x28), 0x81},
               {child.s32(0x2C), {10 << 16, -20 * 65536, 30 << 16}},
               {child.u32(0x1C), 0x80125000}}},
             {"too few objects free", {object_stack_count, 0}, {}, {}, only({{class_record.u8(8), 1}, {life, 3}})},
             {"variant 4 takes child description 1",
              {{variant, 4},
               {object_stack_count, 0},
               {mem.u8(0x8012A114 + 8), 0},
               {mem.u32(0x8012A100 + 16), descriptions},
               {mem.u32(0x8010965C + 16), 0x80118AD0},
               {mem.u8(0x80129C5C), {0, 5}}},
              {},
              {etc, {resident_8007AA38, class_record, 5}, {resident_80077C40, class_record, 0x80139F38, 3}},
              {{class_record.u8(8), 0}, {life, 1}, {class_record.u32(0x14), child}}},
             {"variant 0's constants",
              {{variant, 0}, {object_stack_count, 0}, {mem.u8(0x8012A114), 0}, {mem.u32(0x8010965C), 0x80118A60}},
              {},
              {{resident_80077C40, class_record, 0x80139F38, 0}},
              {{class_record.s16(0x80), {400, 800, 1447, 1447}}, {life, 1}}},
             {"variant 1's constants",
              {{variant, 1},
               {object_stack_count, 0},
               {mem.u8(0x8012A114 + 2), 0},
               {mem.u32(0x8010965C + 4), 0x80118A8C}},
              {},
              {},
              {{class_record.s16(0x80), {10, 10, 10, 10}}, {life, 1}}},
         });
}

// The child's kind id is made from the description's byte 0, then its byte 1.
TEST(StageGFiveVariantObject, ChildDescriptionBytesAreReadInOrder) {
    constexpr Place description = mem.u8(0x80129C4C + 16);
    // Index 1 selects the second 16-byte description. Both bytes must be loaded before the call
    // because together they form its id: 0x81 and 0x23 give 0x123, with the top bit of byte 0 left
    // out. An answer of 0 means there is no child to fill in.
    play({"stage-g-01", 0x80118280, {class_record, 1}, {{description, {0x81, 0x23}}}, {{resident_8007AA38, 0}}},
         {{.name = "byte 0, then byte 1",
           .calls = {{resident_8007AA38, class_record, 0x123, 0, 0}},
           .accesses = {save(s0), save(s1), save(ra), load(description), load(mem.u8(0x80129C4D + 16)),
                        resident_8007AA38, etc}}});
}

TEST(StageGFiveVariantObject, GatedVariants) {
    play({"stage-g-01", 0x80119990, {class_record}},
         {
             {"variant 0 waits", {state, 0}, {}, {}, only()},
             {"and starts", {{state, 0}, {progress_800BF8BE, 0xFF}}, {}, {}, only({state, 1})},
             {"then calls resident_80076D68", {state, 1}, {}, {{resident_80076D68, class_record}}, only()},
         });
    // The 7 at +0x40 is there to be overwritten: each running frame is expected to leave 0 in it,
    // while the countdown proper is the halfword at +0x42.
    const Values running{{state, 1}, {class_record.u16(0x40), 7}};
    // The reload takes the low byte of the random answer plus 30: 0x1FF gives 255 + 30 = 285. It
    // comes after the spawn attempt and does not depend on it, so a failed allocation costs one
    // spawn and the countdown carries on. The scrolls advance by 32 on each running frame,
    // including the one that spawns.
    play({"stage-g-01", 0x801199EC, {class_record}, {}, {{resident_actor_alloc, spawned}, {resident_rand, 0x1FF}}},
         {
             {"variant 1 at 0xFF goes to state 1 with a countdown of 30",
              {{progress_800BF8BE, 0xFF}, {class_record.u16(0x40), 5}},
              {},
              {},
              only({{state, 1}, {class_record.u16(0x40), {0, 30}}})},
             {"counts",
              running + Values{class_record.u16(0x42), 2},
              {},
              {{advance_scrolls_b_and_c, 32}},
              only({class_record.u16(0x40), {0, 1}})},
             {"and spawns when the count runs out",
              running + Values{class_record.u16(0x42), 1},
              {},
              {advance_scrolls_b_and_c, {resident_actor_alloc, class_record, 0, 2, 32}, resident_rand},
              only({{class_record.u16(0x40), {0, 0xFF + 30}},
                    {spawned.u8(3), 2},
                    {spawned.u8(0), 1},
                    {spawned.u32(0x1C), 0x80123470},
                    {spawned.u8(0x28), 0x80}})},
             {"reloading the count when nothing was made",
              running + Values{class_record.u16(0x42), 1},
              {resident_actor_alloc, 0},
              {advance_scrolls_b_and_c, resident_actor_alloc, resident_rand},
              only({class_record.u16(0x40), {0, 0xFF + 30}})},
             {"any other state", {{state, 2}, {progress_800BF8BE, 0xFF}}, {}, {}, only()},
         });
}

// The store marks of the driver and the two gated variants, each at its own store instruction.
TEST(StageGFiveVariantObject, StoreMarks) {
    // Variant 5 is used because it reaches the store at +1 without needing a jump table entry.
    play({"stage-g-01", drive, {class_record}}, {{.name = "running frame",
                                                  .given = {{life, 1}, {variant, 5}},
                                                  .stores = {{class_record.u8(1), 1, marked(0x801198EC)}}}});
    play({"stage-g-01", 0x80119990, {class_record}}, {{.name = "0xFF in 0x800BF8BE: state 1",
                                                       .given = {progress_800BF8BE, 0xFF},
                                                       .stores = {{state, 1, marked(0x801199D0)}}}});
    // The first countdown of 30 and the later reload of 285 are written by the same instruction at
    // 0x80119AC4, so a change to that store affects both paths. On a spawning frame +0x42 is
    // written twice, first with the 0 it has counted down to and then with the reload.
    play({"stage-g-01", 0x801199EC, {class_record}, {}, {{resident_actor_alloc, spawned}, {resident_rand, 0x1FF}}},
         {{.name = "0xFF in 0x800BF8BE: state 1",
           .given = {{progress_800BF8BE, 0xFF}, {class_record.u16(0x40), 5}},
           .stores = {{state, 1, marked(0x80119A34)},
                      {class_record.u16(0x40), 0, marked(0x80119A40)},
                      {class_record.u16(0x42), 30, marked(0x80119AC4)}}},
          {.name = "spawn",
           .given = {{state, 1}, {class_record.u16(0x40), 7}, {class_record.u16(0x42), 1}},
           .stores = {{class_record.u16(0x40), 0, marked(0x80119A58)},
                      {class_record.u16(0x42), 0, marked(0x80119A68)},
                      {spawned.u8(3), 2, marked(0x80119A94)},
                      {spawned.u8(0), 1, marked(0x80119AA4)},
                      {spawned.u32(0x1C), 0x80123470, marked(0x80119AA8)},
                      {spawned.u8(0x28), 0x80, marked(0x80119AB0)},
                      {class_record.u16(0x42), 0xFF + 30, marked(0x80119AC4)}}}});
}

}  // namespace
}  // namespace test
