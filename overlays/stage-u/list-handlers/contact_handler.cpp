// A contact handler of stage U's list walks: once two records have contact, the second's contact flag is set; when
// resident_8001E860 answers bit 0x80, the second is also made inactive and put in state 2, 6. Either way the walk that
// called ends after the entry in hand.
#include "game/chain_record.h"
#include "game/object_walk.h"
#include "game/services.h"

namespace stage_u::list_handlers {
namespace {

constexpr s32 response_256 = 256;  // resident_8001E860's a3

/// In the contact flags: the first record's with bit 0x80 in the answer, the second's after any contact.
constexpr u8 first_flag = 2, second_flag = 1;

/// The states that the second record is put in with bit 0x80 in the answer.
constexpr u8 state_6 = 6, sub_state_0 = 0;

/// a0: the first record, a1: the second.
Answer handle_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> second{s0}, first{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80109D94, 7) {
        frame.open();
        first = a0;
        second = a1;
        CALL(test_actor_contact(first, second), 0x80109DB0, 2);
        if (answer == 0) goto finish;
        BLOCK(0x80109DB8, 4);
        CALL(resident_8001E860(first, second, 0, response_256), 0x80109DC8, 3);
        if (!(answer & ReactionAnswer::goes_on)) goto mark;
        BLOCK(0x80109DD4, 6);
        first->contact_flag() = first_flag;
        second->flags() = ActorFlag::dealt_with;
        second->main_state() = Life::state_2;
        second->state() = state_6;
        second->sub_state() = sub_state_0;
    mark:
        JOIN(0x80109DEC, 4);
        second->contact_flag() = second_flag;
        end_walk();
    finish:
        JOIN(0x80109DFC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::list_handlers

BODY(stage_u, func_80109D94, stage_u::list_handlers::handle_contact());
