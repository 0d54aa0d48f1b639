// An overlay module, loaded from its shared library.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/callbacks.h"

namespace host {

/// All that goes wrong in the host is thrown as this, with a message for people.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A `func_` export.
using Body = u64 (*)(psx_context*);

/// "80106388"
std::string hex(u32 address);

class Module {
public:
    /// ".so" or ".dll"
    static const char* const extension;

    /// Throws if the file can't be loaded, is no overlay module or speaks another version of the interface.
    explicit Module(const std::filesystem::path& path);

    /// The file's name without its extension.
    const std::string& name() const { return name_; }
    u64 pair_id() const { return pair_id_(); }
    void init(const overlay_callbacks& callbacks) const { init_(&callbacks); }
    void flush_cycles() const { flush_cycles_(); }

    /// The export for that address, or null.
    Body find(u32 address) const;
    /// The addresses of all `func_` exports, ascending.
    const std::vector<u32>& entries() const { return entries_; }
    /// Where the module notes the address of the store under way, for a debugger; null where its file doesn't say.
    const u32* store_mark() const { return store_mark_; }
    /// Where it notes, at a store that the running body's table of store addresses marks, that table (it may be
    /// cleared) and how far the running copy stands from it; null where its file doesn't say.
    const u32** store_table() const { return store_table_; }
    const u32* store_shift() const { return store_shift_; }

private:
    template <class Function>
    Function require(const std::string& symbol) const;

    std::string name_;
    std::shared_ptr<void> library_;
    u64 (*pair_id_)();
    void (*init_)(const overlay_callbacks*);
    void (*flush_cycles_)();
    std::vector<u32> entries_;
    std::vector<Body> bodies_;  // in the order of `entries_`
    const u32* store_mark_;
    const u32** store_table_;
    const u32* store_shift_;
};

/// The module files of a folder, sorted by name. Throws if there is no such folder.
std::vector<std::filesystem::path> modules_in(const std::filesystem::path& folder);

}  // namespace host
