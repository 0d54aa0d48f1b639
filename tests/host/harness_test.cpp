// The harness plays its scripts, and each of its checks can fail.
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <functional>

#include "host/host.h"
#include "host/module.h"
#include "tests/host/routines.h"

namespace test {
namespace {

// An unanswered probe returns 0, which ends the loop after one pass, and it leaves a0 and t9 as
// poison: 0xDEAD5A00 plus four times the register's number, so 0x10 for a0 (4) and 0x64 for t9
// (25).
TEST(Harness, ScriptsCallees) {
    // The routine passes in a1 the address of a half on its stack that holds the current total,
    // and stores that half plus one in total after the call. Doubling it during the call turns 4
    // into 8, so total ends at 9.
    const auto doubles = [](Machine& machine) { machine.set(behind(a1).s16(), 2 * machine[behind(a1).s16()]); };
    // Reads total at the time of each call. It sees 4, 5 and so on up to 10, where the comparison
    // gives 0 and the loop ends; the store after that call still makes total 11.
    const auto until_ten = [](Machine& machine) { return machine[total] < 10; };
    // In the last row the second probe stops the run, so state is still 1 and total has had a
    // single increment, from 4 to 5.
    play({"host-whole", poll, {self}, {total, 4}},
         {
             {"poison", {}, {}, {probe}, {{a0, 0xDEAD5A10}, {t9, 0xDEAD5A64}}},
             {"effects", {}, {probe, sets({{behind(a1).s16(), -9}, {t0, 5}})}, {probe}, {{total, -8}, {t0, 5}}},
             {"function", {}, {probe, doubles}, {probe}, {total, 9}},
             {"function with a result", {}, {probe, until_ten}, {etc}, {total, 11}},
             {"stop", {}, {probe, {1, stops}}, {probe, probe}, {{state, 1}, {total, 5}}},
         });
    // An answer of 1 to each probe would keep the loop going for good, so stop_after ends it at
    // the third call. Total starts at 0 here and is stored after a call returns, which leaves it
    // at 2.
    play({.modules = "host-whole", .start = poll, .arguments = {self}, .answers = {probe, 1}, .stop_after = 3},
         {{"stop after", {}, {}, {probe, probe, probe}, {total, 2}}});
    // A call of an ignored address is left out of the comparison, so the empty list holds although
    // the routine calls the probe. An empty list demands that there are no calls; a row that
    // leaves the list out does not check them.
    play({.modules = "host-whole", .start = poll, .arguments = {self}, .ignore = {probe}}, {{"ignore", {}, {}, {}}});
}

// The argument 0xFFFE reaches vz0 as the signed half -2. The routine adds the answer for avsz4 to
// the widened 300 and keeps the sum in total: 300 + 20 = 320 when narrow, 400 + 20 = 420 with a
// replacement, 300 + 7 = 307 with the function. The result is 1 with a margin of 16 and 0 without
// one.
TEST(Harness, ScriptsTheGteAndTheWideScreen) {
    // The answer is given under gte::avsz4, 0x0168002E, and still reaches the routine's command
    // 0x158002E, whose low bits agree with it. The check of the issued commands compares the whole
    // word, so the row has to spell out 0x158002E.
    play({"host-whole", project, {self, 0xFFFE}, {}, {{gte::rtps, xy(-5, 9)}, {gte::avsz4, 20}}},
         {
             {.name = "narrow",
              .holds = only({{self.s16(0x14), {-5, 9}}, {total, 320}}),
              .result = 0,
              .commands = {{gte::rtps, with({gte::vz0, -2})}, 0x158002E}},
             {"wide", {{margin, 16}, {widened(300), 400}}, {}, {}, {total, 420}, 1},
             {.name = "sets and a function",
              .answers = {{gte::rtps, sets({gte::sxy2, xy(1, 2)})}, {gte::avsz4, [](Machine&) { return 7; }}},
              .holds = {{self.s16(0x14), {1, 2}}, {total, 307}}},
         });
    EXPECT_NONFATAL_FAILURE(play({"host-whole", project, {self}, {}, {gte::rtps, stops}}, {{"row"}}),
                            "GTE command 00180001 can only be answered with values");
}

/// What the runs print with PRINT_ROWS set.
std::string printed(const std::function<void()>& runs, const char* setting = "1") {
    // The setting must be in place before the runs start, and it is taken away after them so that
    // rows played later stay silent.
    setenv("PRINT_ROWS", setting, 1);
    testing::internal::CaptureStdout();
    runs();
    unsetenv("PRINT_ROWS");
    return testing::internal::GetCapturedStdout();
}

TEST(Harness, PrintsWhatARowLeavesWithThePoisonVisible) {
    const std::string rows = printed([] {
        play({"host-whole", poll, {self}, {total, 4}, {probe, {1, 0}}}, {{"twice"}});
        play({"host-whole", tail_call}, {{.name = "leaves", .exit = notify}});
    });
    // a2 and a3 hold what the host put there, and the stack words that nothing wrote hold nothing either.
    const std::string call = "  call 80040000(record(0), stack-16, ·, ·; 0x37 (55), ·, 4, ·) back at 80110040\n";
    // The words after the semicolon are read from stack-24 upwards, so the third of them is
    // stack-16, the half that a1 points to. It holds the total of the pass, 4 and then 5, which is
    // all that tells the two call lines apart.
    const std::string second_call = "  call 80040000(record(0), stack-16, ·, ·; 0x37 (55), ·, 5, ·) back at 80110040\n";
    // s0 prints as unset because the routine has restored what its caller left there, which was
    // poison. ra is back at the caller's address, 0x80001000.
    const std::string returned =
        "  returned: at=· v0=7 v1=· a0=· a1=· a2=· a3=· t0=· t1=· t2=· t3=· t4=· t5=· t6=· t7=· "
        "s0=· s1=· s2=· s3=· s4=· s5=· s6=· s7=· t8=· t9=· gp=· sp=stack+0 fp=· "
        "ra=0x80001000 hi=· lo=·\n";
    EXPECT_EQ(rows.substr(0, rows.find("row \"leaves\"")),
              "row \"twice\" of Harness.PrintsWhatARowLeavesWithThePoisonVisible: 80110000 of host-whole\n" + call
                  + second_call + returned);
    EXPECT_THAT(rows, testing::EndsWith("80110300 of host-whole\n  jump to 80040100: at=· v0=· v1=· a0=3 a1=· a2=· "
                                        "a3=· t0=· t1=· t2=· t3=· t4=· t5=· t6=· t7=· s0=· s1=· s2=· s3=· s4=· s5=· "
                                        "s6=· s7=· t8=· t9=· gp=· sp=stack+0 fp=· ra=0x80001000 hi=· lo=·\n"));

    // A register that holds another's poison has been copied from one that held nothing.
    const std::string run = printed([] {
        // This machine runs without a row, so its heading starts with "run in" and not with the
        // name of a row.
        Machine machine("host-whole");
        machine.given({a2, host::poison(a1.index)}).answer(probe, stops).call(poll, self);
    });
    EXPECT_THAT(run, testing::StartsWith("run in Harness.PrintsWhatARowLeavesWithThePoisonVisible: 80110000 of "
                                         "host-whole\n  call 80040000(record(0), stack-16, ·a1, ·; "));
    EXPECT_THAT(run,
                testing::HasSubstr("\n  stopped at 80040000: at=· v0=· v1=· a0=record(0) a1=stack-16 a2=·a1 a3=·"));

    // Coming after the printed runs, this also shows that the setting does not linger.
    testing::internal::CaptureStdout();
    play({"host-whole", poll, {self}}, {{"silent"}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Harness, PrintsEveryAccessInOrderWhenAsked) {
    const std::string rows = printed([] { play({"host-whole", poll, {self}, {total, 4}}, {{"once"}}); }, "accesses");
    // In the routine's frame of 40 bytes, offset 36 prints as stack-4 and offset 16 as stack-24. A
    // store names the address of its marker, while a load shows the value that it read. The probe
    // has no answer and returns 0, so the list covers one pass.
    const std::string accesses =
        "  store word stack-8 = ·s0, save of s0, marked 80110000\n"
        "  store word stack-4 = 0x80001000, save of ra, marked 80110004\n"
        "  store byte record(0)+0x4 = 1, marked 80110008\n"
        "  load  half record(0)+0x10 -> 4\n"
        "  store half stack-16 = 4, marked 80110024\n"
        "  store word stack-24 = 0x37 (55), marked 80110028\n"
        "  call 80040000(record(0), stack-16, ·, ·; 0x37 (55), ·, 4, ·) back at 80110040\n"
        "  load  half stack-16 -> 4\n"
        "  store half record(0)+0x10 = 5, marked 80110044\n"
        "  store byte record(0)+0x4 = 2, marked 80110060\n"
        "  load  word stack-4 -> 0x80001000, reload of ra\n"
        "  load  word stack-8 -> ·s0, reload of s0\n"
        "  returned: ";
    EXPECT_THAT(rows, testing::HasSubstr("of host-whole\n" + accesses));
    // A GTE command takes its place among the loads and stores. Nothing answers rtps here, so the
    // point that the routine stores afterwards is 0.
    const std::string commands = printed([] { Machine("host-whole").call(project, self); }, "accesses");
    EXPECT_THAT(commands, testing::HasSubstr("\n  gte 00180001\n  store word record(0)+0x14 = 0, marked "));
}

TEST(Harness, ChecksWhatARunHasDone) {
    Machine machine("host-whole");
    // Three answers give three passes: the half behind a1 is 4, 5 and 6 at the calls, total ends
    // at 7, and state goes from 1 to 2.
    machine.given({total, 4}).answer(probe, {1, 1, 0}).call(poll, self);
    // A list of calls can stand inside another and is spliced in at that place. These are the
    // second and third calls.
    const Calls later_calls = {{probe, self, halves({5})}, probe};

    // A cell named twice takes its later value, so state is expected to be 2 and not 9. any allows
    // a change without fixing the value. etc skips as many calls as needed, which lets a list pin
    // the last call, with 6, or the middle one, with 5.
    for (const Expectation& right : {
             HoldsOnly({{state, 9}, {total, any}, {state, 2}}),
             Stored({{state, 1}, {total, 5}, {total, any}, {total, 7}, {state, 2}}),
             Called({{probe, self, frame(40) + 24, any, any, 55, with({{state, 1}, {total, 4}})}, later_calls}),
             Called({etc, {probe, any, halves({6})}}),
             Called({etc, {probe, any, halves({5})}, etc}),
         })
        EXPECT_THAT(machine, right);

    // Each pair holds an expectation that fails on the run above and a part of the message it must
    // give. Some values are too wide for their cell, and cutting them down would make them match:
    // 0x102 would become the 2 in state, 0x10007 the 7 in total, and 0x10004 the 4 behind a1 at
    // the first call. They must be refused, not shortened.
    const std::pair<Expectation, const char*> wrong[] = {
        {Holds({total, -1}), "half record(0)+0x10 is 7, not 0xFFFF (-1)"},
        {HoldsOnly({total, 7}), "byte record(0)+0x4 has changed too, from 0 to 2"},
        {Stored({{state, 1}, {self.u8(0x10), 5}}), "store 1 should be byte"},
        {Stored({}), "store 0 is one too many"},
        {Called({probe, probe}), "one too many"},
        {Called({probe, probe, probe, notify}), "missing: 80040100"},
        {Called({notify, etc}), "should go to 80040100"},
        {Called({{probe, any, any, any, any, 56}, etc}), "is 0x37 (55), not 0x38 (56)"},
        {Called({{probe, self, halves({6})}, etc}), "is 4, not 6"},
        {Called({{probe, with({state, 2})}, etc}), "is 1, not 2"},
        {Called({etc, {probe, 3}, etc}), "a0 is record(0), not 3"},
        {Issued({gte::rtps}), "missing: 00180001"},
        // Cells of every width and sign, and values that no such cell holds.
        {Holds({state, 3}), "byte record(0)+0x4 is 2, not 3"},
        {Holds({self.s8(4), -2}), "byte record(0)+0x4 is 2, not 0xFE (-2)"},
        {Holds({self.u16(0x10), 8}), "half record(0)+0x10 is 7, not 8"},
        {Holds({self.u32(0x10), 0x10007}), "word record(0)+0x10 is 7, not 0x10007"},
        {Holds({self.s32(0x10), -7}), "word record(0)+0x10 is 7, not 0xFFFFFFF9 (-7)"},
        {Holds({mem.u8(0x801A0004), 1}), "byte record(0)+0x4 is 2, not 1"},
        {Holds({state, 0x102}), "0x102 (258) does not fit in byte record(0)+0x4"},
        {Holds({total, 0x10007}), "0x10007 does not fit in half record(0)+0x10"},
        {Holds(fill(self + 0x10, 2, 0)), "byte record(0)+0x10 is 7, not 0"},
        {HoldsOnly({}), "byte record(0)+0x4 has changed too"},
        {HoldsOnly({state, any}), "half record(0)+0x10 has changed too, from 4 to 7"},
        // The stack, registers and cells behind them.
        {Holds({(frame(40) + 16).u32(), 56}), "word stack-24 is 0x37 (55), not 0x38 (56)"},
        {Holds({frame(40).s16(24), 7}), "half stack-16 is 6, not 7"},
        {Holds({arg(4), 1}), "word stack+16 is 0, not 1"},
        {Holds({s0, self}), "s0 is unset, not record(0)"},
        {Holds({behind(s0).u8(4), 0}), "s0 is unset"},
        // Calls.
        {Called({{probe, any, any, any, any, 55, 1}, etc}), "word stack-20 is 0, not 1"},
        {Called({{probe, any, words({5})}, etc}), "word stack-16 is 4, not 5"},
        {Called({{probe, any, points_to({pointee.s16(), 5})}, etc}), "half stack-16 is 4, not 5"},
        {Called({{probe, any, any, points_to({pointee.u8(), 0})}, etc}), "a2 is unset"},
        {Called({{probe, any, halves({0x10004})}, etc}), "does not fit in half stack-16"},
        {Called({{probe, with({ra, 0x80110044})}, etc}), "ra is 0x80110040, not 0x80110044"},
        {Called({{probe, with({hi, 0})}, etc}), "hi is unset, not 0"},
        {Called({{probe, with({behind(a0).u8(4), 2})}, etc}), "byte record(0)+0x4 is 1, not 2"},
        {Called({{probe, with(only({state, 1}))}, etc}), "only(...) checks nothing at a call"},
        {Called({etc, probe, probe, probe, probe}), "missing: 80040000"},
        {Called({probe, etc, probe, probe, probe}), "missing: 80040000"},
        // Stores in order, width and value.
        {Stored({{total, 5}, {state, 1}}), "store 0 should be half record(0)+0x10 = 5"},
        {Stored({{state, 3}}), "store 0 should be byte record(0)+0x4 = 3"},
        {Stored({{state, 1}, {total, 5}, {total, 6}, {total, 7}, {state, 2}, {state, 2}}), "store 5 should be byte"},
        {Stored({{state, 0x101}}), "0x101 (257) does not fit in byte record(0)+0x4"},
    };
    // Asking for the differences directly gives the message as text without failing the test. An
    // expectation that held after all would lack the text and fail here.
    for (const auto& [expectation, text] : wrong)
        EXPECT_THAT(expectation.differences(machine), testing::HasSubstr(text));
    // A direct read through an unset register has no value to return, so it throws, where the
    // expectations above report a difference.
    EXPECT_THROW(machine[behind(s0).u8(4)], host::Error);
    EXPECT_THROW(machine.at_call(0, mem.u8(0x1F801070)), host::Error);
}

TEST(Harness, ChecksTheOrderOfLoadsStoresAndCalls) {
    Machine machine("host-whole");
    machine.given({total, 4}).answer(probe, {1, 0}).call(poll, self);
    // Both are locals of the routine: offset 24 of its 40-byte frame is stack-16, the half that a1
    // points to, and offset 16 is stack-24, where the fifth argument, 55, goes.
    const Place height = frame(40).s16(24), fifth = frame(40).s32(16);
    const Accesses first_pass = {load(total, 4), {probe, self}, store(total, 5)};

    // As long as an expectation names no stack cell, the accesses to the stack are left out of the
    // comparison. A load without a value matches whatever was read, and marked() also pins the
    // marker of a store.
    for (const Expectation& right : {
             Accessed({store(state, 1), first_pass, load(total, 5), probe, store(total, 6), store(state, 2)}),
             Accessed({etc, load(total), probe, etc}),
             Accessed({store(state, 1, marked(0x80110008)), etc}),
             // Naming the stack brings its accesses in: the saves, the locals and the reloads.
             Accessed({save(s0), save(ra), store(state, 1), load(total), store(height, 4), store(fifth, 55), probe,
                       load(height, 4), store(total, 5), etc}),
             Accessed({etc, store(state, 2), load(frame(40).u32(36), caller), load(frame(40).u32(32))}),
         })
        EXPECT_THAT(machine, right);

    // The number in a message counts the accesses that are being compared. Without the stack,
    // access 0 is the store to state; once a save is named, access 0 is the save of s0. The
    // heading above the listed accesses tells which of the two applies.
    const std::pair<Expectation, const char*> wrong[] = {
        // The load of +0x10 comes after the store to +4, and before the call.
        {Accessed({load(total), store(state, 1), etc}),
         "at access 0:\n  it should be load half record(0)+0x10\n    the accesses outside the stack:\n    0: "
         "store byte record(0)+0x4 = 1, marked 80110008\n    1: load half record(0)+0x10 -> 4\n    2: call "
         "80040000(record(0), stack-16, unset, unset), back at 80110040\n"},
        {Accessed({store(state, 1), probe, load(total), etc}), "at access 1:\n  it should be a call of 80040000"},
        {Accessed({store(state, 1), load(total, 5), etc}), "it should be load half record(0)+0x10 -> 5"},
        {Accessed({store(state, 1), load(self.u32(0x10)), etc}), "it should be load word record(0)+0x10"},
        {Accessed({store(state, 1), load(total), {probe, 3}, etc}), "a0 is record(0), not 3"},
        {Accessed({save(ra), save(s0), etc}),
         "it should be a save of ra\n    the accesses:\n    0: store word "
         "stack-8 = unset, a save of s0, marked 80110000\n    1: store word "
         "stack-4 = 0x80001000, a save of ra, marked 80110004\n"},
        {Accessed({store(state, 1, marked(0x8011000C)), etc}),
         "it should be store byte record(0)+0x4 = 1, marked "
         "8011000C"},
        {Accessed({etc, store(state, 2), store(state, 3)}), "it is missing: store byte record(0)+0x4 = 3"},
        {Accessed({store(state, 1)}), "at access 1: it is one too many"},
        {Accessed({store(state, 0x100), etc}), "0x100 (256) does not fit in byte record(0)+0x4"},
        {Accessed({load(a0), etc}), "a load or a store goes to memory, not to a0"},
        {Accessed({save(hi), etc}), "a save is of a general register, not of hi"},
    };
    for (const auto& [expectation, text] : wrong)
        EXPECT_THAT(expectation.differences(machine), testing::HasSubstr(text));

    // Of a long run, a failure shows the accesses about the place where it fails.
    Machine long_run("host-whole");
    // Fifty passes make one store to state and then 50 times a load, a call and a store, which are
    // accesses 0 to 150, so the closing store to state is number 151. The message lists the 60
    // accesses before it and says how many it skipped: 151 - 60 = 91.
    int passes = 0;
    long_run.answer(probe, [&](Machine&) { return ++passes < 50; }).call(poll, self);
    const std::string late = Accessed({store(state, 1), etc, store(state, 3)}).differences(long_run);
    EXPECT_THAT(late, testing::HasSubstr("at access 151:\n  it should be store byte record(0)+0x4 = 3\n"));
    EXPECT_THAT(late, testing::HasSubstr("outside the stack:\n    91 before\n    91: "));
    EXPECT_THAT(late, testing::EndsWith("\n    151: store byte record(0)+0x4 = 2, marked 80110060"));

    // A routine that runs saves what its caller leaves it: here the return address into itself.
    Machine nested("host-whole");
    // With runs as its answer the routine really calls itself, for 1 and then 0, and each return
    // adds 1, giving 2. The inner levels save a return address that is not the caller's
    // 0x80001000, and these stores must still count as saves of ra.
    EXPECT_EQ(nested.answer(descend, runs).call(descend, 2), 2);
    EXPECT_THAT(nested, Accessed({save(ra), descend, save(ra), descend, save(ra), etc}));

    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .accesses = {load(total), etc}}}),
                            "at access 0:\n  it should be load half record(0)+0x10");
}

TEST(Harness, SeesEveryKindOfLoadInOrder) {
    Machine machine("markers");
    machine.call(0x80108004, self);
    EXPECT_THAT(machine, Accessed({load(self.s8(1)), load(self.u16(2)), store(self.u32(4)), store(self.u16(2)),
                                   store(self.u8(1))}));
    // An unaligned word is two loads of the words that it straddles, the left one first, and two stores; the stores'
    // own reads of the words that they merge into are no loads of the body.
    machine.given({self.u32(4), 0x44332211}).call(0x80108100, self + 1, self + 0x22);
    // The word at +1 takes zero bytes from +1 to +3 and 0x11 from +4, which makes 0x11000000.
    // Stored at +0x22, its two low bytes leave the word at +0x20 at 0, while 0x00 and 0x11 go to
    // +0x24 and +0x25 and make 0x1100.
    EXPECT_THAT(machine, Accessed({load(self.u32(4), 0x44332211), load(self.u32(0), 0), store(self.u32(0x24), 0x1100),
                                   store(self.u32(0x20), 0)}));
    machine.call(0x80108300, self);
    EXPECT_THAT(machine,
                Accessed({load(self.u32(4)), load(self.u32(4)), 0x158002E, store(self.u32(4)), store(self.u32(4))}));
}

TEST(Harness, ChecksTheGteTheWideScreenAndTheProductRegisters) {
    Machine machine("host-whole");
    machine.given({{margin, 16}, {widened(300), 400}}).answer({{gte::rtps, xy(-5, 9)}, {gte::avsz4, 20}});
    machine.call(project, self, 0xFFFE);
    // with() looks at a register as it was when its command was issued, Holds at what the run has
    // left. The point (-5, 9) is packed with y in the upper half and x in the lower, as
    // 0x0009FFFB.
    const std::pair<Expectation, const char*> wrong[] = {
        {Holds({gte::sxy2, xy(-5, 8)}), "GTE data register 14 is 0x9FFFB, not 0x8FFFB"},
        {Holds({gte::flag, 1}), "GTE control register 31 is 0, not 1"},
        {Holds({margin, 5}), "the wide-screen margin is 0x10 (16), not 5"},
        {Holds({widened(300), 300}), "the replacement of 0x12C (300) is 0x190 (400), not 0x12C (300)"},
        {Issued({gte::rtps, gte::avsz4}), "at GTE command 1:\n  it should be 0168002E"},
        {Issued({{gte::rtps, with({gte::vz0, 2})}, etc}), "GTE data register 1 is 0xFFFFFFFE (-2), not 2"},
        {Issued({etc, {0x158002E, with({gte::sxy2, 0})}}), "GTE data register 14 is 0x9FFFB, not 0"},
        {Issued({}), "at GTE command 0: it is one too many"},
        {Issued({{gte::rtps, self}, etc}), "a GTE command has no arguments"},
    };
    for (const auto& [expectation, text] : wrong)
        EXPECT_THAT(expectation.differences(machine), testing::HasSubstr(text));
    EXPECT_THAT(machine, Accessed({gte::rtps, store(self.u32(0x14), xy(-5, 9)), 0x158002E, store(total, 420)}));

    Machine cut("host-cut");
    // 11 divided by 2 leaves 5 in lo and 1 in hi. Each of the next two expectations has one
    // register right and the other wrong, so a match in one must not hide the other.
    EXPECT_EQ(cut.call(halve, 11), 5);
    EXPECT_THAT(Holds({{lo, 5}, {hi, 0}}).differences(cut), testing::HasSubstr("hi is 1, not 0"));
    EXPECT_THAT(Holds({{lo, 4}, {hi, 1}}).differences(cut), testing::HasSubstr("lo is 5, not 4"));
}

// Without an exit a row must end with a return to its caller, and with one it must leave for that
// address. Any other end is a failure, whatever else the row checks.
TEST(Harness, FailsARowOrARunThatEndsUnexpectedly) {
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .result = 8}}), "v0 is 7, not 8");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .holds = {v0, 8}}}), "v0 is 7, not 8");
    // A correct result must not switch off the contradicting check of v0 among the cells.
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .holds = {v0, 8}, .result = 7}}),
                            "v0 is 7, not 8");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .exit = nowhere}}),
                            "it should have left for 80002000");
    // The start in a row replaces the routine named for the whole play, so the jump to 80040100
    // comes from tail_call.
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .exit = nowhere, .start = tail_call}}),
                            "which left for 80040100:\n  it should have left for 80002000");
    EXPECT_NONFATAL_FAILURE(
        play({"host-whole", poll, {self}}, {{.name = "row", .answers = {probe, stops}, .exit = notify}}),
        "which was stopped at 80040000:\n  it should have left for 80040100");
    // The probe overwrites the ra that poll has saved.
    const Answers spoils_ra = {probe, sets({frame(40).u32(36), 0}, 0)};
    // Offset 36 of the frame is stack-4, where ra was saved. The probe's result of 0 ends the
    // loop, so the routine goes on to reload the overwritten word and returns to address 0.
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{.name = "row", .answers = spoils_ra}}),
                            "which returned to 00000000:\n  it should have returned");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll, {self}}, {{"row", {}, {probe, sets({behind(a2).u8(), 1})}}}),
                            "the answer of 80040000 puts a value behind a2, which is unset");
    // Without an argument a0 is poison, so the store to state goes to an address near 0xDEAD5A10.
    EXPECT_NONFATAL_FAILURE(play({"host-whole", poll}, {{"row"}}), "outside guest memory");
    EXPECT_NONFATAL_FAILURE(play({"host-whole", dispatch}, {{"row"}}), "should have returned");
    // A machine without a row has no expected exit to compare with, so it reports by itself a run
    // that ends away from its caller.
    EXPECT_NONFATAL_FAILURE(Machine("host-whole").call(dispatch), "80110100 of host-whole, which left for 00000000");
    EXPECT_NONFATAL_FAILURE(Machine("host-whole").answer(spoils_ra).call(poll, self),
                            "which returned to 00000000. Check exit()");
}

}  // namespace
}  // namespace test
