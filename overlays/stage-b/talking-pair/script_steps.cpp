// Steps of the talking pair's scripts. Each test for an item goes on in a routine of its own when the item is held.
#include "overlays/stage-b/talking-pair/partner.h"

namespace stage_b::talking_pair {
namespace {

// Answers a talking-pair script one step at a time: a step takes the actor in a0 and returns in v0
// the value that the script goes by. An asking step returns first_branch when the item's byte is
// zero, and otherwise leaves for its accepting step, which stores the new stage. The two share
// registers, so the accepting step relies on what the asking step left in v0 and, for a saved
// cell, in a1.
constexpr Ref<Partner> self{a0};
constexpr Int saved_game{a1};

Answer advance_sub_state() {
    ROUTINE(0x8013A218, 6) {
        ++self->sub_state();
        return ret(go_on);
    }
}

// ---- the spokesman's ----

Answer spokesman_asks(Cell<u8> held, Address on_held) {
    // Serves both items, under the addresses of the first. v0 is filled before the test because
    // spokesman_accepts returns it unchanged.
    ROUTINE(0x8013A230, 6) {
        saved_game = area_number.address;
        v0 = second_branch;
        if (held) return leave(on_held);
        BLOCK(0x8013A248, 2);
        return ret(first_branch);
    }
}

/// Answers what v0 holds.
Answer spokesman_accepts(Stage stage, u32 length) {
    ROUTINE(0x8013A250, length) {
        self->stage() = stage;
        // a1 must still hold area_number's address, since the cell is reached by its distance from
        // there.
        saved_cell(saved_game, coupling_trigger) = spokesman_cued;
        return ret();
    }
}

// ---- the carrier's ----

constexpr Int next_stage{v0};

Answer carrier_asks_for_first() {
    ROUTINE(0x8013A870, 6) {
        saved_game = area_number.address;
        next_stage = given_first;
        if (progress_800BFB48) return leave(0x8013A890);
        BLOCK(0x8013A888, 2);
        return ret(first_branch);
    }
}

Answer carrier_accepts_first() {
    ROUTINE(0x8013A890, 6) {
        // v0 holds the stage here, not the answer, so it has to be stored before ret puts
        // second_branch in its place.
        self->stage() = next_stage;
        saved_cell(saved_game, progress_variant_bits) |= variant_0_ended;
        return ret(second_branch);
    }
}

Answer carrier_asks_for_second() {
    // saved_game is not set here, as carrier_accepts_second writes no saved cell.
    ROUTINE(0x8013A8A8, 5) {
        next_stage = given_second;
        if (progress_800BFB49) return leave(0x8013A8C4);
        BLOCK(0x8013A8BC, 2);
        return ret(first_branch);
    }
}

Answer carrier_accepts_second() {
    ROUTINE(0x8013A8C4, 3) {
        self->stage() = next_stage;
        return ret(second_branch);
    }
}

Answer await_animation() {
    ROUTINE(0x8013A8D0, 5) {
        // The comparison gives 1, which equals go_on, when the byte is 1, and 0 for any other
        // value.
        return ret(self->finish_byte() == 1);
    }
}

}  // namespace
}  // namespace stage_b::talking_pair

BODY(stage_b, func_8013A218, talking_pair::advance_sub_state());
BODY(stage_b, func_8013A230, talking_pair::spokesman_asks(progress_800BFB48, 0x8013A250));
BODY(stage_b, func_8013A250, talking_pair::spokesman_accepts(talking_pair::given_first, 4));
BODY(stage_b, func_8013A260, talking_pair::spokesman_asks(progress_800BFB49, 0x8013A280));
BODY(stage_b, func_8013A280, talking_pair::spokesman_accepts(talking_pair::given_second, 5));

BODY(stage_b, func_8013A858, talking_pair::advance_sub_state());
BODY(stage_b, func_8013A870, talking_pair::carrier_asks_for_first());
BODY(stage_b, func_8013A890, talking_pair::carrier_accepts_first());
BODY(stage_b, func_8013A8A8, talking_pair::carrier_asks_for_second());
BODY(stage_b, func_8013A8C4, talking_pair::carrier_accepts_second());
BODY(stage_b, func_8013A8D0, talking_pair::await_animation());
