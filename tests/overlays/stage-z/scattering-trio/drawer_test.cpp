/*
 * Checks that the drawer makes three passes, each transforming one 16-byte fragment entry from
 * self +0x50 on and then drawing a model, with the model addresses alternating between the words
 * at +0x3C and +0x34.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800318A0 = 0x800318A0, resident_8003F698 = 0x8003F698;

TEST(ScatteringTrio, PairsTheFragmentEntriesWithTheModelBlockAddresses) {
    // The routine's frame is 48 bytes, and the word from 0x8010A2A4 must be copied to offset 16 in
    // it before the first call, which receives that stack address as its second argument.
    const Place tint_block = stack.u32(-48 + 16);
    play({"stage-z-01",
          0x8013A548,
          {self},
          {{self.u32(0x3C), 0x80150000},
           {self.u32(0x34), 0x80160000},
           {mem.u32(0x800ED8C8), {0x80170000}},
           {mem.u32(0x8010A2A4), 0x11223344}},
          {{resident_8003F698,
            [](Machine& m) {
                m.set(mem.u32(0x800ED8C8),
                      m[mem.u32(0x800ED8C8)] + 4);  // ot_base_ptr changes: each pass reads it afresh
                return 0;
            }}}},
         {{.name = "three passes",
           .calls = {{resident_800318A0, self + 0x50, stack - 48 + 16, self + 0x48, with({tint_block, 0x11223344})},
                     {resident_8003F698, 0x80150000, 0x80170000, 0},
                     {resident_800318A0, self + 0x60, stack - 48 + 16, self + 0x48},
                     {resident_8003F698, 0x80160000, 0x80170004, 0},
                     {resident_800318A0, self + 0x70},
                     {resident_8003F698, 0x80150000, 0x80170008}},
           .holds = only(),
           .result = 0}});
}

}  // namespace
}  // namespace test
