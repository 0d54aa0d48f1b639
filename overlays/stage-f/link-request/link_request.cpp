// The link request actor: it holds one linked record for as long as other stage code posts a request for it, and
// drops the link when the request stops, names another index, or resident_8006EFF4 answers nonzero for the index.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_f_link_request {
namespace {

// A request byte carries the index in its low four bits, so 0 to 15, and bit 0x40 says that it is
// posted: 0x43 asks for index 3, while 0x03 counts as no request.
constexpr u8 request_posted = 0x40, request_index = 0x0F;

struct Linked : Record {
    FIELD(u8, state, 0x04)  // below 2, dropping the link sets it to 3; from 2 on the link is forgotten untouched
};

struct LinkRequestActor : Actor {
    FIELD(Ptr<Linked>, link, 0x10)  // 0 when none is held
    FIELD(u8, link_index, 0x46)     // 255 after the set-up
};

struct State {
    enum : u8 { set_up, run, state_2, state_3 };  // 2 moves on to 3, 3 calls resident_8007A624 on every run
};

// The index 255 lies outside 0 to 15, so it equals no requested index. This state_3 is written to
// the linked record; State::state_3 is the actor's own state.
constexpr u8 set_up_index = 255, forgotten_from = 2, state_3 = 3;

Answer link_request_actor() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<LinkRequestActor> self{s1};
    constexpr Int index{s0}, state{v1}, request{v0}, answer_8006EFF4{v0}, held{v0};
    constexpr Ref<Linked> linked{v1};

    STORES(0x80115178, 0x80115180, 0x80115184, 0x801151AC, 0x801151C4, 0x801151D0, 0x801151D4, 0x801151D8, 0x801151E4,
           0x80115220, 0x80115224, 0x8011529C, 0x801152A4, 0x801152C0, 0x801152D8, 0x80115304, 0x8011530C, 0x8011531C);
    ROUTINE(0x80115174, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::run) goto run;
        BLOCK(0x80115198, 2);
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x801151A0, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x801151A8, 2);
        // Leaves for finish, because the request is already cleared here.
        link_request = 0;
        goto finish;

    later_states:
        BLOCK(0x801151B0, 2);
        if (state == State::state_2) goto moves_on;
        BLOCK(0x801151B8, 2);
        if (state == State::state_3) goto call_8007A624;
        BLOCK(0x801151C0, 2);
        link_request = 0;
        goto finish;

    // The set-up run ends at consume, so a request posted before it is discarded and must be
    // posted again to be seen.
    set_up:
        BLOCK(0x801151C8, 8);
        self->byte_01() = 0;
        self->link() = 0;
        self->link_index() = set_up_index;
        self->main_state() = State::run;
        goto consume;

    run:
        BLOCK(0x801151E8, 5);
        // While the gate byte is nonzero the link is given up whatever the request says, and the
        // request is cleared too.
        if (object_gate_byte == 0) goto gate_byte_clear;
        BLOCK(0x801151FC, 4);
        linked = self->link();
        if (linked == 0) goto call_8006F04C_while_gated;
        BLOCK(0x8011520C, 5);
        if (linked->state() >= forgotten_from) goto forget_while_gated;
        BLOCK(0x80115220, 1);
        linked->state() = state_3;
    forget_while_gated:
        JOIN(0x80115224, 1);
        self->link() = 0;
    call_8006F04C_while_gated:
        JOIN(0x80115228, 2);
        CALL(resident_8006F04C(), 0x80115230, 2);
        goto consume;

    gate_byte_clear:
        BLOCK(0x80115238, 2);
        CALL(resident_8006F04C(), 0x80115240, 5);
        // This is the one way out that leaves link_request standing: while the main actor's byte
        // is 0, the request waits for a later run.
        if (main_actor->byte_01() == 0) goto finish;
        BLOCK(0x80115254, 5);
        request = link_request;
        // The index sits in s0 because it is needed after the calls below; v0 holds the request,
        // the answer and the held link in turn.
        index = request & request_index;
        if ((request & request_posted) == 0) goto drop;
        BLOCK(0x80115268, 2);
        CALL(resident_8006EFF4(index), 0x80115270, 2);
        if (answer_8006EFF4 != 0) goto drop;
        BLOCK(0x80115278, 4);
        held = self->link();
        if (held != 0) goto holding;
        BLOCK(0x80115288, 3);
        CALL(resident_8007E038(index, 0), 0x80115294, 3);
        // Stored before the next call, which may overwrite v0. An answer of 0 leaves no link, so
        // the next accepted request tries again.
        self->link() = v0;
        CALL(resident_8006F02C(index), 0x801152A0, 2);
        self->link_index() = index;
        goto consume;

    holding:
        BLOCK(0x801152A8, 5);
        linked = word(held);
        if (linked->state() < forgotten_from) goto linked_below_2;
    forget:
        BLOCK(0x801152BC, 2);
        self->link() = 0;
        goto consume;

    linked_below_2:
        BLOCK(0x801152C4, 4);
        // With index 3 linked, a request 0x45 gives 5, so the old record is set to 3 and
        // forgotten. The request is cleared as well, and index 5 is linked only when it is posted
        // again on a later run.
        if (self->link_index() == u8(index)) goto consume;
        BLOCK(0x801152D4, 2);
        linked->state() = state_3;
        goto forget;

    drop:
        BLOCK(0x801152DC, 4);
        linked = self->link();
        if (linked == 0) goto consume;
        BLOCK(0x801152EC, 5);
        if (linked->state() >= forgotten_from) goto forget;
        BLOCK(0x80115300, 2);
        linked->state() = state_3;
        goto forget;

    moves_on:
        BLOCK(0x80115308, 2);
        self->main_state() = State::state_3;
        goto consume;

    call_8007A624:
        BLOCK(0x80115310, 2);
        CALL(resident_8007A624(self), 0x80115318, 1);
    // Clearing the request here makes it last for one run, so whoever wants to keep the link has
    // to post it anew for each run.
    consume:
        JOIN(0x8011531C, 1);
        link_request = 0;
    finish:
        JOIN(0x80115320, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_link_request

// Three overlays share this one body, so a change to it reaches all of them; the block addresses
// inside are those of stage F.
BODY(stage_f, func_80115174, stage_f_link_request::link_request_actor());
BODY(stage_g, func_8010A528, stage_f_link_request::link_request_actor());
BODY(stage_i, func_801095C8, stage_f_link_request::link_request_actor());
