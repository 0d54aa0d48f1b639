// Push-out tests in the horizontal x/z plane: a record against an axis-aligned box given by a box record, or against
// another record. Where the two overlap, the record is pushed out along the axis of smaller penetration, and the
// answer tells which way.
// Both compare positions modulo 65536: each range test masks its sum to 16 bits, each side test reads bit 15.
#include "game/actor_set.h"
#include "game/contact.h"

namespace stage_g::push_out_tests {
namespace {

/// The box record: an axis-aligned box, its centre and half widths in x and z.
struct BoxRecord : Record {
    FIELD(u16, centre_x, 0)
    FIELD(u16, half_x, 2)
    FIELD(u16, centre_z, 4)
    FIELD(u16, half_z, 6)
};

/// The side of the box that the record was pushed to. Callers store (side - 1) * 64 in the record's byte +0x2B, so
/// the order stays.
enum BoxSide : u8 { box_no_overlap, plus_x, minus_z, minus_x, plus_z };
/// The axis along which the moving record was pushed out of the other.
enum PairAxis : u8 { pair_no_overlap, along_z, along_x };

/// The margin m, added to the half extents when the s16 at +0x17E of record a0 is negative; twice it is added to the
/// spans.
constexpr s32 box_margin = 20, pair_margin = 50;

/// Pushes the record out of the box; 0 when the two do not overlap. Some builds cut it into three bodies, at the
/// side tests and at the push along z, which hand the values on in registers.
Answer box_test() {
    constexpr Ref<ActorSetActor> self{t1};
    constexpr Ref<BoxRecord> box{a1};
    constexpr Int margin{t7}, span_margin{t6};
    constexpr Int x_offset{t2}, x_half{t3}, z_offset{t4}, z_half{t5};
    constexpr Int x_push{t8}, z_push{t9}, x_distance{a2}, z_distance{a3};

    ROUTINE(0x8010FAB0, 5) {
        self = a0;
        if (self->flag_word() < 0) {
            BLOCK(0x8010FAC4, 3);
            margin = box_margin;
            span_margin = 2 * box_margin;
            goto measure;
        }
        BLOCK(0x8010FAD0, 1);
        margin = 0;
        span_margin = 0;
    measure:
        JOIN(0x8010FAD4, 19);
        x_offset = u16(self->x()) - box->centre_x();
        x_half = u16(self->horizontal_reach()) + box->half_x() + margin;
        if (!in_contact_window(x_offset, x_half, 2 * s16(box->half_x()) + self->horizontal_span() + span_margin))
            goto no_overlap;
        BLOCK(0x8010FB20, 17);
        z_offset = u16(self->z()) - box->centre_z();
        z_half = u16(self->horizontal_reach()) + box->half_z() + margin;
        if (in_contact_window(z_offset, z_half, 2 * s16(box->half_z()) + self->horizontal_span() + span_margin))
            goto at_0x8010FB6C;
    no_overlap:
        BLOCK(0x8010FB64, 2);
        return ret(box_no_overlap);

        BLOCK(0x8010FB6C, 3);
        x_push = x_half;
        x_distance = x_offset;
        if (s16(x_offset) >= 0) goto at_0x8010FB80;
        BLOCK(0x8010FB78, 2);
        x_distance = -x_offset;
        x_push = -x_half;
        JOIN(0x8010FB80, 2);
        z_push = z_half;
        z_distance = z_offset;
        if (s16(z_offset) >= 0) goto at_0x8010FB90;
        BLOCK(0x8010FB88, 2);
        z_distance = -z_offset;
        z_push = -z_half;
        JOIN(0x8010FB90, 13);
        if (s16(x_half) - s16(x_distance) >= s16(z_half) - s16(z_distance)) goto at_0x8010FBE0;
        BLOCK(0x8010FBC4, 5);
        self->x() = box->centre_x() + x_push;
        v0 = plus_x;
        if (s16(x_push) >= 0) goto pushed;
        BLOCK(0x8010FBD8, 2);
        return ret(minus_x);

        BLOCK(0x8010FBE0, 4);
        self->z() = box->centre_z() + z_push;
        v0 = plus_z;
        if (s16(z_push) >= 0) goto pushed;
        BLOCK(0x8010FBF0, 1);
        v0 = minus_z;
    pushed:
        JOIN(0x8010FBF4, 2);
        return ret();
    }
}

/// Pushes the moving record (a0) out of the other (a1), where they overlap in height too; 0 when they do not.
/// Some builds cut it into three bodies, at the side tests and at the push along z.
Answer pair_test() {
    constexpr Ref<ActorSetActor> self{t1};
    constexpr Ref<Actor> other{t0};
    constexpr Int margin{t2}, half{t3}, span{t4}, dx{t5}, dz{t6};
    constexpr Int x_push{t7}, z_push{a2}, x_distance{a3}, z_distance{v1};

    ROUTINE(0x8010FBFC, 6) {
        self = a0;
        other = a1;
        margin = 0;
        if (self->flag_word() >= 0) goto at_0x8010FC18;
        BLOCK(0x8010FC14, 1);
        margin = pair_margin;
        JOIN(0x8010FC18, 18);
        half = u16(self->horizontal_reach()) + u16(other->horizontal_reach()) + margin;
        span = self->horizontal_span() + other->horizontal_span() + 2 * margin;
        dx = u16(self->x()) - u16(other->x());
        if (!in_contact_window(dx, half, span)) goto no_overlap;
        BLOCK(0x8010FC60, 9);
        dz = u16(self->z()) - u16(other->z());
        if (!in_contact_window(dz, half, span)) goto no_overlap;
        BLOCK(0x8010FC84, 14);
        {
            const s32 dy = u16(self->y()) - u16(other->y());
            const s32 vertical_half = u16(other->vertical_reach()) + u16(self->vertical_reach());
            if (in_contact_window(dy, vertical_half, self->vertical_span() + other->vertical_span()))
                goto at_0x8010FCC4;
        }
    no_overlap:
        BLOCK(0x8010FCBC, 2);
        return ret(pair_no_overlap);

        BLOCK(0x8010FCC4, 2);
        x_push = half;
        x_distance = dx;
        if (s16(dx) >= 0) goto at_0x8010FCD4;
        BLOCK(0x8010FCCC, 2);
        x_distance = -dx;
        x_push = -half;
        JOIN(0x8010FCD4, 2);
        z_push = half;
        z_distance = dz;
        if (s16(dz) >= 0) goto at_0x8010FCE4;
        BLOCK(0x8010FCDC, 2);
        z_distance = -dz;
        z_push = -half;
        JOIN(0x8010FCE4, 11);
        if (s16(half) - s16(x_distance) >= s16(half) - s16(z_distance)) goto at_0x8010FD20;
        BLOCK(0x8010FD10, 4);
        self->x() = u16(other->x()) + x_push;
        return ret(along_x);

        BLOCK(0x8010FD20, 4);
        self->z() = u16(other->z()) + z_push;
        return ret(along_z);
    }
}

}  // namespace
}  // namespace stage_g::push_out_tests

BODY(stage_g, func_8010FAB0, stage_g::push_out_tests::box_test());
BODY(stage_g, func_8010FBFC, stage_g::push_out_tests::pair_test());
