/*
 * Stores guest bytes in sparse pages, keyed by canonical address so that mirrors share one page.
 */
#include "host/memory.h"

namespace host {
namespace {

constexpr Address ram = 0x80000000, scratchpad = 0x1F800000;
constexpr u32 ram_size = 2 << 20, ram_mirrors = 4, scratchpad_size = 1024;

}  // namespace

Address Memory::canonical(Address address) {
    const u32 segment = address >> 29;
    if (segment != 0 && segment != 4 && segment != 5) return address;
    // 0xA0200010 is physical 0x00200010, one RAM size up, and becomes 0x80000010.
    const u32 physical = address & 0x1FFFFFFF;
    return physical < ram_mirrors * ram_size ? ram + physical % ram_size : physical;
}

bool Memory::is_mapped(Address address) const {
    address = canonical(address);
    // An address below a base wraps round to a huge number, so one comparison checks both ends.
    return address - ram < ram_size || address - scratchpad < scratchpad_size || pages_.contains(address / page_size);
}

u32 Memory::read(Address address, u32 bytes) const {
    u32 value = 0;
    for (u32 i = 0; i < bytes; ++i) {
        // Translated byte by byte, so an access may cross pages or mirrors.
        const Address byte = canonical(address + i);
        if (const auto page = pages_.find(byte / page_size); page != pages_.end())
            value |= u32(page->second[byte % page_size]) << 8 * i;
    }
    return value;
}

void Memory::write(Address address, u32 bytes, u32 value) {
    for (u32 i = 0; i < bytes; ++i) {
        const Address byte = canonical(address + i);
        pages_[byte / page_size][byte % page_size] = u8(value >> 8 * i);
    }
}

}  // namespace host
