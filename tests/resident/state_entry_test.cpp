/*
 * Checks how a state entry is copied into a record, and how a group of shared tails updates the
 * same record's bytes 0x70, 0x71 and 0x78. The copy is entered at its start, at its extended part
 * and through a routine that finds the record by a pointer. The tails are entered at several
 * addresses in four modules, which must give the same results.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), entry = record(1);
constexpr Place byte_70 = self.u8(0x70), byte_71 = self.u8(0x71), byte_78 = self.u8(0x78);

TEST(StateEntry, IsCopiedIntoTheRecord) {
    const Values copied{{byte_70, 0}, {byte_78, 0}, {self.u32(0x6C), entry}, {self.u16(0x72), {1, 2, 3}}};
    // The entry's halfwords from +2 hold 1 to 7: the first three go to 0x72, and flag 0x2000 also
    // sends 4 to 7 to 0x64. In byte 0x71, flag 0x1000 counts 2 and 0x4000 counts 4, so 0x5000
    // gives 6. The bytes start at 9 so that their zeros show.
    play({"resident-02",
          0x80040D68,
          {self, entry},
          {{entry.u16(2), {1, 2, 3, 4, 5, 6, 7}}, {byte_70, 9}, {byte_71, 9}, {byte_78, 9}},
          {all_others, runs}},
         {{.name = "no flag", .holds = only({copied, {byte_71, 0}}), .result = 0},
          {.name = "flag 0x1000", .given = {entry.u16(0), 0x1000}, .holds = {byte_71, 2}, .result = 0},
          {.name = "flags 0x1000 and 0x4000", .given = {entry.u16(0), 0x5000}, .holds = {byte_71, 6}, .result = 6},
          {.name = "extended",
           .given = {entry.u16(0), 0x2000},
           .holds = only({copied, {byte_71, 0}, {self.u16(0x64), {4, 5, 6, 7}}})},
          {.name = "the copy alone",
           .given = {entry.u16(0), 0x2000},
           .holds = {{a1, entry + 8}, {byte_70, 9}},
           .result = 7,
           .start = 0x80040DE0},
          {.name = "for the record at 0x1F800214",
           .given = {{a0, 0}, {mem.u32(0x1F800214), self}, {entry.u16(0), 0x4000}},
           .holds = copied,
           .result = 4,
           .start = 0x8007088C,
           .accesses = {save(ra), load(mem.u32(0x1F800214)), etc}}});
}

TEST(StateEntry, TailEntriesAgreeInEveryModuleThatHoldsThem) {
    struct TailEntry {
        Address start;
        int byte_70, result;
        Values stores;
    };
    const TailEntry tail_entries[] = {
        {0x80040FE0, 2, 1, {{byte_71, 2}, {byte_78, 0}}},
        {0x80040FE0, 3, 0, {{byte_71, 0}, {byte_70, 0}, {byte_78, 0}}},
        {0x8004100C, 2, 1, {{byte_71, 6}, {byte_78, 0}}},
        {0x8004100C, 1, 0, {{byte_71, 4}, {byte_70, 0}, {byte_78, 0}}},
        {0x8004103C, 2, 0, {{byte_70, 255}, {byte_71, 255}}},
        {0x80041050, 0, 1, {{byte_71, 2}, {byte_78, 0}}},
        {0x8004105C, 0, 1, {{byte_71, 6}, {byte_78, 0}}},
        {0x80041070, 2, 0, {{byte_71, 0}, {byte_70, 0}, {byte_78, 0}}},
        {0x80041080, 2, -1, {}},
    };
    const std::pair<const char*, Address> holders[] = {{"resident-05", 0x80040FE0},
                                                       {"resident-06", 0x8004100C},
                                                       {"resident-08", 0x8004103C},
                                                       {"resident-09", 0x8004105C}};
    for (const auto& [module, first] : holders) {
        for (const TailEntry& point : tail_entries) {
            // A module holds the tails from its own first address onwards, so resident-08 skips
            // the four rows below 0x8004103C.
            if (point.start < first) continue;
            Machine machine(module);
            // The tails find the record in s0 and end by restoring a frame: s0 from stack + 16
            // (77), ra from stack + 20, and sp raised by 24.
            machine.given({{s0, self}, {byte_70, point.byte_70}, {stack.u32(16), {77, caller}}});
            machine.resume(first, point.start);
            EXPECT_THAT(machine, Stored(point.stores));
            EXPECT_THAT(machine, Holds({{v0, point.result}, {s0, 77}, {sp, stack + 24}}));
        }
    }
}

}  // namespace
}  // namespace test
