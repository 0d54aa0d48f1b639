// A record placed at the end of an arm of two segments. The first leaves the reference point of the record's parent
// at the parent's swing angle, in the vertical plane of another record's heading; the second leaves the end of the
// first at the record's own angle, in the plane of its own heading. Only the record's position changes.
#include "game/resident.h"
#include "game/swing_point.h"

namespace stage_h::arm {
namespace {

struct ArmRecord : Actor {
    FIELD(Ptr<ReferenceRecord>, parent_p, 0x10)  // its parent P, whose reference point the arm starts at
    FIELD(s16, second_angle, 0x58)
    FIELD(s16, second_length, 0x64)
    FIELD(s16, first_length, 0x156)  // the probe contact test stores 110 there
};

constexpr Ref<ArmRecord> record_r{s1};
constexpr Ref<ReferenceRecord> parent_p{s2};
constexpr Ref<Actor> record_q{s3};  // record Q, whose heading gives the plane of the first segment
constexpr Int first_z{s3}, second_z{s2};
constexpr Int h{s0};  // the sine term of a segment, then its h1 or h2

/// Places record R (a0) at the end of its two-segment arm; record Q's (a1) heading gives the first segment's plane.
Answer place_on_arm() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};

    STORES(0x8010B198, 0x8010B1A0, 0x8010B1A4, 0x8010B1A8, 0x8010B1AC, 0x8010B1E8, 0x8010B208, 0x8010B264, 0x8010B278,
           0x8010B2C4, 0x8010B2D8);
    ROUTINE(0x8010B194, 12) {
        frame.open();
        record_r = a0, record_q = a1;
        parent_p = record_r->parent_p();
        CALL(resident_cos(parent_p->swing_angle()), 0x8010B1C4, 10);
        {
            const u16 reference_y = parent_p->y();
            const s32 first_y_term = fixed_mul(v0, record_r->first_length());
            a0 = record_r->second_angle();
            record_r->y() = reference_y + first_y_term;
        }
        CALL(resident_cos(a0), 0x8010B1EC, 11);
        {
            const u16 first_end = record_r->y();
            record_r->y() = first_end + fixed_mul(v0, record_r->second_length());
        }
        CALL(resident_sin(parent_p->swing_angle()), 0x8010B218, 7);
        h = fixed_mul(v0, record_r->first_length());
        CALL(resident_sin(record_q->heading()), 0x8010B234, 7);
        h = s16(h);
        a0 = record_q->heading();
        first_z = fixed_mul(v0, h);
        CALL(resident_cos(a0), 0x8010B250, 11);
        {
            const u16 x = parent_p->x();
            record_r->x() = x - fixed_mul(v0, h);
            const u16 z = parent_p->z();
            a0 = record_r->second_angle();
            record_r->z() = z + first_z;
        }
        CALL(resident_sin(a0), 0x8010B27C, 7);
        h = fixed_mul(v0, record_r->second_length());
        CALL(resident_sin(record_r->heading()), 0x8010B298, 7);
        h = s16(h);
        second_z = fixed_mul(v0, h);
        CALL(resident_cos(record_r->heading()), 0x8010B2B4, 17);
        {
            const u16 z = record_r->z();
            record_r->z() = z + second_z;
            const u16 x = record_r->x();
            v0 = x - fixed_mul(v0, h);
            record_r->x() = v0;
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::arm

BODY(stage_h, func_8010B194, stage_h::arm::place_on_arm());
BODY(stage_d, func_8010AD68, stage_h::arm::place_on_arm());
