// The parent-relative placement: a record placed from its parent's position and angles, an angle of a second record,
// two local offsets and a reach; and the two drivers that place it each frame and answer a code from the parent's tilt
// or from input_bits.
#include "overlays/stage-b/large-record-motions/motions.h"

namespace stage_b_motions {
namespace {

/// The bits of input_bits that the routines test.
constexpr u16 input_bit_0x10 = 0x10, input_bit_0x40 = 0x40;

struct PlacedRecord : MainActor {
    FIELD(s16, reach_yaw, 0x56)    // the yaw E of the reach
    FIELD(s16, reach_pitch, 0x58)  // the pitch D of the reach
    FIELD(s16, reach_r, 0x64)      // the reach r
};

struct SecondRecord : Actor {
    FIELD(s16, angle_c, 0x56)
    FIELD(u16, half_60, 0x60)  // set to the record's local offset u, negated
};

constexpr Frame driver_frame{40, 16, s0, s1, s2, s3, ra};

/// Places the record relative to its parent: from the parent's position and two of its angles, an angle of a second
/// record, two local offsets and a reach with two angles of the record itself.
Answer place_relative_to_parent() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<PlacedRecord> self{s1};
    constexpr Ref<ParentRecord> parent{s2};
    constexpr Ref<SecondRecord> second{s5};
    constexpr Int t1{s0}, x1{s3}, zacc{s2}, term_s4{s4}, q{s4};
    constexpr Var<s16> h{s0}, k{s0}, m{s0};

    STORES(0x801155AC, 0x80115648, 0x8011565C, 0x801156A8, 0x801156C0, 0x801156E0);
    ROUTINE(0x80115534, 14) {
        frame.open();
        self = a0, second = a1;
        parent = self->parent_record();
        CALL(resident_cos(parent->angle_0C()), 0x8011556C, 7);
        t1 = fixed_mul(v0, self->local_offset_w());
        CALL(resident_sin(parent->angle_0C()), 0x80115588, 13);
        self->y() = parent->y() + t1 + (-mul(v0, self->local_offset_u()) >> 12);

        CALL(resident_cos(parent->angle_0C() + quarter_turn), 0x801155BC, 7);
        h = fixed_mul(v0, self->local_offset_w());
        CALL(resident_cos(parent->angle_0A()), 0x801155D8, 7);
        term_s4 = fixed_mul(v0, h);
        CALL(resident_sin(parent->angle_0A()), 0x801155F4, 10);
        x1 = parent->x() - fixed_mul(v0, h);
        {
            const s32 parent_z = parent->z();
            a0 = parent->angle_0C();  // before zacc takes the parent's register
            zacc = parent_z + term_s4;
        }

        // The second record's angle C counts in z alone.
        CALL(resident_cos(a0), 0x8011561C, 7);
        k = fixed_mul(v0, self->local_offset_u());
        CALL(resident_sin(second->angle_c()), 0x80115638, 10);
        self->x() = x1;
        {
            const s32 z1 = zacc + fixed_mul(v0, k);
            a0 = self->reach_pitch();  // the store of z lies in the call's delay slot
            self->z() = z1;
        }
        CALL(resident_sin(a0), 0x80115660, 7);
        m = fixed_mul(v0, self->reach_r());
        CALL(resident_sin(self->reach_yaw()), 0x8011567C, 7);
        q = fixed_mul(v0, m);
        CALL(resident_cos(self->reach_yaw()), 0x80115698, 11);
        self->z() += q;
        {
            const s32 shift = fixed_mul(v0, m);
            const s32 x = self->x() - shift;
            a0 = self->reach_pitch();  // the store of x lies in the call's delay slot
            self->x() = x;
        }
        CALL(resident_cos(a0), 0x801156C4, 17);
        v0 = fixed_mul(v0, self->reach_r());
        v0 = v0 + u16(self->y());  // the whole sum stays in v0, as the game leaves it
        self->y() = v0;
        return frame.ret();
    }
}

/// Leaves in v0 input_bits on the input path; on the tilt path 64 when the parent's tilt +0x0C is 513 or more either
/// way, else 0.
/// RUN(first, first + 0x74, ...).
Answer place_and_answer(Ref<PlacedRecord> self, Ref<SecondRecord> second, Routine place) {
    constexpr Ref<ParentRecord> parent{s3};
    constexpr Int answer_bits{v0}, parent_tilt{v0};
    constexpr int largest_tilt = eighth_turn, tilt_answer = 64;

    SECTION(0x80116154) {
        parent = self->parent_record();
        second->flag_29() = true;
        second->half_60() = -self->local_offset_u();
        CALL(resident_800635D4(self, 1), 0x80116154, 2);
        CALL(resident_80076D68(self), 0x8011615C, 4);
        if (!self->mode_byte_169()) {
            BLOCK(0x8011616C, 8);
            s2 = input_page;
            if (input_bits & (input_mask_c | input_bit_0x10 | input_bit_0x40)) {
                BLOCK(0x8011618C, 2);
                self->reach_pitch() = 0;
                CALL(place(self, second), 0x80116194, 3);
                answer_bits = input_bits;
                return done();
            }
        }
        BLOCK(0x801161A0, 2);
        CALL(place(self, second), 0x801161A8, 4);
        parent_tilt = parent->angle_0C();
        PASS(0x801161B8, 1, parent_tilt < 0);
        JOIN(0x801161BC, 3);
        if (abs(parent_tilt) <= largest_tilt) {
            answer_bits = 0;
        } else {
            BLOCK(0x801161C8, 2);
            self->reach_pitch() = 0;
            answer_bits = tilt_answer;
        }
        return done();
    }
}

Answer placement_driver(Routine place) {
    constexpr Ref<PlacedRecord> self{s0};
    constexpr Ref<SecondRecord> second{s1};

    STORES(0x80116190);
    ROUTINE(0x80116114, 16) {
        driver_frame.open();
        self = a0, second = a1;
        RUN(0x80116154, 0x801161C8, place_and_answer(self, second, place));
        JOIN(0x801161D0, 7);
        return driver_frame.ret();
    }
}

/// The same for the record linked at +0x158, if its type bytes +0x02 and +0x0C are 8 and 4.
Answer placement_driver_if_linked(Routine place) {
    constexpr Ref<PlacedRecord> self{s1};
    constexpr Ref<SecondRecord> second{s0};
    constexpr int second_type_0C = 4, second_type_02 = 8;

    STORES(0x80116238, 0x8011624C, 0x8011628C);
    ROUTINE(0x801161EC, 13) {
        driver_frame.open();
        self = a0;
        second = self->linked_record();
        IF (second->byte_0C() == second_type_0C, AND(0x80116220, 4, second->byte_02() == second_type_02)) {
            BLOCK(0x80116230, 8);
            RUN(0x80116250, 0x801162C4, place_and_answer(self, second, place));
        } else {
            v0 = 0;
        }
        JOIN(0x801162CC, 7);
        return driver_frame.ret();
    }
}

/// The same for the gripped record at +0x158, if its type byte +0x02 is 8 (a tilted slab); this copy saves its frame
/// in another order.
Answer slab_grip_hold_step(Routine place) {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    constexpr Ref<PlacedRecord> subject{s0};
    constexpr Ref<SecondRecord> gripped{s1};
    constexpr int slab_type = 8;

    ROUTINE(0x8010CDA4, 13) {
        frame.open();
        subject = a0;
        // The word +0x158 is not tested: 0 or 1 makes the type come from guest address 2 or 3.
        gripped = subject->linked_record();
        if (gripped->byte_02() == slab_type) {
            BLOCK(0x8010CDD8, 8);
            RUN(0x8010CDF8, 0x8010CE6C, place_and_answer(subject, gripped, place));
        } else {
            v0 = 0;
        }
        JOIN(0x8010CE74, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_80115534, stage_b_motions::place_relative_to_parent());
// Stage D: the anchored placement.
BODY(stage_d, func_8010B42C, stage_b_motions::place_relative_to_parent());
BODY(stage_o, func_8010BF40, stage_b_motions::place_relative_to_parent());
BODY(stage_b, func_80116114, stage_b_motions::placement_driver(Routine{0x80115534}));
BODY(stage_o, func_8010CCCC, stage_b_motions::placement_driver(Routine{0x8010BF40}));
BODY(stage_b, func_801161EC, stage_b_motions::placement_driver_if_linked(Routine{0x80115534}));
BODY(stage_o, func_8010CDA4, stage_b_motions::slab_grip_hold_step(Routine{0x8010BF40}));
