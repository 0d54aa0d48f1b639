// The surface slide speed regulator: the slide speed that the surface under the record drives and its limits clamp.
//
// Modules cut this routine at several of its blocks, so what one block hands to the next must stay in these registers.
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

enum SlideMode {
    mode_6 = 6,
    mode_7 = 7
};  // bits 12-14 of the surface attribute word; under the lower modes the speed decays

constexpr int inner_limit = 0x1000, outer_limit = 0x1800, step_from_zero = 512, fixed_step = 64, decay = 256;
constexpr int small_limits_bit = 0x100;  // in progress_800BFE56
constexpr Address bare_return = 0x801100EC;

constexpr Ref<MovedRecord> self{a0};
constexpr Int mode{a1}, speed{a1}, limit_l2{a2}, limit_l1{a3};
constexpr Int new_speed{v0};

/// Stores new_speed within the limit, and returns to the caller. RUN(first, first + 0x2C, ...).
Answer store_within(Int limit) {
    constexpr Int upper{v1}, lower{v0};

    SECTION(0) {
        JOIN(0x00, 6);
        self->slide_speed() = new_speed;
        speed = self->slide_speed();  // read back, as 16 bits with their sign
        upper = limit, lower = -limit;
        if (speed > upper) {
            BLOCK(0x18, 2);
            self->slide_speed() = upper;
            return ret();
        }
        BLOCK(0x20, 3);
        if (speed >= lower) return leave(bare_return);
        BLOCK(0x2C, 2);
        self->slide_speed() = lower;
        return ret();
    }
}

Answer drive_by_fixed_step() {
    constexpr Int old_speed{v1};

    SECTION(0x8010FFF4) {
        BLOCK(0x8010FFF4, 4);
        if ((old_speed = u16(self->slide_speed())) == 0) {
            BLOCK(0x80110004, 2);
            PASS(0x8011000C, 2, mode == mode_6);
            new_speed = mode == mode_6 ? step_from_zero : -step_from_zero;
        } else {
            BLOCK(0x80110014, 2);
            PASS(0x8011001C, 1, mode == mode_6);
            new_speed = old_speed + (mode == mode_6 ? fixed_step : -fixed_step);
        }
        return done();
    }
}

Answer slope_drive() {
    constexpr Int mode_6_value{v0}, slope{v1};  // the slope comes in the upper half

    SECTION(0x80110054) {
        BLOCK(0x80110054, 2);
        slope >>= 17;
        if (mode == mode_6_value) {
            BLOCK(0x8011005C, 4);
            new_speed = self->slide_speed() + slope;
        } else {
            BLOCK(0x8011006C, 3);
            new_speed = self->slide_speed() - slope;
        }
        return done();
    }
}

Answer decay_toward_zero() {
    constexpr Int decayed_magnitude{v1};

    SECTION(0x801100AC) {
        BLOCK(0x801100AC, 4);
        speed = self->slide_speed();
        PASS(0x801100BC, 1, speed < 0);
        JOIN(0x801100C0, 4);
        decayed_magnitude = word(abs(speed)) - decay;
        if ((v0 = word(decayed_magnitude) << 16) <= 0) {
            BLOCK(0x801100D0, 2);
            self->slide_speed() = 0;
            return ret();
        }
        BLOCK(0x801100D8, 2);
        new_speed = 0 - word(decayed_magnitude);
        if (speed < 0) {
            BLOCK(0x801100E0, 2);
            self->slide_speed() = new_speed;
            return ret();
        }
        BLOCK(0x801100E8, 3);
        self->slide_speed() = decayed_magnitude;
        ENTRY(0x801100EC, 2);
        return ret();
    }
}

Answer regulate_slide_speed() {
    constexpr Int slope{v1};

    ROUTINE(0x8010FF9C, 6) {
        if (progress_800BFE56 & small_limits_bit) {
            BLOCK(0x8010FFB4, 3);
            limit_l1 = inner_limit / 2, limit_l2 = outer_limit / 2;
        } else {
            BLOCK(0x8010FFC0, 1);
            limit_l1 = inner_limit, limit_l2 = outer_limit;
        }
        JOIN(0x8010FFC4, 7);
        mode = self->surface_attribute_word() >> 12 & 7;
        if ((v0 = mode < mode_6)) RUN(0x801100AC, 0x801100EC, decay_toward_zero());

        BLOCK(0x8010FFE0, 5);
        v0 = mode_6;
        if ((slope = word(self->slope()) << 16) == 0) {
            RUN(0x8010FFF4, 0x8011001C, drive_by_fixed_step());
            RUN(0x80110020, 0x8011004C, store_within(limit_l1));
        } else {
            RUN(0x80110054, 0x8011006C, slope_drive());
            RUN(0x80110078, 0x801100A4, store_within(limit_l2));
        }
        return ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_8010FF9C, stage_a_large_routines::regulate_slide_speed());
