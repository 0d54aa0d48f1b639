// Whether a value lies in the range that belongs to the zone that the main actor is in.
#include "game/scratchpad.h"
#include "game/stage-e/routines.h"

namespace stage_e_zone_ranges {
namespace {

constexpr int range_count = 6;

/// The first range that holds the zone number is the zone's.
struct ZoneRange : Record {
    static constexpr u32 size = 4;
    FIELD(s16, low, 0)
    FIELD(s16, high, 2)
};

Answer in_zone_range() {
    constexpr Int value{a0}, zone{a1}, index{a2};
    constexpr Cursor<ZoneRange> range{v1};

    ROUTINE(0x80111CCC, 5) {
        zone = scratch_code_byte;
        range = key_range_table.address;
        index = 0;
        do {
            JOIN(0x80111CE0, 5);
            if (zone < range->low()) goto next;
            BLOCK(0x80111CF4, 4);
            if (range->high() < zone) goto next;
            BLOCK(0x80111D04, 5);
            if (value < range->low()) goto outside;
            BLOCK(0x80111D18, 5);
            return ret(range->high() < value ? 0 : 1);
        next:
            BLOCK(0x80111D2C, 5);
            ++range;
        } while (++index < range_count);
    outside:
        BLOCK(0x80111D40, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_e_zone_ranges

BODY(stage_e, func_80111CCC, stage_e_zone_ranges::in_zone_range());
