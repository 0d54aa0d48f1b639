/*
 * Turns a library file into a module whose functions can be looked up by guest address. The
 * constructor checks the interface version, fetches the required functions, then builds two
 * parallel arrays, sorted addresses and their bodies, which `find()` searches.
 */
#include "host/module.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "host/library.h"

namespace host {
namespace {

constexpr std::string_view body_prefix = "func_";

}  // namespace

std::string hex(u32 address) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", address);
    return digits;
}

template <class Function>
Function Module::require(const std::string& symbol) const {
    void* address = find_symbol(library_.get(), symbol);
    if (!address) throw Error(name_ + " is no overlay module: it doesn't export " + symbol);
    return reinterpret_cast<Function>(address);
}

Module::Module(const std::filesystem::path& path) : name_(path.stem().string()), library_(open_library(path)) {
    // Checked before anything else is fetched, since the other signatures depend on the version.
    if (const s32 abi = require<s32 (*)()>("overlay_abi")(); abi != overlay_abi_version) {
        throw Error(name_ + " has overlay_abi " + std::to_string(abi) + ", but this host needs "
                    + std::to_string(overlay_abi_version));
    }
    pair_id_ = require<decltype(pair_id_)>("overlay_pair_id");
    init_ = require<decltype(init_)>("overlay_init");
    flush_cycles_ = require<decltype(flush_cycles_)>("overlay_flush_cycles");

    for (const std::string& symbol : exported_names(library_.get())) {
        if (!symbol.starts_with(body_prefix)) continue;
        u32 address = 0;
        std::from_chars(symbol.data() + body_prefix.size(), symbol.data() + symbol.size(), address, 16);
        entries_.push_back(address);
    }
    std::ranges::sort(entries_);
    // The name is rebuilt from the number, so it must have eight upper-case digits, as in
    // `func_80106388`; any other spelling makes `require()` throw. Sorting has to come first, to
    // keep both arrays in step.
    for (const u32 address : entries_) bodies_.push_back(require<Body>(std::string(body_prefix) + hex(address)));
    // These three are optional: a missing one stays null, where `require()` would throw.
    store_mark_ = static_cast<const u32*>(find_own_symbol(library_.get(), "g_debug_last_store_pc"));
    store_table_ = static_cast<const u32**>(find_own_symbol(library_.get(), "g_debug_store_table"));
    store_shift_ = static_cast<const u32*>(find_own_symbol(library_.get(), "g_debug_store_shift"));
}

Body Module::find(u32 address) const {
    const auto entry = std::ranges::lower_bound(entries_, address);
    return entry != entries_.end() && *entry == address ? bodies_[size_t(entry - entries_.begin())] : nullptr;
}

std::vector<std::filesystem::path> modules_in(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw Error("there is no folder " + folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == Module::extension) files.push_back(file.path());
    // A directory is listed in no particular order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace host
