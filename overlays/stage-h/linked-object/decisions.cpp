// The decisions that the linked object's state routines share: it counts +0x42 up, and the masks, the side byte and
// the bits of control_bits pick what it does next.
#include "game/count_and_bit_decisions.h"
#include "game/progress.h"
#include "overlays/stage-h/linked-object/linked_object.h"

namespace stage_h::linked_object {
namespace {

constexpr int count_151 = 151, progress_value = 72;

/// a0: the object, a1: its linked record. From a count of 6, control_mask_a with the side byte 0 or control_mask_b
/// with the side byte 1 resets the object; control_mask_a with the side byte 1 or control_mask_b with the side byte 0
/// sets state 6, bit 0x10 or 0x40 state 5; else resident_80062A30 gets mode 3, and a count of 151 or more writes 72 to
/// progress_800BF840.
Answer decide() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<ObjectRecord> self{s0};
    constexpr Ref<Actor> link{s1};

    ROUTINE(0x8010B2F8, 14) {
        frame.open();
        self = a0;
        link = a1;
        // The count and the masks, with the cells that this routine reads.
        RUN(0x8010B330, 0x8010B494,
            count_and_bit_decisions::run_count_and_bit_decisions(self, link, control_bits, control_mask_a,
                                                                 control_mask_b));
        if (verdict() == count_and_bit_decisions::to_finish) goto finish;
        if (verdict() == count_and_bit_decisions::to_80062A30_call) goto call_80062A30;
        BLOCK(0x8010B4A4, 5);
        if (self->counter() < count_151) goto mode_3_arguments;
        BLOCK(0x8010B4B8, 3);
        progress_800BF840 = progress_value;
    mode_3_arguments:
        JOIN(0x8010B4C4, 2);
        a0 = self, a1 = link, a2 = mode_3;
    call_80062A30:
        JOIN(0x8010B4CC, 2);
        CALL(resident_80062A30(), 0x8010B4D4);
    finish:
        BLOCK(0x8010B4D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::linked_object

BODY(stage_h, func_8010B2F8, stage_h::linked_object::decide());
BODY(stage_j, func_8010AA94, stage_h::linked_object::decide());
