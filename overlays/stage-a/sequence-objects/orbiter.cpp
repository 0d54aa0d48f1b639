// The orbiting companion of the sequenced object: by its sub-state it copies the position of the record that the main
// actor links at +0xD0, or sits on a circle around the record that its parent links at +0xDC, which in one sub-state
// it turns and widens.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Places a companion actor relative to records owned by others, choosing the centre and offset by
// its sub-state. The first call that gets through set-up goes straight on to run(), which first
// copies x and z from a linked record and then, in the two circling sub-states, subtracts an
// offset made from the parent's heading and its own radius. The last sub-state only marks the
// actor for hand-over, which the next call carries out. spawn_orbiting_companion() creates the
// actor and installs the behaviour.
struct OrbitingCompanion : Actor {
    FIELD(s16, radius, 0x40)
};

enum SubState { following, orbiting, turning_and_widening, finishing };  // raised by the parent's advance_step

constexpr int argument_27 = 27, argument_16 = 16, resource_word = 14, value_38 = 38;
constexpr int main_actor_link_D0 = 4, parent_link_DC = 7;  // the links at +0xD0 and +0xDC
constexpr int turn_step = 112;
constexpr Routine orbiting_companion_behaviour{0x8012CCD4};

constexpr Ref<OrbitingCompanion> self{s0};
// s1 is preserved across calls, so the parent can still be read after the sine and cosine calls.
constexpr Ref<Actor> parent_record{s1};

// y is left out: it is taken from the parent once, at set-up, and not written again here.
void take_x_and_z(Cell<Ptr<Part>> linked) {
    self->x() = linked->x();
    self->z() = linked->z();
}

void set_up() {
    self->resource() = resource_ptr_table[resource_word];
    // These adjust the record in place, so running them twice would shift it twice. Raising
    // main_state below keeps that from happening.
    self->linked_record_C0(0)->half_00() -= 45;  // the linked record's halfwords +0 and +4
    self->linked_record_C0(0)->half_04() += 40;
    clear_halfwords_54_and_58(self);
    ++self->main_state();
    self->heading() = parent_record->heading();
    self->radius() = 0;
    self->y() = parent_record->y();
}

Answer run() {
    constexpr Int sub_state{v1}, c{v0}, s{v0};

    SECTION(0x8012CDA4) {
        JOIN(0x8012CDA4, 4);
        sub_state = self->sub_state_05();
        RUN(0x8012CDB4, 0x8012CDDC, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(following) {
            BLOCK(0x8012CDE4, 11);
            take_x_and_z(main_actor->linked_record_C0(main_actor_link_D0));
        }
        WHEN(orbiting, turning_and_widening) {
            if (sub_state == turning_and_widening) {
                BLOCK(0x8012CE10, 12);
                // Its own heading may lead the parent's by one full turn at most. After that the
                // limit is stored again on each run.
                if ((self->heading() += turn_step) >= parent_record->heading() + full_turn) {
                    BLOCK(0x8012CE40, 1);
                    self->heading() = parent_record->heading() + full_turn;
                }
                JOIN(0x8012CE44, 4);
                // Grows by one on each run in this sub-state, even after the turn has reached its
                // limit.
                ++self->radius();
            }
            JOIN(0x8012CE54, 13);
            // The centre must be copied afresh before the offsets are subtracted, or they would
            // add up from run to run.
            take_x_and_z(parent_record->linked_record_C0(parent_link_DC));
            // The angle is the parent's heading, so turning its own heading does not move the
            // companion round the circle. With a radius of 0 it sits on the centre.
            CALL(resident_cos(parent_record->heading()), 0x8012CE88, 11);
            self->x() -= fixed_mul(c, self->radius());
            CALL(resident_sin(parent_record->heading()), 0x8012CEB4, 9);
            self->z() -= fixed_mul(-s, self->radius());
        }
        WHEN(finishing) {
            BLOCK(0x8012CED8, 2);
            self->main_state() = Life::hand_over;
            // Returns before the parent check, so nothing more is done for the companion in this
            // call.
            return done();
        }
        BLOCK(0x8012CEE0, 4);
        if (parent_record->byte_01()) {
            BLOCK(0x8012CEF0, 3);
            self->byte_01() = true;
            CALL(resident_800517F8(self), 0x8012CEFC, 2);
        }
        return done();
    }
}

Answer orbiting_companion_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, try_again{v0};

    ROUTINE(0x8012CCD4, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        parent_record = self->parent();
        RUN(0x8012CCFC, 0x8012CD28, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up, Life::running) {
            if (main_state == Life::set_up) {
                BLOCK(0x8012CD30, 3);
                CALL(resident_80051B70(self, argument_27, argument_16), 0x8012CD3C, 2);
                // Nothing has been adjusted yet and main_state is unchanged, so the next call can
                // simply start over.
                if (try_again) goto finish;
                BLOCK(0x8012CD44, 24);
                set_up();
            }
            RUN(0x8012CDA4, 0x8012CEFC, run());
        }
        WHEN(Life::hand_over) {
            BLOCK(0x8012CF04, 2);
            CALL(resident_8007A624(self), 0x8012CF0C);
        }
    finish:
        BLOCK(0x8012CF0C, 5);
        return frame.ret();
    }
}

/// Answers the new companion, or 0.
Answer spawn_orbiting_companion() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> spawned{v0};

    ROUTINE(0x8012D398, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, 1, 3, value_38), 0x8012D3B0, 3);
        // Guards the write when the allocation answers 0. v0 is left untouched, so it is also what
        // the caller receives.
        if (spawned) {
            BLOCK(0x8012D3BC, 2);
            spawned->behaviour() = orbiting_companion_behaviour;
        }
        JOIN(0x8012D3C4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012CCD4, orbiting_companion_behaviour_body());
BODY(stage_a, func_8012D398, spawn_orbiting_companion());
