// How an object of stage G's classes roams about the home point of its parameters: it pauses, picks a direction
// (back toward home once it strays out of nine tenths of its range, else at random or along a fixed axis), turns to
// it and walks a while, and stops when its probe ahead reports a hit or it reaches the edge of its range. One call
// is one run; Actor::sub_state chooses decide, turn, walk or pause.
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/home_range.h"
#include "game/maths.h"
#include "game/stage-g/objects.h"

namespace stage_g::home_wander {
namespace {

enum SubState : u8 { deciding, turning, walking, pausing };

/// Bits of the stop flags: why a walk ends.
struct Stop {
    enum : u32 { probe_hit = 1, at_x_edge = 2, at_z_edge = 4 };
};

/// Bit 1 of the flag byte: while it is set, a call does nothing.
constexpr u8 skip_bit = 2;
constexpr s16 walk_speed = 3584;
constexpr int call_41438_a2 = 256, call_41768_a2 = 8;
constexpr int start_index = 6, start_index_for_1_to_3 = 7;  // the second for stop indices 1 to 3

Answer wander() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ClassObject> self{s1};
    constexpr Ref<ObjectParameters> parameters{s2};
    constexpr Int stop{s0}, outside{s0}, first_random{s3}, sub_state{v1}, index{a1};

    ROUTINE(0x8011CE8C, 12) {
        frame.open();
        self = a0;
        parameters = self->parameters();
        if (self->flag_byte() & skip_bit) goto leave;
        BLOCK(0x8011CEBC, 5);
        if (object_gate_byte) goto leave;
        BLOCK(0x8011CED0, 3);
        sub_state = self->sub_state();
        v0 = 1;
        if (sub_state == turning) goto turn;
        v0 = s32(sub_state) < 2;
        RUN(0x8011CEDC, 0x8011CF08, section::choose_tree<section::tree_of_four>(sub_state));
        SELECT(verdict())
        WHEN(deciding) {
            goto decide;
        }
        WHEN(walking) {
            goto walk;
        }
        WHEN(pausing) {
            goto pause;
        }
        goto leave;

    decide:
        BLOCK(0x8011CF10, 2);
        CALL(resident_rand(), 0x8011CF18, 2);
        first_random = v0 & 0x7F;
        CALL(resident_rand(), 0x8011CF20, 6);
        self->timer() = (v0 & 0x1F) + 16;
        if (!(first_random & 0x60)) goto measure;
        BLOCK(0x8011CF38, 3);
        self->sub_state() = pausing;
        goto leave;

        // Nine tenths of the range tell whether the object has strayed; where they round to 0 the range is enforced:
        // the object is written onto its edge.
    measure:
        BLOCK(0x8011CF44, 14);
        a2 = divide_by<10>(9 * s32(parameters->range()));
        a3 = s16(a2) != 0 ? s16(a2) : s16(parameters->range());
        outside = 0;
        if (!(self->mode() & ObjectMode::bound_x)) goto measure_z;
        BLOCK(0x8011CF7C, 28);
        if (s32(a3) < distance_from_home_of(parameters->home_x(), self->x())) {
            if (s16(a2) == 0) self->x() = home_range_edge_of(parameters->home_x(), self->x(), parameters->range());
            outside = 1;
        }
    measure_z:
        JOIN(0x8011CFEC, 4);
        if (!(self->mode() & ObjectMode::bound_z)) goto choose;
        BLOCK(0x8011CFFC, 24);
        if (s32(a3) < distance_from_home_of(parameters->home_z(), self->z())) {
            if (s16(a2) == 0) self->z() = home_range_edge_of(parameters->home_z(), self->z(), parameters->range());
            outside = 1;
        }
    choose:
        JOIN(0x8011D05C, 3);
        if (outside != 0) goto toward_home;
        BLOCK(0x8011D068, 5);
        if ((self->mode() & ObjectMode::low_nibble) == ObjectMode::random_directions) goto at_random;
        BLOCK(0x8011D07C, 10);
        self->timer() = u16(self->timer()) * 2;
        v0 = (self->side() & 1) << 4;
        self->direction() = v0;
        if (!(self->mode() & ObjectMode::bound_z)) goto chosen;
        BLOCK(0x8011D0A4, 4);
        self->direction() = v0 + 8;
        goto chosen;
    at_random:
        BLOCK(0x8011D0D4, 3);
        self->direction() = first_random;
        goto chosen;
    toward_home:
        BLOCK(0x8011D0E0, 7);
        CALL(atan2_of_differences(self->z(), parameters->home_z(), parameters->home_x(), self->x()), 0x8011D0FC, 3);
        v0 = (v0 & 0xFFF) >> 7;
        self->direction() = v0;
        if ((self->mode() & ObjectMode::low_nibble) == ObjectMode::random_directions) goto chosen;
        BLOCK(0x8011D108, 9);
        self->side() = (v0 >> 4) & 1;
    chosen:
        JOIN(0x8011D12C, 4);
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    turn:
        BLOCK(0x8011D13C, 5);
        CALL(resident_80041438(self, self->direction() << 7, call_41438_a2), 0x8011D150, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011D158, 6);
        index = start_index;
        if (u32(self->stop_index() - 1) >= 3) goto start_walk;
        BLOCK(0x8011D170, 1);
        index = start_index_for_1_to_3;
    start_walk:
        JOIN(0x8011D174, 4);
        CALL(resident_80041768(self, index, call_41768_a2), 0x8011D184, 6);
        self->speed() = walk_speed;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

        // The walk calls resident_80074590 once each time the half at +4 of the record at +0x38 turns nonzero.
    walk:
        BLOCK(0x8011D19C, 6);
        if (self->record_38()->half_04() == 0) goto half_zero;
        BLOCK(0x8011D1B4, 3);
        if (self->mode() & ObjectMode::walk_call_latch) goto count_down;
        BLOCK(0x8011D1C0, 8);
        CALL(resident_80074590(0, 0, 0), 0x8011D1E0, 4);
        self->mode() = self->mode() | ObjectMode::walk_call_latch;
        goto count_down;
    half_zero:
        BLOCK(0x8011D1F0, 3);
        self->mode() = self->mode() & ~ObjectMode::walk_call_latch;
    count_down:
        JOIN(0x8011D1FC, 4);
        self->timer() = v0 = u16(self->timer()) - 1;
        if (s16(v0) > 0) goto step;
        BLOCK(0x8011D20C, 3);
        CALL(resident_80041768(self, self->stop_index(), call_41768_a2), 0x8011D218, 2);
        CALL(resident_rand(), 0x8011D220, 4);
        self->timer() = v0 & 0x1F;
        self->sub_state() = pausing;
    step:
        JOIN(0x8011D230, 3);
        CALL(step_ahead(self, 1), 0x8011D23C, 5);
        stop = v0;
        if (!(self->mode() & ObjectMode::bound_x)) goto clamp_z;
        BLOCK(0x8011D250, 12);
        if (!(parameters->range() < distance_from_home_of(parameters->home_x(), self->x()))) goto clamp_z;
        BLOCK(0x8011D280, 14);
        self->x() = home_range_edge_of(parameters->home_x(), self->x(), parameters->range());
        stop = stop | Stop::at_x_edge;
    clamp_z:
        JOIN(0x8011D2B8, 3);
        if (!(self->mode() & ObjectMode::bound_z)) goto probe;
        BLOCK(0x8011D2C4, 22);
        if (parameters->range() < distance_from_home_of(parameters->home_z(), self->z())) {
            self->z() = home_range_edge_of(parameters->home_z(), self->z(), parameters->range());
            stop = stop | Stop::at_z_edge;
        }
    probe:
        JOIN(0x8011D31C, 2);
        CALL(grid_ground_probe(self), 0x8011D324, 2);
        if (stop == 0) goto leave;
        BLOCK(0x8011D32C, 3);
        CALL(resident_80041768(self, self->stop_index(), call_41768_a2), 0x8011D338, 2);
        CALL(resident_rand(), 0x8011D340, 5);
        self->timer() = v0 & 0x3F;
        self->sub_state() = pausing;
        goto leave;

    pause:
        BLOCK(0x8011D354, 7);
        self->timer() = v0 = u16(self->timer()) - 1;
        if (s16(v0) > 0) goto leave;
        BLOCK(0x8011D370, 1);
        self->sub_state() = deciding;
    leave:
        JOIN(0x8011D374, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::home_wander

BODY(stage_g, func_8011CE8C, stage_g::home_wander::wander());
