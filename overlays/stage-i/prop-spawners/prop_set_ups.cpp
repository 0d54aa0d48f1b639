// Set-ups of stage I's props that stand alone, each doing what one set-up entry of the props' behaviour routine does:
// three are the sprite set-ups on resident_80077B38, four the set-ups on resident_80051B70.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-i/props.h"
#include "game/stage-i/routines.h"

namespace stage_i::prop_set_ups {
namespace {

/// The sprite set-ups: the word of resource_ptr_table for +0x3C, the descriptor table and the a2 of
/// resident_80077B38; and the value they write to +0x0B.
constexpr s32 a2_1 = 1, a2_2 = 2, a2_356 = 356;
constexpr u8 byte_0B_value = 16;

/// What the set-ups on resident_80051B70 hand it: a1, and each one's a2.
constexpr s32 set_up_argument = 12;
constexpr s32 positioned_set_up_a2 = 8, halves_set_up_a2 = 10, gated_set_up_a2 = 11, plain_set_up_a2 = 41;

/// Below this progress_800BF871 the gated set-up sets the lifecycle byte to 3 at once.
constexpr u8 first_gated_byte_871 = 4;

/// The four halves from +0x80 that set_up_with_halves writes.
constexpr s16 set_up_80 = 160, set_up_82 = 320, set_up_84 = 400, set_up_86 = 400;

/// Where the positioned set-up puts its prop, as integer halves.
constexpr s16 position_x = 17581, position_y = -1472, position_z = 7641;
/// The arguments of its call of resident_80074590.
constexpr s32 position_call_a0 = 28, position_call_a1 = -15, position_call_a2 = -50;

inline void clear_54_56_58(Ptr<Actor> prop) {
    prop->half_54() = 0;
    prop->heading() = 0;
    prop->half_58() = 0;
}

/// Gives the prop `resource` at +0x3C and hands resident_80077B38 `table` and `a2_value`, then writes the four closing
/// fields.
Answer set_up_sprite(Cell<u32> resource, Address table, s32 a2_value) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112394, 11) {
        frame.open();
        self = a0;
        a1 = table;
        v0 = resource;
        a2 = a2_value;
        self->resource() = v0;
        CALL(resident_80077B38(self, table, a2_value), 0x801123C0, 9);
        self->half_5C() = 0;
        self->byte_0B() = byte_0B_value;
        self->heading_copy() = 0;
        self->byte_47() = 0;
        return frame.ret();
    }
}

/// The gated set-up: only from progress_800BF871 4 on, else the lifecycle byte is set to 3 at once.
Answer set_up_gated() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Int byte_871{v0};

    ROUTINE(0x801120BC, 8) {
        byte_871 = progress_800BF871;
        frame.open();
        self = a0;
        if (u32(byte_871) >= first_gated_byte_871) goto call_80051B70;
        BLOCK(0x801120DC, 3);
        self->lifecycle() = Life::finishing;
        goto epilogue;
    call_80051B70:
        BLOCK(0x801120E8, 4);
        CALL(resident_80051B70(self, set_up_argument, gated_set_up_a2), 0x801120F8, 6);
        {
            const u16 heading = self->heading();
            self->byte_BF() = 1;
            self->vertical_acceleration() = 0;
            self->byte_46() = 1;
            self->heading_copy() = heading;
        }
    epilogue:
        JOIN(0x80112110, 4);
        return frame.ret();
    }
}

/// The set-up that writes +0x00 and the four halves from +0x80.
Answer set_up_with_halves() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112218, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, halves_set_up_a2), 0x80112234, 13);
        self->kind_active_byte() = 1;
        self->half_80() = set_up_80;
        self->half_82() = set_up_82;
        self->half_84() = set_up_84;
        self->half_86() = set_up_86;
        return frame.ret();
    }
}

/// The positioned set-up: at its fixed place, +0x54 to +0x58 cleared, with its call of resident_80074590.
Answer set_up_at_position() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112598, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, positioned_set_up_a2), 0x801125B4, 14);
        a0 = position_call_a0, a1 = position_call_a1, a2 = position_call_a2;
        self->x() = position_x;
        self->y() = position_y;
        self->z() = position_z;
        clear_54_56_58(self);
        self->run_counter() = 0;
        CALL(resident_80074590(position_call_a0, position_call_a1, position_call_a2), 0x801125EC, 4);
        return frame.ret();
    }
}

/// The plain set-up: +0x54, +0x56 and +0x58 cleared.
Answer set_up_plain() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x8011273C, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, plain_set_up_a2), 0x80112758, 7);
        clear_54_56_58(self);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::prop_set_ups

using namespace stage_i::prop_set_ups;

BODY(stage_i, func_801120BC, set_up_gated());
BODY(stage_i, func_80112218, set_up_with_halves());
BODY(stage_i, func_80112394, set_up_sprite(resource_800ECF80, stage_sprite_descriptors, a2_2));
BODY(stage_i, func_80112488, set_up_sprite(resource_ptr_table[0], sprite_descriptor_table.address, a2_356));
BODY(stage_i, func_80112598, set_up_at_position());
BODY(stage_i, func_8011273C, set_up_plain());
BODY(stage_i, func_801127C0, set_up_sprite(resource_800ECF80, stage_sprite_descriptors, a2_1));
