// The watcher's tests: the variant test on scratch_code_byte, and whether ref_position is in range.
// Its facing test, and the routine that runs the variant test and hands the record to resident_8007778C, are kept
// with the second handler group's.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/watcher/watcher.h"

using namespace watcher;

namespace {

/// Notes the distance, unless a main actor flag, the variant test or the height window rules it out before that.
Answer in_range_of_ref_position() {
    constexpr int height_window = 200, range = 1500;
    constexpr Int passes{v0}, root{v0}, in_range{v0};

    STORES(0x8013904C, 0x8013905C, 0x801390F4);
    ROUTINE(0x80139040, 8) {
        small_frame.open();
        self = a0;
        if (main_actor->flag_halfword() & MainStatus::blocks_range_tests) goto out_of_range;
        BLOCK(0x80139060, 2);
        CALL(test_watcher_variant(self), 0x80139068, 2);
        IF (passes, AND(0x80139070, 10, abs(s16(ref_position->y() - self->y())) <= height_window)) {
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

// The variant test is a dispatcher and three bodies, each a threshold on scratch_code_byte for one variant. They share
// the end of the last.
constexpr Address test_below_4 = 0x80139150, test_7_or_from_11 = 0x80139170, test_from_25 = 0x801391A4;
constexpr Address variant_3_test = 0x80139198;  // left to the host
constexpr Address answer_1 = 0x801391B8, answer_as_set = 0x801391BC;
constexpr Int passes{v0}, scratchpad_base{v0};

/// The record is the watcher's, or a follower's that the watcher's winding up spawned.
Answer test_watcher_variant_body() {
    constexpr Ref<Actor> record{a0};
    constexpr Int variant{v1};

    ROUTINE(0x8013910C, 4) {
        variant = record->variant();
        if (variant == 1) return jump_to(test_7_or_from_11);
        BLOCK(0x8013911C, 2);
        if (variant == 0) {
            BLOCK(0x80139124, 2);
            passes = true;
            return jump_to(test_below_4);
        }
        BLOCK(0x80139134, 3);
        scratchpad_base = scratchpad;
        if (variant == 3) return jump_to(variant_3_test);
        BLOCK(0x80139140, 2);
        if (variant == 4) return jump_to(test_from_25);
        BLOCK(0x80139148, 2);
        return ret(true);
    }
}

Answer test_below_4_body() {
    constexpr int threshold = 4;

    ROUTINE(0x80139150, 6) {
        if ((passes = scratch_code_byte < threshold)) return jump_to(answer_as_set);
        BLOCK(0x80139168, 2);
        return ret();
    }
}

Answer test_7_or_from_11_body() {
    constexpr int code_7 = 7, threshold = 11;
    constexpr Int b{v1};

    ROUTINE(0x80139170, 6) {
        b = scratch_code_byte;
        v0 = code_7;
        if (b >= threshold) return jump_to(answer_1);
        BLOCK(0x80139188, 2);
        if ((passes = b == code_7)) return jump_to(answer_as_set);
        BLOCK(0x80139190, 2);
        return ret();
    }
}

Answer test_from_25_body() {
    constexpr int threshold = 25;
    constexpr Int b{v1};

    ROUTINE(0x801391A4, 5) {
        b = at<u8>(scratchpad_base + (scratch_code_byte.address - scratchpad));
        passes = false;
        if (b >= threshold) {
            BLOCK(0x801391B8, 1);
            passes = true;
        }
        JOIN(0x801391BC, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80139040, in_range_of_ref_position());
BODY(stage_a, func_8013910C, test_watcher_variant_body());
BODY(stage_a, func_80139150, test_below_4_body());
BODY(stage_a, func_80139170, test_7_or_from_11_body());
BODY(stage_a, func_801391A4, test_from_25_body());
