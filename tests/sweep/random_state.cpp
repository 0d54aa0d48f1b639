/*
 * Makes guest values from hashed seeds and keeps what a run stores on top of them. Memory is a
 * hash table of aligned words; a load takes the bytes that were stored and fills the rest from the
 * seed and the address, so an untouched place reads alike each time without being recorded. reset
 * must come before the first load or store: new slots bear generation 0, as does a new Memory, and
 * until the generation moves on no slot counts as empty.
 */
#include "tests/sweep/random_state.h"

#include <utility>

namespace sweep {
namespace {

u32 random_record(u64 bits) { return record_area + u32(bits >> 32) % record_count * record_size; }

/// The resident program's and the overlays' images, without the variables between them.
bool may_be_table(u32 address) {
    return (address >= 0x80010000 && address < 0x800A0000) || (address >= 0x80100000 && address < 0x80200000);
}

}  // namespace

// The low four bits choose the kind of number and the upper 32 its value, so neither choice
// depends on the other.
u32 random_number(u64 bits) {
    static constexpr u32 extremes[] = {~0u,    ~0u,    0x7F,       0x80,       0xFF,  0x7FFF,
                                       0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0x800, 0x1000};
    const u32 any = u32(bits >> 32);
    switch (bits % 16) {
        case 0:
        case 1:
        case 2:
        case 3:
            return 0;
        case 4:
        case 5:
            return 1;
        case 6:
        case 7:
        case 8:
            return any % 6;
        case 9:
            return any % 16;
        case 10:
            return any % 64;
        case 11:
            return any % 512 - 256;
        case 12:
            return any % 8192 - 4096;
        case 13:
            return extremes[any % std::size(extremes)];
        case 14:
            return 1u << any % 16;
        default:
            return any;
    }
}

u32 random_word(u64 bits) { return bits & 0x100 ? random_record(bits) : random_number(bits); }

u32 random_answer(u64 bits) { return bits & 0x600 ? random_word(bits) : 0; }

void Memory::reset(u64 seed, std::span<const u32> blocks) {
    // Words stored earlier now bear an old generation and count as empty, so the table needs no
    // clearing.
    ++generation_;
    used_ = 0;
    seed_ = seed;
    blocks_ = blocks;
    trampled_ = false;
}

size_t Memory::slot_of(u32 address) const {
    // Works as a mask because the size is a power of two: 1024, then doubled.
    const size_t last = words_.size() - 1;
    size_t slot = (address * 0x9E3779B97F4A7C15 >> 40) & last;
    while (words_[slot].generation == generation_ && words_[slot].address != address) slot = (slot + 1) & last;
    return slot;
}

u32 Memory::unwritten(u32 address, u32 bytes) const {
    const u64 bits = mix(seed_, address);
    if (bytes < 4) return random_number(bits) & mask_of(bytes);
    if (may_be_table(address) && bits & 0x3000 && !blocks_.empty()) return blocks_[(bits >> 32) % blocks_.size()];
    return random_word(bits);
}

u32 Memory::read(u32 address, u32 bytes) const {
    address &= ~(bytes - 1);
    const Word& word = words_[slot_of(address & ~3u)];
    if (word.generation != generation_) return unwritten(address, bytes);
    const u32 shift = address % 4 * 8, written = word.written >> shift & mask_of(bytes);
    // After a byte is stored at offset 1, a word load takes bits 8 to 15 from it and the other 24
    // from unwritten().
    return (word.value >> shift & written) | (unwritten(address, bytes) & ~written);
}

void Memory::write(u32 address, u32 bytes, u32 value) {
    // Growing must come before the reference below is taken, since it replaces the table. It also
    // keeps slots free, without which the search in slot_of would not end.
    if (2 * used_ > words_.size()) grow();
    address &= ~(bytes - 1);
    Word& word = words_[slot_of(address & ~3u)];
    if (word.generation != generation_) {
        word = {generation_, address & ~3u, 0, 0};
        ++used_;
    }
    const u32 shift = address % 4 * 8, mask = mask_of(bytes) << shift, old = word.value;
    word.value = (old & ~mask) | (value << shift & mask);
    word.written |= mask;
    // A first store finds 0 as the old word, which is neither kind of kept value, so only a change
    // to a word already stored can trample.
    if (word.value != old && (is_callers_value(old) || (on_stack(old) && !on_stack(address)))) trampled_ = true;
}

void Memory::grow() {
    // The larger table is in place before the loop runs, so slot_of finds places in it. Words of
    // old generations are dropped.
    for (const Word& word : std::exchange(words_, std::vector<Word>(2 * words_.size())))
        if (word.generation == generation_) words_[slot_of(word.address)] = word;
}

}  // namespace sweep
