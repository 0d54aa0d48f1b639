// A stage object against a block of kind 74: pushed out of it along the axis of least penetration, or, meeting it from
// the block's negative-z side, grabbing it (the block becomes its parent record), which sets the main actor a point
// 250 units on that side of the block.
#include "game/contact.h"
#include "game/contact_window.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/scratchpad.h"

namespace stage_f_object_contacts {
namespace {

using Block = ContactBox;

/// A stage object that may grab a block.
struct GrabbingObject : Actor {
    FIELD(u8, always_push_out, 0x03)  // nonzero: it is only pushed out, with no grab test
    FIELD(u8, grab_allowed, 0xBF)
};

/// The main actor, as a grab sets it a point on the block's negative-z side.
struct GrabPointMainActor : MainActor {
    FIELD(s16, grab_point_x, 0x7A)
    FIELD(s16, grab_point_z, 0x7E)
};
constexpr Ptr<GrabPointMainActor> grab_point_main_actor{main_actor.address};

constexpr int window_offset = 200, window_extra = 400, grab_oz = 250, grab_point_distance = 250;
constexpr u8 grab_sub_state = 1;

Answer block_contact() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<GrabbingObject> object{s3};
    constexpr Ref<Block> block{s4};
    constexpr Int dx{s0}, dz{s1}, ox{s2}, oz{s5}, abs_dx{s6}, abs_dz{s7}, sx{fp}, gate{v0};
    constexpr Int sz{s0};  // once dx is done with

    STORES(0x8010B330, 0x8010B334, 0x8010B340, 0x8010B34C, 0x8010B358, 0x8010B37C, 0x8010B3B4, 0x8010B3C4);
    ROUTINE(0x8010B1E0, 16) {
        frame.open();
        object = a0, block = a1;
        if (object_gate_byte) goto finish;
        BLOCK(0x8010B220, 12);
        if (!in_window({object->y() - block->y() + u16(object->vertical_offset()), window_offset,
                        object->vertical_size() + window_extra}))
            goto finish;
        BLOCK(0x8010B250, 14);
        dx = object->x() - block->x();
        ox = u16(object->contact_radius()) + u16(block->x_half());
        if (!in_window({dx, ox, block->x_size() + object->horizontal_size()})) goto finish;
        BLOCK(0x8010B288, 14);
        dz = object->z() - block->z();
        oz = u16(object->contact_radius()) + u16(block->z_half());
        if (!in_window({dz, oz, block->z_size() + object->horizontal_size()})) goto finish;
        BLOCK(0x8010B2C0, 5);
        sx = ox, abs_dx = dx;
        if (s16(dx) < 0) {
            BLOCK(0x8010B2D4, 2);
            abs_dx = -dx;
            sx = -ox;
        }
        JOIN(0x8010B2DC, 3);
        sz = oz, abs_dz = dz;
        if (s16(dz) < 0) {
            BLOCK(0x8010B2E8, 2);
            abs_dz = -dz;
            sz = -oz;
        }
        JOIN(0x8010B2F0, 3);
        if (object->always_push_out()) goto push_out;
        BLOCK(0x8010B2FC, 5);
        if (s16(oz) < grab_oz) goto push_out;
        BLOCK(0x8010B310, 2);
        if (s16(dz) >= 0) goto push_out;
        // On the negative-z side of the block, with oz of 250 or more: the object grabs the block, or the
        // contact is ignored.
        BLOCK(0x8010B318, 4);
        if (!object->grab_allowed()) goto finish;
        BLOCK(0x8010B328, 15);
        gate = object_gate_2;
        object->parent() = block;
        object_gate_byte = gate;
        grab_point_main_actor->grab_point_x() = block->x();
        grab_point_main_actor->sub_state() = grab_sub_state;
        grab_point_main_actor->grab_point_z() = block->z() - grab_point_distance;
        goto finish;
    push_out:
        // The angle is that of |dx| and |dz|, whatever side the object is on.
        BLOCK(0x8010B364, 5);
        CALL(resident_atan2(-s16(abs_dz), s16(abs_dx)), 0x8010B378, 9);
        contact_angle = v0 & angle_mask;
        if (s16(ox) - s16(abs_dx) >= s16(oz) - s16(abs_dz)) goto along_z;
        BLOCK(0x8010B39C, 9);
        object->x() = block->x() + sx;
        goto finish;
    along_z:
        BLOCK(0x8010B3C0, 2);
        object->z() = block->z() + sz;
    finish:
        JOIN(0x8010B3C8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_object_contacts

BODY(stage_f, func_8010B1E0, stage_f_object_contacts::block_contact());
