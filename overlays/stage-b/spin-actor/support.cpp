// The small routines that a spin actor's states share.
#include "game/contact.h"
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

/// (actor, PartSet): resident_80077C40 with the table at 0x80145770 and the index; then the new part-selection value,
/// the u16 at +4 of the record that +0x38 points to, goes to each part record whose half of it differs.
Answer set_parts_body() {
    constexpr Address table_80145770 = 0x80145770;
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SpinActor> self{s0};
    constexpr Int new_value{s1}, upper_bits{s2};

    ROUTINE(0x801351B8, 10) {
        frame.open();
        self = a0;
        CALL(resident_80077C40(self, table_80145770, a1), 0x801351E0, 9);
        new_value = self->record_38()->part_selection();
        upper_bits = s16(new_value) >> 4;
        if ((new_value & 15) != (self->part_select() & 15)) {
            BLOCK(0x80135204, 3);
            CALL(resident_80051B04(self->part(0), value_25, new_value & 15), 0x80135210);
        }
        BLOCK(0x80135210, 6);
        if (upper_bits != self->part_select() >> 4) {
            BLOCK(0x80135228, 3);
            CALL(resident_80051B04(self->part(1), value_25, upper_bits), 0x80135234);
        }
        BLOCK(0x80135234, 7);
        self->part_select() = new_value;
        return frame.ret();
    }
}

/// -limit <= difference < limit, in 16 bits.
constexpr bool within(s32 difference, s32 limit) { return u16(difference + limit) < 2 * limit; }

/// (actor, Window): ref_position's Range. While main_actor's half +0x17E has neither of bits_8200, only with the
/// scratchpad byte 0x1F800207 at 1 or 5 to 7.
Answer test_range_body() {
    constexpr int byte_207_1 = 1, byte_207_from = 5, byte_207_to = 7;  // the scratchpad byte 0x1F800207
    // y_span - 1: in_contact_window lets its last value pass.
    constexpr int y_offset = 150, y_span = 601, mode_1_z_offset = 300, answer_1_z_offset = 500, answer_2_z_offset = 800;
    constexpr Ref<SpinActor> self{a0};
    constexpr Int window{a1}, byte_207{v1}, dz{v1};

    ROUTINE(0x80135250, 6) {
        IF (!(main_actor->half_17E() & MainStatus::bits_8200),
            AND(0x80135268, 4, (byte_207 = class_value) != byte_207_1),
            AND(0x80135278, 3, !is_between(byte_207, byte_207_from, byte_207_to)),
            OR(0x80135284, 10, !in_contact_window(self->y() - ref_position->y(), y_offset, y_span - 1))) {
            BLOCK(0x801352AC, 2);
            return ret(out_of_range);
        }
        BLOCK(0x801352B4, 4);
        dz = ref_position->z() - self->z();
        if (window != window_mode_0) {
            BLOCK(0x801352C4, 4);
            return ret(within(dz, mode_1_z_offset) ? answer_1 : out_of_range);
        }
        BLOCK(0x801352D4, 5);
        if (!within(dz, answer_1_z_offset)) {
            BLOCK(0x801352E8, 4);
            return ret(within(dz, answer_2_z_offset) ? answer_2 : out_of_range);
        }
        BLOCK(0x801352F8, 2);
        return ret(answer_1);
    }
}

/// A spin_shape_table entry: the four shape values.
struct ShapeEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u16, half_0, 0)
    FIELD(u16, half_2, 2)
    FIELD(u16, half_4, 4)
    FIELD(u16, half_6, 6)
};

/// (actor, Shape)
Answer copy_shape_body() {
    constexpr Array<ShapeEntry> spin_shape_table{0x80141E04};
    constexpr Ref<SpinActor> self{a0};
    constexpr Ref<ShapeEntry> shape{v1};

    ROUTINE(0x80135300, 16) {
        shape = spin_shape_table[a1];
        self->shape_80() = shape->half_0();
        self->shape_82() = shape->half_2();
        self->shape_84() = shape->half_4();
        self->shape_86() = v0 = shape->half_6();
        return ret();
    }
}

/// Whether the actor has to turn to face ref_position; never while main_actor's half +0x17E has either of
/// bits_8200.
Answer must_turn_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SpinActor> self{s0};

    ROUTINE(0x80135340, 8) {
        frame.open();
        self = a0;
        if (!(main_actor->half_17E() & MainStatus::bits_8200)) {
            BLOCK(0x80135360, 13);
            a0 = s16(ref_position->z() - self->z());
            CALL(resident_atan2(a0, s16(ref_position->x() - self->x())), 0x80135394, 6);
            CALL(resident_turn_direction(s16(-v0), self->heading(), 0), 0x801353AC, 2);
            v0 = v0 != 0;
        } else {
            BLOCK(0x801353B4, 1);
            v0 = false;
        }
        JOIN(0x801353B8, 4);
        return frame.ret();
    }
}

// ---- the half turn ----

constexpr Ref<SpinActor> record{a2};
constexpr Int old_spin{v1};

/// The completion. One module leaves the rest of it to the host, which finds its operands in v0 and v1.
void complete_turn() {
    old_spin = u16(record->spin_angle());
    record->heading() = record->turn_target();
    record->turn_phase() = v0 = idle;
}

/// (actor, step): whether the half turn that turn_phase asks for has just ended. The heading does not wrap meanwhile.
Answer half_turn_step_body() {
    constexpr Int step{a1}, turn_phase{v1}, target{v0}, ended{v0};
    constexpr Var<s16> heading{v1};

    ROUTINE(0x801353C8, 5) {
        record = a0;
        turn_phase = record->turn_phase();
        if (turn_phase == start_requested) {
            BLOCK(0x801353EC, 4);
            if (record->facing_flag()) {
                BLOCK(0x801353FC, 4);
                record->turn_step() = -step;
                target = record->heading() - half_turn;
            } else {
                BLOCK(0x8013540C, 3);
                record->turn_step() = step;
                target = record->heading() + half_turn;
            }
            JOIN(0x80135418, 5);
            record->turn_target() = target;
            ++record->turn_phase();
        } else IF (AT(0x801353DC, 2, turn_phase != turning)) {
            BLOCK(0x801353E4, 2);
            goto not_yet;
        }
        JOIN(0x8013542C, 6);
        heading = record->heading() += record->turn_step();
        if (record->facing_flag()) {
            BLOCK(0x80135444, 7);
            if (heading > record->turn_target()) goto not_yet;
            BLOCK(0x80135460, 3);
            complete_turn();
        } else {
            BLOCK(0x80135484, 7);
            if (heading < record->turn_target()) goto not_yet;
            BLOCK(0x801354A0, 4);
            complete_turn();
        }
        JOIN(0x8013546C, 6);
        record->spin_angle() = full_turn - old_spin;
        return ret(true);

    not_yet:
        ended = false;
        BLOCK(0x801354B0, 2);
        return ret();
    }
}

/// (actor, raise): an effect at a jittered point of the actor's position; with `raise`, its y word is the actor's plus
/// the s16 at +0x84 shifted left by 16.
Answer start_jittered_effect_body() {
    constexpr int effect_13 = 13, effect_0 = 0, effect_sound = 146;
    constexpr Frame frame{40, 32, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Ref<SpinActor> self{a0};
    constexpr Var<u16> raise{a1};
    constexpr Int random{v0}, effect{a0};

    ROUTINE(0x801354B8, 6) {
        frame.open();
        point->fine_x() = self->fine_x();
        if (!raise) {
            BLOCK(0x801354D0, 3);
            point->fine_y() = self->fine_y();
        } else {
            BLOCK(0x801354DC, 5);
            point->fine_y() = self->fine_y() + self->shape_84() * 0x10000;
        }
        JOIN(0x801354F0, 3);
        point->fine_z() = self->fine_z();
        CALL(resident_rand(), 0x801354FC, 6);
        point->x() += (random & 127) - 63;
        CALL(resident_rand(), 0x80135514, 9);
        point->z() += (random & 127) - 63;
        if (progress_800BFE56_bit_0x10()) {
            BLOCK(0x80135538, 2);
            effect = effect_0;
        } else {
            BLOCK(0x80135540, 1);
            effect = effect_13;
        }
        JOIN(0x80135544, 3);
        CALL(resident_8003116C(effect, word(point), -50), 0x80135550, 4);
        CALL(resident_80074590(effect_sound, 0, 0), 0x80135560, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_801351B8, spin_actor::set_parts_body());
BODY(stage_b, func_80135250, spin_actor::test_range_body());
BODY(stage_b, func_80135300, spin_actor::copy_shape_body());
BODY(stage_b, func_80135340, spin_actor::must_turn_body());
BODY(stage_b, func_801353C8, spin_actor::half_turn_step_body());
BODY(stage_b, func_801354B8, spin_actor::start_jittered_effect_body());
