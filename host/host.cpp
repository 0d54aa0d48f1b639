/*
 * Runs guest routines by calling native bodies and deciding, each time one comes back, where to go
 * on. `run()` reads the `cpu.pc` that a body has left, takes it for a return, a call or a jump,
 * keeps the open calls in `callers_`, and has `continue_at()` find a body for the next address.
 * `enter()` makes the native call; while it lasts, the callbacks reach the host through `current`.
 * A failure inside a body is recorded in `failure_`, and `enter()` throws it once the body is
 * back.
 */
#include "host/host.h"

#include <algorithm>
#include <utility>

#include "host/resident.h"
#include "host/watchdog.h"

namespace host {
namespace {

/// No two addresses of one routine lie further apart.
constexpr u32 routine_reach = 0x8000;
/// More than a loop over a 16-bit count needs.
constexpr u32 most_accesses_in_a_block = 1 << 20;

// The addresses are unsigned, so the smaller is taken from the larger. 0x80010000 reaches
// 0x80017FFF, but no longer 0x80018000.
bool within_reach(Address a, Address b) { return std::max(a, b) - std::min(a, b) < routine_reach; }

/// The host whose body is running: the memory functions and the cycle sink are given no context.
thread_local Host* current;

}  // namespace

/// Timing is nominal: a load takes one cycle, hi and lo are waited for, and the cache and the GTE are always ready.
struct Host::Callbacks {
    static constexpr u32 gte_flag = 31, multiply_cycles = 9;

    template <u32 bytes>
    static u32 read(Address address) {
        // A bad load yields 0, so that the body can run on to its next exit.
        return current->check_access("load from", address) ? current->memory.read(address, bytes) : 0;
    }

    template <u32 bytes>
    static void write(Address address, u32 value) {
        if (!current->check_access("store to", address)) return;
        // The hook comes first, so it can still read the old value from `memory`. A refused store
        // reaches neither.
        current->on_store(address, bytes, value);
        current->memory.write(address, bytes, value);
    }

    template <u32 bytes>
    static u32 timed_load(psx_context*, Address address, u32, u32) {
        ++current->cycles;
        const u32 value = read<bytes>(address);
        current->on_load(address, bytes, value);
        return value;
    }

    static u64 slice_block(psx_context*, Address block, u32, u32) {
        Host& host = *current;
        NativeCall::reached(block);
        host.block_ = block;
        host.accesses_in_block_ = 0;
        if (host.blocks_ == host.block_budget) host.fail("no end after " + std::to_string(host.blocks_) + " blocks");
        // With `blocks_per_slice` at 3, three announcements are counted and the fourth ends the
        // slice. That one isn't counted, and it moves `slice_start_` up to 3; when `enter()`
        // resumes at `block_` and the block is announced again, the difference is 0 and it runs.
        const bool due = host.blocks_per_slice != 0 && host.blocks_ - host.slice_start_ == host.blocks_per_slice;
        host.slice_ended_ = due || !host.failure_.empty();
        if (host.slice_ended_)
            host.slice_start_ = host.blocks_;
        else
            ++host.blocks_;
        return host.slice_ended_;
    }

    static void gte_execute(psx_context* cpu, u32 command) {
        // Cleared before the hook runs, so that flags set by the hook stay for the body to read.
        cpu->gte_ctrl[gte_flag] = 0;
        try {
            current->on_gte_command(command);
        } catch (const std::exception& error) {
            current->fail(error.what());
        }
    }

    // The registers that bodies write through the host are all signed halfwords.
    static void gte_write_data(psx_context* cpu, u8 number, u32 value) { cpu->gte_data[number % 32] = u32(s16(value)); }
    // Cut to 16 bits and sign-extended: 0x00018000 is kept as 0xFFFF8000. The modulo keeps the
    // number within the 32 registers.
    static void gte_write_ctrl(psx_context* cpu, u8 number, u32 value) { cpu->gte_ctrl[number % 32] = u32(s16(value)); }

    static u32 widen(u32 value) {
        const auto replacement = current->widened_constants.find(value);
        return replacement == current->widened_constants.end() ? value : replacement->second;
    }

    // A template, so that one name fits callbacks with different parameter lists.
    template <class... Arguments>
    static u64 unsupported(Arguments...) {
        current->fail("a host service was called that no body needs");
        return 0;
    }

    static void fill_transfers(overlay_callbacks& table) {
        // Static, because the table keeps their addresses after this function has returned.
        static u32 call_bails;
        static u64 first_bails, resolved_bails;
        table.check_interrupts = table.check_interrupts_at = [](psx_context*, u32) -> u64 { return 0; };
        table.slice_block = slice_block;
        // After a fall-through, `enter()` takes `entered_` for the body to resume. The comma makes
        // the answer 0.
        table.log_call_entry = [](u32 entry) -> u64 { return current->entered_ = entry, 0; };
        table.native_bad_entry = [](psx_context*, u32, u32) -> u64 { return current->bad_entry_ = true; };
        table.game_text_native_ok = [](u32) -> u64 { return current->native_fall_through; };
        table.dispatch_call = table.unknown_dispatch = unsupported;
        table.syscall = unsupported;
        table.restore_state_escape = table.rfe_mark_escape = unsupported;
        table.call_bail_counter = &call_bails;
        table.bail_first_counter = &first_bails;
        table.bail_resolved_counter = &resolved_bails;
    }

    static void fill_timing(overlay_callbacks& table) {
        table.cycle_sink = [](u32 cycles) { current->cycles += cycles; };
        table.load_word = timed_load<4>;
        table.load_half = timed_load<2>;
        table.load_byte = timed_load<1>;
        table.lwc2_read = [](psx_context* cpu, u32 address) { return timed_load<4>(cpu, address, 0, 0); };
        table.mult_latency_s = table.mult_latency_u = [](u32, u32) { return multiply_cycles; };
        // With a latency of 9, a product begun at cycle 100 is ready at 109. A stall at 103 moves
        // the clock to 109; one at 120 leaves it alone.
        table.muldiv_set = [](psx_context*, u32 latency) { current->product_ready_ = current->cycles + latency; };
        table.muldiv_stall = [](psx_context*) { current->cycles = std::max(current->cycles, current->product_ready_); };
        table.icache_fetch = table.gte_read = [](psx_context*, u32) {};
        table.gte_stall = [](psx_context*) {};
    }

    static void fill_gte(overlay_callbacks& table) {
        table.gte_execute = gte_execute;
        table.gte_read_data = [](psx_context* cpu, u8 number) { return cpu->gte_data[number % 32]; };
        table.gte_read_ctrl = [](psx_context* cpu, u8 number) { return cpu->gte_ctrl[number % 32]; };
        table.gte_write_data = gte_write_data;
        table.gte_write_ctrl = gte_write_ctrl;
        table.gte_precision_store = [](u32, u8) {};
    }

    static void fill_wide_screen(overlay_callbacks& table) {
        table.ws_x_margin = [] { return current->x_margin; };
        table.ws_angle_widen = widen;
        table.ws_backdrop_x = table.ws_backdrop_value = table.ws_sprite_tag = table.ws_player_x_bound = unsupported;
        table.ws_depth_bound = table.ws_plane_nx = table.ws_xclip_bound = unsupported;
        table.ws_cull_keep_result = table.ws_aspect_cone_result = unsupported;
    }
};

Address Host::store_mark() const {
    const u32* mark = in_native_code_ ? in_native_code_->store_mark() : nullptr;
    return mark ? *mark : 0;
}

const overlay_callbacks& Host::callbacks() {
    // Built once, on first use. One table serves all hosts because its functions look the host up
    // in `current`.
    static const overlay_callbacks table = [] {
        overlay_callbacks all{};
        Callbacks::fill_transfers(all);
        Callbacks::fill_timing(all);
        Callbacks::fill_gte(all);
        Callbacks::fill_wide_screen(all);
        return all;
    }();
    return table;
}

Host::Host() {
    // Register 0 keeps its zero. The others get distinct values, such as 0xDEAD5A04 for register
    // 1, which `check_access()` recognises in a bad address.
    for (u32 number = 1; number < 32; ++number) cpu.gpr[number] = poison(number);
    cpu.read32 = Callbacks::read<4>;
    cpu.read16 = Callbacks::read<2>;
    cpu.read8 = Callbacks::read<1>;
    cpu.write32 = Callbacks::write<4>;
    cpu.write16 = Callbacks::write<2>;
    cpu.write8 = Callbacks::write<1>;
    cpu.last_load_target = cpu.pending_load_target = psx_no_load;
}

Host::Export Host::find(Address entry) const {
    for (const Module* module : modules_)
        if (module->find(entry)) return {module, entry};
    return {};
}

bool Host::exports(Address entry) const { return find(entry).module != nullptr; }

Outcome Host::run(Address start, std::optional<Address> through) {
    for (const Module* module : modules_) module->init(callbacks());
    // The bottom entry has no body. Its return address is whatever `ra` holds now, so `ra` must be
    // set before the run: left poisoned, it makes the final return an error.
    callers_ = {{{}, start, cpu.gpr[reg::ra], cpu.gpr[reg::sp]}};
    running_ = {};
    // `cycles` is not among the counters reset here; it runs on from one run to the next.
    blocks_ = slice_start_ = accesses_in_block_ = 0;
    product_ready_ = 0;
    failure_.clear();

    if (!(through ? enter(find(*through), start) : continue_at(start))) {
        std::string names;
        for (const Module* module : modules_) names += " " + module->name();
        throw Error(hex(start) + " is no export or resume point of" + (through ? " " + hex(*through) + " in" : "")
                    + names);
    }
    for (;;) {
        Address next = cpu.pc;
        // Returns are tested before calls. The second comparison catches a body that jumps to `ra`
        // without reloading it after a call: it arrives at the poison, 0xDEAD5A7C, which is no
        // caller's address.
        if (next == callers_.back().return_address || next == cpu.gpr[reg::ra]) {
            if (next == poison(reg::ra)) throw Error("block " + hex(block_) + " returns without having restored ra");
            if (depth() == 0) return {Outcome::returned, next};
            resume_caller();
        } else if (is_call(next)) {
            // Taken before the hook, which may change the registers. The entry is pushed only
            // afterwards, so `depth()` inside `on_call` doesn't count the call being made.
            const Caller caller{running_, next, cpu.gpr[reg::ra], cpu.gpr[reg::sp]};
            const Callee callee = on_call(next);
            if (callee == Callee::stops) return {Outcome::stopped, next};
            callers_.push_back(caller);
            // An answered call is popped at once, so that it comes back as a real one does: the
            // caller's body is current again and `ra` is poisoned.
            if (callee == Callee::answered) {
                next = caller.return_address;
                resume_caller();
            }
        } else if (!on_jump(next)) {
            return {Outcome::left, next};
        }
        if (!continue_at(next)) return {Outcome::left, next};
    }
}

/// A body leaves for a call as it does for a jump; only a new return address in `ra` tells them apart.
bool Host::is_call(Address target) const {
    const Address ra = cpu.gpr[reg::ra];
    const Caller& caller = callers_.back();
    // A new `ra` must lie near the block that has just run, as the address after a call does. From
    // block 0x80106388, an `ra` of 0x80106398 means a call; the poison is far off and means a
    // jump.
    if (ra != caller.return_address) return within_reach(ra, block_);
    // The lower `sp` shows that the routine has opened a frame since it was called. Without that
    // test, a jump back to its own start would pass for a call.
    return target == caller.target && cpu.gpr[reg::sp] < caller.sp;  // recursion from the same site
}

/// Poisons `ra`, which is spent, so that the next call shows even if it is made from the same site.
void Host::resume_caller() {
    running_ = callers_.back().body;
    callers_.pop_back();
    cpu.gpr[reg::ra] = poison(reg::ra);
}

/// Runs whichever body holds `pc`: the one that ran last, one that starts there, or a neighbour in the same routine.
bool Host::continue_at(Address pc) {
    const Export last = running_;
    // Where modules overlap, an export of the module that ran last wins over the same address in
    // one attached earlier.
    if (last.module && last.module->find(pc)) return enter({last.module, pc}, pc);
    if (enter(last, pc) || enter(find(pc), pc)) return true;

    for (const Module* module : modules_) {
        const std::vector<u32>& entries = module->entries();
        // With entries at 0x80100000, 0x80100400 and 0x80100900, a `pc` of 0x80100500 is tried in
        // the second, then the first, then the third. Each try is a real call, which a body that
        // doesn't hold `pc` turns down. The entries are sorted, so the walk down can stop at the
        // first one out of reach.
        const auto above = std::ranges::upper_bound(entries, pc);
        for (auto entry = above; entry != entries.begin() && within_reach(*--entry, pc);)
            if (enter({module, *entry}, pc)) return true;
        if (above != entries.end() && within_reach(*above, pc) && enter({module, *above}, pc)) return true;
    }
    return false;
}

/// Runs a body up to its next exit, across the ends of slices. False, with nothing run, if it doesn't hold `pc`.
bool Host::enter(Export body, Address pc) {
    // A `cpu.pc` of 0 tells a body to start at its top, so 0 can't be passed on as a resume point.
    if (!body.module || pc == 0) return false;
    const u32 blocks_before = blocks_;
    const auto run_from = [&](Address resume_point) {
        // The outer values are put back afterwards, so a hook may run another host on the same
        // thread.
        Host* const outer = std::exchange(current, this);
        const Module* const outer_module = std::exchange(in_native_code_, body.module);
        bad_entry_ = slice_ended_ = false;
        cpu.pc = resume_point;
        entered_ = body.entry;
        {
            const NativeCall watched(body.module->name(), body.entry, native_call_limit);
            run_escapably(body.module->find(body.entry));
        }
        // After a native fall-through this is another export than the one called, and both the
        // next slice and `running_` must go on from there.
        body.entry = entered_;
        // Must come before `current` is put back, because `cycle_sink` adds to the current host.
        body.module->flush_cycles();
        in_native_code_ = outer_module;
        current = outer;
    };

    run_from(pc == body.entry ? 0 : pc);
    // A refusal before any block was counted only means that this is the wrong body, and the
    // caller tries another. A refusal after that is an error.
    if (bad_entry_ && blocks_ == blocks_before) return false;
    while (slice_ended_ && failure_.empty()) run_from(block_);
    if (bad_entry_) fail("it goes on at " + hex(cpu.pc) + ", which is no resume point");
    if (!failure_.empty()) throw Error(body.module->name() + " func_" + hex(body.entry) + ", " + failure_);
    running_ = body;
    return true;
}

// `check_access()` jumps back here out of an endless block. The frames in between are abandoned,
// so the callbacks on that path must hold no object that needs its destructor.
void Host::run_escapably(Body function) {
    if (setjmp(escape_) == 0) function(&cpu);
}

Host::Callee Host::on_call(Address target) {
    if (exports(target)) return Callee::runs;
    stub(target);
    return Callee::answered;
}

void Host::stub(Address target, std::optional<u32> result) {
    // Worked out first, because the loop below overwrites the arguments.
    if (!result) result = u32(math::compute(target, s32(cpu.gpr[reg::a0]), s32(cpu.gpr[reg::a1])).value_or(0));
    // Spoils registers 1 to 15, 24 and 25. 16 to 23 and those from `k0` up survive, as they do
    // across a real call. `v0` is spoilt too, so the result is stored last.
    for (u32 number = 1; number < reg::k0; ++number)
        if (number < reg::s0 || number >= reg::t8) cpu.gpr[number] = poison(number);
    cpu.hi = poison(32);
    cpu.lo = poison(33);
    cpu.gpr[reg::v0] = *result;
}

void Host::fail(const std::string& reason) {
    // The first failure is kept, since later ones may merely follow from the 0 that a bad load
    // returned.
    if (failure_.empty()) failure_ = "block " + hex(block_) + ": " + reason;
}

bool Host::check_access(const char* kind, Address address) {
    // `slice_block` resets the count, so it grows this far only in a block that loops without
    // announcing itself. The limit allows 16 accesses in each of 65,536 rounds.
    if (++accesses_in_block_ > most_accesses_in_a_block) {
        fail("it loops without a marker and never ends");
        std::longjmp(escape_, 1);
    }
    if (memory.is_mapped(address)) return true;
    // Only the upper half is compared, so a poisoned register plus a small offset is still
    // recognised.
    const bool poisoned = address >> 16 == poison(0) >> 16;
    fail(std::string(kind) + " " + hex(address) + ", outside guest memory"
         + (poisoned ? " (through a register that was never set, or that a call has spoilt)" : ""));
    return false;
}

}  // namespace host
