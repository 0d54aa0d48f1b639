/*
 * Checks two routines that work out arguments and pass them to a resident routine. The first goes
 * through one of 18 jump words to a case block, takes an entry of that case's range table and
 * hands over the start and end of a run of 32-byte blocks. The second makes two calls with fixed
 * addresses and a halfword that is read anew for each.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
constexpr u32 base = 0x80180000;
constexpr Place setup_arg_half = mem.s16(0x800BED82);

TEST(TailSetUps, HandsARangeOfBlocks) {
    // A range entry is two halfwords: the first block and the number of further blocks. Entry 2 of
    // case 3 is {5, 0}, so the range starts 32 * (5 + 917) = 0x7340 bytes past base and ends 32
    // bytes later.
    const Values data = {{mem.u32(0x1F80021C), base},
                         {mem.u32(0x8010A2E4 + 4 * 3), 0x8013AAC4},
                         {mem.u32(0x8010A2E4 + 4 * 17), 0x8013ABDC},
                         {mem.u16(0x801408AC + 8), {5, 0}},
                         {mem.u16(0x80140CBC), {1, 2}}};
    // The arguments count by their low halves: 0x00010003 selects case 3 and 0x00010002 selects
    // entry 2. The selector is signed, so 0xFFFF is -1 and gets no call, just as 18 does.
    play(
        {"stage-z-01", 0x8013AA50, {0x00010003, 0x00010002}, data},
        {
            {.name = "further 0 gives one block",
             .calls = {{resident_overlay_setup, 16, base + 32 * (5 + 917), base + 32 * (5 + 917) + 32, 0}},
             .holds = only()},
            {.name = "selector 17",
             .given = {{a0, 17}, {a1, 0}},
             .calls = {{resident_overlay_setup, 10, base + 32 * (1 + 323), base + 32 * (1 + 323) + 96, 0}}},
            {.name = "a negative selector", .given = {a0, 0xFFFF}, .calls = {}, .holds = {a0, 0xFFFF0000}, .result = 0},
            {.name = "selector 18", .given = {a0, 18}, .calls = {}, .result = 0},
            {.name = "a word that names no case block leaves with it in v0",
             .given = {mem.u32(0x8010A2E4 + 4 * 3), 0x8010A000},
             .calls = {},
             .result = 0x8010A000,
             .exit = 0x8010A000},
        });
}

// Every case block with its range table, K and block offset, reached through a jump word of its own. Entry 1 of
// each table starts at block 2 and holds two blocks.
TEST(TailSetUps, EveryCaseHasItsTableKAndOffset) {
    struct Case {
        Address table;
        u32 k, offset;
    };
    constexpr Case cases[18] = {{0x801407C0, 3, 0},    {0x801407D8, 4, 538},   {0x80140888, 26, 693},
                                {0x801408AC, 16, 917}, {0x801408E4, 25, 499},  {0x80140920, 23, 613},
                                {0x80140958, 21, 109}, {0x801409A8, 22, 1191}, {0x801409BC, 0, 0},
                                {0x80140B08, 26, 834}, {0x80140B70, 3, 1029},  {0x80140BA8, 12, 0},
                                {0x80140BE8, 23, 901}, {0x80140C38, 16, 1179}, {0x80140C5C, 8, 332},
                                {0x80140C68, 11, 99},  {0x80140C70, 28, 0},    {0x80140CBC, 10, 323}};
    // The rows hold bare pointers from c_str(), so the strings must outlive them, and the vector
    // is completed before a pointer is taken: growing it later could move the strings and leave
    // the pointers dangling.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int i = 0; i < 18; ++i) all.push_back("case " + std::to_string(i));
        return all;
    }();
    std::vector<Row> rows;
    Values data = {{mem.u32(0x1F80021C), base}};
    for (u32 i = 0; i < 18; ++i) {
        // For case 1 this is 32 * (2 + 538) = 0x4380 bytes past base, or 0x80184380.
        const u32 start = base + 32 * (2 + cases[i].offset);
        // Case blocks are 20 bytes apart, so case 3 is at 0x8013AA88 + 60 = 0x8013AAC4. The 18
        // cases add up to one memory image, and the rows then differ in a0.
        data = data + Values{{mem.u32(0x8010A2E4 + 4 * i), 0x8013AA88 + 20 * i}, {mem.u16(cases[i].table + 4), {2, 1}}};
        rows.push_back({.name = names[i].c_str(),
                        .given = {a0, i},
                        .calls = {{resident_overlay_setup, cases[i].k, start, start + 64, 0}}});
    }
    play({"stage-z-01", 0x8013AA50, {0, 1}, data}, Rows{rows.data(), rows.size()});
}

// The jump leaves to the host with the word, and the host comes back at the case block.
TEST(TailSetUps, TheJumpGoesThroughTheHost) {
    Machine machine("stage-z-01");
    machine.given({{mem.u32(0x1F80021C), base}, {mem.u32(0x8010A2E4 + 4 * 5), 0x8013AAEC}});
    machine.call(0x8013AA50, 5, 0);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8013AAEC});
    EXPECT_EQ(machine.callees(), std::vector<Address>{resident_overlay_setup});
    // 23 is the K of case 5, so the right case block was entered after the jump.
    EXPECT_EQ(machine.at_call(0, a0), 23);
}

TEST(TailSetUps, HandsTwoAddresses) {
    play({"stage-z-01",
          0x8013AC40,
          {},
          {{setup_arg_half, -3}},
          {{resident_80075448,
            [](Machine& m) {
                // Changing the halfword during the first call tells a fresh read from a reused
                // one: the second call has to pass 7, not the -3 loaded earlier.
                m.set(setup_arg_half, 7);
                return 4;
            }}}},
         {{.name = "11 and then 12",
           .calls = {{resident_80075448, 11, 0x801406AC, 16, -3}, {resident_80075448, 12, 0x80140508, 16, 7}},
           .result = 4,
           // `setup_arg_half` is read between the two saves, and again for the second call
           .accesses = {save(s0), load(setup_arg_half), save(ra), resident_80075448, load(setup_arg_half),
                        resident_80075448, etc}}});
}

}  // namespace
}  // namespace test
