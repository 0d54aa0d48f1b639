// The target height by variant index: a ramp on x or one of four fixed heights, else the position's own height. Each
// rule is a body of its own, entered from the table jump; the start of the ramp rule is left to the host.
#include "overlays/stage-e/level-heights/level_heights.h"

namespace level_heights {
namespace {

/// Takes the variant index in a0 and a position triple in a1.
Answer target_height() {
    constexpr Int index{a0}, rule{v0}, entry{v1};
    constexpr Int below_ramp_end{v0}, x{v1}, multiplier{a0}, high{a2}, height{v0};
    constexpr Ref<Position> position{a1};
    constexpr Table<u32> rules{0x801099CC};

    ROUTINE(0x80119CD4, 3) {
        {
            const bool no_rule = u32(index) >= height_rule_count;
            rule = 0x80110000;
            if (no_rule) goto own_height;
        }
        BLOCK(0x80119CE0, 7);
        rule = rule - 26164;
        entry = rules[index].address;
        JUMP_OUT(rules[index], rule)
        END_JUMP

        // The start of the ramp rule runs into here with the flag and the integer x.
        BLOCK(0x80119D18, 2);
        multiplier = 0x1B710000;
        if (below_ramp_end == 0) goto ramp_end;
        BLOCK(0x80119D20, 12);
        multiplier = 0x1B71A285;
        height = ramp_height(x);
        high = high_word();
        return ret(height);

    ramp_end:
        BLOCK(0x80119D50, 2);
        return ret(ramp_end_height);

        BLOCK(0x80119D58, 2);
        return ret(constant_rule_minus_5487);
        BLOCK(0x80119D60, 2);
        return ret(constant_rule_minus_7123);
        BLOCK(0x80119D68, 2);
        return ret(constant_rule_minus_5121);
        BLOCK(0x80119D70, 2);
        return ret(constant_rule_minus_5272);

    own_height:
        BLOCK(0x80119D78, 3);
        return ret(position->y());
    }
}

}  // namespace
}  // namespace level_heights

BODY(stage_e, func_80119CD4, level_heights::target_height());
