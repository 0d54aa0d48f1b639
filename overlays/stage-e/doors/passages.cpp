// Two passages that the doors' behaviour routine runs as steps: each notes whether the main actor came in through it,
// waits, and then asks for the exit to the door's own destination. The request is made by a fragment of its own that
// the step branches to.
#include "overlays/stage-e/doors/door.h"

namespace stage_e_doors {
namespace {

enum Passage : u8 { passage_entered, passage_waiting, passage_ready, passage_requested };

constexpr u8 passage_manner = 3;
constexpr u16 passage_area_bit = 0x100;  // written alone first, then with the destination

/// Asks for the exit through the door: its state and flags first, then the progress cells and the scene gate.
void request_passage(Ptr<Door> door, u8 flags) {
    door->state() = passage_requested;
    door->flags() = flags;
    exit_request = passage_manner;
    transition_state = 2;
    exit_destination = passage_area_bit;
    object_gate_byte = scene_gate;
    exit_destination = door->destination() | passage_area_bit;
}

constexpr Address zone_passage_request_entry = 0x801252A0, exit_passage_request_entry = 0x80125380;
constexpr Address zone_passage_return = 0x80125238, exit_passage_return = 0x80125324;

/// Came in through it: it shows as passed; then it waits for the main actor to leave its zone, and to come back.
Answer zone_passage() {
    constexpr Ref<Door> self{a2};
    constexpr Int state{a1}, one{a0}, low{v0};

    ROUTINE(0x80125214, 5) {
        self = a0;
        state = self->state();
        one = 1;
        low = state < 2;
        if (state == passage_waiting) goto waiting;
        BLOCK(0x80125228, 2);
        if (!low) goto ready;
        BLOCK(0x80125230, 2);
        if (state == passage_entered) goto entered;
        BLOCK(0x80125238, 2);
        return ret();

    ready:
        BLOCK(0x80125240, 3);
        v0 = 2;
        {
            const bool is_ready = state == v0;
            v0 = main_actor_page;
            if (is_ready) return leave(zone_passage_request_entry);
        }
        BLOCK(0x8012524C, 2);
        return ret();

    waiting:
        BLOCK(0x80125254, 5);
        v0 = main_actor_page;
        v1 = main_actor->zone();
        v0 = self->zone();
        {
            const bool same_zone = v0 == v1;
            v0 = passage_ready;
            if (same_zone) goto at_0x8012524C;
        }
        BLOCK(0x80125268, 3);
        self->state() = passage_ready;
        self->flags() = u8(state);
        return ret();

    different:
        BLOCK(0x80125274, 2);
        self->state() = passage_ready;
        return ret();

    entered:
        BLOCK(0x8012527C, 6);
        v1 = area_section;
        v0 = self->entrance();
        {
            const bool came_in = v0 == v1;
            v0 = 2;
            if (!came_in) goto different;
        }
        BLOCK(0x80125294, 3);
        self->state() = passage_waiting;
        self->flags() = u8(v0);
        return jump_to(zone_passage_return);
    }
}

/// The request of the zone passage: the main actor is back in the door's zone and free.
Answer zone_passage_request() {
    constexpr Ref<Door> self{a2};

    ROUTINE(0x801252A0, 6) {
        v1 = main_actor->zone();
        v0 = self->zone();
        if (v0 != v1) goto finish;
        BLOCK(0x801252B8, 4);
        if (main_actor->state() != 0) return leave(zone_passage_return);
        BLOCK(0x801252C8, 13);
        request_passage(self, u8(a1));
    finish:
        JOIN(0x801252FC, 2);
        return ret();
    }
}

/// Came in through it: it goes straight to waiting; otherwise it waits for the screen to settle first.
Answer exit_passage() {
    constexpr Ref<Door> self{a0};
    constexpr Int state{a1}, one{a2}, low{v0};

    ROUTINE(0x80125304, 4) {
        state = self->state();
        one = 1;
        low = state < 2;
        if (state == passage_waiting) goto waiting;
        BLOCK(0x80125314, 2);
        if (!low) goto ready;
        BLOCK(0x8012531C, 2);
        if (state == passage_entered) goto entered;
        BLOCK(0x80125324, 2);
        return ret();

    ready:
        BLOCK(0x8012532C, 3);
        v0 = 2;
        {
            const bool is_ready = state == v0;
            v0 = main_actor_page;
            if (is_ready) return leave(exit_passage_request_entry);
        }
        BLOCK(0x80125338, 2);
        return ret();

    waiting:
        BLOCK(0x80125340, 5);
        v0 = transition_state;
        {
            const bool changing = v0 != 0;
            v0 = passage_ready;
            if (changing) goto at_0x80125338;
        }
        BLOCK(0x80125354, 2);
        self->state() = passage_ready;
        return ret();

    different:
        BLOCK(0x8012535C, 2);
        self->state() = passage_ready;
        return ret();

    entered:
        BLOCK(0x80125364, 5);
        v1 = area_section;
        v0 = self->entrance();
        {
            const bool came_in = v0 == v1;
            v0 = 2;
            if (!came_in) goto different;
        }
        BLOCK(0x80125378, 2);
        self->state() = u8(one);
        return jump_to(exit_passage_return);
    }
}

/// The request of the exit passage: the main actor touches the door, and nothing holds the scene.
Answer exit_passage_request() {
    constexpr Ref<Door> self{a0};

    ROUTINE(0x80125380, 5) {
        v1 = main_actor->busy();
        if (v1 != 0) return leave(exit_passage_return);
        BLOCK(0x80125394, 5);
        if (events_held != 0) goto finish;
        BLOCK(0x801253A8, 4);
        if (exit_request != 0) goto finish;
        BLOCK(0x801253B8, 4);
        if (!self->contact()) goto finish;
        BLOCK(0x801253C8, 4);
        if (!main_actor->contact()) return leave(exit_passage_return);
        BLOCK(0x801253D8, 11);
        request_passage(self, u8(a1));
    finish:
        JOIN(0x80125404, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_doors

BODY(stage_e, func_80125214, stage_e_doors::zone_passage());
BODY(stage_e, func_801252A0, stage_e_doors::zone_passage_request());
BODY(stage_e, func_80125304, stage_e_doors::exit_passage());
BODY(stage_e, func_80125380, stage_e_doors::exit_passage_request());
