/*
 * Finds what a built body holds by running it, not by reading its code. lay_out probes one address
 * after another for places where the body resumes, then gives those places as resume points to two
 * kinds of run: one-block runs that collect the return addresses of calls, and longer runs from
 * the entry that watch registers go to the stack. The blocks must come first, since both later
 * steps need them. Seeds are made from addresses and small counters, so a repeated call starts
 * from the same random state.
 */
#include "tests/sweep/layout.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>

#include "tests/sweep/guest.h"
#include "tests/sweep/random_state.h"

namespace sweep {
namespace {

using host::hex;

/// How far around a routine's start, and beyond any block found, resume points are looked for: as the sweep does.
constexpr u32 reach = 0x4000;
/// Runs of one block from each resume point, with other random state each, to hear its calls.
constexpr u32 runs_from_each_block = 6;
/// Runs from the entry, to see the frame opened: the one that saves most registers counts.
constexpr u32 runs_from_entry = 8, entry_budget = 160;

// The end of the search moves with the blocks found, so it stops only after 0x4000 bytes without
// one: a block at 80109034 carries it on to 8010D034. Going upwards also gives the ascending order
// that lay_out relies on.
std::vector<Block> find_blocks(const Export& subject) {
    std::vector<Block> blocks;
    u32 end = subject.entry + reach;
    for (u32 pc = subject.origin - reach; pc < end; pc += 4) {
        const Probe found = probe(subject, pc);
        // A probe may come to a block that starts elsewhere; the address probed is then no resume
        // point of its own.
        if (!found.resumed || found.block != pc) continue;
        blocks.push_back({pc, found.count});
        end = std::max(end, pc + reach);
    }
    return blocks;
}

std::vector<u32> hear_calls(const Export& subject, const std::vector<u32>& points) {
    std::set<u32> returns;
    Trace trace{};
    for (const u32 point : points)
        for (u32 seed = 0; seed < runs_from_each_block; ++seed) {
            // With a budget of one block, a call that is heard belongs to the block at this point.
            run({&subject, points, point, mix(point, seed), 1}, trace);
            for (const Event& event : trace.events)
                if (event.kind == Event::call) returns.insert(event.value);
        }
    return {returns.begin(), returns.end()};
}

/// The register whose caller's value a word is, if it is one that a frame keeps.
std::optional<u32> kept_register(u32 value) {
    if (!is_callers_value(value)) return std::nullopt;
    // The caller's values stand 0x1000 apart: 80611000 less the start of the area is 0x11000,
    // which gives 17, s1.
    const u32 number = (value - callers_area) >> 12;
    if (number == ra || std::ranges::count(callee_saved, number)) return number;
    return std::nullopt;
}

void find_frame(const Export& subject, const std::vector<u32>& points, Layout& layout) {
    if (subject.entry != subject.origin) return;  // only a run from a routine's own entry has the caller's values
    Trace trace{};
    for (u32 seed = 0; seed < runs_from_entry; ++seed) {
        run({&subject, points, 0, mix(subject.entry, seed), entry_budget}, trace);
        std::vector<Save> saves;
        for (const Event& event : trace.events) {
            if (event.kind != Event::store || event.bytes != 4 || !on_stack(event.address)) continue;
            const auto number = kept_register(event.value);
            // Only the first store of a register counts, so a later copy on the stack changes
            // neither its place in the order nor its offset.
            if (number && std::ranges::find(saves, *number, &Save::number) == saves.end())
                saves.push_back({*number, event.address - trace.lowest_sp});
        }
        // The first run always sets the layout, so a frame that saves nothing still gets its size.
        // A later run must save strictly more, and it replaces saves and size together, because
        // the offsets are measured from that run's own lowest sp.
        if (seed == 0 || saves.size() > layout.saves.size()) {
            layout.saves = std::move(saves);
            layout.frame_bytes = stack_top - trace.lowest_sp;
        }
    }
}

}  // namespace

Layout lay_out(const Export& subject) {
    Layout layout;
    layout.blocks = find_blocks(subject);
    std::vector<u32> points;
    for (const Block& block : layout.blocks) {
        points.push_back(block.address);
        // Six instructions at 80109000 end at 80109018: a block that starts there joins the
        // stretch, while one at 8010901C would open another.
        const u32 end = block.address + 4 * block.count;
        // A landing lies inside the block before it.
        if (!layout.stretch.empty() && layout.stretch.back().first <= block.address
            && block.address <= layout.stretch.back().second)
            layout.stretch.back().second = std::max(layout.stretch.back().second, end);
        else
            layout.stretch.emplace_back(block.address, end);
    }
    layout.return_addresses = hear_calls(subject, points);
    find_frame(subject, points, layout);
    return layout;
}

std::string listed(const std::vector<Block>& blocks) {
    std::string text;
    for (const Block& block : blocks)
        text += (text.empty() ? "" : ", ") + hex(block.address) + ':' + std::to_string(block.count);
    return text;
}

const char* register_name(u32 number) {
    static constexpr const char* names[] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                            "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                            "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};
    // hi and lo, 32 and 33, lie past the table and give a question mark.
    return number < std::size(names) ? names[number] : "?";
}

void describe(std::ostream& out, const Layout& layout) {
    out << "  holds    ";
    for (size_t i = 0; i < layout.stretch.size(); ++i)
        out << (i ? ", " : "") << hex(layout.stretch[i].first) << '-' << hex(layout.stretch[i].second);
    out << (layout.stretch.empty() ? "no block\n" : "\n");
    out << "  blocks   " << layout.blocks.size() << ": " << listed(layout.blocks) << '\n';

    if (!layout.return_addresses.empty()) {
        out << "  returns  ";
        for (size_t i = 0; i < layout.return_addresses.size(); ++i) {
            const u32 address = layout.return_addresses[i];
            out << (i ? ", " : "") << hex(address);
            if (std::ranges::find(layout.blocks, address, &Block::address) == layout.blocks.end())
                out << " (no block here)";
        }
        out << '\n';
    }

    if (layout.frame_bytes || !layout.saves.empty()) {
        out << "  frame    " << layout.frame_bytes << " bytes, saved in order:";
        for (const Save& save : layout.saves) out << ' ' << register_name(save.number) << "@sp+" << save.offset;
        out << (layout.saves.empty() ? " nothing\n" : "\n");
    }
}

}  // namespace sweep
