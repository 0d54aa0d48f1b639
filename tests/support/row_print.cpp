// What a run leaves, printed as it happens when PRINT_ROWS is set: the arguments of every call out and the registers
// at every exit, with those that hold poison shown as dots, so that a reader sees what a body never wrote. With
// PRINT_ROWS=accesses, every load, store and GTE command comes in between, in the order in which the host saw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "tests/support/scripted_host.h"

namespace test {
namespace {

/// How many words above sp a callee may take for its fifth and later arguments.
constexpr u32 stack_arguments = 4;

std::string_view print_setting() {
    const char* setting = std::getenv("PRINT_ROWS");
    return setting && std::string_view(setting) != "0" ? setting : "";
}

/// "·" for the register's own poison, "·a1" for another's, which a body has copied from a register that held nothing.
/// A stack word, which is no register, shows whose poison it holds.
std::string register_text(u32 number, u32 value) {
    if (!is_poison(value)) return value_text(value);
    const u32 owner = (value - host::poison(0)) / 4;
    return owner == number ? "·" : std::string("·") + register_name(owner);
}

std::string registers_text(const psx_context& cpu) {
    std::string text;
    for (u32 number = 1; number < 34; ++number) {
        if (number == 26 || number == 27) continue;  // k0 and k1 belong to the kernel
        const u32 value = number == 32 ? cpu.hi : number == 33 ? cpu.lo : cpu.gpr[number];
        text += std::string(text.empty() ? "" : " ") + register_name(number) + "=" + register_text(number, value);
    }
    return text;
}

}  // namespace

void ScriptedHost::print_start() const {
    printing_ = !print_setting().empty();
    printing_events_ = print_setting() == "accesses";
    if (!printing_) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string test_name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
    std::cout << (row_name.empty() ? "run in " + test_name : "row \"" + row_name + "\" of " + test_name) << ": "
              << host::hex(start) << " of " << module_names << "\n";
}

void ScriptedHost::print_call(Address target) const {
    if (!printing_) return;
    std::string text = "  call " + host::hex(target) + "(";
    for (u32 n = 0; n < 4; ++n) text += (n ? ", " : "") + register_text(a0.index + n, cpu.gpr[a0.index + n]);
    // A stack word that nothing has written in this run holds nothing that the callee could use.
    const Address sp_now = cpu.gpr[sp.index];
    for (u32 n = 0; n < stack_arguments; ++n) {
        const Address word = host::Memory::canonical(sp_now + 16 + 4 * n);
        const bool written = std::ranges::any_of(
            writes, [&](const Write& w) { return w.address < word + 4 && w.address + w.bytes > word; });
        const u32 value = memory.is_mapped(word) ? memory.read(word, 4) : 0;
        // A saved register that held nothing shows whose poison it is.
        text += (n ? ", " : "; ") + (written || value != 0 ? register_text(~0u, value) : "·");
    }
    std::cout << text << ") back at " << host::hex(cpu.gpr[ra.index]) << "\n";
}

void ScriptedHost::print_event(const Event& event) const {
    if (!printing_events_) return;
    if (event.kind == Event::command) {
        std::cout << "  gte " << host::hex(event.address) << "\n";
        return;
    }
    const bool stored = event.kind == Event::store;
    std::string text =
        std::string(stored ? "  store " : "  load  ") + cell_text(event.address, event.bytes) + " "
        + (stored ? "= " : "-> ")
        + (is_poison(event.value) ? register_text(~0u, event.value) : value_text(event.value, event.bytes));
    if (event.saved) text += (stored ? ", save of " : ", reload of ") + std::string(register_name(event.saved));
    if (event.mark) text += ", marked " + host::hex(event.mark);
    std::cout << text << "\n";
}

void ScriptedHost::print_exit(const std::string& what) const {
    if (printing_) std::cout << "  " << what << ": " << registers_text(cpu) << "\n";
}

}  // namespace test
