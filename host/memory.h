// Guest memory: 2 MB of RAM with its mirrors, and the scratchpad.
#pragma once

#include <array>
#include <unordered_map>

#include "runtime/context.h"

namespace host {

using Address = u32;

/// Reads as zero until it is written. Pages come into being on demand, so a fresh one costs nothing.
class Memory {
public:
    /// One name for all mirrors of a byte: 0x80xxxxxx for RAM, the physical address for the rest.
    static Address canonical(Address address);

    /// RAM, the scratchpad, and any other page that has been written: a device register that a test has set up.
    bool is_mapped(Address address) const;

    /// Little-endian, `bytes` wide, at any alignment.
    u32 read(Address address, u32 bytes) const;
    void write(Address address, u32 bytes, u32 value);

private:
    static constexpr u32 page_size = 1024;
    std::unordered_map<u32, std::array<u8, page_size>> pages_;
};

}  // namespace host
