// Whether a value lies in the range that the scratchpad key byte 0x1F800207 selects from key_range_table.
#include "game/scratchpad.h"
#include "game/stage-e/routines.h"

namespace stage_e_key_ranges {
namespace {

constexpr int range_count = 6;

/// The first range that holds the key decides.
Answer in_key_range() {
    constexpr Int value{a0}, key{a1}, index{a2};
    constexpr Cursor<KeyRange> range{v1};

    ROUTINE(0x80111CCC, 5) {
        key = key_byte;
        range = key_range_table.address;
        index = 0;
        do {
            JOIN(0x80111CE0, 5);
            if (key < range->low()) goto next;
            BLOCK(0x80111CF4, 4);
            if (range->high() < key) goto next;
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
}  // namespace stage_e_key_ranges

BODY(stage_e, func_80111CCC, stage_e_key_ranges::in_key_range());
