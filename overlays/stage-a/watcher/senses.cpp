// What the watcher knows of the player: whether it is active at all, and whether the player is in range.
// It shares its facing test and its test for being shown with the second handler group.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/watcher/watcher.h"

using namespace watcher;

namespace {

/// Notes the distance, unless the player is ruled out before that.
Answer player_in_range() {
    constexpr int height_window = 200, range = 1500;
    constexpr Int active{v0}, root{v0}, in_range{v0};

    STORES(0x8013904C, 0x8013905C, 0x801390F4);
    ROUTINE(0x80139040, 8) {
        small_frame.open();
        self = a0;
        if (main_actor->status() & MainStatus::blocks_range_tests) goto out_of_range;
        BLOCK(0x80139060, 2);
        CALL(test_watcher_variant(self), 0x80139068, 2);
        IF (active, AND(0x80139070, 10, abs(s16(ref_position->y() - self->y())) <= height_window)) {
            BLOCK(0x80139098, 18);
            CALL(resident_isqrt(squared_distance(self)), 0x801390E0, 6);
            in_range = (self->distance() = root) <= range;
        } else {
        out_of_range:
            BLOCK(0x801390F8, 1);
            in_range = false;
        }
        JOIN(0x801390FC, 4);
        return small_frame.ret();
    }
}

// The activity test is a dispatcher and one body for each variant's zones. They share the end of the last.
constexpr Address lower_test = 0x80139150, middle_test = 0x80139170, upper_test = 0x801391A4;
constexpr Address fourth_variant_test = 0x80139198;  // left to the host
constexpr Address answer_active = 0x801391B8, answer_as_set = 0x801391BC;
constexpr Int active{v0}, scratchpad_base{v0};

Answer test_watcher_variant_body() {
    constexpr Ref<Watcher> actor{a0};
    constexpr Int variant{v1};

    ROUTINE(0x8013910C, 4) {
        variant = actor->variant();
        if (variant == 1) return jump_to(middle_test);
        BLOCK(0x8013911C, 2);
        if (variant == 0) {
            BLOCK(0x80139124, 2);
            active = true;
            return jump_to(lower_test);
        }
        BLOCK(0x80139134, 3);
        scratchpad_base = scratchpad;
        if (variant == 3) return jump_to(fourth_variant_test);
        BLOCK(0x80139140, 2);
        if (variant == 4) return jump_to(upper_test);
        BLOCK(0x80139148, 2);
        return ret(true);
    }
}

Answer in_lower_zones() {
    constexpr int first_zone_beyond = 4;

    ROUTINE(0x80139150, 6) {
        if ((active = scratch_code_byte < first_zone_beyond)) return jump_to(answer_as_set);
        BLOCK(0x80139168, 2);
        return ret();
    }
}

Answer in_middle_zones() {
    constexpr int side_zone = 7, first_zone = 11;
    constexpr Int zone{v1};

    ROUTINE(0x80139170, 6) {
        zone = scratch_code_byte;
        v0 = side_zone;
        if (zone >= first_zone) return jump_to(answer_active);
        BLOCK(0x80139188, 2);
        if ((active = zone == side_zone)) return jump_to(answer_as_set);
        BLOCK(0x80139190, 2);
        return ret();
    }
}

Answer in_upper_zones() {
    constexpr int first_zone = 25;
    constexpr Int zone{v1};

    ROUTINE(0x801391A4, 5) {
        zone = at<u8>(scratchpad_base + (scratch_code_byte.address - scratchpad));
        active = false;
        if (zone >= first_zone) {
            BLOCK(0x801391B8, 1);
            active = true;
        }
        JOIN(0x801391BC, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80139040, player_in_range());
BODY(stage_a, func_8013910C, test_watcher_variant_body());
BODY(stage_a, func_80139150, in_lower_zones());
BODY(stage_a, func_80139170, in_middle_zones());
BODY(stage_a, func_801391A4, in_upper_zones());
