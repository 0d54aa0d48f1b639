/*
 * Gives the tests their shared steps: loading a built module, calling one export, picking matches
 * out of the notes and filling memory.
 */
#include "tests/runtime/check_runs.h"

#include <regex>

#include "tests/support/paths.h"

host::Module CheckRuns::built(const std::string& name) {
    host::Module module{module_dir() / (name + host::Module::extension)};
    module.init(all_slots());
    return module;
}

std::string CheckRuns::call(const host::Module& module, u32 entry, u32 resume) {
    ctx.pc = resume;
    module.find(entry)(&ctx);
    return notes();
}

std::string CheckRuns::matches(const std::string& noted, const char* pattern, const char* form) {
    std::string found;
    const std::regex each{pattern};
    for (std::sregex_iterator it{noted.begin(), noted.end(), each}, end; it != end; ++it) {
        found += (found.empty() ? "" : " ") + it->format(form);
    }
    return found;
}

void CheckRuns::put_word(u32 address, u32 value) {
    // Only the low byte of the address counts, taken again for each byte, so 0x800BF544 fills
    // bytes 0x44 to 0x47 and a word at 0xFE wraps to the start.
    for (int i = 0; i < 4; ++i) memory[(address + i) & 0xFF] = u8(value >> (8 * i));
}

void CheckRuns::put_half(u32 address, u16 value) {
    memory[address & 0xFF] = u8(value);
    memory[(address + 1) & 0xFF] = u8(value >> 8);
}
