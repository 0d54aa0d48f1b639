// The lower and the upper level of the windowed actor's anchored variants, each a switch on the variant whose cases
// are bodies of their own. Any other variant gets the 4 that the second comparison left behind.
#include "overlays/stage-e/level-heights/level_heights.h"

namespace level_heights {
namespace {

Answer lower_level() {
    constexpr Ref<Actor> self{a0};
    constexpr Int variant{v1};

    ROUTINE(0x80119FC8, 4) {
        variant = self->variant();
        v0 = variant_4;
        if (variant == variant_3) goto at_variant_3;
        BLOCK(0x80119FD8, 2);
        if (variant == v0) goto at_variant_4;
        BLOCK(0x80119FE0, 2);
        return ret();

    at_variant_3:
        BLOCK(0x80119FE8, 2);
        return ret(variant_3_lower_level);
    at_variant_4:
        BLOCK(0x80119FF0, 2);
        return ret(variant_4_lower_level);
    }
}

Answer upper_level() {
    constexpr Ref<Actor> self{a0};
    constexpr Int variant{v1}, progress_base{v1}, progress{a0}, value_255{v1};

    ROUTINE(0x80119FF8, 4) {
        variant = self->variant();
        v0 = variant_4;
        if (variant == variant_3) goto at_variant_3;
        BLOCK(0x8011A008, 2);
        {
            const bool is_4 = variant == v0;
            progress_base = progress_page;
            if (is_4) goto at_variant_4;
        }
    unchanged:
        BLOCK(0x8011A010, 2);
        return ret();

    at_variant_3:
        BLOCK(0x8011A018, 2);
        return ret(variant_3_upper_level);

    at_variant_4:
        BLOCK(0x8011A020, 4);
        progress = progress_800BF8BF;
        value_255 = progress_255;
        v0 = variant_4_upper_level;
        if (progress != value_255) goto unchanged;
        BLOCK(0x8011A030, 3);
        return ret(variant_4_upper_level_at_255);
    }
}

}  // namespace
}  // namespace level_heights

BODY(stage_e, func_80119FC8, level_heights::lower_level());
BODY(stage_e, func_80119FF8, level_heights::upper_level());
