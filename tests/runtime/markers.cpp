// The body protocol as a host sees it, on the routines of tests/fixtures/markers.cpp.
#include <algorithm>
#include <vector>

#include "host/module.h"
#include "tests/runtime/recorder.h"
#include "tests/support/paths.h"

namespace {

// Loads a module of compiled routines and drives it as a host would: it sets the registers and
// ctx.pc, looks up the body of an entry, calls it, and compares the notes, the answer and the pc
// it left with. A pc of 0 starts at the entry, and a block's address resumes there. A run ends by
// answering with ctx.pc at the next target, or at 0 when the slice is over. The tests change the
// host's table with module.init(), because the filled slots decide which notes appear at all.
enum Register { v0 = 2, v1, a0, a1, a2, a3, t0, t1, t2, t3, t4, t5, s0 = 16, s1, s2, sp = 29, ra = 31 };
constexpr u32 region = 0x80100000, caller = 0x80109000;

struct Markers : Recorder {
    // With the cycle sink and the fetch slot empty, the default notes show only entries, blocks,
    // checks, fall-throughs and bad entries, besides memory accesses.
    Markers() { module.init(slots({2, 7, 16, 28, 42})); }

    /// Calls an export once and answers the notes. Addresses are offsets into the region.
    std::string start(u32 entry, const std::vector<u32>& arguments = {}) {
        // Clears v0, v1 and a0 to a3. All other registers keep what the last run left, so a test
        // that reads t0 to t5 has to mind that itself.
        std::fill_n(ctx.gpr + v0, 6, 0);
        std::ranges::copy(arguments, ctx.gpr + a0);
        ctx.gpr[ra] = caller;
        return call(entry, 0);
    }
    // Leaves the registers alone, so that a run can go on from where it was left.
    std::string resume(u32 entry, u32 at) { return call(entry, region + at); }
    std::string call(u32 entry, u32 pc) {
        ctx.pc = pc;
        // The module is asked for the body of the entry, whatever the pc says; whether the pc
        // belongs to it is for the body to decide.
        answer = module.find(region + entry)(&ctx);
        return notes();
    }

    /// The table at 0x801067C0 of the jumps to rows: the three rows, the tail and a word between the entry's blocks.
    void set_row_words(u32 routine) {
        const u32 offsets[] = {0x08, 0x10, 0x1C, 0x20, 0x04};
        for (u32 k = 0; k != 5; ++k) {
            // Bytes go in little-endian, at the low eight bits of the address. For the routine
            // 0x80106700 the second word is 0x80106710, stored as 10 67 10 80 at 0xC4.
            for (u32 i = 0; i != 4; ++i) memory[u8(0xC0 + 4 * k + i)] = u8((routine + offsets[k]) >> 8 * i);
        }
    }

    host::Module module{fixture_dir() / (std::string("markers") + host::Module::extension)};
    // What the last call() got back from the body.
    u64 answer = 0;
};

TEST_F(Markers, BranchesCheckInterruptsAndLinesAreFetchedBetweenTheCycles) {
    module.init(all_slots());
    // A block's first instruction is fetched even if its line was fetched before, as at 100C;
    // inside a block a fetch comes at each 16-byte boundary. The two instructions at 100C and 1010
    // therefore give two fetches with "+1" after each.
    EXPECT_EQ(start(0x1000, {1}),
              "enter 1000, block 1000/3, fetch 1000, +3, "
              "check 100C, block 100C/2, fetch 100C, +1, fetch 1010, +1, "
              "block 1014/6, fetch 1014, +3, fetch 1020, +3, "
              "check 102C, block 102C/2, fetch 102C, +1, fetch 1030, +1, check 9000");
    // The check at the return supplies the run's answer, and the pc is left at the return address.
    EXPECT_EQ(answer, check_answer);
    EXPECT_EQ(ctx.pc, caller);
}

TEST_F(Markers, EachMarkerGivesItsBlocks) {
    // In the notes, "block 1000/3" is a block's address and its number of instructions in
    // hexadecimal, and "check" names the address that a branch, jump or return goes to.
    const struct {
        const char* what;
        u32 entry;
        std::vector<u32> arguments;
        const char* notes;
        u32 v0;
    } cases[] = {
        // clang-format off
        {"a JOIN that is branched to", 0x1000, {0},
         "enter 1000, block 1000/3, check 1014, block 1014/6, check 102C, block 102C/2, check 9000", 13},
        {"AND holds", 0x6200, {1, 1},
         "enter 6200, block 6200/2, check 6208, block 6208/2, check 6218, block 6218/2, check 9000", 1},
        {"OR holds after the first test failed", 0x6200, {0, 1, 1},
         "enter 6200, block 6200/2, check 6210, block 6210/2, check 6218, block 6218/2, check 9000", 1},
        {"no test holds", 0x6200, {1, 0, 0},
         "enter 6200, block 6200/2, check 6208, block 6208/2, check 6210, block 6210/2, "
         "check 6224, block 6224/2, check 9000", 0},
        {"PASS", 0x6200, {0, 0, 0, 1},
         "enter 6200, block 6200/2, check 6210, block 6210/2, check 6220, block 6220/1, block 6224/2, check 9000", 0},
        {"CASE", 0x6300, {0x80106310},
         "enter 6300, block 6300/2, check 6310, block 6310/1, block 6314/2, check 9000", 1},
        {"ALSO in a twin", 0x6400, {0x80106414}, "enter 6400, block 6400/2, check 6414, block 6414/2, check 9000", 0},
        {"jump_to in a twin", 0x6400, {0x80106408},
         "enter 6400, block 6400/2, check 6408, block 6408/2, check 6484", 0},
        {"the original's case in a twin", 0x6400, {0x80106310}, "enter 6400, block 6400/2, check 6310", 0},
        {"a block that is no case", 0x6300, {0x80106300}, "enter 6300, block 6300/2, check 6300", 0},
        {"a case that runs through a landing", 0x6600, {0x80106608},
         "enter 6600, block 6600/2, check 6608, block 6608/4, block 6618/2, check 9000", 3},
        {"a landing", 0x6600, {0x80106610},
         "enter 6600, block 6600/2, check 6610, block 6610/2, block 6618/2, check 9000", 2},
        {"JUMP_OUT", 0x6500, {0x80106508}, "enter 6500, block 6500/2, check 6508", 0},
        {"a row without a base", 0x6700, {0},
         "enter 6700, block 6700/2, read32 67C0, check 6708, block 6708/2, check 6720, block 6720/2, check 9000", 0},
        {"a row with a base", 0x6700, {1},
         "enter 6700, block 6700/2, read32 67C4, check 6710, block 6710/3, check 6720, block 6720/2, check 9000", 1},
        {"the last row runs on", 0x6700, {2},
         "enter 6700, block 6700/2, read32 67C8, check 671C, block 671C/1, block 6720/2, check 9000", 0},
        {"a word that names the rows' tail is no row", 0x6700, {3}, "enter 6700, block 6700/2, read32 67CC, check 6720",
         0},
        {"a word that names no row", 0x6700, {4}, "enter 6700, block 6700/2, read32 67D0, check 6704", 0},
        {"nested, shared sections and their verdict", 0x7000, {1, 1},
         "enter 7000, block 7000/4, check 7010, block 7010/2, check 7018, block 7018/2, check 7020, block 7020/2, "
         "check 7028, block 7028/2, check 7040, block 7040/4, block 7050/2, check 9000", 2},
        {"sections in a twin, the other verdict", 0x7100, {0, 0},
         "enter 7100, block 7100/4, check 7118, block 7118/2, check 7128, block 7128/2, "
         "check 7150, block 7150/2, check 9000", 0},
        {"continue_at in a twin", 0x7100, {~0u, 1},
         "enter 7100, block 7100/4, check 7118, block 7118/2, check 7150, block 7150/2, check 9000", 0},
        {"the trap for a zero divisor", 0x7300, {7, 0},
         "enter 7300, block 7300/4, check 7310, block 7310/1, block 7314/3, check 732C, block 732C/3, check 9000", ~0u},
        {"the trap for overflow", 0x7300, {0x80000000, ~0u},
         "enter 7300, block 7300/4, check 7314, block 7314/3, check 7320, block 7320/2, check 7328, block 7328/1, "
         "block 732C/3, check 9000", 0x80000000},

        {"a branch into the next cut", 0x2000, {0}, "enter 2000, block 2000/3, check 2014", 1},
        {"running into the next cut", 0x2000, {1}, "enter 2000, block 2000/3, check 200C, block 200C/2, may 2014", 3},
        {"a cut at an ENTRY ends the block early", 0x2014, {}, "enter 2014, block 2014/2, may 201C", 4},
        {"a branch not taken never falls through", 0x201C, {}, "enter 201C, block 201C/4, check 202C", 8},
        {"a stub leaves the body's block whole", 0x3000, {0},
         "enter 3000, block 3000/3, check 3014, block 3014/6, check 302C, block 302C/2, check 9000", 13},
        {"a stub", 0x301C, {}, "enter 301C, block 301C/4, check 302C, block 302C/2, check 9000", 8},
        {"an absorbed JOIN", 0x400C, {}, "enter 400C, block 400C/8, check 402C, block 402C/2, check 9000", 14},
        {"running into code that the module lacks", 0x5000, {1},
         "enter 5000, block 5000/3, check 500C, block 500C/2", 3},
        // clang-format on
    };
    set_row_words(0x80106700);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(start(c.entry, c.arguments), c.notes);
        EXPECT_EQ(ctx.gpr[v0], c.v0);
        // Kept from the undisturbed run; the loop below overwrites ctx.pc.
        const u32 exit = ctx.pc;

        // The same again, with the slice ending once at each block in turn.
        for (u32 at = c.entry + 4; at != c.entry + 0x60; at += 4) {
            end_slice_at = region + at;
            const std::string before = start(c.entry, c.arguments);
            // The recorder clears the address when it ends the slice there. One that is still set
            // belongs to no block on this path, and is cleared so that it cannot end a later run.
            if (std::exchange(end_slice_at, 0)) continue;
            EXPECT_EQ(answer, slice_answer);
            EXPECT_EQ(ctx.pc, 0u);
            const std::string after = resume(c.entry, at);
            // The block at the break is noted by both runs. The first part is cut before its last
            // "block" and the second taken from its first, which also drops the "enter" that a
            // stub reports on each call.
            EXPECT_EQ(before.substr(0, before.rfind("block")) + after.substr(after.find("block")), c.notes);
            EXPECT_EQ(ctx.gpr[v0], c.v0);
            EXPECT_EQ(ctx.pc, exit);
        }
    }
}

TEST_F(Markers, ACaseRowSetsItsValuesAndAnyOtherWordIsTheAnswer) {
    set_row_words(0x80106700);
    // The third argument, 7, is the a2 that a row may leave alone: rows 0 and 2 keep it, row 1
    // sets 20. Selector 3 names the tail, so v1 and a1 keep the 0 they start with.
    const struct {
        u32 selector, v1, a1, a2;
    } rows[] = {{0, 0x1000, 1, 7}, {1, 0x2000, 2, 20}, {2, 0x3000, 3, 7}, {3, 0, 0, 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selector);
        start(0x6700, {row.selector, 0, 7});
        EXPECT_EQ(ctx.gpr[v1], row.v1);
        EXPECT_EQ(ctx.gpr[a1], row.a1);
        EXPECT_EQ(ctx.gpr[a2], row.a2);
    }
    for (const u32 selector : {3u, 4u}) {
        SCOPED_TRACE(selector);
        start(0x6700, {selector, 0, 7});
        // The fourth table word is the routine + 0x20, the fifth the routine + 4. Here the word
        // itself is the answer as well as the pc.
        EXPECT_EQ(answer, selector == 3 ? 0x80106720u : 0x80106704u);
        EXPECT_EQ(ctx.pc, answer);
    }

    // Where the jump answers only the check, a row still picks its own values, and another word leaves with the
    // check's answer.
    set_row_words(0x80106900);
    for (const auto& row : {rows[1], rows[2]}) {
        SCOPED_TRACE(row.selector);
        EXPECT_NE(start(0x6900, {row.selector, 0, 7}).find("check 9000"), std::string::npos);
        EXPECT_EQ(ctx.gpr[v1], row.v1);
        EXPECT_EQ(ctx.gpr[a2], row.a2);
        EXPECT_EQ(ctx.gpr[v0], row.selector == 1 ? 1u : 0u);
    }
    for (const u32 selector : {3u, 4u}) {
        SCOPED_TRACE(selector);
        start(0x6900, {selector, 0, 7});
        EXPECT_EQ(answer, check_answer);
        EXPECT_EQ(ctx.pc, selector == 3 ? 0x80106920u : 0x80106904u);
    }

    // Behind a jump that always leaves, the rows run when the host comes back at their blocks.
    set_row_words(0x80106800);
    start(0x6800, {1, 0, 7});
    EXPECT_EQ(ctx.pc, 0x80106810u);
    // Still the argument: leaving for the row's block has not set the row's values.
    EXPECT_EQ(ctx.gpr[a2], 7u);
    resume(0x6800, 0x6810);
    EXPECT_EQ(ctx.gpr[v1], 0x2000u);
    EXPECT_EQ(ctx.gpr[a1], 2u);
    EXPECT_EQ(ctx.gpr[a2], 20u);
    EXPECT_EQ(ctx.pc, caller);
}

TEST_F(Markers, ATableMayLeadIntoTheMiddleOfABlock) {
    // 0x80106318 is the second instruction of the block 6314/2. The run goes on from there without
    // a block note and returns.
    EXPECT_EQ(start(0x6300, {0x80106318}), "enter 6300, block 6300/2, check 6318, check 9000");
}

TEST_F(Markers, AJumpLeavesItsWordInTheRegisterThatItNames) {
    // start() does not clear t0 or t1, so what is read here comes from the jumps in this test.
    start(0x6300, {0x80106310});
    EXPECT_EQ(ctx.gpr[t0], 0x80106310u);
    start(0x6500, {0x80106508});
    EXPECT_EQ(ctx.gpr[t1], 0x80106508u);
}

TEST_F(Markers, AJumpMayAnswerItsForeignWord) {
    start(0x6300, {0x80106300});
    EXPECT_EQ(answer, 0x80106300u);
    start(0x6500, {0x80106300});
    // The second routine answers with the check's result instead of the word.
    EXPECT_EQ(answer, check_answer);
}

TEST_F(Markers, EntriesAreReportedAtABodysOwnAddressAndAtEveryCallOfAStub) {
    // The slice ends at the very first block, before any of it has run, so v0 is still 0.
    end_slice_at = 0x80101000;
    EXPECT_EQ(start(0x1000), "enter 1000, block 1000/3");
    EXPECT_EQ(ctx.gpr[v0], 0u);
    EXPECT_TRUE(resume(0x1000, 0x1000).starts_with("enter 1000, block 1000/3, check"));
    EXPECT_EQ(resume(0x1000, 0x102C), "block 102C/2, check 9000");
    // The stub reports its entry although the pc is at a later block, where the body called just
    // above reports nothing.
    EXPECT_EQ(resume(0x300C, 0x302C), "enter 300C, block 302C/2, check 9000");
    EXPECT_EQ(resume(0x6500, 0x6508), "block 6508/2, check 80020000");
}

TEST_F(Markers, AForeignPcRunsNothing) {
    module.init(all_slots());
    // The body answers through slot 16 with its own address and the pc. A stub's entry is noted
    // first; 301C then passes the pc on to the body of 300C, which is the one that names itself as
    // refusing, while 511C names itself.
    const struct {
        u32 entry, pc;
        const char* notes;
    } cases[] = {
        {0x1000, 4, "bad 1000/4"},
        {0x1000, 0x8010101C, "bad 1000/101C"},  // an ENTRY without an export
        {0x2000, 0x8010100C, "bad 2000/100C"},  // a block of the original
        {0x2000, 0x8010201C, "bad 2000/201C"},  // a later cut's
        {0x2014, 0x80102000, "bad 2014/2000"},  // an earlier cut's
        {0x400C, 0x80104014, "bad 400C/4014"},  // absorbed
        {0x7100, 0x80107114, "bad 7100/7114"},  // between a section's markers
        {0x7100, 0xFFFFFFFF, "bad 7100/FFFFFFFF"},
        {0x301C, 0x80103010, "enter 301C, bad 300C/3010"},
        {0x511C, 0x8010510C, "enter 511C, bad 511C/510C"},  // in a gap of the stretch
    };
    for (const auto& c : cases) {
        const psx_context before = ctx;
        EXPECT_EQ(call(c.entry, c.pc), c.notes);
        EXPECT_EQ(answer, bad_entry_answer);
        // The pc stays at the address that was refused, so the host can still see where the run
        // was meant to go on; the registers are compared apart from it.
        EXPECT_EQ(ctx.pc, c.pc);
        EXPECT_TRUE(std::ranges::equal(ctx.gpr, before.gpr));
    }
}

TEST_F(Markers, AStretchMayLeaveOutWhatNoEntryOfItsReaches) {
    // call() sets no registers, so the return address has to be given here.
    ctx.gpr[ra] = caller;
    EXPECT_EQ(call(0x511C, 0), "enter 511C, block 511C/4, check 512C, block 512C/2, check 9000");
    EXPECT_EQ(ctx.gpr[v0], 8u);
    EXPECT_EQ(resume(0x511C, 0x5114), "enter 511C, block 5114/2, block 511C/4, check 512C, block 512C/2, check 9000")
        << "a range after the gap, and its blocks split at the entry";
    // With a0 set the branch is taken. Its target 510C belongs to the gap, so the body leaves
    // through the check with the pc there.
    ctx.gpr[a0] = 1;
    EXPECT_EQ(resume(0x511C, 0x5100), "enter 511C, block 5100/3, check 510C") << "a branch into the gap leaves";
    EXPECT_EQ(ctx.pc, 0x8010510Cu);
}

TEST_F(Markers, AFallThroughLeavesItsCyclesPendingAndRunsOnOnlyIfAllowed) {
    module.init(slots({2, 3, 7, 42}));
    // This answer is not zero, yet it does not allow the run to go on. It is handed out whole as
    // the run's own answer, with the pc at the code that follows.
    fall_through_answer = only_upper_half;
    EXPECT_EQ(start(0xFF8), "enter FF8, may 1000");
    EXPECT_EQ(answer, only_upper_half);
    EXPECT_EQ(ctx.pc, 0x80101000);
    // The two cycles of the block FF8/2 were not delivered on leaving; the module holds them until
    // it is asked.
    module.flush_cycles();
    EXPECT_EQ(notes(), "+2");

    fall_through_answer = 1;
    // The next body delivers the 2 left over separately, ahead of the 3 of its own first block.
    EXPECT_TRUE(start(0xFF8).starts_with("enter FF8, may 1000, enter 1000, +2, +3, check 1014"));
    EXPECT_EQ(answer, check_answer);
    EXPECT_EQ(ctx.pc, caller);

    start(0x2000, {1});
    // The cuts leave 3, 4 and 8 in v0 when each is run alone from 0, and 15 when they run in a
    // row.
    EXPECT_EQ(ctx.gpr[v0], 15u) << "through two cuts";
    EXPECT_EQ(ctx.pc, 0x8010202C);

    module.init(slots({2, 3, 7, 28, 42}));
    end_slice_at = 0x80101000;
    // The 2 cycles left over must be out before the block at 1000 is announced, since the slice
    // ends there and the run leaves at once.
    EXPECT_EQ(start(0xFF8), "enter FF8, block FF8/2, may 1000, enter 1000, +2, block 1000/3")
        << "handed over before the slice";
    EXPECT_EQ(answer, slice_answer);
    EXPECT_EQ(ctx.pc, 0u);
}

TEST_F(Markers, CallsLeaveWithTheirArgumentsAndATwinsOwnReturnAddresses) {
    for (const auto& [entry, callee] : {std::pair{0x6000u, 0x80020000}, {0x6100u, 0x80030000}}) {
        module.init(slots({2}));
        // The stack pointer lies at the low byte 0x80, so the frame's words fall just below it,
        // inside the recorder's memory.
        ctx.gpr[sp] = 0x80;
        ctx.gpr[s0] = 0x55;
        EXPECT_EQ(start(entry, {0x80040000, 2}),
                  "write32 78/55, write32 7C/9000, write32 70/5, check " + host::hex(callee));
        // The two arguments arrive swapped, followed by 3 and 4; the 5 went to the stack at 0x70.
        EXPECT_EQ(std::vector(ctx.gpr + a0, ctx.gpr + t0), (std::vector<u32>{2, 0x80040000, 3, 4}));
        EXPECT_EQ(ctx.pc, callee);
        // The twin at 0x6100 returns to 0x80106120, not into the routine at 0x6000 whose code it
        // shares.
        EXPECT_EQ(ctx.gpr[ra], region + entry + 0x20);
        // The test plays the callee: it comes back at once at the return address that the body
        // left in ra.
        call(entry, ctx.gpr[ra]);
        EXPECT_EQ(ctx.pc, region + entry + 0x80);
        call(entry, ctx.gpr[ra]);
        // The third call goes to the address that was passed as the first argument, kept across
        // the two calls before it.
        EXPECT_EQ(ctx.pc, 0x80040000);
        EXPECT_EQ(call(entry, ctx.gpr[ra]), "read32 7C, read32 78, check 9000");
        EXPECT_EQ(ctx.gpr[v0], 7u);
        EXPECT_EQ(ctx.gpr[s0], 0x55u);
        EXPECT_EQ(ctx.gpr[sp], 0x80u);
    }
}

TEST_F(Markers, ARunSurvivesAnotherBodyRunFromAnyCallback) {
    overlay_callbacks table = all_slots();
    table.cycle_sink = nullptr;  // the two runs would share the count
    module.init(table);
    for (const u32 entry : {0x6000, 0x6200, 0x7100, 0x7300, 0x8004, 0x8200, 0x8300, 0x8708}) {
        const psx_context fresh = ctx;
        // Registers and memory are put back first, so that two runs differ only in what on_note
        // does.
        const auto observe = [&] {
            ctx = fresh;
            memory = {};
            std::string seen = start(entry, {1, 1});
            return std::pair{seen, std::vector(ctx.gpr, ctx.gpr + 32)};
        };
        const auto undisturbed = observe();

        // Runs inside each callback, with the body under test half way through. The other body
        // uses another context and another table of the same module, so anything kept per module
        // rather than per run would be spoilt here.
        on_note = [&] {
            psx_context other = fresh;
            other.pc = 0;
            other.gpr[a0] = ~0u;
            // Only the check is filled, and it answers 0 without a note. With the usual table the
            // inner run would make notes of its own and call on_note again.
            module.init({.check_interrupts_at = [](psx_context*, u32) { return u64{}; }});
            module.find(0x80107000)(&other);
            module.init(table);
        };
        EXPECT_EQ(observe(), undisturbed);
        // The next entry's undisturbed run needs the hook gone, and the hook refers to locals of
        // this pass.
        on_note = nullptr;
    }
}

TEST_F(Markers, LoadsNameTheirRegistersAndMakeNoStepAndStoresFlush) {
    module.init(all_slots());
    // The byte at 1 is 0x80 and is sign-extended, so FFFFFF80 is stored; the halfword at 2 is
    // 0x9234 and stays unsigned in t1.
    memory = {0, 0x80, 0x34, 0x92};
    // The cycles add up to 10 for 12 instructions: the two loads make no step of their own. Each
    // store flushes first, so the host sees it at the right time.
    EXPECT_EQ(start(0x8004),
              "enter 8004, block 8004/C, fetch 8004, byte 1/8/10, half 2/9/10, +1, write32 4/FFFFFF80, "
              "fetch 8010, +1, write16 2/FF80, +1, write8 1/34, +2, fetch 8020, +4, fetch 8030, +1, check 9000");
    EXPECT_EQ(ctx.gpr[t1], 0x9234u);

    // An unaligned word at 1 is read from the words 4 and 0 as 0x04030201. Stored at 0x12, its
    // upper half 0403 goes into the word 14 and its lower half 0201 into the upper half of the
    // word 10.
    memory = {0, 1, 2, 3, 4};
    EXPECT_EQ(start(0x8100, {1, 0x12}),
              "enter 8100, block 8100/4, fetch 8100, word 4/2/0, word 0/2/0, "
              "+1, read32 14, write32 14/403, +1, read32 10, write32 10/2010000, check 9000");
}

TEST_F(Markers, StoresAboutTheEndsOfLinesKeepTheirOrderAndTheirMarks) {
    const std::string two_loads = "enter 8708, block 8708/6, fetch 8708, word 84/8/10, word 84/8/10, ",
                      second_block = "check 8720, block 8720/3, fetch 8720, +1, write32 84/1, +2, ",
                      last_block =
                          "block 872C/5, fetch 872C, +1, write32 84/55, fetch 8730, +1, write8 81/55, "
                          "+1, write16 82/55, +2, check 9000";
    const struct {
        const char* what;
        overlay_callbacks table;
        // shadow is how many steps the loads absorb, branch whether the middle block runs. With a
        // shadow of 2 the first store still costs a cycle, because a shadow opens one step late;
        // the second store and one more step are free, so 4 cycles become 2.
        u32 shadow, branch;
        std::string notes;
    } cases[] = {
        {"quiet", all_slots(), 0, 1,
         two_loads + "fetch 8710, +1, write16 82/0, +1, write8 81/55, +2, " + second_block + last_block},
        {"in the shadow of the second of two loads into one register", all_slots(), 2, 1,
         two_loads + "fetch 8710, +1, write16 82/0, write8 81/55, +1, " + second_block + last_block},
        {"past a block", all_slots(), 0, 0,
         two_loads + "fetch 8710, +1, write16 82/0, +1, write8 81/55, +2, check 872C, " + last_block},
        {"with only the interrupt check", slots({2}), 0, 1,
         "read32 84, read32 84, write16 82/0, write8 81/55, check 8720, write32 84/1, write32 84/55, write8 81/55, "
         "write16 82/55, check 9000"},
    };
    // The routine leaves the address that marked each of its stores in t1 to t5.
    const auto marks = [this] { return std::vector(ctx.gpr + t1, ctx.gpr + t5 + 1); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module.init(c.table);
        // Shadows, marks and memory survive a run, so each case has to start without those of the
        // one before.
        std::ranges::fill(ctx.load_absorb, 0);
        ctx.load_absorb_index = 0;
        std::fill(ctx.gpr + t1, ctx.gpr + t5 + 1, 0);
        memory = {};
        load_shadow = c.shadow;
        EXPECT_EQ(start(0x8708, {0x80, 0x55, c.branch}), c.notes);
        EXPECT_EQ(marks(),
                  (std::vector<u32>{0x80108710, 0x80108714, c.branch ? 0x80108720 : 0, 0x80108730, 0x80108734}));
    }

    // A resume at the join, in the window of a load from before the exit: the three stores take it up.
    module.init(all_slots());
    // The shadow is set in the context, as an earlier run would leave it, while loads open none.
    // Of the five steps at 872C three are absorbed by the stores, and only "+2" is paid.
    load_shadow = 0;
    ctx.load_absorb_index = 8;
    ctx.load_absorb[8] = 3;
    ctx.gpr[t4] = ctx.gpr[t5] = 0;
    EXPECT_EQ(resume(0x8708, 0x872C),
              "block 872C/5, fetch 872C, write32 84/55, fetch 8730, write8 81/55, write16 82/55, +2, check 9000");
    EXPECT_EQ(ctx.load_absorb[8], 0);
    EXPECT_EQ(ctx.gpr[t5], 0x80108734u);

    // The slice ending at each block in turn.
    for (const u32 at : {0x8708, 0x8720, 0x872C}) {
        SCOPED_TRACE(at);
        ctx.load_absorb[8] = 0;
        memory = {};
        end_slice_at = region + at;
        // A slice may also end at the entry's own block. The resume then reports the entry again,
        // which the joining below drops.
        const std::string before = start(0x8708, {0x80, 0x55, 1});
        EXPECT_EQ(answer, slice_answer);
        const std::string after = resume(0x8708, at);
        EXPECT_EQ(before.substr(0, before.rfind("block")) + after.substr(after.find("block")), cases[0].notes);
        EXPECT_EQ(ctx.gpr[t5], 0x80108734u);
    }
}

TEST_F(Markers, AListedStoreIsMarkedWithItsOwnAddressInEveryCopy) {
    const auto marks = [this] { return std::vector(ctx.gpr + t1, ctx.gpr + t5 + 1); };
    for (const u32 copy : {0x8B00u, 0x8C00u}) {
        // The second copy lies 0x100 higher, so a store marked 8B10 in the first must be marked
        // 8C10 there.
        const u32 shift = copy - 0x8B00;
        for (const u32 passes : {0u, 2u}) {
            SCOPED_TRACE(testing::Message() << std::hex << copy << ", passes " << passes);
            module.init(all_slots());
            // With no passes the loop's store does not run, and t3 must show this 0 rather than an
            // earlier mark.
            std::fill(ctx.gpr + t1, ctx.gpr + t5 + 1, 0);
            start(copy, {0x80, 0x55, passes});
            // The join's second store finds no address left in its block, and keeps the one it took.
            EXPECT_EQ(marks(),
                      (std::vector<u32>{0x80108B10 + shift, 0x80108B18 + shift, passes ? 0x80108B28 + shift : 0,
                                        0x80108B3C + shift, 0x80108B34 + shift}));
        }
        // A resume at the loop's block and at the join looks its addresses up from there.
        std::fill(ctx.gpr + t1, ctx.gpr + t5 + 1, 0);
        // One pass is left for the loop. The resume starts behind the first two stores, whose
        // marks stay 0.
        ctx.gpr[a2] = 1;
        resume(copy, 0x8B20 + shift);
        EXPECT_EQ(marks(), (std::vector<u32>{0, 0, 0x80108B28 + shift, 0x80108B3C + shift, 0x80108B34 + shift}));
        ctx.gpr[t4] = ctx.gpr[t5] = 0;
        resume(copy, 0x8B30 + shift);
        EXPECT_EQ(ctx.gpr[t4], 0x80108B3C + shift);
        EXPECT_EQ(ctx.gpr[t5], 0x80108B34 + shift);
    }
}

TEST_F(Markers, AStoreLeftOutSpendsItsAddressSoThatTheNextKeepsItsOwn) {
    // The mark must be 8F0C for both values. If a store that does not run kept its address, the
    // next one would take that address instead of its own.
    for (const u32 small : {0u, 7u}) {
        SCOPED_TRACE(small);
        module.init(all_slots());
        ctx.gpr[t1] = 0;
        start(0x8F00, {0x80, small, 0x55});
        EXPECT_EQ(ctx.gpr[t1], 0x80108F0Cu);
    }
}

TEST_F(Markers, PlainWorkIsFreeInTheShadowOfALoad) {
    module.init(slots({2, 3, 17}));
    // The load may absorb up to four steps, so the expected "+1", "+2" and "+4" are only what is
    // left to pay.
    load_shadow = 4;
    EXPECT_EQ(start(0x8600), "word 80000000/8/0, +1, +2, +4, check 9000");
}

TEST_F(Markers, MultipliesAndDividesAreTimedAndNeverTrap) {
    module.init(slots({2, 3, 22, 23, 24, 25}));
    // Each product asks the host for its latency, the signed one first, and passes it on as the
    // time the unit is busy; reading the result waits for it.
    EXPECT_EQ(start(0x8200, {~1u, 3}),
              "signed FFFFFFFE/0, +1, busy 6, +1, wait, unsigned FFFFFFFE/0, +1, busy 9, +1, wait, check 9000");
    // The upper words differ: -2 x 3 is -6, with ~0 above it, while 0xFFFFFFFE x 3 has 2 above the
    // same lower word.
    EXPECT_EQ(ctx.gpr[v0], ~0u);
    EXPECT_EQ(ctx.gpr[v1], 2u);
    EXPECT_EQ(ctx.lo, u32(-6));

    // Dividend, divisor, then the expected lo and hi. A divisor of 0 gives -1, or 1 for a negative
    // dividend, and leaves the dividend in hi; INT32_MIN / -1 gives INT32_MIN and 0; -7 / 2 rounds
    // toward zero.
    const s32 divisions[][4] = {
        {7, 0, -1, 7}, {0, 0, -1, 0}, {-7, 0, 1, -7}, {-7, 2, -3, -1}, {INT32_MIN, -1, INT32_MIN, 0}};
    for (const auto& [dividend, divisor, lo, hi] : divisions) {
        // The busy time is the same for all five, 0x25 or 37 cycles. Only the start is compared,
        // because the checks that follow depend on the divisor and the dividend.
        EXPECT_TRUE(start(0x7300, {u32(dividend), u32(divisor)}).starts_with("+1, busy 25, +1, wait"));
        EXPECT_EQ(s32(ctx.lo), lo);
        EXPECT_EQ(s32(ctx.hi), hi);
    }

    start(0x7400, {u32(-100)});
    EXPECT_EQ(s32(ctx.gpr[v0]), -7);
    EXPECT_EQ(s32(ctx.gpr[v1]), -2);
    // -100 is split by 14 into -7 and -2, but hi holds the upper word of a product, not a
    // remainder: -100 x -1840700269 is 184070026900, whose upper word is 42.
    EXPECT_EQ(s32(ctx.hi), s64{-100} * s32(0x92492493) >> 32);
}

TEST_F(Markers, EachCoprocessorInstructionHasItsSequence) {
    module.init(slots({2, 3, 4, 20, 26, 27, 29, 30, 31, 32, 35}));
    memory[4] = 0x77;
    ctx.gte_data[14] = 0xAB;
    ctx.gte_data[24] = 0xCD;
    // Numbers are hexadecimal, so "into C" and "into D" name t4 and t5. The word read at 4 is the
    // 77 put there above; the stores write AB from data register 14 and D07, the host's answer for
    // register 7.
    EXPECT_EQ(start(0x8300),
              "+1, stall, lwc2 4, +1, stall, lwc2 4, set data 1/77, +1, stall, +1, stall, set control 1B/6, "
              "+1, command 158002E, +1, into C, control 1F, +1, into D, +1, stall, write32 4/AB, precise 4/E, "
              "+1, stall, data 7, write32 4/D07, precise 4/7, +1, check 9000");
    // Data register 0 and control register 28 were written without a note: they are set in the
    // context directly, unlike data register 1 and control register 1B.
    EXPECT_EQ(ctx.gte_data[0], 0x77u);
    EXPECT_EQ(ctx.gte_ctrl[28], 5u);
    EXPECT_EQ(ctx.gpr[t4], 0xC1Fu);
    EXPECT_EQ(ctx.gpr[t5], 0xCDu);
}

TEST_F(Markers, OnlyCoprocessorRegistersWithRulesGoThroughTheHost) {
    module.init(slots({2, 29, 31, 32}));
    const struct {
        // The first and last register of a range and what is done with it: 0 writes data, 1 reads
        // data, 2 writes control. Registers of the range that the notes leave out are reached
        // directly, as C, D and E are when 9 to 14 are read.
        std::vector<u32> first_last_kind;
        std::string notes;
    } cases[] = {
        {{0, 6, 0}, "set data 1/1, set data 3/1, set data 5/1, "},
        {{8, 11, 0}, "set data 8/1, set data 9/1, set data A/1, set data B/1, "},
        {{20, 22, 0}, ""},
        {{9, 14, 1}, "data 9, data A, data B, "},
        {{16, 22, 1}, "data 10, data 11, data 12, data 13, "},
        {{24, 27, 1}, ""},
        {{0, 7, 2}, "set control 4/1, "},
        {{21, 23, 2}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(start(0x8400, c.first_last_kind), c.notes + "check 9000");
}

TEST_F(Markers, GatedSitesWidenOnlyForAPositiveMarginAndAskForItTwice) {
    // The results of the five sites, t0 to t4.
    const auto results = [this] { return std::vector(ctx.gpr + t0, ctx.gpr + t5); };
    start(0x8500, {330, 0x101});
    EXPECT_EQ(results(), (std::vector<u32>{0, 0, 330 + 0x80, 0, 300}));

    module.init(slots({2, 13, 41}));
    margin = -4;
    // A negative margin widens nothing: the first three results are those of a host without the
    // slot. The 301 comes from slot 41, which answers one more than the 300 it is given.
    EXPECT_EQ(start(0x8500, {330, 0x100}), "margin, margin, margin, margin, check 9000");
    EXPECT_EQ(results(), (std::vector<u32>{0, 0, 330 + 0x80, 1, 301}));

    margin = 16;
    EXPECT_EQ(start(0x8500, {330, 0x320}), "margin, margin, margin, margin, margin, margin, check 9000");
    // Now 330 passes the first two tests, and the third site adds 0x180 and the margin where it
    // added 0x80 before. An a1 of 0x320 is the last that still gives 1 in t3, as the run with
    // 0x321 shows.
    EXPECT_EQ(results(), (std::vector<u32>{1, 1, 330 + 0x180 + 16, 1, 301}));
    start(0x8500, {330, 0x321});
    EXPECT_EQ(ctx.gpr[t3], 0u);
}

TEST_F(Markers, AFrameSavesInTheOrderWrittenAtAscendingOffsetsEvenWhenSplitAndRestoresRaFirstThenDownward) {
    struct Store {
        u32 at, value, mark;
        bool operator==(const Store&) const = default;
    };
    static decltype(this) test;
    // Static, like test, because ctx.write32 takes a plain function and its lambda can capture
    // nothing. Both are set anew on each run of the test.
    static std::vector<Store> stores;
    test = this, stores.clear();

    const overlay_callbacks table = slots({2, 28});
    module.init(table);
    ctx.write32 = [](u32 at, u32 value) {
        // The mark is the module's own; another body of it reads it out while the store is under way.
        psx_context probe{};
        // A silent check that answers 0 keeps the inner call out of the notes. The table of the
        // outer run is put back before that run goes on.
        test->module.init({.check_interrupts_at = [](psx_context*, u32) { return u64{}; }});
        test->module.find(region + 0x8A00)(&probe);
        test->module.init(slots({2, 28}));
        stores.push_back({at, value, probe.gpr[v0]});
        // This function replaces the recorder's own store, so it has to fill the memory from which
        // the registers are restored later.
        for (int i = 0; i != 4; ++i) test->memory[u8(at + i)] = u8(value >> 8 * i);
    };
    ctx.gpr[sp] = 0x80;
    // Each register gets a value of its own, so that a save at another register's place would
    // show.
    ctx.gpr[s0] = 0x10, ctx.gpr[s1] = 0x11, ctx.gpr[s2] = 0x12;

    EXPECT_EQ(start(0x8900), "block 8900/6, read32 7C, read32 78, read32 74, read32 70, check 9000");
    // The places follow the registers, not the order of the saves: s1 goes to 74, s2 to 78, ra to
    // 7C and s0, saved last, to 70. The marks rise by one instruction with each store.
    EXPECT_EQ(
        stores,
        (std::vector<Store>{
            {0x74, 0x11, 0x80108900}, {0x78, 0x12, 0x80108904}, {0x7C, caller, 0x80108908}, {0x70, 0x10, 0x8010890C}}));
    EXPECT_EQ(std::vector(ctx.gpr + s0, ctx.gpr + s2 + 1), (std::vector<u32>{0x10, 0x11, 0x12}));
    EXPECT_EQ(ctx.gpr[sp], 0x80u);

    // The first save opens the frame; the rest follow from where it was left, a count at a time or all at once.
    stores.clear();
    EXPECT_EQ(start(0x8D00), "block 8D00/D, read32 7C, read32 78, read32 74, read32 70, check 9000");
    // Two other stores, at 60 and 64, lie between the saves. They take marks of their own, and the
    // saves after them must neither skip nor repeat one.
    EXPECT_EQ(stores, (std::vector<Store>{{0x74, 0x11, 0x80108D00},
                                          {0x60, 0x11, 0x80108D04},
                                          {0x78, 0x12, 0x80108D08},
                                          {0x7C, caller, 0x80108D0C},
                                          {0x64, 0x12, 0x80108D10},
                                          {0x70, 0x10, 0x80108D14}}));
    EXPECT_EQ(ctx.gpr[sp], 0x80u);
}

TEST_F(Markers, AWideFrameSavesEachRegisterAtItsOwnPlaceAndRestoresRaThenFpThenS7DownToS0) {
    module.init(slots({2}));
    ctx.gpr[sp] = 0x80;
    // s0 to s7 get 0x10 to 0x17, so the value in a note tells which register was saved: "68/14" is
    // s4 at 0x58 + 4 x 4.
    for (int i = 0; i != 8; ++i) ctx.gpr[s0 + i] = 0x10 + i;
    ctx.gpr[30] = 0x1E;
    // Saved as written, each at 0x58 + 4 x its rank among the saved registers: s0 to s7, then fp, then ra.
    EXPECT_EQ(start(0x8E00),
              "write32 68/14, write32 78/1E, write32 58/10, write32 7C/9000, write32 74/17, write32 60/12, "
              "write32 6C/15, write32 5C/11, write32 70/16, write32 64/13, "
              "read32 7C, read32 78, read32 74, read32 70, read32 6C, read32 68, read32 64, read32 60, read32 5C, "
              "read32 58, check 9000");
    EXPECT_EQ(std::vector(ctx.gpr + s0, ctx.gpr + s0 + 8),
              (std::vector<u32>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
    EXPECT_EQ(ctx.gpr[30], 0x1Eu);
    EXPECT_EQ(ctx.gpr[sp], 0x80u);
}

TEST_F(Markers, CyclesThatAFallThroughLeftPendingStayWithTheirOwnModule) {
    // Both modules start their first block inline; each flushes only its own count there.
    const host::Module other{fixture_dir() / (std::string("host-whole") + host::Module::extension)};
    module.init(slots({2, 3, 28, 42}));
    other.init(slots({2, 3, 28}));
    // This run leaves 2 cycles pending in the first module.
    EXPECT_EQ(start(0xFF8), "block FF8/2, may 1000");
    ctx.pc = 0;
    // start() calls only the fixture's module, so the registers for the other one are set by hand.
    ctx.gpr[a0] = 0;
    ctx.gpr[sp] = 0x80;
    ctx.gpr[ra] = caller;
    other.find(0x80110200)(&ctx);
    EXPECT_EQ(notes(),
              "block 80110200/4, +1, write32 78/9000, +3, check 8011021C, block 8011021C/4, read32 78, +3, check 9000")
        << "the other module's first block delivers nothing";
    // The first module still holds exactly its 2, untouched by the other one's flushes of 1 and 3.
    module.flush_cycles();
    EXPECT_EQ(notes(), "+2");
}

}  // namespace
