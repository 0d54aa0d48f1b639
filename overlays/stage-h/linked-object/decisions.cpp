// The decisions that the linked object's state routines share: it counts +0x42 up, and the masks, the side byte and
// the bits of control_bits pick what it does next.
#include "game/progress.h"
#include "overlays/stage-h/linked-object/linked_object.h"

namespace stage_h::linked_object {
namespace {

constexpr int reset_count = 6, count_151 = 151, progress_code = 72;

/// a0: the object, a1: its linked record. From a count of 6, control_mask_a with the side byte 0 or control_mask_b
/// with the side byte 1 resets the object; control_mask_a with the side byte 1 or control_mask_b with the side byte 0
/// sets state 6, bit 0x10 or 0x40 state 5; else resident_80062A30 gets mode 3, and a count of 151 or more writes 72 to
/// progress_800BF840.
Answer decide_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<MainActor> self{s0};  // the object record: an actor_record extended beyond +0x160
    constexpr Ref<Actor> link{s1};
    constexpr Var<u16> bits{v1};

    ROUTINE(0x8010B2F8, 14) {
        frame.open();
        self = a0;
        link = a1;
        if (++self->counter() < reset_count) goto state_6_test;
        IF (AT(0x8010B330, 8, set_in_control_bits(control_mask_a)), AND(0x8010B350, 4, self->side() == 0),
            OR(0x8010B360, 7, set_in_control_bits(control_mask_b)), AND(0x8010B37C, 4, self->side() == 1)) {
            BLOCK(0x8010B38C, 1);
            JOIN(0x8010B390, 9);
            reset_object(self);
            CALL(resident_object_change_state(self, reset_object_state, 0), 0x8010B3B4, 2);
            goto finish;
        }
        BLOCK(0x8010B3BC, 1);
    state_6_test:
        JOIN(0x8010B3C0, 7);
        IF (set_in_control_bits(control_mask_a), AND(0x8010B3DC, 4, self->side() == 1),
            OR(0x8010B3EC, 8, set_in_control_bits(control_mask_b)), AND(0x8010B40C, 4, self->side() == 0)) {
            BLOCK(0x8010B41C, 1);
            JOIN(0x8010B420, 5);
            self->state_byte_07() = state_6;
            CALL(resident_object_change_state(self, change_168, 0), 0x8010B434, 2);
            goto finish;
        }
        BLOCK(0x8010B43C, 5);
        bits = control_bits;
        if (!(bits & button_bit_10)) goto bit_40_test;
        BLOCK(0x8010B450, 5);
        self->state_byte_07() = state_5;
        CALL(resident_object_change_state(self, change_52, 0), 0x8010B464, 4);
        a0 = self, a1 = link, a2 = mode_0;
        goto call_80062A30;
    bit_40_test:
        BLOCK(0x8010B474, 3);
        if (!(bits & button_bit_40)) goto count_test;
        BLOCK(0x8010B480, 5);
        self->state_byte_07() = state_5;
        CALL(resident_object_change_state(self, change_61, 0), 0x8010B494, 4);
        a0 = self, a1 = link, a2 = mode_1;
        goto call_80062A30;
    count_test:
        BLOCK(0x8010B4A4, 5);
        if (self->counter() < count_151) goto mode_3_arguments;
        BLOCK(0x8010B4B8, 3);
        progress_800BF840 = progress_code;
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

BODY(stage_h, func_8010B2F8, stage_h::linked_object::decide_body());
BODY(stage_j, func_8010AA94, stage_h::linked_object::decide_body());
