// Which of two levels an actor stands on, from its height: the main state becomes 1 at or below the lower level
// and 2 above the upper one, and stays between them. Its two bodies leave to each other through the host.
#include "overlays/stage-e/level-heights/level_heights.h"

namespace level_heights {
namespace {

/// Takes the actor in a0 and, for the other variants, the upper level in a1 and the lower in a2.
Answer update_level_state() {
    constexpr Ref<Actor> self{a0};
    constexpr Int variant{v1}, upper{a1}, lower{a2}, height{v1}, above{v1}, main_state{v0}, new_state{v1};
    constexpr Int progress_base{v0}, progress{v1}, value_255{v0};

    STORES(0x8011A0F4, 0x8011A0FC);
    ROUTINE(0x8011A0A0, 4) {
        variant = self->variant();
        v0 = variant_4;
        if (variant == variant_3) goto variant_3_lower;
        BLOCK(0x8011A0B0, 2);
        if (variant == v0) goto variant_4_lower;
        BLOCK(0x8011A0B8, 2);
        goto lower_test;
    variant_3_lower:
        BLOCK(0x8011A0C0, 2);
        lower = variant_3_lower_level;
        goto lower_test;
    variant_4_lower:
        BLOCK(0x8011A0C8, 1);
        lower = variant_4_lower_level;
    lower_test:
        JOIN(0x8011A0CC, 6);
        height = self->y();
        above = height < s16(lower);
        v0 = variant_3;  // the upper test's first comparison uses it
        if (above != 0) goto upper_test;
        BLOCK(0x8011A0E4, 4);
        main_state = self->main_state_05();
        new_state = on_lower_level;
        // 0x8011A0EC, inside this block: the upper test comes back here through the host.
        {
            const bool same = main_state == new_state;
            v0 = 1;
            if (same) goto unchanged;
        }
        BLOCK(0x8011A0F4, 3);
        self->main_state_05() = new_state;
        self->sub_state() = 0;
        return ret();

    upper_test:
        BLOCK(0x8011A100, 4);
        variant = self->variant();
        {
            const bool is_3 = variant == v0;
            v0 = variant_4;
            if (is_3) goto variant_3_upper;
        }
        BLOCK(0x8011A110, 2);
        {
            const bool is_4 = variant == v0;
            progress_base = progress_page;
            if (is_4) goto variant_4_upper;
        }
        BLOCK(0x8011A118, 2);
        goto upper_compare;
    variant_3_upper:
        BLOCK(0x8011A120, 2);
        upper = variant_3_upper_level;
        goto upper_compare;
    variant_4_upper:
        BLOCK(0x8011A128, 4);
        progress = progress_800BF8BF;
        value_255 = progress_255;
        upper = variant_4_upper_level;
        if (progress != value_255) goto upper_compare;
        BLOCK(0x8011A138, 1);
        upper = variant_4_upper_level_at_255;
    upper_compare:
        JOIN(0x8011A13C, 6);
        height = self->y();
        above = height < s16(upper);
        {
            const bool between = above == 0;
            new_state = above_upper_level;
            if (between) goto unchanged;
        }
        BLOCK(0x8011A154, 3);
        main_state = self->main_state_05();
        return jump_to(0x8011A0EC);

    unchanged:
        BLOCK(0x8011A160, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace level_heights

BODY(stage_e, func_8011A0A0, level_heights::update_level_state());
