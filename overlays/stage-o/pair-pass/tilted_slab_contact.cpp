// The tilted-slab contact routine, the contact of a subject record with a tilted slab: the tilted-slab test against
// the listed record and its link record and, where the subject overlaps the slab's band 128 units thick, 1 into the
// subject's +0x29.
#include "game/contact.h"
#include "game/resident.h"
#include "game/stage-o/tilted_slab.h"

namespace stage_o::pair_pass {
namespace {

/// How far the band reaches on either side of the slab's centre line, the link record's y - h.
constexpr s32 band_half_thickness = 64;

Answer tilted_slab_contact() {
    constexpr Frame frame{48, 24, s4, s3, ra, s2, s1, s0};
    constexpr Ref<Actor> subject{s4};
    constexpr Ref<TiltedSlab> slab{s2};
    constexpr Ref<LinkRecord> link{s3};
    constexpr Int dz{s1}, run{s0}, rise{v1}, half_length{a3}, window{t0}, dividend{v0}, divisor{a1};
    constexpr Int subject_y{a0}, link_y{a1}, offset{a2};
    constexpr Local<s32> face_offset{0x10};  // the face offset h

    ROUTINE(0x8010AB14, 18) {
        frame.open();
        subject = a0, link = a2, slab = a1;
        {
            const u16 x = u16(subject->x()), link_x = u16(link->x());
            if (!across_slab(x - link_x)) goto finish;
        }
        BLOCK(0x8010AB5C, 11);
        {
            const u16 z = u16(subject->z()), link_z = u16(link->z());
            dz = z - link_z;
        }
        half_length = u16(slab->half_length());
        window = slab->window_size();
        if (!in_contact_window(dz, half_length, window)) goto finish;
        BLOCK(0x8010AB88, 9);
        {
            const u16 y = u16(subject->y()), link_y_half = u16(link->y());
            if (!in_contact_window(y - link_y_half, half_length, window)) goto finish;
        }

        BLOCK(0x8010ABAC, 3);
        CALL(resident_cos(link->tilt()), 0x8010ABB8, 7);
        run = u32(mul(slab->half_length(), v0)) >> 12;
        a0 = link->tilt();
        if (slab->slope_sense() == 0) goto plain_rise;
        BLOCK(0x8010ABD4, 3);
        CALL(resident_sin(a0), 0x8010ABE0, 7);
        rise = u32(0 - mul(slab->half_length(), v0)) >> 12;
        goto tilted;
    plain_rise:
        BLOCK(0x8010ABFC, 3);
        CALL(resident_sin(a0), 0x8010AC08, 5);
        rise = u32(mul(slab->half_length(), v0)) >> 12;

    tilted:
        JOIN(0x8010AC1C, 4);
        if (s16(rise) != 0) goto sloped;
        BLOCK(0x8010AC2C, 1);
        face_offset = 0;  // a level slab
        goto band;
    sloped:
        BLOCK(0x8010AC30, 3);
        PASS(0x8010AC3C, 2, s16(run) < 0);
        PASS(0x8010AC44, 2, s16(run) >= 0);
        JOIN(0x8010AC4C, 3);
        PASS(0x8010AC58, 2, s16(dz) < 0);
        PASS(0x8010AC60, 1, s16(dz) >= 0);
        JOIN(0x8010AC64, 5);
        if (magnitude(run) < magnitude(dz)) goto finish;  // |run| < |dz|: no contact
        BLOCK(0x8010AC78, 10);
        dividend = mul(s16(rise), s16(dz));
        divisor = s16(run);
        // A zero run leaves the console's quotient of a division by zero, and no fault.
        RUN(0x8010ACA0, 0x8010ACB8, checked_divide(dividend, divisor));
        JOIN(0x8010ACBC, 3);
        face_offset = quotient();

    band:
        JOIN(0x8010ACC8, 8);
        subject_y = subject->y();
        link_y = link->y();
        offset = face_offset;
        if (!(subject_y - band_half_thickness < link_y - offset)) goto band_test_2;
        BLOCK(0x8010ACE8, 10);
        {
            const s32 term_86 = subject->vertical_extent_86(), term_84 = subject->vertical_extent();
            if (subject_y + (term_86 - term_84) < link_y - (offset + band_half_thickness)) goto finish;
        }
        BLOCK(0x8010AD10, 2);
        subject->contact() = 1;
        goto finish;
    band_test_2:
        BLOCK(0x8010AD18, 8);
        if (link_y - (offset - band_half_thickness) < subject_y - subject->vertical_extent()) goto finish;
        BLOCK(0x8010AD38, 1);
        subject->contact() = 1;
    finish:
        JOIN(0x8010AD3C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::pair_pass

BODY(stage_o, func_8010AB14, stage_o::pair_pass::tilted_slab_contact());
