// The searches of the lists: the main actor's object range search, and an actor's grab test with the grab-target walk,
// the kind-0x41 attach and the grab walk.
#include "game/contact.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

// The address under which test_grab_body is installed below; both grab walks call it.
constexpr Routine test_grab{0x8010E240};

// ---- the object range search ----

/// The kinds of the first list that have a range, by how it comes from the reach.
enum RangeKind { kind_1 = 1, kind_6 = 6, kind_23 = 23, kind_35 = 35, kind_37 = 37 };
// Written to the accepted object's mark byte by both range searches.
constexpr int accepted_mark = 2;
constexpr int byte_0C_9 = 9;  // the byte +0xC of the first list's objects that are tried

// Shared by find_range and both list searches, so find_range works on the object that the walk has
// just taken.
constexpr Ref<Actor> object{s0};

/// Answers whether this kind has a range.
Answer find_range(Int range) {
    // Kinds 1, 23 and 35 to 37 get three times the reach, and kind 6 gets three and a half times:
    // a reach of 40 gives 120 or 140. Other kinds answer false and leave range unset, so the
    // caller must test the verdict before using it.
    constexpr Int kind{v1};

    SECTION(0x8010ADF4) {
        BLOCK(0x8010ADF4, 6);
        kind = object->kind();
        if (!is_between(kind, kind_35, kind_37)) {
            BLOCK(0x8010AE0C, 4);
            if (kind == kind_6) {
                BLOCK(0x8010AE1C, 15);
                range = divide_by<10>(object->reach() * 35);
                return done(true);
            }
            IF (AT(0x8010AE58, 2, kind != kind_1), AND(0x8010AE60, 3, kind != kind_23)) return done(false);
        }
        BLOCK(0x8010AE6C, 4);
        range = object->reach() * 3;
        return done(true);
    }
}

// The caller must have stored a nonzero count in object_pass_cursor, since the loop takes an entry
// before it tests for the end.
Answer search_first_list(Ref<MainActor> main, Entry entry) {
    constexpr Int range{a2};

    SECTION(0x8010ADB4) {
        BLOCK(0x8010ADB4, 3);
        s1 = s3 = scratchpad, s2 = accepted_mark;
        do {
            JOIN(0x8010ADC0, 9);
            // Objects whose byte +0xC is not 9 are passed over before a range is worked out for
            // them.
            IF (take_active(entry, object), AND(0x8010ADE4, 4, object->byte_0C() == byte_0C_9)) {
                RUN(0x8010ADF4, 0x8010AE6C, find_range(range));
                if (!passed()) goto next;
                JOIN(0x8010AE7C, 2);
                CALL(resident_8002300C(main, object, range), 0x8010AE84, 2);
                if (!answer) goto next;
                BLOCK(0x8010AE8C, 4);
                // Ending the walk at the first acceptance makes list order decide between several
                // objects in range, and keeps a later one from replacing found_object_ptr.
                end_walk();
                found_object_ptr = object;
                object->mark_or_direction() = accepted_mark;
            }
        next:
            JOIN(0x8010AE9C, 4);
        } while (walk_goes_on());
        return done();
    }
}

// Runs only when the first list gave nothing. Only kind 50 is considered, with its plain reach as
// the range and no multiple. An empty list leaves found_object_ptr null.
Answer search_second_list(Ref<MainActor> main) {
    constexpr Entry entry{s1};

    SECTION(0x8010AEC0) {
        BLOCK(0x8010AEC0, 9);
        s2 = scratchpad;
        if (!begin_list_b(entry, lists_1)) return done();
        do {
            BLOCK(0x8010AEE4, 9);
            IF (take_active(entry, object), AND(0x8010AF08, 8, object->kind() == ListKind::kind_50)) {
                CALL(resident_8002300C(main, object, object->reach()), 0x8010AF28, 2);
                if (answer) {
                    BLOCK(0x8010AF30, 6);
                    found_object_ptr = object;
                    end_walk();
                    object->mark_or_direction() = accepted_mark;
                }
            }
            JOIN(0x8010AF48, 4);
        } while (walk_goes_on());
        return done();
    }
}

/// Answers the first object that resident_8002300C accepts within its range, or 0.
Answer object_range_search() {
    constexpr Frame frame{48, 16, s4, s5, ra, s3, s2, s1, s0};
    constexpr Entry entry{s4};
    constexpr Ref<MainActor> main{s5};
    constexpr Int count{v0};

    ROUTINE(0x8010AD64, 20) {
        // The registers are saved in two steps, with the list entry and count read in between. The
        // saved registers used by the searches may be written only after save_from.
        frame.open(1);
        entry = lists_0->list_b();
        count = lists_0->count_b();
        frame.save_from(1);
        // This must be cleared before the searches, because a null pointer afterwards is what
        // sends the search on to the second list and what reports that nothing was found.
        found_object_ptr = nullptr;
        // The walk is set up by hand here instead of through begin_list_b, so the cursor has to
        // hold the count before search_first_list starts.
        object_pass_cursor = count;
        main = main_actor;
        if (count != 0) {
            RUN(0x8010ADB4, 0x8010AE9C, search_first_list(main, entry));
        }
        BLOCK(0x8010AEAC, 5);
        if ((answer = found_object_ptr) == 0) {
            RUN(0x8010AEC0, 0x8010AF48, search_second_list(main));
            BLOCK(0x8010AF58, 2);
            answer = found_object_ptr;
        }
        JOIN(0x8010AF60, 9);
        return frame.ret();
    }
}

// ---- the grabs ----
// The actor in a0 is a record with the extended layout of main_actor.

constexpr int attach_height = -27, reach_sum_less = 12;
// The shorter reach makes it harder to get mode_2 in record_grab.
constexpr int reach_40 = 40, reach_20 = 20;  // the reach r, and while the flag halfword +0x17E is negative

/// The side test on the object's side marks +0x5F: it passes when they are 0 or their bit 0 equals the facing flag.
Answer passes_side_test(Ref<MainActor> actor, Ref<Actor> object) {
    // The flag is reduced to 0 or 1 so that it can be compared with bit 0 of the marks. Marks of 3
    // pass with the flag set and fail with it clear, marks of 2 do the opposite, and marks of 0
    // pass either way.
    constexpr Int facing_flag{v0}, side_marks{v1};

    SECTION(0x8010E264) {
        BLOCK(0x8010E264, 4);
        facing_flag = actor->facing_flag() != 0;
        side_marks = object->side_marks();
        PASS(0x8010E274, 4, !facing_flag);
        PASS(0x8010E284, 2, !facing_flag && side_marks);
        PASS(0x8010E28C, 2, !facing_flag && side_marks & 1);
        PASS(0x8010E294, 4, facing_flag);
        PASS(0x8010E2A4, 2, facing_flag && side_marks);
        return done(side_marks == 0 || (side_marks & 1) == facing_flag);
    }
}

// Called only after both grab tests have passed, as it writes to the actor without a check of its
// own.
Answer record_grab(Ref<MainActor> actor, Ref<Actor> object) {
    constexpr Int reach{v1}, angle{v0};

    SECTION(0x8010E2AC) {
        BLOCK(0x8010E2AC, 4);
        reach = reach_40;
        if (flag_halfword_negative(actor)) {
            BLOCK(0x8010E2BC, 1);
            reach = reach_20;
        }
        JOIN(0x8010E2C0, 6);
        reach -= object->height_reference();
        // With a height reference of -30 the reach of 40 becomes 70. Against a grab height of 60
        // that gives mode_2 and stores 70, while the shorter reach gives 50, so mode_1 and the 60
        // stays. Equal values give mode_2. An object with its carrying bit set gives mode_1
        // whatever the heights.
        IF (reach < actor->grab_height(), OR(0x8010E2D8, 5, object->contact_marks() & Stacking::carrying)) {
            BLOCK(0x8010E308, 1);
            actor->grab_mode() = GrabMode::mode_1;
        } else {
            BLOCK(0x8010E2EC, 7);
            actor->grab_mode() = GrabMode::mode_2;
            actor->grab_height() = reach;
        }
        JOIN(0x8010E30C, 8);
        actor->grab_state() = GrabState::grabbed;
        found_object_ptr = object;
        // With the facing flag set the actor takes the object's angle mirrored, and the mask
        // brings the negated value back into the angle range. Otherwise it takes the angle as it
        // is.
        if (actor->facing_flag()) {
            BLOCK(0x8010E32C, 5);
            angle = -object->angle_58() & angle_mask;
        } else {
            BLOCK(0x8010E340, 1);
            angle = object->angle_58();
        }
        JOIN(0x8010E344, 5);
        actor->angle_58() = angle;
        // The walk is ended here and not by the walker, which is why grab_target_walk can ignore
        // the answer of the grab test.
        end_walk();
        return done();
    }
}

/// The grab test: answers whether the actor has grabbed the object.
Answer test_grab_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Actor> object{s1};

    // Nothing is written to the actor until the resident's test and the side test have both
    // passed. The side test leaves its result as a verdict, so it is copied into answer for the
    // caller.
    ROUTINE(0x8010E240, 7) {
        frame.open();
        actor = a0, object = a1;
        CALL(resident_80024338(actor, object), 0x8010E25C, 2);
        if (!answer) goto finish;
        RUN(0x8010E264, 0x8010E2A4, passes_side_test(actor, object));
        if (!(answer = passed())) goto finish;
        RUN(0x8010E2AC, 0x8010E344, record_grab(actor, object));
        answer = true;
    finish:
        JOIN(0x8010E358, 5);
        return frame.ret();
    }
}

/// The kind-0x41 attach: the object's byte +0x2B is the word in contact_range plus half a turn, shifted right by 4.
Answer kind_41_attach(Ref<MainActor> actor, Ref<Actor> object) {
    // An object with a nonzero selector is refused before the resident is asked. No verdict is
    // given; a caller can tell an attach only by its effects, such as found_object_ptr.
    SECTION(0) {
        if (object->selector()) return done();
        BLOCK(0x00, 2);
        CALL(resident_80024338(actor, object), 0x08, 2);
        if (!answer) return done();
        BLOCK(0x10, 19);
        {
            // The word is read after the resident's test, and before the object and the actor are
            // changed.
            const s32 range_word = at<s32>(contact_range.address);
            object->contact_marks() = true;
            object->direction_byte() = to_byte_angle(range_word + half_turn);
        }
        // Where record_grab works out a height and a mode, an attach sets the fixed height of -27
        // and mode 0.
        actor->grab_height() = attach_height;
        actor->grab_state() = GrabState::attached;
        actor->grab_mode() = 0;
        found_object_ptr = object;
        end_walk();
        // The distance kept is 12 less than the sum of the reaches, so a sum of 100 gives 88.
        actor->attach_distance() = reach_sum(actor, object) - reach_sum_less;
        return done();
    }
}

// Makes the same attach for one pair handed in by a caller, without a walk or a kind test.
Answer attach_handler() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Actor> object{s0};

    ROUTINE(0x8010EFA0, 9) {
        frame.open();
        actor = a0, object = a1;
        RUN(0x8010EFC4, 0x8010EFD4, kind_41_attach(actor, object));
        JOIN(0x8010F020, 5);
        return frame.ret();
    }
}

/// Answers found_object_ptr, which the walk does not clear first.
Answer grab_target_walk() {
    // Kinds 47 and 48 go to the grab test and kind 65 to the attach; 49 to 64 and those above 65
    // are passed over. Both routes store the object and end the walk themselves. An empty list
    // still answers found_object_ptr, so an older value can come back.
    constexpr Frame frame{40, 16, s1, s2, ra, s4, s3, s0};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry entry{s2};
    constexpr Int kind{v1};

    ROUTINE(0x8010E36C, 16) {
        frame.open();
        actor = a0;
        if (!begin_list_b(entry, lists_1)) goto finish;
        BLOCK(0x8010E3AC, 2);
        s3 = scratchpad, s4 = 1;
        do {
            JOIN(0x8010E3B4, 9);
            IF (take_active(entry, object), AND(0x8010E3D8, 5, (kind = object->kind()) >= ListKind::kind_47)) {
                BLOCK(0x8010E3EC, 2);
                if (kind <= ListKind::kind_48) {
                    BLOCK(0x8010E468, 3);
                    CALL(test_grab(actor, object), 0x8010E474, 1);
                } else IF (AT(0x8010E3F4, 2, kind == ListKind::kind_65)) {
                    BLOCK(0x8010E3FC, 4);
                    RUN(0x8010E40C, 0x8010E41C, kind_41_attach(actor, object));
                }
            }
            JOIN(0x8010E478, 4);
        } while (walk_goes_on());
    finish:
        BLOCK(0x8010E488, 10);
        return frame.ret(found_object_ptr);
    }
}

/// Answers whether the grab test accepted an object of kind 0x2F or 0x30.
Answer grab_walk() {
    constexpr Frame frame{32, 16, s2, s0, ra, s1};
    constexpr Entry entry{s0};
    constexpr Ref<MainActor> actor{s2};
    // The object sits in an argument register, ready for test_grab, and is not kept across that
    // call. Code added after the call must not read it.
    constexpr Ref<Actor> object{a1};
    constexpr Int kind{v1};

    ROUTINE(0x8010F034, 14) {
        frame.open();
        actor = a0;
        if (begin_list_b(entry, lists_1)) {
            BLOCK(0x8010F06C, 1);
            s1 = scratchpad;
            do {
                JOIN(0x8010F070, 9);
                // Unlike grab_target_walk, this walk takes kinds 47 and 48 only, so it never
                // attaches to kind 65.
                IF (take_active(entry, object), AND(0x8010F094, 5, (kind = object->kind()) <= ListKind::kind_48),
                    AND(0x8010F0A8, 2, kind >= ListKind::kind_47)) {
                    BLOCK(0x8010F0B0, 2);
                    CALL(test_grab(actor, object), 0x8010F0B8, 2);
                    if (answer) {
                        BLOCK(0x8010F0C0, 2);
                        answer = true;
                        goto finish;
                    }
                }
                BLOCK(0x8010F0C8, 1);
                JOIN(0x8010F0CC, 4);
            } while (walk_goes_on());
        }
        // Reached when the list is empty and when the walk ends without a grab; a success jumps
        // past this line.
        BLOCK(0x8010F0DC, 1);
        answer = false;
    finish:
        JOIN(0x8010F0E0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010AD64, object_range_search());
BODY(stage_z, func_8010E240, test_grab_body());
BODY(stage_z, func_8010E36C, grab_target_walk());
BODY(stage_z, func_8010EFA0, attach_handler());
BODY(stage_z, func_8010F034, grab_walk());
