// Compares what a machine has recorded with what a test expects, and says how they differ.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <span>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

using Moment = ScriptedHost::Moment;
using Write = ScriptedHost::Write;

// Each difference begins with this, so reports can be joined as they come and still read one to a
// line.
constexpr const char* new_line = "\n  ";
// Bounds the lists added to a failure: the first 60 stores or calls, or for accesses up to 60 on
// either side of the place that failed.
constexpr size_t most_lines = 60;

// The shift binds before the mask: one byte gives ~0u >> 24, so 0xFFFFFFFD becomes 0xFD. `bytes`
// must be 1 to 4, since 0 would shift by 32, which is undefined.
u32 truncated(u32 value, u32 bytes) { return value & ~0u >> (32 - 8 * bytes); }

/// Values are cut to the width of their cell, as signed or unsigned numbers; one that neither fits would be cut into
/// another value and match by chance.
bool fits(Word word, u32 bytes) {
    // A word of four bytes holds whatever a u32 can, and `any` has no value to test.
    if (word.is_any || bytes >= 4) return true;
    // What is left is the cell's sign bit with all the bits above it. For a byte, 0 means 0 to
    // 127, 1 means 128 to 255, and all ones (0x1FFFFFF) means -128 to -1. A value such as 0x180
    // leaves 3 and is refused, where cutting it would have made it 0x80.
    const u32 high = word.value >> (8 * bytes - 1);
    return high <= 1 || high == ~0u >> (8 * bytes - 1);
}

std::string short_hex(u32 value) {
    // Room for "0x", eight digits and the closing zero.
    char text[11];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Turns an address back into the terms a test is written in: a numbered record with an offset in
// hexadecimal, or a decimal distance from `stack`. Anything else stays a plain number.
std::string address_text(Address address) {
    if (address >= layout::records && address < layout::stack_bottom) {
        const bool allocated = address >= layout::allocated_records;
        // The allocated records count from their own base, so their numbers start again at 0. The
        // quotient by the record size is the record's number and the remainder the offset within
        // it, left out when it is 0.
        const u32 distance = address - (allocated ? layout::allocated_records : layout::records);
        const u32 offset = distance % layout::record_size;
        return (allocated ? "allocated(" : "record(") + std::to_string(distance / layout::record_size) + ")"
               + (offset != 0 ? "+" + short_hex(offset) : "");
    }
    if (!in_stack(address)) return short_hex(address);
    return address < stack ? "stack-" + std::to_string(stack.address - address)
                           : "stack+" + std::to_string(address - stack.address);
}

}  // namespace

// The top is exclusive. Stores in this range are left out of the store lists and of the search for
// other changes, and accesses to it count only when a list asks for them.
bool in_stack(Address address) { return address >= layout::stack_bottom && address < layout::stack_top; }

// `bytes` is the width of the cell the value came from and decides its sign: 0xFD reads as "0xFD
// (-3)" from a byte but as "0xFD (253)" from a half.
std::string value_text(u32 value, u32 bytes) {
    // This comes before any formatting, so a value that counts as poison is not shown as a number.
    if (is_poison(value)) return "unset";
    if (value < 10) return std::to_string(value);
    // Moves the cell's top bit up to bit 31 and back down with its sign. For the byte 0xFD the
    // shift is 24: 0xFD000000 comes back as -3.
    const s32 number = s32(value << (32 - 8 * bytes)) >> (32 - 8 * bytes);
    // Further than 0x10000 from zero the decimal form is left out, which keeps it off addresses
    // and other large words.
    const bool small = number >= -0x10000 && number <= 0x10000;
    return address_text(value) + (small ? " (" + std::to_string(number) + ")" : "");
}

std::string cell_text(Address address, u32 bytes) {
    return (bytes == 1 ? "byte " : bytes == 2 ? "half " : "word ") + address_text(address);
}

namespace {

// `moment` picks the registers that a memory place is located with: those of a recorded call or
// command, or with null those at the end of the run.
std::string place_text(const ScriptedHost& host, Place place, const Moment* moment) {
    switch (place.kind) {
        case Place::memory:
            return cell_text(host.locate(place, moment), place.bytes);
        case Place::cpu:
            return register_name(place.index);
        case Place::gte_data:
            return "GTE data register " + std::to_string(place.index);
        case Place::gte_control:
            return "GTE control register " + std::to_string(place.index);
        case Place::x_margin:
            return "the wide-screen margin";
        default:
            return "the replacement of " + value_text(place.index);
    }
}

// An empty text means a match, here and in the comparisons below. The order of the tests matters:
// `any` passes without the place being looked at, and the place is read only once it is known to
// be readable.
std::string compare(const ScriptedHost& host, const Value& expected, const Moment* moment) {
    const auto& [place, word, mark] = expected;
    if (word.is_any) return {};
    if (!fits(word, place.bytes))
        return new_line + value_text(word.value) + " does not fit in " + place_text(host, place, moment);
    if (const std::string reason = host.unreadable(place, moment); !reason.empty())
        return new_line + place_text(host, place, moment) + " cannot be read: " + reason;
    // The wanted value is cut to the cell's width, so an expected -1 in a half is compared as
    // 0xFFFF.
    const u32 actual = host.get(place, moment), wanted = truncated(word.value, place.bytes);
    if (actual == wanted) return {};
    return new_line + place_text(host, place, moment) + " is " + value_text(actual, place.bytes) + ", not "
           + value_text(wanted, place.bytes);
}

/// Of two values for one place the later counts, so that a case can amend a shared list.
std::string compare(const ScriptedHost& host, const Values& values, const Moment* moment, Address pointer = 0) {
    std::string text;
    for (const Value* item = values.items.begin(); item != values.items.end(); ++item) {
        Value expected = *item;
        // With a pointer, the memory places of the list are offsets from what it points to;
        // registers and the other kinds are left as they are. Without one, nothing is added.
        if (expected.place.kind == Place::memory) expected.place.index += pointer;
        const std::string difference = compare(host, expected, moment);
        // Compares with `item`, not with the shifted copy, because the later items have not had
        // the pointer added either.
        const auto amends = [&](const Value& later) { return later.place == item->place; };
        // An earlier difference is dropped even if the later value is `any`, so a case can also
        // lift a condition of the shared list.
        if (!difference.empty() && std::none_of(item + 1, values.items.end(), amends)) text += difference;
    }
    return text;
}

/// The guest's stores that have left something new outside the stack and the cells named.
std::string other_changes(const ScriptedHost& host, const Values& values) {
    // The canonical addresses of the bytes already dealt with. The cells named go in first, since
    // their values are compared elsewhere; after that each byte goes in with the first store that
    // reaches it.
    std::set<Address> settled;
    for (const auto& [place, word, mark] : values.items)
        for (u32 i = 0; place.kind == Place::memory && i < place.bytes; ++i)
            settled.insert(host::Memory::canonical(host.locate(place) + i));

    std::string text;
    for (const Write& write : host.writes) {
        if (!write.by_guest || in_stack(write.address)) continue;
        // The memory as the run left it, not the value of this store. A byte that went from 5 to 9
        // and back to 5 is therefore no change.
        const u32 now = host.memory.read(write.address, write.bytes);
        bool changed = false;
        // `insert` reports true only for a byte's first store, whose old value is what the byte
        // held before the guest wrote to it; later stores to that byte are passed over. The
        // insertion must stay on the left of the `&&` so that it happens for every byte.
        for (u32 i = 0; i < write.bytes; ++i)
            changed |= settled.insert(write.address + i).second && u8((now ^ write.old_value) >> 8 * i) != 0;
        if (changed) {
            text += new_line + cell_text(write.address, write.bytes) + " has changed too, from "
                    + value_text(write.old_value, write.bytes) + " to " + value_text(now, write.bytes);
        }
    }
    return text;
}

std::string compare_stores(const ScriptedHost& host, const Values& expected) {
    // The list that accepts every store is known by where its items begin, not by what they hold.
    // An empty list is something else: it demands that there be no stores outside the stack.
    if (expected.items.begin() == any_stores().items.begin()) return {};
    // Misfits are reported before anything is compared, as cutting them for the comparison would
    // hide them.
    for (const Value& store : expected.items) {
        if (!fits(store.word, store.place.bytes)) {
            return new_line + ("store " + std::to_string(&store - expected.items.begin())) + ": "
                   + value_text(store.word.value) + " does not fit in " + place_text(host, store.place, nullptr);
        }
    }
    // A copy, because the stores made by the host itself and those to the stack are taken out. The
    // numbers in the report count what remains.
    std::vector<Write> stores = host.writes;
    std::erase_if(stores, [](const Write& write) { return !write.by_guest || in_stack(write.address); });

    // Stops at the first pair that differs or at the end of the shorter list, so the lists agree
    // only if both have ended. Each store is judged by the value it wrote at the time, even if a
    // later one overwrote it; a place behind a register is located with the registers at the end
    // of the run.
    const auto [store, wanted] =
        std::ranges::mismatch(stores, expected.items, [&](const Write& made, const Value& value) {
            return made.address == host::Memory::canonical(host.locate(value.place)) && made.bytes == value.place.bytes
                   && (value.word.is_any || made.value == truncated(value.word.value, made.bytes))
                   && (!value.mark || made.mark == value.mark);
        });
    if (store == stores.end() && wanted == expected.items.end()) return {};

    std::string text = new_line + ("store " + std::to_string(store - stores.begin()));
    // The expected stores ran out first. Otherwise the store at this number is either a different
    // one or was not made at all, and the text says what belongs there.
    if (wanted == expected.items.end()) {
        text += " is one too many";
    } else {
        const auto& [place, word, mark] = *wanted;
        text += " should be " + place_text(host, place, nullptr) + " = "
                + (word.is_any ? "any" : value_text(truncated(word.value, place.bytes), place.bytes))
                + (mark ? ", marked " + host::hex(mark) : "");
    }
    for (size_t i = 0; i < std::min(stores.size(), most_lines); ++i) {
        text += new_line + ("  " + std::to_string(i)) + ": " + cell_text(stores[i].address, stores[i].bytes) + " = "
                + value_text(stores[i].value, stores[i].bytes)
                + (stores[i].mark ? ", marked " + host::hex(stores[i].mark) : "");
    }
    return text;
}

/// What a pointer argument points to, unless it points nowhere.
std::string compare_pointee(const ScriptedHost& host, const Values& values, const Moment& call, Place pointer) {
    // The argument register as it was at the call. The cells behind it are compared as of the same
    // moment, with the list's memory places as offsets from this address.
    const u32 address = host.get(pointer, &call);
    if (address == 0 || is_poison(address)) {
        return new_line + place_text(host, pointer, &call) + " is " + (address == 0 ? "0" : "unset")
               + ", so it points to nothing";
    }
    return compare(host, values, &call, address);
}

std::string compare_call(const ScriptedHost& host, const Call& expected, const Moment& call, bool of_gte) {
    // With another target the arguments mean nothing, so they are not compared.
    if (call.target != expected.target)
        return new_line + std::string(of_gte ? "it should be " : "it should go to ") + host::hex(expected.target);
    std::string text;
    // Counts only the arguments that take a place in the call. A word, a condition and a pointer
    // are checked against arg(0), no argument and arg(1); a word that is `any` still uses up its
    // place.
    u32 position = 0;
    for (const Argument& argument : expected.arguments) {
        if (argument.values.exclusive)
            text += new_line + std::string("only(...) checks nothing at a call: use it after the run");
        if (of_gte && argument.kind != Argument::condition)
            text += new_line + std::string("a GTE command has no arguments: say what it reads with with(...)");
        else if (argument.kind == Argument::condition)
            text += compare(host, argument.values, &call);
        else if (argument.kind == Argument::pointer)
            text += compare_pointee(host, argument.values, call, arg(position++));
        else
            text += compare(host, Value{arg(position++), argument.word}, &call);
    }
    return text;
}

// Dissolves nested groups in order, so that the matching sees one flat list. Gaps are kept as
// entries of their own.
void flatten(const Calls& calls, std::vector<Call>& all) {
    for (const Call& call : calls) {
        if (call.kind == Call::group)
            flatten(call.calls, all);
        else
            all.push_back(call);
    }
}

/// A list of expected steps, some of them gaps, to be held against the steps made.
struct Pattern {
    // The matching works on indices alone, which lets calls, GTE commands and accesses share it;
    // the functions below look the steps up.
    size_t expected, made;
    std::function<bool(size_t want)> is_gap;
    std::function<std::string(size_t want, size_t have)> compare;  // nothing where they match
    std::function<bool(size_t want, size_t have)> near;            // the same target, where the rest differs
    std::function<std::string(size_t want)> missing;
    const char* position;  // "at call "
};

/// Matches as a wildcard pattern does: after a mismatch, the last gap takes one more step. Tells of the attempt that
/// came furthest, and where in the steps made it failed.
std::string first_mismatch(const Pattern& pattern, size_t* where = nullptr) {
    // Where to resume after a mismatch: the step behind the last gap, and the first step made that
    // the gap has not taken. It is empty until a gap is met.
    std::optional<std::pair<size_t, size_t>> retry;
    std::string report;
    size_t furthest = 0;
    // Goes on until both lists are used up, so steps left over on either side are a mismatch too.
    for (size_t want = 0, have = 0; want < pattern.expected || have < pattern.made;) {
        // A gap takes nothing at first. With a gap and B expected and A, B made, B is held against
        // A and fails; the gap then takes A, and B matches. A gap at the end accepts all that is
        // left.
        if (want < pattern.expected && pattern.is_gap(want)) {
            if (++want == pattern.expected) break;
            retry = {want, have};
            continue;
        }
        const bool both = want < pattern.expected && have < pattern.made;
        const std::string difference = both                  ? pattern.compare(want, have)
                                       : have < pattern.made ? " it is one too many"
                                                             : " it is missing: " + pattern.missing(want);
        if (difference.empty()) {
            ++want, ++have;
            continue;
        }
        // Ranks attempts by the expected steps matched, then by how they failed: 1 for another
        // target, 2 where one list had ended, 3 for the right target with other details. Behind
        // four matched steps that gives 13 to 15, and a fifth match starts at 16, so the grade
        // cannot outweigh a step.
        const size_t progress = 3 * want + (!both ? 2 : pattern.near(want, have) ? 3 : 1);
        // Of equal attempts the first is kept. The progress is at least 1, so the first failure is
        // recorded in any case.
        if (progress > furthest) {
            furthest = progress;
            report = new_line + (pattern.position + std::to_string(have)) + ":" + difference;
            if (where) *where = have;
        }
        // Without a gap there is no second attempt, and once the gap has taken every step made
        // there is nothing left to try.
        if (!retry || retry->second == pattern.made) return report;
        want = retry->first;
        // Only the last gap is widened: whatever an earlier one could take in addition, this one
        // can take as well.
        have = ++retry->second;
    }
    return {};
}

std::string first_mismatch(const ScriptedHost& host, std::span<const Call> expected, std::span<const Moment> made,
                           bool of_gte) {
    return first_mismatch({
        .expected = expected.size(),
        .made = made.size(),
        .is_gap = [&](size_t want) { return expected[want].kind == Call::gap; },
        .compare = [&](size_t want, size_t have) { return compare_call(host, expected[want], made[have], of_gte); },
        .near = [&](size_t want, size_t have) { return made[have].target == expected[want].target; },
        .missing = [&](size_t want) { return host::hex(expected[want].target); },
        .position = of_gte ? "at GTE command " : "at call ",
    });
}

std::string compare_calls(const ScriptedHost& host, const Calls& expected, bool of_gte) {
    // The commands and the calls are recorded in separate lists, so the order between the two is
    // not tested here; a list of accesses can hold both.
    const std::vector<Moment>& made = of_gte ? host.commands : host.calls;
    std::vector<Call> all;
    flatten(expected, all);
    std::string text = first_mismatch(host, all, made, of_gte);
    if (text.empty()) return text;

    for (size_t i = 0; i < std::min(made.size(), most_lines); ++i) {
        text += new_line + ("  " + std::to_string(i)) + ": " + host::hex(made[i].target);
        if (of_gte) continue;
        // The four argument registers as they were at that call, whether or not the routine called
        // uses them all.
        for (u32 n = 0; n < 4; ++n) text += (n == 0 ? "(" : ", ") + value_text(host.get(arg(n), &made[i]));
        text += "), back at " + host::hex(host.get(ra, &made[i]));
    }
    return text;
}

using Event = ScriptedHost::Event;

void flatten(const Accesses& accesses, std::vector<Access>& all) {
    for (const Access& access : accesses) {
        if (access.kind == Access::group)
            flatten(access.accesses, all);
        else
            all.push_back(access);
    }
}

// Words an expected step for the report. A gap does not come here, since the matching steps over
// gaps before it compares or reports anything.
std::string access_text(const ScriptedHost& host, const Access& access) {
    const auto& [place, word, mark] = access.value;
    const std::string value = word.is_any ? "any" : value_text(truncated(word.value, place.bytes), place.bytes);
    switch (access.kind) {
        case Access::load:
            return "load " + place_text(host, place, nullptr) + (word.is_any ? "" : " -> " + value);
        case Access::store:
            return "store " + place_text(host, place, nullptr) + " = " + value
                   + (mark ? ", marked " + host::hex(mark) : "");
        case Access::save:
            return std::string("a save of ") + register_name(place.index);
        default:
            return "a call of " + host::hex(access.invocation.target);
    }
}

std::string event_text(const ScriptedHost& host, const Event& event) {
    if (event.kind == Event::command) return "GTE command " + host::hex(event.address);
    if (event.kind == Event::call) {
        // The event holds only the target and an index into the recorded calls; the registers come
        // from there.
        const Moment& call = host.calls[event.moment];
        std::string text = "call " + host::hex(event.address);
        for (u32 n = 0; n < 4; ++n) text += (n == 0 ? "(" : ", ") + value_text(host.get(arg(n), &call));
        return text + "), back at " + host::hex(host.get(ra, &call));
    }
    std::string text = (event.kind == Event::load ? "load " : "store ") + cell_text(event.address, event.bytes)
                       + (event.kind == Event::load ? " -> " : " = ") + value_text(event.value, event.bytes);
    // `saved` is a register number, with 0 for an access that is neither a save nor a reload.
    if (event.saved)
        text +=
            (event.kind == Event::load ? ", the reload of " : ", a save of ") + std::string(register_name(event.saved));
    return text + (event.mark ? ", marked " + host::hex(event.mark) : "");
}

/// Where a load or a store goes: at the end of the run for a cell behind a register.
Address cell_address(const ScriptedHost& host, Place place) {
    // The events are compared by canonical address, so the expected place has to be brought to
    // that form too.
    return place.kind == Place::memory ? host::Memory::canonical(host.locate(place)) : 0;
}

std::string compare_access(const ScriptedHost& host, const Access& expected, const Event& made) {
    const std::string wrong = new_line + ("it should be " + access_text(host, expected));
    if (expected.kind == Access::call) {
        // An expected call may be met by a GTE command as well. `moment` is an index into
        // whichever list belongs to the event's kind.
        if (made.kind != Event::call && made.kind != Event::command) return wrong;
        const Moment& moment = made.kind == Event::call ? host.calls[made.moment] : host.commands[made.moment];
        return compare_call(host, expected.invocation, moment, made.kind == Event::command);
    }
    const auto& [place, word, mark] = expected.value;
    // A save is known by the register, not by its cell: any whole-word store to the stack whose
    // `holders` mask has that register's bit. The shift needs an index below 32, which
    // compare_accesses has checked.
    if (expected.kind == Access::save)
        return made.kind == Event::store && made.in_stack() && made.bytes == 4 && made.holders >> place.index & 1
                   ? ""
                   : wrong;
    // An expectation without a value or without a mark leaves that part untested; the kind, the
    // cell and its width must agree.
    const bool right = made.kind == (expected.kind == Access::load ? Event::load : Event::store)
                       && made.address == cell_address(host, place) && made.bytes == place.bytes
                       && (word.is_any || made.value == truncated(word.value, place.bytes))
                       && (!mark || made.mark == mark);
    return right ? "" : wrong;
}

/// The same call, or a load or a store of the same cell, where the rest differs.
bool is_near(const ScriptedHost& host, const Access& expected, const Event& made) {
    if (expected.kind == Access::call) return made.address == expected.invocation.target;
    // The kind is not looked at, so a store where a load of the same cell was expected is near. A
    // save names no cell and so has nothing to be near to.
    return expected.kind != Access::save && made.address == cell_address(host, expected.value.place);
}

/// The stack is left out, unless the list names a save or a cell in it.
std::string compare_accesses(const ScriptedHost& host, const Accesses& expected) {
    std::vector<Access> all;
    flatten(expected, all);
    // A gap alone accepts any run, so there is nothing to match.
    if (all.size() == 1 && all[0].kind == Access::gap) return {};
    // Entries that could not match whatever the run did are reported first, as mistakes of the
    // list.
    for (const Access& access : all) {
        if (access.kind == Access::save && (access.value.place.kind != Place::cpu || access.value.place.index >= 32))
            return new_line
                   + ("a save is of a general register, not of " + place_text(host, access.value.place, nullptr));
        if (access.kind != Access::load && access.kind != Access::store) continue;
        if (access.value.place.kind != Place::memory)
            return new_line
                   + ("a load or a store goes to memory, not to " + place_text(host, access.value.place, nullptr));
        if (!fits(access.value.word, access.value.place.bytes))
            return new_line + value_text(access.value.word.value) + " does not fit in "
                   + place_text(host, access.value.place, nullptr);
    }
    // One save or one stack cell in the list brings in all the stack accesses of the run, and
    // those not listed must then fall into gaps.
    const bool with_stack = std::ranges::any_of(all, [&](const Access& access) {
        return access.kind == Access::save
               || ((access.kind == Access::load || access.kind == Access::store)
                   && in_stack(cell_address(host, access.value.place)));
    });
    std::vector<Event> made = host.events;
    if (!with_stack) std::erase_if(made, [](const Event& event) { return event.in_stack(); });

    const Pattern pattern{
        .expected = all.size(),
        .made = made.size(),
        .is_gap = [&](size_t want) { return all[want].kind == Access::gap; },
        .compare = [&](size_t want, size_t have) { return compare_access(host, all[want], made[have]); },
        .near = [&](size_t want, size_t have) { return is_near(host, all[want], made[have]); },
        .missing = [&](size_t want) { return access_text(host, all[want]); },
        .position = "at access ",
    };
    // An index into `made` after the stack has been filtered out, set by the attempt that came
    // furthest.
    size_t where = 0;
    const std::string text = first_mismatch(pattern, &where);
    if (text.empty()) return text;

    // Those about the place where it fails, in a long run.
    const size_t first = where > most_lines ? where - most_lines : 0, end = std::min(made.size(), where + most_lines);
    std::string list = new_line + std::string(with_stack ? "  the accesses:" : "  the accesses outside the stack:");
    if (first != 0) list += new_line + ("  " + std::to_string(first) + " before");
    for (size_t i = first; i < end; ++i)
        list += new_line + ("  " + std::to_string(i)) + ": " + event_text(host, made[i]);
    if (end < made.size()) list += new_line + ("  and " + std::to_string(made.size() - end) + " more");
    return text + list;
}

}  // namespace

// There must be just one such list, because compare_stores recognises it by its address; the v0 in
// it is not compared with anything.
Values any_stores() {
    static const Values unique{v0, any};
    return unique;
}

// Each of these functions fills the one list that its kind uses and leaves the others empty;
// `differences` chooses the comparison by the kind.
Expectation Holds(Values values) { return {Expectation::holds, values, {}}; }
Expectation HoldsOnly(Values values) { return Holds(only(values)); }
Expectation Stored(Values stores) { return {Expectation::stored, stores, {}}; }
Expectation Called(Calls calls) { return {Expectation::called, {}, calls}; }
Expectation Issued(Calls commands) { return {Expectation::issued, {}, commands}; }
Expectation Accessed(Accesses accesses) { return {Expectation::accessed, {}, {}, accesses}; }

std::string Expectation::differences(const Machine& machine) const {
    const ScriptedHost& host = machine.host();
    // An exclusive list also reports what the guest changed elsewhere, after the differences in
    // the cells named.
    if (kind == holds) return compare(host, values, nullptr) + (values.exclusive ? other_changes(host, values) : "");
    if (kind == accessed) return compare_accesses(host, accesses);
    return kind == stored ? compare_stores(host, values) : compare_calls(host, calls, kind == issued);
}

bool Expectation::MatchAndExplain(const Machine& machine, std::ostream* out) const {
    const std::string text = differences(machine);
    // No space after "but", as the text begins with a line break. `out` may be null, which leaves
    // the result the same.
    if (out && !text.empty()) *out << "but" << text;
    return text.empty();
}

void Expectation::DescribeTo(std::ostream* out) const {
    // Indexed by `kind`, so the order must be that of the enumerators: a new kind needs its text
    // at the same position.
    static constexpr const char* texts[] = {"holds the values given", "has made the stores given",
                                            "has made the calls given", "has issued the GTE commands given",
                                            "has made the accesses given in that order"};
    *out << texts[kind];
}

void Expectation::DescribeNegationTo(std::ostream* out) const {
    *out << "not: ";
    DescribeTo(out);
}

}  // namespace test
