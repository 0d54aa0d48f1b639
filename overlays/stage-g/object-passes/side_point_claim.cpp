// A kind-5 object of the third list against the record: a record near the side point, a quarter turn from the
// object's heading, that faces the object claims it as the frame's target and publishes the side point's offset; a
// record that touches the object is set on the rim of the object's contact circle.
#include "overlays/stage-g/object-passes/listed_objects.h"

namespace stage_g::object_passes {
namespace {

/// The side point lies this much beyond both reaches, and the record must stand less than `side_range` from it.
constexpr s32 side_margin = 30, side_range = 225;

s32 side_radius(Ptr<Actor> record, Ptr<Actor> object) { return object->reach() + record->reach() + side_margin; }

/// resident_atan2(−dz, dx) from the record to the object: the z difference first, the object's half before the
/// record's.
inline Call direction_to_object(Ptr<Actor> object, Ptr<Actor> record) {
    const s32 object_z = u16(object->z()), record_z = u16(record->z());
    const s32 object_x = u16(object->x()), record_x = u16(record->x());
    return resident_atan2(-s16(object_z - record_z), s16(object_x - record_x));
}

/// a0: the record, a1: the object.
Answer claim_side_point() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ActorSetActor> record{s2};
    constexpr Ref<PassedObject> object{s1};
    constexpr Int offset_x{s3}, offset_z{s0}, x_push{s0}, angle{v0}, d{v0};

    ROUTINE(0x80111D24, 12) {
        frame.open();
        record = a0;
        object = a1;
        if ((u16(record->flag_bits()) & MainStatus::bit_8000) != 0) goto push_out;
        BLOCK(0x80111D54, 3);
        CALL(resident_cos(object->heading() + quarter_turn), 0x80111D60, 12);
        offset_x = fixed_mul(v0, side_radius(record, object));
        CALL(resident_sin(object->heading() + quarter_turn), 0x80111D90, 26);
        offset_z = fixed_mul(v0, side_radius(record, object));
        {
            const s32 dx = s16(u16(record->x()) - (u16(object->x()) + offset_x));
            const s32 dz = s16(u16(record->z()) - (u16(object->z()) - offset_z));
            a0 = sum_of_squares(dx, dz);
        }
        CALL(resident_isqrt(a0), 0x80111DF8, 4);
        if (u32(u16(v0)) >= u32(side_range)) goto push_out;
        BLOCK(0x80111E08, 14);
        {
            const s32 record_y = u16(record->y()), object_y = u16(object->y());
            const s32 record_offset = u16(record->vertical_offset()), object_offset = u16(object->vertical_offset());
            const s32 record_range = record->vertical_range(), object_range = object->vertical_range();
            if (!in_contact_window(record_y - object_y, record_offset + object_offset, record_range + object_range))
                goto push_out;
        }
        BLOCK(0x80111E40, 12);
        CALL(direction_to_object(object, record), 0x80111E70, 6);
        angle = v0 & angle_mask;
        if (claim_word != 0) goto push_out;
        BLOCK(0x80111E88, 4);
        if (object_gate_byte != 0) goto push_out;
        BLOCK(0x80111E98, 6);
        d = fine_angle_difference(angle, u16(record->heading()));
        if (d >= 0) goto at_0x80111EB4;
        BLOCK(0x80111EB0, 1);
        d = -d;
        JOIN(0x80111EB4, 3);
        if (d > wide_ahead_window) goto push_out;
        BLOCK(0x80111EC0, 5);
        if (record->state() != ActorSetState::state_31) goto claim;
        BLOCK(0x80111ED4, 4);
        if (u32(record->parent()) != word(object)) goto push_out;
    claim:
        BLOCK(0x80111EE4, 10);
        claim_word = ClaimWordCode::code_1000;
        claimed_object_ptr = object;
        side_offset_x = offset_x;
        side_offset_z = offset_z;
        claim_code = claim_code_73;
    push_out:
        JOIN(0x80111F0C, 5);
        CALL(resident_8002300C(record, object, object->reach()), 0x80111F20, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80111F28, 3);
        // θ = the whole word at 0x1F80009C + 2048, its low 12 bits not taken.
        CALL(resident_cos(contact_angle + half_turn), 0x80111F34, 11);
        x_push = along_reach(record, object, v0);
        CALL(resident_sin(contact_angle + half_turn), 0x80111F60, 13);
        place_beside(record, object, x_push, along_reach(record, object, v0));
    finish:
        JOIN(0x80111F94, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_passes

BODY(stage_g, func_80111D24, stage_g::object_passes::claim_side_point());
