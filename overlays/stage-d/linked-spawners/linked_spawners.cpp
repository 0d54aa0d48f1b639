// Spawners of a linked record, of variants 0 and 1: each links what it makes to a point 0x60 bytes into its caller's
// record.
#include "game/game.h"

namespace {

/// Its link word points into the record that spawned it, not at that record.
struct LinkedRecord : Actor {
    FIELD(u32, link, 0x10)
};

constexpr Routine behave{0x80117658};
constexpr u32 link_offset = 0x60;
constexpr int byte_02_value = 2, alloc_a1 = 5;

constexpr Ref<Actor> caller{s0};
constexpr Ref<LinkedRecord> made{v0};

void link_to_caller(u8 variant) {
    made->behaviour() = behave;
    made->link() = word(caller) + link_offset;
    made->byte_02() = byte_02_value;
    made->variant() = variant;
}

Answer spawn_variant_0() {
    constexpr Frame frame{24, 16, ra, s0};

    ROUTINE(0x80117CF8, 9) {
        frame.open();
        v1 = progress_800BF870.address;  // the base that both gate bytes are read from
        caller = a0;
        if (progress_800BFAEE != 0) goto nothing;
        BLOCK(0x80117D1C, 5);
        if (progress_800BF9C0 & 1) {
            v0 = 0;
            goto back;
        }
        BLOCK(0x80117D30, 4);
        CALL(resident_actor_alloc_alt(0, alloc_a1, 0), 0x80117D40, 2);
        if (v0 != 0) {
            BLOCK(0x80117D48, 8);
            link_to_caller(0);
            goto back;
        }
    nothing:
        BLOCK(0x80117D68, 1);
        v0 = 0;
    back:
        JOIN(0x80117D6C, 4);
        return frame.ret();
    }
}

Answer spawn_variant_1() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80117F3C, 8) {
        v0 = progress_800BF9DC;
        frame.open();
        caller = a0;
        if (v0 & 1) goto nothing;  // bit 0 of byte 0x800BF9DC
        BLOCK(0x80117F5C, 4);
        CALL(resident_actor_alloc_alt(1, alloc_a1, 0), 0x80117F6C, 2);
        if (v0 != 0) {
            BLOCK(0x80117F74, 9);
            link_to_caller(1);
            goto back;
        }
    nothing:
        BLOCK(0x80117F98, 1);
        v0 = 0;
    back:
        JOIN(0x80117F9C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80117CF8, spawn_variant_0());
BODY(stage_d, func_80117F3C, spawn_variant_1());
