// The grip of a subject's second point on an end of a tilted slab: close to the centre line, near an end, and on the
// end that the record's side allows.
#include "game/stage-o/subject_record.h"
#include "game/stage-o/tilted_slab.h"

namespace stage_o::slab_contact {
namespace {

constexpr int band_half = 64;            // from the centre line, either way
constexpr int end_reach = 84;            // from the slab's end along its run
constexpr int grip_offset_30 = 30;       // the grip offset is 30 - L or L - 30
constexpr s16 grip_height_offset = -64;  // the height offset, 0xFFC0
constexpr u8 grip_contact_kind = 8;      // in contact_kind

/// Whether the second point lies within band_half of the centre line.
bool near_centre_line(Ptr<SubjectRecord> subject, Ptr<LinkRecord> link, s32 face_offset) {
    const u16 y = u16(subject->second_point_y());
    const s32 centre = u16(link->y()) - face_offset;
    return u16(y - centre + band_half) <= 2 * band_half;
}

/// a0: the subject, a1: the slab, a2: its link record. v0 = 1 when it takes hold of the slab's end.
Answer test_slab_end_grip() {
    constexpr Frame frame{48, 24, s2, s3, ra, s4, s1, s0};
    constexpr Ref<SubjectRecord> subject{s2};
    constexpr Ref<TiltedSlab> slab{s1};
    constexpr Ref<LinkRecord> link{s3};
    constexpr Int dz{s0}, run{s4}, run_size{a1}, rise{v1}, dividend{v0}, offset{v0};
    constexpr Var<s16> divisor{a0};
    constexpr Local<s16> end_distance{16};  // |dz| until the end distance replaces it
    constexpr Local<s16> face_offset{20};

    ROUTINE(0x8010A55C, 18) {
        frame.open();
        subject = a0, link = a2, slab = a1;
        {
            const u16 x = u16(subject->second_point_x());
            if (!across_slab(x - u16(link->x()))) goto missed;
        }
        RUN(0x8010A5A4, 0x8010A650,
            measure_slab(slab, link, subject->second_point()->y(), subject->second_point()->z(), dz, run, rise));
        if (!passed()) goto missed;

        // The end test holds for a level slab too.
        JOIN(0x8010A664, 4);
        PASS(0x8010A674, 1, s16(dz) < 0);
        JOIN(0x8010A678, 3);
        end_distance = magnitude(dz);
        PASS(0x8010A684, 1, s16(run) < 0);
        JOIN(0x8010A688, 2);
        run_size = magnitude(run);
        if (s16(run_size) < end_distance) goto missed;
        BLOCK(0x8010A690, 2);
        if (s16(rise) != 0) goto sloped;

        BLOCK(0x8010A698, 3);
        face_offset = 0;
        if (slab->slope_sense()) goto level_sensed;
        BLOCK(0x8010A6A4, 1);
        dz = -dz;
    level_sensed:
        JOIN(0x8010A6A8, 6);
        if (!near_centre_line(subject, link, face_offset)) goto missed;
        BLOCK(0x8010A6C0, 3);
        end_distance = run_size - end_distance;
        if (u16(end_distance) > end_reach) goto missed;
        BLOCK(0x8010A6CC, 2);
        if ((s16(dz) < 0) == bool(subject->side_bit() & 1)) goto missed;
        BLOCK(0x8010A6D4, 3);
        goto grip_level;

    sloped:  // h = rise * dz / run
        BLOCK(0x8010A6E0, 1);
        JOIN(0x8010A6E4, 6);
        JOIN(0x8010A6FC, 11);
        dividend = mul(s16(rise), s16(dz));
        divisor = run;
        RUN(0x8010A728, 0x8010A740, checked_divide(dividend, divisor));
        JOIN(0x8010A744, 3);
        face_offset = quotient();
        JOIN(0x8010A750, 10);
        if (!near_centre_line(subject, link, face_offset)) goto missed;
        BLOCK(0x8010A778, 8);
        end_distance = run_size - end_distance;
        if (slab->slope_sense()) goto sensed;
        BLOCK(0x8010A798, 1);
        dz = -dz;
    sensed:
        JOIN(0x8010A79C, 5);
        if (u16(end_distance) > end_reach) goto missed;
        BLOCK(0x8010A7B0, 2);
        if (s16(dz) < 0) goto negative_end;
        BLOCK(0x8010A7B8, 2);
        if (subject->side_bit() & 1) goto grip;
    missed:
        BLOCK(0x8010A7C0, 5);
        v0 = 0;
        goto finish;
    negative_end:
        BLOCK(0x8010A7D4, 2);
        if (subject->side_bit() & 1) goto missed;

    grip_level:
        BLOCK(0x8010A7DC, 5);
    grip:
        JOIN(0x8010A7F0, 8);
        slab->occupied() = 1;
        slab->subject_offset() = dz;
        subject->hold_height() = grip_height_offset;
        if (s16(dz) > 0) goto positive_end;
        BLOCK(0x8010A810, 3);
        offset = u16(slab->half_length()) - grip_offset_30;
        goto store_grip_offset;
    positive_end:
        BLOCK(0x8010A81C, 3);
        offset = grip_offset_30 - u16(slab->half_length());
    store_grip_offset:
        JOIN(0x8010A828, 10);
        subject->grip_offset() = offset;
        hit_link_ptr = link;
        hit_record_ptr = slab;
        subject->contact_kind() = grip_contact_kind;
        end_walk();
        v0 = 1;
    finish:
        JOIN(0x8010A850, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::slab_contact

BODY(stage_o, func_8010A55C, stage_o::slab_contact::test_slab_end_grip());
