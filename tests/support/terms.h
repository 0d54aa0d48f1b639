// The terms in which a test says what is given and what it expects. docs/testing.md is the guide.
//
// All of these are plain handles without destructors, which keeps large tables quick to compile. What they refer to
// lives as long as the test program, so they can be kept in constants and returned from helpers.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>

#include "host/resident.h"

namespace test {

class Machine;
using host::Address;
namespace math = host::math;

/// A copy of both stretches, one after the other, that is never freed.
const void* keep(const void* first, size_t first_bytes, const void* second = nullptr, size_t second_bytes = 0);

template <class T>
class List {
public:
    constexpr List() = default;
    List(std::initializer_list<T> items) : List(items.begin(), items.size()) {}
    List(const T* items, size_t size) : items_(static_cast<const T*>(keep(items, size * sizeof(T)))), size_(size) {}

    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }
    size_t size() const { return size_; }
    const T& operator[](size_t index) const { return items_[index]; }

    List& operator+=(const List& more) {
        items_ = static_cast<const T*>(keep(items_, size_ * sizeof(T), more.items_, more.size_ * sizeof(T)));
        size_ += more.size_;
        return *this;
    }
    friend List operator+(List first, const List& second) { return first += second; }

private:
    const T* items_ = nullptr;
    size_t size_ = 0;
};

// Places

/// Something that holds a value: a cell of guest memory, a register, or a setting of the host.
struct Place {
    enum Kind : u8 { memory, cpu, gte_data, gte_control, x_margin, constant };
    Kind kind;
    u32 index;  // the address, or the register's number
    u8 bytes = 4;
    bool is_signed = false;
    u8 base = 0;  // of a cell: the register whose value is added to `index`

    bool operator==(const Place&) const = default;
};

inline constexpr Place at{Place::cpu, 1}, v0{Place::cpu, 2}, v1{Place::cpu, 3}, a0{Place::cpu, 4}, a1{Place::cpu, 5},
    a2{Place::cpu, 6}, a3{Place::cpu, 7}, t0{Place::cpu, 8}, t1{Place::cpu, 9}, t2{Place::cpu, 10}, t3{Place::cpu, 11},
    t4{Place::cpu, 12}, t5{Place::cpu, 13}, t6{Place::cpu, 14}, t7{Place::cpu, 15}, s0{Place::cpu, 16},
    s1{Place::cpu, 17}, s2{Place::cpu, 18}, s3{Place::cpu, 19}, s4{Place::cpu, 20}, s5{Place::cpu, 21},
    s6{Place::cpu, 22}, s7{Place::cpu, 23}, t8{Place::cpu, 24}, t9{Place::cpu, 25}, gp{Place::cpu, 28},
    sp{Place::cpu, 29}, fp{Place::cpu, 30}, ra{Place::cpu, 31}, hi{Place::cpu, 32}, lo{Place::cpu, 33};

/// The wide-screen margin, and what the host puts in place of a constant.
inline constexpr Place margin{Place::x_margin, 0, 4, true};
constexpr Place widened(u32 constant) { return {Place::constant, constant}; }

namespace gte {

constexpr Place data(u32 number) { return {Place::gte_data, number}; }
constexpr Place control(u32 number) { return {Place::gte_control, number}; }

inline constexpr Place vxy0 = data(0), vz0 = data(1), vxy1 = data(2), vz1 = data(3), vxy2 = data(4), vz2 = data(5),
                       rgbc = data(6), otz = data(7), ir0 = data(8), ir1 = data(9), ir2 = data(10), ir3 = data(11),
                       sxy0 = data(12), sxy1 = data(13), sxy2 = data(14), sz0 = data(16), sz1 = data(17),
                       sz2 = data(18), sz3 = data(19), rgb0 = data(20), rgb1 = data(21), rgb2 = data(22),
                       mac0 = data(24), mac1 = data(25), mac2 = data(26), mac3 = data(27);
inline constexpr Place rotation = control(0), translation = control(5), far_colour = control(21), dqa = control(27),
                       dqb = control(28), flag = control(31);

/// Command words. They stand wherever a callee's address does.
inline constexpr u32 rtps = 0x0180001, rtpt = 0x0280030, nclip = 0x1400006, avsz3 = 0x158002D, avsz4 = 0x168002E,
                     dpcs = 0x0780010, dpct = 0x0F8002A, mvmva = 0x0486012;

}  // namespace gte

/// Two halfwords in a word.
constexpr u32 xy(s32 x, s32 y) { return u16(x) | u32(y) << 16; }

/// An address, with raw cells at offsets from it.
struct Record {
    Address address;
    ::u8 base = 0;

    constexpr operator Address() const { return address; }
    constexpr Record operator+(std::integral auto offset) const { return {Address(address + offset), base}; }
    constexpr Record operator-(std::integral auto offset) const { return {Address(address - offset), base}; }

    constexpr Place u8(Address offset = 0) const { return {Place::memory, address + offset, 1, false, base}; }
    constexpr Place s8(Address offset = 0) const { return {Place::memory, address + offset, 1, true, base}; }
    constexpr Place u16(Address offset = 0) const { return {Place::memory, address + offset, 2, false, base}; }
    constexpr Place s16(Address offset = 0) const { return {Place::memory, address + offset, 2, true, base}; }
    constexpr Place u32(Address offset = 0) const { return {Place::memory, address + offset, 4, false, base}; }
    constexpr Place s32(Address offset = 0) const { return {Place::memory, address + offset, 4, true, base}; }
};

/// Where the harness keeps its records and the stack, above all overlays.
namespace layout {
inline constexpr Address records = 0x801A0000, allocated_records = 0x801C0000, stack_bottom = 0x801F0000,
                         stack_pointer = 0x801F7000, stack_top = 0x801F8000;
inline constexpr u32 record_size = 0x1000;
}  // namespace layout

/// For absolute addresses: `mem.u8(0x800BF870)`.
inline constexpr Record mem{0};
/// One of 32 records of 4 KB that every machine has.
constexpr Record record(u32 number) { return {layout::records + number * layout::record_size}; }
/// Where sp points when a run starts, and where it points once a frame of that size is open.
inline constexpr Record stack{layout::stack_pointer};
constexpr Record frame(u32 size) { return stack - size; }
/// What a register points to at the moment: `behind(a1).s16(2)`.
constexpr Record behind(Place pointer) { return {0, u8(pointer.index)}; }
/// Argument `n` from 0, in its register or on the stack.
constexpr Place arg(u32 n) { return n < 4 ? Place{Place::cpu, a0.index + n} : behind(sp).u32(4 * n); }

/// The `ra` that a run starts with, and an address that no module holds.
inline constexpr Address caller = 0x80001000, nowhere = 0x80002000;

// Values

inline constexpr struct Any {
} any;

template <class T>
concept Number = std::integral<T> || std::is_enum_v<T>;

/// A number, a record's address or `any`. It counts only as far as the place it is meant for is wide.
struct Word {
    constexpr Word(Number auto number) : value(u32(number)) {}
    constexpr Word(Record record) : value(record.address) {}
    constexpr Word(Any) : is_any(true) {}

    u32 value = 0;
    bool is_any = false;
};

/// The address of the store instruction that made a store: `{{state, 3, marked(0x8011C758)}}`.
struct StoreMark {
    Address address;
};
constexpr StoreMark marked(Address address) { return {address}; }

struct Value {
    Place place;
    Word word;
    Address mark = 0;  // for a store: its mark, or 0 for whichever
};

/// `{place, word}`, `{first place, {word, word, ...}}` for a run of like places, or a list of `Values`.
struct Values {
    constexpr Values() = default;
    Values(Place place, Word word);
    Values(Place place, Word word, StoreMark mark);
    Values(Place first, std::initializer_list<Word> words);
    Values(std::initializer_list<Values> parts);
    Values& operator+=(const Values& more);

    List<Value> items;
    bool exclusive = false;
};

Values operator+(Values first, const Values& second);
/// As an expectation: these hold, and no other memory has changed outside the stack.
Values only(Values values = {});
/// So many bytes of one value, or of `any`.
Values fill(Address first, u32 bytes, Word byte);

// Expected calls

/// What is expected of an argument.
struct Argument {
    enum Kind : u8 { value, pointer, condition };

    constexpr Argument(Number auto number) : word(number) {}
    constexpr Argument(Record record) : word(record) {}
    constexpr Argument(Any) {}
    constexpr Argument(Word word) : word(word) {}
    Argument(Kind kind, Values values) : kind(kind), values(values) {}

    Kind kind = value;
    Word word = any;
    Values values;
};

/// A pointer to these at the time of the call: `points_to({pointee.s16(2), 5})`.
inline constexpr Record pointee{0};
Argument points_to(Values values);
Argument halves(std::initializer_list<Word> halfwords);
Argument words(std::initializer_list<Word> words);
/// No argument, but what else holds at the time of the call: `with({{self.u8(4), 1}, {ra, 0x8011CAAC}})`.
Argument with(Values values);

inline constexpr struct Etc {
} etc;

/// `target`, `{target, first arguments...}`, `etc` for any run of calls, or a list of calls to put in here.
struct Call {
    enum Kind : u8 { single, gap, group };

    constexpr Call(Address target) : target(target) {}
    Call(std::initializer_list<Argument> target_and_arguments);
    constexpr Call(Etc) : kind(gap) {}
    Call(List<Call> calls) : kind(group), calls(calls) {}

    Kind kind = single;
    Address target = 0;
    List<Argument> arguments;
    List<Call> calls;
};

using Calls = List<Call>;

// Expected accesses

/// One step in the order of a run's loads, stores, calls and GTE commands: `load(self.u8(0x62))`,
/// `store(self.u8(4), 1)`, `save(s1)`, a call as in `Calls` (`alloc`, `{sound, 17}`, a GTE command word), `etc` for
/// any run of them, or a list of them to put in here.
struct Access {
    enum Kind : u8 { load, store, save, call, gap, group };

    constexpr Access(Address target) : kind(call), invocation(target) {}
    Access(std::initializer_list<Argument> target_and_arguments) : kind(call), invocation(target_and_arguments) {}
    constexpr Access(Etc) : kind(gap), invocation(0) {}
    Access(List<Access> accesses) : kind(group), invocation(0), accesses(accesses) {}
    constexpr Access(Kind kind, Value value) : kind(kind), value(value), invocation(0) {}

    Kind kind;
    Value value{{}, any};  // of a load, a store or a save: the cell or the saved register, and what it reads or takes
    Call invocation;       // of a call
    List<Access> accesses;
};

/// A load of this cell, of any value or of this one.
constexpr Access load(Place cell, Word word = any) { return Access(Access::load, Value{cell, word}); }
/// A store to this cell, of any value or of this one, and with a mark if it is given.
constexpr Access store(Place cell, Word word = any, StoreMark mark = {0}) {
    return Access(Access::store, Value{cell, word, mark.address});
}
/// A store to the stack of the word that this register holds at that moment, and held when the routine was entered: a
/// frame's save.
constexpr Access save(Place saved) { return Access(Access::save, Value{saved, any}); }

using Accesses = List<Access>;

// Scripted callees

/// What a callee or a GTE command does on one occasion.
struct Reply {
    enum Kind : u8 { stub, run, stop };
    using Function = std::function<Word(Machine&)>;

    constexpr Reply(Number auto number) : result(number) {}
    constexpr Reply(Record record) : result(record) {}
    constexpr Reply(Word result, Values effects, Kind kind = stub) : kind(kind), result(result), effects(effects) {}

    /// Takes the machine as the callee finds it, and returns the result or nothing.
    template <std::invocable<Machine&> F>
    Reply(F body)
        : function(kept([body](Machine& machine) mutable -> Word {
              if constexpr (std::is_void_v<decltype(body(machine))>)
                  return body(machine), any;
              else
                  return body(machine);
          })) {}

    Kind kind = stub;
    Word result = any;  // `any`: what an unscripted callee answers
    Values effects;
    const Function* function = nullptr;

private:
    static const Function* kept(Function function);
};

/// The module's own routine does the work.
inline constexpr Reply runs{any, {}, Reply::run};
/// The run ends at this call or jump.
inline constexpr Reply stops{any, {}, Reply::stop};
/// A stub that leaves these behind.
inline Reply sets(Values effects, Word result = any) { return {result, effects}; }

/// In place of a callee: all that have no answer of their own. With `runs`, all such that a module exports.
inline constexpr Address all_others = ~0u;

/// `{callee, reply}`, `{callee, {first reply, second, ...}}` of which the last repeats, or a list of `Answers`.
struct Answers {
    struct Script {
        Address callee;
        List<Reply> replies;
    };

    constexpr Answers() = default;
    Answers(Address callee, Reply reply);
    Answers(Address callee, std::initializer_list<Reply> replies);
    Answers(std::initializer_list<Answers> parts);

    List<Script> scripts;
};

}  // namespace test
