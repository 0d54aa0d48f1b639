// The sub-kind actor's spawner, which starts it at the record that its caller links at +0xD4, and its flight in a
// 32-step arc to a fixed point.
#include "overlays/stage-a/sub-kind-actor/sub_kind_actor.h"

namespace stage_a_sub_kind {
namespace {

// Makes an actor at the place of one of its caller's linked records and carries it to a fixed
// point, one step per call. The spawner sets byte_05 to 1, which lets fly_arc past its test; the
// first such call works out the increments, the next 32 move the actor, and the last of these
// clears byte_05. The two helpers take no parameters: they work on self, the register that fly_arc
// loads from a0 before it calls them.
enum FlightPhase { not_started, flying };

constexpr int target_x = 12486, target_y = -3752, target_z = 4572;
constexpr int flight_shift = 5, flight_steps = 1 << flight_shift, first_arc_term = -32, arc_step = 2;

constexpr Routine sub_kind_behaviour{0x80115D10};

void start_flight() {
    self->vertical_arc_term() = first_arc_term;
    self->flight_step_counter() = flight_steps;
    // The shift rounds down and the remainder is not flown: a distance of 100 gives 3 a step, 96
    // in all, and -100 gives -4, -128 in all. So x and z end 0 to 31 below the target.
    self->increment_x() = (target_x - self->x()) >> flight_shift;
    self->increment_y() = (target_y - self->y()) >> flight_shift;
    self->increment_z() = (target_z - self->z()) >> flight_shift;
    ++self->flight_phase();
}

/// Answers whether it has landed.
bool fly_one_step() {
    self->x() += self->increment_x();
    self->z() += self->increment_z();
    self->y() += self->increment_y();
    // The term grows before it is added, so the steps add -30, -28 and so on up to 32. Against the
    // increments alone, y is 240 lower after 15 steps and 32 higher at the end.
    const s16 arc_term = self->vertical_arc_term() += arc_step;
    const s16 steps_left = --self->flight_step_counter();
    self->y() += arc_term;
    return steps_left == 0;
}

Answer fly_arc() {
    constexpr Int phase{v1};

    ROUTINE(0x80115BE0, 5) {
        sub_kind_frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80115BF4, 2);
        if (v0) {
            BLOCK(0x80115BFC, 2);
            CALL(resident_800517F8(self), 0x80115C04, 3);
            CALL(resident_8004B374(self, a1_1), 0x80115C10);
        }
        BLOCK(0x80115C10, 4);
        if (self->byte_05() != 1) goto finish;
        BLOCK(0x80115C20, 4);
        phase = self->flight_phase();
        PASS(0x80115C30, 2, phase != not_started);
        PASS(0x80115C38, 2, phase > flying);
        SELECT(phase)
        WHEN(not_started) {
            BLOCK(0x80115C40, 23);
            start_flight();
        }
        WHEN(flying) {
            BLOCK(0x80115C9C, 23);
            if (fly_one_step()) {
                BLOCK(0x80115CF8, 2);
                self->kind_active_byte() = 1;
                // flight_phase stays at flying, so this byte alone keeps later calls out of the
                // flight.
                self->byte_05() = false;
            }
        }
    finish:
        JOIN(0x80115D00, 4);
        return sub_kind_frame.ret();
    }
}

/// Takes the caller's record, and answers 1 when an actor was made, 0 when the allocation failed.
Answer spawn_sub_kind_actor() {
    constexpr int link_d4 = 5, spawned_sub_kind = 0;
    constexpr Ref<Actor> caller{s0};
    constexpr Ref<SubKindActor> spawned{a0};

    ROUTINE(0x8011629C, 8) {
        sub_kind_frame.open();
        caller = a0;
        CALL(resident_actor_alloc(caller, 1, 5, 3), 0x801162BC, 3);
        if ((spawned = v0)) {
            BLOCK(0x801162C8, 21);
            spawned->behaviour() = sub_kind_behaviour;
            spawned->sub_kind() = spawned_sub_kind;
            spawned->byte_05() = true;
            // Link 5 is the word at 0xC0 + 5 * 4 = 0xD4.
            spawned->x() = caller->linked_record_C0(link_d4)->x();
            spawned->y() = caller->linked_record_C0(link_d4)->y();
            spawned->z() = caller->linked_record_C0(link_d4)->z();
            v0 = true;
        } else {
            BLOCK(0x8011631C, 1);
            v0 = false;
        }
        JOIN(0x80116320, 4);
        return sub_kind_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_sub_kind

BODY(stage_a, func_80115BE0, stage_a_sub_kind::fly_arc());
BODY(stage_a, func_8011629C, stage_a_sub_kind::spawn_sub_kind_actor());
