// The effect cues 0 to 3 of an object of the second group: one of three effects at the floor height, with a call of
// resident_80074590.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

constexpr int parameter_row = 9, trail_distance = 64, value_7 = 7, value_136 = 136;

constexpr Routine spawn_fixed_effect_record{0x8011C0C0};  // the effect cue: the spawner of "the trail"

constexpr Ref<SecondGroupObject> self{s1};
constexpr Int g{s2}, n{a2};  // the value passed on to the effect spawners, and the cue
constexpr Int value_a0{a0}, value_a1{a1}, value_a2{a2};
constexpr LocalRecord<Position> position_16{16};  // the 12-byte position
constexpr LocalRecord<ShortVector> short_position{32};

template <class Point>
void put_at_floor_height(Point point) {
    point->x() = self->x();
    point->y() = self->floor_height();
    point->z() = self->z();
}

Answer leave_trail() {
    constexpr Int f{v1}, co{v0}, si{v0};  // f = 1 takes the trail angle t = path direction + 0x800
    constexpr Var<s16> t{s0};

    SECTION(0x80134BDC) {
        BLOCK(0x80134BDC, 2);
        f = n == Cue::cue_1;
        PASS(0x80134BE4, 1, f);
        JOIN(0x80134BE8, 4);
        if (!self->facing_flag()) {
            BLOCK(0x80134BF8, 1);
            f ^= 1;
        }
        JOIN(0x80134BFC, 2);
        if (f) {
            BLOCK(0x80134C04, 3);
            t = self->path_direction() + half_turn;
        } else {
            BLOCK(0x80134C10, 1);
            t = self->path_direction();
        }
        JOIN(0x80134C14, 5);
        CALL(resident_cos(t), 0x80134C28, 7);
        short_position->x() = self->x() + (co * trail_distance >> 12);
        CALL(resident_sin(t), 0x80134C44, 12);
        short_position->y() = self->floor_height();
        short_position->z() = self->z() - (si * trail_distance >> 12);
        return leave_to_callee(spawn_fixed_effect_record(10, short_position, g, t), 0x80134C74);
    }
}

/// (actor, a value passed on to the effect spawners, Cue)
Answer effect_cue_body() {
    constexpr Frame frame{56, 40, s0, s1, s2, ra};

    ROUTINE(0x80134B2C, 10) {
        frame.open();
        self = a0, g = a1;
        if (!self->effect_gate()) goto finish;
        BLOCK(0x80134B54, 3);
        PASS(0x80134B60, 2, n < Cue::cue_3);
        PASS(0x80134B68, 2, n <= Cue::cue_0);
        PASS(0x80134B70, 2, n < Cue::cue_0);
        PASS(0x80134B78, 3, n >= Cue::cue_3);
        PASS(0x80134B84, 2, n > Cue::cue_3);
        SELECT(n)
        WHEN(Cue::cue_0) {
            BLOCK(0x80134B8C, 10);
            put_at_floor_height(short_position);
            CALL(spawn_effect_record(parameter_row, short_position, g), 0x80134BB4, 4);
            value_a0 = value_7, value_a1 = 7, value_a2 = -40;
        }
        WHEN(Cue::cue_1, Cue::cue_2) {
            BLOCK(0x80134BC4, 6);
            if (running_counter & 1) RUN(0x80134BDC, 0x80134C44, leave_trail());
            BLOCK(0x80134C74, 6);
            if (running_counter & 3) goto finish;
            BLOCK(0x80134C8C, 3);
            value_a0 = value_7, value_a1 = 5, value_a2 = -75;
        }
        WHEN(Cue::cue_3) {
            BLOCK(0x80134C98, 10);
            put_at_floor_height(position_16);
            // the second group: spawn_2327_record is the "effect spawner at a position"
            CALL(spawn_2327_record(position_16, spawn_offset, 20, 100), 0x80134CC0, 3);
            value_a0 = value_136, value_a1 = 8, value_a2 = -50;
        }
        else goto finish;
        JOIN(0x80134CCC, 2);
        CALL(resident_80074590(value_a0, value_a1, value_a2), 0x80134CD4);
    finish:
        BLOCK(0x80134CD4, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80134B2C, effect_cue_body());
