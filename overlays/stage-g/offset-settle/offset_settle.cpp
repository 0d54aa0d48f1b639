// The offset settle step: a signed offset moves 64 toward zero from the side that the record's direction byte
// names and stops there, and the other record takes the base less the offset.
#include "game/actor.h"

namespace stage_g::offset_settle {
namespace {

/// Values of Settling::direction.
enum Direction : u8 { falling, rising };

struct Settling : Record {
    FIELD(u8, direction, 0x46)
    FIELD(s16, offset, 0x50)
    FIELD(u16, base, 0x5A)
};

struct SettleTarget : Record {
    FIELD(u16, base_less_offset, 0x0A)
};

constexpr s32 settle_step = 64;

/// a0: the settling record, a1: the one that takes the base less the offset. Answers 1 when the offset was clamped to
/// zero in this call.
Answer settle_offset() {
    constexpr Ref<Settling> self{a0};
    constexpr Ref<SettleTarget> target{a1};
    constexpr Int arrived{v1};
    constexpr Var<u8> direction{v0};
    constexpr Int offset{v0};

    ROUTINE(0x80114650, 5) {
        arrived = 0;
        direction = self->direction();
        a2 = rising;
        if (direction == falling) goto fall;
        BLOCK(0x80114664, 2);
        if (direction != a2) goto pass_on;
        BLOCK(0x8011466C, 8);
        offset = u16(self->offset()) + settle_step;
        self->offset() = offset;
        if (s16(offset) <= 0) goto pass_on;
        BLOCK(0x8011468C, 3);
        self->offset() = 0;
        arrived = 1;
        goto pass_on;
    fall:
        BLOCK(0x80114698, 8);
        offset = u16(self->offset()) - settle_step;
        self->offset() = offset;
        if (s16(offset) >= 0) goto pass_on;
        BLOCK(0x801146B8, 2);
        self->offset() = 0;
        arrived = 1;
    pass_on:
        JOIN(0x801146C0, 6);
        target->base_less_offset() = self->base() - u16(self->offset());
        return ret(arrived);
    }
}

}  // namespace
}  // namespace stage_g::offset_settle

BODY(stage_g, func_80114650, stage_g::offset_settle::settle_offset());
