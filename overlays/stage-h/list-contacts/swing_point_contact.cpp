// A record against the swing point of an object of kind 7: the point lies 110 units from the reference point of the
// object's reference record, at that record's swing angle, in the vertical plane along the object's heading. Within
// reach and height the record gets the side push along the object's heading, or the high-side or low-side outcome.
#include "game/game.h"
#include "overlays/stage-h/list-contacts/list_objects.h"

namespace stage_h::list_contacts {
namespace {

constexpr u8 state_15 = 15;  // this state removes the height offset and selects the simple height of the low side
constexpr s32 small_offset = 36, full_offset = 72;           // the height offset, by the sign of the record's +0x17E
constexpr s32 small_low_offset = 55, full_low_offset = 110;  // taken off py with +0x84 on the low side, the same way
constexpr s32 side_margin = 20;  // a record farther than the reaches less this gets the side push
constexpr u8 byte_16A_if_nonzero = 3, byte_16A_if_zero = 2;  // in +0x16A, by resident_turn_direction's answer
constexpr u8 kind_4_byte_46 = 30;

/// What the swing-point contact answers besides 0.
struct SwingPointResult {
    enum : s32 { pushed_sideways = 1, low_side = 2, high_side = 3 };
};

/// (sine or cosine × reach) >> 12 with a logical shift: only its low half is stored.
inline s32 push_term(s32 factor, s32 reach) { return s32(u32(mul(factor, reach)) >> 12); }

/// Sets the swing point's y from the cosine of the swing angle in v0, and answers whether the record's height window,
/// narrowed by its offset, meets the object's. Leaves dy, the low side's height correction and the high side's.
bool within_window(Ptr<MainActor> record, Ptr<ListOneRecord> object, Ptr<ReferenceRecord> reference, s32 offset, Int py,
                   Int dy, Int low, Int correction) {
    const s32 reference_y = u16(reference->y());  // py's register held the reference until now
    py = reference_y + swing_distance_term(v0);
    dy = u16(record->y()) - py;
    const s32 record_offset = u16(record->vertical_offset()), object_offset = u16(object->vertical_offset());
    const s32 record_extent = record->vertical_extent_86(), object_extent = object->vertical_extent_86();
    low = (record_offset - offset) + object_offset;
    correction = (u16(object_extent) - object_offset) + (u16(record_extent) - record_offset) - offset;
    const s32 top = record_extent - 2 * offset + object_extent;
    return top >= u16(low + dy);
}

/// a0: the record, a1: the object, a2: its reference record. Answers 0 for no contact, else a SwingPointResult.
Answer swing_point_contact_body() {
    constexpr Frame frame{64, 0x18, s2, s5, ra, fp, s7, s6, s4, s3, s1, s0};
    constexpr Ref<MainActor> record{s2};
    constexpr Ref<ListOneRecord> object{s3};
    constexpr Ref<ReferenceRecord> reference{s5};
    constexpr Int offset{s0}, cx{s1}, height_correction{s1}, px{fp}, py{s5}, dx{s6}, dz{s4}, angle{s4}, distance{s7};
    constexpr Int h{s0}, x_term{s6}, z_term{s4}, heading{s4};
    constexpr Int dy{t0}, low{t1}, correction{t2};
    constexpr Local<u16> pz{0x10};

    STORES(0x80109EDC, 0x80109EE4, 0x80109EEC, 0x80109EF0, 0x80109EF4, 0x80109EF8, 0x80109EFC, 0x80109F00, 0x80109F04,
           0x80109F08, 0x80109FA4, 0x8010A190, 0x8010A1A0, 0x8010A1A8, 0x8010A200, 0x8010A224, 0x8010A264, 0x8010A274,
           0x8010A27C, 0x8010A2A0);
    ROUTINE(0x80109ED8, 16) {
        frame.open();
        record = a0, reference = a2;
        object = a1;
        CALL(resident_sin(reference->swing_angle()), 0x80109F18, 8);
        h = swing_distance_term(v0);
        CALL(resident_cos(object->heading()), 0x80109F38, 7);
        h = s16(h);
        cx = fixed_mul(v0, h);
        CALL(resident_sin(object->heading()), 0x80109F54, 25);
        px = u16(reference->x()) - cx;
        dx = u16(record->x()) - px;
        {
            const s32 sine_part = fixed_mul(v0, h);
            const s32 z = u16(reference->z()) + sine_part;
            pz = z;
            dz = u16(record->z()) - z;
        }
        CALL(measure_distance(dx, dz), 0x80109FB8, 8);
        distance = v0;
        if (!within_reach(record, object, distance)) {
            v0 = 0;
            goto finish;
        }

        // The record's height offset: none in state 15, else by the sign of its +0x17E.
        BLOCK(0x80109FD8, 4);
        offset = 0;
        if (record->state() == state_15) goto offset_set;
        BLOCK(0x80109FE8, 4);
        offset = small_offset;
        if (record->flag_word() < 0) goto offset_set;
        BLOCK(0x80109FF8, 1);
        offset = full_offset;
    offset_set:
        JOIN(0x80109FFC, 3);
        CALL(resident_cos(reference->swing_angle()), 0x8010A008, 27);
        if (!within_window(record, object, reference, offset, py, dy, low, correction)) {
            BLOCK(0x8010A074, 2);
            v0 = 0;
            goto finish;
        }
        BLOCK(0x8010A07C, 2);
        if (s16(dy) >= 0) goto dy_not_negative;
        BLOCK(0x8010A084, 2);
        height_correction = -low;
        goto correction_set;
    dy_not_negative:
        BLOCK(0x8010A08C, 3);
        height_correction = correction;
    correction_set:
        JOIN(0x8010A098, 6);
        CALL(measure_direction(dx, dz), 0x8010A0B0, 5);
        angle = v0;
        a1 = angle;
        if (record->half_16E() == 0) goto side_push;
        BLOCK(0x8010A0C4, 4);
        if (record->forced_side_push() != 0) goto ask_side;
        BLOCK(0x8010A0D4, 9);
        {
            const s32 object_reach = object->reach();
            if (object_reach + record->reach() - side_margin >= s16(distance)) goto height_outcomes;
        }

        // The side push, along the object's heading or against it.
    side_push:
        BLOCK(0x8010A0F8, 1);
    ask_side:
        JOIN(0x8010A0FC, 4);
        CALL(resident_turn_direction(s16(angle), object->heading(), 0), 0x8010A10C, 2);
        heading = object->heading();
        if (v0 == 0) goto along_heading;
        BLOCK(0x8010A114, 3);
        heading = heading + half_turn;
        CALL(resident_cos(heading), 0x8010A120, 8);
        x_term = push_term(v0, reach_sum(record, object));
        goto sine;
    along_heading:
        BLOCK(0x8010A140, 3);
        CALL(resident_cos(heading), 0x8010A14C, 6);
        x_term = push_term(v0, reach_sum(record, object));
    sine:
        JOIN(0x8010A164, 3);
        CALL(resident_sin(heading), 0x8010A170, 15);
        z_term = push_term(v0, reach_sum(record, object));
        record->x() = x_term + px;
        record->z() = u16(pz) - z_term;
        record->half_44() = 0;
        v0 = SwingPointResult::pushed_sideways;
        goto finish;

    height_outcomes:
        BLOCK(0x8010A1AC, 2);
        v0 = height_correction + py;
        if (s16(height_correction) > 0) goto high_side;
        BLOCK(0x8010A1B4, 5);
        if (byte_145_bit_0(record)) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x8010A1C8, 2);
        CALL(resident_80022C78(record, a1), 0x8010A1D0, 4);
        v0 = height_correction + py;
        if (record->forced_side_push() != 0) goto read_again_nonzero;
        BLOCK(0x8010A1E0, 5);
        CALL(resident_turn_direction(s16(angle), object->heading(), 0), 0x8010A1F4, 2);
        {
            const bool nonzero = v0 != 0;
            v0 = byte_16A_if_zero;
            if (!nonzero) goto byte_16A_chosen;
        }
        BLOCK(0x8010A1FC, 1);
        v0 = byte_16A_if_nonzero;
    byte_16A_chosen:
        JOIN(0x8010A200, 5);
        record->byte_16A() = v0;
        CALL(resident_80054E24(record, 0, 0), 0x8010A214, 4);
        v0 = kind_4_byte_46;
        if (object->kind() != ListOneRecord::kind_4) goto kind_checked;
        BLOCK(0x8010A224, 1);
        object->byte_46() = v0;
    kind_checked:
        JOIN(0x8010A228, 4);
        v0 = height_correction + py;
        if (record->state() == state_15) goto height_set;
        BLOCK(0x8010A238, 4);
        offset = small_low_offset;
        if (record->flag_word() < 0) goto low_offset_set;
        BLOCK(0x8010A248, 1);
        offset = full_low_offset;
    low_offset_set:
        JOIN(0x8010A24C, 5);
        v0 = py - (u16(object->vertical_offset()) + offset);
        goto height_set;
    read_again_nonzero:
        BLOCK(0x8010A260, 1);
        v0 = v0 - offset;
    height_set:
        JOIN(0x8010A264, 3);
        record->y() = v0;
        v0 = SwingPointResult::low_side;
        goto finish;

    high_side:
        BLOCK(0x8010A270, 8);
        record->y() = v0;
        contact_support_byte = 4;
        v0 = SwingPointResult::high_side;
        if (record->byte_145() != 1) goto finish;
        BLOCK(0x8010A290, 4);
        if (record->half_4A() >= 0) goto finish;
        BLOCK(0x8010A2A0, 1);
        record->half_4A() = 0;

    finish:
        JOIN(0x8010A2A4, 12);
        return frame.ret();
    }
}

/// a0: the record, a1: the object; the object's reference record is found here. Answers as swing_point_contact.
Answer swing_point_contact_of() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ListOneRecord> object{a1};

    STORES(0x8010AEC4);
    ROUTINE(0x8010AEC0, 5) {
        frame.open();
        CALL(swing_point_contact(a0, a1, object->reference_record()), 0x8010AED4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

BODY(stage_h, func_80109ED8, stage_h::list_contacts::swing_point_contact_body());
BODY(stage_h, func_8010AEC0, stage_h::list_contacts::swing_point_contact_of());
