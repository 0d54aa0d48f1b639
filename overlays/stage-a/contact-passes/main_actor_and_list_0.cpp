// The main actor meets the records of object list 0. Three of the handlers also stand as routines of their own.
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace {

constexpr Table<u32> kind_table{0x80108FB8};
constexpr int first_kind = 8, kind_count = 89,
              byte_0C_9 = 9;      // an object whose +0x0C holds it goes to the obstacle or push-out touch
constexpr int state_value_2 = 2;  // stored into +0x05 beside the 2s of +0x00 and +0x04

constexpr Routine touch_obstacle{0x8010A9A8}, contact_and_approach_handler{0x8010C538}, touch_platform{0x8010C90C},
    touch_blocker{0x8010CD84}, touch_obstacle_or_push_out{0x8010DC80};

/// The objects of list 0, with the heading that the turning contact hands to resident_turn_direction.
struct ListObject : Actor {
    FIELD(s16, object_heading, 0x60)  // the object's heading
};

constexpr Int answer{v0};

// The touch-and-retire handler: a contact sets the object's state bytes, after a call of resident_80022D08 unless both
// 0x800BFAD7 and the object's +0x03 are nonzero.

enum RetireContact { no_touch, states_only, call_80022D08 };

Answer test_retiring_contact(Ptr<MainActor> acting_record, Ptr<Actor> object) {
    SECTION(0) {
        CALL(resident_80022F04(acting_record, object), 0x00, 2);
        if (!answer) return done(no_touch);
        IF (AT(0x08, 4, object->byte_03() != 0), AND(0x18, 4, progress_800BFAD7)) return done(states_only);
        return done(call_80022D08);
    }
}

// The turning contact handler: the object's +0x5F takes resident_turn_direction's answer plus 2. While its +0x5E is
// nonzero resident_80022D08 follows; otherwise its contact code is passed on.

enum TurningContact { no_contact, byte_5E_set, byte_5E_clear };

Call measure_object_turn(Ptr<ListObject> object) {
    return resident_turn_direction(s16(at<s16>(contact_angle.address) + half_turn), object->object_heading(), 1);
}

/// `ready_a2`: the routine of its own names the 1 that its next calls take in a2 as set ahead of the test.
Answer test_turning_contact(Ptr<MainActor> acting_record, Ptr<ListObject> object, Int contact_code,
                            bool ready_a2 = false) {
    SECTION(0) {
        CALL(resident_8001F40C(acting_record, object, 1), 0x00, 3);
        if ((contact_code = answer) < 0) return done(no_contact);
        BLOCK(0x0C, 4);
        if (ready_a2) a2 = 1;
        if (!object->byte_5E()) return done(byte_5E_clear);
        BLOCK(0x1C, 5);
        return done(contacts_stopped(acting_record) ? no_contact : byte_5E_set);
    }
}

Answer turn_then_call_80022D08(Ptr<MainActor> acting_record, Ptr<ListObject> object) {
    SECTION(0) {
        CALL(measure_object_turn(object), 0x00, 10);
        store_turn_direction(object->turn_code(), answer);
        CALL(angle_then_resident_80022D08(acting_record, object, 0), 0x28, 2);
        return done();
    }
}

Call pass_on_turning_contact(Ptr<MainActor> acting_record, Ptr<ListObject> object, s32 side, s32 contact_code) {
    store_turn_direction(object->turn_code(), side);
    return resident_8001FF7C(acting_record, object, contact_code, 1);
}

// The angle-marking contact handler: the object's contact mark takes the contact angle, and its state bytes are set
// unless resident_8001FF7C answers 1.

constexpr int ends_handler = 1;

Call mark_contact_angle(Ptr<MainActor> acting_record, Ptr<Actor> object, s32 contact_code) {
    object->contact_mark() = to_byte_angle(contact_angle + half_turn);
    return resident_8001FF7C(acting_record, object, contact_code, 1);
}

Answer main_actor_meets_list_0() {
    constexpr Frame frame{48, 16, s2, s5, ra, s4, s3, s1, s0};
    constexpr Ref<MainActor> acting_record{s2};  // the routine's a0: main_actor in the dispatcher's call
    constexpr Ref<ListObject> object{s0};
    constexpr Entry entry{s5};
    constexpr Int index{v1}, contact_code{s1}, count{v0};

    STORES(0x8010E4D0, 0x8010E4D8, 0x8010E4EC, 0x8010E4F0, 0x8010E4F4, 0x8010E4F8, 0x8010E4FC, 0x8010E500, 0x8010E524,
           0x8010E644, 0x8010E64C, 0x8010E6BC, 0x8010E6D0, 0x8010E710, 0x8010E754, 0x8010E764, 0x8010E768, 0x8010E76C,
           0x8010E774);
    ROUTINE(0x8010E4CC, 17) {
        // The list and the count are read between the second save and the others.
        frame.open(2);
        entry = lists_0->list_a();
        // The count is read once and stored through v0, which an empty list returns with.
        count = lists_0->count_a();
        frame.save_from(2);
        object_pass_cursor = count;
        acting_record = a0, v1 = scratchpad;  // the cursor is addressed from it
        if (!count) goto finish;
        BLOCK(0x8010E510, 2);
        s3 = 2, s4 = scratchpad;
        do {
            JOIN(0x8010E518, 9);
            if (!take_taking_part(entry, object)) goto loop_tail;
            BLOCK(0x8010E53C, 4);
            if (object->byte_0C() == byte_0C_9) {
                BLOCK(0x8010E54C, 2);
                CALL(touch_obstacle_or_push_out(acting_record, object), 0x8010E554, 2);
                goto next;
            }
            BLOCK(0x8010E55C, 6);
            if (u32(index = object->kind() - first_kind) >= kind_count) goto loop_tail;
            BLOCK(0x8010E574, 7);
            JUMP(kind_table[index])
            CASE(0x8010E590, 3) CALL(touch_obstacle(acting_record, object), 0x8010E59C, 2);
            CASE(0x8010E5A4, 3) CALL(resident_800205CC(acting_record, object), 0x8010E5B0, 2);
            CASE(0x8010E5B8, 3) CALL(touch_blocker(acting_record, object), 0x8010E5C4, 2);
            CASE(0x8010E5CC, 3) CALL(contact_and_approach_handler(acting_record, object), 0x8010E5D8, 2);
            CASE(0x8010E5E0, 3) CALL(touch_platform(acting_record, object), 0x8010E5EC, 2);
            CASE(0x8010E5F4, 3) {
                RUN(0x8010E600, 0x8010E618, test_retiring_contact(acting_record, object));
                if (verdict() == no_touch) goto next;
                if (verdict() == states_only) goto set_bytes_to_2;
                BLOCK(0x8010E628, 8);
                CALL(angle_then_resident_80022D08(acting_record, object, 0), 0x8010E648, 2);
                object->flags() = ActorFlag::flag_0x02;
                goto retire;
            }
            CASE(0x8010E650, 4) {
                RUN(0x8010E660, 0x8010E67C, test_turning_contact(acting_record, object, contact_code));
                SELECT(verdict())
                WHEN(byte_5E_set) {
                    BLOCK(0x8010E690, 7);
                    RUN(0x8010E6AC, 0x8010E6D4, turn_then_call_80022D08(acting_record, object));
                }
                WHEN(byte_5E_clear) {
                    BLOCK(0x8010E6DC, 7);
                    CALL(measure_object_turn(object), 0x8010E6F8, 7);
                    CALL(pass_on_turning_contact(acting_record, object, answer, contact_code), 0x8010E714, 2);
                }
            }
            CASE(0x8010E71C, 4) {
                CALL(resident_8001F40C(acting_record, object, 1), 0x8010E72C, 2);
                if (answer < 0) goto next;
                BLOCK(0x8010E734, 9);
                CALL(mark_contact_angle(acting_record, object, answer), 0x8010E758, 3);
                if (answer == ends_handler) goto next;
            set_bytes_to_2:
                BLOCK(0x8010E764, 1);
                object->flags() = ActorFlag::flag_0x02;
            retire:
                JOIN(0x8010E768, 4);
                object->main_state() = Life::state_2;
                object->state() = state_value_2;
                object->sub_state() = 0;
                goto loop_tail;
            }
            CASE(0x8010E778, 4) {
                CALL(resident_80020364(acting_record, object, 0), 0x8010E788);
            loop_tail:
                BLOCK(0x8010E788, 1);
                v1 = scratchpad;
            }
            ALSO(0x8010E788);
            END_JUMP
        next:
            JOIN(0x8010E78C, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010E79C, 9);
        return frame.ret();
    }
}

Answer touch_and_retire() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> acting_record{s1};
    constexpr Ref<Actor> object{s0};

    STORES(0x8010F618, 0x8010F620, 0x8010F624, 0x8010F678, 0x8010F680, 0x8010F684, 0x8010F688, 0x8010F68C);
    ROUTINE(0x8010F614, 7) {
        frame.open();
        acting_record = a0, object = a1;
        RUN(0x8010F630, 0x8010F648, test_retiring_contact(acting_record, object));
        if (verdict() == no_touch) goto finish;
        if (verdict() == call_80022D08) {
            BLOCK(0x8010F658, 9);
            CALL(angle_then_resident_80022D08(acting_record, object, 0), 0x8010F67C, 1);
        }
        JOIN(0x8010F680, 4);
        v0 = Life::state_2;  // on both ways in, the object's state bytes are stored from it
        switch_to_state_2(object);
    finish:
        JOIN(0x8010F690, 5);
        return frame.ret();
    }
}

Answer turning_contact() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Ref<MainActor> acting_record{s2};
    constexpr Ref<ListObject> object{s1};
    constexpr Int contact_code{s0};

    STORES(0x8010F6A8, 0x8010F6B0, 0x8010F6BC, 0x8010F6C4, 0x8010F720, 0x8010F734, 0x8010F774);
    ROUTINE(0x8010F6A4, 9) {
        frame.open();
        acting_record = a0, object = a1;
        RUN(0x8010F6C8, 0x8010F6E4, test_turning_contact(acting_record, object, contact_code, true));
        SELECT(verdict())
        WHEN(byte_5E_set) {
            BLOCK(0x8010F6F8, 6);
            s0 = scratchpad;
            RUN(0x8010F710, 0x8010F738, turn_then_call_80022D08(acting_record, object));
        }
        WHEN(byte_5E_clear) {
            BLOCK(0x8010F740, 7);
            CALL(measure_object_turn(object), 0x8010F75C, 7);
            CALL(pass_on_turning_contact(acting_record, object, answer, contact_code), 0x8010F778);
        }
        BLOCK(0x8010F778, 6);
        return frame.ret();
    }
}

/// Whether the resident answer ends the handler. The 2 of the state stores is readied in v0 behind the test, either
/// way.
bool ends_handler_then_ready_state_2() {
    const bool ends = answer == ends_handler;
    v0 = Life::state_2;
    return ends;
}

Answer angle_marking_contact() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> acting_record{s1};
    constexpr Ref<Actor> object{s0};

    STORES(0x8010F360, 0x8010F368, 0x8010F370, 0x8010F3A4, 0x8010F3B4, 0x8010F3B8, 0x8010F3BC, 0x8010F3C0);
    ROUTINE(0x8010F35C, 8) {
        frame.open();
        acting_record = a0, object = a1;
        CALL(resident_8001F40C(acting_record, object, 1), 0x8010F37C, 3);
        a2 = answer;  // the code is taken into a2 ahead of its test, so a miss leaves it there too
        if (answer < 0) goto finish;
        BLOCK(0x8010F388, 8);
        CALL(mark_contact_angle(acting_record, object, answer), 0x8010F3A8, 3);
        if (!ends_handler_then_ready_state_2()) {
            BLOCK(0x8010F3B4, 4);
            switch_to_state_2(object);
        }
    finish:
        JOIN(0x8010F3C4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010E4CC, main_actor_meets_list_0());
BODY(stage_a, func_8010F35C, angle_marking_contact());
BODY(stage_a, func_8010F614, touch_and_retire());
BODY(stage_a, func_8010F6A4, turning_contact());
