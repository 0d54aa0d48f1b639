// A record that follows its parent and keeps a point on the ground below it: the parent's contact, a fixed level while
// the parent's +0x16B is 8, or the height of the last floor probe. Two height factors shrink as the parent rises above
// that point, and the record hides when there is no such point or the parent is too high. While 0x800BFE55 is set, the
// record starts an effect at a parent that moves fast, on the frames on which the low three bits of 0x1F80017C are
// zero.
#include "game/actor_set.h"

namespace stage_f_ground_follower {
namespace {

struct GroundFollower : Actor {
    FIELD(u16, first_size, 0x40)
    FIELD(u16, second_size, 0x42)
    FIELD(s16, ground_x, 0x48)
    FIELD(s16, ground_y, 0x4A)
    FIELD(s16, ground_z, 0x4C)
    FIELD(s16, first_factor, 0x4E)   // 0 to 0x80
    FIELD(s16, second_factor, 0x50)  // 0 to 0x100
    FIELD(u16, cleared_54, 0x54)
    FIELD(u16, first_ground_angle, 0x56)   // the parent's +0x140, or fixed_level_angle
    FIELD(u16, second_ground_angle, 0x58)  // the parent's +0x142, or 0
};

enum Lifecycle : u8 { set_up, update, first_resident_step, last_resident_step };

constexpr int effect_code = 0x2C, effect_value = -20, effect_speed = 0xC00, effect_frame_bits = 7;
constexpr u16 first_size = 80, second_size = 110;  // halved for a parent with negative flag bits
constexpr int offset_0x78 = 0x78;
constexpr s16 first_factor_top = 0x80, second_factor_top = 0x100;
constexpr u8 selects_fixed_level = 8;  // in the parent's byte_16B: the value that selects the fixed ground level

constexpr Ref<GroundFollower> self{s0};
constexpr Ref<ActorSetActor> parent{s1};

void set_sizes(bool halved) {
    self->first_size() = halved ? first_size / 2 : first_size;
    self->second_size() = halved ? second_size / 2 : second_size;
}

bool moves_fast() {
    const s32 speed = parent->speed();
    return (speed < 0 ? -speed : speed) > effect_speed;
}

/// (ground y - the parent's y - 0x78) >> 2.
s32 rise() { return (s32(self->ground_y()) - parent->y() - offset_0x78) >> 2; }

Answer follow_parent() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{v1}, factor{v0}, rise_by{v1}, probed_height{v0};

    ROUTINE(0x8010F954, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        parent = self->parent();
        if (lifecycle == update) goto update_frame;
        BLOCK(0x8010F978, 3);
        if (lifecycle < first_resident_step) goto set_up_sizes;
        BLOCK(0x8010F984, 3);
        if (lifecycle <= last_resident_step) goto resident_step;
        BLOCK(0x8010F990, 2);
        goto finish;

    set_up_sizes:
        BLOCK(0x8010F9A8, 8);
        last_ground_height = 0;
        self->cleared_54() = 0;
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        if (parent->flag_bits() < 0) {
            BLOCK(0x8010F9C8, 4);
            set_sizes(true);
        } else {
            BLOCK(0x8010F9D8, 4);
            set_sizes(false);
        }
        JOIN(0x8010F9E8, 2);
        self->half_0E() = 0;
        goto finish;

    update_frame:
        BLOCK(0x8010F9F0, 5);
        if ((self->shown_flag() = parent->shown_flag()) == 0) goto finish;
        BLOCK(0x8010FA04, 5);
        if (!progress_800BFE55) goto effect_done;
        BLOCK(0x8010FA18, 7);
        if (!moves_fast()) goto effect_done;
        BLOCK(0x8010FA34, 5);
        if (scratch_1F80017C & effect_frame_bits) goto effect_done;
        BLOCK(0x8010FA48, 4);
        CALL(resident_800312D4(effect_code, parent + 0x2C, effect_value), 0x8010FA58);

    effect_done:
        BLOCK(0x8010FA58, 4);
        if (parent->flag_bits() < 0) {
            BLOCK(0x8010FA68, 4);
            set_sizes(true);
        } else {
            BLOCK(0x8010FA78, 4);
            set_sizes(false);
        }
        JOIN(0x8010FA88, 9);
        self->fine_x() = parent->fine_x();
        self->fine_y() = parent->fine_y();
        self->fine_z() = parent->fine_z();
        if (!parent->ground_contact()) goto fixed_level;
        BLOCK(0x8010FAAC, 12);
        self->ground_x() = parent->x();
        self->ground_y() = u16(parent->y()) + u16(parent->height_offset());
        self->ground_z() = parent->z();
        self->first_ground_angle() = parent->angle_140();
        self->second_ground_angle() = parent->angle_142();
        goto factors;
    fixed_level:
        BLOCK(0x8010FADC, 4);
        if (parent->byte_16B() != selects_fixed_level) goto probed;
        BLOCK(0x8010FAEC, 10);
        self->ground_x() = self->x();
        self->ground_z() = self->z();
        self->ground_y() = fixed_ground_level;
        self->first_ground_angle() = fixed_level_angle;
        self->second_ground_angle() = 0;
        goto factors;
    probed:
        BLOCK(0x8010FB14, 4);
        probed_height = last_ground_height;
        if (!probed_height) goto hide;
        BLOCK(0x8010FB24, 6);
        self->ground_y() = probed_height;
        self->ground_x() = self->x();
        self->ground_z() = self->z();
        goto factors;
    hide:
        BLOCK(0x8010FB3C, 1);
        self->shown_flag() = 0;

    factors:
        JOIN(0x8010FB40, 4);
        if (!self->shown_flag()) goto finish;
        BLOCK(0x8010FB50, 12);
        rise_by = rise();
        self->first_factor() = first_factor_top - rise_by;
        if ((factor = self->first_factor()) < 0) {
            BLOCK(0x8010FB80, 3);
            self->first_factor() = 0;
            self->shown_flag() = 0;
            goto second;
        }
        BLOCK(0x8010FB8C, 3);
        if (factor > first_factor_top) {
            BLOCK(0x8010FB98, 2);
            self->first_factor() = first_factor_top;
        }
    second:
        JOIN(0x8010FBA0, 8);
        self->second_factor() = second_factor_top - rise_by;
        if ((factor = self->second_factor()) < 0) {
            BLOCK(0x8010FBC0, 3);
            self->second_factor() = 0;
            self->shown_flag() = 0;
            goto finish;
        }
        BLOCK(0x8010FBCC, 3);
        if (factor > second_factor_top) {
            BLOCK(0x8010FBD8, 3);
            self->second_factor() = second_factor_top;
        }
        goto finish;

    resident_step:
        BLOCK(0x8010FC14, 2);
        CALL(resident_8007A624(self), 0x8010FC1C);
    finish:
        BLOCK(0x8010FC1C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_ground_follower

BODY(stage_f, func_8010F954, stage_f_ground_follower::follow_parent());
BODY(stage_g, func_8010CFAC, stage_f_ground_follower::follow_parent());
BODY(stage_i, func_8010DE18, stage_f_ground_follower::follow_parent());
