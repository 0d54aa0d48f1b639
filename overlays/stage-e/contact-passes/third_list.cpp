// A record against list B of the third object list descriptor: the pass stops at the first listed record whose
// selectors ask for a test, hands the two to the contact test (a horizontal circle test and a vertical interval
// test), and marks the listed record by the answer.
#include "overlays/stage-e/contact-passes/passes.h"

namespace stage_e_passes {
namespace {

constexpr Routine contact_test{0x8010ED60};

enum Selector : u8 { selector_1 = 1, selector_3 = 3 };  // the listed record's selector +2: 1 and 3 ask for a test
constexpr int first_selector_3_value = 3, selector_3_values = 2;  // of the second selector +3
constexpr u8 value_on_answer_2 = 2;  // what a selector-1 record's +0, +4 and +5 become on answer 2

/// The contact test's answers: no contact, a horizontal penetration less than the vertical overlap, or any other
/// contact, 2 or 3 as the sign of q picks.
enum ContactClass : s32 { no_contact = -1, penetration_below_overlap = 0, q_not_positive = 2, q_positive = 3 };

constexpr Int answer{v0}, selector{v1};

/// Tests M (a0) against the third list's records until one asks for it; answers whether one did.
Answer third_list_contact_pass() {
    constexpr Frame frame{0x20, 0x10, ra, s1, s0};
    constexpr Entry entry{a1};
    constexpr Ref<Actor> listed{s0};
    constexpr Int one{s1};

    ROUTINE(0x8010EEA8, 13) {
        entry = lists_2->list_b();
        v1 = lists_2->count_b();
        frame.open();
        object_pass_cursor = v1;
        one = 1;
        if (!v1) goto none;
        BLOCK(0x8010EEDC, 1);
        a2 = scratchpad;
        do {
            JOIN(0x8010EEE0, 9);
            take_counted(entry, listed);
            if (!(listed->flags() & ActorFlag::takes_part)) goto next;
            BLOCK(0x8010EF04, 4);
            selector = listed->kind();
            if (selector == selector_1) goto selector_1_test;
            BLOCK(0x8010EF14, 2);
            if (selector == selector_3) goto selector_3_test;
            BLOCK(0x8010EF1C, 2);
            goto next;

        selector_1_test:
            BLOCK(0x8010EF24, 4);
            if (listed->second_selector() != 0) goto next;
            BLOCK(0x8010EF34, 2);
            CALL(contact_test(a0, listed), 0x8010EF3C, 4);
            if (answer != q_not_positive) goto tested;  // only answer 2 writes the listed record
            BLOCK(0x8010EF4C, 5);
            listed->flags() = value_on_answer_2;
            listed->main_state() = value_on_answer_2;
            listed->state() = value_on_answer_2;
            listed->sub_state() = 0;
            goto tested;

        selector_3_test:
            BLOCK(0x8010EF60, 6);
            if (u32(listed->second_selector() - first_selector_3_value) >= selector_3_values) goto next;
            BLOCK(0x8010EF78, 2);
            CALL(contact_test(a0, listed), 0x8010EF80, 2);
            if (!answer) goto tested;
            BLOCK(0x8010EF88, 2);
            listed->contact_mark() = 1;
            goto tested;

        next:
            BLOCK(0x8010EF90, 1);
            JOIN(0x8010EF94, 4);
        } while (object_pass_cursor != 0);
    none:
        BLOCK(0x8010EFA4, 1);
        answer = 0;
        goto finish;
    tested:
        answer = one;
    finish:
        JOIN(0x8010EFA8, 5);
        return frame.ret(answer);
    }
}

/// The contact test of two records, a circle test on their x/z positions and an interval test on their y: no contact,
/// or the kind of contact by the penetration.
Answer contact_test_body() {
    constexpr Frame frame{0x20, 0x10, s0, s1, ra};
    constexpr Ref<Actor> a{s0}, b{s1};
    constexpr Int distance{t5}, dy{t0}, e{t1}, t{t2}, p{t3}, q{t4}, penetration{t6};
    constexpr Int dx{v0}, dz{v1};

    ROUTINE(0x8010ED60, 24) {
        frame.open();
        a = a0, b = a1;
        dx = u16(a->x());
        dx = dx - u16(b->x());
        dz = u16(a->z());
        dz = dz - u16(b->z());
        CALL(measure_distance(dx, dz), 0x8010EDC0, 10);
        distance = answer;
        {
            const s16 radius = a->contact_radius();
            if (radius + b->contact_radius() < s32(u16(distance))) goto no_contact_found;
        }
        BLOCK(0x8010EDE8, 19);
        dy = u16(a->y());
        dy = dy - u16(b->y());
        {
            const u16 height = a->height();
            const u16 other_offset = b->vertical_offset();
            e = height + other_offset - u16(a->vertical_offset());
            const s16 span = a->height();
            const s32 extent = span + b->height();
            // The penetration is formed before the test leaves: the block that follows holds only the branch on dy's
            // sign.
            const u16 radius = a->contact_radius();
            penetration = radius + u16(b->contact_radius()) - distance;
            if (extent < s32(u16(e + dy))) goto no_contact_found;
        }
        BLOCK(0x8010EE34, 2);
        if (s16(dy) < 0) {
            BLOCK(0x8010EE3C, 5);
            t = -dy, p = e, q = -e;
        } else {
            BLOCK(0x8010EE50, 4);
            const u16 other_height = b->height();
            const u16 other_offset = b->vertical_offset();
            t = dy, p = q = other_height - other_offset + u16(a->vertical_offset());
        }
        JOIN(0x8010EE60, 3);
        if (s16(penetration) < s16(p - t)) {
            answer = penetration_below_overlap;
            goto finish;
        }
        BLOCK(0x8010EE6C, 6);
        answer = q_positive;
        if (s16(q) > 0) goto finish;
        BLOCK(0x8010EE84, 3);
        answer = q_not_positive;
        goto finish;
    no_contact_found:
        BLOCK(0x8010EE90, 1);
        answer = no_contact;
    finish:
        JOIN(0x8010EE94, 5);
        return frame.ret(answer);
    }
}

}  // namespace
}  // namespace stage_e_passes

BODY(stage_e, func_8010ED60, stage_e_passes::contact_test_body());
BODY(stage_e, func_8010EEA8, stage_e_passes::third_list_contact_pass());
