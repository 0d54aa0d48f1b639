// Seeded guest state: every value is a pure function of a seed and a place, biased to what routines test for.
#pragma once

#include <span>
#include <vector>

#include "runtime/context.h"

namespace sweep {

constexpr u64 mix(u64 seed, u64 place) {
    u64 x = seed + (place + 1) * 0x9E3779B97F4A7C15;
    x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
    x = (x ^ x >> 27) * 0x94D049BB133111EB;
    return x ^ x >> 31;
}

// Records, the caller's values and the stack lie apart from one another and beyond the console's 2 MB, so that a
// random pointer meets neither a global nor a frame.
inline constexpr u32 record_area = 0x80400000, callers_area = 0x80600000, stack_top = 0x80700000;
/// A random pointer names one of these records.
inline constexpr u32 record_count = 16, record_size = 0x400;

/// What the caller of a whole routine has in register `number`, and must get back.
constexpr u32 callers_value(u32 number) { return callers_area + (number << 12); }
constexpr bool is_callers_value(u32 value) { return (value & ~0x1F000u) == callers_area; }
constexpr bool on_stack(u32 address) { return address - (stack_top - 0x10000) < 0x20000; }

u32 random_number(u64 bits);
/// A number or a pointer to a record.
u32 random_word(u64 bits);
/// What a callee answers: often a refusal or a failed allocation.
u32 random_answer(u64 bits);

/// Holds only what was stored. Any other place reads as a value that suits the width of the load.
class Memory {
public:
    /// Words in the program's tables mostly name one of `blocks`.
    void reset(u64 seed, std::span<const u32> blocks);
    u32 read(u32 address, u32 bytes) const;
    void write(u32 address, u32 bytes, u32 value);

    /// Whether a store hit a place where a saved register or the stack pointer was being kept.
    bool trampled() const { return trampled_; }

private:
    struct Word {
        u32 generation, address, value, written;
    };

    size_t slot_of(u32 address) const;
    u32 unwritten(u32 address, u32 bytes) const;
    void grow();

    std::vector<Word> words_ = std::vector<Word>(1024);
    u32 generation_ = 0;
    size_t used_ = 0;
    u64 seed_ = 0;
    std::span<const u32> blocks_;
    bool trampled_ = false;
};

constexpr u32 mask_of(u32 bytes) { return ~0u >> (32 - 8 * bytes); }

}  // namespace sweep
