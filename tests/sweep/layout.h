// What a built body holds, as a reader holds it against what it should do: its blocks, the return addresses of its
// calls, the stretch it accepts and the order in which it saves its frame. Found by probing and short runs, as the
// sweep does.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tests/sweep/exports.h"

namespace sweep {

struct Block {
    u32 address, count;
    bool operator==(const Block&) const = default;
};

/// A register that the body keeps in its frame, and where: the offset is from sp once the frame is open.
struct Save {
    u32 number, offset;
    bool operator==(const Save&) const = default;
};

struct Layout {
    std::vector<Block> blocks;          // its resume points, ascending
    std::vector<u32> return_addresses;  // of the calls that its blocks make, ascending; some may lie in another body
    std::vector<std::pair<u32, u32>> stretch;  // the first and the end of each run of adjoining blocks
    u32 frame_bytes = 0;                       // 0 where it opens none, and for a cut or a secondary entry
    std::vector<Save> saves;                   // in the order of its first stores of the caller's values
};

Layout lay_out(const Export&);

/// "8011ECE4:12, 8011ED14:4"
std::string listed(const std::vector<Block>&);
/// The lines that follow an export's heading: what it holds, its blocks, its returns and its frame.
void describe(std::ostream&, const Layout&);

/// "s0", "ra"
const char* register_name(u32 number);

}  // namespace sweep
