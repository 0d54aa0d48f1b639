// An unseen mouth that draws in what is thrown at it. A puff then shows at its far end, the first time with an item.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// The order matters: start_drawing_in and draw_in move on by adding one to the state, and deliver
// sets it back to catching.
enum State { catching, drawing_in, delivering };

constexpr int has_delivered = 0x04;  // in progress_800BF9B4
constexpr int leaper_told = 0x08;    // in progress_800BF929
// The timer starts at 20 and the test is for -1 after lowering it, so draw_in runs 21 times: the
// 20th run reaches 0 and the 21st ends the state.
constexpr int depth_cued_form_puff = 1284, plain_puff = 0, draw_speed = 7168, draw_frames = 20;
constexpr int outlet_x = 4032, outlet_y = -10120, outlet_z = 11600;

// step_delivery is the address of delivery() below, which receiver() calls as a routine with its
// own frame.
constexpr Routine step_delivery{0x801217F8}, spawn_default_item{0x80119588};

// Set by delivery() for the steps it runs. receiver() has a self of its own in s0, the register
// that is caught here, so the two must not be mixed up. deliver also puts an address into s0,
// after which caught no longer names the actor.
constexpr Ref<Actor> self{s1}, caught{s0};
constexpr LocalRecord<Position> outlet{16};
constexpr Int puff{a0};

/// RUN(first, first, ...)
Answer choose_puff() {
    SECTION(0) {
        puff = plain_puff;
        if (!stage_b_assets::stage_in_plain_form()) {
            BLOCK(0, 1);
            puff = depth_cued_form_puff;
        }
        return done();
    }
}

/// The first time, the stage stops to watch.
Answer start_drawing_in() {
    SECTION(0x80121850) {
        BLOCK(0x80121850, 6);
        s2 = area_number.address;
        // Tests a bit that is set in deliver, and there only when the default item is spawned.
        // Until then each new catch closes the object gate and takes the alternate view again.
        if (!(progress_800BF9B4 & has_delivered)) {
            BLOCK(0x80121868, 4);
            object_gate_byte = object_gate_2;
            CALL(resident_8006E1C0(alternate_view), 0x80121878, 2);
            CALL(resident_8006CBA8(self->position()), 0x80121880, 10);
            camera->pitch() = 288;
            camera->heading() = eighth_turn;
            camera->distance() = -camera_distance;
        }
        JOIN(0x801218A8, 5);
        RUN(0x801218BC, 0x801218BC, choose_puff());
        // Both ways through choose_puff leave the effect number in a0, the first argument of the
        // spawn call that follows.
        JOIN(0x801218C0, 3);
        CALL(spawn_effect_at(puff, word(self->position()), effect_bias), 0x801218CC, 10);
        self->speed() = draw_speed;
        self->timer() = draw_frames;
        ++self->state();
        // The drift changes x and z only, so the height is matched once, before it begins.
        caught->y() = self->y();
        return done();
    }
}

/// Each product reads the direction before the speed.
void drift_towards_self() {
    // The direction is what the caught actor already has in motion_x and motion_z; only the speed
    // belongs to the receiver. The products go into the fine coordinates, which keep fractions of
    // a step.
    const s16 along_x = caught->motion_x();
    caught->fine_x() += mul(along_x, self->speed());
    const s16 along_z = caught->motion_z();
    caught->fine_z() += mul(along_z, self->speed());
}

Answer draw_in() {
    SECTION(0x801218F4) {
        BLOCK(0x801218F4, 18);
        drift_towards_self();
        CALL(resident_800518FC(caught), 0x8012193C, 8);
        if (--self->timer() == -1) {
            BLOCK(0x8012195C, 6);
            // Marks the caught actor for release in the same run that moves on to delivering.
            // deliver does not use it, so nothing depends on it after this.
            caught->main_state() = Life::released;
            ++self->state();
        }
        return done();
    }
}

/// Where this starts another scene, that one gives the stage back.
Answer deliver() {
    // Read as a signed byte, so a value with its top bit set counts as negative and takes the same
    // side as 0.
    constexpr Var<s8> progress{v1};

    SECTION(0x80121974) {
        BLOCK(0x80121974, 10);
        outlet->x() = outlet_x;
        outlet->y() = outlet_y;
        outlet->z() = outlet_z;
        RUN(0x8012199C, 0x8012199C, choose_puff());
        JOIN(0x801219A0, 3);
        CALL(spawn_effect_at(puff, word(outlet), effect_bias), 0x801219AC, 6);
        s0 = area_number.address;
        progress = progress_800BF929;
        // Three outcomes: a positive progress without the told bit makes the call and sets that
        // bit; a progress of 0 or less with nothing delivered spawns the item; anything else ends
        // the view and opens the gate. With progress 1 the first catch stores 9, and the next one,
        // finding the bit set, takes the last branch.
        IF (progress > 0, AND(0x801219C4, 2, !(progress & leaper_told))) {
            BLOCK(0x801219CC, 2);
            CALL(resident_80042354(1, 1), 0x801219D4, 5);
            progress_800BF929 |= leaper_told;
        } else IF (progress <= 0, AND(0x801219E8, 5, !(progress_800BF9B4 & has_delivered))) {
            BLOCK(0x801219FC, 2);
            CALL(spawn_default_item(self), 0x80121A04, 5);
            progress_800BF9B4 |= has_delivered;
            CALL(resident_8006CBA8(outlet), 0x80121A18, 2);
        } else {
            BLOCK(0x80121A20, 2);
            CALL(resident_8006E1E4(), 0x80121A28, 2);
            // Only this branch clears the gate that start_drawing_in may have set.
            object_gate_byte = 0;
        }
        JOIN(0x80121A30, 1);
        JOIN(0x80121A34, 3);
        // Leaving Life::state_2 stops receiver() from stepping the delivery, and the state is
        // reset so that the next catch starts from the beginning.
        self->main_state() = Life::running;
        self->state() = catching;
        self->flags() = ActorFlag::active;
        return done();
    }
}

Answer delivery() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int state{v1};

    ROUTINE(0x801217F8, 11) {
        frame.open();
        self = a0;
        state = self->state();
        // Fetched from the parent link on each call, so the link has to stay in place while the
        // actor is being drawn in.
        caught = self->parent();
        RUN(0x80121824, 0x80121848, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(catching) RUN(0x80121850, 0x801218CC, start_drawing_in());
        WHEN(drawing_in) RUN(0x801218F4, 0x8012195C, draw_in());
        WHEN(delivering) RUN(0x80121974, 0x80121A34, deliver());
        JOIN(0x80121A40, 6);
        return frame.ret();
    }
}

/// A contact puts it into Life::state_2, with what it has caught as its parent.
Answer receiver() {
    // life is read once, so a change of main_state made in a branch takes effect on the next call.
    // The set-up call therefore fills in the fields without testing visibility.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int life{v1};

    ROUTINE(0x80121A58, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80121A78, 0x80121AA4, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80121AAC, 12);
            self->reach() = 118;
            self->half_82() = 236;
            self->vertical_offset() = 200;
            self->main_state() = Life::running;
            self->flags() = ActorFlag::active;
            self->height() = 400;
            self->contact() = 0;
            self->event() = 0;
        }
        WHEN(Life::running) {
            BLOCK(0x80121ADC, 2);
            CALL(test_visibility(self), 0x80121AE4, 2);
        }
        // A catch goes on being tested for visibility while the delivery is stepped. deliver ends
        // this by putting main_state back to running.
        WHEN(Life::state_2) {
            BLOCK(0x80121AEC, 2);
            CALL(test_visibility(self), 0x80121AF4, 2);
            CALL(step_delivery(self), 0x80121AFC, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80121B04, 2);
            CALL(release_actor(self), 0x80121B0C);
        }
        BLOCK(0x80121B0C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801217F8, delivery());
BODY(stage_b, func_80121A58, receiver());
