// An object as an upright cylinder whose centre lies off its position along its heading. The test answers with a
// contact kind; its handler reports the contact and moves an object whose +0x04 is 1 and +0x03 is 0x81 into the state
// bytes 3, 2, 0, 0, facing away from the acting record.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

/// The record whose address an object holds at +0xFC: its halves +0x2C, +0x30 and +0x34 are a position x, y, z.
struct PositionRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// An object with its contact centre shifted along its heading.
struct OffsetObject : Actor {
    FIELD(u16, proximity_flags, 0x62)  // bit 3: the proximity branch applies
    FIELD(s16, centre_shift, 0x7C)
    FIELD(u16, level_offset, 0x7E)  // added to the object's y for the cylinder's reference level
    FIELD(Ptr<PositionRecord>, position_record, 0xFC)
};

constexpr u16 proximity_bit = 0x08;
constexpr int proximity_reach = 100, proximity_height = 100, proximity_offset = 50;
constexpr int byte_04_1 = 1, byte_03_81 = 0x81;

/// The contact kinds that the test answers (ContactResult::none when it misses).
enum CylinderContact { kind_0 = 0, kind_1 = 1, kind_2 = 2, kind_3 = 3 };

constexpr Routine run_offset_cylinder_test{0x8010DFD8};

Answer offset_cylinder_test() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<MainActor> acting{s2};
    constexpr Ref<OffsetObject> object{s1};
    constexpr Int no_placement{fp}, shift_x{s0}, dx{s3}, dz{s4}, distance{s5}, dy{s6}, horizontal_overlap{s7},
        vertical_overlap{s0}, answer{v0};

    ROUTINE(0x8010DFD8, 16) {
        frame.open();
        acting = a0, object = a1, no_placement = a2;
        CALL(resident_cos(object->heading()), 0x8010E018, 7);
        shift_x = fixed_mul(answer, object->centre_shift());
        CALL(resident_sin(object->heading()), 0x8010E034, 23);
        dz = fixed_mul(answer, object->centre_shift());  // the centre's z shift, before the positions
        dx = s16(u16(acting->x()) - (u16(object->x()) + shift_x));
        dz = s16(u16(acting->z()) - (u16(object->z()) - dz));
        CALL(measure_distance(dx, dz), 0x8010E090, 8);
        distance = answer;
        if (reach_sum(acting, object) < u16(distance)) goto miss;
        BLOCK(0x8010E0B0, 17);
        dy = u16(acting->y()) - (u16(object->y()) + object->level_offset());
        if (!(s16(acting->second_vertical_extent()) + s16(object->second_vertical_extent())
              < s32(u16(u16(object->first_vertical_extent()) + u16(acting->first_vertical_extent()) + dy))))
            goto measure;
    miss:
        BLOCK(0x8010E0F4, 2);
        v0 = ContactResult::none;
        goto finish;
    measure:
        BLOCK(0x8010E0FC, 3);
        CALL(measure_direction(dx, dz), 0x8010E108, 9);
        contact_angle = answer;
        horizontal_overlap = u16(acting->horizontal_radius()) + u16(object->horizontal_radius()) - distance;
        if (s16(dy) < 0) {
            BLOCK(0x8010E12C, 2);
            vertical_overlap = u16(object->first_vertical_extent()) + u16(acting->first_vertical_extent()) + dy;
        } else {
            BLOCK(0x8010E134, 7);
            // the acting record's extent first, then the object's
            vertical_overlap = u16(acting->second_vertical_extent());
            vertical_overlap = vertical_overlap - u16(acting->first_vertical_extent());
            vertical_overlap = vertical_overlap + u16(object->second_vertical_extent());
            vertical_overlap = vertical_overlap - u16(object->first_vertical_extent()) - dy;
        }
        JOIN(0x8010E150, 12);
        if (s16(dy) < -(acting->first_vertical_extent() / 2)) {
            BLOCK(0x8010E180, 5);
            v0 = s16(horizontal_overlap) >= s16(vertical_overlap) ? kind_1 : kind_0;
            goto finish;
        }
        BLOCK(0x8010E194, 5);
        if (s16(horizontal_overlap) < s16(vertical_overlap)) {
            v0 = kind_2;
            goto finish;
        }
        BLOCK(0x8010E1A8, 5);
        if (u16(acting->flag_bits()) & MainStatus::stops_contacts) goto answer_3;
        BLOCK(0x8010E1BC, 5);
        if (scratch_1F800098) goto answer_3;
        BLOCK(0x8010E1D0, 2);
        if (no_placement) goto answer_3;
        BLOCK(0x8010E1D8, 15);
        mark_high_y_placement();
        acting->y() = u16(object->y()) + (u16(object->second_vertical_extent()) - u16(object->first_vertical_extent()))
                      + (u16(acting->second_vertical_extent()) - u16(acting->first_vertical_extent()));
        if (acting->flags_145() == 1) {
            BLOCK(0x8010E214, 4);
            if (acting->half_4A() < 0) acting->half_4A() = 0;
        }
    answer_3:
        JOIN(0x8010E224, 1);
        v0 = kind_3;
    finish:
        JOIN(0x8010E228, 12);
        return frame.ret();
    }
}

/// Reports a contact and moves an object whose +0x04 is 1 and +0x03 is 0x81 into the state bytes 3, 2, 0, 0, facing
/// away from the acting record; without a contact, an object whose bit 3 of +0x62 is set takes the proximity branch.
Answer offset_cylinder_handler() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> acting{s3};
    constexpr Ref<OffsetObject> object{s4};
    constexpr Ref<PositionRecord> position{s1};  // the position record at +0xFC
    constexpr Int dx{s0}, dz{s2}, answer{v0}, difference{t0}, span{t1};

    ROUTINE(0x8010E258, 11) {
        frame.open();
        acting = a0, object = a1;
        CALL(run_offset_cylinder_test(acting, object, 1), 0x8010E284, 2);
        if (answer >= 0) goto touched;
        BLOCK(0x8010E28C, 5);
        if (u16(acting->flag_bits()) & MainStatus::stops_contacts) goto finish;
        BLOCK(0x8010E2A0, 5);
        if (!(object->proximity_flags() & proximity_bit)) goto finish;
        BLOCK(0x8010E2B4, 19);
        position = object->position_record();
        dx = s16(u16(acting->x()) - u16(position->x())), dz = s16(u16(acting->z()) - u16(position->z()));
        CALL(measure_distance(dx, dz), 0x8010E300, 6);
        if (acting->horizontal_radius() + proximity_reach < u16(answer)) goto out_of_reach;
        BLOCK(0x8010E318, 12);
        // the span first, then the difference and the offset
        span = acting->second_vertical_extent() + proximity_height;
        difference = u16(acting->y());
        difference = difference - u16(position->y());
        if (!in_contact_window(difference, u16(acting->first_vertical_extent()) + proximity_offset, span))
            goto out_of_reach;
        BLOCK(0x8010E348, 3);
        CALL(measure_direction(dx, dz), 0x8010E354, 3);
        contact_angle = answer;
        goto call_80022D08;
    out_of_reach:
        BLOCK(0x8010E360, 2);
        goto finish;
    call_80022D08:
        BLOCK(0x8010E368, 8);
        note_contact_direction(acting);
        CALL(resident_80022D08(acting, object, 1, 0), 0x8010E388, 2);
        goto finish;
    touched:
        BLOCK(0x8010E390, 4);
        CALL(resident_8001FF7C(acting, object, answer, 1), 0x8010E3A0, 4);
        if (object->main_state() != byte_04_1) goto finish;
        BLOCK(0x8010E3B0, 4);
        if (object->byte_03() != byte_03_81) goto finish;
        BLOCK(0x8010E3C0, 10);
        object->kind_active_byte() = byte_00_3;
        object->main_state() = 2;
        object->state() = 0;
        object->sub_state() = 0;
        object->direction_byte() = to_byte_angle(contact_angle + half_turn);
    finish:
        JOIN(0x8010E3E8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_8010DFD8, stage_d_passes::offset_cylinder_test());
BODY(stage_d, func_8010E258, stage_d_passes::offset_cylinder_handler());
