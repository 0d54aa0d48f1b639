// Steps of the facing object that also stand alone: the timed wait, the return to activity, the side of its
// reference angle on which the main actor lies, and the extent rule.
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

enum Wait : u8 { starting_wait, counting };

constexpr Ref<FacingObject> self{s0};

/// The wait step: a countdown of 120 calls, at whose end bytes +5, +6 and +0x5E are cleared; every call then runs the
/// facing turn and the vertical test.
Answer wait_facing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x8011C314, 8) {
        frame.open();
        self = a0;
        step = self->step_byte_06();
        v0 = 1;
        if (step == starting_wait) goto start;
        BLOCK(0x8011C334, 2);
        if (step == v0) goto count;
        BLOCK(0x8011C33C, 2);
        goto face;
    start:
        BLOCK(0x8011C344, 3);
        self->step_byte_06() = counting;
        self->countdown() = wait_frames;
    count:
        JOIN(0x8011C350, 7);
        if (--self->countdown() != 0) goto face;
        BLOCK(0x8011C36C, 3);
        self->sub_state_05() = trigger_sub_state;
        self->step_byte_06() = starting_wait;
        self->variant_flag() = 0;
    face:
        JOIN(0x8011C378, 2);
        CALL(facing_turn_routine(self), 0x8011C380, 8);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011C3A0, 2);
        if (v0 != 0) {
            BLOCK(0x8011C3A8, 2);
            CALL(resident_800517F8(self), 0x8011C3B0);
        }
        BLOCK(0x8011C3B0, 4);
        return frame.ret();
    }
}

/// Makes the object active again, at the start of its timed wait.
Answer activate() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011C46C, 17) {
        frame.open();
        self = a0;
        v0 = 1;
        self->kind_active_byte() = 1;
        self->main_state() = active;
        self->sub_state_05() = timed_wait_1;
        self->step_byte_06() = starting_wait;
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011C4B0, 2);
        if (v0 != 0) {
            BLOCK(0x8011C4B8, 2);
            CALL(resident_800517F8(self), 0x8011C4C0);
        }
        BLOCK(0x8011C4C0, 4);
        return frame.ret();
    }
}

/// The side of the reference angle on which the main actor lies, as the facing turn's watching computes it.
Answer watch_side() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011C0E8, 18) {
        frame.open();
        self = a0;
        v1 = main_actor;
        {
            const s32 main_z = main_actor->z(), own_z = self->z(), main_x = main_actor->x();
            a0 = -s32(s16(main_z - own_z));
            a1 = s16(main_x - self->x());
        }
        CALL(resident_atan2(a0, a1), 0x8011C130, 5);
        CALL(resident_turn_direction(s16(v0), self->reference_angle(), 0), 0x8011C144, 5);
        self->watched_side() = u8(v0);
        return frame.ret();
    }
}

/// The extent rule: +0x84 by the object's variant flag and slot, with +0x86 made equal to it.
Answer set_extent() {
    constexpr Ref<FacingObject> object{a0};
    constexpr Int flag{v1}, slot{v1}, extent{v0};

    ROUTINE(0x8011C158, 4) {
        flag = object->variant_flag();
        extent = 1;
        if (flag == 0) goto by_slot;
        BLOCK(0x8011C168, 2);
        extent = respawned_extent;
        if (flag == 1) goto store;
        BLOCK(0x8011C170, 2);
        goto copy;
    by_slot:
        BLOCK(0x8011C178, 4);
        slot = object->slot_index();
        extent = extent_160;
        if (slot != large_slot) goto store;
        BLOCK(0x8011C188, 1);
        extent = large_extent;
    store:
        JOIN(0x8011C18C, 1);
        object->extents(2) = extent;
    copy:
        JOIN(0x8011C190, 3);
        extent = u16(object->extents(2));
        object->extents(3) = extent;
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011C0E8, facing_object::watch_side());
BODY(stage_e, func_8011C158, facing_object::set_extent());
BODY(stage_e, func_8011C314, facing_object::wait_facing());
BODY(stage_e, func_8011C3C0, facing_object::wait_facing());
BODY(stage_e, func_8011C46C, facing_object::activate());
