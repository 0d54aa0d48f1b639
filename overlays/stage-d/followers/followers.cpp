// Actors placed each call by a record linked to them through +0x10: by the halves that resident_80051D90 leaves for
// an offset vector, by copying three of the record's halves, or at ref_position.
#include "game/game.h"
#include "game/stage_objects.h"

namespace {

enum State { set_up, run };

constexpr Ref<Actor> follower{s0};

/// The record linked through +0x10; its kind is not fixed beyond these fields.
struct LinkedRecord : Record {
    FIELD(s16, half_00, 0x00)  // the reference-point follower: minus 32 into its x
    FIELD(s16, half_02, 0x02)  // the reference-point follower: plus 80 into its y
    FIELD(s16, half_16, 0x16)  // the offset follower: 2 makes its +0x00 2, else 1
    FIELD(s16, half_2C, 0x2C)  // the copy follower: into its x
    FIELD(s16, half_30, 0x30)  // the copy follower: minus 20 into its y
    FIELD(s16, half_34, 0x34)  // the copy follower: into its z
    FIELD(u8, byte_3F, 0x3F)   // the offset follower: 0, and it does nothing more
};

/// Placed by the three halves that resident_80051D90 leaves for the linked record and the offset vector at +0x88,
/// while that record's byte +0x3F is nonzero.
Answer follow_through_offset() {
    struct OffsetFollower : Actor {
        FIELD(s8, byte_08, 0x08)
        FIELD(u8, byte_47, 0x47)
        FIELD(s16, half_5A, 0x5A)
        NESTED(ShortVector, offset, 0x88)  // the offset vector
    };
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<OffsetFollower> self{s2};
    constexpr Ref<LinkedRecord> linked{s0};
    constexpr Ref<ShortVector> output_vector{s0};  // resident_80051D90's output vector
    constexpr Int state{v1};
    constexpr s16 offset_x = -56, offset_y = 32;

    ROUTINE(0x80119350, 10) {
        frame.open();
        self = a0;
        linked = self->linked_record_10();
        state = self->state();
        if (state == set_up) {
            BLOCK(0x80119388, 14);
            self->state() = run;
            self->byte_0B() = 0x10;
            self->byte_47() = 1;
            self->half_5A() = 0x200;
            self->byte_08() = -4;
            self->offset()->x() = offset_x;
            self->offset()->y() = offset_y;
            self->offset()->z() = 0;
        } else {
            BLOCK(0x80119378, 2);
            if (state != run) {
                BLOCK(0x80119380, 2);
                goto back;
            }
        }
        JOIN(0x801193C0, 6);
        linked = self->linked_record_10();
        if (linked->half_16() == 2) {
            BLOCK(0x801193D8, 2);
            self->kind_active_byte() = 2;
        } else {
            BLOCK(0x801193E0, 1);
            self->kind_active_byte() = 1;
        }
        JOIN(0x801193E4, 4);
        if (linked->byte_3F() == 0) goto back;
        BLOCK(0x801193F4, 3);
        self->byte_01() = 1;
        CALL(resident_80077EFC(self), 0x80119400, 6);
        s1 = scratchpad;
        a0 = linked;
        output_vector = work_vector;
        CALL(resident_80051D90(a0, word(self->offset()), output_vector), 0x80119418, 9);
        self->x() = output_vector->x();
        self->y() = output_vector->y();
        self->z() = output_vector->z();
    back:
        JOIN(0x8011943C, 6);
        return frame.ret();
    }
}

/// Copies the linked record's halves +0x2C, +0x30 minus 20 and +0x34 into its own, and calls resident_80051844 when
/// resident_8007778C answers nonzero.
Answer follow_by_copy() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LinkedRecord> linked{s1};
    constexpr Int state{v1};
    constexpr s16 y_minus = 20;

    ROUTINE(0x80119454, 9) {
        frame.open();
        follower = a0;
        linked = follower->linked_record_10();
        state = follower->state();
        if (state == set_up) {
            BLOCK(0x80119488, 11);
            follower->state() = run;
            follower->kind_active_byte() = 1;
            follower->half_54() = 0xC00;
            follower->heading() = 0x200;
            CALL(resident_8004B354(follower, 1), 0x801194B4);
        } else {
            BLOCK(0x80119478, 2);
            if (state != run) {
                BLOCK(0x80119480, 2);
                goto back;
            }
        }
        BLOCK(0x801194B4, 11);
        follower->x() = linked->half_2C();
        follower->y() = linked->half_30() - y_minus;
        follower->z() = linked->half_34();
        CALL(resident_8007778C(follower), 0x801194E0, 2);
        if (v0 != 0) {
            BLOCK(0x801194E8, 2);
            CALL(resident_80051844(follower), 0x801194F0, 3);
            CALL(resident_8004B374(follower, 1), 0x801194FC);
        }
    back:
        BLOCK(0x801194FC, 5);
        return frame.ret();
    }
}

/// Placed at ref_position in state 2, and otherwise by the linked record's halves +0 and +2.
Answer follow_reference_point() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LinkedRecord> linked{s1};
    constexpr u8 at_ref_position = 2;
    constexpr s16 shift_x = -32, shift_y = 80;

    ROUTINE(0x80117E98, 8) {
        frame.open();
        follower = a0;
        linked = follower->linked_record_10();
        CALL(resident_8007778C(follower), 0x80117EB8, 2);
        if (v0 != 0) {
            BLOCK(0x80117EC0, 4);
            if (follower->state() == at_ref_position) {
                BLOCK(0x80117ED0, 9);
                follower->x() = ref_position->x();
                follower->y() = ref_position->y();
                follower->z() = ref_position->z();
            } else {
                BLOCK(0x80117EF4, 8);
                follower->x() = linked->half_00() + shift_x;
                follower->y() = linked->half_02() + shift_y;
            }
            JOIN(0x80117F14, 2);
            CALL(resident_80077B5C(follower), 0x80117F1C, 3);
            CALL(resident_8004B374(follower, 0), 0x80117F28);
        }
        BLOCK(0x80117F28, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80119350, follow_through_offset());
BODY(stage_d, func_80119454, follow_by_copy());
BODY(stage_d, func_80117E98, follow_reference_point());
