// A position hand-off: it takes values from an actor, builds a position of three halves on its stack and three bytes
// in the scratchpad from them, and hands them to resident_800318A0 before it calls resident_80027768. (Stage F's other
// hand-off, which passes addresses inside the record, is the same code as one of stage Z's routines and is built
// with it, as draw_model_after_800318A0.)
#include "game/effects.h"

namespace stage_f_hand_off {
namespace {

using namespace effects;

/// The three scratchpad bytes that resident_800318A0 takes as a1: the first and the last from +0x80, the middle fixed.
struct ScratchpadBytes : Record {
    FIELD(u8, byte_94, 0)
    FIELD(u8, byte_95, 1)
    FIELD(u8, byte_96, 2)
};
constexpr Ptr<ScratchpadBytes> scratchpad_bytes{0x1F800094};
constexpr u8 middle_byte = 16;

constexpr s32 resident_80027768_a2 = -20;

/// The stack position: the actor's x and z, and its y with half +0x86 added and half +0x84 taken off; the bytes from h,
/// half +0x80.
Answer hand_off_stack_position() {
    constexpr Frame frame{32, 24, ra};
    constexpr LocalRecord<ShortVector> stack_position{16};
    constexpr Ref<Actor> self{a0};
    constexpr Int h_shifted{a3};

    STORES(0x801150F4, 0x80115104, 0x8011511C, 0x80115134, 0x80115138, 0x80115140, 0x80115148);
    ROUTINE(0x801150DC, 28) {
        frame.open();
        stack_position->x() = self->x();
        stack_position->y() = u16(self->y()) + u16(self->half_86()) - u16(self->half_84());
        {
            const s32 h = self->half_80();
            h_shifted = h >> 2;
            const s32 v = (h - (h >> 2)) >> 3;
            scratchpad_bytes->byte_94() = v;
            scratchpad_bytes->byte_96() = v;
            scratchpad_bytes->byte_95() = middle_byte;
        }
        stack_position->z() = self->z();
        CALL(resident_800318A0(stack_position, scratchpad_bytes, self->halves_54()), 0x8011514C, 6);
        CALL(resident_80027768(resident_8009FAE8, 0, resident_80027768_a2, 0), 0x80115164, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_hand_off

BODY(stage_f, func_801150DC, stage_f_hand_off::hand_off_stack_position());
