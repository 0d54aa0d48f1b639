// Step routines on the partner record: one creates it and then keeps its heading at the negated half at 0x1F8000F2, one
// raises its u16 +0x58 to a limit, and one lowers one of its halves a step at a time. Each answers 1 once its step is
// done.
#include "game/camera.h"
#include "game/resident.h"
#include "game/stage-g/objects.h"

namespace stage_g::partner_steps {
namespace {

/// The partner record, as these steps move it.
struct Partner : Actor {
    FIELD(u16, half_50, 0x50)  // what lower_step takes down
    FIELD(u8, byte_5F, 0x5F)   // bit 0 set when it is created
    FIELD(u16, half_60, 0x60)  // this and the next are given when it is created
    FIELD(u16, half_62, 0x62)
};

/// The record that a step routine runs with.
using StepOwner = ClassObject;

enum Step : u8 { creating_partner, turning_partner };

constexpr s32 creation_a1 = 23;  // resident_8006FB0C's a1
constexpr u16 value_60 = 96, value_62 = 120;
constexpr u8 value_5E = 1, creation_bit = 0x01;
constexpr s32 step_58 = 400, limit_58 = 3072;
constexpr s32 lowering_step = 150;
constexpr u32 heading_mask = 0xFFF;

Answer create_and_turn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepOwner> self{s0};
    constexpr Ref<Partner> partner{v1};

    ROUTINE(0x801216E0, 8) {
        frame.open();
        self = a0;
        v0 = self->step_byte();
        v1 = turning_partner;
        if (v0 == creating_partner) goto make;
        BLOCK(0x80121700, 2);
        if (v0 == v1) goto turn;
        BLOCK(0x80121708, 2);
        goto not_done;

        // A failed creation publishes 0 too, and tries again on the next run.
    make:
        BLOCK(0x80121710, 3);
        CALL(resident_8006FB0C(self, creation_a1), 0x8012171C, 7);  // creates the partner record, or answers 0
        self->partner() = v0;
        partner_ptr = v0;
        partner = self->partner();
        if (partner == 0) goto not_done;
        BLOCK(0x80121738, 13);
        partner->half_60() = value_60;
        partner->half_62() = value_62;
        {
            const u8 flags = partner->byte_5F();
            partner->byte_5E() = value_5E;
            partner->byte_5F() = u8(flags | creation_bit);
        }
        self->step_byte() = u8(self->step_byte() + 1);
        goto not_done;

    turn:
        BLOCK(0x8012176C, 8);
        partner = self->partner();
        partner->heading() = s16((0 - u32(u16(scratch_1F8000F2))) & heading_mask);
        v0 = 1;
        goto leave;

    not_done:
        BLOCK(0x8012178C, 1);
        v0 = 0;
    leave:
        JOIN(0x80121790, 4);
        return frame.ret();
    }
}

/// Raises the published partner's u16 +0x58 by a step; once it reaches the limit, it is held there. The limit's store
/// is a body of its own, which the partner and the limit reach in v1 and v0.
Answer raise_half_58() {
    constexpr Ref<Partner> partner{v1};

    ROUTINE(0x8012167C, 12) {
        partner = partner_ptr;
        {
            const u16 half_58 = u16(u16(partner->half_58()) + step_58);
            partner->half_58() = s16(half_58);
            v0 = limit_58;
            if (s16(half_58) >= limit_58) goto hold_at_limit;
        }
        BLOCK(0x801216AC, 2);
        return ret(0);

    hold_at_limit:
        BLOCK(0x801216B4, 3);
        partner->half_58() = s16(v0);
        return ret(1);
    }
}

/// Takes a step off one of the partner's halves, wrapping at 16 bits.
Answer lower_step() {
    constexpr Ref<StepOwner> self{a0};
    constexpr Ref<Partner> partner{v1};

    ROUTINE(0x801216C0, 8) {
        partner = self->partner();
        partner->half_50() = u16(partner->half_50() - lowering_step);
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_g::partner_steps

BODY(stage_g, func_801216E0, stage_g::partner_steps::create_and_turn());
BODY(stage_g, func_8012167C, stage_g::partner_steps::raise_half_58());
BODY(stage_g, func_801216C0, stage_g::partner_steps::lower_step());
