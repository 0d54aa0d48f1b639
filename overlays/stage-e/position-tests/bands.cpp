// On which side of a band a position lies, by selector: the x band, or one of two z bands. Its three bodies leave
// to each other through the host and share their return blocks.
#include "overlays/stage-e/position-tests/position_tests.h"

namespace position_tests {
namespace {

// The bands, each from its first value to before its second. The x band gives +1 on its low side, the z bands -1.
constexpr s16 x_band_from = 14203, x_band_to = 15740;
constexpr s16 z_band_1_from = 7172, z_band_1_to = 11501;
constexpr s16 z_band_2_from = 11000, z_band_2_to = 14001;
enum Selector : s32 { x_band, z_band_1, z_band_2 };

/// Takes the selector in a0 and a position triple in a1; answers -1, 0 or +1.
Answer classify_in_band() {
    constexpr Int selector{a0}, below{v0}, coordinate{a1}, z{v1}, before_end{v1};
    constexpr Ref<Position> position{a1};

    ROUTINE(0x80119D84, 3) {
        v0 = z_band_1;
        {
            const bool is_1 = selector == v0;
            below = selector < 2;
            if (is_1) goto z_band_1_test;
        }
        BLOCK(0x80119D90, 2);
        {
            const bool beyond = below == 0;
            v0 = z_band_2;
            if (beyond) goto selector_2_or_none;
        }
        BLOCK(0x80119D98, 2);
        {
            const bool x = selector == x_band;
            v0 = 0;
            if (x) goto x_test;
        }
        BLOCK(0x80119DA0, 2);
        goto answer_held;
    selector_2_or_none:
        BLOCK(0x80119DA8, 2);
        {
            const bool is_2 = selector == v0;
            v0 = 0;
            if (is_2) goto z_band_2_test;
        }
        BLOCK(0x80119DB0, 2);
        goto answer_held;
    x_test:
        BLOCK(0x80119DB8, 5);
        coordinate = position->x();
        {
            const bool low_side = coordinate < x_band_from;
            v0 = coordinate < x_band_to;
            if (low_side) goto answer_plus;
        }
        BLOCK(0x80119DCC, 2);
        {
            const bool inside = v0 != 0;
            v0 = 0;
            if (inside) goto answer_held;
        }
    answer_minus:
        BLOCK(0x80119DD4, 2);
        return ret(-1);

    z_band_1_test:
        BLOCK(0x80119DDC, 5);
        coordinate = position->z();
        {
            const bool low_side = coordinate < z_band_1_from;
            v0 = coordinate < z_band_1_to;
            if (low_side) goto answer_minus;
        }
        BLOCK(0x80119DF0, 2);
        {
            const bool inside = v0 != 0;
            v0 = 0;
            if (inside) goto answer_held;
        }
    answer_plus:
        BLOCK(0x80119DF8, 2);
        return ret(1);

    z_band_2_test:
        BLOCK(0x80119E00, 5);
        z = position->z();
        {
            const bool low_side = z < z_band_2_from;
            before_end = z < z_band_2_to;
            if (low_side) goto answer_minus;
        }
        BLOCK(0x80119E14, 2);
        {
            const bool high_side = before_end == 0;
            v0 = 1;
            if (high_side) goto answer_held;
        }
        BLOCK(0x80119E1C, 1);
        v0 = 0;
    answer_held:
        JOIN(0x80119E20, 2);
        return ret();
    }
}

}  // namespace
}  // namespace position_tests

BODY(stage_e, func_80119D84, position_tests::classify_in_band());
