// How the set D object carries its partner on part 3: it draws the partner in, holds it at a turning offset,
// and brings its three factor values down to 2560; and the pass that builds the transforms of the object's parts every
// frame.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

constexpr s32 arrived_within = 51, draw_step = 8, offset_factor = 5;
constexpr u16 factor_floor = 2560, factor_step = 128;
constexpr u8 bit_0x80 = 0x80;  // of the partner's +3: set, resident_800517F8; clear, resident_800518FC
constexpr s16 on_the_object = -1;

/// Reduces the partner's three factor values toward the floor. Its first test ends the caller's block; with
/// `first` its second block: RUN(first, first + 0x1C, ...).
Answer reduce_factors(Ptr<Actor> partner) {
    constexpr Var<u16> factor{v0};

    SECTION(0x8011D888) {
        factor = partner->factor_B8();
        if (factor <= factor_floor) return done();
        BLOCK(0x8011D888, 6);
        partner->factor_B8() = s16(factor - factor_step);
        if (u16(factor - factor_step) >= factor_floor) goto copy_factor;
        BLOCK(0x8011D8A0, 1);
        partner->factor_B8() = s16(factor_floor);
    copy_factor:
        JOIN(0x8011D8A4, 3);
        {
            const s16 value = partner->factor_B8();
            partner->factor_BA() = value;
            partner->factor_BC() = value;
        }
        return done();
    }
}

/// Moves the partner 8 units toward the point at part 3; answers 1 once it is nearer than 51 units.
Answer draw_in_partner_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SetDObject> self{s4};
    constexpr Ref<Actor> partner{s0};
    constexpr Int dx{s1}, dy{s2}, dz{s3}, d{v1};

    ROUTINE(0x8011D540, 40) {
        frame.open();
        self = a0;
        partner = self->partner();
        {
            const Ptr<Part> part = self->part(3);
            dx = s16(u16(self->offset_x()) + u16(part->x()) - u16(partner->x()));
            dy = s16(u16(self->offset_y()) + u16(part->y()) - u16(partner->y()));
            dz = s16(u16(self->offset_z()) + u16(part->z()) - u16(partner->z()));
        }
        {
            const s32 y_square = mul(dy, dy);
            const s32 x_square = mul(dx, dx);
            const s32 z_square = mul(dz, dz);
            a0 = y_square + x_square + z_square;
        }
        CALL(resident_isqrt(a0), 0x8011D5E0, 5);
        d = s16(v0);
        v0 = 1;
        if (s32(d) < arrived_within) goto finish;
        BLOCK(0x8011D5F4, 54);
        {
            const s32 step_x = divide(dx * draw_step, d);
            const s32 step_y = divide(dy * draw_step, d);
            const s32 step_z = divide(dz * draw_step, d);
            partner->x() = s16(u16(partner->x()) + step_x);
            partner->y() = s16(u16(partner->y()) + step_y);
            partner->z() = s16(u16(partner->z()) + step_z);
            partner->half_58() = self->part(3)->angle_0C();
            if (!(partner->byte_03() & bit_0x80)) goto call_800518FC;
        }
        BLOCK(0x8011D6CC, 4);
        CALL(resident_800517F8(partner), 0x8011D6DC, 2);
        goto reduce;
    call_800518FC:
        BLOCK(0x8011D6E4, 2);
        CALL(resident_800518FC(partner), 0x8011D6EC);
    reduce:
        BLOCK(0x8011D6EC, 5);
        RUN(0x8011D700, 0x8011D71C, reduce_factors(partner));
        JOIN(0x8011D728, 2);
        v0 = 0;
    finish:
        JOIN(0x8011D730, 9);
        return frame.ret();
    }
}

/// Keeps the partner at part 3's point plus an offset that turns with that part's angle and the object's heading.
Answer hold_partner_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Ref<Actor> partner{s1};

    ROUTINE(0x8011D754, 11) {
        frame.open();
        self = a0;
        partner = self->partner();
        CALL(resident_cos(self->part(3)->angle_0C()), 0x8011D780, 9);
        self->offset_y() = s16((-s32(v0) * offset_factor) >> 8);
        CALL(resident_sin(self->part(3)->angle_0C()), 0x8011D7A4, 6);
        self->offset_x() = s16((s32(v0) * offset_factor) >> 8);
        CALL(resident_sin(self->heading()), 0x8011D7BC, 8);
        self->offset_z() = s16(mul(-s32(v0), self->offset_x()) >> 12);
        CALL(resident_cos(self->heading()), 0x8011D7DC, 32);
        self->offset_x() = s16(mul(s32(v0), self->offset_x()) >> 12);
        partner->x() = s16(u16(self->part(3)->x()) + 4 * self->offset_x());
        partner->y() = s16(u16(self->part(3)->y()) + 2 * self->offset_y());
        partner->z() = s16(u16(self->part(3)->z()) + 4 * self->offset_z());
        partner->half_58() = self->part(3)->angle_0C();
        if (!(partner->byte_03() & bit_0x80)) goto call_800518FC;
        BLOCK(0x8011D85C, 2);
        CALL(resident_800517F8(partner), 0x8011D864, 2);
        goto reduce;
    call_800518FC:
        BLOCK(0x8011D86C, 2);
        CALL(resident_800518FC(partner), 0x8011D874);
    reduce:
        BLOCK(0x8011D874, 5);
        RUN(0x8011D888, 0x8011D8A4, reduce_factors(partner));
        JOIN(0x8011D8B0, 5);
        return frame.ret();
    }
}

/// Rebuilds the transforms of the parts that +9 counts from their own data and their parents', then applies every
/// part's three factor values.
Answer transform_parts_body() {
    constexpr Frame frame{64, 48, s0, s1, s2, ra};
    constexpr Ref<SetDObject> self{s2};
    constexpr Int index{s1};
    constexpr LocalRecord<Matrix> work{0x10};
    constexpr Ref<Part> factored{v1};

    ROUTINE(0x8011D8C8, 7) {
        frame.open();
        self = a0;
        CALL(resident_800518FC(self), 0x8011D8E4, 4);
        index = 0;
        if (self->rebuilt_part_count() == 0) goto factor_pass;
    rebuild:
        BLOCK(0x8011D8F4, 5);
        if (s32(index) >= s32(self->part_count())) goto factor_pass;
        BLOCK(0x8011D908, 3);
        CALL(resident_80051794(work), 0x8011D914, 4);
        CALL(resident_800847F0(self->part(index)->own_data_block(), work), 0x8011D924, 6);
        a0 = self->transform_block().address;
        if (self->part(index)->parent_index() == on_the_object) goto with_parent;
        BLOCK(0x8011D93C, 5);
        a0 = self->part(self->part(index)->parent_index())->transform_block().address;
    with_parent:
        JOIN(0x8011D950, 5);
        CALL(resident_80084110(a0, work, self->part(index)->transform_block()), 0x8011D964, 5);
        index = index + 1;
        if (s32(index) < s32(self->rebuilt_part_count())) goto rebuild;
    factor_pass:
        BLOCK(0x8011D978, 4);
        index = 0;
        if (self->part_count() == 0) goto done;
    next_factors:
        BLOCK(0x8011D988, 8);
        factored = self->part(index);
        a1 = factored->factor_38();
        a2 = factored->factor_3A();
        a3 = factored->factor_3C();
        CALL(resident_800517BC(work, a1, a2, a3), 0x8011D9A8, 4);
        CALL(resident_80084250(self->part(index)->transform_block(), work), 0x8011D9B8, 5);
        index = index + 1;
        if (s32(index) < s32(self->part_count())) goto next_factors;
    done:
        BLOCK(0x8011D9CC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011D540, stage_e::set_d::draw_in_partner_body());
BODY(stage_e, func_8011D754, stage_e::set_d::hold_partner_body());
BODY(stage_e, func_8011D8C8, stage_e::set_d::transform_parts_body());
