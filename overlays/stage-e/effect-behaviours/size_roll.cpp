// The size-roll effect: it loops its frame sequence, copies its parent's byte +1 and, while that is nonzero, takes a
// new random size on every call; asked to end, it shrinks its size in steps down to 96 and ends.
#include "overlays/stage-e/effect-behaviours/effect_behaviours.h"

namespace stage_e::effect_behaviours {
namespace {

struct SizeRollEffect : SequencedEffect {
    FIELD(u32, size, 0x34)
    FIELD(s16, size_integer_half, 0x36)
    FIELD(u8, byte_03, 0x03)     // 131 stops the size roll
    FIELD(u8, variant_07, 0x07)  // the variant: it picks the appearance and the size base
};

constexpr Address roll_sequence = 0x8013881C, appearance_1_2 = 0x801387FC, appearance_other = 0x801387DC;
constexpr u8 roll_stop = 131;  // in byte +3: the size is not rolled
constexpr s16 roll_half_32 = -50;
constexpr s32 shrink_step = 32, smallest_size = 96;

constexpr Ref<SizeRollEffect> self{s0};
constexpr Ref<Actor> parent{a1};

/// The size that the variant's roll starts from, in the high half.
u32 size_base(u8 variant) {
    switch (variant) {
        case 1:
            return 0x01800000;
        case 0:
        case 3:
            return 0x01000000;
        default:
            return 0x02000000;
    }
}

/// The frame pointer follows the sequence, which starts again when it ends. The test runs in the caller's block, the
/// restart is the block at first, and the caller goes on at first + 0xC: RUN(first, first, ...)
Answer step_frames() {
    SECTION(0) {
        if ((self->frame() = self->frame_sequence()) == 0) {
            BLOCK(0x00, 3);
            self->frame_sequence() = roll_sequence;
            self->frame() = roll_sequence;
        }
        return done();
    }
}

Answer size_roll() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1}, size{s1}, random{v0};

    ROUTINE(0x8012E1B4, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        parent = self->parent();
        if (state == running) goto run;
        BLOCK(0x8012E1D8, 2);
        if (u32(state) >= running + 1) goto later;
        BLOCK(0x8012E1E0, 17);
        self->frame_sequence() = roll_sequence;
        self->appearance() = u8(self->variant_07() - 1) < 2 ? appearance_1_2 : appearance_other;
        self->main_state() = running;
        self->half_32() = roll_half_32;
    run:
        JOIN(0x8012E224, 5);
        RUN(0x8012E238, 0x8012E238, step_frames());
        JOIN(0x8012E244, 5);
        if ((self->byte_01() = parent->byte_01()) == 0) goto leave;
        BLOCK(0x8012E258, 4);
        if (self->byte_03() == roll_stop) goto leave;
        BLOCK(0x8012E268, 33);
        size = size_base(self->variant_07()) | 0x100;
        CALL(resident_rand(), 0x8012E2EC, 6);
        self->size() = size + ((random & 0x2F) << 16);
        goto leave;
    later:
        BLOCK(0x8012E304, 3);
        if (state != state_2) goto beyond;
        BLOCK(0x8012E310, 5);
        RUN(0x8012E324, 0x8012E324, step_frames());
        JOIN(0x8012E330, 7);
        {
            s32 integer_half = self->size_integer_half() - shrink_step;
            self->byte_01() = 1;
            if (integer_half <= smallest_size) {
                integer_half = smallest_size;
                self->main_state() = state_3;
            }
            self->size() = (integer_half << 16) + 256;
        }
        goto leave;
    beyond:
        BLOCK(0x8012E34C, 2);
        if (u32(state) >= state_3 + 1) goto leave;
        BLOCK(0x8012E354, 2);
        CALL(resident_8007A624(self), 0x8012E35C);
    leave:
        BLOCK(0x8012E35C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::effect_behaviours

BODY(stage_e, func_8012E1B4, stage_e::effect_behaviours::size_roll());
