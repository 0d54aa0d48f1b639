// Effects paced by the scratchpad counter at 0x1F80017C about an actor: one at its centre, and one at each of four
// offsets in turn, each given the actor's first link word at its +0x10.
#include "game/game.h"

namespace stage_d::paced_effects {
namespace {

struct Offset : Record {
    static constexpr u32 size = 4;
    FIELD(u16, dx, 0)
    FIELD(u16, dz, 2)
};

constexpr Cell<s16> centre_effect_id{0x8014A244}, offset_effect_id{0x8014A242};
constexpr Array<Offset> offsets{0x8014A248};
constexpr int resident_8003116C_a2 = -100, offset_effect_dy = 100;
constexpr u8 bit_0x80 = 0x80;

/// The effect record that resident_8003116C answers: its +0x10 takes the actor's first link word, and bit 7 of its
/// +0x28 is set.
struct Effect : Record {
    FIELD(u32, word_10, 0x10)
    FIELD(u8, byte_28, 0x28)
};

/// The record that the actor's first link word names: its halfword +2 is added to the effects' y.
struct LinkedRecord : Record {
    FIELD(s16, half_02, 0x02)
};

Answer emit() {
    constexpr Frame frame{48, 0x20, s1, s2, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<LinkedRecord> link{s0};
    constexpr Ref<Effect> effect{v0};
    constexpr Int mode{s2}, counter{v1}, k{v1};
    constexpr LocalRecord<Position> stack_vector{0x10};

    ROUTINE(0x8012A54C, 8) {
        frame.open();
        self = a0;
        mode = a1;
        if (mode != 0) goto centre;
        BLOCK(0x8012A56C, 6);
        if ((scratchpad_counter & 0x1F) != 0) goto offset_pace;
    centre:
        BLOCK(0x8012A584, 16);
        stack_vector->x() = self->x();
        v0 = u16(self->y());
        link = self->link_word(0);
        stack_vector->y() = v0 + u16(link->half_02());
        stack_vector->z() = self->z();
        CALL(resident_8003116C(centre_effect_id, sp + 0x10, resident_8003116C_a2), 0x8012A5C4, 3);
        effect = v0;
        if (effect != 0) {
            BLOCK(0x8012A5D0, 4);
            {
                const u8 byte_28 = effect->byte_28();
                effect->word_10() = link;
                effect->byte_28() = byte_28 | bit_0x80;
            }
        }
    offset_pace:
        JOIN(0x8012A5E0, 2);
        if (mode != 0) goto out;
        BLOCK(0x8012A5E8, 5);
        counter = scratchpad_counter;
        if ((counter & 7) != 0) goto out;
        BLOCK(0x8012A5FC, 28);
        k = (counter & 0x18) >> 3;
        v0 = u16(self->x());
        stack_vector->x() = v0 + offsets[k]->dx();
        v0 = u16(self->y());
        link = self->link_word(0);
        stack_vector->y() = v0 + u16(link->half_02()) + offset_effect_dy;
        v0 = u16(self->z());
        stack_vector->z() = v0 + offsets[k]->dz();
        CALL(resident_8003116C(offset_effect_id, sp + 0x10, resident_8003116C_a2), 0x8012A66C, 3);
        effect = v0;
        if (effect != 0) {
            BLOCK(0x8012A678, 4);
            {
                const u8 byte_28 = effect->byte_28();
                effect->word_10() = link;
                effect->byte_28() = byte_28 | bit_0x80;
            }
        }
    out:
        JOIN(0x8012A688, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::paced_effects

BODY(stage_d, func_8012A54C, paced_effects::emit());
