// Handlers that mark or restart an object that the acting record touches, and two wrappers that pass an object's
// part record 0 on to another routine.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/contact-reactions/contact_reactions.h"

namespace stage_d::contact_reactions {
namespace {

/// What the object's +0x2B says after a touch: 2 or 4 by the turn test of contact_angle.
enum TouchSide : u8 { turn_answer_nonzero = 4, turn_answer_0 = 2 };
/// The state that a touched object starts again in.
constexpr u8 restarted = 2;
/// The acting record's +0x164 with which it compares its +0x147 with the object's +0x47.
constexpr u8 compares_147 = 5;

/// Marks the object with the side of the touch; answers 1 for a touch, else 0.
Answer mark_touch_side() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> acting{s1}, object{s0};

    ROUTINE(0x80114DF4, 7) {
        frame.open();
        acting = a0;
        object = a1;
        CALL(resident_80022F04(acting, object), 0x80114E10, 2);
        if (v0 == 0) goto no_contact;
        BLOCK(0x80114E18, 4);
        CALL(resident_turn_direction(0, at<s16>(contact_angle.address), 0), 0x80114E28, 2);
        if (v0 != 0) {
            BLOCK(0x80114E30, 2);
            v0 = turn_answer_nonzero;
        } else {
            BLOCK(0x80114E38, 1);
            v0 = turn_answer_0;
        }
        JOIN(0x80114E3C, 6);
        object->byte_2B() = v0;
        CALL(resident_8001E860(acting, object, 0, 0), 0x80114E54, 2);
        v0 = 1;
        goto out;
    no_contact:
        BLOCK(0x80114E5C, 1);
        v0 = 0;
    out:
        JOIN(0x80114E60, 5);
        return frame.ret();
    }
}

void restart(Ptr<Actor> object) {
    object->kind_active_byte() = ActorFlag::flag_0x02;
    object->main_state() = restarted;
    object->state() = 0;
}

/// Restarts a touched object, unless the acting record's +0x164 is 5 and its +0x147 equals the object's +0x47.
Answer restart_touched() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> acting{a0};
    constexpr Ref<PartedObject> object{s0};

    ROUTINE(0x80114E74, 7) {
        frame.open();
        object = a1;
        if (acting->contact_kind() == compares_147) {
            BLOCK(0x80114E90, 5);
            if (acting->byte_147() == object->byte_47()) goto out;
        }
        BLOCK(0x80114EA4, 2);
        CALL(resident_80022F04(a0.as<Record>(), a1.as<Record>()), 0x80114EAC, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80114EB4, 4);
        restart(object);
        object->byte_06() = 0;
    out:
        JOIN(0x80114EC4, 4);
        return frame.ret();
    }
}

/// The object's parts 0 then 1: the first that the acting record touches ends the pass, and its answer is
/// the result.
Answer contact_parts_0_and_1() {
    constexpr Frame frame{40, 16, s3, s2, s1, s4, s0, ra};
    constexpr Ref<Actor> acting{s3}, object{s2}, cursor{s0};  // the word at cursor+0xC0 is the part in hand
    constexpr Int tested{s1}, base{s4};

    ROUTINE(0x80114ED4, 12) {
        frame.open();
        acting = a0;
        object = a1;
        tested = 0;
        base = scratchpad;
        cursor = object;
        do {
            JOIN(0x80114F04, 5);
            CALL(test_part_80023D48(acting, object, cursor->part(0), 0), 0x80114F18, 2);
            tested = tested + 1;
            if (v0 != 0) {
                BLOCK(0x80114F20, 2);
                end_walk();
                goto out;
            }
            BLOCK(0x80114F28, 3);
            cursor = word(cursor) + 4;
        } while (tested < 2);
    out:
        BLOCK(0x80114F34, 8);
        return frame.ret();
    }
}

/// Restarts a touched object and ends the pass.
Answer restart_and_end_pass() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> object{s0};

    ROUTINE(0x80114F54, 5) {
        frame.open();
        object = a1;
        CALL(resident_80022F04(a0.as<Record>(), a1.as<Record>()), 0x80114F68, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80114F70, 5);
        restart(object);
        end_walk();
    out:
        JOIN(0x80114F84, 4);
        return frame.ret();
    }
}

/// Passes the object's part record 0 to the callee as its third argument and answers what the callee answers.
Answer pass_part_0(Routine callee) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x80115084, 5) {
        frame.open();
        CALL(callee(a0, a1, object->part(0)), 0x80115098, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::contact_reactions

BODY(stage_d, func_80114DF4, contact_reactions::mark_touch_side());
BODY(stage_d, func_80114E74, contact_reactions::restart_touched());
BODY(stage_d, func_80114ED4, contact_reactions::contact_parts_0_and_1());
BODY(stage_d, func_80114F54, contact_reactions::restart_and_end_pass());
BODY(stage_d, func_80115084, contact_reactions::pass_part_0(resident_8001F650));
BODY(stage_o, func_8010BB20, stage_d::contact_reactions::pass_part_0(resident_8001F650));
// The second wrapper's callee is the stage A routine that stands here too: a part contact that may move the acting
// record and writes state bytes of both.
BODY(stage_d, func_801150A8, contact_reactions::pass_part_0(touch_at_linked_record));
