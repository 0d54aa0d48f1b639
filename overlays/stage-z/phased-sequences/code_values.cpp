// The value that stands for each single-bit code, with a common one for every other code. Three of the values are
// set by the small routines after the mapping, which it jumps to.
#include "game/game.h"

namespace stage_z::phased_sequences {
namespace {

constexpr s32 common_value = 0x36;

/// (code): its value; only the low half of the code counts.
Answer map_code() {
    constexpr Int code{a0};

    ROUTINE(0x80117154, 5) {
        code = s16(code);
        if (code == 2) return leave(0x801171A4);
        BLOCK(0x80117168, 2);
        if (code < 3) {
            BLOCK(0x80117170, 2);
            if (code == 1) return leave(0x801171AC);
        common:
            JOIN(0x80117178, 2);
            v0 = common_value;
            return leave(0x801171B4);
        }
        BLOCK(0x80117180, 3);
        if (code == 4) return leave(0x8011719C);
        BLOCK(0x8011718C, 2);
        if (code != 8) goto common;
        BLOCK(0x80117194, 2);
        return ret(0x32);
    }
}

Answer value_of_four() {
    ROUTINE(0x8011719C, 2) return ret(0x34);
}

Answer value_of_two() {
    ROUTINE(0x801171A4, 2) return ret(0x33);
}

Answer value_of_one() {
    ROUTINE(0x801171AC, 2) return ret(0x35);
}

/// Hands back v0 as it stands: after the mapping's jump, the common value that the mapping set.
Answer keep_value() {
    ROUTINE(0x801171B4, 2) return ret();
}

}  // namespace
}  // namespace stage_z::phased_sequences

BODY(stage_z, func_80117154, stage_z::phased_sequences::map_code());
BODY(stage_z, func_8011719C, stage_z::phased_sequences::value_of_four());
BODY(stage_z, func_801171A4, stage_z::phased_sequences::value_of_two());
BODY(stage_z, func_801171AC, stage_z::phased_sequences::value_of_one());
BODY(stage_z, func_801171B4, stage_z::phased_sequences::keep_value());
