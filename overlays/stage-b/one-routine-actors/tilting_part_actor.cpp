// An actor whose part follows the main actor's angle +0x58 while it has contact: a small offset from its sine and
// cosine, and two tilt angles against a length set by the variant.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

// Leans a part by turning the main actor's angle into a small offset and then into two tilts. In a
// running state the outer routine needs a nonzero answer from resident_8007778C, and follow_angle
// runs only if contact is set as well. Without contact the part keeps its last offsets and angles.
// The tilts divide by length, so set-up must have chosen it first.
struct TiltingPartActor : Actor {
    FIELD(s16, length, 0x60)
};

enum Variant { variant_0, variant_1 };
constexpr int actor_heading = 3 * quarter_turn, offset_scale = 8;
constexpr int tilt_base = 3072;  // the part's second tilt angle is measured from -3072

constexpr Table<s16> id_table{0x801413C0};

constexpr Ref<TiltingPartActor> self{s0};

Answer set_up() {
    constexpr Int refused{v0}, variant{v1};

    SECTION(0x8011E7BC) {
        BLOCK(0x8011E7BC, 8);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, id_table[self->variant()]), 0x8011E7DC, 2);
        if (refused) return done();
        BLOCK(0x8011E7E4, 21);
        set_size_values(self, 30, 60, 50, 100);
        self->heading() = actor_heading;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->contact() = 0;
        ++self->main_state();
        self->part(0)->angle_0A() = -tilt_base;
        variant = self->variant();
        PASS(0x8011E838, 3, variant == variant_0);
        PASS(0x8011E844, 2, variant != variant_0);
        PASS(0x8011E84C, 3, variant == variant_1);
        PASS(0x8011E858, 2, variant > variant_1);
        // Any variant other than 0 or 1 gets 448. A longer length gives a smaller tilt for the
        // same offset.
        self->length() = variant == variant_0 ? 279 : variant == variant_1 ? 344 : 448;
        return done();
    }
}

/// Leaves the angle in a0, for the cosine. RUN(first, first + 0xC, ...)
Answer take_sine(s32 sign) {
    constexpr Int sine{v0}, angle{a0};

    SECTION(0) {
        BLOCK(0x00, 3);
        CALL(resident_sin(sign * main_actor->angle_58()), 0x0C, 8);
        // The product is shifted down by 12 bits, so a sine of 2048 gives -16384 >> 12 = -4.
        self->part(0)->offset_x() = s32(word(sine) * -offset_scale) >> 12;
        angle = sign * main_actor->angle_58();
        return done();
    }
}

Answer follow_angle() {
    constexpr Int angle{a0}, cosine{v0}, tilt{v0};

    SECTION(0x8011E880) {
        BLOCK(0x8011E880, 6);
        s1 = main_actor;
        // Cosine is even, so mirroring changes offset_x and the tilt taken from it, but not
        // offset_y.
        if (main_actor->byte_147() & 1) {  // bit 0 mirrors the angle
            RUN(0x8011E898, 0x8011E8A4, take_sine(-1));
        } else {
            RUN(0x8011E8C4, 0x8011E8D0, take_sine(1));
        }
        JOIN(0x8011E8F0, 2);
        // Relies on the signed angle that take_sine left in a0, so it has to follow one of the two
        // branches.
        CALL(resident_cos(angle), 0x8011E8F8, 8);
        // A cosine of 4096 gives 8. It is stored first because the arctangent below reads the
        // field back.
        self->part(0)->offset_y() =
            u16(word(cosine)) >> 9;  // the low 16 bits of the cosine shifted right logically by 9
        CALL(resident_atan2(self->part(0)->offset_y(), self->length()), 0x8011E918, 8);
        self->part(0)->angle_08() = tilt;
        CALL(resident_atan2(self->part(0)->offset_x(), self->length()), 0x8011E938, 9);
        self->part(0)->angle_0A() = -word(tilt);
        // With offset_x at 0 the tilt is 0 and the angle returns to -3072, the value given at
        // set-up.
        self->part(0)->angle_0A() -= tilt_base;
        return done();
    }
}

Answer tilting_part_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, test_answer{v0};

    ROUTINE(0x8011E764, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011E788, 0x8011E7B4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011E7BC, 0x8011E858, set_up());
        WHEN(Life::running) {
            BLOCK(0x8011E860, 2);
            CALL(resident_8007778C(self), 0x8011E868, 2);
            if (test_answer) {
                BLOCK(0x8011E870, 4);
                if (self->contact()) RUN(0x8011E880, 0x8011E938, follow_angle());
                JOIN(0x8011E95C, 2);
                CALL(resident_800517F8(self), 0x8011E964, 2);
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011E96C, 2);
            CALL(resident_8007A624(self), 0x8011E974);
        }
        BLOCK(0x8011E974, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011E764, tilting_part_actor());
