// The record against every active object of the second list: the object's kind picks, through a table of the
// overlay, a contact worker, a resident routine, a claim of the frame's target, the push-out around a linked point or
// a walk over the object's segments, whose types pick their handlers through a second table.
#include "game/main_actor_contact.h"
#include "overlays/stage-g/object-passes/listed_objects.h"

namespace stage_g::object_passes {
namespace {

// Tests one record against the second list, object by object, with the object's kind choosing the
// response. Most responses are a single call; the target claim and the segment walk are worked out
// in place, and the claim goes through globals that other passes share, so an earlier claim or a
// set gate byte blocks it. The second routine here is the worker for one of those kinds: it is
// reached through the address constant in listed_objects.h and moves the record itself, so objects
// later in the walk are tested against the new position.
constexpr Table<u32> kind_table{0x80109284}, segment_type_table{0x801092FC};
// The table covers kinds 12 to 41. Kind 11 gives index -1, which is huge as an unsigned number,
// and kind 42 gives 30; the range test skips both.
constexpr int first_tabled_kind = 12, tabled_kinds = 30;
/// Around a linked point P the cylinder's radius is the record's reach + linked_margin and its centre (P x, P z -
/// linked_z_offset).
constexpr s32 linked_margin = 120, linked_z_offset = 80;
/// A record whose byte +0x00 is this skips the walk over the segments.
constexpr u8 value_7 = 7;

/// a0: the record, `main_actor` where the dispatcher calls it.
Answer second_list_contact_pass() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<ActorSetActor> record{s3};
    constexpr Entry list_cursor{s4};
    constexpr Ref<PassedObject> object{s0};
    constexpr Cursor<SegmentSlot> slot{s2};
    // index and angle share v1, and d is v0, the register that calls answer in, so none of the
    // three outlasts a call.
    constexpr Int segment_index{s1}, index{v1}, angle{v1}, d{v0};
    constexpr Ref<SegmentRecord> segment{a2};

    ROUTINE(0x80111974, 18) {
        frame.open();
        record = a0;
        if (!begin_list_a(list_cursor, lists_1)) goto finish;
        BLOCK(0x801119BC, 3);
        s5 = scratchpad, s6 = segment_type_table.address;
        do {
            JOIN(0x801119C8, 9);
            if (!take_active_counted(list_cursor, object)) goto next;
            BLOCK(0x801119EC, 6);
            if (u32(index = object->kind() - first_tabled_kind) >= u32(tabled_kinds)) goto next;
            BLOCK(0x80111A04, 7);
            JUMP(kind_table[index])
            CASE(0x80111A20, 3) {
                CALL(push_out_then_post_request(record, object), 0x80111A2C, 2);
                goto next;
            }
            CASE(0x80111A34, 3) {
                CALL(resident_80020868(record, object), 0x80111A40, 2);
                goto next;
            }
            CASE(0x80111A48, 3) {
                CALL(resident_8002311C(record, object), 0x80111A54, 2);
                goto next;
            }
            CASE(0x80111A5C, 3) {
                CALL(set_gate_on_contact(record, object), 0x80111A68, 2);
                goto next;
            }
            CASE(0x80111A70, 3) {
                CALL(resident_80023764(record, object), 0x80111A7C, 2);
                goto next;
            }
            CASE(0x80111A84, 3) {
                CALL(post_side_request(record, object), 0x80111A90, 2);
                goto next;
            }
            CASE(0x80111A98, 4) {  // a record that faces an object in contact claims the frame's target
                CALL(resident_8002300C(record, object, object->reach()), 0x80111AA8, 2);
                // Zero means no contact. The direction used below is fetched only after a nonzero
                // answer, because it belongs to the contact just measured.
                if (v0 == 0) goto next;
                BLOCK(0x80111AB0, 5);
                if ((u16(record->flag_bits()) & MainStatus::bits_8200) != 0) goto next;
                BLOCK(0x80111AC4, 6);
                angle = contact_direction();
                // A claim that already stands is kept, whether this walk or earlier code made it,
                // so among several suitable objects the first in list order wins.
                if (claim_word != 0) goto next;
                BLOCK(0x80111ADC, 4);
                if (object_gate_byte != 0) goto next;
                BLOCK(0x80111AEC, 4);
                if ((object->flags() & ActorFlag::kept_out) != 0) goto next;
                BLOCK(0x80111AFC, 6);
                d = fine_angle_difference(angle, u16(record->heading()));
                // The sign is dropped so that both sides of the heading count alike: a difference
                // of -20 is tested as 20. A difference equal to ahead_window still passes.
                if (d >= 0) goto at_0x80111B18;
                BLOCK(0x80111B14, 1);
                d = -d;
                JOIN(0x80111B18, 3);
                if (d > ahead_window) goto next;
                BLOCK(0x80111B24, 4);
                // In state_31 the record may claim only the object that is its parent, compared by
                // address; in other states the parent is not looked at.
                if (record->state() != ActorSetState::state_31) goto at_0x80111B44;
                BLOCK(0x80111B34, 4);
                if (u32(record->parent()) != word(object)) goto next;
                BLOCK(0x80111B44, 10);
                make_target_claim(ClaimWordCode::code_1200, object, claim_code_75);
                goto next;
            }
            CASE(0x80111B6C, 3) {
                // Runs the second routine of this file, through its address.
                CALL(push_out_around_linked_point(record, object), 0x80111B78, 2);
                goto next;
            }
            CASE(0x80111B80, 4) {  // the segments, each by its type
                if (scratch_1F80027A != 0) goto next;
                BLOCK(0x80111B90, 5);
                if (record->state_00() == value_7) goto next;
                BLOCK(0x80111BA4, 5);
                segment_index = 0;
                // The cursor starts at the object's own address, and its segment pointers start at
                // +0xC0. With four-byte pointers the second one lies at +0xC4, the place that
                // linked-point kinds use for their point, so the kind decides how that field is
                // read.
                slot = object;
                // The loop below runs its body before it tests the count, so an object without
                // segments has to leave here.
                if (object->segment_count() == 0) goto next;
                do {
                    BLOCK(0x80111BB8, 7);
                    segment = slot->segment();
                    // An unknown segment type skips this segment alone; the rest of the object's
                    // segments are still tried.
                    if (u32(index = segment->segment_type()) >= u32(segment_types)) goto next_segment;
                    BLOCK(0x80111BD4, 5);
                    JUMP(segment_type_table[index])
                    CASE(0x80111BE8, 3) {
                        CALL(carry_along_x_with_state_switch(record, object, segment), 0x80111BF4, 2);
                        // A nonzero answer ends the walk over this object, so later segments
                        // cannot act on the record as well; zero moves on to the next segment.
                        if (v0 != 0) goto next;
                        BLOCK(0x80111BFC, 2);
                        goto next_segment;
                    }
                    CASE(0x80111C04, 3) {
                        CALL(carry_along_x(record, object, segment), 0x80111C10, 2);
                        if (v0 != 0) goto next;
                        BLOCK(0x80111C18, 2);
                        goto next_segment;
                    }
                    CASE(0x80111C20, 3) {
                        CALL(carry_along_z(record, object, segment), 0x80111C2C, 2);
                        if (v0 != 0) goto next;
                        BLOCK(0x80111C34, 2);
                        goto next_segment;
                    }
                    CASE(0x80111C3C, 3) {
                        CALL(ramp_along_x_or_block(record, object, segment), 0x80111C48, 2);
                        if (v0 != 0) goto next;
                        BLOCK(0x80111C50, 2);
                        goto next_segment;
                    }
                    CASE(0x80111C58, 3) {
                        // The answer is not read here: the walk goes on to the next segment
                        // whatever the handler returned.
                        CALL(ramp_along_z_or_block(record, object, segment), 0x80111C64);
                        goto next_segment;
                    }
                    ALSO(0x80111C64);
                    END_JUMP
                next_segment:
                    BLOCK(0x80111C64, 6);
                    ++slot;
                    // Slot and index must advance together, since the index alone decides when the
                    // walk ends. The count is read from the object again for each comparison.
                    ++segment_index;
                } while (segment_index < s32(object->segment_count()));
                BLOCK(0x80111C7C, 2);
                goto next;
            }
            CASE(0x80111C84, 4) {
                // The same worker serves two kinds, with a range of two of the object's reaches
                // here and three in the next case.
                CALL(post_request_ahead(record, object, 2), 0x80111C94, 2);
                goto next;
            }
            CASE(0x80111C9C, 4) {
                CALL(post_request_ahead(record, object, 3), 0x80111CAC, 2);
                goto next;
            }
            CASE(0x80111CB4, 5) {  // on resident_80022F04's nonzero answer the object's bytes +0 and +4 become 2
                // Tested before the call, so resident_80022F04 does not run at all for such a
                // record.
                if ((u16(record->flag_bits()) & MainStatus::stops_contacts) != 0) goto next;
                BLOCK(0x80111CC8, 3);
                CALL(resident_80022F04(record, object), 0x80111CD4, 2);
                if (v0 == 0) goto next;
                BLOCK(0x80111CDC, 3);
                object->flags() = ActorFlag::flag_0x02;
                object->main_state() = Life::state_2;
                goto at_0x80111CE8;
            }
            ALSO(0x80111CE8);
            END_JUMP
            JOIN(0x80111CE8, 1);  // the kinds for which nothing is done here
        next:
            // Every path that is done with an object meets here. The cursor is a global, so a
            // called routine that clears it ends the walk after the current object.
            JOIN(0x80111CEC, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80111CFC, 10);
        return frame.ret();
    }
}

/// a0: the record, a1: an object with a linked point. After resident_8001EC3C on the pair, a record within the
/// circle's reach whose height difference lies within the summed ranges is set on the rim of a circle around the
/// point, on the side where it stood.
Answer push_out_around_linked_point_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ActorSetActor> record{s1};
    constexpr Ref<PassedObject> object{s2};
    constexpr Ref<LinkedPoint> point{v1};  // read afresh after every call
    // dz and angle share s3, dx and x_push share s0. The arctangent call must therefore take both
    // differences before either register is written again.
    constexpr Int dx{s0}, dz{s3}, angle{s3}, x_push{s0};

    ROUTINE(0x801114B0, 11) {
        frame.open();
        record = a0;
        object = a1;
        // Both paths make the same resident call; an object on the short path gets nothing
        // further.
        if (object->byte_03() != PassedObject::short_path) goto at_0x801114EC;
        BLOCK(0x801114DC, 2);
        CALL(resident_8001EC3C(record, object), 0x801114E4, 2);
        goto finish;

        BLOCK(0x801114EC, 3);
        CALL(resident_8001EC3C(record, object), 0x801114F8, 4);
        // Without a linked point the pointer at +0xC4 must not be followed as one.
        if (object->has_linked_point() == 0) goto finish;
        BLOCK(0x80111508, 19);
        point = object->linked_point();
        // The halves are subtracted unsigned and cut back to 16 bits, which restores the sign: x
        // 100 against -50 is 100 - 65486 = -65386, and as s16 that is 150.
        dx = s16(u16(record->x()) - u16(point->x()));
        // Measured from the circle's centre, not from the point: with the point at z 1000 the
        // centre is at 920, and a record at z 950 gives 30.
        dz = s16(u16(record->z()) + linked_z_offset - u16(point->z()));
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x80111554, 6);
        // With a reach of 50 the radius is 170: a distance of 170 goes on, 171 leaves the record
        // where it is.
        if (record->reach() + linked_margin < s32(u16(v0))) goto finish;
        BLOCK(0x8011156C, 13);
        point = object->linked_point();
        {
            const s32 record_y = u16(record->y()), point_y = u16(point->y());
            const s32 record_offset = u16(record->vertical_offset()), object_offset = u16(object->vertical_offset());
            const s32 record_range = record->vertical_range(), object_range = object->vertical_range();
            // The height is taken against the point's y, but with the object's own vertical offset
            // and range.
            if (!in_contact_window(record_y - point_y, record_offset + object_offset, record_range + object_range))
                goto finish;
        }
        BLOCK(0x801115A0, 4);
        // z is negated because angles here turn towards smaller z; the store to z below subtracts
        // the sine part to match.
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x801115B0, 3);
        a0 = v0;
        angle = v0;
        CALL(resident_cos(a0), 0x801115BC, 8);
        x_push = fixed_mul(v0, record->reach() + linked_margin);
        CALL(resident_sin(angle), 0x801115DC, 17);
        point = object->linked_point();
        record->x() = point->x() + x_push;
        // The record's y stays as it was. For a record straight beyond the centre in z, with
        // radius 170, the sine part is -170, so z becomes the point's z + 90, which is the centre
        // + 170: the same side, on the rim.
        record->z() = point->z() - (fixed_mul(v0, record->reach() + linked_margin) + linked_z_offset);
    finish:
        JOIN(0x80111620, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_passes

BODY(stage_g, func_80111974, stage_g::object_passes::second_list_contact_pass());
// The address must stay equal to that of push_out_around_linked_point in listed_objects.h, through
// which the pass above calls this body with the record in a0 and the object in a1.
BODY(stage_g, func_801114B0, stage_g::object_passes::push_out_around_linked_point_body());
