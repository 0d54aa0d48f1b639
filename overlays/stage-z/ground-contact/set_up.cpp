// The set-up of a record on its first frame, its ground-contact test, and a per-frame routine built around that test.
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::ground_contact {
namespace {

struct GroundContactRecord : Actor {
    FIELD(u8, contact_flags, 0x29)
    FIELD(Address, motion_table, 0x7C)
    FIELD(u8, direction_byte_BE, 0xBE)  // the direction byte
    FIELD(s16, half_60, 0x60)           // copied to the heading by the set-up
};

constexpr u8 contact_found = 0x40, suppresses_test = 0x80;  // bits of contact_flags
constexpr int value_5 = 5, set_up_word = 28, resource_word = 32;
enum Resident80041768A1 { a1_flagged = 0, a1_no_flag = 3 };
constexpr int y_offset = 16;  // added to the y integer half before the test

/// The contact test's resident_80049250 call on the height, the fourth extent less the third as s16. Ends in the block
/// that checks the answer.
Call pass_height_to_contact_test(Ptr<GroundContactRecord> record) {
    return resident_80049250(record, 0, s16(u16(record->extents(3)) - u16(record->extents(2))));
}

/// Answers 1 once resident_800519E0 has accepted it and its fields are written; 0 if it was refused, to be tried on a
/// later frame. With `add_call`, it also calls resident_80041AC0.
Answer set_up_on_first_frame_body() {
    constexpr Frame frame{32, 16, s0, s2, s1, ra};
    constexpr Ref<GroundContactRecord> self{s0};
    constexpr Int add_call{s2}, resources{s1}, refused{v0};

    ROUTINE(0x8011EB84, 14) {
        frame.open();
        self = a0;
        add_call = a1;
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_5, resource_ptr_table[set_up_word], set_up_table_8013B9EC), 0x8011EBBC, 2);
        if (refused) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8011EBC4, 9);
        self->motion_table() = stage_z_motion_table;
        self->resource() = resource_ptr_table[resource_word];
        CALL(resident_80041718(self, 0, 0), 0x8011EBE8, 2);
        if (add_call) {
            BLOCK(0x8011EBF0, 2);
            CALL(resident_80041AC0(self), 0x8011EBF8);
        }
        BLOCK(0x8011EBF8, 1);
        JOIN(0x8011EBFC, 17);
        {
            const s16 heading = self->half_60();
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->extents(0) = 96;
            self->extents(1) = 192;
            self->extents(2) = 64;
            self->angle_58() = 0;
            self->angle_54() = 0;
            self->extents(3) = 160;
            self->direction_byte_BE() = 0;
            self->contact_flags() = 0;
            self->byte_5F() = 0;
            self->heading() = heading;
        }
        v0 = 1;
    leave:
        JOIN(0x8011EC40, 6);
        return frame.ret();
    }
}

/// Answers its contact flags once the test has run: nonzero when contact is flagged. With `add_offset`, 16 is added
/// to its y first. a1 to a3 go on to resident_8004766C as they came.
Answer test_ground() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GroundContactRecord> self{s0};
    constexpr Int add_offset{a1}, found{v0};

    ROUTINE(0x8011EC58, 9) {
        frame.open();
        self = a0;
        if (self->contact_flags() & suppresses_test) goto answer;
        BLOCK(0x8011EC7C, 2);
        if (add_offset) {
            BLOCK(0x8011EC84, 4);
            self->y() += y_offset;
        }
        JOIN(0x8011EC94, 2);
        CALL(resident_8004766C(self), 0x8011EC9C, 8);
        CALL(pass_height_to_contact_test(self), 0x8011ECBC, 3);
        if (found != 1) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8011ECC8, 4);
        self->contact_flags() |= contact_found;
    answer:
        JOIN(0x8011ECD8, 1);
        v0 = self->contact_flags();
    leave:
        JOIN(0x8011ECDC, 4);
        return frame.ret();
    }
}

/// A whole per-frame routine built around the ground-contact test; its resident_80041768 call takes a1 = 3 when no
/// flag is in its contact flags, else 0.
Answer ground_contact_frame() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GroundContactRecord> self{s0};
    constexpr Int takes_part{v0}, found{v0}, byte_816{v0};

    ROUTINE(0x8011ECEC, 7) {
        byte_816 = progress_800BF816;
        frame.open();
        self = a0;
        if (byte_816) goto finish;
        BLOCK(0x8011ED08, 2);
        CALL(resident_8007778C(self), 0x8011ED10, 2);
        CALL(push_if_in_current_zone(self), 0x8011ED18, 2);
        if (!takes_part) goto finish;
        BLOCK(0x8011ED20, 5);
        if (!(self->contact_flags() & suppresses_test)) {
            BLOCK(0x8011ED34, 5);
            self->y() += y_offset;
            CALL(resident_8004766C(self), 0x8011ED48, 8);
            CALL(pass_height_to_contact_test(self), 0x8011ED68, 3);
            if (found == 1) {
                BLOCK(0x8011ED74, 4);
                self->contact_flags() |= contact_found;
            }
        }
        JOIN(0x8011ED84, 4);
        if (self->contact_flags()) {
            BLOCK(0x8011EDA0, 1);
            a1 = a1_flagged;
        } else {
            BLOCK(0x8011ED94, 3);
            a1 = a1_no_flag;
        }
        BLOCK(0x8011EDA4, 2);
        CALL(resident_80041768(self, a1, 4), 0x8011EDAC);
    finish:
        BLOCK(0x8011EDAC, 2);
        CALL(resident_800518FC(self), 0x8011EDB4, 6);
        self->contact_flags() = 0;
        self->byte_5F() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::ground_contact

BODY(stage_z, func_8011EB84, stage_z::ground_contact::set_up_on_first_frame_body());
BODY(stage_z, func_8011EC58, stage_z::ground_contact::test_ground());
BODY(stage_z, func_8011ECEC, stage_z::ground_contact::ground_contact_frame());
