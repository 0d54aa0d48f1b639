// Two run states of the indexed actor: the approach, which steps the two values of its linked record to their
// targets and starts an oscillation, and the oscillation, which moves the two values in opposite directions and
// reverses whenever the second passes a bound around its centre, with an amplitude that shrinks at every reversal.
#include "game/stage-d/indexed_actor.h"
#include "game/stage-d/routines.h"

namespace stage_d::indexed_oscillation {
namespace {

using indexed_actor::IndexedActor;
using springy::FirstPart;
using enum indexed_actor::RunState;
using enum indexed_actor::Direction;

constexpr u16 crossing_value = 0xE00;
/// The selector of the resident_80051B04 call, as the first value crosses crossing_value.
constexpr s32 call_a1 = 12, upward_selector = 4, downward_selector = 5;
constexpr s32 approach_mode = 1, restart_mode = 0;
constexpr s16 idle_amplitude = 20, second_step_floor = 0x20;
constexpr s16 main_actor_push = 5;

/// Both values snapped to their targets.
void snap_to_targets(Ptr<IndexedActor> self) {
    self->linked_record()->first_value() = u16(self->first_target());
    self->linked_record()->second_value() = self->second_target();
}

Answer approach() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<IndexedActor> self{s0};
    constexpr Int selector{s1}, direction{v1}, value{v1}, target{v0};

    ROUTINE(0x80132D58, 21) {
        frame.open();
        self = a0;
        {
            // Each value's link is read once, before its step and the value.
            const Ptr<FirstPart> first = self->linked_record();
            const u16 first_value_step = self->first_step();
            first->first_value() = u16(first->first_value()) + first_value_step;
            const Ptr<FirstPart> second = self->linked_record();
            const u16 second_value_step = self->second_step();
            second->second_value() = u16(second->second_value()) + second_value_step;
        }
        selector = 0;
        direction = self->direction();
        if (direction == shrinking) goto shrink;
        BLOCK(0x80132DAC, 3);
        if (s32(direction) >= 2) goto tail;
        BLOCK(0x80132DB8, 2);
        if (direction != growing) goto tail;

        BLOCK(0x80132DC0, 7);
        value = self->linked_record()->first_value();
        target = self->first_target();
        if (s32(value) < s32(target)) goto below_target;
        BLOCK(0x80132DDC, 7);
        snap_to_targets(self);
        CALL(start_oscillation(self, approach_mode), 0x80132DF8, 5);
        self->run_state() = oscillating;
        self->direction() = shrinking;
        goto tail;
    below_target:
        BLOCK(0x80132E0C, 2);
        if (u32(value) < crossing_value) goto tail;
        BLOCK(0x80132E14, 4);
        if (self->crossing_marker() == 0) goto tail;
        BLOCK(0x80132E24, 2);
        self->crossing_marker() = 0;
        selector = upward_selector;
        goto tail;

    shrink:
        BLOCK(0x80132E2C, 7);
        value = self->linked_record()->first_value();
        target = self->first_target();
        if (s32(target) < s32(value)) goto above_target;
        BLOCK(0x80132E48, 7);
        snap_to_targets(self);
        CALL(start_oscillation(self, approach_mode), 0x80132E64, 4);
        self->run_state() = oscillating;
        self->direction() = growing;
        goto tail;
    above_target:
        BLOCK(0x80132E74, 2);
        if (u32(value) >= crossing_value) goto tail;
        BLOCK(0x80132E7C, 4);
        if (self->crossing_marker() != 0) goto tail;
        BLOCK(0x80132E8C, 1);
        self->crossing_marker() = 1;
        JOIN(0x80132E90, 1);
        selector = downward_selector;

    tail:
        JOIN(0x80132E94, 2);
        a2 = selector;
        if (selector == 0) goto copy;
        BLOCK(0x80132E9C, 3);
        CALL(resident_80051B04(self->linked_record(), call_a1, a2), 0x80132EA8);
    copy:
        BLOCK(0x80132EA8, 6);
        {
            const Ptr<FirstPart> copied = self->linked_record();
            copied->first_value_copy() = copied->first_value();
        }
        CALL(derive_extents(self), 0x80132EC0, 2);
        CALL(test_trigger(self), 0x80132EC8, 5);
        return frame.ret();
    }
}

Answer oscillate() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<IndexedActor> self{s0};
    constexpr Ref<FirstPart> linked{v1};
    constexpr Ref<MainActor> main{a0};
    constexpr Int direction{v1}, bound_reached{a2}, bound{v0}, value{a1}, amplitude{v0};

    ROUTINE(0x80132EDC, 8) {
        frame.open();
        self = a0;
        bound_reached = 0;
        direction = self->direction();
        if (direction == growing) goto grow;
        BLOCK(0x80132EFC, 3);
        if (direction == shrinking) goto shrink;
        BLOCK(0x80132F08, 2);
        goto restart_test;

    grow:  // the first value plus its step, the second minus its own, held at centre - amplitude
        BLOCK(0x80132F10, 22);
        {
            const Ptr<FirstPart> first = self->linked_record();
            first->first_value() = u16(first->first_value()) + self->first_step();
            const Ptr<FirstPart> second = self->linked_record();
            second->second_value() = u16(second->second_value()) - u16(self->second_step());
        }
        {
            // the bound around the centre first, then the second value that it holds
            const s32 centre = self->centre(), amplitude = self->amplitude();
            bound = centre - amplitude;
        }
        linked = self->linked_record();
        value = linked->second_value();
        if (s32(value) >= s32(bound)) goto turn_test;
        BLOCK(0x80132F68, 2);
        goto hold_at_bound;

    shrink:
        BLOCK(0x80132F70, 22);
        {
            const Ptr<FirstPart> first = self->linked_record();
            first->first_value() = u16(first->first_value()) - self->first_step();
            const Ptr<FirstPart> second = self->linked_record();
            second->second_value() = u16(second->second_value()) + u16(self->second_step());
        }
        {
            const s32 centre = self->centre(), amplitude = self->amplitude();
            bound = centre + amplitude;
        }
        linked = self->linked_record();
        value = linked->second_value();
        if (s32(bound) >= s32(value)) goto turn_test;
    hold_at_bound:
        BLOCK(0x80132FC8, 1);
        linked->second_value() = bound;
        JOIN(0x80132FCC, 1);
        bound_reached = 1;
    turn_test:
        JOIN(0x80132FD0, 1);
        JOIN(0x80132FD4, 2);
        if (bound_reached == 0) goto restart_test;
        BLOCK(0x80132FDC, 8);
        amplitude = u16(self->amplitude()) - u16(self->amplitude_shrink());
        self->amplitude() = amplitude;
        if (s16(amplitude) > 0) goto reverse;
        BLOCK(0x80132FFC, 8);
        self->linked_record()->second_value() = u16(self->centre());
        if (self->parent_78_set() == 1) goto back_to_idle;
        BLOCK(0x8013301C, 4);
        v0 = state_4;
        if (self->started_oscillation() == 0) goto wait;
    back_to_idle:
        BLOCK(0x8013302C, 13);
        snap_to_targets(self);
        self->run_state() = idle;
        self->direction() = growing;
        self->amplitude() = idle_amplitude;
        goto out;
    wait:
        BLOCK(0x80133060, 2);
        self->run_state() = v0;
        goto out;
    reverse:
        BLOCK(0x80133068, 4);
        self->direction() = 1 - self->direction();

    restart_test:
        JOIN(0x80133078, 4);
        if (self->started_oscillation() != 0) goto test_for_trigger;
        BLOCK(0x80133088, 4);
        if (self->next_mode() != 0) goto start_new;
        BLOCK(0x80133098, 4);
        if (self->trigger_flag_29() == 0) goto decay_second_step;
        BLOCK(0x801330A8, 4);
        if (self->direction() != growing) goto decay_second_step;
        BLOCK(0x801330B8, 6);
        main = main_actor;
        if ((main->byte_145() & 1) != 0) goto decay_second_step;
        BLOCK(0x801330D0, 4);
        if (main->byte_164() != 0) goto decay_second_step;
        BLOCK(0x801330E0, 5);
        main->y() = u16(main->y()) + main_actor_push;
        goto decay_second_step;
    start_new:
        BLOCK(0x801330F4, 3);
        CALL(start_oscillation(self, self->next_mode()), 0x80133100, 5);
        self->direction() = shrinking;
        self->started_oscillation() = 1;
        goto decay_second_step;
    test_for_trigger:
        BLOCK(0x80133114, 2);
        CALL(test_trigger(self), 0x8013311C, 3);
        if (u16(v0) == 0) goto decay_second_step;
        BLOCK(0x80133128, 9);
        snap_to_targets(self);
        CALL(start_oscillation(self, restart_mode), 0x8013314C, 2);
        self->direction() = growing;
        self->started_oscillation() = 0;

    decay_second_step:
        JOIN(0x80133154, 5);
        v0 = self->second_step();
        if (s16(v0) <= second_step_floor) goto extents;
        BLOCK(0x80133168, 1);
        self->second_step() = u16(v0) - 1;
    extents:
        JOIN(0x8013316C, 2);
        CALL(derive_extents(self), 0x80133174);
    out:
        BLOCK(0x80133174, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_oscillation

BODY(stage_d, func_80132D58, stage_d::indexed_oscillation::approach());
BODY(stage_d, func_80132EDC, stage_d::indexed_oscillation::oscillate());
