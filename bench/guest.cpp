#include "bench/guest.h"

namespace bench {
namespace {

/// Loads cast no shadow here: with one, the cycles depend on where in its block each instruction stands.
template <class T>
u32 timed_load(psx_context*, u32 address, u32, u32) {
    ++report.loads;
    return peek<T>(address);
}

u64 count_block(psx_context*, u32 pc, u32 instructions, u32) {
    ++report.blocks;
    report.block_addresses += pc;
    report.instructions += instructions;
    return 0;
}

void count_fetch(psx_context*, u32 pc) {
    ++report.fetches;
    report.fetch_addresses += pc;
}

const overlay_callbacks& callbacks() {
    static const overlay_callbacks table{
        .check_interrupts_at = [](psx_context*, u32) { return ++report.checks, u64{}; },
        .cycle_sink = [](u32 cycles) { report.cycles += cycles; },
        .gte_execute = [](psx_context*, u32) {},
        .load_word = timed_load<u32>,
        .load_half = timed_load<u16>,
        .load_byte = timed_load<u8>,
        .icache_fetch = count_fetch,
        .slice_block = count_block,
        // The coprocessor computes nothing: its results are what a benchmark has put into the context.
        .gte_read_data = [](psx_context* ctx, u8 number) { return ctx->gte_data[number]; },
        .gte_read_ctrl = [](psx_context* ctx, u8 number) { return ctx->gte_ctrl[number]; },
        .gte_write_data = [](psx_context* ctx, u8 number, u32 value) { ctx->gte_data[number] = value; },
        .gte_write_ctrl = [](psx_context* ctx, u8 number, u32 value) { ctx->gte_ctrl[number] = value; },
    };
    return table;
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
    ctx.gpr[29] = 0x801FFF00;
    ctx.pending_load_target = psx_no_load;
    ctx.read32 = peek<u32>, ctx.read16 = peek<u16>, ctx.read8 = peek<u8>;
    ctx.write32 = poke<u32>, ctx.write16 = poke<u16>, ctx.write8 = poke<u8>;
}

}  // namespace bench
