// Effects paced by the scratchpad counter at 0x1F80017C about an actor: one at its position, and one at each of four
// offsets in turn; each effect record gets the actor's sub-record 0 at +0x10 and bit 0x80 of +0x28.
#include "game/game.h"

namespace stage_d::paced_effects {
namespace {

struct Offset : Record {
    static constexpr u32 size = 4;
    FIELD(u16, dx, 0)
    FIELD(u16, dz, 2)
};

constexpr Cell<s16> position_id{0x8014A244}, offset_id{0x8014A242};
constexpr Array<Offset> offsets{0x8014A248};
constexpr int spawn_a2 = -100, offset_y_step = 100;
constexpr u8 bit_0x80 = 0x80;

/// An effect record, which gets the actor's sub-record 0 in its +0x10.
struct Effect : Actor {
    FIELD(u32, sub_record, 0x10)
};

Answer emit() {
    constexpr Frame frame{48, 0x20, s1, s2, ra, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<Part> sub_record_0{s0};
    constexpr Ref<Effect> effect{v0};
    constexpr Int flag{s2}, pace{v1}, k{v1};
    constexpr LocalRecord<Position> stack_vector{0x10};

    ROUTINE(0x8012A54C, 8) {
        frame.open();
        self = a0;
        flag = a1;
        if (flag != 0) goto at_position;
        BLOCK(0x8012A56C, 6);
        if ((run_pass_count & 0x1F) != 0) goto test_low_3_bits;
    at_position:
        BLOCK(0x8012A584, 16);
        stack_vector->x() = self->x();
        v0 = u16(self->y());
        sub_record_0 = self->part(0);
        stack_vector->y() = v0 + u16(sub_record_0->offset_y());
        stack_vector->z() = self->z();
        CALL(spawn_effect_at(position_id, sp + 0x10, spawn_a2), 0x8012A5C4, 3);
        effect = v0;
        if (effect != 0) {
            BLOCK(0x8012A5D0, 4);
            {
                const u8 flags = effect->spawn_flags();
                effect->sub_record() = sub_record_0;
                effect->spawn_flags() = flags | bit_0x80;
            }
        }
    test_low_3_bits:
        JOIN(0x8012A5E0, 2);
        if (flag != 0) goto out;
        BLOCK(0x8012A5E8, 5);
        pace = run_pass_count;
        if ((pace & 7) != 0) goto out;
        BLOCK(0x8012A5FC, 28);
        k = (pace & 0x18) >> 3;
        v0 = u16(self->x());
        stack_vector->x() = v0 + offsets[k]->dx();
        v0 = u16(self->y());
        sub_record_0 = self->part(0);
        stack_vector->y() = v0 + u16(sub_record_0->offset_y()) + offset_y_step;
        v0 = u16(self->z());
        stack_vector->z() = v0 + offsets[k]->dz();
        CALL(spawn_effect_at(offset_id, sp + 0x10, spawn_a2), 0x8012A66C, 3);
        effect = v0;
        if (effect != 0) {
            BLOCK(0x8012A678, 4);
            {
                const u8 flags = effect->spawn_flags();
                effect->sub_record() = sub_record_0;
                effect->spawn_flags() = flags | bit_0x80;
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
