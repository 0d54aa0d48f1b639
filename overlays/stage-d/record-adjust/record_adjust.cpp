// A leaf that turns one halfword of a record half a circle round, or mirrors it when it lies far below zero, and
// presets another.
#include "game/game.h"

namespace {

struct AdjustedRecord : Record {
    FIELD(s16, turned, 0x0E)
    FIELD(s16, preset, 0x14)
};

constexpr s32 mirror_below = -2047, half_circle = 4096, preset_value = -3072;

/// Takes the record in a1. Leaves the preset in v0 and the old halfword, unsigned, in v1.
Answer adjust_record() {
    constexpr Ref<AdjustedRecord> record{a1};

    ROUTINE(0x80118218, 5) {
        v0 = record->turned();
        v1 = u16(record->turned());
        {
            const bool mirrored = v0 < mirror_below;
            v0 = 0 - v1;
            if (mirrored) goto at_0x80118230;
        }
        BLOCK(0x8011822C, 1);
        v0 = v1 + half_circle;
        JOIN(0x80118230, 4);
        record->turned() = v0;
        v0 = preset_value;
        record->preset() = v0;
        return ret();
    }
}

}  // namespace

BODY(stage_d, func_80118218, adjust_record());
