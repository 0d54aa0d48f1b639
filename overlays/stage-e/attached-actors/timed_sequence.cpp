// A timed sequence of an actor that is attached to its parent: a set-up that hands it to object state 0x34 and starts
// an effect, then 0x28 calls in which it is placed beside the parent, the effect is made again on every call on which
// the low two bits of 0x1F80017C are clear, and resident_80076D68 runs twice.
#include "game/game.h"
#include "overlays/stage-e/attached-actors/attached.h"

namespace stage_e::attached {
namespace {

enum Sequence : u8 { setting_up, running };

constexpr int sequence_object_state = 0x34, sequence_calls = 0x28, value_0xE = 0xE, value_minus_0x50 = -0x50,
              argument_2 = 2;
constexpr u8 first_byte_1 = 1, marked_flags = 6, first_byte_3 = 3, kept_flags = 3;  // of the first byte +0x00

/// The effect goes at the actor's position raised by its halfword +0x62; only the integer halves of the position are
/// written.
void write_effect_position(Ptr<AttachedActor> self, Ptr<Position> effect_position) {
    effect_position->x() = self->x();
    effect_position->y() = u16(self->y()) + u16(self->half_62());
    effect_position->z() = self->z();
}

Answer run_sequence() {
    constexpr Frame frame{48, 32, s2, ra, s1, s0};
    constexpr Ref<AttachedActor> self{s2};
    constexpr Var<s16> angle{s0};
    constexpr Ref<ParentRecord> parent{s1};
    constexpr Var<u8> sequence_state{v1};
    constexpr LocalRecord<Position> effect_position{0x10};

    ROUTINE(0x8010AA20, 10) {
        frame.open();
        self = a0;
        sequence_state = self->sequence_state_07();
        a1 = self->linked_record();
        if (sequence_state == setting_up) goto set_up;
        BLOCK(0x8010AA48, 2);
        if (sequence_state == running) goto run;
        BLOCK(0x8010AA50, 2);
        goto finish;
    set_up:
        BLOCK(0x8010AA58, 4);
        self->byte_146() = 0;
        CALL(resident_80058304(self, 1), 0x8010AA68, 5);
        if (progress_800BFAD6) goto object_state;
        BLOCK(0x8010AA7C, 4);
        if (self->flags() != first_byte_1) goto object_state;
        BLOCK(0x8010AA8C, 5);
        self->flags() = first_byte_1 | marked_flags;
        CALL(resident_80022C0C(self, 1), 0x8010AAA0, 4);
        if (self->half_16E() > 0) goto object_state;
        BLOCK(0x8010AAB0, 8);
        self->half_16E() = 0;
        self->flags() = first_byte_3;
        self->byte_164() = 0;
        JOIN(0x8010AAD0, 1);
        self->byte_2B() = (self->heading() + half_turn) >> 4;
    object_state:
        JOIN(0x8010AAD4, 2);
        CALL(resident_object_change_state(self, sequence_object_state, 0), 0x8010AADC, 17);
        self->countdown() = sequence_calls;
        ++self->sequence_state_07();
        write_effect_position(self, effect_position);
        CALL(resident_8003116C(value_0xE, sp + 0x10, value_minus_0x50), 0x8010AB20, 2);
        goto finish;
    run:
        BLOCK(0x8010AB28, 2);
        CALL(resident_80062A30(self, a1, argument_2), 0x8010AB30, 7);
        parent = self->parent_record();
        RUN(0x8010AB4C, 0x8010AB74, place_beside_parent(self, parent, angle, 10, 16));
        if (scratch_1F80017C & 3) goto call_80076D68;
        BLOCK(0x8010ABB4, 12);
        write_effect_position(self, effect_position);
        CALL(resident_8003116C(value_0xE, sp + 0x10, value_minus_0x50), 0x8010ABE4);
    call_80076D68:
        BLOCK(0x8010ABE4, 2);
        CALL(resident_80076D68(self), 0x8010ABEC, 2);
        CALL(resident_80076D68(self), 0x8010ABF4, 7);
        if (--self->countdown() != 0) goto finish;
        BLOCK(0x8010AC10, 5);
        {
            const u8 flags = self->flags();
            self->sub_state() = 0;
            self->sequence_state_07() = setting_up;
            self->flags() = flags & kept_flags;
        }
    finish:
        JOIN(0x8010AC24, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached

BODY(stage_e, func_8010AA20, stage_e::attached::run_sequence());
