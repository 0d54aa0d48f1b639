// Makes the actor that holds a linked record while a link request is posted.
#include "game/game.h"

namespace {

constexpr Routine link_request_actor{0x80115174};

constexpr u8 byte_02_value = 1;

/// Where a copy reads the spawn flags that it raises the top bit of: before +0x02 is stored, or after it.
enum FlagsRead { flags_before_byte_02, flags_after_byte_02 };

/// Answers the new actor, or 0 when none was free.
Answer spawn_link_request_actor(FlagsRead flags_read) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> actor{v0};
    constexpr Int flags{v1};

    STORES(0x80115338, 0x80115358, 0x80115364, 0x80115370);
    ROUTINE(0x80115334, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(0, 3, 1), 0x8011534C, 2);
        if (actor) {
            BLOCK(0x80115354, 8);
            actor->behaviour() = moved(link_request_actor);
            if (flags_read == flags_before_byte_02) flags = actor->byte_28();
            actor->byte_02() = byte_02_value;
            if (flags_read == flags_after_byte_02) flags = actor->byte_28();
            actor->byte_28() = flags | byte_28_top_bit;
        } else {
            BLOCK(0x80115374, 2);
            v0 = 0;
        }
        JOIN(0x8011537C, 3);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_80115334, spawn_link_request_actor(flags_before_byte_02));
// Stage I: a spawner.
BODY(stage_i, func_80109788, spawn_link_request_actor(flags_after_byte_02));
