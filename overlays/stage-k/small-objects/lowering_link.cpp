// An object that waits for event_step to reach 2, then lowers a half of the record linked to it by 128 a call and
// sets event_step to 3 once that half is below -1791.
#include "game/progress.h"
#include "game/services.h"

namespace stage_k::small_objects {
namespace {

/// The linked record, whose half +8 is lowered.
struct LinkedRecord : Record {
    FIELD(s16, half_08, 0x08)
};

struct LoweringObject : Actor {
    FIELD(Ptr<LinkedRecord>, linked, 0xC4)
};

/// Values of LoweringObject::state.
struct Lowering {
    enum : u8 { waiting, lowering, done };
};

constexpr u8 start_step = 2, lowered_step = 3;  // of stage_k_event_step
constexpr s32 lowering_step = 128;
constexpr s32 lowering_limit = -1791;  // the lowering ends once the half is below this

Answer lower_linked_half() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LoweringObject> self{s0};
    constexpr Int state{v1};
    constexpr Ref<LinkedRecord> linked{v1};

    ROUTINE(0x80111C34, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == Lowering::lowering) goto lower;

        BLOCK(0x80111C54, 2);
        if (state >= Lowering::done) goto v0_one;
        BLOCK(0x80111C5C, 2);
        if (state != Lowering::waiting) goto v0_one;

        BLOCK(0x80111C64, 6);
        if (stage_k_event_step < start_step) goto v0_one;
        BLOCK(0x80111C7C, 3);
        v0 = 1;
        self->state() = Lowering::lowering;
        goto set_byte_1;

    lower:
        BLOCK(0x80111C88, 13);
        linked = self->linked();
        {
            const u16 half = linked->half_08();
            linked->half_08() = half - lowering_step;
        }
        linked = self->linked();
        if (linked->half_08() >= lowering_limit) goto v0_one;
        BLOCK(0x80111CBC, 6);
        {
            const u8 reached = self->state();
            self->state() = reached + 1;
        }
        stage_k_event_step = lowered_step;

    v0_one:
        JOIN(0x80111CD4, 1);
        v0 = 1;
    set_byte_1:
        JOIN(0x80111CD8, 1);
        self->byte_01() = v0;
        JOIN(0x80111CDC, 2);
        CALL(resident_80077E7C(self), 0x80111CE4, 2);
        CALL(resident_800517F8(self), 0x80111CEC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::small_objects

BODY(stage_k, func_80111C34, stage_k::small_objects::lower_linked_half());
