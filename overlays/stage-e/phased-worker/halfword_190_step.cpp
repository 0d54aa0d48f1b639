// func_80124164: from ref_position x 6584 on, it sets the scratchpad halfword 0x1F800190 from one of two other
// scratchpad halfwords, or to 0, by the main actor's x and its byte +0x147, in four sub-states on +6.
#include "overlays/stage-e/phased-worker/phased_worker.h"

namespace stage_e::phased_worker {
namespace {

enum Halfword190SubState : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };

constexpr s16 active_from_x = 6584;  // ref_position x from which it acts
constexpr s16 main_x_7245 = 7245;    // compared with the main actor's x in sub-states 0 and 1

/// One call. It leaves every register but v0, v1 and a1 as it found them.
Answer set_halfword_190() {
    constexpr Ref<PhasedActor> self{a0};
    constexpr Var<u8> sub_state_6{v1};
    constexpr Var<s16> main_x{a1};
    constexpr Var<u16> value{v0};

    ROUTINE(0x80124164, 7) {
        if (ref_position->x() < active_from_x) goto leave;
        BLOCK(0x80124180, 4);
        sub_state_6 = self->sub_state_6();
        main_x = main_actor->x();
        if (sub_state_6 == sub_state_1) goto at_sub_state_1;
        BLOCK(0x80124190, 2);
        if (sub_state_6 >= 2) goto later_sub_states;
        BLOCK(0x80124198, 2);
        if (sub_state_6 == sub_state_0) goto at_sub_state_0;
    leave:
        BLOCK(0x801241A0, 2);
        return ret();
    later_sub_states:
        BLOCK(0x801241A8, 3);
        if (sub_state_6 == sub_state_2) goto at_sub_state_2;
        BLOCK(0x801241B4, 2);
        return ret();

    at_sub_state_0:
        BLOCK(0x801241BC, 5);
        if (main_x >= main_x_7245) goto leave;
        BLOCK(0x801241D0, 2);
        value = scratch_1F80016C;
    set_and_advance:
        JOIN(0x801241D8, 1);
    store_and_advance:
        JOIN(0x801241DC, 5);
        scratch_1F800190 = value;
        self->sub_state_6() = u8(self->sub_state_6() + 1);
        goto leave;

    at_sub_state_1:
        BLOCK(0x801241F0, 5);
        if (main_x >= main_x_7245) goto x_from_7245;
        BLOCK(0x80124204, 3);
        value = scratch_1F80016C;
        goto set_halfword;
    x_from_7245:
        BLOCK(0x80124210, 4);
        value = scratch_1F80016E;
        goto set_and_advance;

    at_sub_state_2:
        BLOCK(0x80124220, 4);
        if (main_actor->byte_147() == 0) goto stay_in_sub_state_2;
        BLOCK(0x80124230, 2);
        value = 0;
        goto store_and_advance;
    stay_in_sub_state_2:
        BLOCK(0x80124238, 3);
        value = scratch_1F80016E;
    set_halfword:
        JOIN(0x80124244, 3);
        scratch_1F800190 = value;
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::phased_worker

BODY(stage_e, func_80124164, phased_worker::set_halfword_190());
