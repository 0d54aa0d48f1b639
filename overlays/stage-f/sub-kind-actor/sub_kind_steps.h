// The steps that the sub-kind actor's behaviour routine does inline and its stand-alone handlers do on their own: the
// resource set-ups, the placement ahead of a parent and the heading sweep.
#pragma once

#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"
#include "runtime/blocks.h"

namespace stage_f_sub_kind {

/// SubKindActor::update_sub_state, the sub-state of the update that waits for progress_800BFA3C: 0 wait, 1 on.
enum FlagWait : u8 { flag_wait, flag_on };

/// The numbers that the resource set-ups hand resident_80077B38 with the table at 0x8013FF68 (number 12 is the set-up
/// with the fixed position), and the arguments that the set-ups hand to resident_80051B70 (its a1, 12, is also the a1
/// that the part set-ups hand resident_80051B04).
inline constexpr int resource_number_12 = 12, resource_number_13 = 13, resource_number_7 = 7, resource_number_16 = 16;
inline constexpr int set_up_argument = 12, sweep_set_up_a2 = 20, set_up_a2_55 = 55;
inline constexpr s8 byte_08_240 = -16;  // +0x08 of the set-ups of numbers 13 and 16: 240 as a byte

/// Where the fixed set-up places the actor.
inline constexpr s16 fixed_place_x = 1662, fixed_place_y = -2800, fixed_place_z = 6850;

/// The distance of a placement ahead of a parent, for a sine or cosine scaled by 4096. The game multiplies with
/// shifts and adds in 32 bits, and the shift takes the floor.
inline constexpr s32 placement_distance = 50;
inline s32 fifty_along(s32 ratio) { return s32(u32(ratio) * placement_distance) >> 12; }

/// What the fixed resource set-up writes once resident_80077B38 has returned.
inline void finish_fixed_resource(Ptr<SubKindActor> self) {
    self->byte_0B() = table_set_up_actor::set_up_16;
    self->x() = fixed_place_x;
    self->y() = fixed_place_y;
    self->byte_0D() = 0;
    table_set_up_actor::clear_set_up_fields(self);
    self->byte_08() = 0;
    self->z() = fixed_place_z;
}

/// The same for the set-up of number 7, which writes no position.
inline void finish_resource_7(Ptr<SubKindActor> self) {
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->byte_0B() = table_set_up_actor::set_up_16;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->byte_08() = 0;
}

/// The last writes of the set-ups of numbers 13 and 16: +0x5C, +0x5A and +0x47 cleared, and +0x08 = 240.
inline void reset_fields_with_240(Ptr<SubKindActor> self) {
    table_set_up_actor::clear_set_up_fields(self);
    self->byte_08() = byte_08_240;
}

/// The placement's x: 50 in front of the base point, the part_record at the parent's +0xC0, along the cosine. The
/// part_record is read from the parent afresh.
inline void place_x_ahead(Ptr<SubKindActor> self, Ptr<SubKindActor> parent, s32 cosine) {
    const s32 offset = fifty_along(cosine);
    self->x() = u16(parent->part(0)->x()) + offset;
    self->y() = parent->part(0)->y();
}

/// The placement's z: the sine's part is subtracted.
inline void place_z_ahead(Ptr<SubKindActor> self, Ptr<SubKindActor> parent, s32 sine) {
    const s32 offset = fifty_along(sine);
    self->z() = u16(parent->part(0)->z()) - offset;
}

// The heading sweep that one variant makes once progress_800BFA2C reaches 1: from -1024 it turns by -64 a run until it
// has passed -2624, sets the heading to -2560 and moves the progress byte on to 2.
inline constexpr s16 sweep_start = -1024, sweep_turn = 64, sweep_limit = -2624, sweep_final_heading = -2560;
inline constexpr u8 sweep_waiting = 0, sweep_turning = 1, sweep_step_10 = 10;  // 10 where progress_800BFA2C is set
inline constexpr u8 sweep_gate_value = 6, sweep_begins = 1, sweep_over = 2;  // step_number's value; the progress byte's
inline constexpr int call_80074590_a0 = 133;

/// One frame of the sweep, while the gate holds: RUN(first, first + 0x94, ...). Its verdict: call_flag is nonzero,
/// and resident_800517F8 follows.
inline Answer sweep_heading(Ptr<SubKindActor> self) {
    constexpr Int step{v1};

    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8007703C(self), 0x08, 4);
        step = self->sweep_step();
        v0 = 1;
        if (step == sweep_waiting) goto wait;
        BLOCK(0x18, 2);
        if (step == sweep_turning) goto turn;
        BLOCK(0x20, 2);
        goto done_for_now;
    wait:
        BLOCK(0x28, 5);
        v1 = progress_800BFA2C;
        a0 = call_80074590_a0;
        if (v1 != sweep_begins) goto done_for_now;
        BLOCK(0x3C, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x48, 3);
        v0 = self->sweep_step() + 1;
        goto next_step;
    turn:
        BLOCK(0x54, 9);
        self->heading() = v0 = self->heading() - sweep_turn;
        v1 = progress_page;
        if (s16(v0) >= sweep_limit) goto done_for_now;
        BLOCK(0x78, 6);
        progress_800BFA2C = sweep_over;
        v0 = self->sweep_step();
        self->heading() = sweep_final_heading;
        v0 = v0 + 1;
    next_step:
        JOIN(0x90, 1);
        self->sweep_step() = v0;
    done_for_now:
        JOIN(0x94, 4);
        v0 = self->call_flag();
        return done(v0 != 0);
    }
}

}  // namespace stage_f_sub_kind
