// The walk with which a moving object finds out, by itself, what it has run into.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

/// Values of the mover's event byte, which nothing here clears.
enum Event { bumped = 0x01, caught = 0x80 };
// Index of the catcher's part that the walk hands to push_out_or_attach; offset and placement are
// taken from that part, not from the catcher's own position.
constexpr int catching_part = 2;

constexpr Routine push_out_of_cylinder{0x8010BB54}, push_out_or_attach{0x8010BCB8};

// Each of the three routines loads this register from its own a0 and lists s1 in its frame, so the
// walk's mover survives the calls to the two workers.
constexpr Ref<Actor> mover{s1};

Answer push_out_of_cylinder_body() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> post{s2};
    constexpr Int dx{s3}, dz{s0};

    ROUTINE(0x8010BB54, 26) {
        frame.open();
        mover = a0, post = a1;
        CALL(measure_offset(mover, post, dx, dz), 0x8010BBBC, 28);
        // The distance in answer has to be used here, because measure_direction below overwrites
        // answer with the angle.
        if (cylinders_touch(mover, post, post, answer)) {
            // A plain store, so bits left from before are lost: 0x80 becomes 0x01.
            mover->event() = bumped;
            CALL(measure_direction(dx, dz), 0x8010BC2C, 4);
            contact_angle = answer;
            RUN(0x8010BC3C, 0x8010BC60, measure_push(mover, post, 15));
            end_walk();
            place_beside(mover, post, push_x, push_z);
        }
        JOIN(0x8010BC9C, 7);
        return frame.ret();
    }
}

/// A catcher that is ready takes the mover for its parent; otherwise its part is only in the way.
Answer push_out_or_attach_body() {
    constexpr Frame frame{40, 16, s1, s4, ra, s3, s2, s0};
    constexpr Ref<Actor> catcher{s4};
    constexpr Ref<Part> part{s3};
    constexpr Int dx{s2}, dz{s0};

    ROUTINE(0x8010BCB8, 28) {
        frame.open();
        mover = a0, catcher = a1, part = a2;
        CALL(measure_offset(mover, part, dx, dz), 0x8010BD28, 26);
        if (cylinders_touch(mover, catcher, part, answer)) {
            CALL(measure_direction(dx, dz), 0x8010BD90, 9);
            contact_angle = answer;
            // A nonzero selector attaches without moving the mover; with zero the mover is set
            // beside the part, using a push measured against the whole catcher.
            if (catcher->selector()) {
                mover->event() = caught;
                catcher->event() = true;
                catcher->parent() = mover;
            } else {
                RUN(0x8010BDB4, 0x8010BDD8, measure_push(mover, catcher, 18));
                mover->x() = part->x() + push_x;
                mover->event() = bumped;
                // The z push is subtracted while the x push is added; the two signs belong
                // together.
                mover->z() = part->z() - push_z;
            }
            // Both outcomes end the scenery walk, so one touch settles it and later entries cannot
            // overwrite the event.
            end_walk();
        }
        JOIN(0x8010BE34, 8);
        return frame.ret();
    }
}

/// Meets the characters, and before them, if asked, the first post or catcher in its way. Answers its event byte.
Answer walk_contact_lists() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Entry entry{s0};
    constexpr Int with_scenery{a1};
    // Shares a1 with with_scenery, so the flag must be tested before the first take_active
    // replaces it.
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x8010BE54, 7) {
        frame.open();
        mover = a0, s2 = scratchpad;
        IF (with_scenery, AND(0x8010BE70, 9, begin_list_b(entry, object_lists))) {
            do {
                BLOCK(0x8010BE94, 16);
                if (take_active(entry, object)) {
                    SELECT(object->kind())
                    WHEN(ListKind::kind_63) {
                        CALL(push_out_or_attach(mover, object, object->part(catching_part)), 0x8010BED4, 2);
                    }
                    WHEN(ListKind::kind_24) CALL(push_out_of_cylinder(mover, object), 0x8010BEEC, 1);
                }
                JOIN(0x8010BEF0, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010BF00, 9);
        // This list is walked whether or not scenery was asked for or hit.
        if (begin_list_b(entry, actor_lists)) {
            do {
                BLOCK(0x8010BF24, 16);
                if (take_active(entry, object) && object->category() == own_contact_category) {
                    CALL(resident_80023A04(mover, object, 0), 0x8010BF64, 7);
                    // Zero counts as contact too. The bit is added, not stored, so a mover caught
                    // above keeps that: 0x80 becomes 0x81.
                    if (answer >= 0) mover->event() |= bumped;
                }
                JOIN(0x8010BF80, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010BF90, 7);
        // With no contact, this is whatever the byte held on entry.
        return frame.ret(mover->event());
    }
}

}  // namespace

BODY(stage_z, func_8010BB54, push_out_of_cylinder_body());
BODY(stage_z, func_8010BCB8, push_out_or_attach_body());
BODY(stage_z, func_8010BE54, walk_contact_lists());
