// What the area's unattended objects share.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_a_objects {

// Items that lie about are sprites of one sheet.
inline constexpr int item_resource = 10, sprite_draw_type = 16;
inline constexpr Address item_sprites = 0x801486EC;

inline constexpr int custom_draw_type = 32;  // `drawer` draws it

struct FieldObject : Actor {
    FIELD(Routine, drawer, 0x18)
    FIELD(u8, mirrored, 0x47)
    FIELD(s16, sprite_angle, 0x5A)
    FIELD(s16, sprite_offset, 0x5C)
};

/// Keeps the actor's zone in step with its position. Zero: the move was refused.
inline Call follow_path(Ptr<Actor> actor) { return resident_8004766C(actor); }
/// Looks for ground as far down as the actor's cylinder reaches.
inline Call probe_under(Ptr<Actor> actor) { return probe_for_ground(actor, 0, s16(actor->height() - actor->top())); }
inline Call give_item(s32 item) { return resident_8004D4C4(item, 1); }
inline Call show_collection(Ptr<Actor> actor) { return resident_8004B0D8(actor); }

/// Whether the contact that ended an item's run has gone far enough to collect it: RUN(first, first + 8, ...).
inline Answer is_collected(Ptr<Actor> item) {
    constexpr Int state{v1};

    SECTION(0) {
        state = item->state();
        PASS(0x00, 2, state != 2);
        PASS(0x08, 2, state != 2 && state != 3);
        return done(is_between(state, 2, 3));
    }
}

}  // namespace stage_a_objects
