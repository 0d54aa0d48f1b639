// The body protocol: entries, block heads and exits.
#include "runtime/blocks.h"

#include "runtime/instruction.h"

namespace psx {
namespace {

const View* body_at(Address entry) {
    u32 low = 0, high = module_body_count;
    while (low < high) {
        const u32 middle = (low + high) / 2;
        if (module_bodies[middle].entry < entry) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < module_body_count && module_bodies[low].entry == entry ? &module_bodies[low] : nullptr;
}

bool holds(const View& view, Address address) {
    if (address < view.first || address >= view.limit) return false;
    for (u32 i = 0; i < view.gap_count; ++i) {
        if (address < view.gaps[i].first) break;
        if (address < view.gaps[i].limit) return false;
    }
    return true;
}

/// The lowest secondary entry or gap at or after `address`, or else the end of the view's stretch.
Address next_split(const View& view, Address address) {
    Address split = view.limit;
    for (u32 i = 0; i < view.gap_count; ++i) {
        if (view.gaps[i].first >= address) {
            split = view.gaps[i].first;
            break;
        }
    }
    for (u32 i = 0; i < view.secondary_count; ++i) {
        const Address entry = view.secondary_entries[i];
        if (entry >= address && entry < split) return entry;
    }
    return split;
}

bool is_secondary_entry(const View& view, Address address) {
    return holds(view, address) && next_split(view, address) == address;
}

u64 refuse(psx_context* ctx, const View& view, Address address) {
    ctx->pc = address;
    return psx_native_bad_entry(ctx, view.entry, address);
}

/// A callback may run another body of this module meanwhile, so the run in progress is put back afterwards.
[[gnu::always_inline]] inline u64 run_from(psx_context* ctx, const View& view, Address start) {
    Run run{ctx, &view, start};
    run.unsplit_from = view.first;
    if ((view.absorbs.count | view.secondary_count | view.gap_count) == 0) run.unsplit_bytes = view.limit - view.first;
    Run* const outer = std::exchange(g_run, &run);
    Answer answer = view.routine();
    while (run.redirected) [[unlikely]] {
            run.redirected = false;
            answer = view.routine();
        }
    g_run = outer;
    return u64(answer);
}

/// The exit into the code that follows: no flush and no interrupt check.
Answer run_on(Address next) {
    Run& run = *g_run;
    finish_block<false>(run);
    const View* body = body_at(next);
    const u64 allowed = body ? psx_game_text_native_ok(next) : 0;
    if (u32(allowed)) return Answer{run_body(run.ctx, *body)};
    run.ctx->pc = next;
    return Answer{allowed};
}

[[gnu::always_inline]] inline bool start_block(Run& run, Address address, u32 count, bool straight) {
    psx_context* const ctx = run.ctx;
    const Address end = run.end;
    if (end) [[likely]] {
        finish_block(ctx, run.next, run.fetched, end);
        if (!straight) g_block_cbs.check_interrupts(ctx, address);
    } else if (s_pending_cycles) [[unlikely]] {
        psx_flush_cycles();  // those of a fall-through
    }
    return open_block(run, ctx, address, count);
}

/// A table jump into the middle of a block: a boundary, but no block head at which the slice could end.
void land_within(Run& run, Address address, u32 count) {
    finish_block(run);
    g_block_cbs.check_interrupts(run.ctx, address);
    run.next = address;
    run.end = address + 4 * count;
    run.marks_from = address;
    fetch_line(run, address);
}

/// A block of a routine that this module splits: it may lie in another body, be no block here, or end early.
[[gnu::noinline]] bool start_split_block(Run& run, Address address, u32 count, bool straight) {
    const View& view = *run.view;
    const bool running = run.end != 0, absorbed = address - view.absorbs.at < 4 * view.absorbs.count;
    if (absorbed && running) return false;
    if (absorbed || !holds(view, address)) {
        run.answer = !running ? bad_entry() : straight ? run_on(address) : leave(address);
        return true;
    }
    if (address + 4 * count == view.absorbs.at) count += view.absorbs.count;
    const u32 room = (next_split(view, address + 4) - address) / 4;
    return start_block(run, address, count < room ? count : room, straight);
}

}  // namespace

// ---- entries ----

void report_entry(Address entry) { debug_server_log_call_entry(entry); }

u64 run_body(psx_context* ctx, const View& view) {
    const Address resume = std::exchange(ctx->pc, 0), start = resume ? resume : view.entry;
    if (start == view.entry) debug_server_log_call_entry(view.entry);
    return run_from(ctx, view, start);
}

u64 run_alias_body(psx_context* ctx, const View& view, Address entry) {
    if (const Address resume = std::exchange(ctx->pc, 0)) return run_from(ctx, view, resume);
    return is_secondary_entry(view, entry) ? run_from(ctx, view, entry) : refuse(ctx, view, entry);
}

Answer bad_entry() { return Answer{refuse(g_run->ctx, *g_run->view, g_run->wanted)}; }

// ---- block heads ----

bool reach_block_slowly(Address address, u32 count, bool joins) {
    Run& run = *g_run;
    const View& view = *run.view;
    if (run.end || u64{address - view.first} + 4 * count > run.unsplit_bytes) [[unlikely]] {
        return start_split_block(run, address, count, joins && run.end == address);
    }
    psx_flush_cycles();  // those of a fall-through
    return open_block(run, run.ctx, address, count);
}

bool enter_within(Address home, u32 count) {
    Run& run = *g_run;
    const View& view = *run.view;
    const Address address = home + run.shift;
    if (address == view.entry || !holds(view, address) || is_secondary_entry(view, address)) {
        return join_block(home, count);
    }
    if (!run.end) {
        run.answer = bad_entry();
        return true;
    }
    const bool jumped_to = std::exchange(run.jumped, false) && run.selected == address;
    if (jumped_to) land_within(run, address, count);
    return false;
}

bool enter_landing(Address home, u32 count) {
    Run& run = *g_run;
    const View& view = *run.view;
    const Address address = home + run.shift;
    const bool jumped_to = std::exchange(run.jumped, false) && run.selected == address;
    if (jumped_to || !run.end || address == view.entry || !holds(view, address) || is_secondary_entry(view, address)) {
        return jumped_to ? enter_block(home, count) : join_block(home, count);
    }
    return false;  // the block in hand runs on
}

// ---- exits ----

Answer leave(Address target) {
    const Run& run = *g_run;
    psx_context* const ctx = run.ctx;
    finish_block(ctx, run.next, run.fetched, run.end);
    const u64 answer = psx_check_interrupts_at(ctx, target);
    ctx->pc = target;
    return Answer{answer};
}

Answer ret() { return leave(word(ra)); }

Answer leave_to_callee(Call call, Address home_return) {
    ra = home_return + g_run->shift;
    return leave(call.target);
}

Answer fall_through(Address home_next) { return run_on(home_next + g_run->shift); }

Answer continue_at(Address home) {
    g_run->wanted = moved(home);
    g_run->redirected = true;
    return {};
}

// ---- frames ----

void Frame::open(unsigned count) const {
    sp -= size;
    save_from(0, count);
}

void Frame::save_from(unsigned first, unsigned count) const {
    u64 places = slots >> 4 * first;
    for (u64 left = order >> 5 * first; left && count; left >>= 5, places >>= 4, --count) {
        Local<s32>{s32(saved_at + 4 * u32(places & 15))} = Int{int(left & 31)};
    }
}

// The game's compiler reloads ra first and then the rest from the highest register down, so that the return does not
// wait on its own load.
void Frame::reload_from(unsigned first, unsigned count) const {
    unsigned place = 0;
    for (u32 left = saved; left && count; ++place) {
        const int number = 31 - std::countl_zero(left);
        left &= ~(1u << number);
        if (place < first) continue;
        Int{number} = Local<s32>{s32(saved_at) + 4 * std::popcount(left)};
        --count;
    }
}

void Frame::close() const {
    reload_from(0, 12);
    sp += size;
}

Answer Frame::ret() const {
    close();
    return psx::ret();
}

Answer Frame::ret_from(unsigned first) const {
    reload_from(first, 12);
    sp += size;
    return psx::ret();
}

}  // namespace psx
