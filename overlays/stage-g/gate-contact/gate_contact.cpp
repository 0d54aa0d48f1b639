// Stage G's gate-setting contact worker: when the mover touches an object near it on x while the gate byte is 0, one
// of two ways by the mover's type sets the gate byte to 2; in every contact case, when the sum of their reaches is not
// less than the contact distance, the mover is then pushed out to stand that sum away from the object.
#include "game/actor_set.h"
#include "game/contact.h"
#include "game/main_actor_contact.h"

namespace stage_g::gate_contact {
namespace {

/// The parent record of a mover of type 2: the type-2 way sets the gate byte only when its byte +0x08 is 2.
struct ParentRecord : Actor {
    FIELD(u8, byte_08, 0x08)
};

// The two ways of setting the gate byte: a mover of type 0 or 1 marks the object's contact flag +0x29; one of type 2
// whose parent's byte +0x08 is 2 takes a sub-state and two fixed values instead. Bit 0x80 of progress_800BF9C7 blocks
// the type-0/1 way; progress_800BF8C0 at 0xFF blocks the type-2 way.

constexpr u8 type_2 = 2, bit_0x80 = 0x80, parent_value_2 = 2;
constexpr s32 x_window = 150;
constexpr u8 type_2_way_sub_state = 1;
constexpr s16 type_2_way_half_7A = 0x230C, type_2_way_half_7E = 0x2B4E;

Answer set_gate_on_contact() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // Mover A, an actor_record: the actor-set view is the one that reaches its type (+0x05) and +0x7A and +0x7E.
    constexpr Ref<ActorSetActor> mover{s1};
    constexpr Ref<Actor> object{s2};
    constexpr Ref<ParentRecord> parent{v0};
    constexpr Int push_angle{s0}, push_x{s0}, range{a2}, parent_byte_08{v1}, distance{a0};

    ROUTINE(0x8011053C, 11) {
        frame.open();
        mover = a0;
        object = a1;
        if (object->flags() & ActorFlag::flag_0x02) goto done;
        BLOCK(0x80110568, 5);
        range = object->reach();
        range = (range << 1) + range;  // three times the object's reach
        CALL(resident_8002300C(mover, object, range), 0x8011057C, 2);
        if (v0 == 0) goto done;
        BLOCK(0x80110584, 4);
        if (object_gate_byte != 0) goto push_out;
        BLOCK(0x80110594, 9);
        if (u16(u16(mover->x()) - u16(object->x()) + x_window) > 2 * x_window) goto push_out;
        BLOCK(0x801105B8, 5);
        if (mover->type() >= type_2) goto type_2_way;
        BLOCK(0x801105CC, 5);
        if (progress_800BF9C7 & bit_0x80) goto push_out;
        BLOCK(0x801105E0, 5);
        object_gate_byte = object_gate_2;
        goto mark_object;

    type_2_way:
        BLOCK(0x801105F4, 5);
        if (progress_800BF8C0 == progress_255) goto push_out;
        BLOCK(0x80110608, 2);
        if (mover->type() != type_2) goto push_out;
        BLOCK(0x80110610, 6);
        parent = mover->parent();
        parent_byte_08 = parent->byte_08();
        if (parent_byte_08 != parent_value_2) goto push_out;
        BLOCK(0x80110628, 7);
        mover->sub_state() = type_2_way_sub_state;
        mover->half_7A() = type_2_way_half_7A;
        object_gate_byte = parent_byte_08;
        mover->half_7E() = type_2_way_half_7E;
        goto push_out;

    mark_object:
        BLOCK(0x80110644, 1);
        object->contact_flag_29() = 1;
    push_out:
        JOIN(0x80110648, 7);
        {
            const s32 reaches = reach_sum(mover, object);
            distance = contact_distance;
            if (reaches < s32(distance)) goto done;
        }
        BLOCK(0x80110664, 6);
        push_angle = (at<u16>(contact_angle.address) + 0x800) & 0xFFF;
        CALL(resident_cos(push_angle), 0x8011067C, 9);
        a0 = push_angle;
        push_x = fixed_mul(reach_sum(mover, object), v0);
        CALL(resident_sin(a0), 0x801106A0, 14);
        {
            const s32 push_z = fixed_mul(reach_sum(mover, object), v0);
            mover->x() = u16(object->x()) + push_x;
            mover->z() = u16(object->z()) - push_z;
        }
    done:
        JOIN(0x801106D8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::gate_contact

BODY(stage_g, func_8011053C, stage_g::gate_contact::set_gate_on_contact());
