// The status display's eight-segment gauge: a list of entries handed to resident_80027A4C, each with its lit flag in
// bit 0 of its byte +6.
#pragma once

#include "runtime/blocks.h"
#include "runtime/values.h"

using namespace psx;

namespace stage_n::status_display {

struct HudSegmentEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u8, flags, 6)  // bit 0: lit
};

/// The gauge's list: its entry count, then the entries.
inline constexpr Address hud_segment_list = 0x80111AEC;
inline constexpr Cell<u32> hud_segment_count{hud_segment_list};
inline constexpr Array<HudSegmentEntry> hud_segment_entries{hud_segment_list + 4};
inline constexpr Address segment_list_upper = 0x80110000;  // the upper half of that address, loaded first
inline constexpr u32 lit_bit = 1;
inline constexpr s32 segment_count = 8;
/// The segment that owns two entries; the segments above it use the entry after their own number.
inline constexpr s32 double_segment = 4;

inline constexpr Routine switch_gauge_segment{0x80109E20};  // (segment, lit)

}  // namespace stage_n::status_display
