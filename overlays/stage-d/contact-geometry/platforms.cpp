// A record against a platform object, both upright cylinders: pushed out to its edge, or set against its low-y or
// high-y end; set against the low-y end close to the axis of a platform whose flag allows it, the record has the
// platform recorded as stood on.
#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {
namespace {

/// A platform; the record that it links at +0xC4 holds its heading at +0x0A.
struct Platform : Actor {
    static constexpr u16 can_be_stood_on = 2;   // in `platform_flags`: the object can be recorded as stood on
    static constexpr u8 state_change_from = 2;  // a `byte_5E` below this: no state change after a push-out
    FIELD(u16, platform_flags, 0x60)
    FIELD(Ptr<Link>, linked_record, 0xC4)
};

constexpr int least_push = 3;        // a smaller horizontal penetration is always resolved sideways
constexpr int flag_60_depth = 146;   // from this vertical penetration on, a push-out sets the record's +0x60
constexpr int stood_on_radius = 81;  // nearer the axis than this, the object is recorded as stood on
constexpr u8 push_out_state = 19;

/// a0 the record, a1 the platform, a2 its link. Answers a Contact.
Answer resolve_platform_contact() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<MainActor> record{s0};
    constexpr Ref<Platform> platform{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int dx{s3}, dz{s4}, distance{s5}, dy{s6}, height_term_s{s7}, vertical_penetration{fp},
        horizontal_penetration{s6};
    constexpr Int c0_c1{v1};

    ROUTINE(0x80111E18, 34) {
        frame.open();
        record = a0, platform = a1, link = a2;
        dx = u16(record->x()) - u16(link->x());
        dz = u16(record->z()) - u16(link->z());
        CALL(measure_distance(dx, dz), 0x80111EA0, 9);
        distance = v0;
        if (!within_reach(record, platform, distance)) {
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x80111EC4, 13);
        dy = u16(record->y()) - u16(link->y());
        c0_c1 = band_sum_above(record, platform);
        if (!in_contact_window(dy, c0_c1, record->vertical_length() + platform->vertical_length())) {
            v0 = Contact::none;
            goto finish;
        }
        BLOCK(0x80111EF8, 3);
        if (h(dy) >= 0) {
            BLOCK(0x80111F04, 5);
            height_term_s = u16(record->vertical_length()) + u16(platform->vertical_length()) - c0_c1;
            vertical_penetration = h(height_term_s) - h(dy);
        } else {
            BLOCK(0x80111F18, 5);
            height_term_s = -c0_c1;
            vertical_penetration = h(c0_c1) - h(-dy);
        }
        JOIN(0x80111F2C, 8);
        horizontal_penetration = reach_overlap(record, platform, distance);
        CALL(measure_direction(dx, dz), 0x80111F4C, 10);
        contact_angle = v0;
        IF (horizontal_penetration < vertical_penetration, OR(0x80111F74, 8, horizontal_penetration < least_push)) {
            JOIN(0x80111F94, 3);
            CALL(resident_cos(contact_angle), 0x80111FA0, 9);
            record->x() = u16(link->x()) + along_reach(record, platform, v0);
            CALL(resident_sin(contact_angle), 0x80111FC4, 14);
            record->z() = u16(link->z()) - along_reach(record, platform, v0);
            if (vertical_penetration >= flag_60_depth) {
                BLOCK(0x80111FFC, 1);
                record->flag_60() = 1;
            }
            JOIN(0x80112000, 7);
            CALL(measure_turn(record->heading_140()), 0x8011201C, 6);
            store_turn_direction(record->turn_code(), v0);
            v0 = Contact::sideways;
            IF (platform->byte_5E() >= Platform::state_change_from, AND(0x80112034, 4, record->main_state() == 1),
                AND(0x80112044, 4, record->state() != push_out_state)) {
                JOIN(0x80112054, 12);
                record->state() = push_out_state;
                record->sub_state() = 0;
                record->per_routine_sub_state() = 0;
                record->direction_byte() = to_byte_angle(contact_angle);
            }
            goto finish;
        }
        BLOCK(0x80112084, 4);
        if (h(height_term_s) <= 0) {
            BLOCK(0x80112094, 7);
            if (record->flags_145() & 1) {
                v0 = Contact::none;
                goto finish;
            }
            place_at_height(record, link->y_word() + h(height_term_s));
            CALL(resident_80022C78(record, h(height_term_s)), 0x801120B0, 5);
            v0 = Contact::low_side;
            IF (platform->platform_flags() & Platform::can_be_stood_on,
                AND(0x801120C4, 3, s16(distance) < stood_on_radius)) {
                JOIN(0x801120D0, 17);
                support_part_code = 1;
                support_object_ptr = platform;
                link_record_x = link->x();
                link_record_z = link->z();
                v1 = (u16(platform->linked_record()->angle_0A()) + quarter_turn) & angle_mask;  // the object's heading
                scratch_1F80018C = v1;
                scratch_1F800196 = v1;
            }
            goto finish;
        }
        BLOCK(0x80112114, 6);
        v0 = Contact::high_side;
        if (scratch_1F800098 == 0) {
            BLOCK(0x8011212C, 9);
            mark_high_y_placement();
            place_at_height(record, link->y_word() + h(height_term_s));
            if (record->half_4A() < 0) {
                BLOCK(0x80112150, 2);
                record->half_4A() = 0;
            }
        }
    finish:
        JOIN(0x80112158, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80111E18, geometry::resolve_platform_contact());
