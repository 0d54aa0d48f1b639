// Keeps an actor's y from passing a level, in one routine always and in the other only while the progress byte
// 0x800BF816 is set, and hands out the scratchpad word at 0x1F800080.
#include "game/contact_steps.h"
#include "game/game.h"

namespace stage_k::floor_clamp {
namespace {

/// The actor record of the two clamp routines, with the cells that they use.
struct ClampedActor : Record {
    FIELD(s16, y, 0x32)             // the integer half of y: compared and overwritten
    FIELD(s16, level_offset, 0x62)  // subtracted from the level
    FIELD(u8, byte_145, 0x145)      // bit 0 set: the clamp does nothing
};
constexpr u8 no_clamp = 0x01;

/// Where an actor's y is at or beyond the level less its offset +0x62, sets it there and calls resident_80022C78. The
/// result is that call's when it is made. The actor is in a1 already.
Answer clamp_to_level(Ref<ClampedActor> self) {
    constexpr Var<u16> level{a2};
    constexpr Var<s16> offset{v1};

    SECTION(0x00) {
        level = level_l;
        if (self->byte_145() & no_clamp) return done();
        BLOCK(0x00, 8);
        offset = self->level_offset();
        if (s32(self->y()) < s16(level) - offset) return done();
        BLOCK(0x20, 3);
        self->y() = u16(level) - u16(offset);
        return leave_to_callee(resident_80022C78(self, self), 0x2C);
    }
}

/// a0: the actor, in both routines. The second, which runs only while the byte at 0x800BF816 is set, follows the first
/// in memory; the lists cut it out of this body, and a module whose entry into the first serves the code of both can
/// hold them in one view.
Answer level_clamp() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ClampedActor> self{a1};

    ROUTINE(0x80109208, 9) {
        frame.open();
        self = a0;
        RUN(0x8010922C, 0x8010924C, clamp_to_level(self));
        BLOCK(0x80109258, 4);
        return frame.ret();

        // The same, only while the byte at 0x800BF816 is set.
        BLOCK(0x80109268, 8);
        v1 = progress_flags;  // the flags' base; the level is read through it
        frame.open();
        self = a0;
        if (progress_800BF816 == 0) goto finish;
        BLOCK(0x80109288, 5);
        RUN(0x8010929C, 0x801092BC, clamp_to_level(self));
    finish:
        BLOCK(0x801092C8, 4);
        return frame.ret();
    }
}

Answer read_scratch_1F800080() {
    ROUTINE(0x801092D8, 4) {
        return ret(scratch_1F800080);
    }
}

}  // namespace
}  // namespace stage_k::floor_clamp

BODY(stage_k, func_80109208, stage_k::floor_clamp::level_clamp());
BODY(stage_k, func_801092D8, stage_k::floor_clamp::read_scratch_1F800080());

BODY(stage_r, func_80109AD4, stage_k::floor_clamp::level_clamp());
BODY(stage_r, func_80109F40, stage_k::floor_clamp::read_scratch_1F800080());

BODY(stage_s, func_80109CC8, stage_k::floor_clamp::level_clamp());

BODY(stage_t, func_80109AD8, stage_k::floor_clamp::level_clamp());
BODY(stage_u, func_80109CC4, stage_k::floor_clamp::level_clamp());
