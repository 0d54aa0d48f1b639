// A model effect that stays with its parent: every frame it stands at the parent's position plus a small offset along
// a direction that the parent's link record holds, derives its byte +0x07 from the parent's byte +0x18 and, while the
// parent is in state 0 or 1, copies the parent's flag byte. It keeps two data addresses filled. Something else ends it.
#include "game/compare_tree.h"
#include "game/services.h"
#include "overlays/stage-j/model-effects/model_effect.h"

namespace stage_j::model_effects {
namespace {

/// The parent's link record: its halfwords at +0x1A, +0x20 and +0x26 give the offset direction along x, y and z.
struct LinkRecord : Record {
    FIELD(s16, direction_x, 0x1A)
    FIELD(s16, direction_y, 0x20)
    FIELD(s16, direction_z, 0x26)
};

struct Parent : Actor {
    FIELD(u8, byte_18, 0x18)  // the follower's byte +0x07 is 128 minus it
    FIELD(Ptr<LinkRecord>, link_record, 0xC0)
};

constexpr Address default_data = 0x8011BF30;
constexpr s16 set_up_angle = 192, follower_depth_bias = -10;
constexpr int offset_scale = 5, offset_shift = 8, byte_7_base = 128;

/// The offset along the direction that the parent's link record holds, on one axis: 5 times its halfword, shifted
/// right by 8. The link record is loaded afresh for every axis.
s32 offset_along_link(Ptr<Parent> parent, int axis) {
    const Ptr<LinkRecord> link_record = parent->link_record();
    const s32 direction = axis == 0   ? s32(link_record->direction_x())
                          : axis == 1 ? s32(link_record->direction_y())
                                      : s32(link_record->direction_z());
    return (offset_scale * direction) >> offset_shift;
}

/// a0: the effect.
Answer follow_parent() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModelEffect> self{a0};
    constexpr Ref<Parent> parent{a1};
    constexpr Int state{v1}, data{v0};

    STORES(0x8011126C, 0x801112AC, 0x801112B0, 0x801112B8, 0x801112BC, 0x801112CC, 0x801112D8, 0x801112DC, 0x80111304,
           0x8011132C, 0x80111354, 0x80111364, 0x80111384);
    ROUTINE(0x80111264, 7) {
        frame.open();
        state = self->main_state();
        parent = self->parent();
        if (state == Life::running) goto follow;
        RUN(0x80111280, 0x801112A4, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto finish;

    set_up:
        BLOCK(0x801112AC, 5);
        self->angles()->x() = set_up_angle;
        self->angles()->y() = set_up_angle;
        self->depth_bias() = follower_depth_bias;
        self->main_state() = Life::running;

    follow:
        JOIN(0x801112C0, 4);
        data = self->data_address_38();
        self->data_address_34() = data;
        if (data != 0) goto place;
        BLOCK(0x801112D0, 4);
        self->data_address_38() = default_data;
        self->data_address_34() = default_data;

    place:
        JOIN(0x801112E0, 39);
        {
            const s32 x_offset = offset_along_link(parent, 0);
            self->x() = u16(parent->x()) + x_offset;
            const s32 y_offset = offset_along_link(parent, 1);
            self->y() = u16(parent->y()) + y_offset;
            const s32 z_offset = offset_along_link(parent, 2);
            self->z() = u16(parent->z()) + z_offset;
        }
        self->byte_07() = byte_7_base - parent->byte_18();
        if (u8(parent->main_state()) >= Life::state_2) goto finish;
        BLOCK(0x8011137C, 3);
        self->run_flag() = parent->flag_01();
        goto finish;

    call_8007A624:
        BLOCK(0x80111388, 2);
        CALL(resident_8007A624(self), 0x80111390);
    finish:
        BLOCK(0x80111390, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::model_effects

BODY(stage_j, func_80111264, stage_j::model_effects::follow_parent());
