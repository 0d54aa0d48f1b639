/*
 * Checks that every export of every module in a folder can be entered. `enter_all()` loads the
 * modules one at a time and gives each a table of minimal callbacks; `enter()` then calls each
 * export on a blank machine and looks at the blocks it announced. The list of blocks is shared by
 * the whole file, so it is cleared before each call.
 */
#include "host/runner/enter.h"

#include <cstdio>
#include <vector>

#include "host/module.h"
#include "host/watchdog.h"

namespace runner {
namespace {

/// What the running export has announced.
std::vector<u32> blocks;

/// Without game data any address may come up, so this machine has no memory: all reads as zero.
psx_context blank_cpu() {
    psx_context cpu{};
    cpu.read32 = cpu.read16 = cpu.read8 = [](u32) { return 0u; };
    cpu.write32 = cpu.write16 = cpu.write8 = [](u32, u32) {};
    cpu.pending_load_target = psx_no_load;
    return cpu;
}

overlay_callbacks first_block_only() {
    overlay_callbacks table{};
    table.check_interrupts_at = [](psx_context*, u32) -> u64 { return 0; };
    table.slice_block = [](psx_context*, u32 block, u32, u32) -> u64 {
        host::NativeCall::reached(block);
        blocks.push_back(block);
        // The first announcement gets 0 and its block runs; the second gets 1, which ends the body
        // before another block starts.
        return blocks.size() > 1;
    };
    table.gte_execute = [](psx_context*, u32) {};
    table.gte_read_data = table.gte_read_ctrl = [](psx_context*, u8) { return 0u; };
    table.gte_write_data = table.gte_write_ctrl = [](psx_context*, u8, u32) {};
    return table;
}

void enter(const host::Module& module, u32 entry) {
    psx_context cpu = blank_cpu();
    blocks.clear();
    {
        const host::NativeCall watched(module.name(), entry, std::chrono::seconds(20));
        // Never null, because `entry` comes from the module's own list. `cpu.pc` is 0, so the body
        // starts at its top.
        module.find(entry)(&cpu);
    }
    module.flush_cycles();
    // The list is empty if the body came back without announcing anything.
    if (blocks.empty() || blocks.front() != entry)
        throw host::Error(module.name() + " func_" + host::hex(entry) + " doesn't start at its own address");
}

}  // namespace

void enter_all(const std::filesystem::path& folder) {
    const auto files = host::modules_in(folder);
    if (files.empty()) throw host::Error("there are no modules in " + folder.string());

    unsigned exports = 0;
    for (const auto& file : files) {
        const host::Module module(file);
        module.init(first_block_only());
        for (const u32 entry : module.entries()) enter(module, entry);
        exports += unsigned(module.entries().size());
    }
    std::printf("loaded %u modules and entered %u exports\n", unsigned(files.size()), exports);
}

}  // namespace runner
