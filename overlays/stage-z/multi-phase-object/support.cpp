// Small routines over the multi-phase object's record that no body calls by a fixed address: the collision and
// landing tests, the travel step, the distance between two records, and the aim of one at another.
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

constexpr int angle_step = 512;
constexpr u8 value_8 = 8;  // of the collision test's mode byte
constexpr Int answer{v0};

/// The collision test: nonzero when anything was hit, in the stage object walk or by the resident contact routines
/// that its mode byte chooses.
Answer collision_test() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PhaseObject> self{s1};
    constexpr Int walk_flag{s0};

    ROUTINE(0x8012640C, 7) {
        frame.open();
        self = a0, walk_flag = a1;
        CALL(resident_8004766C(self), 0x80126428, 2);
        CALL(resident_80049760(self), 0x80126430, 3);
        CALL(walk_contact_lists(self, walk_flag), 0x8012643C, 2);
        if (answer) {
            answer = 1;
            goto epilogue;
        }
        BLOCK(0x80126444, 4);
        if (self->mode_byte_46() == value_8) {
            BLOCK(0x80126454, 7);
            CALL(resident_80049250(self, 0, contact_span(self)), 0x80126470, 2);
            if (answer) {
                BLOCK(0x80126478, 1);
                self->collision_bits() = 1;
            }
            JOIN(0x8012647C, 7);
            CALL(resident_8004954C(self, s16(u16(self->probe_height()) + 32), 0), 0x80126498, 2);
        } else {
            BLOCK(0x801264A0, 3);
            CALL(resident_800495AC(self, 0, 0), 0x801264AC, 2);
            if (answer) {
                BLOCK(0x801264B4, 1);
                self->collision_bits() = 1;
            }
        }
        JOIN(0x801264B8, 1);
        answer = self->collision_bits();
    epilogue:
        JOIN(0x801264BC, 5);
        return frame.ret();
    }
}

/// The landing test: its contact bits +0x29 after `resident_80049250`; on contact it takes its heading and three
/// further angles from the scratchpad.
Answer landing_test() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhaseObject> self{s0};

    ROUTINE(0x801264D0, 5) {
        frame.open();
        self = a0;
        RUN(0x801264E4, 0x8012657C, contact_test(self));
        BLOCK(0x80126584, 5);
        return frame.ret(self->contact());
    }
}

/// One frame along its pitch angle at its speed: vertically unless a1 skips it, and horizontally, turning the heading
/// to the direction of travel unless its mode byte holds it.
Answer travel_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhaseObject> self{s0};
    constexpr Int skip_vertical{a1}, sine{v0}, cosine{v0};

    ROUTINE(0x80126598, 9) {
        frame.open();
        self = a0;
        self->angle_58() += angle_step;
        if (skip_vertical == 0) {
            BLOCK(0x801265BC, 3);
            CALL(resident_sin(self->pitch()), 0x801265C8, 8);
            self->fine_y() += mul(sine, self->speed()) << 4;
        }
        JOIN(0x801265E8, 3);
        CALL(resident_cos(self->pitch()), 0x801265F4, 21);
        move_horizontally(self, cosine);
        if (!(self->mode_byte_46() & held_heading)) {
            BLOCK(0x80126648, 2);
            CALL(resident_atan2(a0, a1), 0x80126650, 1);
            self->heading() = answer;
        }
        JOIN(0x80126654, 4);
        return frame.ret();
    }
}

/// The distance between the positions of records A and B.
Answer distance_between() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record_a{a0}, record_b{a1};

    ROUTINE(0x80126664, 29) {
        frame.open();
        {
            const s16 a_x = record_a->x();
            const s16 dx = s16(a_x - record_b->x());
            const s16 a_z = record_a->z();
            const s16 dz = s16(a_z - record_b->z());
            const s16 a_y = record_a->y();
            const s16 dy = s16(a_y - record_b->y());
            a2 = mul(dz, dz);
            a3 = mul(dx, dx);
            a0 = a2 + a3 + mul(dy, dy);
        }
        CALL(resident_isqrt(a0), 0x801266D8, 4);
        return frame.ret();
    }
}

/// The aim: the direction from record A to record B (or from B to A), compared with A's angle +0x60 by
/// `resident_turn_direction`, whose answer it stores to +0xBE and +0x46 and returns.
Answer aim_at() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhaseObject> record_a{s0};
    constexpr Ref<Actor> record_b{a1};
    constexpr Int away{a2}, dx{a1}, dz{v1};

    ROUTINE(0x801266E8, 6) {
        frame.open();
        record_a = a0;
        if (away == 0) {
            BLOCK(0x80126700, 6);
            const u16 to_x = record_b->x(), from_x = record_a->x(), to_z = record_b->z(), from_z = record_a->z();
            dx = to_x - from_x;
            dz = to_z - from_z;
        } else {
            BLOCK(0x80126718, 5);
            const u16 from_x = record_a->x(), to_x = record_b->x(), from_z = record_a->z(), to_z = record_b->z();
            dx = from_x - to_x;
            dz = from_z - to_z;
        }
        JOIN(0x8012672C, 7);
        CALL(resident_atan2(s16(-dz), s16(dx)), 0x80126748, 5);
        CALL(resident_turn_direction(s16(answer), record_a->turn_from(), 0), 0x8012675C, 4);
        record_a->sense() = answer;
        CALL(resident_8004130C(record_a, 0), 0x8012676C, 7);
        record_a->mode_byte_46() = answer = record_a->sense();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_8012640C, stage_z::phase_object::collision_test());
BODY(stage_z, func_801264D0, stage_z::phase_object::landing_test());
BODY(stage_z, func_80126598, stage_z::phase_object::travel_step());
BODY(stage_z, func_80126664, stage_z::phase_object::distance_between());
BODY(stage_z, func_801266E8, stage_z::phase_object::aim_at());
