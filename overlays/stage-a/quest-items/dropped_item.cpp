// The item that an actor lets fall: it starts at one of that actor's parts and flies in an arc to a fixed spot.
#include "overlays/stage-a/quest-items/item.h"

namespace stage_a_items {
namespace {

enum FlightPhase { taking_off, in_the_air };

constexpr int landing_x = 12486, landing_y = -3752, landing_z = 4572;
constexpr int flight_shift = 5, flight_steps = 1 << flight_shift, first_arc = -32, gravity = 2;

// drop_item stores this routine in the new record as its behaviour.
constexpr Routine item_behaviour{0x80115D10};

void take_off() {
    self->arc() = first_arc;
    self->steps_left() = flight_steps;
    // The shift divides by the 32 steps and rounds down: a distance of 1000 gives 31 a step and
    // ends 8 short, while -1000 gives -32 and ends 24 past.
    self->motion_x() = (landing_x - self->x()) >> flight_shift;
    self->vertical_speed() = (landing_y - self->y()) >> flight_shift;
    self->motion_z() = (landing_z - self->z()) >> flight_shift;
    ++self->flight_phase();
}

/// Answers whether it has landed.
bool fly_one_step() {
    self->x() += self->motion_x();
    self->z() += self->motion_z();
    self->y() += self->vertical_speed();
    // Gravity is added before the arc is used, so the steps add -30, -28 and so on up to 32. The
    // sum reaches -240 at halfway and ends at +32, not zero, so y finishes 1 to 32 above landing_y
    // in value once the rounding is counted.
    const s16 arc = self->arc() += gravity;
    const s16 steps_left = --self->steps_left();
    self->y() += arc;
    return steps_left == 0;
}

Answer run_dropped_item() {
    constexpr Int phase{v1};

    ROUTINE(0x80115BE0, 5) {
        item_frame.open();
        self = a0;
        // The answer gates only the two calls below; the flight goes on whether or not the item is
        // visible.
        CALL(test_visibility(self), 0x80115BF4, 2);
        if (v0) {
            BLOCK(0x80115BFC, 2);
            CALL(resident_800517F8(self), 0x80115C04, 3);
            CALL(resident_8004B374(self, model_shape), 0x80115C10);
        }
        BLOCK(0x80115C10, 4);
        // A landed item leaves here on each later call, after the visibility part has run.
        if (self->flying() != 1) goto finish;
        BLOCK(0x80115C20, 4);
        phase = self->flight_phase();
        PASS(0x80115C30, 2, phase != taking_off);
        PASS(0x80115C38, 2, phase > in_the_air);
        SELECT(phase)
        WHEN(taking_off) {
            BLOCK(0x80115C40, 23);
            // Only prepares the flight; the first movement comes on the next call, so landing
            // falls on the 33rd.
            take_off();
        }
        WHEN(in_the_air) {
            BLOCK(0x80115C9C, 23);
            if (fly_one_step()) {
                BLOCK(0x80115CF8, 2);
                // Replaces the whole flags value instead of adding a bit.
                self->flags() = ActorFlag::active;
                self->flying() = false;
            }
        }
    finish:
        JOIN(0x80115D00, 4);
        return item_frame.ret();
    }
}

/// Takes the actor that drops it, and answers whether a record was free.
Answer drop_item() {
    constexpr int holding_part = 5, dropped_variant = 0;
    constexpr Ref<Actor> dropper{s0};
    constexpr Ref<Item> item{a0};

    ROUTINE(0x8011629C, 8) {
        item_frame.open();
        dropper = a0;
        CALL(resident_actor_alloc(dropper, 1, 5, 3), 0x801162BC, 3);
        // With no free record, nothing is written and the answer is false.
        if ((item = v0)) {
            BLOCK(0x801162C8, 21);
            item->behaviour() = item_behaviour;
            item->variant() = dropped_variant;
            item->flying() = true;
            // The start must be in place before the item's first run, since take_off derives the
            // motion from it. The dropper needs a part at index 5.
            item->x() = dropper->part(holding_part)->x();
            item->y() = dropper->part(holding_part)->y();
            item->z() = dropper->part(holding_part)->z();
            v0 = true;
        } else {
            BLOCK(0x8011631C, 1);
            v0 = false;
        }
        JOIN(0x80116320, 4);
        return item_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_items

BODY(stage_a, func_80115BE0, stage_a_items::run_dropped_item());
BODY(stage_a, func_8011629C, stage_a_items::drop_item());
