// The contact classifier, and the handler of an object that carries a collision position and an approach point: a
// contact by the acting record's contact mode, or, without one, the approach test, where the approach mode decides
// between a report and the approach trigger.
#include "game/main_actor_contact.h"
#include "overlays/stage-a/contacts/linked_position_object.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

// test_approach accepts modes 1 and 2 only, so an object moved on to approach_triggered does not
// trigger again while it keeps that mode.
enum ApproachMode { approach_report = 1, approach_trigger, approach_triggered };
// The order matters: the smaller-y classes are the plain ones plus 2, so
// touch_at_collision_position catches both with a single >= comparison.
enum ContactClass { side_overlap, vertical_overlap, side_overlap_smaller_y, vertical_overlap_smaller_y };
enum ContactMode { mode_1 = 1, mode_2 };
// The masks share bit 0x08. Bit 0x10 counts only in mode 1 and bit 0x02 only in mode 2.
constexpr int mode_1_push_out_bits = 0x18, mode_2_push_out_bits = 0x0A;
constexpr int dispatcher_state_2 = 2;  // stored into the acting record's state byte by the approach trigger
constexpr int bit_0x80 = 0x80;         // of the object's +0x03: selects resident_8001F40C and the first reaction code
constexpr int reaction_code_minus_32767 = -32767, reaction_code_minus_32759 = -32759;
constexpr PointMargins approach_margins{.reach = 100, .vertical_offset = 50, .span = 100};

constexpr Routine classify_contact_at{0x8010C378};

/// Takes record A, record B and the linked record L at whose position B's radius and band are used. Answers a
/// ContactClass, or -1.
Answer classify_contact_at_body() {
    constexpr Frame frame{56, 16, s2, s0, ra, s7, s6, s5, s4, s3, s1};
    constexpr Ref<Actor> record_a{s2}, record_b{s4};
    constexpr Ref<LinkedPosition> linked{s0};
    constexpr Int dy{s0}, ph{a1}, result{v0};
    constexpr Overlap overlap{.dx = s3, .dz = s1, .distance = s6, .gap = s7, .span = s5, .offset = v1};

    STORES(0x8010C37C, 0x8010C384, 0x8010C38C, 0x8010C390, 0x8010C394, 0x8010C398, 0x8010C39C, 0x8010C3A0, 0x8010C3A4,
           0x8010C478);
    ROUTINE(0x8010C378, 31) {
        frame.open();
        record_a = a0, record_b = a1, linked = a2;
        RUN(0x8010C3F4, 0x8010C414, test_overlap(record_a, record_b, linked, overlap));
        // Without an overlap the routine leaves before contact_angle is written, so the angle of
        // an earlier contact stays in place.
        if (verdict() != Separation::none) {
            PASS(0x8010C454, 2, verdict() == Separation::in_height);
            result = ContactResult::none;
            goto finish;
        }
        // dy takes over s0, which held linked, so the linked record cannot be reached through that
        // name from here on.
        dy = overlap.gap;
        BLOCK(0x8010C45C, 3);
        CALL(measure_direction(overlap.dx, overlap.dz), 0x8010C468, 9);
        contact_angle = v0;
        ph = overlap.sideways(record_a, record_b);
        PASS(0x8010C48C, 2, s16(dy) < 0);
        PASS(0x8010C494, 7, s16(dy) >= 0);
        choose_contact_side(record_a, record_b, overlap.gap, overlap.span, overlap.offset);
        JOIN(0x8010C4B0, 12);
        // The threshold is half of record A's vertical offset, and it is strict. With an offset of
        // 100, a gap of -51 gives a smaller-y class and a gap of -50 a plain one.
        if (s16(dy) < -(record_a->vertical_offset() / 2)) {
            BLOCK(0x8010C4E0, 5);
            // The smaller of the two overlaps decides the class: 10 sideways against 25 in height
            // is a side overlap. A tie, such as 20 against 20, counts as vertical.
            result = s16(ph) < s16(overlap.in_height()) ? side_overlap_smaller_y : vertical_overlap_smaller_y;
            PASS(0x8010C4F4, 2, result == vertical_overlap_smaller_y);
        } else {
            BLOCK(0x8010C4FC, 4);
            result = s16(ph) < s16(overlap.in_height()) ? side_overlap : vertical_overlap;
        }
    finish:
        JOIN(0x8010C50C, 11);
        return frame.ret();
    }
}

// contact_and_approach_handler loads these registers before it runs either section, and both
// sections rely on them instead of taking parameters.
constexpr Ref<MainActor> acting_record{s1};
constexpr Ref<LinkedPositionObject> object{s3};
// test_approach reuses v1 for the approach mode. That is possible because it runs only when the
// class is negative and no longer needed.
constexpr Int contact_class{v1};

// The two sections pass when the acting record's contact is to be reported.

/// In range, approach mode 1 is reported, and so is any mode while the acting record's +0x16E is 1; mode 2 triggers.
Answer test_approach() {
    constexpr Ref<LinkedPosition> approach_point{s2};
    constexpr Int dx{s4}, dz{s0}, approach{v1};

    SECTION(0x8010C5C4) {
        IF (AT(0x8010C5C4, 5, contacts_stopped(acting_record)), OR(0x8010C5D8, 4, object_gate_byte),
            OR(0x8010C5E8, 5, has_flag_0x02_or_0x04(acting_record)),
            OR(0x8010C5FC, 6, !is_between(object->approach_mode(), approach_report, approach_trigger)))
            return done(false);
        BLOCK(0x8010C614, 19);
        approach_point = object->approach_point();
        RUN(0x8010C660, 0x8010C6C0, touch_point(acting_record, approach_point, approach_margins, dx, dz));
        if (!passed()) return done(false);
        BLOCK(0x8010C6C8, 4);
        approach = object->approach_mode();
        // This comes before the trigger, so while +0x16E is 1 a mode 2 object is reported and
        // stays in mode 2 instead of being triggered.
        IF (approach == approach_report, OR(0x8010C6D8, 4, acting_record->half_16E() == 1)) return done(true);
        BLOCK(0x8010C6E8, 2);
        if (approach == approach_trigger) {
            BLOCK(0x8010C6F0, 8);
            // Moving the mode on makes the range check above reject the object on the next call,
            // so the state change below is not repeated each time the point is touched.
            object->approach_mode() = approach_triggered;
            acting_record->state_byte() = dispatcher_state_2;
            // This is an assignment, not an OR, so the object's other flags in this field are
            // dropped.
            object->flags() = ActorFlag::flag_0x02;
            enter_state(acting_record, MainActorState::state_24);
        }
        // A trigger also answers false, so the handler skips its closing angle call after the
        // state change.
        return done(false);
    }
}

Answer touch_at_collision_position() {
    constexpr Int mode{a0}, reaction_code{a1};

    SECTION(0x8010C710) {
        BLOCK(0x8010C710, 4);
        mode = acting_record->contact_mode();
        PASS(0x8010C720, 2, mode != mode_1);
        PASS(0x8010C728, 2, mode != mode_1 && mode != mode_2);
        // A contact mode other than 1 or 2 matches neither case and falls through to
        // push_out_path.
        SELECT(mode)
        WHEN(mode_1) {
            // Either condition is enough: one of the object's push-out bits, or a smaller-y class
            // (2 or 3). Only a plain class on an object without those bits goes on to the reaction
            // codes.
            IF (AT(0x8010C730, 5, object->flags() & mode_1_push_out_bits),
                OR(0x8010C744, 2, contact_class >= side_overlap_smaller_y))
                goto push_out_path;
            BLOCK(0x8010C74C, 5);
            if (object->byte_03() & bit_0x80) {
                BLOCK(0x8010C760, 2);
                reaction_code = reaction_code_minus_32767;
            } else {
                BLOCK(0x8010C768, 4);
                // Without bit 0x80, a zero here means that the contact has no effect at all: no
                // reaction call, no push and no report.
                if (!object->byte_5E()) return done(false);
                reaction_code = reaction_code_minus_32759;
            }
            BLOCK(0x8010C778, 3);
            CALL(resident_8001FDB4(object, reaction_code, 3, 28), 0x8010C784, 2);
            return done(false);
        }
        WHEN(mode_2) {
            // All three conditions must hold for a push. Mode 2 answers false either way, so its
            // contacts are not reported.
            IF (AT(0x8010C78C, 5, object->flags() & mode_2_push_out_bits),
                AND(0x8010C7A0, 5, !contacts_stopped(acting_record)),
                AND(0x8010C7B4, 5, !has_flag_0x04(acting_record))) {
                BLOCK(0x8010C7C8, 3);
                RUN(0x8010C7D4, 0x8010C7F8, push_out(acting_record, object, 15));
            }
            return done(false);
        }

    push_out_path:
        BLOCK(0x8010C834, 5);
        // Stopped contacts end both push and report, whereas flag 0x04 below suppresses only the
        // push and the contact is still reported.
        if (contacts_stopped(acting_record)) return done(false);
        BLOCK(0x8010C848, 5);
        if (!has_flag_0x04(acting_record)) {
            BLOCK(0x8010C85C, 4);
            RUN(0x8010C86C, 0x8010C890, push_out(acting_record, object, 14));
        }
        return done(true);
    }
}

Answer contact_and_approach_handler(Routine classify) {
    constexpr Frame frame{40, 16, s1, ra, s4, s3, s2, s0};

    STORES(0x8010C53C, 0x8010C544, 0x8010C548, 0x8010C54C, 0x8010C550, 0x8010C554, 0x8010C6B8, 0x8010C6F0, 0x8010C6F8,
           0x8010C6FC, 0x8010C700, 0x8010C704, 0x8010C70C, 0x8010C818, 0x8010C830, 0x8010C8B0, 0x8010C8C4, 0x8010C8E8);
    ROUTINE(0x8010C538, 12) {
        frame.open();
        acting_record = a0, object = a1;
        // Either condition ends the handler before any classification or approach test, leaving
        // the object untouched.
        IF (acting_record->half_16E() == 0, OR(0x8010C568, 4, object->flag_BF())) goto finish;
        BLOCK(0x8010C578, 5);
        if (object->byte_03() & bit_0x80) {
            BLOCK(0x8010C58C, 2);
            CALL(resident_8001F40C(acting_record, object, 1), 0x8010C594, 3);
            // With bit 0x80 set, a negative class ends the meeting here. Only the classify branch
            // below can lead to test_approach.
            if ((contact_class = v0) < 0) goto finish;
            BLOCK(0x8010C5A0, 2);
        } else {
            BLOCK(0x8010C5A8, 4);
            // The object's collision position goes in as the linked record, so the overlap is
            // tested there with the object's own radius and band.
            CALL(classify(acting_record, object, object->collision_position()), 0x8010C5B8, 3);
            contact_class = v0;
        }
        if (contact_class < 0) {
            RUN(0x8010C5C4, 0x8010C6F0, test_approach());
        } else {
            RUN(0x8010C710, 0x8010C890, touch_at_collision_position());
        }
        // Both sections answer through the same verdict, so a reported approach and a reported
        // push-out end in the same angle call.
        if (!passed()) goto finish;
        JOIN(0x8010C8C8, 1);
        JOIN(0x8010C8CC, 8);
        CALL(angle_then_resident_80022D08(acting_record, object, 0), 0x8010C8EC);
    finish:
        BLOCK(0x8010C8EC, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010C378, classify_contact_at_body());
BODY(stage_a, func_8010C538, contact_and_approach_handler(classify_contact_at));
