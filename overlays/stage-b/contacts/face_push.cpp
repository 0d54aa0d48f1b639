// The face push contact: the object is a block with one face toward smaller z, which recedes toward larger z where
// the moving record is more than 400 above the object, so that the upper part of the block is shallower.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

constexpr int taper_above = 400;

/// Puts the moving record back on the face. The reaches and the sum of the extents are read once each, unsigned, and
/// kept; the face is summed afresh from signed reads.
Answer face_push_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> moving{s0};
    constexpr Ref<Actor> object{s1};
    constexpr Var<s16> dy{a1}, depth{a2}, T{a3};  // T: the sum of the two +0x84
    constexpr Var<u16> rA{t0}, rB{t1};
    constexpr Int dividend{v0}, face{v1};

    ROUTINE(0x8010CBFC, 24) {
        frame.open();
        moving = a0, object = a1;
        CALL(measure_distance_between(object, moving), 0x8010CC5C, 9);
        {
            const s32 reaches = reach_sum(moving, object);
            rA = moving->reach(), rB = object->reach();
            if (reaches < s32(u16(v0))) goto finish;
        }
        BLOCK(0x8010CC80, 14);
        dy = moving->y() - object->y();
        T = band_sum_above(moving, object);
        if (!in_contact_window(dy, T, moving->height() + object->height())) goto finish;
        BLOCK(0x8010CCB8, 12);
        {
            const s32 object_z = u16(object->z());
            depth = (object_z + rB + rA) - (object_z - rB - rA);
        }
        if (dy < -taper_above) {
            BLOCK(0x8010CCE8, 13);
            dividend = -mul(s16(dy + taper_above), depth);
            RUN(0x8010CD1C, 0x8010CD34, checked_divide(dividend, T));
            JOIN(0x8010CD38, 3);
            depth -= quotient();
        }
        JOIN(0x8010CD44, 15);
        {
            const s32 object_z = object->z();
            const s32 object_part = object_z + object->reach();
            face = object_part + moving->reach() - depth;
        }
        if (moving->z() >= face) {
            BLOCK(0x8010CD80, 8);
            moving->z() = face;
            moving->flag_60() = true;
            moving->turn_code() = TurnCode::code_2;
            object->contact_mark() = 1;
        }
    finish:
        JOIN(0x8010CDA0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010CBFC, contacts::face_push_contact());
