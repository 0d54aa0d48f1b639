// Keeps a record on an object that it stands on and that is turned and tilted: its x across the turn, its height
// down the tilt, its z within a band in some modes; and the state switch when its side byte names where the clamp
// left it.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// The object stood on. Its words +0xC8 and +0xCC address the two end records of mode 3.
struct SlopedObject : Actor {
    static constexpr u8 byte_29_value = 4;  // written to its +0x29 beside the negated z offset
    FIELD(s16, record_offset, 0x44)         // the record's z offset from the link point, negated
    TABLE(Ptr<Link>, end_record, 0xC0)      // its words +0xC8 and +0xCC: the two end records of the wide band
};

/// The mode m (+0x16B): bit 0 clamps the z offset to a band; 3 takes the wide band and the end's height; 1 enables
/// the write of 0x46 and the state switch.
struct SlopeMode {
    enum : u8 { band_clamp = 1, mode_1 = 1, wide_band = 3 };
};

/// The band code k: where the clamp left the record, at the band's -z edge, its +z edge, or inside.
struct BandCode {
    enum : u8 { minus_z_edge = 0, plus_z_edge = 1, inside = 2 };
};

constexpr int end_index_2 = 2, end_index_3 = 3;  // the end index s: 2 for a negative z offset, else 3
constexpr int target_less = 100;                 // taken off the target height outside mode 3
constexpr u8 value_0x46 = 0x46, blocking_value = 20, value_0x41 = 0x41, state_14 = 14;

/// a0 the record, a1 the object that it stands on, a2 that object's link, whose +0x08 is the tilt angle and +0x0A
/// the turn angle.
Answer place_on_sloped_object() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<MainActor> record{s0};
    constexpr Ref<SlopedObject> object{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int offset{s3}, mode{s4}, band_code{s5}, end{s6}, band{s7}, across{s7}, dy{v1}, target_height{a1};

    ROUTINE(0x80111B34, 20) {
        frame.open();
        record = a0, object = a1, link = a2;
        offset = u16(record->z()) - u16(link->z());
        mode = record->mode_byte_16B();
        band_code = BandCode::inside;
        end = end_index_3;
        if (mode & SlopeMode::band_clamp) {
            BLOCK(0x80111B84, 6);
            if (mode == SlopeMode::wide_band) {
                CALL(resident_cos(link->angle_0A()), 0x80111B9C, 8);
                band = s16(u32(mul(425, v0)) >> 11);
            } else {
                BLOCK(0x80111BBC, 3);
                CALL(resident_cos(link->angle_0A()), 0x80111BC8, 5);
                band = s16(u32(mul(145, v0)) >> 10);
            }
            JOIN(0x80111BDC, 6);
            if (h(offset) < 0) {
                band = -band;
                end = end_index_2;
            }
            JOIN(0x80111BF4, 3);
            CALL(resident_cos(link->angle_08()), 0x80111C00, 8);
            band = fixed_mul(v0, h(band));
            if (h(offset) >= 0) {
                BLOCK(0x80111C20, 4);
                if (h(band) >= h(offset)) goto along;
                BLOCK(0x80111C30, 3);
                band_code = BandCode::plus_z_edge;
            } else {
                BLOCK(0x80111C3C, 4);
                if (h(offset) >= h(band)) goto along;
                band_code = BandCode::minus_z_edge;
            }
            BLOCK(0x80111C4C, 4);
            record->z() = u16(link->z()) + band;
            offset = band;
        }
    along:
        JOIN(0x80111C5C, 5);
        CALL(resident_sin(link->angle_0A()), 0x80111C70, 6);
        across = fixed_mul(v0, h(offset));
        CALL(resident_sin(link->angle_08()), 0x80111C88, 8);
        dy = fixed_mul(v0, h(offset));
        record->x() = u16(link->x()) + across;
        if (mode == SlopeMode::wide_band) {
            BLOCK(0x80111CA8, 12);
            target_height =
                u16(object->end_record(end)->y()) - u16(record->height_62()) - u16(object->vertical_offset());
        } else {
            BLOCK(0x80111CD8, 9);
            target_height = u16(link->y()) - dy - u16(record->height_62()) - target_less;
        }
        JOIN(0x80111CFC, 4);
        if (record->y() < h(target_height)) goto finish;
        BLOCK(0x80111D0C, 3);
        if (record->flags_145() & 1) goto finish;
        BLOCK(0x80111D18, 2);
        if (mode == SlopeMode::mode_1) {
            BLOCK(0x80111D20, 2);
            progress_800BF840 = value_0x46;
        }
        JOIN(0x80111D28, 3);
        record->y() = target_height;
        CALL(resident_80022C78(record, target_height), 0x80111D34, 9);
        v1 = u16(link->angle_08());
        if ((v1 & angle_mask) <= half_turn) {
            record->tilt_angle() = v1;
        } else {
            BLOCK(0x80111D58, 7);
            record->tilt_angle() = v1 - full_turn;
        }
        JOIN(0x80111D74, 8);
        object->byte_29() = SlopedObject::byte_29_value;
        object->record_offset() = -offset;
        IF (object_gate_byte == 0, AND(0x80111D94, 2, mode == SlopeMode::mode_1),
            AND(0x80111D9C, 2, record->byte_78() == 0), AND(0x80111DA4, 2, record->byte_46() != blocking_value),
            AND(0x80111DAC, 2, record->side() == band_code)) {
            BLOCK(0x80111DB4, 14);
            scratch_1F800196 = record->heading_140();
            v1 = record->kind_active_byte();
            record->byte_61() = value_0x41;
            record->main_state() = 1;
            record->state() = state_14;
            record->sub_state() = 0;
            record->per_routine_sub_state() = 0;
            record->byte_146() = 0;
            record->kind_active_byte() = v1 | 4;
        }
    finish:
        JOIN(0x80111DEC, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80111B34, geometry::place_on_sloped_object());
