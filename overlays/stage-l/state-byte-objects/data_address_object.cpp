// An object that runs for as long as its word +0x40 holds an address in overlay data: each run it copies the word to
// +0x3C and hands the record to resident_8002B278, with resident_80031744 where that answers 0. A run that finds the
// word 0 ends it.
#include "game/effects.h"

namespace stage_l::state_byte_objects {
namespace {

struct DataAddressObject : Actor {
    FIELD(u32, data_address_copy, 0x3C)  // the address as the last run found it
    FIELD(u32, data_address, 0x40)
    FIELD(u32, data_address_50, 0x50)
};

constexpr Address set_up_data_address = 0x8011CE48, set_up_address_50 = 0x8011CE30;

/// a0: the object. No result.
Answer run_data_address_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DataAddressObject> self{s0};
    constexpr Int state{v1}, value{v0};

    ROUTINE(0x8011369C, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x801136BC, 2);
        if (state >= Life::state_2) goto state_2_or_more;
        BLOCK(0x801136C4, 8);
        self->data_address() = set_up_data_address;
        self->data_address_50() = set_up_address_50;
        self->main_state() = Life::running;
        goto run;

    state_2_or_more:
        BLOCK(0x801136E4, 3);
        if (state <= Life::state_3) goto call_8007A624;
        BLOCK(0x801136F0, 2);
        goto back;

    run:
        BLOCK(0x801136F8, 4);
        value = self->data_address();
        self->data_address_copy() = value;
        if (value != 0) goto call_8002B278;
        BLOCK(0x80113708, 3);
        self->main_state() = Life::state_2;
        goto back;

    call_8002B278:
        BLOCK(0x80113714, 4);
        CALL(resident_8002B278(self), 0x80113724, 2);
        if (v0 != 0) goto back;
        BLOCK(0x8011372C, 2);
        CALL(resident_80031744(self), 0x80113734, 2);
        goto back;

    call_8007A624:
        BLOCK(0x8011373C, 2);
        CALL(resident_8007A624(self), 0x80113744);
    back:
        BLOCK(0x80113744, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::state_byte_objects

BODY(stage_l, func_8011369C, stage_l::state_byte_objects::run_data_address_object());
