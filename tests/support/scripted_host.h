// The host behind a `Machine`: plays the scripted answers and records what a run does.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "host/host.h"
#include "tests/support/terms.h"

namespace test {

/// "a0", "hi" and so on.
const char* register_name(u32 number);
/// Whether a register holds what the host puts in those that hold nothing.
bool is_poison(u32 value);
/// A value as the harness tells it: a record or the stack where it points into them, and "unset" for poison.
std::string value_text(u32 value, u32 bytes = 4);
/// "byte record(0)+0x4", "word stack-24", "half 0x800BFE56".
std::string cell_text(Address address, u32 bytes);
/// Whether an address lies in the harness' stack.
bool in_stack(Address address);

class ScriptedHost : public host::Host {
public:
    /// The state at a call or a GTE command.
    struct Moment {
        Address target;
        psx_context cpu;
        size_t writes;  // how many came before
    };
    struct Write {
        Address address;
        u32 bytes, value, old_value;
        bool by_guest;
        Address mark = 0;  // the address that the module noted for the store, where it says
    };
    /// One step of the run as the host saw it.
    struct Event {
        enum Kind : u8 { load, store, call, command };
        Kind kind;
        Address address;  // of a load or a store; the target of a call; the command word
        u32 bytes = 0, value = 0;
        Address mark = 0;
        /// Of a word stored to the stack: the registers that hold that value at the time, and held it when the routine
        /// that stores it was entered, one bit each.
        u32 holders = 0;
        u32 moment = 0;  // of a call or a command: its place in `calls` or `commands`
        /// Of a word stored to the stack, the register of s0-s7, fp and ra that it saves: the one whose poison it is,
        /// or else the first that holds it. Of a word loaded from there, the register whose save it reloads. Or 0.
        u8 saved = 0;

        bool in_stack() const { return (kind == load || kind == store) && test::in_stack(address); }
    };

    explicit ScriptedHost(Machine& machine);

    /// Now, or at that moment of the last run. Throws `host::Error` for a cell that `unreadable` tells of.
    u32 get(Place place, const Moment* moment = nullptr) const;
    /// Why a cell would read as zeros that nobody has put there: it lies behind a register that holds 0 or nothing, or
    /// outside guest memory. Nothing if it can be read.
    std::string unreadable(Place cell, const Moment* moment = nullptr) const;
    /// The address of a cell, with its base register added.
    Address locate(Place cell, const Moment* moment = nullptr) const;
    void set(Place place, Word word);
    void script(const Answers& answers);
    /// Forgets the last run and makes a new one.
    void play(Address from, List<Word> arguments, std::optional<Address> through);

    std::string module_names;
    /// The row that is playing, or nothing for a run step by step.
    std::string row_name;
    std::set<Address> ignored;
    u32 call_limit = 0;

    Address start = 0;
    host::Outcome outcome{};
    std::vector<Moment> calls, commands;
    std::vector<Address> jumps;
    std::vector<Write> writes;
    /// The guest's loads and stores, the recorded calls and the GTE commands, in the order in which they came.
    std::vector<Event> events;

private:
    struct Script {
        List<Reply> replies;
        size_t played = 0;
    };

    Callee on_call(Address target) override;
    bool on_jump(Address target) override;
    void on_load(Address address, u32 bytes, u32 value) override;
    void on_store(Address address, u32 bytes, u32 value) override;
    void on_gte_command(u32 command) override;

    const Reply* next_reply(Address callee);
    /// With PRINT_ROWS set, one line for the start of a run and for each call out, jump and end of it.
    void print_start() const;
    void print_call(Address target) const;
    void print_exit(const std::string& what) const;
    /// With PRINT_ROWS=accesses, also one line for each load, store and GTE command.
    void print_event(const Event& event) const;

    /// Throws if a scripted value would go behind a register that holds 0 or nothing.
    void check_base(Place cell, const std::string& who) const;
    std::vector<Value> located(const Values& values, Address callee) const;

    Machine& machine_;
    std::map<Address, Script> scripts_;
    std::vector<Value> given_registers_;             // since the last run, or the start of the last call
    std::map<Address, u8> saves_;                    // the stack words that hold a saved register, and which
    std::vector<std::array<u32, 32>> entered_with_;  // the registers at the start of each routine that is running
    mutable bool printing_ = false, printing_events_ = false;
};

}  // namespace test
