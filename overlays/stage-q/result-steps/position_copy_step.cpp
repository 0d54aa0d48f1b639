// A step routine whose answer its caller reads: while its step byte is 0 it copies the record's position into the
// fields beyond main_actor +0x188 (record_800E8008), with four times the s16 at 0x801003F8 in +0x1F4, and sets the
// byte to 1; from then on it reports whether the main_actor byte +0x1EE has reached 3. It answers 1 once it has, else
// 0.
#include "game/camera.h"
#include "game/stage_objects.h"

namespace stage_q::position_copy_step {
namespace {

using namespace stage_objects;

/// Values of the record's own step byte: any other value makes the step answer 0 and do nothing.
struct StepByte {
    enum : u8 { copy_not_made = 0, copied = 1 };
};

/// The point that goes into record_800E8008: the record's x - 200, its y - half its third extent (+0x84), and its z.
constexpr s32 x_offset = 200;
constexpr u8 value_1EC = 1;
constexpr u16 value_1F6 = 0xC0, value_1F8 = 0x680;
constexpr u32 shift_1F4 = 2;
/// What main_actor +0x1EE reads once it is done.
constexpr u8 byte_1EE_done = 3;

/// a0: the record. 1 once main_actor +0x1EE reads 3, else 0.
Answer copy_position_once() {
    constexpr Ref<Actor> self{a1};
    constexpr Ref<Record800E8008> record_188{a0};
    constexpr Int step{v1}, value_1F4{v0}, halved{v1};

    ROUTINE(0x8010CAF8, 5) {
        self = a0;
        step = self->step_byte();
        v0 = StepByte::copied;
        if (step == StepByte::copy_not_made) goto copy_position;
        BLOCK(0x8010CB0C, 2);
        if (step == v0) goto poll;
        BLOCK(0x8010CB14, 2);
        return ret(0);

    copy_position:
        BLOCK(0x8010CB1C, 29);
        record_188 = record_800E8008;
        self->step_byte() = StepByte::copied;
        record_188->byte_64() = value_1EC;
        record_188->half_6E() = value_1F6;
        value_1F4 = half_801003F8;
        record_188->half_70() = value_1F8;
        record_188->half_6C() = value_1F4 << shift_1F4;
        record_188->point_38()->x() = u16(self->x()) - x_offset;
        halved = self->extents(2);
        halved = (halved + s32(u32(halved) >> 31)) >> 1;  // rounded toward zero
        record_188->point_38()->y() = u16(self->y()) - halved;
        record_188->point_38()->z() = u16(self->z());
        return ret(0);

    poll:
        BLOCK(0x8010CB90, 5);
        v1 = record_800E8008->byte_66();
        v0 = 1;
        if (v1 == byte_1EE_done) goto answer;
        BLOCK(0x8010CBA4, 1);
        v0 = 0;
    answer:
        JOIN(0x8010CBA8, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_q::position_copy_step

BODY(stage_q, func_8010CAF8, stage_q::position_copy_step::copy_position_once());
