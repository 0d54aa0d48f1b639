// The reach test of two records: the subject touches the other when its horizontal distance from the link record is
// within the sum of the two records' reaches and a span test built from both records' depths and heights (their
// vertical extent terms) passes. Only the subject's flag byte +0x29 tells the contact.
#include "game/contact.h"
#include "game/stage-o/link_record.h"

namespace stage_o::contact_search {
namespace {

/// a0 the subject, a1 the other record, a2 the link record. Answers the distance when it is out of reach, else 1.
Answer test_reach() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<Actor> subject{s0}, other{s2};
    constexpr Ref<LinkRecord> link{s1};

    ROUTINE(0x8010BD2C, 26) {
        frame.open();
        subject = a0, link = a2, other = a1;
        {
            const u16 subject_x = subject->x();
            const u16 link_x = link->x();
            const u16 subject_z = subject->z();
            const u16 link_z = link->z();
            CALL(measure_distance(subject_x - link_x, subject_z - link_z), 0x8010BD94);
        }
        BLOCK(0x8010BD94, 7);
        {
            const s16 subject_reach = subject->reach();
            const s16 other_reach = other->reach();
            v0 = u16(v0);
            if (subject_reach + other_reach < s32(v0)) goto finish;  // v0 stays the distance
        }
        BLOCK(0x8010BDB0, 17);
        {
            const u16 subject_y = subject->y();
            const u16 link_y = link->y();
            const u16 other_depth = other->depth();
            const u16 subject_height = subject->height();
            const u16 subject_depth = subject->depth();
            const s32 vertical_value = u16(subject_y - link_y + other_depth + subject_height - subject_depth);
            const s16 subject_span = subject->height();
            const s16 other_span = other->height();
            v0 = 1;
            if (subject_span + other_span < vertical_value) goto finish;  // the span is below t: 1, and no contact
        }
        BLOCK(0x8010BDF4, 1);
        subject->flag_29() = 1;
    finish:
        JOIN(0x8010BDF8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_search

BODY(stage_o, func_8010BD2C, stage_o::contact_search::test_reach());
