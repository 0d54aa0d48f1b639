// The latched flag query: while a record's flag byte +0x29 is 0 it is filled from resident_800495DC, and a nonzero
// answer while bit 15 of the scratchpad half 0x1F8001A6 is set also sets byte +0x5E to 1.
#include "game/actor.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_o::late_routines {
namespace {

/// The flag byte: asked for while it is 0, else given back as it stands.
Answer query_latched_flag() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80118168, 8) {
        frame.open();
        self = a0;
        v0 = self->flag_29();
        if (v0 != 0) goto leave;

        BLOCK(0x80118188, 2);
        CALL(resident_800495DC(self, 0, 0), 0x80118190, 4);
        self->flag_29() = v0;
        v0 = v0 & 0xFF;
        if (v0 == 0) goto reread;

        BLOCK(0x801181A0, 5);
        v0 = s16(scratch_1F8001A6);
        if (s32(v0) >= 0) goto reread;

        BLOCK(0x801181B4, 1);
        self->byte_5E() = 1;

    reread:
        JOIN(0x801181B8, 1);
        v0 = self->flag_29();

    leave:
        // The overlay's secondary entry func_801181BC.
        JOIN(0x801181BC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::late_routines

BODY(stage_o, func_80118168, stage_o::late_routines::query_latched_flag());
