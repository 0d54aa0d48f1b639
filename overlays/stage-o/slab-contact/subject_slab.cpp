// The subject against a tilted slab: a subject whose feet have reached the top face while its position is still
// above the underside is set onto the face, with the slab marked occupied and a velocity along the slope; one under
// the slab that overlaps it is held against the underside.
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/resident.h"
#include "game/stage-o/subject_record.h"
#include "game/stage-o/tilted_slab.h"

namespace stage_o::slab_contact {
namespace {

/// The subject record, with the velocity halves that a landing on the slab sets.
struct SlabSubject : SubjectRecord {
    FIELD(s16, velocity_x, 0x48)
    FIELD(s16, velocity_y, 0x4A)
    FIELD(s16, velocity_z, 0x4C)
};

constexpr Local<s16> face_offset{0x10};  // h: at the subject's z the centre line lies at the link's y less h

/// a0: the subject, a1: the slab's record, a2: its link record. No answer.
Answer subject_tilted_slab_contact() {
    constexpr Frame frame{48, 0x18, s1, s2, ra, s4, s3, s0};
    constexpr Ref<SlabSubject> subject{s1};
    constexpr Ref<TiltedSlab> slab{s4};
    constexpr Ref<LinkRecord> link{s2};
    constexpr Int dz{s3}, run{s0};
    constexpr Int rise{v1}, run_size{a0}, dz_size{a1}, product{t0}, divisor{t1};

    ROUTINE(0x80109E04, 18) {
        frame.open();
        subject = a0, link = a2, slab = a1;
        {
            const s32 subject_x = u16(subject->x());
            if (!across_slab(subject_x - u16(link->x()))) goto finish;
        }
        BLOCK(0x80109E4C, 11);
        {
            const s32 subject_z = u16(subject->z());
            dz = subject_z - u16(link->z());
            const s32 half_length = u16(slab->half_length());
            if (!within_window(dz, half_length, slab->window_size())) goto finish;
        }
        BLOCK(0x80109E78, 9);
        {
            const s32 subject_y = u16(subject->y());
            const s32 dy = subject_y - u16(link->y());
            const s32 half_length = u16(slab->half_length());
            if (!within_window(dy, half_length, slab->window_size())) goto finish;
        }

        // The run and the rise of the half-length along the tilt.
        BLOCK(0x80109E9C, 3);
        CALL(resident_cos(link->tilt()), 0x80109EA8, 7);
        run = fixed_mul(slab->half_length(), v0);
        if (slab->slope_sense() == 0) goto sense_zero_rise;
        BLOCK(0x80109EC4, 3);
        CALL(resident_sin(link->tilt()), 0x80109ED0, 7);
        rise = (0 - mul(slab->half_length(), v0)) >> 12;
        goto rise_found;
    sense_zero_rise:
        BLOCK(0x80109EEC, 3);
        CALL(resident_sin(link->tilt()), 0x80109EF8, 5);
        rise = fixed_mul(slab->half_length(), v0);
    rise_found:
        JOIN(0x80109F0C, 4);
        face_offset = 0;
        if (s16(rise) != 0) goto sloped;
        BLOCK(0x80109F1C, 1);
        goto face_tests;

        // Beyond the slab's ends there is nothing; within them, the centre line's rise at the subject's z.
    sloped:
        BLOCK(0x80109F20, 3);
        if (s16(run) < 0) goto run_negative;
        BLOCK(0x80109F2C, 2);
        run_size = run;
        goto run_sized;
    run_negative:
        BLOCK(0x80109F34, 2);
        run_size = 0 - run;
    run_sized:
        JOIN(0x80109F3C, 3);
        if (s16(dz) < 0) goto dz_negative;
        BLOCK(0x80109F48, 2);
        dz_size = dz;
        goto dz_sized;
    dz_negative:
        BLOCK(0x80109F50, 1);
        dz_size = 0 - dz;
    dz_sized:
        JOIN(0x80109F54, 5);
        if (s16(run_size) < s16(dz_size)) goto finish;
        BLOCK(0x80109F68, 10);
        product = mul(s16(rise), s16(dz));
        divisor = s16(run);
        // A zero run gives the divide's own quotient for a zero divisor.
        RUN(0x80109F90, 0x80109FA8, checked_divide(product, divisor));
        JOIN(0x80109FAC, 3);
        face_offset = quotient();

    face_tests:
        JOIN(0x80109FB8, 11);
        {
            const s32 subject_y = subject->y();
            const s32 line_y = link->y();
            if (!(subject_y - slab_half_thickness < line_y - face_offset)) goto underside;
        }

        // On the top face, unless the feet are still above it or bit 0 of the subject's +0x145 refuses the landing.
        BLOCK(0x80109FE4, 11);
        {
            const s32 depth = subject->depth();
            const s32 feet = depth + subject->y();
            const s32 line_y = link->y();
            if (feet < line_y - (face_offset + slab_half_thickness)) goto finish;
        }
        BLOCK(0x8010A010, 5);
        if (byte_145_bit_0(subject)) goto finish;
        BLOCK(0x8010A024, 7);
        {
            const s32 line_y = u16(link->y());
            const s32 top_face = line_y - (u16(face_offset) + slab_half_thickness);
            a1 = u16(subject->depth());  // stays in a1 for the resident routine
            subject->y() = top_face - a1;
        }
        CALL(resident_80022C78(subject, a1), 0x8010A040, 5);
        subject->velocity_x() = 0;
        if (slab->slope_sense() == 0) goto sense_zero;
        BLOCK(0x8010A054, 4);
        slab->subject_offset() = dz;
        CALL(resident_cos(link->tilt()), 0x8010A064, 2);
        v0 = v0 >> 4;
        goto speed_along;
    sense_zero:
        BLOCK(0x8010A06C, 4);
        slab->subject_offset() = 0 - dz;
        CALL(resident_cos(link->tilt()), 0x8010A07C, 2);
        v0 = (0 - v0) >> 4;
    speed_along:
        JOIN(0x8010A084, 4);
        subject->velocity_z() = v0;
        CALL(resident_sin(link->tilt()), 0x8010A094, 8);
        subject->velocity_y() = v0 >> 4;
        subject->slope() = u16(link->tilt());
        slab->occupied() = 1;
        goto finish;

        // Under the slab: against the underside, unless the subject's top is still below it.
    underside:
        BLOCK(0x8010A0B4, 14);
        {
            const s32 line_y = link->y();
            const s32 underside_y = line_y - (face_offset - slab_half_thickness);
            const s32 subject_y = subject->y();
            const s32 height = subject->height();
            const s32 subject_top = subject_y - (height - subject->depth());
            if (underside_y < subject_top) goto finish;
        }
        BLOCK(0x8010A0EC, 10);
        mark_bump_from_below();
        v1 = subject->velocity_y();
        {
            const s32 line_y = u16(link->y());
            const s32 underside_y = line_y - (u16(face_offset) - slab_half_thickness);
            const s32 height = u16(subject->height());
            subject->y() = underside_y + (height - u16(subject->depth()));
        }
        if (s16(v1) >= 0) goto finish;
        BLOCK(0x8010A114, 1);
        subject->velocity_y() = 0;
    finish:
        JOIN(0x8010A118, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::slab_contact

BODY(stage_o, func_80109E04, stage_o::slab_contact::subject_tilted_slab_contact());
