// A mover against one solid object, both vertical cylinders: where they overlap, the mover is pushed out along the
// shallower way, sideways onto the circle of the two reaches, setting its turn byte, or vertically to a y set from the
// object's y and the vertical terms of both records. A vertical push made while the distance is more than 100 inside
// the summed reach marks the object, and can hand the mover to state 24, sub-state 14.
#include "overlays/stage-l/contact-passes/contact_passes.h"

namespace stage_l::contact_passes {
namespace {

/// Inside the summed reach by more than this, a push in height is a deep vertical contact.
constexpr s32 deep_margin = 100;
/// The object's contact mark after a deep vertical contact: 1 while the mover's byte +0x145 is 0, else 2.
constexpr u8 contact_mark_1 = 1, contact_mark_2 = 2;
/// From this main state on, a deep vertical contact goes to the resident routine instead of the state change.
constexpr u8 resident_call_main_state = 2;
/// The state that a deep vertical contact hands the mover to, with its sub-state.
constexpr u8 state_24 = 24, sub_state_14 = 14;

/// a0: the mover (the main actor, as the object walk calls it), a1: the solid object.
Answer push_out_of_solid_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> mover{s2};
    constexpr Ref<Actor> object{s3};
    constexpr Int dx{s1}, dz{s0}, push_x{s1};
    // t1 holds the y difference until the side choice leaves the vertical gap there.
    constexpr Int distance{t4}, dy{t1}, gap{t1}, base{t2}, offset{t3};

    ROUTINE(0x80109870, 28) {
        frame.open();
        mover = a0, object = a1;
        {
            const s32 mover_x = u16(mover->x()), object_x = u16(object->x());
            dx = mover_x - object_x;
            const s32 mover_z = u16(mover->z()), object_z = u16(object->z());
            dz = mover_z - object_z;
        }
        CALL(measure_distance(dx, dz), 0x801098E0, 7);
        distance = v0;
        if (!within_reach(mover, object, distance)) goto finish;

        BLOCK(0x801098FC, 14);
        {
            const s32 mover_y = u16(mover->y()), object_y = u16(object->y());
            dy = mover_y - object_y;
        }
        if (!heights_overlap_keeping_operands(mover, object, dy)) goto finish;
        RUN(0x80109934, 0x80109950, take_contact_side(gap, base, offset));
        JOIN(0x80109960, 6);
        if (reach_overlap(mover, object, distance) >= height_overlap(base, gap)) goto in_height;

        BLOCK(0x80109978, 16);
        a0 = -s16(dz);
        a1 = s16(dx);
        s0 = scratchpad;  // dz is spent: s0 holds the scratchpad's base for the rest of the push
        CALL(resident_atan2(a0, a1), 0x801099B8, 4);
        contact_angle = v0;
        CALL(resident_cos(v0), 0x801099C8, 9);
        push_x = along_reach(mover, object, v0);
        CALL(resident_sin(contact_angle), 0x801099EC, 17);
        place_beside(mover, object, push_x, along_reach(mover, object, v0));
        a0 = at<s16>(contact_angle.address);
        a1 = mover->heading_140();
        CALL(resident_turn_direction(a0, a1, 1), 0x80109A30, 4);
        store_turn_direction(mover->turn_byte_5F(), v0);
        goto finish;

    in_height:
        BLOCK(0x80109A40, 4);
        if (mover->byte_145() & 1) goto finish;
        BLOCK(0x80109A50, 11);
        place_at_height(mover, object->y() + s16(offset));
        if (s16(distance) >= reach_sum(mover, object) - deep_margin) goto call_80022C78;

        BLOCK(0x80109A7C, 3);
        if (mover->byte_145() != 0) goto mark_2;
        BLOCK(0x80109A88, 6);
        object->contact_mark_29() = contact_mark_1;
        if (mover->state() != state_24) goto call_80022C78;
        BLOCK(0x80109AA0, 3);
        mover->flag_29() = 1;
        goto finish;

    mark_2:
        BLOCK(0x80109AAC, 5);
        object->contact_mark_29() = contact_mark_2;
        if (mover->main_state() >= resident_call_main_state) goto call_80022C78;
        BLOCK(0x80109AC0, 4);
        if (mover->state() == state_24) goto finish;
        BLOCK(0x80109AD0, 15);
        {
            const u16 q = u16(mover->half_4A());
            mover->flag_29() = 1;
            mover->byte_145() = 0;
            mover->half_4A() = 0;
            mover->byte_148() = 0;
            enter_state(mover, state_24, sub_state_14);
            mover->half_50() = -q;
        }
        goto finish;

    call_80022C78:
        BLOCK(0x80109B0C, 2);
        CALL(resident_80022C78(mover), 0x80109B14);
    finish:
        BLOCK(0x80109B14, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::contact_passes

BODY(stage_l, func_80109870, stage_l::contact_passes::push_out_of_solid_object());
