// Stage G's record spawner: it makes a record that runs link_request_actor, marks it and returns it. Stage F's spawner
// of the same record clears v0 in a block of two instructions; this one takes one, so the two are written apart.
#include "game/game.h"

namespace stage_g::link_request_spawner {
namespace {

constexpr Routine link_request_actor{0x8010A528};

constexpr u8 kind_1 = 1;

/// Answers the new record, or 0 when none was free.
Answer spawn_link_request_actor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> new_record{v0};
    constexpr Int flags{a0};

    ROUTINE(0x8010A6E8, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(0, 3, 1), 0x8010A700, 2);
        if (!new_record) goto none;
        // The area entry of the flow controller comes in here, in the branch's delay slot, with the record in v0
        // and this frame on the stack.
        ENTRY(0x8010A704, 1);
        BLOCK(0x8010A708, 8);
        new_record->behaviour() = link_request_actor;
        flags = new_record->flag_byte_28();
        new_record->kind() = kind_1;
        new_record->flag_byte_28() = flags | byte_28_top_bit;
        goto leave;
    none:
        BLOCK(0x8010A728, 1);
        v0 = 0;
    leave:
        JOIN(0x8010A72C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::link_request_spawner

BODY(stage_g, func_8010A6E8, stage_g::link_request_spawner::spawn_link_request_actor());
