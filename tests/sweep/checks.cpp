#include "tests/sweep/checks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "tests/sweep/guest.h"
#include "tests/sweep/random_state.h"

namespace sweep {
namespace {

using host::hex;

/// How far around a routine's start, and beyond any block found, resume points are looked for.
constexpr u32 reach = 0x4000;
constexpr u32 runs_from_entry = 32, more_for_each_block = 4, entry_budget = 160;
constexpr u32 runs_from_resume_point = 16, resume_budget = 24;
/// For each of those, this many runs look for a rare path. They are repeated for comparison only if they find one.
constexpr u32 scouts = 6;

constexpr const char* register_names[] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2", "t3",
                                          "t4",   "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7",
                                          "t8",   "t9", "k0", "k1", "gp", "sp", "fp", "ra", "hi", "lo"};

using Events = std::vector<Event>;

std::string describe(Events::const_iterator event, const Events& events) {
    if (event == events.end()) return "nothing more";
    const std::string place = " in block " + hex(event->within);
    switch (event->kind) {
        case Event::block:
            return "block " + hex(event->address);
        case Event::store:
            return "a " + std::to_string(event->bytes) + "-byte store of " + hex(event->value) + " at "
                   + hex(event->address) + place;
        case Event::call:
            return "a call of " + hex(event->address) + place;
        default:
            return "a jump to " + hex(event->address) + place;
    }
}

class Examiner {
public:
    Examiner(const Export& subject, u64 seed, Listings listings)
        : subject_(subject), seed_(mix(seed, subject.entry)), listings_(listings) {}

    Verdict examine(u32 effort, const std::function<void(u32)>& starting) {
        starting(subject_.entry);
        check_entry();
        find_resume_points();
        check_blocks();
        try_from(0, effort * (runs_from_entry + more_for_each_block * u32(points_.size())), entry_budget);
        judge_trampled_frames();
        for (const u32 point : points_) {
            if (repeats_a_lower_stub()) break;
            starting(point);
            try_from(point, effort * runs_from_resume_point, resume_budget);
        }
        judge_listed_stores();
        return {std::move(faults_),   u32(points_.size()),   runs_,
                unreached(),          fingerprint_,          {seams_.begin(), seams_.end()},
                std::move(unstored_), std::move(load_runs_), std::move(access_runs_)};
    }

private:
    /// The stubs of one alias body share all its resume points.
    bool repeats_a_lower_stub() const {
        const auto& entries = subject_.secondary_entries;
        return subject_.stub && !entries.empty() && entries.front() < subject_.entry;
    }

    void report(Check check, const std::string& detail) {
        if (std::ranges::count(faults_, check, &Fault::check) == 0) faults_.push_back({check, detail});
    }

    void report(const Trial& trial, Check check, const std::string& detail) {
        report(check, detail + " (run from " + (trial.start ? hex(trial.start) : "the entry") + ")");
    }

    // ---- without running a block ----

    void check_entry() {
        for (const u32 pc : {0u, subject_.entry}) {
            const Probe found = probe(subject_, pc);
            if (!found.resumed)
                report(Check::entry, "it has no block at its own address");
            else if (found.block != subject_.entry)
                report(Check::entry, "it starts at " + hex(found.block));
            else if (found.reported_entry != subject_.entry)
                report(Check::entry, "it does not report its entry");
        }
    }

    /// True for a resume point; any other address must be refused.
    bool knock(u32 pc) {
        const Probe found = probe(subject_, pc);
        if (found.resumed && found.block == pc) {
            if (found.worked)
                report(Check::resume, "resuming at " + hex(pc) + " does work before the block: is there a load in the "
                                      "arguments of a RUN, or code above ROUTINE or SECTION?");
            counts_[pc] = found.count;
            return true;
        }
        if (found.resumed)
            report(Check::foreign, "pc " + hex(pc) + " resumes at " + hex(found.block));
        else if (found.worked)
            report(Check::foreign, "the foreign pc " + hex(pc) + " runs code");
        else if (!found.refused)
            report(Check::foreign, "the foreign pc " + hex(pc) + " is not reported");
        return false;
    }

    void find_resume_points() {
        u32 end = subject_.entry + reach;
        for (u32 pc = subject_.origin - reach; pc < end; pc += 4)
            if (knock(pc)) end = std::max(end, pc + reach);
        for (const u32 pc : {4u, subject_.entry + 2, subject_.entry & 0x1FFFFFFF, ~0u}) knock(pc);
        for (const auto& [point, count] : counts_) points_.push_back(point);
    }

    /// A resume point inside the block before it is a landing, and ends where that block ends.
    void check_blocks() {
        u32 before = 0, end = 0;
        for (const auto& [point, count] : counts_) {
            if (s32(count) < 1) report(Check::blocks, "block " + hex(point) + " has no instructions");
            if (point < end && point + 4 * count == end) continue;
            if (point < end)
                report(Check::blocks, "block " + hex(before) + " of " + std::to_string(counts_[before])
                                          + " instructions overlaps block " + hex(point));
            before = point;
            end = point + 4 * count;
        }
    }

    // ---- runs ----

    void try_from(u32 start, u32 runs, u32 budget) {
        for (u32 i = 0; i < runs * (1 + scouts) && !endless_; ++i) {
            const Trial trial{&subject_, points_, start, mix(mix(seed_, start), i), budget};
            if (!ran_soundly(trial, straight_)) continue;
            ++runs_;
            seams_.insert(straight_.seams.begin(), straight_.seams.end());
            note_listed_stores();
            check_frame(trial);
            add_to_fingerprint();
            note_loads(trial);
            if (listings_.accesses) note_accesses(trial, i);
            if (!note_edges() && i >= runs) continue;
            check_resuming(trial);
            if (straight_.called) check_poison(trial);
        }
    }

    bool ran_soundly(const Trial& trial, Trace& trace) {
        run(trial, trace);
        if (!trace.fault) return true;
        report(trial, trace.fault->check, trace.fault->detail);
        endless_ |= trace.fault->check == Check::endless;
        return false;
    }

    /// A run in which a store hit the saved registers is judged only if no run that returned kept clear of them: a
    /// random index may reach into the frame, but a fixed offset that does so reaches into it every time.
    void check_frame(const Trial& trial) {
        const Trace& trace = straight_;
        if (trial.start || subject_.entry != subject_.origin || trace.strayed) return;
        if (trace.out_of_budget || trace.exits.empty() || trace.events.back().kind != Event::jump) return;
        const Event& exit = trace.events.back();
        const Registers& last = trace.exits.back();
        if (exit.address != last[ra]) return;  // a tail jump
        if (exit.address != spent_return_address && trace.lowest_sp == stack_top && last[sp] > stack_top)
            return;  // the tail of some other routine

        const std::string fault = frame_fault(exit, last, trace);
        if (!trace.trampled) {
            returned_clear_of_the_frame_ = true;
            if (!fault.empty()) report(trial, Check::frame, fault);
        } else if (!fault.empty() && trampled_frame_.empty()) {
            trampled_frame_ = fault + " (run from the entry)";
        }
    }

    static std::string frame_fault(const Event& exit, const Registers& last, const Trace& trace) {
        const std::string returns = "block " + hex(exit.within) + " returns ";
        if (exit.address == spent_return_address) return returns + "through the ra of its last call";
        if (last[sp] != stack_top) return returns + "with sp off by " + std::to_string(s32(last[sp] - stack_top));
        if (exit.address != caller && trace.lowest_sp < stack_top)
            return returns + "to " + hex(exit.address) + ", not to its caller";
        for (const u32 number : callee_saved)
            if (last[number] != callers_value(number)) return returns + "without restoring " + register_names[number];
        return {};
    }

    void judge_trampled_frames() {
        if (!returned_clear_of_the_frame_ && !trampled_frame_.empty())
            report(Check::frame, trampled_frame_ + ", and in every run that returned a store hit its saved registers");
    }

    void check_resuming(Trial trial) {
        trial.sliced = true;
        if (!ran_soundly(trial, other_)) return;
        const auto [one, other] = std::ranges::mismatch(straight_.events, other_.events);
        if (one != straight_.events.end() || other != other_.events.end())
            return report(trial, Check::resume,
                          "running straight gives " + describe(one, straight_.events) + ", resuming at every block "
                              + describe(other, other_.events));

        size_t exit = 0;
        for (auto event = straight_.events.cbegin(); event != straight_.events.cend(); ++event) {
            if (event->kind != Event::call && event->kind != Event::jump) continue;
            const Registers &expected = straight_.exits[exit], &actual = other_.exits[exit];
            ++exit;
            if (const auto differing = std::ranges::mismatch(expected, actual).in1; differing != expected.end())
                return report(trial, Check::resume,
                              std::string("resuming at every block changes ")
                                  + register_names[differing - expected.begin()] + " at "
                                  + describe(event, straight_.events));
        }
    }

    /// Whether the two are the same store to the stack of a register that nothing has set since a call.
    static bool saves_leftover(const Event& one, const Event& other, const Trial& first, const Trial& second) {
        if (one.kind != Event::store || other.kind != Event::store) return false;
        if (one.address != other.address || !on_stack(one.address)) return false;
        const u32 mask = mask_of(one.bytes);
        return std::ranges::any_of(caller_saved, [&](u32 number) {
            return one.value == (poison(first, number) & mask) && other.value == (poison(second, number) & mask);
        });
    }

    void check_poison(const Trial& first) {
        Trial second = first;
        second.other_poison = true;
        if (!ran_soundly(second, other_)) return;

        const Events &ones = straight_.events, &others = other_.events;
        const auto is_effect = [](const Event& event) { return event.kind != Event::block; };
        for (auto one = ones.begin(), other = others.begin();; ++one, ++other) {
            one = std::find_if(one, ones.end(), is_effect);
            other = std::find_if(other, others.end(), is_effect);
            const bool one_ended = one == ones.end(), other_ended = other == others.end();
            if (one_ended && (other_ended || straight_.out_of_budget)) return;
            if (other_ended && other_.out_of_budget) return;
            if (!one_ended && !other_ended) {
                const bool same = one->kind == other->kind && one->bytes == other->bytes
                                  && one->address == other->address
                                  && (one->kind != Event::store || one->value == other->value);
                if (same || saves_leftover(*one, *other, first, second)) continue;
            }
            return report(first, Check::poison,
                          "a caller-saved register is read after a call: " + describe(one, ones) + " becomes "
                              + describe(other, others));
        }
    }

    void add_to_fingerprint() {
        for (const Event& event : straight_.events)
            fingerprint_.effects =
                mix(fingerprint_.effects + event.kind * 8 + event.bytes, u64{event.address} << 32 | event.value);
        for (const Registers& exit : straight_.exits)
            for (const u32 number : {2, 4, 5, 6, 7}) fingerprint_.registers = mix(fingerprint_.registers, exit[number]);
    }

    /// Their order is the body's alone: the same sweep gives every build the same state, so two builds of one
    /// routine that load in different orders part here.
    void note_loads(const Trial& trial) {
        for (const Load& load : straight_.loads)
            fingerprint_.loads = mix(fingerprint_.loads + load.bytes, load.address);
        fingerprint_.loads = mix(fingerprint_.loads, straight_.loads.size());
        if (!listings_.loads) return;
        std::string line = "from " + (trial.start ? hex(trial.start) : "the entry") + ":";
        u32 block = 0;
        for (const Load& load : straight_.loads) {
            if (std::exchange(block, load.within) != load.within) line += " [" + hex(block) + "]";
            line += " " + std::string(1, "?bh?w"[load.bytes]) + hex(load.address);
        }
        load_runs_.push_back(std::move(line));
    }

    /// What the print of each block that a run ran names, with the block before it and the records numbered as the
    /// block first meets them: a run whose every block has a shape that another run has shown already shows nothing
    /// new, however often it went round a loop.
    static std::vector<u64> shapes_of(const Trace& trace, u32 start) {
        std::vector<u64> shapes;
        std::vector<u32> records;
        const auto cell = [&](u32 address) -> u64 {
            // A random number for a pointer names no known cell: all such are one.
            const bool named = address - 0x80000000 < 0x200000 || address - 0x1F800000 < 0x400 || on_stack(address);
            if (address - record_area >= record_count * record_size) return named ? address : 1;
            const u32 record = (address - record_area) / record_size;
            auto known = std::ranges::find(records, record);
            if (known == records.end()) known = records.insert(records.end(), record);
            return u64(known - records.begin() + 1) << 32 | address % record_size;
        };
        u64 shape = mix(start, 0);
        u32 block = start;
        auto load = trace.loads.begin();
        size_t store = 0;
        for (u32 at = 0; at <= trace.events.size(); ++at) {
            for (; load != trace.loads.end() && load->after == at; ++load)
                shape = mix(shape + load->bytes, cell(load->address));
            if (at == trace.events.size()) break;
            const Event& event = trace.events[at];
            if (event.kind == Event::block) {
                shapes.push_back(shape);
                records.clear();
                shape = mix(u64{block} << 32 | event.address, 1);
                block = event.address;
            } else if (event.kind == Event::store) {
                shape = mix(mix(shape + 8 + event.bytes, cell(event.address)), trace.store_marks[store++]);
            } else if (event.kind == Event::call) {
                shape = mix(mix(shape + 16, cell(event.address)), event.value);
            } else {
                shape = mix(shape + 24, 0);  // a jump: where to is random state's, or the caller's
            }
        }
        shapes.push_back(shape);
        return shapes;
    }

    /// Each run from the entry or from a call's return address, which no random table word led astray, that shows a
    /// block in a new shape, as the tests print a row with PRINT_ROWS=accesses, so that what reads that print reads
    /// the sweep's runs as well: a line for its start, then its loads, stores, calls and jumps in the order in which
    /// they came.
    void note_accesses(const Trial& trial, u32 number) {
        const Trace& trace = straight_;
        for (const Event& event : trace.events)
            if (event.kind == Event::call) call_returns_.insert(event.value);
        // A run from a block that no call returns to starts in the middle of what a reader holds together, and one
        // that a random table word took to some block goes on in the middle of it.
        if ((trial.start && !call_returns_.contains(trial.start)) || trace.strayed) return;
        bool is_new = false;
        for (const u64 shape : shapes_of(trace, trial.start)) is_new |= shapes_.insert(shape).second;
        if (!is_new) return;
        const std::string& module = subject_.module->name();
        std::string text = "run in func_" + hex(subject_.entry) + ".from-"
                           + (trial.start ? hex(trial.start) : std::string("entry")) + ".run-" + std::to_string(number)
                           + ": " + hex(trial.start ? trial.start : subject_.entry) + " of " + module + "\n";
        auto load = trace.loads.begin();
        size_t store = 0, exit = 0;
        for (u32 at = 0; at <= trace.events.size(); ++at) {
            for (; load != trace.loads.end() && load->after == at; ++load)
                text += "  load  " + width_name(load->bytes) + cell_text(load->address) + " -> "
                        + value_text(load->value) + "\n";
            if (at == trace.events.size()) break;
            const Event& event = trace.events[at];
            if (event.kind == Event::store) {
                text +=
                    "  store " + width_name(event.bytes) + cell_text(event.address) + " = " + value_text(event.value);
                if (const u32 mark = trace.store_marks[store++]) text += ", marked " + hex(mark);
                text += "\n";
            } else if (event.kind == Event::call) {
                const Registers& at_call = trace.exits[exit++];
                text += "  call " + hex(event.address) + "(";
                for (u32 number = 4; number < 8; ++number)
                    text += (number > 4 ? ", " : "") + value_text(at_call[number]);
                text += ") back at " + hex(event.value) + "\n";
            } else if (event.kind == Event::jump) {
                ++exit;
                text += "  jump " + hex(event.address) + "\n";
            }
        }
        access_runs_.push_back(std::move(text));
    }

    static std::string width_name(u32 bytes) { return bytes == 1 ? "byte " : bytes == 2 ? "half " : "word "; }

    static std::string short_hex(u32 value) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string text;
        do text.insert(text.begin(), digits[value % 16]);
        while (value /= 16);
        return "0x" + text;
    }

    static std::string value_text(u32 value) { return value < 10 ? std::to_string(value) : short_hex(value); }

    /// A record of the random state by its number, as the tests name theirs; the stack by its distance from the top.
    static std::string cell_text(u32 address) {
        if (address - record_area < record_count * record_size) {
            const u32 offset = (address - record_area) % record_size;
            return "record(" + std::to_string((address - record_area) / record_size) + ")"
                   + (offset ? "+" + short_hex(offset) : "");
        }
        if (on_stack(address))
            return address < stack_top ? "stack-" + std::to_string(stack_top - address)
                                       : "stack+" + std::to_string(address - stack_top);
        return short_hex(address);
    }

    // ---- listed store addresses ----

    void note_listed_stores() {
        if (straight_.store_table) {
            store_table_ = straight_.store_table;
            store_shift_ = straight_.store_shift;
        }
        listed_marks_.insert(straight_.listed_marks.begin(), straight_.listed_marks.end());
        for (const Event& event : straight_.events)
            if (event.kind == Event::block) ran_.insert(event.address);
    }

    /// The first block that holds an address, if a resume point's does.
    std::optional<u32> block_holding(u32 address) const {
        for (const auto& [point, count] : counts_)
            if (point <= address && address < point + 4 * count) return point;
        return std::nullopt;
    }

    /// Each address that the body's table lists in its stretch lies in a block, and some store takes it as its
    /// mark. One that no store of a block that ran takes may be a store made in another block, or one on a path that
    /// random state seldom takes: that is only a hint. A block that no run reached is not judged.
    void judge_listed_stores() {
        if (!store_table_) return;
        std::string outside;
        u32 outside_count = 0;
        for (const u32* listed = store_table_; *listed; ++listed) {
            const u32 address = *listed + store_shift_;
            if (listed_marks_.contains(address) || !subject_.spans(address)) continue;
            const auto block = block_holding(address);
            if (!block)
                outside += (outside_count++ ? ", " : " ") + hex(address);
            else if (ran_.contains(*block))
                unstored_.push_back(address);
        }
        if (outside_count == 1) report(Check::stores, "the listed store address" + outside + " lies in no block");
        if (outside_count > 1) report(Check::stores, "the listed store addresses" + outside + " lie in no block");
    }

    // ---- coverage ----

    /// True if the run left some block in a new way: to another block, or after another number of stores.
    bool note_edges() {
        u32 from = 0, stores = 0;
        bool through_host = false, is_new = false;
        for (const Event& event : straight_.events) {
            through_host |= event.kind == Event::jump;
            stores += event.kind == Event::store;
            if (event.kind != Event::block) continue;
            if (from && ways_.insert(mix(u64{from} << 32 | event.address, 2 * stores + through_host)).second) {
                (through_host ? host_edges_ : edges_)[from].insert(event.address);
                is_new = true;
            }
            from = event.address;
            stores = 0;
            through_host = false;
        }
        return ways_.insert(mix(from, stores)).second || is_new;
    }

    std::vector<u32> unreached() {
        std::set<u32> reached;
        std::vector<u32> open = subject_.secondary_entries;
        open.push_back(subject_.entry);
        while (!open.empty()) {
            const u32 block = open.back();
            open.pop_back();
            if (!reached.insert(block).second) continue;
            const auto& next = edges_[block];
            open.insert(open.end(), next.begin(), next.end());
            // A table jump with cases of its own leaves to the host only for a word that is none of them.
            if (next.size() < 2) open.insert(open.end(), host_edges_[block].begin(), host_edges_[block].end());
        }
        std::vector<u32> rest;
        std::ranges::set_difference(points_, reached, std::back_inserter(rest));
        return rest;
    }

    const Export& subject_;
    const u64 seed_;
    const Listings listings_;
    std::vector<std::string> load_runs_, access_runs_;
    std::unordered_set<u64> shapes_;  // of the blocks of the runs printed
    std::set<u32> call_returns_;      // the return addresses of the calls of the runs so far
    std::map<u32, u32> counts_;       // of the block at each resume point
    std::vector<u32> points_;
    std::map<u32, std::set<u32>> edges_, host_edges_;
    std::unordered_set<u64> ways_;
    Trace straight_{}, other_{};
    std::vector<Fault> faults_;
    Fingerprint fingerprint_;
    std::set<Seam> seams_;
    bool endless_ = false;
    u32 runs_ = 0;
    bool returned_clear_of_the_frame_ = false;
    std::string trampled_frame_;        // the first fault of a run in which a store hit the saved registers
    const u32* store_table_ = nullptr;  // of the body, where it lists its store addresses and some store looked
    u32 store_shift_ = 0;
    std::set<u32> listed_marks_;  // the listed addresses that stores took
    std::set<u32> ran_;           // the blocks that the runs started
    std::vector<u32> unstored_;   // listed addresses in blocks that ran, which no store took
};

}  // namespace

Verdict examine(const Export& subject, u64 seed, u32 effort, Listings listings,
                const std::function<void(u32)>& starting) {
    return Examiner(subject, seed, listings).examine(effort, starting);
}

}  // namespace sweep
