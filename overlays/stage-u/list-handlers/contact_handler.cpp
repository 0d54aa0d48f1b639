// A contact handler of stage U's list walks: once two records touch, the first rebounds from the second, which is
// marked; a rebound that lets the first fly on also takes the second out of the walks and sets it ending. Either way
// the walk that called ends after the entry in hand.
#include "game/chain_record.h"
#include "game/object_walk.h"
#include "game/services.h"

namespace stage_u::list_handlers {
namespace {

constexpr s32 rebound_manner = 256;  // what contact_response is given as its manner

/// In the event bytes: the first record's after the second was taken out, the second's after any rebound.
constexpr u8 took_out = 2, rebounded_from = 1;

/// The states that a rebound which flies on sets the second record in.
constexpr u8 taken_state = 6, taken_sub_state = 0;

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
        CALL(contact_response(first, second, nullptr, rebound_manner), 0x80109DC8, 3);
        if (!(answer & ReactionAnswer::goes_on)) goto mark;
        BLOCK(0x80109DD4, 6);
        first->event() = took_out;
        second->flags() = ActorFlag::dealt_with;
        second->main_state() = Life::state_2;
        second->state() = taken_state;
        second->sub_state() = taken_sub_state;
    mark:
        JOIN(0x80109DEC, 4);
        second->event() = rebounded_from;
        end_walk();
    finish:
        JOIN(0x80109DFC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::list_handlers

BODY(stage_u, func_80109D94, stage_u::list_handlers::handle_contact());
