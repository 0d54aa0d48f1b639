// The main actor's solid, ceiling and platform contacts with objects of list A of the second descriptor; a platform's
// position is held in its link record.
#include "game/main_actor_contact.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

// Shared by the solid and platform code, each of which loads it from a0 on entry. meet_ceiling
// hides it behind a handle of its own in s0.
constexpr Ref<MainActor> main{s1};

// ---- a solid ----

namespace solid {

// The first limit is inclusive and the second exclusive: a penetration of 23 still counts as a
// landing, while flag_60 is raised only from 146 on.
constexpr int stand_on_penetration = 23, deep_penetration = 145;

constexpr Ref<Actor> object{s2};
// meet_solid fills all of these except `marks`, and resolve and push_back depend on them. `marks`
// lies in a2, an argument register, which a call may overwrite under the MIPS calling convention;
// the others are in saved registers.
constexpr Int offset{s0}, span{s3}, gap{s4}, dz{s5}, distance{s6}, dx{s7}, marks{a2};

/// P, the vertical penetration.
s32 vertical_penetration() { return height_overlap(span, gap); }

/// Where the main actor comes from below the solid, it is pushed back along its direction of motion.
Answer push_back() {
    constexpr Int speed{v1};

    SECTION(0x8010B308) {
        BLOCK(0x8010B308, 19);
        // If one of these conditions fails, contact_angle keeps the direction that meet_solid
        // measured between the two positions.
        if (!(object->contact_marks() & Stacking::resting) && !main->byte_78()
            && main->grab_state() == GrabState::let_go) {
            // Forward motion is turned round and backward motion is already the way out. With a
            // direction of 0x100, a positive speed gives 0x100 + 0x800 = 0x900 and a negative one
            // gives 0x100. At speed zero the measured angle stays.
            if ((speed = main->speed()) > 0) {
                BLOCK(0x8010B354, 5);
                contact_angle = main->direction_of_motion() + half_turn;
            } else if (speed < 0) {
                BLOCK(0x8010B368, 3);
                contact_angle = main->direction_of_motion();
            }
        }
        JOIN(0x8010B374, 5);
        // Flag 0x04 suppresses the displacement only; the caller still reports the contact as
        // underneath.
        if (!has_flag_0x04(main)) {
            BLOCK(0x8010B388, 4);
            RUN(0x8010B398, 0x8010B3BC, push_out(main, object, 15));
        }
        return done();
    }
}

/// A solid whose contact marks have bit 0 set is not stood on. Answers a ContactResult.
Answer resolve() {
    SECTION(0x8010B0D0) {
        // This branch comes before the height tests, so a solid that is marked as carrying is met
        // from the side at whatever height the main actor is.
        if ((marks = object->contact_marks()) & Stacking::carrying) {
            BLOCK(0x8010B0D0, 5);
            if (!has_flag_0x04(main)) {
                BLOCK(0x8010B0E4, 2);
                RUN(0x8010B0EC, 0x8010B110, push_out(main, object, 15));
            }
            JOIN(0x8010B14C, 8);
            if (vertical_penetration() > deep_penetration) main->flag_60() = true;
            JOIN(0x8010B16C, 3);
            goto set_push_code;
        }
        // A shallow overlap from above is a landing even if the horizontal overlap is smaller
        // still. With offset -200 and a penetration of 20 the main actor goes on top; with 24 the
        // overlaps are compared first.
        IF (AT(0x8010B178, 3, s16(offset) < 0), AND(0x8010B184, 8, vertical_penetration() <= stand_on_penetration)) {
            BLOCK(0x8010B1A4, 8);
            if (main->byte_145() & 1) return done(ContactResult::none);
            goto stand_on_top;
        }
        BLOCK(0x8010B1C4, 13);
        // The smaller overlap names the side. A horizontal overlap of 10 against a vertical one of
        // 40 means beside; equal overlaps fall through to the vertical cases.
        if (reach_overlap(main, object, distance) < vertical_penetration()) {
            BLOCK(0x8010B1F8, 5);
            if (!has_flag_0x04(main)) {
                BLOCK(0x8010B20C, 4);
                RUN(0x8010B21C, 0x8010B240, push_out(main, object, 15));
            }
            JOIN(0x8010B27C, 2);
            if (vertical_penetration() > deep_penetration) {
                BLOCK(0x8010B284, 3);
                main->flag_60() = true;
            }
            JOIN(0x8010B290, 1);
        set_push_code:
            JOIN(0x8010B294, 3);
            // The turn is measured from contact_angle's side of the contact for both ways of
            // arriving here, and its answer must go into the push code before another call
            // replaces it.
            CALL(measure_turn(main->direction_of_motion()), 0x8010B2A0, 4);
            set_push_direction_code(main, answer);
            return done(ContactResult::beside);
        }
        BLOCK(0x8010B2B0, 3);
        // By now the vertical overlap is not the larger one, so the sign of the offset decides
        // between below and on top.
        if (s16(offset) > 0) {
            RUN(0x8010B308, 0x8010B3BC, push_back());
            return done(ContactResult::underneath);
        }
        IF (AT(0x8010B2BC, 5, (main->byte_145() & 1) != 0),
            OR(0x8010B2D0, 5, (marks = object->contact_marks()) & Stacking::carrying))
            return done(ContactResult::none);
        BLOCK(0x8010B2E4, 2);
    stand_on_top:
        JOIN(0x8010B2EC, 5);
        // `marks` has been loaded on either way to this label, and the OR keeps its other bits.
        // Unless the carrying bit is cleared in between, the next resolve of this solid takes the
        // sideways branch.
        object->contact_marks() = marks | Stacking::carrying;
        // Y grows downwards, so the negative offset lifts the main actor: a solid at y -500 with
        // offset -120 puts it at -620.
        place_at_height(main, object->y() + s16(offset));
        CALL(resident_80022C78(main, s16(offset)), 0x8010B300, 2);
        return done(ContactResult::on_top);
    }
}

// Works from cheap to costly: distance, height bands, side, direction, then the choice of
// reaction. resolve relies on everything prepared here, and verdict() brings its result out to the
// common exit.
Answer meet_solid() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};

    ROUTINE(0x8010AF84, 32) {
        frame.open();
        main = a0, object = a1;
        CALL(measure_offset(main, object, dx, dz), 0x8010B004, 8);
        distance = answer;
        // `gap` is assigned inside the second test, so it is set only when the pair is within
        // reach.
        IF (within_reach(main, object, distance),
            AND(0x8010B024, 18, heights_overlap_keeping_operands(main, object, gap = main->y() - object->y()))) {
            RUN(0x8010B06C, 0x8010B088, take_contact_side(gap, span, offset));
            JOIN(0x8010B098, 6);
            CALL(measure_direction(dx, dz), 0x8010B0B0, 8);
            // Must be stored before resolve runs, as push_back replaces it only in some cases.
            contact_angle = answer;
            RUN(0x8010B0D0, 0x8010B3BC, resolve());
            answer = verdict();
        } else {
            answer = ContactResult::none;
        }
        JOIN(0x8010B3F8, 11);
        return frame.ret();
    }
}

}  // namespace solid

// ---- a ceiling ----

/// Places the main actor directly below the object when the two overlap and it is not higher; when it is higher the
/// answer means nothing.
Answer meet_ceiling() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s0};
    // The object is kept in s1 here, the register that the file-wide `main` names, so that handle
    // must not be used in this function.
    constexpr Ref<Actor> object{s1};
    constexpr Int gap{a1}, offset{a3};

    ROUTINE(0x8010C410, 24) {
        frame.open();
        main = a0, object = a1;
        CALL(measure_distance_between(object, main), 0x8010C470, 7);
        IF (!within_reach(main, object, answer),
            OR(0x8010C48C, 16, !heights_overlap_keeping_operands(main, object, gap = main->y() - object->y())))
            return frame.ret(ContactResult::none);
        BLOCK(0x8010C4CC, 7);
        // Only the offset, from the bands that the height test loaded.
        offset = s16(held_dy) < 0 ? s32(-held_offset_sum)
                                  : (held_other_extent - held_other_offset) + (held_mover_extent - held_mover_offset);
        JOIN(0x8010C4E8, 4);
        // The value returned is the negative offset shifted up, not a ContactResult: -5 becomes
        // -327680. The main actor has not been moved at this point.
        if (s16(offset) < 0) return frame.ret(offset << 16);
        BLOCK(0x8010C4F8, 10);
        set_byte_1F800253_to_4();
        // If the two bands leave 80 - 60 = 20 and 100 - 70 = 30, the offset is 50, and below an
        // object at y 300 the main actor is put at 350.
        place_at_height(main, object->y() + s16(offset));
        // Only an upward speed, which is negative, is cancelled; a main actor that is already
        // falling keeps its speed.
        IF (main->byte_145() == 1, AND(0x8010C520, 4, main->vertical_speed() < 0)) {
            BLOCK(0x8010C530, 1);
            main->vertical_speed() = 0;
        }
        JOIN(0x8010C534, 5);
        return frame.ret(ContactResult::underneath);
    }
}

// ---- an object placed by its link record ----

namespace linked {

/// Of LinkedObject::top_contact_end: 0 after resident_80022C78, 1 or 2 after the switch to state 23.
enum TopContactEnd { end_0, end_1, end_2 };
// State 19 needs a speed above 0x1A00, that is 6657 or more, while a vertical speed of exactly
// 0x2C00 (11264) still counts as standing.
constexpr int no_contact = 0, side_penetration_limit = 2, state_19_speed = 0x1A00, state_23_vertical_speed = 0x2C00;
constexpr int mark_2 = 2, mark_3 = 3;  // of the turned contact_angle: up to 0x7FF, or above

constexpr Ref<LinkedObject> object{s2};
constexpr Ref<LinkRecord> link{s7};
// on_top reuses s0 and s3 for other values, so dx and span are lost once it has started.
constexpr Int dx{s0}, span{s3}, dz{s4}, offset{s5}, gap{s6}, distance{fp};

// Being in state 19 already rules the switch out, so a lasting push does not enter the state again
// and again.
bool may_switch_to_state_19() { return main->main_state() == MainState::state_1 && main->state() != State1::state_19; }

void switch_to_state_19() {
    enter_state(main, State1::state_19);
    note_contact_direction(main);
}

/// From the side: where the second turn answer is nonzero, the main actor is switched into state 19 at once where the
/// direct switch is 1, else only by the switch at speed.
Answer side_push() {
    SECTION(0x8010C148) {
        BLOCK(0x8010C148, 2);
        RUN(0x8010C150, 0x8010C174, measure_push(main, object, 19));
        push_main_actor_aside(main, link);
        CALL(measure_turn(main->direction_of_motion()), 0x8010C1C0, 6);
        set_push_direction_code(main, answer);
        // The push and its code have been applied by now; a zero answer only prevents the switch
        // to state 19.
        CALL(resident_turn_direction(main->heading(), at<s16>(contact_angle.address), 0), 0x8010C1D8, 2);
        if (!answer) return done();
        BLOCK(0x8010C1E0, 12);
        // The direct switch asks for no speed and leaves mark_or_direction alone.
        if (object->direct_switch() == 1) {
            if (!may_switch_to_state_19()) return done();
            BLOCK(0x8010C210, 7);
            switch_to_state_19();
            return done();
        }
        IF (AT(0x8010C22C, 8, !main->byte_165() || scratch_1F800098 != 1)) return done();
        BLOCK(0x8010C24C, 5);
        JOIN(0x8010C260, 13);
        // The magnitude counts, so moving backwards at -0x1C00 qualifies just as 0x1C00 does.
        if (s16(abs(main->speed())) <= state_19_speed || !may_switch_to_state_19()) return done();
        BLOCK(0x8010C294, 14);
        switch_to_state_19();
        // The angle is turned only after switch_to_state_19, which notes the contact direction
        // from the unturned one. The mask wraps negative results: 0x200 - 0x400 becomes 0xE00 and
        // gives mark_3, while 0x600 becomes 0x200 and gives mark_2.
        if ((contact_angle = (contact_angle - quarter_turn) & angle_mask) < half_turn) {
            BLOCK(0x8010C2CC, 3);
            object->mark_or_direction() = mark_2;
        } else {
            BLOCK(0x8010C2D8, 3);
            object->mark_or_direction() = mark_3;
        }
        return done();
    }
}

// Writes the state directly instead of through enter_state, so on_top clears sub_state and byte_07
// itself afterwards.
void switch_to_state_23(TopContactEnd end) {
    main->byte_145() = 0;
    object->top_contact_end() = end;
    main->byte_148() = false;
    main->half_50() = 0;
    main->state() = State1::state_23;
}

/// On top: the main actor is placed on the link record's top; then it is switched into state 23, or resident_80022C78
/// is called (also when it is in state 23 already with its vertical speed +0x4A at most state_23_vertical_speed).
Answer on_top() {
    SECTION(0x8010C2F8) {
        BLOCK(0x8010C2F8, 13);
        main->contact_marks() = s3 = 1;
        place_at_height(main, link->y_word() + s16(offset));
        object->contact_marks() = true;
        object->speed() = main->speed();
        // One failed condition is enough to stand, so the switch to state 23 can start only while
        // byte_145 reads 2. switch_to_state_23 then sets it to 0.
        IF (!object->half_62(), OR(0x8010C32C, 5, has_flag_0x04(main)), OR(0x8010C340, 4, (s0 = main->byte_145()) != 2),
            OR(0x8010C350, 5, main->main_state() > MainState::state_1))
            goto stand;
        BLOCK(0x8010C364, 2);
        CALL(resident_80055844(), 0x8010C36C, 2);
        if (answer) {
            BLOCK(0x8010C374, 6);
            switch_to_state_23(end_2);
        } else {
            // In state 23 a vertical speed of 0x2000 leads to standing, while 0x3000 starts the
            // state afresh. A nonzero answer above skips this test and restarts it at any speed.
            IF (AT(0x8010C38C, 4, main->state() == State1::state_23),
                AND(0x8010C39C, 5, main->vertical_speed() <= state_23_vertical_speed))
                goto stand;
            BLOCK(0x8010C3B0, 5);
            switch_to_state_23(end_1);
        }
        JOIN(0x8010C3C4, 3);
        main->sub_state() = 0;
        main->byte_07() = 0;
        return done();
    stand:
        BLOCK(0x8010C3D0, 2);
        CALL(resident_80022C78(main), 0x8010C3D8, 1);
        object->top_contact_end() = end_0;
        return done();
    }
}

/// Answers no_contact, beside or on_top.
Answer resolve() {
    constexpr Int horizontal_penetration{v1};

    SECTION(0x8010C000) {
        BLOCK(0x8010C000, 20);
        // Positions are measured against the link record, while reach and height bands come from
        // the object; mixing them up would test the contact at the wrong place.
        CALL(measure_offset(main, link, dx, dz), 0x8010C050, 8);
        distance = answer;
        IF (!within_reach(main, object, distance),
            OR(0x8010C070, 18, !heights_overlap_keeping_operands(main, object, gap = main->y() - link->y())))
            return done(no_contact);
        RUN(0x8010C0B8, 0x8010C0D4, take_contact_side(gap, span, offset));
        JOIN(0x8010C0E4, 6);
        CALL(measure_direction(dx, dz), 0x8010C0FC, 16);
        contact_angle = answer;
        horizontal_penetration = reach_overlap(main, object, distance);
        // The second test catches thin edge contacts. With overlaps of 2 across and 1 in height
        // the first test fails, yet the main actor is pushed aside rather than lifted on top.
        IF (horizontal_penetration < height_overlap(span, gap),
            OR(0x8010C13C, 3, horizontal_penetration <= side_penetration_limit)) {
            RUN(0x8010C148, 0x8010C2D8, side_push());
            return done(ContactResult::beside);
        }
        BLOCK(0x8010C2E4, 5);
        if (main->byte_145() & 1) return done(no_contact);
        RUN(0x8010C2F8, 0x8010C3D8, on_top());
        JOIN(0x8010C3DC, 1);
        return done(ContactResult::on_top);
    }
}

Answer meet_platform() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    STORES(0x8010C3C4, 0x8010C3CC, 0x8010C3D8);
    ROUTINE(0x8010BFAC, 17) {
        frame.open();
        main = a0, object = a1, link = a2;
        // With half_62 at zero the whole contact is left to the resident routine, whose answer is
        // returned unchanged.
        if (object->half_62()) {
            RUN(0x8010C000, 0x8010C3DC, resolve());
            answer = verdict();
        } else {
            BLOCK(0x8010BFF0, 2);
            CALL(resident_8001EC3C(main, object, link), 0x8010BFF8, 2);
        }
        JOIN(0x8010C3E0, 12);
        return frame.ret();
    }
}

}  // namespace linked
}  // namespace

BODY(stage_z, func_8010AF84, solid::meet_solid());
BODY(stage_z, func_8010BFAC, linked::meet_platform());
BODY(stage_z, func_8010C410, meet_ceiling());
