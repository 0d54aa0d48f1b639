// The leaves that the springy object's states share.
#include "overlays/stage-a/springy-object/springy.h"

using namespace springy;

namespace {

constexpr int press_amplitude_step = 16, release_amplitude_step = 32, strength_2_amplitude_step = 64,
              strength_2_extra_step = 112;
constexpr int hop_start_velocity = 32, times_275 = 275, addend_50 = 50;

constexpr Ref<Springy> object{a2};  // the object's record, which a2 carries through the case bodies
constexpr Var<s16> strength{a1};    // the low half of a1, as a signed value

/// Whether the start leaves the strength in a1 as it takes it, sign-extended from its low half, or leaves a1 alone.
enum class StrengthInA1 { extended, kept };

void take_arguments(StrengthInA1 a1_after) {
    object = a0;
    if (a1_after == StrengthInA1::extended) strength = a1;
}

void set_steps(int step) {
    object->x_scale_step() = step;
    object->y_scale_step() = step;
}

/// Sets the amplitude, its step and the centre of the y-scale oscillation from the rest y-scale, by the strength; any
/// other strength keeps the old ones.
Answer set_bounds() {
    // The case bodies work in registers that the caller finds: the rest y-scale as loaded in a0, the shifted values
    // in v0 and v1, and the sums whole, though only their low halves are stored.
    constexpr Var<u16> rest{a0}, x_step{v0}, y_step{v1};
    constexpr Int centre{a0}, rest_shifted{v0}, rest_shifted_more{v1}, sum{v0}, raised_x{v0}, raised_y{v1};

    SECTION(0x8011CB84) {
        PASS(0x8011CB84, 2, strength != release);
        PASS(0x8011CB8C, 2, strength < release);
        PASS(0x8011CB94, 2, strength < press);
        // The delay slots of the dispatch leave these, for the case bodies and for the caller.
        if (strength == release) {
            v0 = 1;
        } else if (strength >= strength_2) {
            v0 = strength_2;
        } else {
            v0 = press_amplitude_step;
        }
        PASS(0x8011CB9C, 2, strength > release);
        if (strength > release) v1 = strength_2_amplitude_step;
        PASS(0x8011CBA4, 2, strength > strength_2);
        SELECT(strength)
        WHEN(press) {
            BLOCK(0x8011CBAC, 11);
            rest = object->rest_scale_y();
            object->amplitude_step() = press_amplitude_step;
            rest_shifted = s16(rest) >> 4;
            rest_shifted_more = s16(rest) >> 5;
            centre = rest - rest_shifted;
            object->centre() = centre;
            object->amplitude() = rest_shifted_more;
        }
        WHEN(release) {
            BLOCK(0x8011CBD8, 14);
            rest = object->rest_scale_y();
            object->amplitude_step() = release_amplitude_step;
            rest_shifted = s16(rest) >> 5;
            rest_shifted_more = s16(rest) >> 6;
            object->amplitude() = rest_shifted;
            sum = rest_shifted + rest_shifted_more;
            object->centre() = rest;
            object->amplitude() = sum;
        }
        WHEN(strength_2) {
            BLOCK(0x8011CC10, 14);
            rest = object->rest_scale_y();
            object->amplitude_step() = strength_2_amplitude_step;
            // Each step is read before the store that follows it, and both are stored last.
            y_step = object->y_scale_step();
            object->amplitude() = s16(rest) >> 3;
            x_step = object->x_scale_step();
            raised_y = y_step + strength_2_extra_step;
            object->centre() = rest;
            object->y_scale_step() = raised_y;
            raised_x = x_step + strength_2_extra_step;
            object->x_scale_step() = raised_x;
        }
        return done();
    }
}

Answer start_oscillation(StrengthInA1 a1_after) {
    STORES(0x8011CB70, 0x8011CB74, 0x8011CBB0, 0x8011CBCC, 0x8011CBD4, 0x8011CBE0, 0x8011CBFC, 0x8011CC04, 0x8011CC0C,
           0x8011CC14, 0x8011CC28, 0x8011CC34, 0x8011CC38, 0x8011CC44);
    ROUTINE(0x8011CB58, 11) {
        take_arguments(a1_after);
        set_steps(object->size_factor() * 32 + 48);
        RUN(0x8011CB84, 0x8011CC10, set_bounds());
        return ret();
    }
}

/// Stage Z's choice of the swing parameters by a strength: the same, with both steps 80 for every size factor.
Answer choose_swing_parameters() {
    ROUTINE(0x80127E30, 9) {
        take_arguments(StrengthInA1::extended);
        set_steps(80);
        RUN(0x80127E54, 0x80127EE0, set_bounds());
        return ret();
    }
}

/// Answers whether it is pressed. A press while no hop runs also starts one, by the sign of +0x44, unless +0x44 is 0.
Answer contact_test() {
    constexpr Ref<Springy> object{a0};
    constexpr Int direction{v0};
    constexpr Ref<FirstPart> first_part{v1};

    STORES(0x8011CC90, 0x8011CC98);
    ROUTINE(0x8011CC48, 4) {
        if (!object->contact()) {
            BLOCK(0x8011CCA4, 2);
            return ret(false);
        }
        BLOCK(0x8011CC58, 4);
        if (object->hop_mode() == hop_none) {
            BLOCK(0x8011CC68, 4);
            direction = object->hop_direction_source();
            PASS(0x8011CC78, 3, direction > 0);
            PASS(0x8011CC84, 2, direction <= 0);
            PASS(0x8011CC8C, 1, direction < 0);
            if (direction != 0) {
                first_part = object->first_part();
                JOIN(0x8011CC90, 3);
                object->hop_mode() = direction > 0 ? hop_adding : hop_subtracting;
                first_part->hop_velocity() = hop_start_velocity;
            }
        }
        JOIN(0x8011CC9C, 2);
        return ret(true);
    }
}

/// How the size value +0x86 is made from +0x84.
enum class Size86Form { doubled, plus_50 };

/// Derives the size values +0x80 to +0x86 from the first part_record's x and y scales, and answers +0x86.
Answer update_size_values(Size86Form form) {
    constexpr Ref<Springy> object{a0};
    constexpr Var<u16> y_scale{v1};  // loaded over the first part's address, and left there

    STORES(0x8011CCC0, 0x8011CCC8, 0x8011CCF0, 0x8011CCFC);
    ROUTINE(0x8011CCAC, 21) {
        // The first part's address is read twice before the first store, its y scale after the first two.
        const s32 size_80 = u16(object->first_part()->scale_x()) >> 5;
        const Ptr<FirstPart> first_part = object->first_part();
        object->size_value_80() = size_80;
        object->size_value_82() = 2 * size_80;
        y_scale = first_part->scale_y();
        const s32 size_84 = y_scale * times_275 >> 12;
        const s32 size_86 = size_84 + (form == Size86Form::doubled ? size_84 : addend_50);
        object->size_value_84() = size_84;
        object->size_value_86() = size_86;
        return ret(size_86);
    }
}

}  // namespace

BODY(stage_a, func_8011CB58, start_oscillation(StrengthInA1::extended));
BODY(stage_b, func_8011D414, start_oscillation(StrengthInA1::extended));
// stage D: it "sets up the oscillation parameters for one of three modes", its strength the mode and +0x62 its form
// flag
BODY(stage_d, func_80133610, start_oscillation(StrengthInA1::kept));
BODY(stage_z, func_80127E30, choose_swing_parameters());

BODY(stage_a, func_8011CC48, contact_test());
BODY(stage_b, func_8011D504, contact_test());  // stage B: the "contact leaf"
BODY(stage_z, func_80127F18, contact_test());  // stage Z: it tells "whether to start a swing"

BODY(stage_a, func_8011CCAC, update_size_values(Size86Form::doubled));
BODY(stage_b, func_8011D568, update_size_values(Size86Form::plus_50));  // stage B: the "size leaf"
BODY(stage_z, func_80127F7C, update_size_values(Size86Form::plus_50));  // stage Z: it "derives the four extent halves"
