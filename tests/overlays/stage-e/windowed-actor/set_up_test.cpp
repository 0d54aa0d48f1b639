/*
 * Checks the routine that prepares the actor: it loads its resources, places it by variant, sets
 * its heading and creates a companion record. The first resident call can stop everything before a
 * field is written. After that the order counts, since later calls read fields that earlier steps
 * have filled. One test compares results for each kind of variant, and the other fixes the order
 * of the memory accesses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8004766C = 0x8004766C,
                  resident_80049674 = 0x80049674, resident_800782B0 = 0x800782B0, resident_actor_alloc = 0x80072DDC;
constexpr Place variant = self.u8(3), target = mem.u16(0x1F8001A0);
// The five jump words serve variants 0 to 4, so variant 5 has no spot of its own. The values 300
// and -400 are the reference x and z that must arrive as arguments of resident_800782B0.
const Values tables{{mem.u32(0x80109824), {0x8011641C, 0x80116438, 0x80116454, 0x80116470, 0x80116490}},
                    {mem.u32(0x800ECFC4), 0x80200000},
                    {mem.u32(0x800ECFC8), 0x80210000},
                    {mem.s16(0x1F800160), 300},
                    {mem.s16(0x1F800164), -400}};
// These fields do not depend on the variant. They must also be set when no companion can be
// allocated. The word at +0x3C is copied from 0x800ECFC8.
const Values common{{self.u32(0x3C), 0x80210000},
                    {self.u8(0), 1},
                    {self.u16(0xB8), {4096, 4096, 4096}},
                    {self.u16(0x80), {56, 112, 140, 240}}};

// The actor and its companion point to each other through +0x10. If the allocator answers 0, the
// actor's own link is 0 and the rest of the set-up stands.
TEST(WindowedActorSetUp, PlacesTheActorAndCreatesItsCompanion) {
    // The direction bit is set when the target heading lies more than 1024, a quarter turn, from
    // the answer of resident_800782B0: 1029 - 5 = 1024 leaves it clear, 1025 sets it. With the bit
    // set, +0x56 gets the target turned by half a turn, 0xF900 + 0x800, which wraps in 16 bits to
    // 0x0100. The bit's halfword is replaced, not merged, so 6 becomes 1. Variant 5 keeps its
    // position and its +0x52, while +0x4E is still zeroed.
    play(
        {"stage-e-01 stage-e-04", 0x8011638C, {self}, tables, {resident_actor_alloc, companion}},
        {
            {"variant 0's spot",
             {{variant, 0}, {target, 0x300}, {self.u8(0x1B), 0xC1}},
             {resident_800782B0, 0x300},
             {{resident_800519E0, self, 18, 0x80200000, 0x8013597C},
              {resident_80077C40, self, 0x80139B24, 0, with({self.u32(0x3C), 0x80210000})},
              {resident_8004766C, self},
              {resident_80049674, self},
              {resident_800782B0, self + 0x2C, 300, -400},
              {resident_actor_alloc, self, 3, 2, 34, with({self.u16(0x62), 0})}},
             {common,
              {self.s16(0x2E), 14944},
              {self.s16(0x32), -7000},
              {self.s16(0x36), 8963},
              {self.u16(0x74), 14944},
              {self.u16(0x76), 8963},
              {self.u16(0x64), 0x300},
              {self.u16(0x66), 0},
              {self.u16(0x56), 0x300},
              {self.u8(0x1B), 0x81},
              {self.u8(0x6A), 0},
              {self.u32(0x10), companion},
              {companion.u32(0x1C), 0x80133D74},
              {companion.u8(3), 0},
              {companion.u32(0x10), self}}},
            {"fourth spot, also in +0x4E and +0x52",
             {{variant, 3}, {self.u16(0x50), 7}},
             {},
             {etc},
             {{self.s16(0x2E), 17855},
              {self.s16(0x32), -6394},
              {self.s16(0x36), 9024},
              {self.u16(0x4E), 17855},
              {self.u16(0x52), 9024},
              {self.u16(0x50), 0}}},
            {"fifth spot",
             {variant, 4},
             {},
             {etc},
             {{self.s16(0x2E), 12352}, {self.s16(0x32), -4766}, {self.s16(0x36), 6024}, {self.u16(0x52), 6024}}},
            {"no spot",
             {{variant, 5}, {self.s16(0x2E), 1}, {self.s16(0x36), 2}, {self.u16(0x4E), 9}, {self.u16(0x52), 9}},
             {},
             {etc},
             {{self.s16(0x2E), 1}, {self.u16(0x74), 1}, {self.u16(0x76), 2}, {self.u16(0x4E), 0}, {self.u16(0x52), 9}}},
            {"a quarter turn off leaves the direction bit clear",
             {{variant, 5}, {target, 1024 + 5}},
             {resident_800782B0, 5},
             {etc},
             {{self.u16(0x66), 0}, {self.u16(0x56), 1029}}},
            {"just past it sets the direction bit",
             {{variant, 5}, {target, 0xF900}, {self.u16(0x66), 6}},
             {resident_800782B0, 0xF900 - 1025},
             {etc},
             {{self.u16(0x66), 1}, {self.u16(0x56), 0x0100}}},
            {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
            {"no companion", {variant, 5}, {resident_actor_alloc, 0}, {etc}, {common, {self.u32(0x10), 0}}},
        });
}

TEST(WindowedActorSetUp, ReadsTheVariantOnceAndTheReferenceAfterTheHeadingStores) {
    // Variant 3 reads its jump word at 0x80109824 + 12 = 0x80109830. Its x is stored and loaded
    // again before going to +0x4E, while z goes to +0x52 without a load. The target heading is
    // read only after resident_8004766C and resident_80049674, so a change made by either call
    // would be used. The reference x and z come later still, after the heading has been stored.
    play({"stage-e-01", 0x8011638C, {self}, tables, {resident_actor_alloc, companion}},
         {{.name = "the fourth spot keeps its z in a register and reads x back",
           .given = {variant, 3},
           .accesses = {etc,
                        resident_80077C40,
                        load(variant),
                        store(self.u16(0x4E)),
                        store(self.u16(0x50)),
                        load(mem.u32(0x80109830)),
                        store(self.s16(0x2E), 17855),
                        store(self.s16(0x36), 9024),
                        load(self.s16(0x2E)),
                        store(self.s16(0x32), -6394),
                        store(self.u16(0x52), 9024),
                        store(self.u16(0x4E), 17855),
                        load(self.s16(0x2E)),
                        store(self.u16(0x74)),
                        load(self.s16(0x36)),
                        store(self.u16(0x76)),
                        resident_8004766C,
                        resident_80049674,
                        load(target),
                        store(self.u8(0x68)),
                        store(self.u16(0x66)),
                        store(self.u16(0x72)),
                        store(self.u16(0x64)),
                        load(mem.s16(0x1F800160)),
                        load(mem.s16(0x1F800164)),
                        resident_800782B0,
                        etc}}});
}

}  // namespace
}  // namespace test
