// A chain record against a list object with a sloped support part and two faces. While main_actor +0x16B is set and
// the object is the support object, the record sets it moving along the slope; otherwise a face contact places the
// record or marks the list object with a face mark.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

// Jump addresses indexed by face_table_index, 0 up to last_face_index. The table picks which
// contact code the face marking works with.
constexpr Table<u32> face_table{0x80109070};
constexpr int last_face_index = 8;
constexpr int support_range = 580, added_height = 80;
constexpr int slope_speed = 0x800, fast_slope_speed = 0x1200;
constexpr int slope_push_mark = 4;  // the mark in the list object's +0x29 as the slope push sets it moving
constexpr int resident_80074590_a0 = 130;
constexpr int placement_enabled = 16;  // ChainRecord::placement_enable: the record may be placed
constexpr int report_a3 = 0x1200;
constexpr int bit_7 = 0x80;

/// The contact codes of resident_80020DB8 that the marking tells apart, and the face marks that it leaves.
enum ContactCode { code_1 = 1, code_2 = 2, code_3 = 3 };
enum FaceMark { mark_2 = 2, mark_3 = 3, mark_5 = 5, mark_6 = 6, mark_7 = 7 };
// The placement selector shifted right by 1, so selectors 4 and 5 both give top_placement. The
// order matters, since the code compares with < and >.
enum Placement { ring_placement, ring_placement_too, top_placement, top_placement_too };

/// A list object that the slope push sets moving along its slope.
struct SlopePushedObject : ListObject {
    // Signed: its sign is opposite to that of the record's z offset from the support part.
    FIELD(s16, slope_speed_48, 0x48)
    FIELD(s16, no_slope_push, 0x78)  // nonzero: the slope push writes nothing but still reports
};

// Several names share a register: dz with part_index, and support and part with ring_x. Writing
// one ends the life of the other, so dz is gone once the faces are tested, and part once ring_x is
// computed.
Answer support_push_or_face_contact() {
    constexpr Frame frame{40, 16, s3, s1, s4, ra, s2, s0};
    constexpr Ref<ChainRecord> record{s3};
    constexpr Ref<SlopePushedObject> object{s1};
    constexpr Ref<Part> support{s0}, part{s0};
    constexpr Int dz{s2}, part_index{s2}, ring_x{s0}, answer{v0}, contact{v0}, speed{v1}, code{v1}, dy{v1}, height{v1},
        size{a0}, mark{v0}, placement{v0}, dx{v1};

    ROUTINE(0x801125EC, 13) {
        v0 = main_actor->support_flag();
        frame.open();
        record = a0, object = a1, s4 = record + 0x60;
        if (!v0) goto faces;
        BLOCK(0x80112620, 5);
        if (support_object_ptr != object) goto faces;
        BLOCK(0x80112634, 19);
        support = object->part(1);
        dx = u16(record->x());  // x before z
        dx = s16(dx - u16(support->x()));
        dz = u16(record->z());
        dz = s16(dz - u16(support->z()));
        CALL(measure_distance(dx, dz), 0x80112680, 6);
        // A distance equal to the reach still counts as on the support: with a radius of 100, 680
        // goes on to the slope test and 681 goes to the faces.
        if (record->horizontal_radius() + support_range < u16(answer)) goto faces;
        BLOCK(0x80112698, 3);
        CALL(resident_sin(support->angle_08()), 0x801126A4, 14);
        // h = the part's y - t - (+0x84 + 80), with t = (sine * dz) >> 12, against the record's y
        height = u16(support->y()) - fixed_mul(answer, dz);
        // With part y 1000, sine 2048, dz 200 and height offset 120, t is 100 and the height is
        // 1000 - 100 - 200 = 700. A record at y 700 passes; one at 699 goes to the faces.
        height = s16(height - (u16(record->height_offset()) + added_height));
        if (record->y() < height) goto faces;
        BLOCK(0x801126DC, 4);
        if (object->no_slope_push()) goto call_80074590;
        BLOCK(0x801126EC, 6);
        object->contact_mark_29() = slope_push_mark;
        speed = slope_speed;
        if (record->byte_5E()) {
            BLOCK(0x80112704, 1);
            speed = fast_slope_speed;
        }
        JOIN(0x80112708, 2);
        // A dz of 0 keeps the positive speed. With byte_5E set, a dz of 200 stores -0x1200.
        if (dz > 0) {
            BLOCK(0x80112718, 1);
            speed = -speed;
            JOIN(0x8011271C, 1);
        } else {
            BLOCK(0x80112710, 2);
        }
        JOIN(0x80112720, 2);
        object->slope_speed_48() = speed;
    call_80074590:
        JOIN(0x80112728, 3);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80112734, 5);
        // The slope path reports with no part and a zero a3, then ends the walk without testing
        // the faces.
        CALL(resident_8001E860(record, object, 0, 0), 0x80112748, 2);
        end_walk();
        goto finish;

    faces:
        BLOCK(0x80112750, 1);
        part_index = 2;
        JOIN(0x80112754, 4);
        CALL(resident_80020DB8(record, object, object->part(2)), 0x80112764, 3);
        // Only a negative answer means no contact, so 0 counts as a touch. Part 3 is tried only
        // when part 2 misses and the object's flags ask for it.
        if (contact >= 0) goto touched;
        BLOCK(0x80112770, 5);
        if (!(object->part_flags() & tests_part_3)) goto untouched;
        BLOCK(0x80112784, 4);
        part_index = 3;
        CALL(resident_80020DB8(record, object, object->part(3)), 0x80112794, 3);
        if (contact < 0) goto untouched;
    touched:
        BLOCK(0x801127A0, 4);
        part = object->part(part_index);
        // With the support flag set, a face contact is only reported, with a3 0: the record is not
        // placed and no face mark is written.
        if (main_actor->support_flag()) {
            a0 = record, a1 = object, a2 = part, a3 = 0;
            goto report_call;
        }
        BLOCK(0x801127B0, 6);
        if (record->placement_enable() != placement_enabled) goto mark_face;
        BLOCK(0x801127C8, 4);
        // The contact code must be saved here because placement is assigned to the same register,
        // v0.
        v1 = contact;
        if ((placement = record->placement_selector() >> 1) < top_placement) goto ring;
        BLOCK(0x801127D8, 5);
        // Selectors that shift to 4 or more leave the position alone but still report.
        if (placement > top_placement_too) goto placed;
        BLOCK(0x801127EC, 2);
        // The top placement needs contact code 3; any other code falls back to the ring.
        if (v1 != code_3) goto ring;
        BLOCK(0x801127F4, 2);
        JOIN(0x801127FC, 2);
        JOIN(0x80112804, 21);
        record->x() = part->x();
        record->z() = part->z();
        record->y() = u16(part->y()) + (u16(object->second_vertical_extent()) - u16(object->first_vertical_extent()))
                      + u16(record->height_offset());
        goto placed;
    ring:
        BLOCK(0x80112858, 3);
        // Puts the record on the side of the part opposite its ring heading, at the summed reach
        // of both; y stays as it was. A cosine of -4096 with a reach of 300 gives an x offset of
        // -300.
        CALL(resident_cos(record->ring_heading() + half_turn), 0x80112864, 11);
        ring_x = fixed_mul(answer, reach_sum(record, object));
        CALL(resident_sin(record->ring_heading() + half_turn), 0x80112890, 21);
        // The part is read again through part_index because ring_x has overwritten its register.
        record->x() = u16(object->part(part_index)->x()) + ring_x;
        record->z() = u16(object->part(part_index)->z()) - fixed_mul(answer, reach_sum(record, object));
    placed:
        JOIN(0x801128E4, 5);
        goto report;

    mark_face:
        BLOCK(0x801128F8, 7);
        // The unsigned compare also catches negative indices. An index outside the table keeps the
        // code that the contact test answered.
        if (u32(code = record->face_table_index()) > last_face_index) goto test_code_2;
        JUMP(face_table[code])
        CASE(0x80112914, 2) {
            contact = code_1;
            goto test_code_3;
        }
        CASE(0x8011291C, 2) {
            contact = code_3;
            goto test_code_3;
        }
        CASE(0x80112924, 1) {
            contact = code_2;
            goto test_code_2;
        }
        ALSO(0x80112928);
        END_JUMP
    test_code_2:
        JOIN(0x80112928, 3);
        if (contact == code_2) goto code_2_mark;
    test_code_3:
        BLOCK(0x80112934, 2);
        if (contact == code_3) goto code_3_mark;
        BLOCK(0x8011293C, 2);
        if (contact != code_1) goto no_mark;
        BLOCK(0x80112944, 2);
        goto code_1_mark;
    code_3_mark:
        BLOCK(0x8011294C, 3);
        object->face_mark() = mark_2;
        goto mark_bit_7;
    // Any other code, such as 0, leaves the face mark's old value, but the bit 7 step and the part
    // index store still run.
    no_mark:
        BLOCK(0x80112958, 2);
        BLOCK(0x801129E0, 1);
        goto mark_bit_7;
    code_1_mark:
        BLOCK(0x80112960, 10);
        size = dy = u16(record->y()) - u16(part->y());
        if (s16(dy) < 0) {
            BLOCK(0x80112988, 1);
            size = -dy;
        }
        JOIN(0x8011298C, 8);
        // The middle band is a quarter of the first vertical extent on either side of the part's
        // y. With an extent of 100, a dy of 24 gives mark_5, 25 gives mark_6 and -25 gives mark_7.
        if (s16(size) < s16(object->first_vertical_extent()) >> 2) goto in_band;
        BLOCK(0x801129B4, 1);
        mark = s16(dy) >= 0 ? mark_6 : mark_7;
        goto store_code_1_mark;
    in_band:
        BLOCK(0x801129AC, 2);
        mark = mark_5;
    store_code_1_mark:
        JOIN(0x801129B8, 7);
        object->face_mark() = mark;
        object->direction() = to_byte_angle(contact_angle);
        goto mark_bit_7;
    code_2_mark:
        BLOCK(0x801129D4, 3);
        object->face_mark() = mark_3;
    mark_bit_7:
        JOIN(0x801129E4, 4);
        // The flag is added on top of the mark, so mark_5 becomes 0x85.
        if (record->byte_5E()) {
            BLOCK(0x801129F4, 4);
            object->face_mark() = object->face_mark() | bit_7;
        }
        JOIN(0x80112A04, 1);
        object->part_index() = part_index;
    report:
        JOIN(0x80112A08, 6);
        // Both the placed and the marked paths arrive here, and s0 may hold ring_x by now, so the
        // part is looked up afresh.
        a0 = record, a1 = object, a2 = object->part(part_index), a3 = report_a3;
    report_call:
        JOIN(0x80112A20, 2);
        CALL(resident_8001E860(a0.as<Actor>(), a1.as<Actor>(), a2.as<Part>(), a3), 0x80112A28, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80112A38, 1);
        end_walk();
    untouched:
        // Without a contact nothing is written or reported, and end_walk is not called.
        JOIN(0x80112A3C, 1);
    finish:
        JOIN(0x80112A40, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_801125EC, stage_d_passes::support_push_or_face_contact());
