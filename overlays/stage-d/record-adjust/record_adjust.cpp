// A leaf that negates one halfword of a record when it is below -2047, raises it by 4096 otherwise, and sets another
// to -3072.
#include "game/game.h"

namespace {

struct AdjustedRecord : Record {
    FIELD(s16, half_0E, 0x0E)
    FIELD(s16, half_14, 0x14)
};

constexpr s32 negate_below = -2047, raise = 4096, half_14_value = -3072;

/// Takes the record in a1. Leaves -3072 in v0 and the old halfword, unsigned, in v1.
Answer adjust_record() {
    constexpr Ref<AdjustedRecord> record{a1};

    ROUTINE(0x80118218, 5) {
        v0 = record->half_0E();
        v1 = u16(record->half_0E());
        {
            const bool negated = v0 < negate_below;
            v0 = 0 - v1;
            if (negated) goto at_0x80118230;
        }
        BLOCK(0x8011822C, 1);
        v0 = v1 + raise;
        JOIN(0x80118230, 4);
        record->half_0E() = v0;
        v0 = half_14_value;
        record->half_14() = v0;
        return ret();
    }
}

}  // namespace

BODY(stage_d, func_80118218, adjust_record());
