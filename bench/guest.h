// The cheapest host that still fills every slot a body uses, so that the module's own time shows.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "host/module.h"
#include "tests/support/paths.h"

namespace bench {

/// What the bodies have reported and done. Beside each count, a digest of what was reported, in order, tells apart
/// runs that report as many, but other ones or in another order: each block with its count, each line fetched, each
/// interrupt check, each load's address and width, each store and each piece of the coprocessor's work. Only the sum
/// of the cycles counts: where in its block a single instruction stands, and so which flush hands over its cycle, is
/// the runtime's.
struct Report {
    u64 cycles, instructions, blocks, block_digest, fetches, fetch_digest, checks, check_digest;
    u64 loads, load_digest, stores, store_digest, coprocessor_calls, coprocessor_digest;
    bool operator==(const Report&) const = default;
};
inline Report report;

/// RAM, with the scratchpad over its first bytes.
inline u8 memory[0x200000 + 4];

template <class T>
u32 peek(u32 address) {
    T value;
    std::memcpy(&value, memory + (address & 0x1FFFFF), sizeof value);
    return value;
}

template <class T>
void poke(u32 address, u32 value) {
    std::memcpy(memory + (address & 0x1FFFFF), &value, sizeof(T));
}

/// Adds a value to one of the report's digests, which depend on the order of what they take.
inline void add_to_digest(u64& digest, u64 value) { digest = (digest ^ value) * 0x100000001B3; }

/// Loads a built module and gives it this host's callbacks.
host::Module load(const std::string& name, const std::filesystem::path& folder = module_dir());

/// A routine and the guest state that it is called in.
class Call {
public:
    /// Clears the memory and the report.
    explicit Call(host::Body body);

    /// Runs the routine to its return. Whatever it calls returns at once.
    void operator()(u32 a0 = 0, u32 a1 = 0, u32 a2 = 0, u32 a3 = 0) {
        ctx.gpr[4] = a0, ctx.gpr[5] = a1, ctx.gpr[6] = a2, ctx.gpr[7] = a3;
        ctx.gpr[31] = caller;
        ctx.pc = 0;
        for (body_(&ctx); ctx.pc != caller; body_(&ctx)) ctx.pc = ctx.gpr[31];
    }

    psx_context ctx{};

private:
    static constexpr u32 caller = 0x80010000;
    host::Body body_;
};

/// Ends a benchmark that missed its mark, and makes the program fail.
void fail(benchmark::State&, const std::string& reason);

/// The CPU time that this thread has spent so far, in nanoseconds.
double thread_time();

/// A path through a routine: what it finds in memory, and a run of it that answers a digest of what it computed.
struct Path {
    void (*set_up)();
    u32 (*play)(Call&);
};

/// The digest of a path and what the body reported on it.
std::pair<u32, Report> outcome(host::Body, const Path&);

/// A path through the same routine in the notation and in a literal translation: both must compute and report the
/// same. They take turns in short bursts of `plays` and the median ratio of their times counts, so that a busy machine
/// slows both alike; the program fails where the notation takes more than `allowed_ratio` times as long.
void against_literal(benchmark::State&, host::Body notation, host::Body literal, const Path&, int plays,
                     double allowed_ratio);

/// Times `work` and adds the time per guest instruction to the results.
template <class Work>
void measure(benchmark::State& state, Work work) {
    using benchmark::Counter;
    for (auto _ : state) work();
    state.counters["per_instruction"] = Counter(double(report.instructions), Counter::kIsRate | Counter::kInvert);
}

}  // namespace bench
