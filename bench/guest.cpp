/*
 * Runs guest routines on one flat memory and one global report, so that two translations of a
 * routine can be compared for behaviour first and for speed second. load() gives a module the
 * callback table, whose entries count and digest what a body reports, and Call prepares memory,
 * report and context. outcome() plays a path once from cleared memory; against_literal() times the
 * two bodies only if their outcomes agree. Since every Call shares the memory and the report,
 * constructing one wipes what an earlier set_up wrote.
 */
#include "bench/guest.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {
namespace {

/// Loads cast no shadow here: with one, the cycles depend on where in its block each instruction stands.
/// A load's register and base mask are left out of its digest: the notation keeps a value whose role is not known
/// in its scratch register, and names the base only where it knows it.
template <class T>
u32 timed_load(psx_context*, u32 address, u32, u32) {
    ++report.loads;
    add_to_digest(report.load_digest, u64(address) << 32 | sizeof(T));
    return peek<T>(address);
}

template <class T>
void counted_store(u32 address, u32 value) {
    ++report.stores;
    // Address and value already fill the 64 bits, so the width takes a second step. Without it,
    // storing 5 as a byte and as a word at the same address would give the same digest.
    add_to_digest(report.store_digest, u64(address) << 32 | value);
    add_to_digest(report.store_digest, sizeof(T));
    poke<T>(address, value);
}

// `what` keeps the kinds of register access apart: data reads count as 0 to 31, control reads from
// 32, data writes from 64 and control writes from 96, so a write to data register 2 enters as 66.
// Commands enter unchanged.
void count_coprocessor(u32 what, u32 value = 0) {
    ++report.coprocessor_calls;
    add_to_digest(report.coprocessor_digest, u64(what) << 32 | value);
}

u64 count_block(psx_context*, u32 pc, u32 instructions, u32) {
    ++report.blocks;
    add_to_digest(report.block_digest, u64(pc) << 32 | instructions);
    report.instructions += instructions;
    // HEAD in the literal bodies returns early on a nonzero low word; zero lets the block run on.
    return 0;
}

void count_fetch(psx_context*, u32 pc) {
    ++report.fetches;
    add_to_digest(report.fetch_digest, pc);
}

const overlay_callbacks& callbacks() {
    static const overlay_callbacks table{
        .check_interrupts_at =
            [](psx_context*, u32 pc) {
                ++report.checks;
                add_to_digest(report.check_digest, pc);
                return u64{};
            },
        .cycle_sink = [](u32 cycles) { report.cycles += cycles; },
        .gte_execute = [](psx_context*, u32 command) { count_coprocessor(command); },
        .load_word = timed_load<u32>,
        .load_half = timed_load<u16>,
        .load_byte = timed_load<u8>,
        .icache_fetch = count_fetch,
        .slice_block = count_block,
        // The coprocessor computes nothing: its results are what a benchmark has put into the context.
        .gte_read_data = [](psx_context* ctx, u8 number) { return count_coprocessor(number), ctx->gte_data[number]; },
        .gte_read_ctrl = [](psx_context* ctx,
                            u8 number) { return count_coprocessor(32 + number), ctx->gte_ctrl[number]; },
        .gte_write_data =
            [](psx_context* ctx, u8 number, u32 value) {
                count_coprocessor(64 + number, value);
                ctx->gte_data[number] = value;
            },
        .gte_write_ctrl =
            [](psx_context* ctx, u8 number, u32 value) {
                count_coprocessor(96 + number, value);
                ctx->gte_ctrl[number] = value;
            },
    };
    return table;
}

/// Names what differs, with the notation's value first.
std::string differences(const std::pair<u32, Report>& ours, const std::pair<u32, Report>& theirs) {
    const auto& [a, b] = std::pair{ours.second, theirs.second};
    // Report's defaulted comparison covers every field, so a new counter needs a row here too, or
    // a mismatch in it alone would be reported with no name.
    const std::pair<const char*, u64 Report::*> fields[] = {
        {"cycles", &Report::cycles},
        {"instructions", &Report::instructions},
        {"blocks", &Report::blocks},
        {"block digest", &Report::block_digest},
        {"fetches", &Report::fetches},
        {"fetch digest", &Report::fetch_digest},
        {"checks", &Report::checks},
        {"check digest", &Report::check_digest},
        {"loads", &Report::loads},
        {"load digest", &Report::load_digest},
        {"stores", &Report::stores},
        {"store digest", &Report::store_digest},
        {"coprocessor calls", &Report::coprocessor_calls},
        {"coprocessor digest", &Report::coprocessor_digest},
    };
    std::string text = ours.first != theirs.first ? "the result" : "";
    for (const auto& [name, field] : fields) {
        if (a.*field == b.*field) continue;
        text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(a.*field) + " against "
                + std::to_string(b.*field);
    }
    return text;
}

}  // namespace

host::Module load(const std::string& name, const std::filesystem::path& folder) {
    host::Module module(folder / (name + host::Module::extension));
    module.init(callbacks());
    return module;
}

Call::Call(host::Body body) : body_(body) {
    if (!body) throw host::Error("the module lacks the routine to be timed");
    std::memset(memory, 0, sizeof memory);
    report = {};
    // The stack pointer: masked by peek and poke, it lies 256 bytes below the end of the 2 MB of
    // RAM, and the stack grows down from there.
    ctx.gpr[29] = 0x801FFF00;
    ctx.pending_load_target = psx_no_load;
    ctx.read32 = peek<u32>, ctx.read16 = peek<u16>, ctx.read8 = peek<u8>;
    ctx.write32 = counted_store<u32>, ctx.write16 = counted_store<u16>, ctx.write8 = counted_store<u8>;
}

double thread_time() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e9 * double(now.tv_sec) + double(now.tv_nsec);
}

std::pair<u32, Report> outcome(host::Body body, const Path& path) {
    Call call(body);
    // Has to follow the constructor, which would clear what it writes.
    path.set_up();
    report = {};
    const u32 digest = path.play(call);
    return {digest, report};
}

void against_literal(benchmark::State& state, host::Body notation, host::Body literal, const Path& path, int plays,
                     double allowed_ratio) {
    if (const auto ours = outcome(notation, path), theirs = outcome(literal, path); ours != theirs) {
        return fail(state, "the notation and the literal translation report or compute different things: "
                               + differences(ours, theirs));
    }
    // Both Calls must exist before set_up, as each constructor clears the shared memory. set_up
    // runs just once here, so play itself has to renew whatever an earlier play used up.
    Call ours(notation), theirs(literal);
    path.set_up();
    const auto time_of_some_plays = [&](Call& call) {
        const double start = thread_time();
        for (int i = 0; i != plays; ++i) path.play(call);
        return thread_time() - start;
    };
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(time_of_some_plays(ours) / time_of_some_plays(theirs));
    std::ranges::sort(ratios);
    // The upper middle value for an even count: 1000 iterations pick index 500.
    const double ratio = ratios[ratios.size() / 2];
    state.counters["ratio"] = ratio;
    if (ratio > allowed_ratio) fail(state, "the notation takes " + std::to_string(ratio) + " times as long");
}

}  // namespace bench
