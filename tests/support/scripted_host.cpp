/*
 * Prepares registers and memory for a guest routine, runs it, answers its calls and GTE commands
 * from scripts and records what happens. play() starts the run, and the on_ hooks then fill calls,
 * commands, jumps, writes and events. A recorded call or command notes how many writes came before
 * it, so that get() can undo the later ones and read memory as it stood then. Registers that set()
 * fills are also kept in given_registers_, which play() applies at the start of a run and
 * on_call() applies after a stub.
 */
#include "tests/support/scripted_host.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace test {
namespace {

// Script keys below this are GTE command words, and guest addresses such as 0x80001000 sort above
// it, so on_gte_command() can end its scan of scripts_ here.
constexpr u32 command_limit = 1 << 25;

// The low six bits select the operation and the rest vary it: 0x0180001 and 0x0080001 both give 1.
constexpr u32 opcode(u32 command) { return command & 0x3F; }

// The deduced type lets get() read a const context and set() write through the same lookup. hi and
// lo are numbers 32 and 33 and must be picked before the remainder, which would turn them into 0
// and 1.
auto& register_in(auto& cpu, Place place) {
    if (place.kind == Place::gte_data) return cpu.gte_data[place.index % 32];
    if (place.kind == Place::gte_control) return cpu.gte_ctrl[place.index % 32];
    return place.index == hi.index ? cpu.hi : place.index == lo.index ? cpu.lo : cpu.gpr[place.index % 32];
}

/// Where a plain number goes as the answer to a GTE command.
Place result_of(u32 command) {
    if (opcode(command) == opcode(gte::nclip)) return gte::mac0;
    if (opcode(command) == opcode(gte::avsz3) || opcode(command) == opcode(gte::avsz4)) return gte::otz;
    if (opcode(command) == opcode(gte::dpcs)) return gte::rgb2;
    if (opcode(command) == opcode(gte::rtps)) return gte::sxy2;
    throw host::Error("GTE command " + host::hex(command) + " has no single result: answer it with sets(...)");
}

/// Of the registers that hold a word, the one that a frame saves.
u8 saved_register(u32 holders, u32 value) {
    constexpr u32 kept_across_calls = 0xFFu << 16 | 3u << 30;  // s0 to s7, fp and ra
    const u32 saved = holders & kept_across_calls;
    // Poison goes up by 4 per register, so the distance from poison(0) names the owner. The owner
    // counts only if it is among the holders.
    const u32 owner = (value - host::poison(0)) / 4;
    if (is_poison(value) && owner < 32 && saved >> owner & 1) return u8(owner);
    // With s1 and s3 both holding the value, bits 17 and 19 are set and the answer is 17. Without
    // a holder, countr_zero would give 32, hence the separate 0.
    return saved ? u8(std::countr_zero(saved)) : 0;
}

}  // namespace

const char* register_name(u32 number) {
    static constexpr const char* names[] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2", "t3",
                                            "t4",   "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7",
                                            "t8",   "t9", "k0", "k1", "gp", "sp", "fp", "ra", "hi", "lo"};
    return names[number % std::size(names)];
}

// The range starts at register 1, since register zero holds a real 0, and ends with lo, the
// highest number.
bool is_poison(u32 value) { return value >= host::poison(1) && value <= host::poison(lo.index); }

// The host poisons the general registers; a fresh machine's product registers hold nothing either.
ScriptedHost::ScriptedHost(Machine& machine) : machine_(machine) {
    cpu.hi = host::poison(hi.index);
    cpu.lo = host::poison(lo.index);
}

Address ScriptedHost::locate(Place cell, const Moment* moment) const {
    // A cell without a base register has base 0, so this adds the zero register and leaves the
    // address as it is.
    return cell.index + (moment ? moment->cpu : cpu).gpr[cell.base];
}

u32 ScriptedHost::get(Place place, const Moment* moment) const {
    if (place.kind == Place::x_margin) return u32(x_margin);
    // A constant that no test has widened reads as itself.
    if (place.kind == Place::constant)
        return widened_constants.contains(place.index) ? widened_constants.at(place.index) : place.index;
    if (place.kind != Place::memory) return register_in(moment ? moment->cpu : cpu, place);
    if (const std::string reason = unreadable(place, moment); !reason.empty())
        throw host::Error("a cell at " + host::hex(locate(place, moment)) + " cannot be read: " + reason);

    const Address address = host::Memory::canonical(locate(place, moment));
    u32 value = memory.read(address, place.bytes);
    // Undoing runs from the newest write back, so that where several hit one byte, the oldest of
    // them has the last word. With five writes in all and three before the moment, writes[4] is
    // undone first and then writes[3].
    for (size_t later = writes.size(); moment && later > moment->writes;) {
        const Write& undone = writes[--later];
        // The subtraction is unsigned, so a byte below the cell wraps to a huge number and fails
        // the same test as one above it. Undoing a halfword at 0x102 for a word at 0x100 replaces
        // its bytes 2 and 3, which are bits 16 to 31.
        for (u32 i = 0; i < undone.bytes; ++i)
            if (const u32 byte = undone.address + i - address; byte < place.bytes)
                value = (value & ~(0xFFu << 8 * byte)) | u32(u8(undone.old_value >> 8 * i)) << 8 * byte;
    }
    return value;
}

std::string ScriptedHost::unreadable(Place cell, const Moment* moment) const {
    if (cell.kind != Place::memory) return {};
    const u32 base = (moment ? moment->cpu : cpu).gpr[cell.base % 32];
    if (cell.base != 0 && (base == 0 || is_poison(base)))
        return std::string(register_name(cell.base)) + (base == 0 ? " is 0" : " is unset");
    const Address address = locate(cell, moment);
    // Each byte is tested, so a cell that straddles the end of mapped memory is reported too, with
    // the first byte outside.
    for (u32 i = 0; i < cell.bytes; ++i)
        if (!memory.is_mapped(address + i)) return host::hex(address + i) + " lies outside guest memory";
    return {};
}

void ScriptedHost::check_base(Place cell, const std::string& who) const {
    if (cell.kind != Place::memory || cell.base == 0) return;
    const u32 base = cpu.gpr[cell.base % 32];
    if (base == 0 || is_poison(base)) {
        throw host::Error(who + " puts a value behind " + register_name(cell.base)
                          + (base == 0 ? ", which is 0" : ", which is unset"));
    }
}

void ScriptedHost::set(Place place, Word word) {
    // `any` leaves the place as it is, and its base register goes unchecked.
    if (word.is_any) return;
    check_base(place, "the test");
    if (place.kind == Place::memory) {
        const Address address = host::Memory::canonical(locate(place));
        // The old value has to be read before the write below, because get() needs it to go back
        // in time. The last field marks the write as not made by the guest.
        writes.push_back({address, place.bytes, word.value, memory.read(address, place.bytes), false});
        memory.write(address, place.bytes, word.value);
    } else if (place.kind == Place::x_margin) {
        x_margin = s32(word.value);
    } else if (place.kind == Place::constant) {
        widened_constants[place.index] = word.value;
    } else {
        register_in(cpu, place) = word.value;
        given_registers_.push_back({place, word});
    }
}

void ScriptedHost::script(const Answers& answers) {
    // A new script replaces the callee's earlier one and starts again at its first reply, while
    // other callees keep theirs.
    for (const auto& [callee, replies] : answers.scripts) scripts_[callee] = {replies};
}

void ScriptedHost::play(Address from, List<Word> arguments, std::optional<Address> through) {
    cpu.gpr[sp.index] = stack;
    cpu.gpr[ra.index] = caller;
    // Given registers go in after sp and ra, so a test can override both. Arguments follow,
    // because the fifth and later ones are stored relative to sp: with the usual stack, argument 4
    // goes to 0x801F7010.
    for (const auto& [place, word, mark] : std::exchange(given_registers_, {})) register_in(cpu, place) = word.value;
    for (u32 n = 0; n < arguments.size(); ++n) set(arg(n), arguments[n]);

    // Arguments on the stack have just been noted in writes by set(). Clearing after that leaves
    // just what the run itself does.
    calls.clear();
    commands.clear();
    jumps.clear();
    writes.clear();
    events.clear();
    saves_.clear();
    start = from;
    print_start();
    try {
        // Entry 0 belongs to the routine that the run starts with, and on_store() compares against
        // it to recognise saves.
        entered_with_ = {std::to_array(cpu.gpr)};
        outcome = run(from, through);
    } catch (const host::Error& error) {
        print_exit(std::string("failed (") + error.what() + ")");
        throw;
    }
    // Registers that replies set during the run must not be applied again at the start of the next
    // one.
    given_registers_.clear();
    // If the run left by its last recorded jump, on_jump() has printed the exit already, so no
    // second line follows.
    if (outcome.kind == host::Outcome::returned)
        print_exit(outcome.address == caller ? "returned" : "returned to " + host::hex(outcome.address));
    else if (outcome.kind != host::Outcome::left || jumps.empty() || jumps.back() != outcome.address)
        print_exit((outcome.kind == host::Outcome::left ? "left for " : "stopped at ") + host::hex(outcome.address));
}

const Reply* ScriptedHost::next_reply(Address callee) {
    const auto found = scripts_.find(callee);
    if (found == scripts_.end() || found->second.replies.size() == 0) return nullptr;
    auto& [replies, played] = found->second;
    // The last reply repeats: with two replies, four calls get the first, the second, the second
    // and the second.
    return &replies[std::min(played++, replies.size() - 1)];
}

std::vector<Value> ScriptedHost::located(const Values& values, Address callee) const {
    std::vector<Value> all(values.items.begin(), values.items.end());
    for (Value& value : all) {
        check_base(value.place, "the answer of " + host::hex(callee));
        // Addresses are fixed before on_call() stubs the call and applies the effects, either of
        // which may change the base register. With a1 at 0x801A0000, behind(a1).s16(2) becomes the
        // plain cell 0x801A0002.
        value.place.index = locate(value.place);
        value.place.base = 0;
    }
    return all;
}

host::Host::Callee ScriptedHost::on_call(Address target) {
    print_call(target);
    // An ignored call is neither recorded nor counted towards the limit, but it is still answered
    // below.
    if (!ignored.contains(target)) {
        calls.push_back({target, cpu, writes.size()});
        events.push_back({.kind = Event::call, .address = target, .moment = u32(calls.size() - 1)});
        // The call that reaches the limit is recorded before the run stops. The size is at least 1
        // here, so a limit of 0 means none.
        if (calls.size() == call_limit) return Callee::stops;
    }

    const Reply* reply = next_reply(target);
    if (reply && reply->kind == Reply::run && !exports(target))
        throw host::Error(host::hex(target) + " cannot run: it is no export of " + module_names);
    // The common answer is asked only if the target has no reply of its own. If it is `runs` and
    // no module exports the target, the call ends up as a stub without a result, whereas the same
    // reply given for the target itself throws above.
    if (!reply) reply = next_reply(all_others);
    if (reply && reply->kind == Reply::stop) return Callee::stops;
    if (reply && reply->kind == Reply::run && exports(target)) {
        // The callee will run one level deeper, at index depth() + 1. Resizing also drops the
        // entries of deeper routines that have returned.
        entered_with_.resize(depth() + 2);
        entered_with_.back() = std::to_array(cpu.gpr);
        return Callee::runs;
    }

    // The script sees the callee's arguments, and the registers that it sets outlive the poison.
    given_registers_.clear();
    const Word result = !reply ? any : reply->function ? (*reply->function)(machine_) : reply->result;
    std::vector<Value> effects = reply ? located(reply->effects, target) : std::vector<Value>{};
    effects.insert(effects.end(), given_registers_.begin(), given_registers_.end());
    stub(target, result.is_any ? std::nullopt : std::optional(result.value));
    // set() appends registers to given_registers_ during this loop, so the loop walks a separate
    // list.
    for (const auto& [place, word, mark] : effects) set(place, word);
    return Callee::answered;
}

bool ScriptedHost::on_jump(Address target) {
    jumps.push_back(target);
    print_exit("jump to " + host::hex(target));
    // A reply other than a stop is used up here without its values being applied, and all_others
    // is not consulted.
    const Reply* reply = next_reply(target);
    return !reply || reply->kind != Reply::stop;
}

void ScriptedHost::on_load(Address address, u32 bytes, u32 value) {
    Event event{Event::load, host::Memory::canonical(address), bytes, value};
    // Only a whole word loaded from the exact address of a save counts as its reload.
    if (const auto save = saves_.find(event.address); bytes == 4 && save != saves_.end()) event.saved = save->second;
    events.push_back(event);
    print_event(event);
}

void ScriptedHost::on_store(Address address, u32 bytes, u32 value) {
    // Reading the old value here relies on the hook coming before the store changes memory.
    writes.push_back({host::Memory::canonical(address), bytes, value, memory.read(address, bytes), true, store_mark()});
    Event event{Event::store, writes.back().address, bytes, value, writes.back().mark};
    if (event.in_stack() && bytes == 4) {
        const std::array<u32, 32>& entered = entered_with_.at(std::min(depth(), entered_with_.size() - 1));
        // A register must hold the value now and have held it on entry. A result computed into s0
        // and then spilled is therefore no save of s0.
        for (u32 number = 1; number < 32; ++number)
            event.holders |= u32(cpu.gpr[number] == value && entered[number] == value) << number;
        event.saved = saved_register(event.holders, value);
    }
    if (event.in_stack()) {
        // A store of any width ends the save in each word that it touches: a byte at stack offset
        // 5 clears the entry for offset 4. A new save is entered only afterwards, or it would be
        // erased at once.
        for (Address word = event.address & ~3u; word < event.address + bytes; word += 4) saves_.erase(word);
        if (event.saved) saves_[event.address] = event.saved;
    }
    events.push_back(event);
    print_event(event);
}

void ScriptedHost::on_gte_command(u32 command) {
    commands.push_back({command, cpu, writes.size()});
    events.push_back({.kind = Event::command, .address = command, .moment = u32(commands.size() - 1)});
    print_event(events.back());
    const Reply* reply = next_reply(command);
    // Without a script for the exact word, the lowest scripted command with the same opcode that
    // has a reply answers.
    for (auto script = scripts_.begin(); !reply && script != scripts_.lower_bound(command_limit); ++script)
        if (opcode(script->first) == opcode(command)) reply = next_reply(script->first);
    if (!reply) return;
    if (reply->kind != Reply::stub)
        throw host::Error("GTE command " + host::hex(command) + " can only be answered with values, not runs or stops");

    const Word result = reply->function ? (*reply->function)(machine_) : reply->result;
    if (!result.is_any) set(result_of(command), result);
    // Cells are located one at a time as they are set, so a register set earlier in the list moves
    // a later cell behind it. on_call() fixes the addresses beforehand instead.
    for (const auto& [place, word, mark] : reply->effects.items) {
        check_base(place, "the answer of GTE command " + host::hex(command));
        set(place, word);
    }
}

}  // namespace test
