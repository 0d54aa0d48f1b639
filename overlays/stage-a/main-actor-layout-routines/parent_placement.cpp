// The placement of an actor relative to its parent record, behind a check of the record that it links to.
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {
namespace {

constexpr int linked_byte_0C = 4, linked_kind = 88, linked_flag_29 = 2;  // values of its +0x0C, +0x02 and +0x29

constexpr Routine place_by_parent_routine{0x80112F84};

constexpr Ref<MovedRecord> self{s2};
constexpr Ref<ParentRecord> parent{s3};  // the parent record

/// Mode A's distance d.
s32 d() { return self->heading_reach() + self->reach_addition() + 16; }

/// Mode A: along the heading by the reach and the addition to it, with the length along the second angle added to y.
Answer place_mode_a() {
    constexpr int y_extra = 20;
    constexpr Int x_offset{s0};

    SECTION(0x80112FE8) {
        BLOCK(0x80112FE8, 3);
        CALL(resident_cos(self->heading()), 0x80112FF4, 10);
        x_offset = fixed_mul(v0, d());
        CALL(resident_sin(self->heading()), 0x8011301C, 24);
        {
            const s32 z_offset = fixed_mul(v0, d());  // d is read again before x is placed
            self->x() = parent->x() - x_offset;
            self->z() = parent->z() + z_offset;
        }
        self->y() = self->length_along_second_angle() + parent->y() + self->y_addition() + y_extra;
        return done();
    }
}

/// Mode B: along the heading by the reach, and then by the length along the second angle, turned by it.
Answer place_mode_b() {
    constexpr Int x_offset{s0}, sine_part_x{s1};
    constexpr Var<s16> sine_part{s0};  // of the length along the second angle, turned by that angle

    SECTION(0x8011307C) {
        BLOCK(0x8011307C, 3);
        CALL(resident_cos(self->heading()), 0x80113088, 7);
        x_offset = fixed_mul(v0, self->heading_reach());
        CALL(resident_sin(self->heading()), 0x801130A4, 13);
        self->x() = parent->x() - x_offset;
        self->z() = parent->z() + fixed_mul(v0, self->heading_reach());

        CALL(resident_sin(self->second_angle()), 0x801130D8, 7);
        sine_part = fixed_mul(v0, self->length_along_second_angle());
        CALL(resident_cos(self->heading()), 0x801130F4, 7);
        sine_part_x = fixed_mul(v0, sine_part);
        CALL(resident_sin(self->heading()), 0x80113110, 16);
        self->x() -= sine_part_x;
        self->z() += fixed_mul(v0, sine_part);
        self->y() = parent->y() + self->y_addition();
        CALL(resident_cos(self->second_angle()), 0x80113150, 9);
        self->y() += fixed_mul(v0, self->length_along_second_angle());
        return done();
    }
}

/// Takes the actor and the linked record. Answers the u16 at 0x800ECF54 after mode A, and 0 after mode B.
Answer place_by_parent() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> linked{a1};
    constexpr u16 bits_0x50 = 0x50;  // always tested with mode_test_halfword

    ROUTINE(0x80112F84, 12) {
        frame.open();
        self = a0;
        parent = self->parent_record();
        linked->flag_29() = linked_flag_29;
        CALL(resident_800635D4(self, 3), 0x80112FB4, 2);
        CALL(resident_80076D68(self), 0x80112FBC, 4);
        IF (!self->forces_mode_b(), AND(0x80112FCC, 7, resident_800ECF54 & (mode_test_halfword | bits_0x50))) {
            RUN(0x80112FE8, 0x8011301C, place_mode_a());
            v0 = resident_800ECF54;
        } else {
            RUN(0x8011307C, 0x80113150, place_mode_b());
            v0 = 0;
        }
        JOIN(0x80113174, 7);
        return frame.ret();
    }
}

/// The gate: it answers 0 unless the linked record is of the expected kind.
Answer check_linked_and_place() {
    constexpr Ref<MovedRecord> record{a0};
    constexpr Ref<Actor> linked{a1};

    ROUTINE(0x801136C4, 8) {
        small_frame.open();
        linked = record->linked_record();
        v0 = 0;
        IF (linked->byte_0C() == linked_byte_0C, AND(0x801136E4, 4, linked->kind() == linked_kind)) {
            BLOCK(0x801136F4, 2);
            CALL(place_by_parent_routine(record, linked), 0x801136FC);
        }
        BLOCK(0x801136FC, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80112F84, stage_a_large_routines::place_by_parent());
BODY(stage_a, func_801136C4, stage_a_large_routines::check_linked_and_place());
