// The contact and side test of stage S's object walks: one listed object against an actor. Unless the resident test
// answers 0, the object is marked with how close they are, the side test records whether the object lies a
// quarter turn to one side or the other of the actor's side heading, and, when the two overlap, the actor is set just
// outside the object.
#include "game/contact.h"
#include "game/side_turn.h"

namespace stage_s::contact_test {
namespace {

using namespace side_turn;

/// The object's contact mark: written 1 once the resident test passes, then 2 within the reaches and the margin.
enum ContactMark : u8 { resident_test_holds = 1, reach_test_holds = 2 };

constexpr s32 reach_margin = 80;

/// The two reaches, the actor's read first; the overlap is measured by them and the actor set out by them.
s32 summed_reach(Ptr<Actor> actor, Ptr<Actor> object) {
    const s32 actor_reach = actor->reach();
    return actor_reach + object->reach();
}

/// a0: the actor, a1: the listed object.
Answer test_contact_and_side() {
    constexpr Frame frame{40, 16, s2, ra, s1, s3, s0};
    // The actor: main_actor in the object list pass, the actor that 0x80109E70's first-list walk is given; MainActor's
    // fields reach its offsets.
    constexpr Ref<MainActor> actor{s2};
    constexpr Ref<Actor> object{s1};
    // The push angle: the direction angle that the resident test leaves, turned half a turn.
    constexpr Int push_angle{s3}, side_heading_less_1024{s0}, dx{s0};
    constexpr Int reach{a0}, distance{v1};

    ROUTINE(0x80109180, 11) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(resident_8002300C(actor, object, object->reach() << 2), 0x801091AC, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801091B4, 8);
        push_angle = u16(push_direction_angle) + half_turn;
        object->contact_mark() = resident_test_holds;
        if (object_gate_byte != 0) goto reach_test;
        BLOCK(0x801091D4, 14);
        CALL(measure_direction_to(actor, object, side_heading_less_1024), 0x8010920C, 7);
        RUN(0x80109228, 0x80109294, record_side(actor, side_heading_less_1024));
    reach_test:
        JOIN(0x801092B0, 9);
        reach = summed_reach(actor, object);
        distance = u16(contact_distance);
        if (reach + reach_margin < distance) goto finish;
        BLOCK(0x801092D4, 4);
        object->contact_mark() = reach_test_holds;
        if (reach < distance) goto finish;
        BLOCK(0x801092E4, 7);
        CALL(resident_cos(s16(push_angle)), 0x80109300, 9);
        dx = mul(v0, summed_reach(actor, object)) >> 12;
        CALL(resident_sin(s16(push_angle)), 0x80109324, 14);
        {
            const s32 dz = mul(v0, summed_reach(actor, object)) >> 12;
            actor->x() = u16(object->x()) + dx;
            actor->z() = u16(object->z()) - dz;
        }
    finish:
        JOIN(0x8010935C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::contact_test

BODY(stage_s, func_80109180, stage_s::contact_test::test_contact_and_side());
BODY(stage_t, func_801090F0, stage_s::contact_test::test_contact_and_side());
BODY(stage_u, func_801090DC, stage_s::contact_test::test_contact_and_side());
