// Steps that several phases of the multi-phase object repeat, each phase with a copy of its own.
#pragma once

#include "overlays/stage-z/multi-phase-object/phase_object.h"

namespace stage_z::phase_object {

enum CallCode { contact_ending_call = 137, launch_call = 138 };
constexpr int ending_a0 = 0, ending_a2 = -50, value_minus_20 = -20;

inline bool in_main_actors_zone(Ptr<PhaseObject> self) {
    const u8 zone = self->zone();
    return zone == main_actor->zone();
}

/// The span +0x86 - +0x84 that the contact test passes on: +0x86 is read first.
inline s16 contact_span(Ptr<PhaseObject> self) {
    const u16 value_86 = self->half_86();
    return s16(value_86 - u16(self->half_84()));
}

/// h: the angle that the resident contact routines left, held from its read until the contact test stores it.
constexpr Int h{v1};

/// Reads the angle that the resident contact routines left at 0x1F8001A0, then whether bit 0 of +0x46 reverses it.
inline bool angle_and_reversal(Ptr<PhaseObject> self) {
    h = u16(scratch_1F8001A0);
    return self->sense_copy() & reversed_heading;
}

/// h = (h - 2048) AND 0xFFF.
inline void turn_h_half_about() { h = (h - half_turn) & 0xFFF; }

/// Stores h and the scratchpad angles, in the contact test's order.
inline void store_h_and_angles(Ptr<PhaseObject> self) {
    self->heading() = u16(h);
    self->angle_58() = scratch_1F8001A2;
    self->turn_from() = scratch_1F8001A0;
    self->half_62() = scratch_1F8001A2;
}

/// The contact test's call of resident_80049250 over the contact span.
inline Call resident_80049250_over_span(Ptr<PhaseObject> self) {
    return resident_80049250(self, 0, contact_span(self));
}

/// The contact test: resident_8004766C, then resident_80049250 over the span, whose answer is ORed into the contact
/// bits; where they are set, resident_80049674 and h, else resident_80049760, which returns to the caller's block
/// at first + 0xA0 that tests the bits. The call of resident_8004766C ends the caller's block and returns to `first`:
/// RUN(first, first + 0x98, ...).
inline Answer contact_test(Ref<PhaseObject> self) {
    SECTION(0) {
        CALL(resident_8004766C(self), 0x00, 8);
        CALL(resident_80049250_over_span(self), 0x20, 7);
        if ((self->contact() |= v0) != 0) {
            BLOCK(0x3C, 2);
            CALL(resident_80049674(self), 0x44, 5);
            if (angle_and_reversal(self)) {
                BLOCK(0x58, 5);
                turn_h_half_about();
            } else {
                BLOCK(0x6C, 1);
            }
            JOIN(0x70, 10);
            store_h_and_angles(self);
            return done();
        }
        BLOCK(0x98, 2);
        return leave_to_callee(resident_80049760(self), 0xA0);
    }
}

/// The horizontal move: m = (cosine x speed) >> 4, dx = direction x x m, dz = direction z x m; leaves -dz in a0 and dx
/// in a1 for the arctangent.
inline void move_horizontally(Ptr<PhaseObject> self, s32 cosine) {
    const s32 m = mul(cosine, self->speed()) >> 4;
    const s32 dx = mul(self->direction_x(), m);
    const s32 dz = mul(self->direction_z(), m);
    self->fine_x() += dx;
    self->fine_z() += dz;
    a0 = -dz, a1 = dx;
}

/// Writes its position and three values into the record at 0x800E8008, as the phases of the closing sequence do.
inline void copy_position_into_record_800E8008(Ptr<Actor> self) {
    constexpr int value_128 = 128;
    record_800E8008->point_38()->x() = u16(self->x());
    record_800E8008->point_38()->y() = u16(self->y());
    record_800E8008->half_70() = 0;
    record_800E8008->half_6C() = -scratch_1F8000EE;
    record_800E8008->half_6E() = value_128;
    record_800E8008->point_38()->z() = u16(self->z());
}

/// Turns toward the main actor, or away from it, and calls resident_80077C40 with table_80142108 and `entry`. Its test
/// of the aim lies in the block before; it returns to the caller's block at first + 0x88.
template <class Object>
Answer aim_and_turn(Ref<Object> self, s32 entry) {
    constexpr Int dx{a1}, dz{v1}, answer{v0};

    SECTION(0) {
        if (self->aim_selector()) {
            BLOCK(0x00, 6);
            dx = u16(self->x());
            dx = dx - u16(main_actor->x());
            dz = u16(self->z());
            dz = dz - u16(main_actor->z());
        } else {
            BLOCK(0x18, 5);
            dx = u16(main_actor->x());
            dx = dx - u16(self->x());
            dz = u16(main_actor->z());
            dz = dz - u16(self->z());
        }
        JOIN(0x2C, 7);
        CALL(resident_atan2(s16(-dz), s16(dx)), 0x48, 5);
        CALL(resident_turn_direction(s16(answer), self->turn_from(), 0), 0x5C, 4);
        self->sense() = answer;
        CALL(resident_8004130C(self, 0), 0x6C, 7);
        self->sense_copy() = self->sense();
        return leave_to_callee(resident_80077C40(self, table_80142108, entry), 0x88);
    }
}

/// The contact ending's resident_80074590 call, when the zone numbers match, and its resident_8003116C call. Its test
/// of the zones lies in the block before; it returns to the caller's block at first + 0x20.
template <class Object>
Answer contact_ending(Ref<Object> self) {
    SECTION(0) {
        if (in_main_actors_zone(self)) {
            BLOCK(0x00, 4);
            CALL(resident_80074590(contact_ending_call, 0, value_minus_20), 0x10, 1);
        }
        JOIN(0x14, 3);
        return leave_to_callee(resident_8003116C(ending_a0, self->position(), ending_a2), 0x20);
    }
}

}  // namespace stage_z::phase_object
