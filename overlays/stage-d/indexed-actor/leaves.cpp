// The indexed actor's two small leaves: the trigger test, which also turns the speed's sign into a push direction, and
// the four extents that follow the linked record's two values.
#include "game/stage-d/indexed_actor.h"

namespace stage_d::indexed_actor {
namespace {

constexpr s32 push_start = 0x20;
/// Answers of the trigger test.
enum Trigger { no_trigger, triggered, triggered_parent_78 };

/// 0 without a trigger; else 1, or 2 while +0x68 says the parent's +0x78 is set. A trigger sets the push direction by
/// the sign of the speed, unless one is set already.
Answer test_trigger() {
    constexpr Ref<IndexedActor> self{a0};
    constexpr Var<s16> speed{v0};
    constexpr Ref<FirstPart> linked{v1};
    constexpr Int direction{v0};

    ROUTINE(0x80133700, 4) {
        v0 = no_trigger;
        if (!self->trigger_flag_29()) goto back;
        BLOCK(0x80133710, 4);
        if (self->push_direction() != no_push) goto answer;
        BLOCK(0x80133720, 4);
        speed = self->speed();
        if (speed <= 0) goto not_positive;
        BLOCK(0x80133730, 3);
        linked = self->linked_record();
        direction = positive_speed;
        goto push;
    not_positive:
        BLOCK(0x8013373C, 2);
        if (speed >= 0) goto answer;
        BLOCK(0x80133744, 1);
        linked = self->linked_record();
        direction = negative_speed;
    push:
        JOIN(0x80133748, 3);
        self->push_direction() = direction;
        linked->push_step() = push_start;
    answer:
        JOIN(0x80133754, 4);
        v0 = triggered;
        if (self->parent_78_set() == 0) goto back;
        BLOCK(0x80133764, 2);
        return ret(triggered_parent_78);
    back:
        BLOCK(0x8013376C, 2);
        return ret();
    }
}

/// Variant 5 takes the second pair of factors.
constexpr u8 second_factors_variant = 5;
constexpr s32 factor_x = 0x80, factor_y = 0x113, second_factor_x = 0x76, second_factor_y = 0xF5;

/// +0x80 from the linked record's first value and +0x84 from its second, each by a 4.12 factor, with +0x82 and
/// +0x86 twice each. The registers keep the second product, as callers may find them.
Answer derive_extents() {
    constexpr Ref<IndexedActor> self{a0};
    constexpr Int fx{a2}, fy{a1}, product{a2}, extent{v0};
    constexpr Ref<FirstPart> linked{v1};

    ROUTINE(0x80133774, 4) {
        fy = factor_y;
        if (self->variant() != second_factors_variant) goto ordinary;
        BLOCK(0x80133784, 3);
        fx = second_factor_x;
        fy = second_factor_y;
        goto scale;
    ordinary:
        BLOCK(0x80133790, 1);
        fx = factor_x;
    scale:
        JOIN(0x80133794, 20);
        linked = self->linked_record();
        extent = mul(fx, u16(linked->first_value())) >> 12;
        self->extents(0) = extent;
        self->extents(1) = extent * 2;
        linked = self->linked_record();
        product = mul(fy, u16(linked->second_value()));
        extent = s32(product) >> 12;
        self->extents(2) = extent;
        extent = extent * 2;
        self->extents(3) = extent;
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_actor

BODY(stage_d, func_80133700, stage_d::indexed_actor::test_trigger());
BODY(stage_d, func_80133774, stage_d::indexed_actor::derive_extents());
