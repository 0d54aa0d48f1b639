// The harness for behaviour tests: drives built modules through their exports. docs/testing.md is the guide.
#pragma once

#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/terms.h"

namespace test {

class ScriptedHost;

/// Names of modules or fixtures, parted by spaces. "stage-z" stands for all of "stage-z-01", "stage-z-02", ...
struct Modules {
    Modules(const char* names) : names(names) {}
    Modules(const std::string& names) : names(static_cast<const char*>(keep(names.c_str(), names.size() + 1))) {}

    const char* names;
};

/// Zeroed memory, poisoned registers, and a stub for every callee. What it has recorded is that of its last run.
class Machine {
public:
    explicit Machine(Modules modules);
    /// Fails the test if a run was left by a jump, or came back to another than its caller, and nobody has asked for
    /// `exit()`.
    ~Machine();

    /// Fresh zeroed memory.
    Record record(u32 size = layout::record_size);
    Machine& given(Values values);
    Machine& set(Place place, Word word);
    /// Replaces what was scripted for these callees before.
    Machine& answer(Answers answers);
    Machine& answer(Address callee, Reply reply) { return answer(Answers(callee, reply)); }
    Machine& answer(Address callee, std::initializer_list<Reply> replies) { return answer(Answers(callee, replies)); }
    /// Calls of these are not recorded.
    Machine& ignore(List<Address> callees);
    /// Ends each run at its `calls`th recorded call.
    Machine& stop_after(u32 calls);

    /// Runs from an export or a resume point, and returns v0.
    template <class... Arguments>
    s32 call(Address start, Arguments... arguments) {
        return call_with(start, {Word(arguments)...});
    }
    s32 call_with(Address start, List<Word> arguments);
    /// Runs from a resume point of that very export.
    s32 resume(Address entry, Address point);

    /// Extended as the cell says; registers are unsigned.
    s64 operator[](Place place) const;
    s32 result() const;
    /// Where the run ended: `caller` after a return, or else the target of the last jump or call.
    Address exit() const;
    bool returned() const;
    /// The targets of the calls, and of the jumps and fall-throughs that went through the host.
    std::vector<Address> callees() const;
    std::vector<Address> jumps() const;
    u32 count(Address callee) const;
    /// What a place held at call `index` of `callees()`: `at_call(0, arg(4))`.
    s64 at_call(size_t index, Place place) const;
    u64 cycles() const;

    ScriptedHost& host() const { return *host_; }

private:
    std::unique_ptr<ScriptedHost> host_;
    Address next_record_ = layout::allocated_records;
    mutable bool exit_unseen_ = false;

    s32 run(Address start, List<Word> arguments, std::optional<Address> through);
    bool saved_caller() const;
    void report_unseen_exit();
};

void PrintTo(const Machine& machine, std::ostream* out);

/// A matcher for `EXPECT_THAT(machine, ...)`.
struct Expectation {
    using is_gtest_matcher = void;
    enum Kind { holds, stored, called, issued, accessed };

    Kind kind;
    Values values;
    Calls calls;
    Accesses accesses = {};

    /// One line for each difference.
    std::string differences(const Machine& machine) const;
    bool MatchAndExplain(const Machine& machine, std::ostream* out) const;
    void DescribeTo(std::ostream* out) const;
    void DescribeNegationTo(std::ostream* out) const;
};

Expectation Holds(Values values);
/// And no other memory has changed outside the stack.
Expectation HoldsOnly(Values values);
/// All the stores outside the stack, in order and with their widths.
Expectation Stored(Values stores);
/// All the calls, in order.
Expectation Called(Calls calls);
/// All the GTE commands, in order.
Expectation Issued(Calls commands);
/// The loads, stores, calls and GTE commands in order; those in the stack only where the list names a save or a cell
/// there.
Expectation Accessed(Accesses accesses);

/// In place of a list of stores: whichever.
Values any_stores();

/// What the rows of a table share.
struct Scene {
    Modules modules;
    Address start;
    List<Word> arguments = {};
    Values given = {};
    Answers answers = {};
    List<Address> ignore = {};
    u32 stop_after = 0;
};

/// One case, on top of its scene. What is left out is not checked, but the routine must return unless `exit` says so.
struct Row {
    const char* name;
    Values given = {};
    Answers answers = {};
    Calls calls = {etc};
    Values holds = {};
    Word result = any;
    Values stores = any_stores();
    Calls commands = {etc};
    Address exit = caller;
    Address start = 0;  // in place of the scene's
    Accesses accesses = {etc};
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

using Rows = List<Row>;

/// Runs each row on a fresh machine.
void play(const Scene& scene, Rows rows);

}  // namespace test
