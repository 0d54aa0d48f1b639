// Object contact handlers: each hands an actor record and an object record (in three of them also the word that the
// object holds at +0xC0) to a contact routine of the stage or of the resident program, and makes a few writes by its
// answer.
#include "game/contact_steps.h"
#include "game/contact_window.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/stage-e/routines.h"

namespace stage_e_object_contacts {
namespace {

/// The actor record X of the handlers, with the halfword that the first of them stores.
struct ContactActor : Actor {
    FIELD(u16, half_6A, 0x6A)  // where its role is not known
};

constexpr u16 value_6A = 0x8700;  // stored into the actor's +0x6A once all three gates are open
constexpr s16 least_y = -0x987;   // the third gate: closed while the actor's y is less than it
constexpr int argument_1200 = 0x1200;
constexpr s32 fixed_window = 0x78;  // the vertical window's fixed value, in place of the object's offset and span
constexpr u8 value_2B = 2;
constexpr u8 value_47 = 2;      // in the object's +0x47: it selects the first branch
constexpr u8 value_5F = 0x10;   // in the actor's +0x5F: it selects the y write
constexpr u32 bit_0x80 = 0x80;  // of resident_8001DC9C's answer: it stores value_2B

/// The stage's contact on the pair and the word at +0xC0; when it answers 2 (the actor set on top) and three gates are
/// open (progress_800BF80D clear, bit 0x02 of 0x800BFE56 clear, the actor's y not less than the least), stores +0x6A.
Answer contact_then_store_6A() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ContactActor> actor{s0};  // X
    constexpr Ref<ListedObject> object{a1};
    constexpr Int answer{v0};

    ROUTINE(0x801103C0, 6) {
        frame.open();
        actor = a0;
        CALL(stage_e::range_and_angle_contact_at_placement(actor, object, object->anchor_record()), 0x801103D8, 3);
        {
            const bool on_top = answer == ContactResult::on_top;
            v0 = progress_page;  // as the game leaves it, on top or not
            if (!on_top) goto out;
        }
        BLOCK(0x801103E4, 4);
        if (progress_800BF80D != 0) goto out;
        BLOCK(0x801103F4, 5);
        if ((v0 = progress_800BFE56 & progress_800BFE56_bit_02)) goto out;
        BLOCK(0x80110408, 5);
        v0 = s16(value_6A);
        if (actor->y() < least_y) goto out;
        BLOCK(0x8011041C, 1);
        actor->half_6A() = value_6A;
    out:
        JOIN(0x80110420, 4);
        return frame.ret();
    }
}

/// An object whose +0x47 is 2 goes to resident_80022E04 and, when accepted, resident_8001E860, and ends the pass; any
/// other goes to resident_80020F7C, unless the actor's +2 is 0 and the object is the main actor's word at +0x158.
Answer handle_object_by_byte_47() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<Actor> actor{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80110430, 9) {
        frame.open();
        actor = a0;
        object = a1;
        if (object->byte_47() != value_47) goto byte_47_not_2;
        BLOCK(0x80110454, 3);
        CALL(resident_80022E04(actor, object, object->anchor_record()), 0x80110460, 2);
        if (!answer) {
            v0 = value_5F;  // the constant of the next test, as the game leaves it
            goto out;
        }
        BLOCK(0x80110468, 4);
        if (actor->byte_5F() == value_5F) {
            BLOCK(0x80110478, 10);
            const u16 x_84 = actor->vertical_offset();
            const u16 r_30 = object->anchor_record()->y();
            const u16 o_86 = object->vertical_span();
            actor->y() = x_84 + r_30 + (o_86 - u16(object->vertical_offset()));
        }
        JOIN(0x801104A0, 4);
        CALL(resident_8001E860(actor, object, object->anchor_record(), argument_1200), 0x801104B0, 3);
        v0 = scratchpad;
        end_walk();
        goto out;
    byte_47_not_2:
        BLOCK(0x801104BC, 4);
        if (actor->byte_02() == 0) {
            BLOCK(0x801104CC, 5);
            v0 = object;
            if (object == main_actor->excluded_record()) goto out;
        }
        BLOCK(0x801104E0, 4);
        CALL(resident_80020F7C(actor, object, object->anchor_record(), argument_1200), 0x801104F0);
    out:
        BLOCK(0x801104F0, 5);
        return frame.ret();
    }
}

/// The resident test, a vertical window with a fixed value in place of the object's offset and span, and the resident
/// reaction; bit 0x80 of its answer stores 2 into the actor's +0x2B, and the pass ends whatever it answers.
Answer react_within_window() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> actor{s0}, object{s1};
    constexpr Int answer{v0};

    ROUTINE(0x801105B8, 7) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(resident_80022F04(actor, object), 0x801105D4, 2);
        if (!answer) goto out;
        BLOCK(0x801105DC, 13);
        {
            const u16 y = actor->y();
            const s32 dy = y - u16(object->y());
            const s32 offset_and_window = u16(actor->vertical_offset()) + fixed_window;
            const bool within = in_contact_window(dy, offset_and_window, actor->height() + fixed_window);
            v0 = within ? 0 : 1;
        }
        if (v0) goto out;
        BLOCK(0x80110610, 4);
        CALL(resident_8001DC9C(actor, object, 0, 1), 0x80110620, 3);
        if (answer & bit_0x80) {
            BLOCK(0x8011062C, 1);
            actor->byte_2B() = value_2B;
        }
        JOIN(0x80110630, 2);
        v0 = scratchpad;
        end_walk();
    out:
        JOIN(0x80110638, 5);
        return frame.ret();
    }
}

/// An object whose +0x47 is 2 takes the stage's contact, any other resident_8001F650; answers what they answer.
Answer contact_by_byte_47() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> actor{a0};
    constexpr Ref<ListedObject> object{a1};

    ROUTINE(0x8011064C, 6) {
        frame.open();
        if (object->byte_47() != value_47) goto byte_47_not_2;
        BLOCK(0x80110664, 3);
        CALL(stage_e::range_and_angle_contact_at_placement(actor, object, object->anchor_record()), 0x80110670, 2);
        goto out;
    byte_47_not_2:
        BLOCK(0x80110678, 3);
        CALL(resident_8001F650(actor, object, object->anchor_record()), 0x80110684);
    out:
        BLOCK(0x80110684, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_object_contacts

BODY(stage_e, func_801103C0, stage_e_object_contacts::contact_then_store_6A());
BODY(stage_e, func_80110430, stage_e_object_contacts::handle_object_by_byte_47());
BODY(stage_e, func_801105B8, stage_e_object_contacts::react_within_window());
BODY(stage_e, func_8011064C, stage_e_object_contacts::contact_by_byte_47());
