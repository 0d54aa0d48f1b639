// Three contact handlers of the object passes: each asks whether the actor reaches an object, may note
// it as the object that the actor faces, and keeps the actor outside the object's circle. No caller reads v0.
#include "game/stage-g/target_claim.h"

namespace stage_i::contact_handlers {
namespace {

/// Actor A: the main actor, or the actor that the caller passes.
struct ContactActor : Actor {
    FIELD(u8, byte_61, 0x61)          // 128 keeps meet_kinds_14_and_15 from writing facing_target_mark
    FIELD(s16, flag_word_17E, 0x17E)  // bit 15 or bit 9 keeps a handler from the facing step
};

/// Object B, the object of the list that the actor meets.
struct ContactObject : Actor {
    FIELD(u8, mark, 0x2B)  // set to 1 when the actor faces it
};

/// Added to the object's collision radius for the reach that meet_kind_8 and meet_kind_75 pass to resident_8002300C.
constexpr s32 reach_margin = 150;
/// Bit 1 of the object's flags: for meet_kind_8 a zone object, which is marked and never moved against; for
/// meet_kind_75 only no facing.
constexpr u8 zone_object = ActorFlag::flag_0x02, no_facing = ActorFlag::flag_0x02;
/// The bit of the actor's +0x17E (read as u16) that keeps meet_kind_75 from the facing step.
constexpr u16 no_facing_bit_9 = 0x200;
/// The zone mark +0x29 and the mark +0x2B that an object gets when the actor faces it.
constexpr u8 in_zone = 1, faced = 1;
/// Of kinds 14 and 15, the one whose facing writes 0x4400 to facing_target_code.
constexpr u8 kind_14 = 14;
/// The facing tolerance: the turn from the actor's heading to the contact, as fine_angle_difference gives it, counts
/// as facing up to this either way, an eighth of a turn for the first two handlers and a quarter for the third.
constexpr s32 facing_tolerance = 16 * eighth_turn, wide_facing_tolerance = 16 * quarter_turn;
/// The actor's +0x61 value that keeps meet_kinds_14_and_15 from writing facing_target_mark.
constexpr u8 no_mark_61 = 0x80;
/// What the facing step writes to facing_target_mark.
constexpr u8 facing_target_mark_75 = 75, facing_target_mark_77 = 77;

/// Notes the object as the one that the actor faces, with its code and its mark.
void note_facing_target(u16 code, Ptr<ContactObject> object, u8 mark) {
    facing_target_code = code;
    facing_target_ptr = object;
    facing_target_mark = mark;
}

/// a0: the actor, a1: an object of kind 8. Zone objects are only marked; the others push the actor out.
Answer meet_kind_8() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ContactActor> actor{s2};
    constexpr Ref<ContactObject> object{s1};
    constexpr Int angle{s0}, turn{v0};

    ROUTINE(0x801097DC, 10) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(resident_8002300C(actor, object, object->collision_radius() + reach_margin), 0x80109804, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010980C, 5);
        angle = contact_direction();
        if (actor->flag_word_17E() < 0) goto zone_test;  // bit 15
        BLOCK(0x80109820, 3);
        if (object_gate_byte != 0) goto zone_test;
        BLOCK(0x8010982C, 4);
        if ((object->flags() & zone_object) != 0) goto zone_test;
        BLOCK(0x8010983C, 5);
        turn = fine_angle_difference(angle, u16(actor->heading()));
        if (turn >= 0) goto at_0x80109854;
        BLOCK(0x80109850, 1);
        turn = -turn;
        JOIN(0x80109854, 3);
        if (turn > facing_tolerance) goto zone_test;
        BLOCK(0x80109860, 4);
        note_facing_target(FacingTargetCode::code_1400, object, facing_target_mark_75);
    zone_test:
        JOIN(0x80109870, 4);
        if ((object->flags() & zone_object) == 0) goto push_out;
        BLOCK(0x80109880, 5);
        if (object->collision_radius() < s32(contact_distance)) goto finish;
        BLOCK(0x80109894, 2);
        object->zone_mark() = in_zone;
        goto finish;

    push_out:
        BLOCK(0x8010989C, 8);
        if (reach_sum(actor, object) < s32(contact_distance)) goto finish;
        BLOCK(0x801098BC, 15);
        CALL(resident_cos(angle + half_turn), 0x801098F8, 9);
        a0 = angle + half_turn;
        angle = along_reach(actor, object, v0);
        CALL(resident_sin(a0), 0x8010991C, 13);
        place_beside(actor, object, angle, along_reach(actor, object, v0));
    finish:
        JOIN(0x80109950, 7);
        return frame.ret();
    }
}

/// a0: the actor, a1: an object of kind 75. The actor is pushed out of it; one that it faces is noted as the faced
/// object.
Answer meet_kind_75() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ContactActor> actor{s2};
    constexpr Ref<ContactObject> object{s1};
    constexpr Int angle{s0}, turn{v0};

    ROUTINE(0x8010996C, 10) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(resident_8002300C(actor, object, object->collision_radius() + reach_margin), 0x80109994, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010999C, 6);
        angle = contact_direction();
        if ((u16(actor->flag_word_17E()) & no_facing_bit_9) != 0) goto push_out;
        BLOCK(0x801099B4, 3);
        if (object_gate_byte != 0) goto push_out;
        BLOCK(0x801099C0, 4);
        if ((object->flags() & no_facing) != 0) goto push_out;
        BLOCK(0x801099D0, 5);
        turn = fine_angle_difference(angle, u16(actor->heading()));
        if (turn >= 0) goto at_0x801099E8;
        BLOCK(0x801099E4, 1);
        turn = -turn;
        JOIN(0x801099E8, 3);
        if (turn > facing_tolerance) goto push_out;
        BLOCK(0x801099F4, 4);
        note_facing_target(FacingTargetCode::code_1200, object, facing_target_mark_75);
    push_out:
        JOIN(0x80109A04, 8);
        if (reach_sum(actor, object) < s32(contact_distance)) goto finish;
        BLOCK(0x80109A24, 12);
        CALL(resident_cos(angle + half_turn), 0x80109A54, 9);
        a0 = angle + half_turn;
        angle = along_reach(actor, object, v0);
        CALL(resident_sin(a0), 0x80109A78, 13);
        place_beside(actor, object, angle, along_reach(actor, object, v0));
    finish:
        JOIN(0x80109AAC, 7);
        return frame.ret();
    }
}

/// a0: the actor, a1: an object of kind 14 or 15. Any contact sets the actor onto the object's circle; one
/// within a quarter turn ahead is the facing target, with the contact's direction, and gets its mark.
Answer meet_kinds_14_and_15() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ContactActor> actor{s2};
    constexpr Ref<ContactObject> object{s1};
    constexpr Int x{s0}, angle{v1}, turn{v0};
    constexpr Var<u16> code{v0};

    ROUTINE(0x80109AC8, 10) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(resident_8002300C(actor, object, object->collision_radius()), 0x80109AF0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80109AF8, 3);
        // The whole word at 0x1F80009C, not its low 12 bits.
        CALL(resident_cos(contact_angle + half_turn), 0x80109B04, 11);
        a0 = contact_angle + half_turn;
        x = along_reach(actor, object, v0);
        CALL(resident_sin(a0), 0x80109B30, 14);
        place_beside(actor, object, x, along_reach(actor, object, v0));
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x80109B68, 9);
        angle = contact_direction();
        facing_target_angle = angle;
        turn = fine_angle_difference(angle, u16(actor->heading()));
        if (turn >= 0) goto at_0x80109B90;
        BLOCK(0x80109B8C, 1);
        turn = -turn;
        JOIN(0x80109B90, 3);
        if (turn > wide_facing_tolerance) goto finish;
        BLOCK(0x80109B9C, 3);
        if (object->kind() != kind_14) goto at_0x80109BB0;
        BLOCK(0x80109BA8, 2);
        code = FacingTargetCode::code_4400;
        goto note_target;
        BLOCK(0x80109BB0, 1);
        code = FacingTargetCode::code_4800;
    note_target:
        JOIN(0x80109BB4, 9);
        facing_target_code = code;
        facing_target_ptr = object;
        object->mark() = faced;
        if (actor->byte_61() == no_mark_61) goto finish;
        BLOCK(0x80109BD8, 6);
        facing_target_mark = facing_target_mark_77;
    finish:
        JOIN(0x80109BF0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::contact_handlers

BODY(stage_i, func_801097DC, stage_i::contact_handlers::meet_kind_8());
BODY(stage_i, func_8010996C, stage_i::contact_handlers::meet_kind_75());
BODY(stage_i, func_80109AC8, stage_i::contact_handlers::meet_kinds_14_and_15());
