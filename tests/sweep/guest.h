// Runs an export on random guest state and records what the host sees of it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "tests/sweep/faults.h"
#include "tests/sweep/seams.h"

namespace sweep {

/// What every swept module is initialised with.
const overlay_callbacks& callbacks();

/// The general registers, then hi and lo.
using Registers = std::array<u32, 34>;
enum Register : u32 { v0 = 2, sp = 29, ra = 31, hi = 32, lo = 33 };

/// What a callee may leave anything in, apart from its answer: at, v1, a0-a3, t0-t9, hi and lo.
inline constexpr u32 caller_saved[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, hi, lo};
/// s0-s7, gp and fp.
inline constexpr u32 callee_saved[] = {16, 17, 18, 19, 20, 21, 22, 23, 28, 30};

/// The return address that a run from an entry is given, and what ra holds once a call has used it.
inline constexpr u32 caller = 0x8061F000, spent_return_address = 0x80620000;

// ---- one knock at a body, with a slice that ends at once ----

struct Probe {
    bool resumed = false;  // it came to a block
    u32 block = 0, count = 0;
    u32 reported_entry = 0;  // to the entry hook
    bool refused = false;    // it reported a bad entry and left `pc` as it was
    bool worked = false;     // it touched memory, a register or the coprocessor
};

Probe probe(const Export&, u32 pc);

// ---- a run ----

struct Trial {
    const Export* subject;
    std::span<const u32> resume_points;
    u32 start;  // 0 for the entry
    u64 seed;
    u32 budget;  // of blocks
    bool sliced = false, other_poison = false;
};

/// What callees leave in register `number` during this trial.
u32 poison(const Trial&, u32 number);

struct Event {
    enum Kind : u8 { block, store, call, jump } kind;
    u8 bytes;     // of a store
    u32 address;  // of the block, the store or the target
    u32 value;    // the block's count, the value stored, or a call's return address
    u32 within;   // the block that was running

    bool operator==(const Event&) const = default;
};

/// A read of guest memory, in the order in which the host saw it.
struct Load {
    u32 address;
    u8 bytes;
    u32 within;  // the block that was running
    u32 value;
    u32 after;  // how many events came before it

    bool operator==(const Load&) const = default;
};

struct Trace {
    std::vector<Event> events;
    std::vector<Load> loads;
    std::vector<u32> store_marks;  // for each store, where the body says that it stands
    std::vector<Registers> exits;  // at every call and jump
    std::optional<Fault> fault;    // which ended the run
    bool out_of_budget;
    bool called;
    bool strayed;  // a random table word took it to a block through the host: perhaps not one that it could reach
    bool trampled;
    u32 lowest_sp;
    /// Calls, jumps that no body of the module's routine takes over, and stored words, into the overlays: only those
    /// whose address the body made itself, not one that random state handed it.
    std::vector<Seam> seams;
    /// Where the body lists its store addresses: that table, how far the copy stands from it, and the listed
    /// addresses that its stores took as their marks.
    const u32* store_table;
    u32 store_shift;
    std::vector<u32> listed_marks;
};

/// Follows the routine through its calls, which are stubbed, and its other bodies, until it leaves for good.
void run(const Trial&, Trace&);

}  // namespace sweep
