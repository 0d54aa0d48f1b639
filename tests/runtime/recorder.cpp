/*
 * Answers a module's calls from fixed values and a small mirrored memory, and writes most of them
 * down as text. The context's access functions and the callback table hold plain function
 * pointers, which carry no object, so they reach the fixture's state through self, set by the
 * constructor. Text gathers in notes_ until notes() takes it and leaves it empty. Tests can steer
 * the answers through the fixture's fields, or change them in the middle of a run from on_note.
 */
#include "tests/runtime/recorder.h"

#include <bit>
#include <cstdio>
#include <utility>

namespace {

using Slots = std::array<void*, 44>;

// The unary plus turns a lambda into a plain function pointer, which compiles only if it captures
// nothing. The cast then drops the signature, so the compiler no longer checks parameter types
// against the callback's field.
template <class Function>
void* slot(Function function) {
    return reinterpret_cast<void*>(+function);
}

}  // namespace

Recorder::Recorder() {
    self = this;
    ctx.pending_load_target = 32;
    // Reads note first and then fetch, so an on_note hook can still change the bytes that this
    // very read returns.
    ctx.read32 = [](u32 at) { return note("read32 ", {at}), read(at, 4); };
    ctx.read16 = [](u32 at) { return note("read16 ", {at}), read(at, 2); };
    ctx.read8 = [](u32 at) { return note("read8 ", {at}), read(at, 1); };
    // Writes store first, so on_note already sees the new bytes.
    ctx.write32 = [](u32 at, u32 value) { write(at, value, 4), note("write32 ", {at, value}); };
    ctx.write16 = [](u32 at, u32 value) { write(at, value, 2), note("write16 ", {at, value}); };
    ctx.write8 = [](u32 at, u32 value) { write(at, value, 1), note("write8 ", {at, value}); };
}

std::string Recorder::notes() { return std::exchange(notes_, {}); }

void Recorder::note(const char* what, std::initializer_list<u32> values) {
    std::string& notes = self->notes_;
    notes += notes.empty() ? "" : ", ";
    notes += what;
    const char* separator = "";
    for (const u32 value : values) {
        char text[16];
        // Only the upper half 8010 is dropped, and nothing is padded: 0x8010DD90 gives "DD90",
        // 0x80100004 gives "4", and 0x800BF544 stays whole.
        std::snprintf(text, sizeof text, "%s%X", separator, value >> 16 == 0x8010 ? value & 0xFFFF : value);
        notes += text;
        separator = "/";
    }
    if (self->on_note) self->on_note();
}

/// Like a real host, it may leave anything above the bytes that were asked for.
u32 Recorder::read(u32 address, int bytes) {
    u32 value = 0xEEEEEEEE;
    // Goes from the highest byte down, so the lowest address ends in the low bits: bytes 34 12
    // read as a halfword give 0xEEEE1234. The u8 cast wraps the address at 256.
    for (int i = bytes; i--;) value = value << 8 | self->memory[u8(address + i)];
    return value;
}

void Recorder::write(u32 address, u32 value, int bytes) {
    for (int i = 0; i != bytes; ++i) self->memory[u8(address + i)] = u8(value >> 8 * i);
}

u32 Recorder::load(const char* what, u32 address, u32 target, u32 mask, int bytes) {
    note(what, {address, target, mask});
    // Tested after the note, so on_note can switch the shadow on for the load under way. The mask
    // is only noted.
    if (self->load_shadow) {
        self->ctx.pending_load_target = u8(target);
        self->ctx.pending_load_absorb = self->load_shadow;
    }
    return read(address, bytes);
}

// By number and not by name, so that a field in the wrong place shows.
overlay_callbacks Recorder::all_slots() {
    using Ctx = psx_context*;
    Slots table{};
    // Several answers are 100 plus the slot number, so a result shows which slot gave it.
    table[0] = slot([](Ctx, u32 target, u32 ra) { return note("dispatch ", {target, ra}), u64{100}; });
    table[1] = slot([](Ctx, u32 pc) { return note("plain check ", {pc}), u64{101}; });
    table[2] = slot([](Ctx, u32 pc) { return note("check ", {pc}), check_answer; });
    table[3] = slot([](u32 cycles) { note("+", {cycles}); });
    table[4] = slot([](Ctx, u32 command) { note("command ", {command}); });
    table[5] = slot([](Ctx, u32 value) { return note("syscall ", {value}), u64{105}; });
    table[6] = slot([](Ctx, u32 a, u32 b) { return note("unknown ", {a, b}), u64{106}; });
    table[7] = slot([](u32 entry) { return note("enter ", {entry}), u64{107}; });
    table[8] = slot([] { return note("restore"), u64{108}; });
    table[13] = slot([] { return note("margin"), self->margin; });
    table[16] = slot([](Ctx, u32 entry, u32 pc) { return note("bad ", {entry, pc}), bad_entry_answer; });
    table[17] = slot([](Ctx, u32 at, u32 target, u32 mask) { return load("word ", at, target, mask, 4); });
    table[18] = slot([](Ctx, u32 at, u32 target, u32 mask) { return load("half ", at, target, mask, 2); });
    table[19] = slot([](Ctx, u32 at, u32 target, u32 mask) { return load("byte ", at, target, mask, 1); });
    table[20] = slot([](Ctx, u32 at) { return note("lwc2 ", {at}), read(at, 4); });
    table[21] = slot([](Ctx, u32 pc) { note("fetch ", {pc}); });
    table[22] = slot([](Ctx, u32 cycles) { note("busy ", {cycles}); });
    table[23] = slot([](Ctx) { note("wait"); });
    table[24] = slot([](u32 operand, u32 zero) { return note("signed ", {operand, zero}), 6u; });
    table[25] = slot([](u32 operand, u32 zero) { return note("unsigned ", {operand, zero}), 9u; });
    table[26] = slot([](Ctx) { note("stall"); });
    table[27] = slot([](Ctx, u32 destination) { note("into ", {destination}); });
    table[28] = slot([](Ctx, u32 pc, u32 count, u32 zero) {
        EXPECT_EQ(zero, 0u);
        note("block ", {pc, count});
        // A match ends the slice once, as end_slice_at is cleared below; other blocks get an
        // answer whose low 32 bits are zero.
        if (pc != self->end_slice_at) return only_upper_half;
        self->end_slice_at = 0;
        return slice_answer;
    });
    table[29] = slot([](Ctx, u8 number) { return note("data ", {number}), 0xD00u + number; });
    table[30] = slot([](Ctx, u8 number) { return note("control ", {number}), 0xC00u + number; });
    table[31] = slot([](Ctx, u8 number, u32 value) { note("set data ", {number, value}); });
    table[32] = slot([](Ctx, u8 number, u32 value) { note("set control ", {number, value}); });
    table[33] = slot([] { return note("rfe"), u64{133}; });
    table[35] = slot([](u32 at, u8 number) { note("precise ", {at, number}); });
    table[41] = slot([](u32 value) { return value + 1; });
    table[42] = slot([](u32 next) { return note("may ", {next}), self->fall_through_answer; });
    for (const int hook : {12, 14, 15, 34, 36, 37, 38, 39, 40}) {
        // The weights show arguments that change places: 1, 2, 3, 4 give 30, but 2, 1, 3, 4 give
        // 29.
        table[hook] = slot([](u64 a, u64 b, u64 c, u64 d) { return a + 2 * b + 3 * c + 4 * d; });
    }
    // bit_cast compiles only while the struct is exactly as large as 44 pointers.
    return std::bit_cast<overlay_callbacks>(table);
}

overlay_callbacks Recorder::slots(std::initializer_list<int> numbers) {
    const auto all = std::bit_cast<Slots>(all_slots());
    Slots table{};
    // Slots not listed stay null. The index is unchecked, so numbers must lie in 0 to 43.
    for (const int number : numbers) table[number] = all[number];
    return std::bit_cast<overlay_callbacks>(table);
}
