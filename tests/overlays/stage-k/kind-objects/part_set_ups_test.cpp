/*
 * Checks the two set-up routines that build an object out of linked part records, which they take
 * from resident_8007AAE8. Both store the part count and compare it with object_stack_count, and
 * retire the object when there are too few records. Otherwise they fill each part from its table
 * entry, store its pointer from +0xC0 on and set the object's own fields. The craft also stores
 * its own address in anchor_actor_ptr.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part_0 = record(1), part_1 = record(2), part_2 = record(3);
constexpr Address set_up_two_parts = 0x801107DC, set_up_craft = 0x80110918, resident_8007AAE8 = 0x8007AAE8,
                  resident_80051B04 = 0x80051B04, resident_800517F8 = 0x800517F8;
constexpr Place object_stack_count = mem.s16(0x800ED098), life = self.u8(4), part_count = self.u8(8),
                anchor_actor_ptr = mem.u32(0x1F800248);

/// Five halves an entry, e0 to e4: e0 goes to +6, e1 to e3 to +0, +2 and +4, e4 to resident_80051B04; the craft's
/// entries follow the first routine's.
const Values entries{{mem.s16(0x8011A678), {-1, 10, 20, 30, 40, 0, 11, 21, 31, -1}},
                     {mem.s16(0x8011A68C), {-1, 1, 2, 3, 50, 0, 4, 5, 6, 51, 1, 7, 8, 9, 52}}};
// The answers are handed out in order, so the first call yields part_0; the two-part routine
// leaves the third one unused.
const Answers three_parts{resident_8007AAE8, {part_0, part_1, part_2}};
// The routines write the first 14 bytes of a part, so the last two must still hold 0xEE
// afterwards.
const Values dirty{fill(part_0, 16, 0xEE),
                   fill(part_1, 16, 0xEE),
                   fill(part_2, 16, 0xEE),
                   {self.u8(0x0D), 0xEE},
                   {self.u8(0x5E), 0xEE}};

// The shortage is found before a record is taken: no call is made, yet the part count is stored
// and life becomes 3, the retiring state. A count of -1 is too few as well, so the comparison has
// to be signed.
TEST(KindPartSetUps, RetireWithTooFewRecords) {
    for (const auto& [routine, parts, fewer] : {std::tuple{set_up_two_parts, 2, 1}, std::tuple{set_up_craft, 3, 2}}) {
        play({"stage-k", routine, {self}, {{life, 1}, entries}},
             {
                 {"one short", {object_stack_count, fewer}, {}, {}, only({{part_count, parts}, {life, 3}})},
                 {"negative", {object_stack_count, -1}, {}, {}, only({{part_count, parts}, {life, 3}})},
             });
    }
}

TEST(KindPartSetUps, PairedPartsWithTheirExtents) {
    const auto links = [&](int flags, int kept) {
        return Row{"links two",
                   {self.u8(0x0B), flags},
                   {},
                   {resident_8007AAE8,
                    {resident_80051B04, part_0, 12, 40},
                    resident_8007AAE8,
                    {resident_80051B04, part_1, 12, -1}},
                   only({{life, 1},
                         {part_count, 2},
                         {self.u8(9), 2},
                         {self.u8(0x0D), 0},
                         {self.u32(0xC0), {part_0, part_1}},
                         {part_0.s16(0), {10, 20, 30, -1, 0, 0, 0}},
                         {part_1.s16(0), {11, 21, 31, 0, 0, 0, 0}},
                         {self.u16(0x80), {140, 280, 140, 140}},
                         {self.u8(0x0B), kept}})};
    };
    // At +0x0B bit 6 is kept, bit 7 is set and the rest is cleared: 0x3F gives 0x80, while 0x7F
    // and 0xC1 give 0xC0.
    play({"stage-k", set_up_two_parts, {self}, {{life, 1}, {object_stack_count, 2}, entries, dirty}, three_parts},
         {links(0x3F, 0x80), links(0x7F, 0xC0), links(0xC1, 0xC0)});
}

// Only part_0 gets 1024 at +0x0A, and resident_800517F8 runs once, after the third part is linked.
TEST(KindPartSetUps, CraftPublishesItself) {
    play({"stage-k", set_up_craft, {self}, {{life, 1}, {object_stack_count, 3}, entries, dirty}, three_parts},
         {{"links three",
           {},
           {},
           {resident_8007AAE8,
            {resident_80051B04, part_0, 12, 50},
            resident_8007AAE8,
            {resident_80051B04, part_1, 12, 51},
            resident_8007AAE8,
            {resident_80051B04, part_2, 12, 52},
            {resident_800517F8, self}},
           only({{life, 1},
                 {part_count, 3},
                 {self.u8(9), 3},
                 {self.u8(0x0D), 0},
                 {self.u8(0x5E), 0},
                 {self.u32(0xC0), {part_0, part_1, part_2}},
                 {part_0.s16(0), {1, 2, 3, -1, 0, 1024, 0}},
                 {part_1.s16(0), {4, 5, 6, 0, 0, 0, 0}},
                 {part_2.s16(0), {7, 8, 9, 1, 0, 0, 0}},
                 {anchor_actor_ptr, self}})}});
}

}  // namespace
}  // namespace test
