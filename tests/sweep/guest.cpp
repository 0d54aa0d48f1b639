#include "tests/sweep/guest.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <utility>

#include "tests/sweep/random_state.h"

namespace sweep {
namespace {

using host::hex;

static_assert(caller == callers_value(ra));

/// More than a loop over a 16-bit count needs.
constexpr u32 most_accesses_in_a_block = 1 << 20;
/// How far from a routine's start an address is still taken for one of its own.
constexpr u32 neighbourhood = 0x20000;

/// Keeps the random streams apart from one another and from the addresses of memory.
enum Stream : u64 {
    registers = u64{1} << 32,
    answers = u64{2} << 32,
    poisons = u64{3} << 32,
    gte = u64{4} << 32,
    margins = u64{5} << 32,
};

/// What happened during one native call of a body.
struct Visit {
    u32 head = 0, end = 0;  // the current block
    u32 landing = 0;        // the last jump's target, while no block has started there
    u32 accesses = 0;       // in it
    u32 sliced_at = 0, sliced_count = 0;
    u32 reported_entry = 0;
    bool sliced = false, refused = false, worked_early = false;
};

// The callbacks carry no pointer of ours, so their state is global.
psx_context cpu;
Memory memory;
Visit visit;
const Trial* trial;  // null during a probe
Trace* trace;
std::jmp_buf escape;
u32 blocks_left, draws;
u32 loaded_ra, loaded_neighbour;  // the last word loaded into ra, and the last that names code nearby
bool slice_is_fresh;
std::vector<u32> handed;  // the addresses in the overlays that random state gave the body in this run

void hand(u32 value) {
    if (in_overlays(value)) handed.push_back(value);
}

/// Whether the body made this address of the overlays itself, as a constant or from one.
bool made_by_body(u32 value) { return in_overlays(value) && std::ranges::find(handed, value) == handed.end(); }

bool near_subject(u32 address) { return address - trial->subject->origin + neighbourhood < 2 * neighbourhood; }
u64 draw(Stream stream) { return mix(trial->seed, stream + draws++); }
u32& reg(u32 number) { return number == hi ? cpu.hi : number == lo ? cpu.lo : cpu.gpr[number]; }

void fail(Check check, std::string detail) {
    if (!trace->fault) trace->fault = Fault{check, std::move(detail)};
}

/// The fields that hold a routine in the records of the sweep and in the main actor: the behaviour at +0x1C, and a
/// drawer at +0x18 or +0x7C.
bool holds_a_routine(u32 address) {
    constexpr u32 main_actor = 0x800E7E80;
    const u32 offset =
        address - record_area < record_count * record_size ? address % record_size : address - main_actor;
    return offset == 0x18 || offset == 0x1C || offset == 0x7C;
}

/// Notes a piece of a body's work. False if it is done outside any block.
bool work() {
    if (!visit.head) visit.worked_early = true;
    if (++visit.accesses > most_accesses_in_a_block && trial) std::longjmp(escape, 1);
    return trial && visit.head;
}

template <u32 bytes>
u32 read(u32 address) {
    if (!work()) return 0;
    const u32 value = memory.read(address, bytes);
    trace->loads.push_back({address, bytes, visit.head, value, u32(trace->events.size())});
    hand(value);
    return value;
}

template <u32 bytes>
u32 load(psx_context*, u32 address, u32 target, u32) {
    if (!work()) return 0;
    const u32 value = memory.read(address, bytes);
    trace->loads.push_back({address, bytes, visit.head, value, u32(trace->events.size())});
    hand(value);
    if (target == ra) loaded_ra = value;
    if (near_subject(value)) loaded_neighbour = value;
    return value;
}

/// Where the body lists its store addresses, a store in a block that holds some of them takes one as its mark.
void check_listed_store() {
    const host::Module& module = *trial->subject->module;
    const u32** noted = module.store_table();
    if (!noted || !*noted || !module.store_mark() || !module.store_shift()) return;
    const u32* listed = std::exchange(*noted, nullptr);  // so that a store of a body without a table finds none
    const u32 shift = *module.store_shift(), mark = *module.store_mark();
    trace->store_table = listed;
    trace->store_shift = shift;
    const u32 from = visit.landing ? visit.landing : visit.head;
    bool block_lists = false, listed_mark = false;
    for (; *listed; ++listed) {
        const u32 address = *listed + shift;
        block_lists |= from <= address && address < visit.end;
        listed_mark |= address == mark;
    }
    if (listed_mark)
        trace->listed_marks.push_back(mark);
    else if (block_lists)
        fail(Check::stores, "a store in block " + hex(from) + " finds none of the addresses listed there left: it "
                                "keeps the mark " + hex(mark));
}

template <u32 bytes>
void write(u32 address, u32 value) {
    if (!work()) return;
    memory.write(address, bytes, value);
    if (bytes == 4 && made_by_body(value) && holds_a_routine(address)) trace->seams.push_back({Seam::word, value});
    trace->events.push_back({Event::store, bytes, address, value, visit.head});
    const u32* mark = trial->subject->module->store_mark();
    trace->store_marks.push_back(mark ? *mark : 0);
    trace->lowest_sp = std::min(trace->lowest_sp, cpu.gpr[sp]);
    check_listed_store();
}

u64 slice_block(psx_context*, u32 address, u32 count, u32) {
    if (!trial || !blocks_left || (trial->sliced && !slice_is_fresh)) {
        visit.sliced = true;
        visit.sliced_at = address;
        visit.sliced_count = count;
        return 1;
    }
    slice_is_fresh = false;
    --blocks_left;
    visit.head = address;
    visit.end = address + 4 * count;
    visit.landing = visit.accesses = 0;
    trace->events.push_back({Event::block, 0, address, count, address});
    trace->lowest_sp = std::min(trace->lowest_sp, cpu.gpr[sp]);
    return 0;
}

void icache_fetch(psx_context*, u32 address) {
    if (!visit.head) visit.worked_early = true;
    if (visit.landing && address >= visit.landing) return;  // a table has led into the middle of a block
    if (trial && visit.head && address != visit.head && (address < visit.head || address >= visit.end))
        fail(Check::fetch, "block " + hex(visit.head) + " fetches the line at " + hex(address));
}

/// The results are random: the sweep needs every branch on them taken, not their arithmetic.
void gte_execute(psx_context*, u32) {
    if (!work()) return;
    for (u32 number = 7; number < 28; ++number) cpu.gte_data[number] = random_number(draw(gte));
    cpu.gte_ctrl[31] = draw(gte) % 4 ? 0 : u32(draw(gte));
}

/// One for the whole of a trial. Some sites take another way when it is positive.
s32 x_margin() {
    static constexpr s32 choices[] = {0, 0, 53, -4};
    return trial ? choices[mix(trial->seed, margins) % std::size(choices)] : 0;
}

void clear_cpu() {
    cpu = {};
    cpu.read32 = read<4>, cpu.read16 = read<2>, cpu.read8 = read<1>;
    cpu.write32 = write<4>, cpu.write16 = write<2>, cpu.write8 = write<1>;
    cpu.pending_load_target = cpu.last_load_target = psx_no_load;
}

void set_up_registers() {
    clear_cpu();
    for (u32 number = 1; number <= lo; ++number) reg(number) = random_word(draw(registers));
    for (u32& value : cpu.gte_data) value = random_number(draw(gte));
    cpu.gpr[sp] = stack_top;
    cpu.gpr[ra] = caller;
    for (u32 number = 1; number <= lo; ++number) hand(reg(number));
    if (!trial->start && trial->subject->entry == trial->subject->origin)
        for (const u32 number : callee_saved) cpu.gpr[number] = callers_value(number);
}

void return_from_callee() {
    for (const u32 number : caller_saved) hand(reg(number) = poison(*trial, number));
    hand(cpu.gpr[v0] = random_answer(draw(answers)));
    cpu.gpr[ra] = spent_return_address;
    trace->called = true;
}

void note_exit(Event::Kind kind) {
    if (kind == Event::call && made_by_body(cpu.pc)) trace->seams.push_back({Seam::call, cpu.pc});
    trace->events.push_back({kind, 0, cpu.pc, kind == Event::call ? cpu.gpr[ra] : 0, visit.head});
    Registers& now = trace->exits.emplace_back();
    for (u32 number = 0; number <= lo; ++number) now[number] = reg(number);
}

/// The body of the same routine that would be asked to resume at `address`.
const Export* holder_of(u32 address) {
    const Export* subject = trial->subject;
    if (subject->spans(address)) return subject;
    const auto sibling = std::ranges::find_if(subject->siblings, [&](auto* body) { return body->spans(address); });
    return sibling != subject->siblings.end() ? *sibling : nullptr;
}

/// Why the host enters a body.
enum class Arrival { start, slice, call, jump };

void judge_return_to(u32 pc) {
    if (!trial->subject->module->find(pc))
        fail(Check::return_address, "a call returns to " + hex(pc) + ", which is no resume point");
}

void judge_refusal(Arrival arrival, u32 pc) {
    if (visit.head)
        fail(Check::bad_entry, "block " + hex(visit.head) + " goes on at " + hex(cpu.pc) + ", which is no block");
    else if (arrival == Arrival::slice)
        fail(Check::resume, "block " + hex(pc) + " runs but is no resume point: is it outside its RUN's range?");
    else if (arrival == Arrival::call)
        judge_return_to(pc);
}

void follow() {
    const Export* body = trial->subject;
    Arrival arrival = Arrival::start;
    u32 pc = trial->start, settled_ra = cpu.gpr[ra];
    while (body) {
        visit = {};
        cpu.pc = pc;
        slice_is_fresh = arrival == Arrival::slice;
        if (const u32** noted = body->module->store_table()) *noted = nullptr;
        body->body(&cpu);
        if (visit.refused) return judge_refusal(arrival, pc);
        if (trace->fault) return;

        if (visit.sliced) {
            trace->out_of_budget = !blocks_left;
            if (trace->out_of_budget) return;
            arrival = Arrival::slice;
            pc = visit.sliced_at;
            continue;
        }
        if (!visit.head) return fail(Check::resume, "entered at " + hex(pc) + ", it leaves without running a block");

        // A call shows only in ra: it holds an address nearby, which did not come out of a frame.
        const u32 link = cpu.gpr[ra];
        if (link != settled_ra && link != loaded_ra && near_subject(link)) {
            note_exit(Event::call);
            return_from_callee();
            arrival = Arrival::call;
            pc = link;
            // What follows a call at the very end of a stretch may be another module's.
            const bool ends_stretch = body->ends_range_at(pc);
            body = holder_of(pc);
            if (!body && !ends_stretch) judge_return_to(pc);
        } else {
            note_exit(Event::jump);
            arrival = Arrival::jump;
            pc = cpu.pc;
            if (pc != link && !holder_of(pc) && made_by_body(pc)) trace->seams.push_back({Seam::jump, pc});
            if (pc == link || !near_subject(pc)) return;
            const Export* const left = std::exchange(body, holder_of(pc));
            if (body == left || pc == loaded_neighbour) {
                // The block may count on registers that the true way to it sets.
                trace->strayed = true;
                for (const u32 number : caller_saved) hand(reg(number) = random_word(draw(registers)));
            }
        }
        settled_ra = cpu.gpr[ra];
    }
}

}  // namespace

const overlay_callbacks& callbacks() {
    static const overlay_callbacks table = [] {
        overlay_callbacks t{};
        t.check_interrupts = t.check_interrupts_at = [](psx_context*, u32 pc) -> u64 { return visit.landing = pc, 0; };
        t.log_call_entry = [](u32 entry) -> u64 { return visit.reported_entry = entry, 0; };
        t.native_bad_entry = [](psx_context*, u32, u32) -> u64 { return visit.refused = true, 0; };
        t.slice_block = slice_block;
        t.icache_fetch = icache_fetch;
        t.load_word = load<4>, t.load_half = load<2>, t.load_byte = load<1>;
        t.ws_x_margin = x_margin;
        t.gte_execute = gte_execute;
        t.gte_read_data = [](psx_context*, u8 number) { return cpu.gte_data[number % 32]; };
        t.gte_read_ctrl = [](psx_context*, u8 number) { return cpu.gte_ctrl[number % 32]; };
        t.gte_write_data = [](psx_context*, u8 number, u32 value) { work(), cpu.gte_data[number % 32] = value; };
        t.gte_write_ctrl = [](psx_context*, u8 number, u32 value) { work(), cpu.gte_ctrl[number % 32] = value; };
        return t;
    }();
    return table;
}

Probe probe(const Export& subject, u32 pc) {
    static const auto untouched = [] {
        std::array<u32, 32> values;
        for (u32 number = 0; number < 32; ++number) values[number] = number ? u32(mix(0, number)) : 0;
        return values;
    }();
    if (!cpu.read32) clear_cpu();
    trial = nullptr;
    visit = {};
    std::ranges::copy(untouched, cpu.gpr);
    cpu.pc = pc;
    subject.body(&cpu);
    return {.resumed = visit.sliced,
            .block = visit.sliced_at,
            .count = visit.sliced_count,
            .reported_entry = visit.reported_entry,
            .refused = visit.refused && cpu.pc == pc,
            .worked = visit.worked_early || std::memcmp(untouched.data(), cpu.gpr, sizeof cpu.gpr) != 0};
}

u32 poison(const Trial& of, u32 number) {
    const u64 bits = mix(of.seed, poisons + u64{number});
    const u32 value = random_word(bits);
    if (!of.other_poison) return value;
    return value && bits & 0x200 ? 0 : ~value;
}

void run(const Trial& to_run, Trace& result) {
    trial = &to_run;
    trace = &result;
    result.events.clear();
    result.loads.clear();
    result.store_marks.clear();
    result.exits.clear();
    result.fault.reset();
    result.out_of_budget = result.called = result.strayed = false;
    result.lowest_sp = stack_top;
    result.seams.clear();
    result.store_table = nullptr;
    result.store_shift = 0;
    result.listed_marks.clear();
    handed.clear();
    blocks_left = to_run.budget;
    draws = loaded_ra = loaded_neighbour = 0;
    memory.reset(to_run.seed, to_run.resume_points);
    set_up_registers();

    if (setjmp(escape))
        fail(Check::endless, "block " + hex(visit.head) + " loops without a marker for as long as guest data says");
    else
        follow();
    trace->trampled = memory.trampled();
}

}  // namespace sweep
