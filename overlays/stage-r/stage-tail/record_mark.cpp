// The record mark at the overlay's tail: sets a record's byte +1 to 1, and while the progress byte progress_800BFB0C is
// nonzero also puts the record into state 3 and sets progress_800BFE55 to 1.
#include "game/game.h"

namespace stage_r::stage_tail {
namespace {

constexpr u8 state_3 = 3;

/// a0: the record. Leaves v0 = 1 and, as the compiled code does, v1 = the address of area_number, through which it
/// reaches progress_800BFE55.
Answer mark_record() {
    constexpr Ref<Actor> self{a0};
    constexpr Int area_number_address{v1}, progress_byte{v0};

    ROUTINE(0x8010D124, 6) {
        area_number_address = area_number.address;
        progress_byte = progress_800BFB0C;
        if (progress_byte == 0) goto mark;
        BLOCK(0x8010D13C, 3);
        self->main_state() = state_3;
        progress_800BFE55 = 1;
    mark:
        JOIN(0x8010D148, 3);
        v0 = 1;
        self->byte_01() = 1;
        return ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_tail

BODY(stage_r, func_8010D124, stage_r::stage_tail::mark_record());
