// An object that takes its parent's x, y and z while the parent's state is below 2, or, given no parent, counts ten
// runs down. A run that goes on hands it to resident_8002B278 with its parent (or 0); it ends, without that call, once
// the parent's state is 2 or more, or once the countdown was already 0.
#include "game/effects.h"

namespace stage_l::state_byte_objects {
namespace {

struct ParentFollower : Actor {
    FIELD(u8, countdown_05, 0x05)  // 10 at set-up; counts down the runs of an object without a parent
    // The parent's position, copied here instead of the 16.16 position of other kinds.
    FIELD(u16, parent_x, 0x2C)
    FIELD(u16, parent_y, 0x2E)
    FIELD(u16, parent_z, 0x30)
    FIELD(u32, data_address_copy, 0x34)
    FIELD(u32, data_address, 0x38)  // an address in overlay data; 0x8011B030 when found 0
    // Set at set-up; nothing here reads them back.
    FIELD(s16, half_48, 0x48)
    FIELD(s16, half_4A, 0x4A)
};

constexpr s16 set_up_half = 176;
constexpr u8 countdown_start = 10;
constexpr Address default_data_address = 0x8011B030;

/// a0: the object. No result.
Answer run_parent_follower() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ParentFollower> self{a0};
    constexpr Ref<Actor> parent{a1};  // 0 when it has none: resident_8002B278 then gets 0 in a1
    constexpr Int state{v1}, value{v0};

    ROUTINE(0x80113594, 7) {
        frame.open();
        parent = self->parent();
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x801135B0, 2);
        if (state < Life::state_2) goto set_up;
        BLOCK(0x801135B8, 3);
        if (state <= Life::state_3) goto call_8007A624;
        BLOCK(0x801135C4, 2);
        goto back;

    set_up:
        BLOCK(0x801135CC, 7);
        self->half_48() = set_up_half;
        self->half_4A() = set_up_half;
        self->main_state() = Life::running;
        self->countdown_05() = countdown_start;
    run:
        JOIN(0x801135E8, 4);
        value = self->data_address();
        self->data_address_copy() = value;
        if (value != 0) goto follow;
        BLOCK(0x801135F8, 4);
        self->data_address() = default_data_address;
        self->data_address_copy() = default_data_address;
    follow:
        JOIN(0x80113608, 2);
        if (parent == 0) goto count_down;
        BLOCK(0x80113610, 5);
        if (parent->main_state() < Life::state_2) goto keep_to_parent;
    end:
        BLOCK(0x80113624, 3);
        self->main_state() = Life::state_2;
        goto back;

    count_down:
        BLOCK(0x80113630, 5);
        value = self->countdown_05();
        self->countdown_05() = u8(value - 1);
        if (value == 0) goto end;
        BLOCK(0x80113644, 2);
        goto call_8002B278;

    keep_to_parent:
        BLOCK(0x8011364C, 9);
        self->parent_x() = parent->x();
        self->parent_y() = parent->y();
        self->parent_z() = parent->z();
    call_8002B278:
        JOIN(0x80113670, 3);
        CALL(resident_8002B278(self, parent), 0x8011367C, 2);
        goto back;

    call_8007A624:
        BLOCK(0x80113684, 2);
        CALL(resident_8007A624(self), 0x8011368C);
    back:
        BLOCK(0x8011368C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::state_byte_objects

BODY(stage_l, func_80113594, stage_l::state_byte_objects::run_parent_follower());
