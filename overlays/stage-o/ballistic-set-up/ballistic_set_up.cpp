// The ballistic object's set-up: its size halfwords, pointers and flags, and the speed that it starts its flight with.
// The direction of the horizontal motion is not set here: the behaviour routine takes it from the scratchpad angle at
// 0x1F8001A0.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/ballistic_object.h"

namespace stage_o::ballistic_set_up {
namespace {

/// One starting speed of the variant-0 object: horizontal, then vertical.
struct SpeedPair : Record {
    static constexpr u32 size = 4;
    FIELD(s16, horizontal, 0)
    FIELD(s16, vertical, 2)
};
constexpr Array<SpeedPair> speed_pairs{0x801268B0};
constexpr s32 speed_pair_count = 6;

constexpr u8 byte_0B_value = 22;
constexpr u32 image_address = 0x8011353C, data_address = 0x8011C6F4;
constexpr s16 set_up_window_size = 120, set_up_height = 120, set_up_reach = 60, set_up_depth = 60;
constexpr u16 half_64_at_set_up = 300;
/// What resident_8004766C is given as its second argument, and its answer that ends the object at once.
constexpr s32 second_argument = 60, ending_answer = -1;
/// The fixed vertical speed of a variant other than 0, against BallisticObject::gravity.
constexpr s16 fixed_vertical_speed = -469;
constexpr u8 end_state = 3;

/// Sets the record in a0 up for its flight.
Answer set_up_ballistic_object() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<BallisticObject> self{s1};
    constexpr Int pair_index{s0}, one{s2};

    ROUTINE(0x80117BF4, 8) {
        frame.open();
        self = a0;
        s0 = a0 + 0x60;  // the compiled code's base for the halves there, until it takes the pair index
        CALL(resident_rand(), 0x80117C14, 37);
        self->byte_0B() = byte_0B_value;
        self->image_address() = image_address;
        self->data_address() = data_address;
        self->window_size() = set_up_window_size;
        self->height() = set_up_height;
        self->byte_0D() = 1;
        self->kind_active_byte() = 1;
        self->touch_down() = 0;
        self->byte_5F() = 0;
        self->flag_byte() = 0;
        self->byte_BF() = 0;
        self->half_54() = 0;
        self->heading() = 0;
        self->spin_angle() = 0;
        self->reach() = set_up_reach;
        self->depth() = set_up_depth;
        self->vertical_speed_50() = 0;
        self->direction() = 0;
        {
            const u8 variant = self->variant();
            self->no_spawn() = variant;
        }
        self->half_64() = half_64_at_set_up;
        self->half_62() = 0;
        one = 1;
        // The random answer is below 0x8000, so the index is one of the six pairs.
        pair_index = s32(u32(v0) * speed_pair_count) >> 15;
        a2 = self->variant();
        CALL(resident_8004766C(self, second_argument, a2), 0x80117CA8, 3);
        if (v0 != ending_answer) goto flight;
        BLOCK(0x80117CB4, 2);
        self->lifecycle_byte() = end_state;
        goto state_set;
    flight:
        BLOCK(0x80117CBC, 1);
        self->lifecycle_byte() = u8(one);
    state_set:
        JOIN(0x80117CC0, 4);
        if (self->variant() == 0) goto from_table;

        BLOCK(0x80117CD0, 19);
        {
            const u16 reference_x = ref_position->x();
            const s32 dx = s16(reference_x - u16(self->x()));
            const u16 reference_z = ref_position->z();
            const s32 dz = s16(reference_z - u16(self->z()));
            const s32 xx = mul(dx, dx);
            a0 = xx + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x80117D1C, 6);
        self->vertical_speed_50() = fixed_vertical_speed;
        if (self->facing_flag() == 0) goto facing_flag_clear;
        BLOCK(0x80117D34, 5);
        v0 = -s32(s16(v0));
        goto scale;
    facing_flag_clear:
        BLOCK(0x80117D48, 3);
        v0 = s16(v0);
    scale:
        JOIN(0x80117D54, 11);
        // Three fifths, truncated toward zero.
        v1 = divide_by<30>(s32(v0) * 18);
        JOIN(0x80117D80, 4);
        self->horizontal_speed() = s16(v1);
        goto done;

    from_table:
        BLOCK(0x80117D90, 6);
        if (self->facing_flag() != 0) goto negated;
        BLOCK(0x80117DA8, 7);
        {
            const Ptr<SpeedPair> pair = speed_pairs[pair_index];
            self->horizontal_speed() = pair->horizontal();
            self->vertical_speed_50() = pair->vertical();
        }
        goto done;
    negated:
        BLOCK(0x80117DC4, 7);
        {
            const Ptr<SpeedPair> pair = speed_pairs[pair_index];
            self->horizontal_speed() = s16(-pair->horizontal());
            self->vertical_speed_50() = pair->vertical();
        }
    done:
        JOIN(0x80117DE0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::ballistic_set_up

BODY(stage_o, func_80117BF4, stage_o::ballistic_set_up::set_up_ballistic_object());
