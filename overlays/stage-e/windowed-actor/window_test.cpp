// Whether a windowed actor must stay idle: the main actor's zone lies outside the window of the actor's variant.
#include "game/main_actor.h"
#include "game/scratchpad.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

// Indexed by variant after the check against variant_count; a variant past the end counts as
// inside.
constexpr Table<u32> window_table{0x8010980C};  // by variant
constexpr s16 window_height_limit = -4349;      // the third window also needs ref_position y below this
constexpr u8 skipped_zone = 16;

/// 1 outside the window, 0 inside or for a variant without one.
Answer test_window_body() {
    constexpr Ref<WindowedActor> self{a0};
    constexpr Var<u8> zone{v1}, variant{v1};

    // Each case tests its lower bound first, then either leaves its upper test in v0 for
    // below_upper_bound or picks the answer itself.
    ROUTINE(0x80116294, 5) {
        variant = self->variant();
        if (variant >= variant_count) goto inside;
        BLOCK(0x801162A8, 7);
        JUMP(window_table[u32(variant)])
        CASE(0x801162C4, 6) {
            zone = main_actor->zone();
            if (zone < 5) goto outside;
            // This window is zones 5 to 10: zone 10 leaves 1 here and is answered 0, zone 11
            // leaves 0 and is answered 1.
            v0 = zone < 11;
            goto below_upper_bound;
        }
        CASE(0x801162EC, 6) {
            zone = main_actor->zone();
            if (zone < 11) goto outside;
            // Zones 11 to 15 are inside.
            v0 = zone < 16;
            BLOCK(0x80116304, 2);
            goto below_upper_bound;
        }
        CASE(0x8011630C, 6) {
            zone = main_actor->zone();
            if (zone < 13) goto outside;
            BLOCK(0x80116324, 2);
            if (zone >= 25) goto outside;
            BLOCK(0x8011632C, 2);
            // Leaves zones 13 to 15 and 17 to 24, which still have to pass the height test.
            if (zone == skipped_zone) goto outside;
            BLOCK(0x80116334, 3);
            v0 = ref_position->y() < window_height_limit;
            goto below_upper_bound;
        }
        CASE(0x80116340, 6) {
            zone = main_actor->zone();
            // Set before the branch because the shared tail reads it; zones 8 to 10 are inside.
            v0 = zone < 11;
            if (zone >= 8) goto below_upper_bound;
            BLOCK(0x80116358, 2);
            goto outside;
        }
        CASE(0x80116360, 6) {
            zone = main_actor->zone();
            if (zone < 11) goto outside;
            BLOCK(0x80116378, 2);
            // Loaded ahead of the test as the answer for zone 14 and up; zones 11 to 13 go to
            // inside, which puts 0 there.
            v0 = 1;
            if (zone >= 14) goto answer;
            goto inside;
        }
        END_JUMP
    below_upper_bound:
        BLOCK(0x801162DC, 2);
        // v0 arrives as 1 for inside, the reverse of the routine's answer, so it is turned round
        // here.
        if (v0) {
            v0 = 0;
            goto answer;
        }
    outside:
        BLOCK(0x801162E4, 2);
        return ret(1);
    inside:
        BLOCK(0x80116380, 1);
        v0 = 0;
    answer:
        JOIN(0x80116384, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80116294, stage_e::windowed::test_window_body());
