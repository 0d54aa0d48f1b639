// The stand-in host: runs the bodies of loaded modules, and stands in for everything they call. It is no emulator.
#pragma once

#include <chrono>
#include <csetjmp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/memory.h"
#include "host/module.h"

namespace host {

namespace reg {
enum : u32 { v0 = 2, a0 = 4, a1 = 5, s0 = 16, t8 = 24, k0 = 26, sp = 29, ra = 31 };
}

/// What a register holds when it holds nothing. It is no address in guest memory.
constexpr u32 poison(u32 number) { return 0xDEAD5A00 + 4 * number; }

/// How a run ended.
struct Outcome {
    enum Kind {
        returned,
        left,     // by a jump to an address that no module holds, or that `on_jump` refused
        stopped,  // at a call, because `on_call` said so
    } kind;
    Address address;  // where execution would go on
};

/// Derive from it to script callees and the GTE, and to watch a run.
class Host {
public:
    Host();
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    psx_context cpu{};
    Memory memory;

    u64 cycles = 0;
    u32 block_budget = 1'000'000;  // for one run; a run that needs more is taken never to end
    /// For one native call of a body: one that takes longer loops in native code, and ends the process.
    std::chrono::milliseconds native_call_limit{20'000};
    u32 blocks_per_slice = 0;          // 0: slices never end
    bool native_fall_through = false;  // a body may run on into the next one, unseen by `on_jump`
    s32 x_margin = 0;
    std::map<u32, u32> widened_constants;

    /// What every attached module is initialised with.
    static const overlay_callbacks& callbacks();

    /// The module must outlive the host. Where modules overlap, the one attached first holds the address.
    void attach(const Module& module) { modules_.push_back(&module); }
    bool exports(Address entry) const;

    /// Runs from an export or a resume point until that routine returns to `ra`. `through` names the export to enter,
    /// where several hold the point. Throws `Error` if nobody holds the start, on an access outside guest memory, and
    /// when the budget is spent or a block never ends.
    Outcome run(Address start, std::optional<Address> through = {});

protected:
    enum class Callee {
        answered,  // the hook has done the callee's work
        runs,      // its module does it
        stops,     // the run ends here
    };

    /// The arguments and the return address are in `cpu`. By default, runs what a module exports and stubs the rest.
    virtual Callee on_call(Address target);
    /// A body has left by a jump or a fall-through. False ends the run.
    virtual bool on_jump(Address) { return true; }
    /// A timed load, lwc2 and the halves of an unaligned word among them, once its value is read and before the body
    /// has it.
    virtual void on_load(Address, u32 /*bytes*/, u32 /*value*/) {}
    /// Before the store is made.
    virtual void on_store(Address, u32 /*bytes*/, u32 /*value*/) {}
    /// The GTE computes nothing: its results are what this puts in `cpu`.
    virtual void on_gte_command(u32 /*command*/) {}

    /// Does a stub's work: poisons the caller-saved registers and answers `result`; without one, 0 or what `math` says.
    void stub(Address target, std::optional<u32> result = {});
    /// The number of calls that have not returned yet.
    size_t depth() const { return callers_.size() - 1; }
    /// During `on_store`: the address that the running module has noted for that store, or 0 where it doesn't say.
    Address store_mark() const;

private:
    struct Callbacks;

    struct Export {
        const Module* module = nullptr;
        Address entry = 0;
    };
    struct Caller {
        Export body;  // to resume at the return address
        Address target, return_address, sp;
    };

    Export find(Address entry) const;
    bool enter(Export body, Address pc);
    void run_escapably(Body function);
    bool continue_at(Address pc);
    bool is_call(Address target) const;
    void resume_caller();
    void fail(const std::string& reason);
    bool check_access(const char* kind, Address address);

    std::vector<const Module*> modules_;
    std::vector<Caller> callers_;  // the first stands for whoever started the run
    Export running_;
    const Module* in_native_code_ = nullptr;  // the module whose body runs at this moment
    Address entered_ = 0;                     // the export that is running, which a native fall-through changes
    Address block_ = 0;                       // the last that was announced
    u32 blocks_ = 0, slice_start_ = 0, accesses_in_block_ = 0;
    u64 product_ready_ = 0;  // the cycle from which hi and lo can be read
    std::jmp_buf escape_;    // out of a block that never ends
    bool slice_ended_ = false, bad_entry_ = false;
    std::string failure_;  // nothing may be thrown through a body, so it waits here until the body is back
};

}  // namespace host
